/*
 * Opening clears old cards, fades the panel in and only then builds the new ones, awaiting one
 * template at a time, so a card can arrive after the panel was closed or re-rolled. The run_
 * counter guards these waits: opening, building and closing each raise it, and a continuation that
 * finds another number drops its work. A card's message sets curChosenSEquip, confirming only
 * fades out and asks for the close, and OnClose hands the choice to the player and saves.
 */
#include "game/items/GotSEquipPanel.h"

#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEquipPara.h"
#include "game/items/SEquipUI.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kCardTemplate = "ui/SEquipUI.json";
// The count text is formatted with the refresh count and the chosen text with the piece's name.
// The two info texts are alternatives that RefreshInfo picks by whether a re-roll is left.
constexpr const char* kCountKey = "[GotSEquipPanelLogic.5ef82ac38090a09c509af4e4650a9b8d]";
constexpr const char* kInfoNoCountKey = "[GotSEquipPanelLogic.2fc15002dbe5c8378d22226977331e4d]";
constexpr const char* kInfoKey = "[GotSEquipPanelLogic.110e617144f4028343590c84fcd2f992]";
constexpr const char* kChosenKey = "[GotSEquipPanelLogic.558080aacb5d40469d2c7f5e35261299]";
constexpr const char* kAdKey = "[GotSEquipPanelLogic.7f613637c3e58b68429982bae407ca18]";
constexpr const char* kNoChoiceKey = "[GotSEquipPanelLogic.55efe26684679728fccc5648b3dc306a]";
// The row of the single card shown when nothing is offered.
constexpr int32_t kFallbackRowId = 0;

}  // namespace

void GotSEquipPanel::RegisterType() {
    UIFormType::Register<GotSEquipPanel>();
}

void GotSEquipPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_RimRect, "Rim");
    Bind(m_ConfirmButton, "Rim/Confirm");
    Bind(m_CanvasGroup, "");
    Bind(m_RefreshButton, "Rim/Refresh");
    Bind(m_ADIconImage, "Rim/Refresh/ADIcon");
    Bind(m_RefreshCountText, "Rim/Refresh/RefreshCount");
    Bind(m_RefreshInfoText, "Rim/Refresh/RefreshInfo");
    Bind(m_RefreshInfoRect, "Rim/Refresh/RefreshInfo");
}

void GotSEquipPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ConfirmButton->onClick().AddListener([this] { OnConfirm(); });
    m_RefreshButton->onClick().AddListener([this] { OnRefresh(); });
    // This message is the way a card's press reaches ChooseEquip, so its name must match the one
    // the sender posts.
    RegisterUIMessageReceiver("GotSEquipPanelChooseEquip",
                              MessageReceiver::Of(this, &GotSEquipPanel::ChooseEquip));
}

void GotSEquipPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The number is remembered so that the fade-in builds cards only if nothing newer has started.
    // A re-roll during the fade raises run_ in CreateSEquipUI, and the callback below then leaves
    // that newer build alone.
    const int run = ++run_;
    closing_ = false;
    ClearCards();
    m_CanvasGroup->SetAlpha(0);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_CanvasGroup, 1, kFadeSeconds).OnComplete([self, run] {
        auto form = LiveForm<GotSEquipPanel>(self);
        if (form && form->run_ == run) form->CreateSEquipUI().Forget();
    });
    RefreshInfo();
    IGameMgr::Current().SetCanExitGame(true);
}

void GotSEquipPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    closing_ = false;
    // The choice must be kept before ClearCards, which resets curChosenSEquip; raising run_ above
    // already makes a card still loading give itself up.
    KeepChoice();
    ClearCards();
}

// With no re-roll left, or no player, the advertisement icon appears and the info box narrows from
// 260 to 175 to suit the other text. It has to be called after each change of the count, since
// nothing here watches it.
void GotSEquipPanel::RefreshInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int count = player ? player->RefreshSEquipCount() : 0;
    const bool none = count <= 0;
    SetActive(m_ADIconImage, none);
    SetText(m_RefreshCountText, GameText::Format("GotSEquipPanel", kCountKey, {count}));
    SetText(m_RefreshInfoText, GameText::GS(none ? kInfoNoCountKey : kInfoKey));
    m_RefreshInfoRect->SetSizeDelta({none ? kInfoWidthNoCount : kInfoWidth, kInfoHeight});
}

// Both lists are walked from last to first, and the card objects are released before the handles
// of the game objects they are bound to. Dropping the choice as well means that a re-roll always
// requires a new pick before confirming.
void GotSEquipPanel::ClearCards() {
    for (std::size_t i = sEquipUis.size(); i-- > 0;)
        if (sEquipUis[i]) sEquipUis[i]->Release();
    for (std::size_t i = sEquipGos.size(); i-- > 0;)
        if (sEquipGos[i].IsValid()) sEquipGos[i].Release();
    sEquipUis.clear();
    sEquipGos.clear();
    curChosenSEquip = nullptr;
}

