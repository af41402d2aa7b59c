/*
 * Builds the role cards one after another in a coroutine, and unlocks a role by adding its number
 * to the account's list for that role's sex. OnOpen clears the old cards and starts a build, which
 * checks after each await that its opening still counts. On a card, Bind must succeed before Init
 * fills it in. A click then leads through a confirm form and a video to OnVideoWatched or
 * OnVideoFailed. Whether a card is unlocked is read from the account's list, so the panel keeps no
 * unlock state of its own.
 */
#include "game/shop/PayingRolePanel.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/PayingRoleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kUnlockedKey = "[PayingRoleItemUI.42280bd9bb1ae9e281427217cd5f852a]";
constexpr const char* kConfirmKey = "[PayingRoleItemUI.0a20515bf822911379ab333612c09f3e]";
constexpr const char* kUnlockToastKey = "[PayingRoleItemUI.58a5b0a074e9092ec3ae9b5ae6317641]";
constexpr const char* kVideoFailedKey = "[ADPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";

// Cards lie three to a row at x -300, 0 and 300, with rows 640 apart below a top gap of 10.
constexpr int kColumns = 3;
constexpr float kCardWidth = 300;
constexpr float kCardHeight = 640;
constexpr float kTop = 10;

// Gives null when there is no account. Otherwise the pointer leads into the account's own
// dictionary, so OnVideoWatched changes the account by appending through it.
GeneralInfoLogic::IdList* UnlockedOf(Config::SexType sex) {
    const std::shared_ptr<GeneralInfoLogic>& account = GeneralInfoLogic::Instance();
    if (!account) return nullptr;
    return &account->UnlockedPayCharacterDic()[sex];
}

}  // namespace

// ------------------------------------------------------------------ card

bool PayingRoleItemUI::Bind() {
    engine::GameObject* go = gameObject();
    engine::GameObject* pic = go->Find("Rim/RolePic");
    engine::GameObject* name = go->Find("Rim/NameDi/NameInfo");
    engine::GameObject* desc = go->Find("Rim/RoleDesc/Scroll View/Viewport/RoleDescInfo");
    engine::GameObject* buy = go->Find("Rim/Buy");
    engine::GameObject* buyInfo = go->Find("Rim/Buy/BuyInfo");
    m_FGX = go->Find("Rim/FGX");
    m_RolePicImage = pic ? pic->GetComponent<engine::Image>() : nullptr;
    m_NameText = name ? name->GetComponent<engine::Text>() : nullptr;
    m_DescText = desc ? desc->GetComponent<engine::Text>() : nullptr;
    m_BuyButton = buy ? buy->GetComponent<engine::Button>() : nullptr;
    m_BuyText = buyInfo ? buyInfo->GetComponent<engine::Text>() : nullptr;
    // ShowUnlocked uses the buy button without a check of its own, so a missing child rejects the
    // card here, before the click listener is added.
    if (!m_RolePicImage || !m_NameText || !m_DescText || !m_BuyButton || !m_BuyText || !m_FGX) {
        engine::Log::Error(
            "PayingRoleItemUI: the card lacks one of Rim/RolePic, Rim/NameDi/NameInfo, "
            "Rim/RoleDesc/.../RoleDescInfo, Rim/Buy, Rim/Buy/BuyInfo or Rim/FGX");
        return false;
    }
    m_BuyButton->onClick().AddListener([this] { BuyClick(); });
    return true;
}

void PayingRoleItemUI::Init(const std::shared_ptr<Config::PayingRoleData>& data) {
    row = data;
    if (!row) return;
    SetText(m_NameText, row->Name);
    SetText(m_DescText, row->Description);
    // The sprite name joins sex and role number: a female role with RoleNum 3 loads "JueSe0_3",
    // and otherwise the same number loads "JueSe1_3".
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_RolePicImage,
                           "JueSe" + std::to_string(row->RoleSex == Config::SexType::Female ? 0 : 1) + "_" +
                               std::to_string(row->RoleNum));
    if (IsUnlocked()) ShowUnlocked();
}

// The number is looked up only in the list of the role's own sex, so the same RoleNum may be used
// once for each sex. Without a row or an account the answer is false.
bool PayingRoleItemUI::IsUnlocked() const {
    const GeneralInfoLogic::IdList* list = row ? UnlockedOf(row->RoleSex) : nullptr;
    return list && std::find(list->begin(), list->end(), row->RoleNum) != list->end();
}

void PayingRoleItemUI::ShowUnlocked() {
    SetText(m_BuyText, GameText::GS(kUnlockedKey));
    m_BuyButton->SetInteractable(false);
}

void PayingRoleItemUI::HideFGX() {
    SetActive(m_FGX, false);
}

