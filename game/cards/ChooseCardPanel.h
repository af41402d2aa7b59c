/*
 * Holds the state of a form that keeps its deck in a DeckChoice and its card widgets in two
 * vectors of references. The deck is a value member and leaves the class only as a const
 * reference, so outside code can read it but has to go through the panel to change it. The card
 * template comes from a task, so Ready() must be asked before relying on the card list.
 */
#pragma once
// The deck choice before every card battle: the account's cards as a sortable, filterable list and six
// deck slots; the begin button checks the deck and opens the battle through a transition. Game time is
// paused while it is open.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardPara.h"
#include "game/cards/DeckChoice.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Halvoran {

// Named without its header, so code that touches a slot's members must include that header itself.
class MiniCardSlotUI;

class ChooseCardPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10060;

    engine::RectTransform* m_ChooseCardsContentRectTransform = nullptr;
    engine::RectTransform* m_CardContentRectTransform = nullptr;
    engine::Button* m_BtnCloseButton = nullptr;
    engine::Button* m_BtnBeginBattleButton = nullptr;
    engine::Text* m_ChooseCardCountText = nullptr;
    engine::Toggle* m_SortToggleItem1Toggle = nullptr;
    engine::Toggle* m_SortToggleItem2Toggle = nullptr;
    engine::Button* m_SortTypeButton = nullptr;
    engine::Image* m_SortTypeArrowImage = nullptr;
    engine::Toggle* m_ShowOnlyTiXiuToggle = nullptr;
    engine::Toggle* m_ShowOnlyTiXiuQiXiuToggle = nullptr;
    engine::Toggle* m_ShowOnlyShuXiuToggle = nullptr;

    // Held as engine::Ref rather than as raw pointers, so test Get() for null before using an
    // entry.
    std::vector<engine::Ref<MiniCardSlotUI>> chooseCardList;
    std::vector<engine::Ref<MiniCardSlotUI>> createPlayerCardsList;
    bool dropDownListIsShow = false;
    CardSortType curCardSortType = CardSortType::Rarity;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Takes the same parameter type as DrawCardPanel::UpdatePackCards, which reads a slot id and a
    // callback from it.
    void UpdateChooseCardSlots(const UpdateCardsPara& para);
    void BeginBattle();
    // The reference points into the panel, so it must not be kept beyond the panel's life.
    const DeckChoice& Deck() const { return deck_; }
    // Both conditions count: a loaded template with an empty card list still answers false.
    bool Ready() const { return templateLoaded_ && !chooseCardList.empty(); }

private:
    engine::Task<> LoadTemplate();
    void AfterTemplate();
    MiniCardSlotUI* MakeCard(engine::RectTransform* parent, std::shared_ptr<CardLogic> card,
                             CardUseScope scope, int slotId, float scale);
    void RefreshDeckSlots();
    void ReSort(CardSortType type);
    void SetDropDown(bool show);
    void OnSortOption(engine::Toggle* toggle, CardSortType type, bool on);
    void OnFilter(engine::Toggle* toggle, CardType type, bool on);
    void StartBattle();

    // Starts with six empty slots through DeckChoice's own initializer.
    DeckChoice deck_;
    engine::Ref<engine::GameObject> template_;
    bool templateLoaded_ = false;
    bool templateLoading_ = false;
    bool isOpen_ = false;
    bool starting_ = false;
};

}  // namespace Halvoran
