/*
 * Lets the player put together a deck from the collection and start a card battle with it. OnInit
 * wires the controls; each OnOpen pauses the game and builds the cells, at once if the small card
 * template is loaded, otherwise when LoadTemplate finishes. Cards are then added and removed
 * through the UpdateChooseCardSlots message. deck_ holds the actual choice, while the two cell
 * lists only display it and the collection. BeginBattle lets deck_ judge the choice, and
 * StartBattle swaps this form for the battle panel behind a transition.
 */
#include "game/cards/ChooseCardPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/cards/CardBattle.h"
#include "game/cards/CardBattlePanel.h"
#include "game/cards/CardFormSteps.h"
#include "game/cards/MiniCardSlotUI.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::OpenMode;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;

constexpr const char* kTemplate = "ui/MiniCardSlotUI.json";
constexpr const char* kCountZeroKey = "[ChooseCardPanelLogic.fa0d397ba4fe8d88b4d1fb9b834c8faf]";
constexpr const char* kCountKey = "[ChooseCardPanelLogic.d82527feb5cd6d9ddc7d0feb15da404f]";
constexpr const char* kLoadingKey = "[ChooseCardPanelLogic.687036465133413b68f732e501f2554c]";
constexpr const char* kFewerThanSixKey = "[ChooseCardPanelLogic.bbcd0d953501ab0f5d452e8c645c378c]";

// Label colours for a sort option that is on or off; OnOpen also gives the off colour to the
// filter labels.
const engine::Color kOptionOn{0.2078f, 0.1843f, 0.1803f, 1};
const engine::Color kOptionOff{0.9411f, 0.898f, 0.8627f, 1};

// Returns null if the toggle, its "Label" child or the text component is missing, so callers test
// the result before colouring.
engine::Text* LabelOf(engine::Toggle* toggle) {
    if (!toggle) return nullptr;
    engine::GameObject* label = toggle->gameObject()->Find("Label");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void ChooseCardPanel::RegisterType() {
    UIFormType::Register<ChooseCardPanel>();
}

// Binds the members by path under this form. It has to run before OnInit, which uses the buttons
// and toggles without null checks.
void ChooseCardPanel::InstallField() {
    UIFormRoot::InstallField();
    const std::string menu = "CardsSV/DownMenu/SortTypeBtns";
    Bind(m_ChooseCardsContentRectTransform, "ChoosedCardsPart/ChooseCardAreaSV/Viewport/ChooseCardsContent");
    Bind(m_CardContentRectTransform, "CardsSV/Scroll View/Viewport/CardContent");
    Bind(m_BtnCloseButton, "BtnClose");
    Bind(m_BtnBeginBattleButton, "BtnBeginBattle");
    Bind(m_ChooseCardCountText, "ChooseCardTip/ChooseCardCount");
    Bind(m_SortToggleItem1Toggle, menu + "/SortType/SortToggleItem1");
    Bind(m_SortToggleItem2Toggle, menu + "/SortType/SortToggleItem2");
    Bind(m_SortTypeButton, menu + "/SortType");
    Bind(m_SortTypeArrowImage, menu + "/SortType/SortTypeArrow");
    Bind(m_ShowOnlyTiXiuToggle, menu + "/ShowOnlyTiXiu");
    Bind(m_ShowOnlyTiXiuQiXiuToggle, menu + "/ShowOnlyTiXiuQiXiu");
    Bind(m_ShowOnlyShuXiuToggle, menu + "/ShowOnlyShuXiu");
}

void ChooseCardPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The string is the contract with whoever posts the message: a sender using another name will
    // not reach this form.
    RegisterUIMessageReceiver("ChooseCardPanelUpdateChooseCardSlots",
                              MessageReceiver::Of(this, &ChooseCardPanel::UpdateChooseCardSlots));
    // Set here and not in OnOpen, so the sort order the player picks is still in force when the
    // form is opened again.
    curCardSortType = CardSortType::Rarity;
    m_BtnCloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ChooseCardPanel>();
    });
    m_BtnBeginBattleButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        BeginBattle();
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
}

