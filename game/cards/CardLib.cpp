/*
 * Runs a tabbed form with the player's card collection, a page that merges three cards into one,
 * and a shop list. Tiles and shop items are clones of two templates loaded on first open, so
 * filling the pages waits for LoadTemplates; later opens build them at once. The tiles exist once:
 * they are built on the collection page from the account's cards and moved to the merge page when
 * needed. The account is the source of truth, changed and saved before the screen shows the
 * result. Delayed merge steps compare mergeRun_ with the number they started with, so a reset or
 * close stops them.
 */
#include "game/cards/CardLib.h"

#include <algorithm>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/CardShopItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/cards/CardFormSteps.h"
#include "game/cards/CardShopItemUI.h"
#include "game/cards/MiniCardSlotUI.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;

constexpr const char* kNoTilesKey = "[CardLibLogic.dbb1b70a194f2f07696aea3641e6565b]";
constexpr const char* kMergeFullKey = "[CardLibLogic.77815ddcf2815723d3646436dd76bd9f]";
constexpr const char* kMergeOverKey = "[CardLibLogic.df02a4e6eaea8945eed66c8d531a8fab]";
constexpr const char* kMergeFailedKey = "[CardLibLogic.4c80c5e4a75292ad974fa825c914529d]";
constexpr const char* kSlotsFullKey = "[MiniCardSlotUI.6a1a7cd65c9226e259b710e6d8f4588e]";
constexpr const char* kTileTemplate = "ui/MiniCardSlotUI.json";
constexpr const char* kShopItemTemplate = "ui/CardShopItemUI.json";

// Label colours of the sort options; the off colour is also given to the filter labels each time
// the form opens.
const engine::Color kOptionOn{0.2078f, 0.1843f, 0.1803f, 1};
const engine::Color kOptionOff{0.9411f, 0.898f, 0.8627f, 1};
// Rest places of the three merge slots, in the order of choosedMergeCardList. The middle entry is
// also where the outer two slots travel during the merge animation.
const engine::Vector2 kMergeSlotPlaces[3] = {{-300, -125}, {0, -125}, {300, -125}};

void Tip(const char* key) {
    Toast(GameText::GS(key), false);
}

// Gives null for a missing toggle, a missing "Label" child or a child without text, so callers
// test the result before colouring it.
engine::Text* LabelOf(engine::Toggle* toggle) {
    if (!toggle) return nullptr;
    engine::GameObject* label = toggle->gameObject()->Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

void SaveAll() {
    GeneralInfoLogic::Instance()->Save();
    ProfileMgr::RequestSave();
}

}  // namespace

void CardLib::RegisterType() {
    UIFormType::Register<CardLib>();
}

void CardLib::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CardPackToggle, "Rim/Tabs/CardPack");
    Bind(m_CardMergeToggle, "Rim/Tabs/CardMerge");
    Bind(m_CardShopToggle, "Rim/Tabs/CardShop");
    Bind(m_CardPackPageRectTransform, "Rim/CardPackPage");
    Bind(m_CardMergePageRectTransform, "Rim/CardMergePage");
    Bind(m_CardShopPageRectTransform, "Rim/CardShopPage");
    Bind(m_DownMenuRectTransform, "Rim/DownMenu");
    Bind(m_CardPackPageContentRectTransform, "Rim/CardPackPage/Scroll View/Viewport/Content");
    Bind(m_MergePageCardContentRectTransform, "Rim/CardMergePage/Scroll View/Viewport/Content");
    Bind(m_ShopItemContentRectTransform, "Rim/CardShopPage/Scroll View/Viewport/Content");
    Bind(m_ShowOnlyTiXiuToggle, "Rim/DownMenu/ShowOnlyTiXiu");
    Bind(m_ShowOnlyShuXiuToggle, "Rim/DownMenu/ShowOnlyShuXiu");
    // Despite the field's name, this toggle filters for CardType::QiXiu alone; see its listener in
    // OnInit.
    Bind(m_ShowOnlyTiXiuQiXiuToggle, "Rim/DownMenu/ShowOnlyQiXiu");
    Bind(m_SortTypeButton, "Rim/DownMenu/SortType");
    Bind(m_SortTypeArrowImage, "Rim/DownMenu/SortType/Arrow");
    Bind(m_SortToggleItem1Toggle, "Rim/DownMenu/SortType/SortToggleItem1");
    Bind(m_SortToggleItem2Toggle, "Rim/DownMenu/SortType/SortToggleItem2");
    BindWidget(m_MergeCardSlot1MiniCardSlotUI, "Rim/CardMergePage/MergeSlots/MergeCardSlot1");
    BindWidget(m_MergeCardSlot2MiniCardSlotUI, "Rim/CardMergePage/MergeSlots/MergeCardSlot2");
    BindWidget(m_MergeCardSlot3MiniCardSlotUI, "Rim/CardMergePage/MergeSlots/MergeCardSlot3");
    // The same three objects as the slots above, bound a second time for their canvas groups,
    // which the merge animation fades.
    Bind(m_MergeCardSlot1CanvasGroup, "Rim/CardMergePage/MergeSlots/MergeCardSlot1");
    Bind(m_MergeCardSlot2CanvasGroup, "Rim/CardMergePage/MergeSlots/MergeCardSlot2");
    Bind(m_MergeCardSlot3CanvasGroup, "Rim/CardMergePage/MergeSlots/MergeCardSlot3");
    Bind(m_BtnMergeButton, "Rim/CardMergePage/BtnMerge");
    Bind(m_BtnMergeInfoText, "Rim/CardMergePage/BtnMerge/Info");
    Bind(m_MergeTipRectTransform, "Rim/CardMergePage/MergeTip");
    Bind(m_PackCardsCountInfoText, "Rim/CardPackPage/PackCardsCountInfo");
    Bind(m_MergePageCardCountText, "Rim/CardMergePage/MergePageCardCount");
    Bind(m_PutCardCountInfoText, "Rim/CardMergePage/PutCardCountInfo");
    Bind(m_BtnReturnButton, "Rim/BtnReturn");
}

