#pragma once
// The common base of the cloud-game outcome parts; it carries no fields.
namespace Halvoran::Config {

struct CloudGameRewardPartBase {};

}  // namespace Halvoran::Config