// Resets what belongs to one visit: the start guard, the filters, the drop-down list and the card
// order. The pause set here is undone by OnClose.
void ChooseCardPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    isOpen_ = true;
    starting_ = false;
    // The pointer form of any_cast gives null for empty or differently typed data, so only an
    // explicit true switches the battle level; otherwise the level chosen earlier stays.
    if (const bool* street = std::any_cast<bool>(&userData); street && *street)
        CardBattleFieldState::ChoosedBFLevelType = Config::BFLevelType::SBBattle;
    IGameMgr::Current().ChangeTimePauseState(true);
    // On the first open the load runs on in the background, and the lines below may find no cells
    // yet. That does no harm, because AfterTemplate sorts the cells itself once they exist.
    if (templateLoaded_)
        AfterTemplate();
    else
        LoadTemplate().Forget();
    for (engine::Toggle* filter :
         {m_ShowOnlyTiXiuToggle, m_ShowOnlyShuXiuToggle, m_ShowOnlyTiXiuQiXiuToggle}) {
        // Set without notifying, so OnFilter does not run for a mere reset; the label therefore
        // has to be recoloured by hand.
        filter->SetIsOnWithoutNotify(false);
        if (engine::Text* label = LabelOf(filter)) label->SetColor(kOptionOff);
    }
    SetDropDown(false);
    ReSort(curCardSortType);
}

void ChooseCardPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Tells a template load still under way not to build cells for a closed form.
    isOpen_ = false;
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Loads the small card template once. If the form is closed and reopened during the load, the
// second call returns at once and the first one builds the cells when it finishes, since it looks
// at isOpen_ only then.
engine::Task<> ChooseCardPanel::LoadTemplate() {
    if (templateLoading_) co_return;
    templateLoading_ = true;
    // The form may be destroyed while the load is awaited, so only a weak reference is kept, and
    // after the await everything goes through the form obtained from it, never through this.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::GameObject* holder = engine::GameObject::Create("Templates", EngineObject());
    // The holder is inactive, so the template made under it stays invisible and serves only as the
    // source for clones.
    holder->SetActive(false);
    try {
        auto load = UITemplateLoader::Instantiate(kTemplate, holder);
        engine::GameObject* made = co_await load;
        auto form = LiveForm<ChooseCardPanel>(self);
        if (!form) co_return;
        // Cleared before the result is checked, so that a load that made nothing can be tried
        // again at the next open.
        form->templateLoading_ = false;
        if (!made) {
            engine::Log::Error("ChooseCardPanel: the small card template could not be made");
            co_return;
        }
        form->template_ = engine::Ref<engine::GameObject>(made);
        form->templateLoaded_ = true;
        if (form->isOpen_) form->AfterTemplate();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ChooseCardPanel: the small card could not be loaded: ") + e.what());
    }
}

// Clones the template under the given parent and names it after its role and index, such as
// "Deck3" or "Card3". A null card makes an empty slot. Returns null when no clone could be made,
// which callers skip.
MiniCardSlotUI* ChooseCardPanel::MakeCard(engine::RectTransform* parent, std::shared_ptr<CardLogic> card,
                                          CardUseScope scope, int slotId, float scale) {
    auto* slot = CloneInto<MiniCardSlotUI>(
        template_.Get(), parent,
        (scope == CardUseScope::ChoosedToBattle ? "Deck" : "Card") + std::to_string(slotId), scale);
    if (!slot) return nullptr;
    slot->Init(std::move(card), scope, slotId);
    return slot;
}