void CardLib::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Other code reaches the form through these names, so a name changed here must change wherever
    // it is posted too.
    RegisterUIMessageReceiver("CardLibUpdateMergeCards",
                              MessageReceiver::Of(this, &CardLib::UpdateMergeCards));
    RegisterUIMessageReceiver("CardLibRefreshCardShopItems",
                              MessageReceiver::Of(this, &CardLib::RefreshCardShopItems));
    RegisterUIMessageReceiver("CardLibResetMergeCardPage",
                              MessageReceiver::Of(this, &CardLib::ResetMergeCardPage));
    RegisterUIMessageReceiver("CardLibRefreshCards", MessageReceiver::Of(this, &CardLib::RefreshCards));
    // Raw pointers are enough here: the slots belong to the form's own layout, while the tiles
    // come and go and are held through Ref. The order must match kMergeSlotPlaces and the canvas
    // group arrays.
    choosedMergeCardList = {m_MergeCardSlot1MiniCardSlotUI, m_MergeCardSlot2MiniCardSlotUI,
                            m_MergeCardSlot3MiniCardSlotUI};
    for (MiniCardSlotUI* slot : choosedMergeCardList) slot->Init(nullptr, CardUseScope::MergeUp, 0);
    curCardSortType = CardSortType::Rarity;
    m_BtnReturnButton->onClick().AddListener([this] { ReturnClick(); });
    // Runs when the tab goes on and when it goes off, so the page follows `on` and the tiles are
    // rebuilt both ways. The rebuild waits for the templates, without which no tile can be cloned.
    m_CardPackToggle->onValueChanged().AddListener([this](bool on) {
        if (on) {
            PlaySound(LibSounds::NormalButton);
            SetActive(m_DownMenuRectTransform, true);
        }
        SetActive(m_CardPackPageRectTransform, on);
        if (templatesLoaded_) RefreshCards(UpdateCardLibPara().SetIsRecreate(true));
    });
    // Turning the tab on resets the page, which drops any cards left in the slots. The refresh
    // then moves the tiles to whichever page the collection toggle's state calls for. Before the
    // templates arrive there are no tiles, and ReHome returns at once.
    m_CardMergeToggle->onValueChanged().AddListener([this](bool on) {
        if (on) {
            PlaySound(LibSounds::NormalButton);
            SetActive(m_DownMenuRectTransform, true);
            ResetMergeCardPage();
        }
        SetActive(m_CardMergePageRectTransform, on);
        RefreshCards(UpdateCardLibPara().SetIsToggleSwich(true));
    });
    // The shop has no card tiles to sort or filter, so the lower menu is hidden here; the other
    // two tabs bring it back.
    m_CardShopToggle->onValueChanged().AddListener([this](bool on) {
        if (on) {
            PlaySound(LibSounds::NormalButton);
            SetActive(m_DownMenuRectTransform, false);
        }
        SetActive(m_CardShopPageRectTransform, on);
    });
    m_SortTypeButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SetDropDown(!dropDownListIsShow);
    });
    m_SortToggleItem1Toggle->onValueChanged().AddListener(
        [this](bool on) { OnSortOption(m_SortToggleItem1Toggle, CardSortType::Rarity, on); });
    m_SortToggleItem2Toggle->onValueChanged().AddListener(
        [this](bool on) { OnSortOption(m_SortToggleItem2Toggle, CardSortType::Power, on); });
    m_ShowOnlyTiXiuToggle->onValueChanged().AddListener(
        [this](bool on) { OnFilter(m_ShowOnlyTiXiuToggle, CardType::TiXiu, on); });
    m_ShowOnlyShuXiuToggle->onValueChanged().AddListener(
        [this](bool on) { OnFilter(m_ShowOnlyShuXiuToggle, CardType::ShuXiu, on); });
    m_ShowOnlyTiXiuQiXiuToggle->onValueChanged().AddListener(
        [this](bool on) { OnFilter(m_ShowOnlyTiXiuQiXiuToggle, CardType::QiXiu, on); });
    // With _mergeOver set, the middle slot holds a finished result and not an ingredient, so a
    // click clears the page and merges nothing.
    m_BtnMergeButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        if (_mergeOver) {
            Tip(kMergeOverKey);
            ResetMergeCardPage();
            return;
        }
        MergeCards();
    });
}

