/*
 * Calls RegisterType on SocialWnd, SocialInfo, TalkPanel and ShuangXiu, the same calls in the same
 * order as Features::RegisterSocial.
 */
#include "game/social/SocialForms.h"

#include "game/social/ShuangXiu.h"
#include "game/social/SocialInfo.h"
#include "game/social/SocialWnd.h"
#include "game/social/TalkPanel.h"

namespace Halvoran::SocialForms {

void RegisterTypes() {
    SocialWnd::RegisterType();
    SocialInfo::RegisterType();
    TalkPanel::RegisterType();
    ShuangXiu::RegisterType();
}

}  // namespace Halvoran::SocialForms