// Needs the loaded template. Deck slots are made once and reused, and the loop only adds those
// still lacking; collection cells are destroyed and rebuilt each time, so they match the cards the
// player holds now.
void ChooseCardPanel::AfterTemplate() {
    if (chooseCardList.size() < static_cast<std::size_t>(DeckChoice::kSlots)) {
        for (int i = static_cast<int>(chooseCardList.size()); i < DeckChoice::kSlots; ++i) {
            MiniCardSlotUI* slot =
                MakeCard(m_ChooseCardsContentRectTransform, nullptr, CardUseScope::ChoosedToBattle, i, 0.8f);
            if (slot) chooseCardList.emplace_back(slot);
        }
    }
    DestroyAll(createPlayerCardsList);
    const auto& cards = GeneralInfoLogic::Instance()->Cards();
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (MiniCardSlotUI* slot = MakeCard(m_CardContentRectTransform, cards[i],
                                            CardUseScope::ChooseToBattle, static_cast<int>(i), 1.0f))
            createPlayerCardsList.emplace_back(slot);
    // Each build starts with an empty choice, so the slots and the count text are reset along with
    // it.
    deck_.Clear();
    RefreshDeckSlots();
    SetText(m_ChooseCardCountText, GameText::GS(kCountZeroKey));
    // The cells were made in collection order, so the current sorting has to be applied again.
    ReSort(curCardSortType);
}

// Writes the whole choice to the slots in order; a slot without a matching entry gets a null card
// and is thereby emptied.
void ChooseCardPanel::RefreshDeckSlots() {
    const auto& slots = deck_.Slots();
    for (std::size_t i = 0; i < chooseCardList.size(); ++i)
        if (MiniCardSlotUI* slot = chooseCardList[i].Get())
            slot->RefreshCardUI(i < slots.size() ? slots[i] : nullptr, false, false, false);
}

// Handles one card moving into or out of the deck. Messages that arrive before the template is
// loaded are dropped.
void ChooseCardPanel::UpdateChooseCardSlots(const UpdateCardsPara& para) {
    if (!templateLoaded_) return;
    if (chooseCardList.size() < static_cast<std::size_t>(DeckChoice::kSlots)) AfterTemplate();
    if (para.isAdd) {
        // Add answers with a message when it refuses the card and with an empty string when it
        // takes it. On refusal the sender's callback is not run and the slots stay as they were.
        const std::string tip = deck_.Add(para.curCardLogic);
        if (!tip.empty()) {
            Toast(tip, false);
            return;
        }
        if (para.updateCallBack) para.updateCallBack(true);
    } else {
        deck_.Remove(para.curCardLogic);
        for (auto& ref : createPlayerCardsList) {
            MiniCardSlotUI* cell = ref.Get();
            // The collection cell is found by the card object itself. It is shown again, marked as
            // not chosen and moved to the end of the list, where it stays until the next sort.
            if (!cell || cell->Card() != para.curCardLogic) continue;
            SetActive(cell->gameObject(), true);
            cell->SetIsChoosed(false);
            cell->gameObject()->SetAsLastSibling();
        }
    }
    RefreshDeckSlots();
    SetText(m_ChooseCardCountText, GameText::Format("ChooseCardPanel", kCountKey, {deck_.Count()}));
}

// Three outcomes: a refused deck shows its reason, a deck that may start goes straight to
// StartBattle, and in the remaining case the player is asked to confirm first.
void ChooseCardPanel::BeginBattle() {
    if (!Ready()) {
        Toast(GameText::GS(kLoadingKey), false);
        return;
    }
    std::string tip;
    const DeckChoice::Begin begin = deck_.CanBegin(tip);
    if (begin == DeckChoice::Begin::Refused) {
        Toast(tip, false);
        return;
    }
    if (begin == DeckChoice::Begin::Start) {
        StartBattle();
        return;
    }
    // The answer may come after this form is gone, so the callback holds a weak reference and then
    // does nothing.
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmPanel::Ask(GameText::GS(kFewerThanSixKey), [self] {
        if (auto form = LiveForm<ChooseCardPanel>(self)) form->StartBattle();
    });
}

