/*
 * Draws one slot of the tree, answers clicks on it and sells the third slot. Init has to run
 * first, as it stores the position and finds the widgets that the other methods write to.
 * RefreshInfo keeps no copy of the game data but reads it from the current player, so it must be
 * called again whenever buried items or unlocked slots change. A click on an unlocked slot is
 * passed on as a UI message, while a locked one leads to the offer or a message. Accepting the
 * offer runs BuyThirdSlot, which pays, unlocks and then asks for a redraw.
 */
#include "game/home/TreeSlot.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/home/TreeLogic.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

// These are bare hashes because the same texts are looked up under more than one scope; Key adds
// the scope.
constexpr const char* kLockedHash = "8bb2e2a399300c7a291aa4448b64c081";
constexpr const char* kOfferHash = "adb03bba7f1862d14d5190e8b1dc0c81";
constexpr const char* kTooFewHash = "7d12f1e4e11fa2786e68bc02668c2168";
constexpr const char* kBoughtHash = "172e068bd5fe78008d810931dfcf4df0";

// For example, scope "TreeSlot" and hash "ab" give "[TreeSlot.ab]".
std::string Key(const std::string& scope, const char* hash) {
    return "[" + scope + "." + hash + "]";
}

std::string PriceText(const std::string& scope, const char* hash) {
    return GameText::Format("TreeSlot", Key(scope, hash), {TreeSlot::kThirdSlotPrice});
}

// Sets the field to null and logs the path if either the child or its component is missing.
template <typename C>
bool Child(engine::GameObject* go, const char* path, C*& field) {
    engine::GameObject* child = go->Find(path);
    field = child ? child->GetComponent<C>() : nullptr;
    if (!field) engine::Log::Error(std::string("TreeSlot: the slot has no ") + path);
    return field != nullptr;
}

}  // namespace

bool TreeSlot::Init(TreeSlotPos pos) {
    slotPos = pos;
    engine::GameObject* go = gameObject();
    // The chain stops at the first missing child, so the fields after it stay null. That is why
    // chosenTip is tested again below.
    bool ok = Child(go, "AddSymbol", addSymbol) && Child(go, "Lock", imgLock) && Child(go, "Icon", imgIcon) &&
              Child(go, "ChosenTip", chosenTip) && Child(go, "Lock/AdTip", adTip);
    rimImage = go->GetComponent<engine::Image>();
    button = go->GetComponent<engine::Button>();
    if (button) {
        // The listener holds a Ref instead of the bare pointer, so a click arriving after the slot
        // is gone does nothing.
        engine::Ref<TreeSlot> self(this);
        button->onClick().AddListener([self] {
            if (TreeSlot* slot = self.Get()) slot->OnClickSlot();
        });
    }
    if (chosenTip) SetActive(chosenTip, false);
    return ok && rimImage && button;
}

// Without a current player the answer is false. RefreshInfo relies on this: once past its locked
// branch it uses the player without another null check.
bool TreeSlot::IsUnlocked() const {
    const auto& player = PlayerLogic::Current();
    if (!player) return false;
    const auto& slots = player->UnLockedTreeSlot();
    return std::find(slots.begin(), slots.end(), slotPos) != slots.end();
}

void TreeSlot::RefreshInfo() {
    if (IsDestroyed()) return;
    const auto& player = PlayerLogic::Current();
    const auto& tree = player ? player->TreeLogic() : nullptr;
    ResMgr* res = ResMgr::Instance();
    // Slots without an item take their frame from the tree's slot quality; with no tree the name
    // is "ItemRim_0".
    const std::string emptyRim = "ItemRim_" + std::to_string(tree ? tree->SlotQuality() : 0);
    if (!IsUnlocked()) {
        SetActive(imgLock, true);
        SetActive(addSymbol, false);
        SetActive(imgIcon, false);
        SetActive(adTip, false);
        if (res && rimImage) res->SetSpriteHelp(rimImage, emptyRim);
        return;
    }
    SetActive(imgLock, false);
    std::shared_ptr<ItemLogic> item = player->GetItemBySlot(slotPos);
    if (item) {
        SetActive(addSymbol, false);
        SetActive(imgIcon, true);
        item->SetIconHelp(imgIcon, {});
        // A buried item sets the frame by its own quality, so quality 3 gives "ItemRim_3" whatever
        // the tree's slot quality is.
        if (res && rimImage)
            res->SetSpriteHelp(rimImage, "ItemRim_" + std::to_string(static_cast<int>(item->Quality())));
    } else {
        SetActive(addSymbol, true);
        SetActive(imgIcon, false);
        if (res && rimImage) res->SetSpriteHelp(rimImage, emptyRim);
    }
}

void TreeSlot::SetChosen(bool chosen) {
    if (chosenTip) SetActive(chosenTip, chosen);
}

void TreeSlot::OnClickSlot() {
    PlaySound(LibSounds::NormalButton);
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    if (IsUnlocked()) {
        if (CoreHotFix::UI)
            CoreHotFix::UI->SendUIMessage("TreePanelShowBuryInOrOutPanel",
                                          std::any(!player->JudgeHasTreeItem(slotPos)));
        return;
    }
    if (slotPos == TreeSlotPos::Third)
        OfferThirdSlot("TreeSlot");
    else
        Toast(GameText::GS(Key("TreeSlot", kLockedHash)));
}

// The scope is captured by value because the confirm action can run after this call has returned.
void TreeSlot::OfferThirdSlot(const std::string& scope) {
    ADMgr::OfferAd(AdPara()
                       .SetType(ADType::UnlockTreeSlot)
                       .SetConfirmInfo(PriceText(scope, kOfferHash))
                       .SetConfirm([scope] { BuyThirdSlot(scope); }));
}

// The balance is checked at the moment of purchase, not when the offer is shown. With 99 stones
// nothing changes and false is returned; with exactly 100 the purchase succeeds and leaves 0.
bool TreeSlot::BuyThirdSlot(const std::string& scope) {
    const auto& player = PlayerLogic::Current();
    const auto& account = GeneralInfoLogic::Instance();
    if (!player || !account) return false;
    if (account->XianShiCount() < kThirdSlotPrice) {
        Toast(GameText::GS(Key(scope, kTooFewHash)));
        return false;
    }
    account->SetXianShiCount(account->XianShiCount() - kThirdSlotPrice);
    player->UnlockTreeSlot(TreeSlotPos::Third);
    // Must follow the unlock, since a slot redrawn earlier would still find itself locked.
    Post("TreePanelRefreshSlotInfo", std::any());
    Toast(PriceText(scope, kBoughtHash));
    return true;
}

}  // namespace Halvoran