void CardLib::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Set before the load starts, because the end of LoadTemplates fills the pages only while this
    // is true.
    isOpen_ = true;
    // The pause asked for here is given back in OnClose, so the two calls must stay paired.
    IGameMgr::Current().ChangeTimePauseState(true);
    // The collection tab first: its group lets the last tab that is on go only for another.
    m_CardPackToggle->SetIsOnWithoutNotify(true);
    // The toggles are set without notice, so their listeners do not run; the pages and the lower
    // menu therefore have to be set by hand below.
    m_CardMergeToggle->SetIsOnWithoutNotify(false);
    m_CardShopToggle->SetIsOnWithoutNotify(false);
    SetActive(m_CardPackPageRectTransform, true);
    SetActive(m_CardMergePageRectTransform, false);
    SetActive(m_CardShopPageRectTransform, false);
    SetActive(m_DownMenuRectTransform, true);
    if (templatesLoaded_)
        AfterTemplates();
    else
        LoadTemplates().Forget();
    for (engine::Toggle* filter :
         {m_ShowOnlyTiXiuToggle, m_ShowOnlyShuXiuToggle, m_ShowOnlyTiXiuQiXiuToggle}) {
        filter->SetIsOnWithoutNotify(false);
        if (engine::Text* label = LabelOf(filter)) label->SetColor(kOptionOff);
    }
    // Does nothing on a first open that is still loading, as there are no tiles yet;
    // AfterTemplates sorts again once they exist.
    ReSortCard(curCardSortType);
    backKey_.Push(*this, [](CardLib& form) { form.ReturnClick(); });
}

// Tiles and shop items go with each close and are rebuilt at the next open, while the loaded
// templates stay for reuse.
void CardLib::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    isOpen_ = false;
    IGameMgr::Current().ChangeTimePauseState(false);
    backKey_.Pop();
    // Makes the number held by a running merge animation stale, so its end neither shows a result
    // nor opens the card panel on a closed form. The merge itself was already saved in MergeCards.
    ++mergeRun_;
    DestroyTiles();
    DestroyShopItems();
}