void ChooseCardPanel::StartBattle() {
    // Stops a second click or confirmation from opening another transition while the first is
    // running. The flag is cleared only in OnOpen, and it is not set when there is no UI manager,
    // so a later try remains possible.
    if (starting_ || !CoreHotFix::UI) return;
    starting_ = true;
    // The deck and level are read now and captured by value, because this form is closed in the
    // middle step and must not be needed after that.
    CardBattlePara para;
    para.SetOnSelfCards(deck_.Cards()).SetBFLevelType(CardBattleFieldState::ChoosedBFLevelType);
    TransitionsPara transition;
    // Closing first keeps time paused: this form resumes it and the battle pauses it again.
    transition.SetMidAction([para] {
        if (!CoreHotFix::UI) return;
        CoreHotFix::UI->Close<ChooseCardPanel>();
        CoreHotFix::UI->Open<CardBattlePanel>(OpenMode::Cover, std::any(para));
    });
    // The battle panel is opened under cover of the transition, but the message to begin is posted
    // only when the transition has finished.
    transition.SetFinishAction([] { Post("CardBattlePanelBeginCardBattle", std::any(true)); });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(transition));
}

// Orders the cells from high to low by power or by card level. Only the position among siblings
// changes; createPlayerCardsList keeps its collection order, so the result does not depend on
// earlier sorts.
void ChooseCardPanel::ReSort(CardSortType type) {
    std::vector<MiniCardSlotUI*> cells;
    // Dead references and cells without a card are dropped first, since the comparison uses the
    // card unchecked.
    for (auto& ref : createPlayerCardsList)
        if (MiniCardSlotUI* c = ref.Get(); c && c->Card()) cells.push_back(c);
    // Stable, so equal cards stay in collection order: powers 10, 30 and 30 come out as the
    // second, the third and then the first card.
    std::stable_sort(cells.begin(), cells.end(), [type](MiniCardSlotUI* a, MiniCardSlotUI* b) {
        if (type == CardSortType::Power) return a->Card()->PowerValue() > b->Card()->PowerValue();
        return static_cast<int>(a->Card()->CurCardLevel()) > static_cast<int>(b->Card()->CurCardLevel());
    });
    int index = 0;
    for (MiniCardSlotUI* c : cells) c->gameObject()->SetSiblingIndex(index++);
}

// Keeps the flag, the button and arrow pictures and the two options in step. Change the state only
// through here, as the sort button toggles from the flag.
void ChooseCardPanel::SetDropDown(bool show) {
    dropDownListIsShow = show;
    if (ResMgr::HasInstance()) {
        ResMgr* res = ResMgr::Instance();
        res->SetSpriteHelp(m_SortTypeButton, std::string(show ? "PaiXu_2" : "PaiXu_4"));
        res->SetSpriteHelp(m_SortTypeArrowImage, std::string(show ? "PaiXu_1" : "PaiXu_3"));
    }
    SetActive(m_SortToggleItem1Toggle, show);
    SetActive(m_SortToggleItem2Toggle, show);
}

void ChooseCardPanel::OnSortOption(engine::Toggle* toggle, CardSortType type, bool on) {
    if (engine::Text* label = LabelOf(toggle)) label->SetColor(on ? kOptionOn : kOptionOff);
    // An option being switched off only needs its label recoloured; sorting and closing the list
    // belong to the one switched on.
    if (!on) return;
    PlaySound(LibSounds::NormalButton);
    curCardSortType = type;
    ReSort(type);
    SetDropDown(false);
}

// With the filter on, only cells of the given type are shown; with it off, all cells that are not
// chosen come back.
void ChooseCardPanel::OnFilter(engine::Toggle* toggle, CardType type, bool on) {
    if (engine::Text* label = LabelOf(toggle))
        label->SetColor(on ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    if (on) PlaySound(LibSounds::NormalButton);
    for (auto& ref : createPlayerCardsList) {
        MiniCardSlotUI* cell = ref.Get();
        // Chosen cells are left as they are. Otherwise switching a filter off would bring back a
        // card that already lies in the deck.
        if (!cell || !cell->Card() || cell->isChoosed) continue;
        SetActive(cell->gameObject(), !on || cell->Card()->CurCardtype() == type);
    }
}

}  // namespace Halvoran
