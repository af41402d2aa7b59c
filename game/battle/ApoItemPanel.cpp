/*
 * Shows the player's duel items as slots and lets the player use or abandon one through a detail
 * form. The panel copies the held ids and fits its slots to them, reusing those it has and loading
 * the rest asynchronously. A click on a slot opens the detail form with the item id, the slot
 * position and a callback. After a use the callback makes the slot read its count again, and a
 * slot whose count is gone asks the panel by message to remove it. Abandoning refreshes the whole
 * panel instead.
 */
#include "game/battle/ApoItemPanel.h"

#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoEquipData.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/ApoBattleWnd.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kSlotTemplate = "ApoItemSlot";

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

// No player and an item that is not held both count as 0, which RefreshInfo takes as the sign to
// drop the slot.
int HeldCount(int id) {
    const auto& player = PlayerLogic::Current();
    if (!player) return 0;
    auto it = player->ApoItems().find(id);
    return it == player->ApoItems().end() ? 0 : it->second;
}

void DestroySlot(ApoItemSlot* slot) {
    if (slot) engine::Content::ReleaseInstance(slot->gameObject());
}

}  // namespace

// ---- the bag ----

void ApoItemPanel::RegisterType() {
    UIFormType::Register<ApoItemPanel>();
}

void ApoItemPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ItemContentRectTransform, "PlayerItemSV/Viewport/ItemContent");
}

void ApoItemPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    RegisterUIMessageReceiver("ApoItemPanelRefreshItem",
                              MessageReceiver::Of(this, &ApoItemPanel::RefreshItem));
    RegisterUIMessageReceiver("ApoItemPanelClearItem", MessageReceiver::Of(this, &ApoItemPanel::ClearItem));
    RegisterUIMessageReceiver("ApoItemPanelRemoveItem", MessageReceiver::Of(this, &ApoItemPanel::RemoveItem));
}

void ApoItemPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    RefreshItem();
}

// Each call takes a new run number, so a Refresh still waiting for a slot finds its own number
// outdated and stops.
void ApoItemPanel::RefreshItem() {
    Refresh(++refresh_).Forget();
}

engine::Task<> ApoItemPanel::Refresh(int run) {
    const auto& player = PlayerLogic::Current();
    if (!player || player->ApoItems().empty()) {
        ClearExtraSlots(0);
        co_return;
    }
    // The ids are copied because the player's items can change while a slot loads; the loop must
    // not hold an iterator into that map across the wait.
    std::vector<int> ids;
    for (const auto& [id, count] : player->ApoItems()) ids.push_back(id);
    ClearExtraSlots(ids.size());
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto alive = [weak] { return LiveForm<ApoItemPanel>(weak) != nullptr; };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Slots are matched by position, not by id. With 3 slots and 5 ids, the first 3 slots are
        // pointed at new ids and 2 more are loaded.
        if (i < itemSlots.size()) {
            itemSlots[i]->RefreshId(ids[i]);
            continue;
        }
        engine::GameObject* made = co_await engine::Content::InstantiateAsync(
            kSlotTemplate, m_ItemContentRectTransform->gameObject());
        // The alive test must come first, since refresh_ belongs to a panel that may be destroyed
        // by now. If run 1 is waiting when run 2 starts, run 1 gets its slot, sees refresh_ at 2
        // and gives the instance back; no list holds it yet, so nothing else would release it.
        if (!alive() || run != refresh_) {
            if (made) engine::Content::ReleaseInstance(made);
            co_return;
        }
        if (!made) {
            engine::Log::Error("ApoItemPanel: the slot \"ApoItemSlot\" could not be made");
            co_return;
        }
        auto* slot = made->AddComponent<ApoItemSlot>();
        // The slot joins the list before OnInit. Its count may have dropped to zero during the
        // load, and OnInit then posts a removal that RemoveItem honours only for listed slots.
        itemSlots.push_back(slot);
        slot->OnInit(ids[i]);
    }
}

void ApoItemPanel::ClearExtraSlots(std::size_t count) {
    while (itemSlots.size() > count) {
        DestroySlot(itemSlots.back());
        itemSlots.pop_back();
    }
}