void CardLib::ReturnClick() {
    PlaySound(LibSounds::CloseButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<CardLib>();
}

// Loads both templates under an inactive holder, so they serve as sources for clones without being
// shown. A call made while a load is running returns at once; the running load fills the pages if
// the form is open when it ends.
engine::Task<> CardLib::LoadTemplates() {
    if (templatesLoading_) co_return;
    templatesLoading_ = true;
    // The form can be destroyed during either wait. Up to the check below, the code after a wait
    // uses only locals, and from there it reaches the form through the live pointer.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::GameObject* holder = engine::GameObject::Create("Templates", EngineObject());
    holder->SetActive(false);
    engine::Ref<engine::GameObject> held(holder);
    try {
        auto tile = UITemplateLoader::Instantiate(kTileTemplate, holder);
        engine::GameObject* tileObject = co_await tile;
        auto shop = UITemplateLoader::Instantiate(kShopItemTemplate, holder);
        engine::GameObject* shopObject = co_await shop;
        auto form = LiveForm<CardLib>(self);
        if (!form || !held.Get()) co_return;
        // Cleared before the templates are checked, so the next open can try again when one of
        // them came back null.
        form->templatesLoading_ = false;
        if (!tileObject || !shopObject) {
            engine::Log::Error("CardLib: the card tile or shop item template could not be made");
            co_return;
        }
        form->tileTemplate_ = engine::Ref<engine::GameObject>(tileObject);
        form->shopItemTemplate_ = engine::Ref<engine::GameObject>(shopObject);
        form->templatesLoaded_ = true;
        // If the form was closed during the load, the templates are only kept; the next OnOpen
        // sees templatesLoaded_ and builds the pages itself.
        if (form->isOpen_) form->AfterTemplates();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CardLib: the templates could not be loaded: ") + e.what());
    }
}

void CardLib::AfterTemplates() {
    RefreshCards(UpdateCardLibPara().SetIsRecreate(true));
    RefreshCardShopItems();
    SetDropDown(false);
    ReSortCard(curCardSortType);
}

// Clones a tile, inits it and records it in createdCards, which counting, sorting, moving and
// destroying all rely on. Gives null and records nothing when the template or parent is missing.
// The number in the name is the list's size before the tile is added.
MiniCardSlotUI* CardLib::MakeTile(engine::RectTransform* parent, std::shared_ptr<CardLogic> card,
                                  CardUseScope scope) {
    // Named by creation so a tile keeps its name through sorting.
    auto* tile = CloneInto<MiniCardSlotUI>(tileTemplate_.Get(), parent,
                                           scope == CardUseScope::LibAddSlot
                                               ? std::string("AddSlot")
                                               : "Tile" + std::to_string(createdCards.size()));
    if (!tile) return nullptr;
    tile->Init(std::move(card), scope, 0);
    createdCards.emplace_back(tile);
    return tile;
}

void CardLib::DestroyTiles() {
    DestroyAll(createdCards);
}

void CardLib::DestroyShopItems() {
    DestroyAll(createdCardPacks);
}

// Replaces every tile with new ones on the collection page, whichever tab is on. A caller that
// needs them on the merge page must follow with a toggle-switch refresh, which runs ReHome.
void CardLib::RebuildTiles() {
    DestroyTiles();
    auto account = GeneralInfoLogic::Instance();
    const auto& cards = account->Cards();
    // A migrated account may hold more cards than slots: every card still gets its tile.
    const std::size_t tiles =
        std::max(cards.size(), static_cast<std::size_t>(std::max(0, account->CardSlotCount())));
    // Four cards and ten slots give four filled tiles and six empty ones; twelve cards and ten
    // slots give twelve filled tiles. The inner max keeps a negative slot count from becoming a
    // huge unsigned number.
    for (std::size_t i = 0; i < tiles; ++i)
        MakeTile(m_CardPackPageContentRectTransform, i < cards.size() ? cards[i] : nullptr,
                 CardUseScope::LibPack);
    // Sorted before the add tile is made, so that tile follows the rest; later sorts find it in
    // the list and move it last themselves.
    ReSortCard(curCardSortType);
    MakeTile(m_CardPackPageContentRectTransform, nullptr, CardUseScope::LibAddSlot);
}

void CardLib::RefreshCount() {
    auto account = GeneralInfoLogic::Instance();
    const std::string count =
        std::to_string(account->Cards().size()) + "/" + std::to_string(account->CardSlotCount());
    SetText(m_PackCardsCountInfoText, count);
    SetText(m_MergePageCardCountText, count);
}

// Only the first flag that is set takes effect, in the order rebuild, move, add. That is why
// callers wanting a rebuild followed by a move make two calls. The count is refreshed even when no
// flag is set.
void CardLib::RefreshCards(const UpdateCardLibPara& para) {
    if (para.isReCreate) {
        RebuildTiles();
    } else if (para.isToggleSwich) {
        ReHome();
    } else if (para.isAddEmptySlot) {
        AddSlots(para.addCardSlotCount);
    }
    RefreshCount();
}

// Moves the existing tiles to the collection page when its toggle is on, and to the merge page
// otherwise. Their use scope changes with them: LibPack on the one, MergeDown on the other. The
// add tile stays on the collection page.
void CardLib::ReHome() {
    if (createdCards.empty()) return;
    const bool pack = m_CardPackToggle->isOn();
    engine::RectTransform* target =
        pack ? m_CardPackPageContentRectTransform : m_MergePageCardContentRectTransform;
    for (auto& ref : createdCards) {
        MiniCardSlotUI* tile = ref.Get();
        if (!tile || tile->UseScope() == CardUseScope::LibAddSlot) continue;
        tile->gameObject()->SetParent(target->gameObject());
        tile->SetUseScope(pack ? CardUseScope::LibPack : CardUseScope::MergeDown);
        tile->RefreshCardUI(tile->Card(), false, false, false);
    }
    // Tiles returning to the collection page must not end up behind the add tile, which stayed
    // there, so it is sent to the end again.
    for (auto& ref : createdCards)
        if (MiniCardSlotUI* tile = ref.Get(); tile && tile->UseScope() == CardUseScope::LibAddSlot)
            tile->gameObject()->SetAsLastSibling();
}

// Buys empty slots up to the account's limit. The price is taken once per call, not per slot, and
// both the limit and the balance are checked before anything changes.
void CardLib::AddSlots(int count) {
    auto account = GeneralInfoLogic::Instance();
    // At the limit nothing is charged and no tile is added.
    const int room = GeneralInfoLogic::kMaxCardSlotCount - account->CardSlotCount();
    if (room <= 0) {
        Tip(kSlotsFullKey);
        return;
    }
    if (account->XianShiCount() < MiniCardSlotUI::kSlotPrice) return;
    // With a limit's room of 3, a request for 5 adds 3 slots, and the account's slot count grows
    // by the same 3.
    const int added = std::min(count, room);
    engine::Ref<MiniCardSlotUI> addTile;
    // The add tile is taken out of the list while new tiles are made. With ten card tiles the list
    // then has size 10 and the next name is "Tile10", not "Tile11". Erasing invalidates the
    // iterator, hence the break.
    for (auto it = createdCards.begin(); it != createdCards.end(); ++it)
        if (it->Get() && it->Get()->UseScope() == CardUseScope::LibAddSlot) {
            addTile = *it;
            createdCards.erase(it);
            break;
        }
    for (int i = 0; i < added; ++i)
        MakeTile(m_CardPackPageContentRectTransform, nullptr, CardUseScope::LibPack);
    // Put back at the end of both the list and the page, so it again follows the new slots.
    if (MiniCardSlotUI* tile = addTile.Get()) {
        createdCards.push_back(addTile);
        tile->gameObject()->SetAsLastSibling();
    }
    account->SetXianShiCount(account->XianShiCount() - MiniCardSlotUI::kSlotPrice);
    account->SetCardSlotCount(account->CardSlotCount() + added);
    SaveAll();
    Post("AirBagRefreshCardCount");
}

// Orders the tiles by sibling index only: those with cards first, then the empty ones, then the
// add tile. createdCards keeps its creation order, which is therefore the starting point of each
// sort.
void CardLib::ReSortCard(CardSortType sortType) {
    if (createdCards.empty()) return;
    std::vector<MiniCardSlotUI*> withCard;
    std::vector<MiniCardSlotUI*> rest;
    MiniCardSlotUI* addTile = nullptr;
    for (auto& ref : createdCards) {
        MiniCardSlotUI* tile = ref.Get();
        if (!tile) continue;
        if (tile->UseScope() == CardUseScope::LibAddSlot)
            addTile = tile;
        else if (tile->Card())
            withCard.push_back(tile);
        else
            rest.push_back(tile);
    }
    // Highest value first, and equal cards keep their creation order: levels 1, 3, 1 become 3,
    // then the two 1s in the order they had. Only tiles with a card are in this list, so the
    // comparison needs no null check.
    std::stable_sort(withCard.begin(), withCard.end(), [sortType](MiniCardSlotUI* a, MiniCardSlotUI* b) {
        if (sortType == CardSortType::Power) return a->Card()->PowerValue() > b->Card()->PowerValue();
        return static_cast<int>(a->Card()->CurCardLevel()) > static_cast<int>(b->Card()->CurCardLevel());
    });
    // One index runs through both groups: three filled tiles take 0 to 2 and the empty ones go on
    // from 3.
    int index = 0;
    for (MiniCardSlotUI* tile : withCard) tile->gameObject()->SetSiblingIndex(index++);
    for (MiniCardSlotUI* tile : rest) tile->gameObject()->SetSiblingIndex(index++);
    if (addTile) addTile->gameObject()->SetAsLastSibling();
}

void CardLib::SetDropDown(bool show) {
    dropDownListIsShow = show;
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetSpriteHelp(m_SortTypeButton, std::string(show ? "PaiXu_2" : "PaiXu_4"));
        res->SetSpriteHelp(m_SortTypeArrowImage, std::string(show ? "PaiXu_1" : "PaiXu_3"));
    }
    SetActive(m_SortToggleItem1Toggle, show);
    SetActive(m_SortToggleItem2Toggle, show);
}

