/*
 * Shows one tree state as a badge with a sprite and a short text that fades in and out. Init finds
 * the text, applies the first state through RefreshInfo and connects the click. RefreshInfo stores
 * the state, which both the fade and the click handler then consult. For states that TreeLogic
 * counts as base states the text never fades in; a click on such a badge shows the tree's health
 * figures in a message instead.
 */
#include "game/home/TreeStateUI.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/home/TreeLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::TreeStateType;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kHealthKey = "[TreeStateUI.3b30733ecae76133f1bfbd481a96c8ef]";

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// state. A value outside the list falls through to the empty key.
const char* TreeStateUI::InfoKey(TreeStateType type) {
    switch (type) {
        case TreeStateType::Health:
            return "[TreeStateUI.fbc026c9fb552701f8db2b0df2aa9114]";
        case TreeStateType::Weak:
            return "[TreeStateUI.d883b328c2672994a09e44000afae8af]";
        case TreeStateType::Loose:
            return "[TreeStateUI.f0df16f6974f60ba3d4b3732210e8471]";
        case TreeStateType::PestOrDry:
            return "[TreeStateUI.f5d41dd6b33174e392b2b1dad9f61dbc]";
        case TreeStateType::Dead:
            return "[TreeStateUI.9b75450612084169228681d5bb857d1a]";
        case TreeStateType::Benefit:
            return "[TreeStateUI.0a03bb1c9c6c505a35ee62e239c81974]";
        case TreeStateType::OverQua:
            return "[TreeStateUI.ce45b397873ebab06d2835f5f6a8aa7e]";
        case TreeStateType::OverCount:
            return "[TreeStateUI.f78e8864bf7e8b4a6a780cf099458995]";
    }
    return "";
}

// Fails only when the Info text is missing. The button is optional: without one the badge still
// shows its state but does not react to clicks.
bool TreeStateUI::Init(TreeStateType type) {
    engine::GameObject* info = gameObject()->Find("Info");
    txtInfo = info ? info->GetComponent<engine::Text>() : nullptr;
    if (!txtInfo) {
        engine::Log::Error("TreeStateUI: the badge has no Info text");
        return false;
    }
    RefreshInfo(type);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<TreeStateUI> self(this);
        button->onClick().AddListener([self] {
            if (TreeStateUI* badge = self.Get()) badge->OnClickBadge();
        });
    }
    return true;
}

// The sprite name is "TreeState_" followed by the state's enum name, so renaming an enum value
// also changes which sprite is requested.
void TreeStateUI::RefreshInfo(TreeStateType type) {
    curState = type;
    if (auto* image = gameObject()->GetComponent<engine::Image>(); image && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(
            image, "TreeState_" + std::string(EnumNamesOf(TreeStateType{}).NameOf(static_cast<int>(type))));
    SetText(txtInfo, GameText::GS(InfoKey(type)));
    if (txtInfo) SetActive(txtInfo, false);
    ShowInfoAni();
}

// Plays fade in, pause and fade out once. While isShowAni is set further calls return at once, so
// repeated clicks cannot stack fades on the same text.
void TreeStateUI::ShowInfoAni() {
    if (isShowAni || TreeLogic::IsBaseState(curState) || !txtInfo || IsDestroyed()) return;
    isShowAni = true;
    SetActive(txtInfo, true);
    // The text starts fully transparent, so activating it causes no flash before the fade begins.
    SetAlpha(txtInfo, 0);
    engine::Ref<TreeStateUI> self(this);
    engine::DOFade(txtInfo, 1, kFadeInSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        TreeStateUI* badge = self.Get();
        // The badge may disappear while a fade runs, so each callback fetches it again through the
        // Ref and gives up if it is gone.
        if (!badge || badge->IsDestroyed()) return;
        // The delay keeps the text fully visible for kShowSeconds before the second fade starts.
        engine::DOFade(badge->txtInfo, 0, kFadeOutSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(kShowSeconds)
            .OnComplete([self] {
                TreeStateUI* b = self.Get();
                if (!b || b->IsDestroyed()) return;
                b->SetActive(b->txtInfo, false);
                // Cleared only after the fade out has finished, which lets the next click play the
                // text again.
                b->isShowAni = false;
            });
    });
}

// Other states replay their fading text. A base state reports current health, the health value and
// the current rate of change, and does nothing beyond the click sound if there is no tree or UI.
void TreeStateUI::OnClickBadge() {
    PlaySound(LibSounds::NormalButton);
    if (!TreeLogic::IsBaseState(curState)) {
        ShowInfoAni();
        return;
    }
    const auto& player = PlayerLogic::Current();
    const auto& tree = player ? player->TreeLogic() : nullptr;
    if (!tree || !CoreHotFix::UI) return;
    Toast(GameText::Format("TreeStateUI", kHealthKey,
                           {tree->CurHealth(), tree->HealthValue(), tree->GetCurChangeHealthSpeed()}));
}

}  // namespace Halvoran
