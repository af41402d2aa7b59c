#pragma once
// Registers the social feature's forms with the window manager.
namespace Halvoran::SocialForms {

void RegisterTypes();

}  // namespace Halvoran::SocialForms