// Picking one option may also turn the other off; that off event only recolours its label, and the
// sort and the closing of the list follow from the on event.
void CardLib::OnSortOption(engine::Toggle* toggle, CardSortType type, bool on) {
    if (engine::Text* label = LabelOf(toggle)) label->SetColor(on ? kOptionOn : kOptionOff);
    if (!on) return;
    PlaySound(LibSounds::NormalButton);
    curCardSortType = type;
    ReSortCard(type);
    SetActive(m_SortToggleItem1Toggle, false);
    SetActive(m_SortToggleItem2Toggle, false);
    SetDropDown(false);
}

// Turning a filter off shows all tiles again, because the inverted flag is passed on as isDefault.
void CardLib::OnFilter(engine::Toggle* toggle, CardType type, bool on) {
    if (createdCards.empty()) {
        Tip(kNoTilesKey);
        return;
    }
    if (engine::Text* label = LabelOf(toggle))
        label->SetColor(on ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    if (on) PlaySound(LibSounds::NormalButton);
    ShowByCardType(type, !on);
}

void CardLib::ShowByCardType(CardType type, bool isDefault) {
    if (createdCards.empty()) {
        Tip(kNoTilesKey);
        return;
    }
    for (auto& ref : createdCards) {
        MiniCardSlotUI* tile = ref.Get();
        if (!tile) continue;
        // With a filter on, empty tiles and the add tile are hidden as well, since they hold no
        // card to match.
        const bool shown = isDefault || (tile->Card() && tile->Card()->CurCardtype() == type);
        tile->gameObject()->SetActive(shown);
    }
}

// The first free merge slot from the left, or -1 when all are taken: with only slot 0 filled the
// answer is 1.
int CardLib::GetValidSlotIndex() const {
    for (std::size_t i = 0; i < choosedMergeCardList.size(); ++i)
        if (!choosedMergeCardList[i]->Card()) return static_cast<int>(i);
    return -1;
}

// Counts from the slots themselves, so no separate counter can drift. The merge button and the
// hint exclude each other: at "2/3" the hint shows, at "3/3" the button does.
void CardLib::RefreshMergeCounter() {
    int filled = 0;
    for (MiniCardSlotUI* slot : choosedMergeCardList)
        if (slot->Card()) ++filled;
    SetText(m_PutCardCountInfoText, std::to_string(filled) + "/3");
    SetActive(m_BtnMergeButton, filled == 3);
    SetActive(m_MergeTipRectTransform, filled != 3);
}

// Puts a card into the first free slot, or handles one being taken back. The callback gets true
// after an add and false on a removal; when the slots are full it is not called, so the sender
// learns of no change.
void CardLib::UpdateMergeCards(const UpdateCardsPara& para) {
    if (para.isAdd) {
        const int free = GetValidSlotIndex();
        if (free < 0) {
            Tip(kMergeFullKey);
            return;
        }
        choosedMergeCardList[static_cast<std::size_t>(free)]->RefreshCardUI(para.curCardLogic, false, false,
                                                                            false);
        if (para.updateCallBack) para.updateCallBack(true);
    } else {
        // The callback runs before the card's tile is redrawn and before the counter is read, so
        // both see whatever it changed.
        if (para.updateCallBack) para.updateCallBack(false);
        for (auto& ref : createdCards)
            if (MiniCardSlotUI* tile = ref.Get(); tile && tile->Card() == para.curCardLogic) {
                tile->RefreshCardUI(tile->Card(), false, false, false);
                break;
            }
    }
    RefreshMergeCounter();
}

void CardLib::SetMergeSlotsClickable(bool on) {
    for (MiniCardSlotUI* slot : choosedMergeCardList)
        if (slot->btnClickArea) slot->btnClickArea->SetInteractable(on);
}

// Returns the merge page to its starting state from any point: before a merge, during the
// animation or after a result. Cards in the slots are only let go of here; the account's
// collection is not touched.
void CardLib::ResetMergeCardPage() {
    // Comes first so that a completion still due from the running animation finds its number
    // stale.
    ++mergeRun_;
    SetActive(m_BtnMergeButton, true);
    m_BtnMergeButton->SetInteractable(true);
    SetMergeSlotsClickable(true);
    SetText(m_PutCardCountInfoText, "0/3");
    SetActive(m_BtnMergeButton, false);
    SetActive(m_MergeTipRectTransform, true);
    engine::CanvasGroup* groups[3] = {m_MergeCardSlot1CanvasGroup, m_MergeCardSlot2CanvasGroup,
                                      m_MergeCardSlot3CanvasGroup};
    for (std::size_t i = 0; i < choosedMergeCardList.size(); ++i) {
        MiniCardSlotUI* slot = choosedMergeCardList[i];
        auto* rect = engine::RectTransform::Of(slot->gameObject());
        // Running tweens are stopped before place, scale and alpha are restored; otherwise they
        // would go on changing the values set below.
        engine::DOKill(rect);
        engine::DOKill(groups[i]);
        slot->gameObject()->SetActive(true);
        groups[i]->SetAlpha(1);
        rect->SetLocalScale({1, 1, 1});
        slot->SetUseScope(CardUseScope::MergeUp);
        slot->RefreshCardUI(nullptr, false, false, false);
        rect->SetAnchoredPosition(kMergeSlotPlaces[i]);
    }
    // Two calls, since one refresh does only one job: the first rebuilds the tiles from the
    // account, the second moves them to the page that is now on.
    RefreshCards(UpdateCardLibPara().SetIsRecreate(true));
    RefreshCards(UpdateCardLibPara().SetIsToggleSwich(true));
    RefreshCount();
    RefreshMergeCounter();
    ReSortCard(curCardSortType);
    _mergeOver = false;
}

// Takes the three chosen cards for one new random card. All of the account's changes happen here;
// PlayMerge and ShowMergeResult only display them, so closing the form midway loses nothing.
void CardLib::MergeCards() {
    std::vector<std::shared_ptr<CardLogic>> merged;
    for (MiniCardSlotUI* slot : choosedMergeCardList)
        if (slot->Card()) merged.push_back(slot->Card());
    if (merged.size() != 3) return;
    // The new card is made before anything leaves the collection: a failure keeps the three.
    std::shared_ptr<CardLogic> made;
    try {
        std::shared_ptr<Config::CardItemData> data = ConfigDataMgr::CreateRandCard(
            Config::CardPackType::Default, CardType::None, false, CardLevel::Fan);
        if (data) {
            made = std::make_shared<CardLogic>();
            made->Init(*data, false);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CardLib: no merged card: ") + e.what());
        made = nullptr;
    }
    if (!made) {
        Tip(kMergeFailedKey);
        return;
    }
    // The three go and the new one comes in one step, saved at once; the animation only shows it.
    auto account = GeneralInfoLogic::Instance();
    auto& cards = account->Cards();
    for (const auto& card : merged) {
        // Compares pointers, not card values, so a different card with equal data stays. From ten
        // cards, three leave and one is added, which makes eight.
        auto it = std::find(cards.begin(), cards.end(), card);
        if (it != cards.end()) cards.erase(it);
    }
    Post("AirBagRefreshCardCount");
    cards.push_back(made);
    SaveAll();
    Post("AirBagRefreshCardCount");
    // Prevents a second merge, or a change to the slots, while the animation runs. ShowMergeResult
    // frees the slots again, and ResetMergeCardPage frees both.
    m_BtnMergeButton->SetInteractable(false);
    SetMergeSlotsClickable(false);
    PlayMerge(made);
}

// Moves the outer slots onto the middle one while all three shrink to 0.4 for one second, then
// fades them out in half a second. The result therefore appears 1.5 seconds after the start.
void CardLib::PlayMerge(std::shared_ptr<CardLogic> made) {
    // The number belongs to this animation; a reset or close raises mergeRun_ and so cuts off its
    // later steps.
    const int run = ++mergeRun_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto* r1 = engine::RectTransform::Of(m_MergeCardSlot1MiniCardSlotUI->gameObject());
    auto* r2 = engine::RectTransform::Of(m_MergeCardSlot2MiniCardSlotUI->gameObject());
    auto* r3 = engine::RectTransform::Of(m_MergeCardSlot3MiniCardSlotUI->gameObject());
    engine::DOAnchorPos(r1, kMergeSlotPlaces[1], 1).SetEase(engine::Ease::InExpo);
    engine::DOAnchorPos(r3, kMergeSlotPlaces[1], 1).SetEase(engine::Ease::InExpo);
    for (auto* rect : {r1, r2, r3}) engine::DOScale(rect, 0.4f, 1).SetEase(engine::Ease::Linear);
    engine::CanvasGroup* groups[3] = {m_MergeCardSlot1CanvasGroup, m_MergeCardSlot2CanvasGroup,
                                      m_MergeCardSlot3CanvasGroup};
    for (int i = 0; i < 3; ++i) {
        auto tween = engine::DOFade(groups[i], 0, 0.5f).SetDelay(1).SetEase(engine::Ease::Linear);
        // All three fades end together, so only the middle one carries the completion; otherwise
        // the result would be shown three times.
        if (i == 1)
            tween.OnComplete([self, run, made] {
                auto form = LiveForm<CardLib>(self);
                if (form && form->mergeRun_ == run) form->ShowMergeResult(made);
            });
    }
}

// Shows the new card in the middle slot and opens the full card panel once it has grown in. It
// keeps the current run number, so the panel stays shut if the page is reset or closed before
// then.
void CardLib::ShowMergeResult(std::shared_ptr<CardLogic> made) {
    const int run = mergeRun_;
    SetMergeSlotsClickable(true);
    m_MergeCardSlot1MiniCardSlotUI->gameObject()->SetActive(false);
    m_MergeCardSlot3MiniCardSlotUI->gameObject()->SetActive(false);
    // The account already holds the new card and no longer the three, so this rebuild brings the
    // tiles in line with it before they are moved to the page in use.
    RefreshCards(UpdateCardLibPara().SetIsRecreate(true));
    RefreshCards(UpdateCardLibPara().SetIsToggleSwich(true));
    m_MergeCardSlot1MiniCardSlotUI->RefreshCardUI(nullptr, false, false, false);
    m_MergeCardSlot3MiniCardSlotUI->RefreshCardUI(nullptr, false, false, false);
    m_MergeCardSlot2MiniCardSlotUI->SetUseScope(CardUseScope::MergeOver);
    m_MergeCardSlot2MiniCardSlotUI->RefreshCardUI(made, false, false, false);
    SetActive(m_BtnMergeButton, false);
    SetActive(m_MergeTipRectTransform, false);
    _mergeOver = true;
    auto* rect = engine::RectTransform::Of(m_MergeCardSlot2MiniCardSlotUI->gameObject());
    // Starts from nothing: the fade takes 0.3 seconds, while the growth waits 0.5 and then takes
    // 0.3, so the panel opens 0.8 seconds after this step.
    rect->SetLocalScale({0, 0, 1});
    m_MergeCardSlot2CanvasGroup->SetAlpha(0);
    engine::DOFade(m_MergeCardSlot2CanvasGroup, 1, 0.3f).SetEase(engine::Ease::Linear);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOScale(rect, 1.0f, 0.3f)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, run, made] {
            auto form = LiveForm<CardLib>(self);
            if (!form || form->mergeRun_ != run) return;
            // Used for both confirming and closing the panel, so either way leads back to an empty
            // merge page. It holds the form weakly, as the form may be gone by then.
            auto viewed = [self] {
                if (auto f = LiveForm<CardLib>(self)) f->AfterMergeViewed();
            };
            FormsByName::Open("CardLib", "FullCardInfoPanel",
                              std::any(ShowFullCardInfoPara()
                                           .SetCurCardLogic(made)
                                           .SetCurUseScope(CardUseScope::MergeOver)
                                           .SetAniType(AniType::FadeIn)
                                           .SetConfirmAction(viewed)
                                           .SetCloseAction(viewed)));
        });
}

void CardLib::AfterMergeViewed() {
    Tip(kMergeOverKey);
    ResetMergeCardPage();
    ReSortCard(curCardSortType);
}

// Rebuilds the shop list from the configuration. The old items go first, so without a template the
// list stays empty until AfterTemplates calls this again.
void CardLib::RefreshCardShopItems() {
    DestroyShopItems();
    engine::GameObject* templ = shopItemTemplate_.Get();
    if (!templ) return;
    const int count = ConfigDataMgr::GetCardShopItemCount();
    // Ids without a row are skipped and names keep the id, not the position: rows 0 and 2 alone
    // give "Pack0" and "Pack2".
    for (int id = 0; id < count; ++id) {
        std::shared_ptr<Config::CardShopItemData> row = ConfigDataMgr::GetCardShopItemDataById(id);
        if (!row) continue;
        auto* item =
            CloneInto<CardShopItemUI>(templ, m_ShopItemContentRectTransform, "Pack" + std::to_string(id));
        if (!item) continue;
        item->Init(*row);
        createdCardPacks.emplace_back(item);
    }
}

}  // namespace Halvoran