engine::Task<> GotSEquipPanel::CreateSEquipUI() {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = ++run_;
    ClearCards();
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    // A copy, because the player's list can be re-rolled or cleared while a template is awaited
    // below.
    std::vector<int32_t> ids = player ? player->AppearSEquipId() : std::vector<int32_t>{};
    if (ids.empty()) ids.push_back(kFallbackRowId);
    // Held as a Ref so that, after each wait, the code can ask whether the rim object still
    // exists.
    engine::Ref<engine::GameObject> rim(m_RimRect->gameObject());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::shared_ptr<Config::EquipItemData> row = ConfigDataMgr::GetSuperEquipById(ids[i]);
        if (!row) {
            // An id the table no longer has makes no card rather than an empty one.
            engine::Log::Error("GotSEquipPanel: no super-equipment row " + std::to_string(ids[i]) +
                               " for a card");
            continue;
        }
        SEquipPara para;
        para.SetData(row);
        auto handle = UITemplateLoader::Instantiate(kCardTemplate, rim.Get());
        engine::GameObject* go = co_await handle;
        // After the wait this panel may be gone, so it is reached again through the weak pointer
        // before any member is touched. When the panel, the run or the rim is no longer the same,
        // the new object belongs to nobody and its handle is released here.
        auto form = LiveForm<GotSEquipPanel>(self);
        if (!form || form->run_ != run || !rim.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        if (!go) {
            engine::Log::Error(std::string("GotSEquipPanel: the card template \"") + kCardTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            continue;
        }
        auto card = std::make_shared<SEquipUI>();
        // A template that does not fit the card's bindings throws; it costs this one card, and the
        // remaining ids are still tried.
        try {
            card->BindEngineObject(go);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("GotSEquipPanel: ") + e.what());
            handle.Release();
            continue;
        }
        card->BindParent(form.get());
        card->OnInit(std::any(para));
        if (auto* rect = engine::RectTransform::Of(go)) {
            // Centres the row on the rim: three ids give a centre of 1 and x of -300, 0 and 300,
            // two give 0.5 and x of -150 and 150. Position follows the index in ids, so an id
            // skipped above leaves its gap.
            const float centre = (static_cast<float>(ids.size()) - 1) / 2;
            rect->SetAnchoredPosition({(static_cast<float>(i) - centre) * kCardSpace, 0});
        }
        // Stored only once fully set up, card and handle together, so that ClearCards releases
        // both.
        form->sEquipUis.push_back(std::move(card));
        form->sEquipGos.push_back(handle);
    }
}

// At most one card is marked: the old one is unmarked before the new one is. Pressing the chosen
// card again does nothing, so a choice can be changed but not withdrawn, and a card without logic
// cannot be chosen.
void GotSEquipPanel::ChooseEquip(const std::shared_ptr<SEquipUI>& card) {
    if (!card || card == curChosenSEquip || !card->CurLogic()) return;
    if (curChosenSEquip) curChosenSEquip->SetChosen(false);
    curChosenSEquip = card;
    card->SetChosen(true);
    Post("DialogPanelRefreshInfo",
         std::any(GameText::Format("GotSEquipPanel", kChosenKey, {card->CurLogic()->Name()})));
}

void GotSEquipPanel::OnRefresh() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || closing_) return;
    // The new ids must be rolled before CreateSEquipUI, which reads them at its start. The count
    // drops by one per re-roll, and RefreshInfo then shows what is left.
    if (player->RefreshSEquipCount() > 0) {
        player->SetRefreshSEquipCount(player->RefreshSEquipCount() - 1);
        player->RefreshAppearSEquipId();
        CreateSEquipUI().Forget();
        RefreshInfo();
        return;
    }
    // The video may end after the panel is gone, so its callback holds only a weak pointer.
    std::weak_ptr<UIBase> self = weak_from_this();
    ADMgr::OfferAd(
        AdPara().SetType(ADType::RefreshSEquip).SetConfirmInfo(GameText::GS(kAdKey)).SetConfirm([self] {
            if (auto form = LiveForm<GotSEquipPanel>(self)) form->OnAdWatched();
        }));
}

// Only raises the count, for example from 0 to 2; the cards stay as they are until refresh is
// pressed again.
void GotSEquipPanel::OnAdWatched() {
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetRefreshSEquipCount(player->RefreshSEquipCount() + kAdRefreshCount);
    RefreshInfo();
}

void GotSEquipPanel::OnConfirm() {
    PlaySound(LibSounds::NormalButton);
    if (!curChosenSEquip) {
        Toast(GameText::GS(kNoChoiceKey));
        return;
    }
    FadeThenClose();
}

void GotSEquipPanel::FadeThenClose() {
    // A second press while the panel fades out changes nothing.
    if (closing_) return;
    // Also blocks OnRefresh, so the cards cannot change under a confirmed choice during the half
    // second of fading.
    closing_ = true;
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_CanvasGroup, 0, kFadeSeconds).OnComplete([self, run] {
        auto form = LiveForm<GotSEquipPanel>(self);
        // If the panel was closed or opened anew during the fade, run_ has moved on and this older
        // fade must not close it.
        if (!form || form->run_ != run) return;
        if (CoreHotFix::UI) CoreHotFix::UI->Close<GotSEquipPanel>();
    });
}

// Without a choice nothing is changed or saved, and the offered ids stay with the player.
void GotSEquipPanel::KeepChoice() {
    if (!curChosenSEquip || !curChosenSEquip->CurLogic()) return;
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("GotSEquipPanel: no player to keep the chosen super equipment");
        return;
    }
    player->GetSuperEquip(curChosenSEquip->CurLogic());
    // The offer is emptied and the samsara flag set before the player goes into the profile, so
    // the save holds all three changes together.
    player->AppearSEquipId().clear();
    player->SetIsInSamsara(true);
    ProfileMgr* profiles = ProfileMgr::Instance();
    profiles->SetPlayerSave(player);
    profiles->Save();
}

}  // namespace Halvoran
