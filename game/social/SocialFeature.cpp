/*
 * Registers four social forms by calling each one's own RegisterType; a form's registration
 * details stay in its class.
 */
#include "game/Features.h"
#include "game/social/ShuangXiu.h"
#include "game/social/SocialInfo.h"
#include "game/social/SocialWnd.h"
#include "game/social/TalkPanel.h"

namespace Halvoran {

void Features::RegisterSocial() {
    SocialWnd::RegisterType();
    SocialInfo::RegisterType();
    TalkPanel::RegisterType();
    ShuangXiu::RegisterType();
}

}  // namespace Halvoran
