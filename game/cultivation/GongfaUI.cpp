/*
 * Binds a manual to its widget and carries a tap through to the learning. Init stores the logic
 * before InitComponent reads it for the picture and hooks the button. The tap only asks;
 * ConfirmLearn makes its checks before it changes anything, then updates the player, the slot and
 * the learnt list in turn.
 */
#include "game/cultivation/GongfaUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/LibSounds.h"
#include "game/battle/SkillLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/items/ItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kLearnAskKey = "[GongfaUI.712e65a6cf0257fb46ca2c9badbf8c09]";
constexpr const char* kNoRoomKey = "[GongfaUI.ecdc2a5d32ccce172a40820d38894edd]";
constexpr const char* kNeedLvKey = "[GongfaUI.47529e2ee3961ee72fc5a5c3bab21325]";

}  // namespace

void GongfaUI::Init(std::shared_ptr<GongfaLogic> l) {
    curLogic = std::move(l);
    SetLogic(curLogic);
    InitComponent();
}

void GongfaUI::InitComponent() {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    if (imgIcon && curLogic) {
        auto picture = curLogic->Icon();
        // The manual's own icon comes first, then the book picture of its skill; with neither, the
        // image keeps what it had.
        if (!picture && curLogic->CurSkillLogic()) picture = curLogic->CurSkillLogic()->BookIcon();
        if (picture) SetSprite(imgIcon, picture);
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // Without this a second Init would add a second listener, and one tap would ask twice.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            // The question can outlast the widget, so the answer goes through a Ref and does
            // nothing once the widget is gone.
            engine::Ref<GongfaUI> self(this);
            ConfirmPanel::Ask(GameText::GS(kLearnAskKey), [self] {
                if (GongfaUI* ui = self.Get()) ui->ConfirmLearn();
            });
        });
    }
}

void GongfaUI::ConfirmLearn() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!curLogic || !player) return;
    if (!player->JudgeCanLearnSkill()) {
        BagCommon::Toast(GameText::GS(kNoRoomKey));
        return;
    }
    if (!curLogic->CanLearn()) {
        BagCommon::Toast(GameText::GS(kNeedLvKey) + curLogic->GetLearnNeedLv());
        return;
    }
    curLogic->LearnGongfa();
    // A learnt manual leaves the bag, or it would stay there to be learnt again.
    player->RemoveItem(curLogic);
    if (slot && slot->SlotLogic()) slot->SlotLogic()->ChangeSlotState(SlotState::Empty);
    BagCommon::Post("AirBagRefreshSlotInfo");
    BagCommon::Post("GongfaPanelSpawnLearntGongfa", std::any(curLogic));
    ProfileMgr::RequestSave();
    // Last, since the steps above still read the members.
    DestroySelf();
}

}  // namespace Halvoran