void PayingRoleItemUI::BuyClick() {
    PlaySound(LibSounds::NormalButton);
    // Each outcome is posted to the main thread and looks the card up again there, so a card
    // destroyed while the video ran is skipped instead of being called through a dangling pointer.
    engine::Ref<PayingRoleItemUI> self(this);
    auto onMain = [self](void (PayingRoleItemUI::*outcome)()) {
        return [self, outcome] {
            engine::MainThread::Post([self, outcome] {
                if (PayingRoleItemUI* card = self.Get()) (card->*outcome)();
            });
        };
    };
    ConfirmPara para;
    para.SetConfirmInfo(GameText::GS(kConfirmKey)).SetConfirmAction([onMain] {
        ADMgr::ShowRewardVideo(ADType::None, onMain(&PayingRoleItemUI::OnVideoWatched),
                               onMain(&PayingRoleItemUI::OnVideoFailed));
    });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

// The number is added only once: a second video for an unlocked role brings neither another entry
// nor another toast, though the save is still requested.
void PayingRoleItemUI::OnVideoWatched() {
    if (!row) return;
    if (GeneralInfoLogic::IdList* list = UnlockedOf(row->RoleSex);
        list && std::find(list->begin(), list->end(), row->RoleNum) == list->end()) {
        list->push_back(row->RoleNum);
        Toast(GameText::GS(kUnlockToastKey));
        ShowUnlocked();
    }
    ProfileMgr::RequestSave();
}

// Nothing is unlocked and the button is left as it was, so the player can try again.
void PayingRoleItemUI::OnVideoFailed() {
    Toast(GameText::GS(kVideoFailedKey));
    engine::Log::Debug("PayingRoleItemUI: no rewarded video to load on this platform");
}

// ------------------------------------------------------------------ form

void PayingRolePanel::RegisterType() {
    UIFormType::Register<PayingRolePanel>();
}

void PayingRolePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ContentArea, "Rim/Content");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_ListContent, "Rim/Content/Scroll View/Viewport/PayingRoleContent");
}

void PayingRolePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<PayingRolePanel>();
    });
}

void PayingRolePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    DestroyCards();
    // Raising the generation first gives this build a number of its own; a build still awaiting a
    // card under an older number then gives up.
    BuildCards(++generation).Forget();
}

void PayingRolePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // A build still running belongs to this opening: it stops and keeps nothing.
    ++generation;
    DestroyCards();
}

// createdItems holds raw pointers to components on the objects behind the handles, so both lists
// are emptied together. The empty list also restarts the layout, as BuildCards takes the next
// index from its size.
void PayingRolePanel::DestroyCards() {
    for (auto& handle : handles)
        if (handle.IsValid()) handle.Release();
    handles.clear();
    createdItems.clear();
    built = false;
}

// After each await the form is reached only through the weak reference, since it may be gone by
// then; its members must not be used directly past that point.
engine::Task<> PayingRolePanel::BuildCards(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    std::shared_ptr<Config::PayingRoleConfig> table = ConfigDataMgr::GetPayingRoleConfig();
    // The list is copied into the coroutine, so the loop's references stay valid across the
    // awaits. Without a table it is empty and the build ends with no cards.
    const std::vector<std::shared_ptr<Config::PayingRoleData>> rows =
        table ? table->BaseItemList : std::vector<std::shared_ptr<Config::PayingRoleData>>{};
    engine::Ref<engine::GameObject> content(m_ListContent->gameObject());
    for (const auto& data : rows) {
        auto handle = UITemplateLoader::Instantiate(kCardTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<PayingRolePanel>(self);
        // The new card is not in handles yet, so DestroyCards cannot reach it and it has to be
        // released here.
        if (!form || form->generation != run || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* card = go ? go->AddComponent<PayingRoleItemUI>() : nullptr;
        // One card that cannot be made ends the whole build: the earlier cards stay until the next
        // DestroyCards, and built stays false.
        if (!card || !card->Bind()) {
            engine::Log::Error(std::string("PayingRolePanel: the card \"") + kCardTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        const std::size_t index = form->createdItems.size();
        go->SetName("Role" + std::to_string(index));
        // Index 4 lands in column 1 of row 1: x = (1 - 1) * 300 = 0 and y = -10 - 640 = -650. The
        // - 1 centres a row only for three columns, so it must change along with kColumns.
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({(static_cast<float>(index % kColumns) - 1) * kCardWidth,
                                       -kTop - static_cast<float>(index / kColumns) * kCardHeight});
        card->Init(data);
        // Cards that end a row, at index 2, 5, 8 and so on, drop their divider.
        if ((index + 1) % kColumns == 0) card->HideFGX();
        form->createdItems.push_back(card);
        form->handles.push_back(handle);
    }
    if (auto form = LiveForm<PayingRolePanel>(self); form && form->generation == run) {
        // Rounds up to whole rows: 7 cards give (7 + 2) / 3 = 3 rows and a height of 3 * 640 + 10
        // = 1930, while no cards give a height of 10.
        const int rowsCount = (static_cast<int>(form->createdItems.size()) + kColumns - 1) / kColumns;
        form->m_ListContent->SetSizeDelta(
            {form->m_ListContent->sizeDelta().x, rowsCount * kCardHeight + kTop});
        form->built = true;
    }
}

}  // namespace Halvoran