void ApoItemPanel::ClearItem() {
    // Without the new number, a Refresh still waiting would add its slot to the strip just
    // cleared.
    ++refresh_;
    ClearExtraSlots(0);
}

// A slot that is no longer listed is ignored, so a repeated removal message does not release it
// twice.
void ApoItemPanel::RemoveItem(ApoItemSlot* const& slot) {
    auto it = std::find(itemSlots.begin(), itemSlots.end(), slot);
    if (it == itemSlots.end()) return;
    itemSlots.erase(it);
    DestroySlot(slot);
}

// ---- one slot ----

void ApoItemSlot::TypeFromRow() {
    auto row = ConfigDataMgr::GetApoEquipDataById(id);
    if (row && !row->ApoItemTypes.empty()) curType = row->ApoItemTypes.front();
}

void ApoItemSlot::OnInit(int itemId) {
    m_ApoItemSlotButton = gameObject()->GetComponent<engine::Button>();
    m_ApoItemSlotImage = gameObject()->GetComponent<engine::Image>();
    m_ItemIconImage = WidgetChild<engine::Image>(this, "ItemIcon");
    m_CountText = WidgetChild<engine::Text>(this, "Count");
    m_InfoRimImage = WidgetChild<engine::Image>(this, "InfoRim");
    id = itemId;
    TypeFromRow();
    // The listener holds a checked reference, so a click that arrives after the slot is destroyed
    // does nothing. It is added only here; RefreshId leaves it alone, and Click reads the current
    // id, so a reused slot opens its new item.
    engine::Ref<ApoItemSlot> self(this);
    if (m_ApoItemSlotButton)
        m_ApoItemSlotButton->onClick().AddListener([self] {
            if (ApoItemSlot* slot = self.Get()) slot->Click();
        });
    RefreshInfo();
}

void ApoItemSlot::RefreshId(int t) {
    id = t;
    TypeFromRow();
    RefreshInfo();
}

void ApoItemSlot::RefreshInfo() {
    const int count = HeldCount(id);
    // The slot doesn't destroy itself: the panel owns the list and must take the pointer out of it
    // along with the object.
    if (count <= 0) {
        Post("ApoItemPanelRemoveItem", std::any(this));
        return;
    }
    ResMgr* res = ResMgr::Instance();
    if (auto row = ConfigDataMgr::GetApoEquipDataById(id); row && res) {
        if (!row->IconAsset.AssetGUID().empty()) res->SetSpriteHelp(m_ItemIconImage, &row->IconAsset, {});
        res->SetSpriteHelp(m_ApoItemSlotImage, "ItemRim_" + std::to_string(static_cast<int>(row->Quality)));
    }
    if (res)
        res->SetSpriteHelp(
            m_InfoRimImage,
            "ApoItemRim_" + std::string(Config::EnumNamesOf(curType).NameOf(static_cast<int>(curType))));
    if (m_CountText) m_CountText->SetText(std::to_string(count));
}

void ApoItemSlot::Click() {
    PlaySound(LibSounds::NormalButton);
    if (!CoreHotFix::UI) return;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 at = rect ? rect->anchoredPosition() : engine::Vector2{};
    engine::Ref<ApoItemSlot> self(this);
    // The slot may be gone before the item is used, so the callback checks it again before
    // refreshing.
    CoreHotFix::UI->Open<ApoItemInfo>(
        OpenMode::Cover, std::any(ApoInfoPara().SetId(id).SetPos({at.x, at.y, 0}).SetUseAc([self] {
            if (ApoItemSlot* slot = self.Get()) slot->RefreshInfo();
        })));
}

// ---- the detail form ----

void ApoItemInfo::RegisterType() {
    UIFormType::Register<ApoItemInfo>();
}

void ApoItemInfo::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_QuaRimImage, "Rim/QuaRim");
    Bind(m_IconImage, "Rim/QuaRim/Icon");
    Bind(m_NameText, "Rim/Name");
    Bind(m_DescText, "Rim/Desc");
    Bind(m_QuaInfoText, "Rim/QuaInfo");
    Bind(m_TypeinfoText, "Rim/Typeinfo");
    Bind(m_RimRectTransform, "Rim");
    Bind(m_UseButton, "Rim/Scroll View/Viewport/Content/Use");
    Bind(m_AbandonButton, "Rim/Scroll View/Viewport/Content/Abandon");
    Bind(m_BkgButton, "Bkg");
}

void ApoItemInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return LiveForm<ApoItemInfo>(weak); };
    m_BkgButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoItemInfo>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    m_AbandonButton->onClick().AddListener([self] {
        PlaySound(LibSounds::NormalButton);
        auto form = self();
        const auto& player = PlayerLogic::Current();
        if (!form || !player) return;
        // curId has to be read before the close, because OnClose resets it to -1.
        player->ClearApoItemById(form->curId);
        Post("ApoItemPanelRefreshItem");
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoItemInfo>();
    });
    m_UseButton->onClick().AddListener([self] {
        PlaySound(LibSounds::NormalButton);
        auto form = self();
        const auto& player = PlayerLogic::Current();
        if (!form || !player) return;
        player->UseApoItem(form->curId, 1);
        // This runs after UseApoItem so that the slot reads the reduced count, and before the
        // close, which empties useAc. The local copy keeps the function alive even if the call
        // itself leads to the member being cleared.
        if (std::function<void()> ac = form->useAc) ac();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoItemInfo>();
        Post("ApoBattleWndRefreshBothInfo");
    });
    curId = -1;
}

// Slots from x 500 on get the panel much further to the left: x 300 gives 150, while x 600 gives
// -305. The height is the same for all slots.
engine::Vector2 ApoItemInfo::PanelPos(float slotX) {
    return {slotX < 500 ? slotX - 150 : slotX - 905, 365};
}

void ApoItemInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Other user data or none leaves curId at -1 and the texts untouched, since there is no item
    // to show.
    if (const auto* para = std::any_cast<ApoInfoPara>(&userData)) {
        curId = para->Id();
        useAc = para->UseAc();
        RefreshInfo();
        m_RimRectTransform->SetAnchoredPosition(PanelPos(para->Pos().x));
    }
    if (userData.has_value()) {
        // Ties the back key to the background button, so that leaving by key takes the same path
        // as a click beside the panel.
        PushBackKey(*this, &ApoItemInfo::m_BkgButton, BackKeyClick::Listeners);
    }
}

void ApoItemInfo::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    curId = -1;
    useAc = nullptr;
    UIFormRoot::OnClose(userData, closeComplete);
}

// Buff items work by being held and never get the button. Other items get it whenever the duel
// window is there; without it, only those with neither use-buffs nor special buffs do. An item
// with just rewards can thus be used at any time, one with a use-buff only with the duel window
// present.
bool ApoItemInfo::JudgeShowUseBtn(const Config::ApoEquipData& row) {
    if (row.EquipType == Config::EquipType::Buff) return false;
    if (CoreHotFix::UI && CoreHotFix::UI->Get<ApoBattleWnd>()) return true;
    return row.UseBuffData.empty() && row.ApoSpeBuffData.empty();
}

void ApoItemInfo::RefreshInfo() {
    auto row = ConfigDataMgr::GetApoEquipDataById(curId);
    // An unknown id leaves the widgets as they were.
    if (!row) return;
    if (ResMgr* res = ResMgr::Instance()) {
        if (!row->IconAsset.AssetGUID().empty()) res->SetSpriteHelp(m_IconImage, &row->IconAsset, {});
        res->SetSpriteHelp(m_QuaRimImage, "ItemRim_" + std::to_string(static_cast<int>(row->Quality)));
    }
    m_NameText->SetText(row->Name);
    m_QuaInfoText->SetText(ItemEnum::GetItemQualityName(row->Quality) +
                           GameText::GS("[ApoItemInfoLogic.5923c27f590f1ca33234f13abde0d382]"));
    m_TypeinfoText->SetText(GameText::GS(row->EquipType == Config::EquipType::Buff
                                             ? "[ApoItemInfoLogic.e59aff8fb34aacd6f038271638216600]"
                                             : "[ApoItemInfoLogic.f8b6f3080812f0b4f1e52810591114b7]"));
    m_DescText->SetText(row->Description);
    SetActive(m_UseButton->gameObject(), JudgeShowUseBtn(*row));
}

}  // namespace Halvoran
