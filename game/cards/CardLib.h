/*
 * Declares the form's state and the calls that change it. Tiles and shop items come from two
 * templates that load in a task, so code that touches tiles first needs TemplatesLoaded to be
 * true. Requests then arrive as records: RefreshCards takes an UpdateCardLibPara for the
 * collection, and UpdateMergeCards takes an UpdateCardsPara for the merge page.
 */
#pragma once
// The card library: the account's collection with a tile per card slot and one for buying slots (sort and
// type filters), the merge page that turns three cards into one new random card, and the shop page of
// card packs. Game time is paused while it is open.
#include <any>
#include <array>
#include <functional>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/cards/CardFormSteps.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardPara.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Halvoran {

// Forward declarations are enough here because the members hold only pointers and Refs to these
// types; a source file that calls into them must include their full headers.
class CardShopItemUI;
class MiniCardSlotUI;

class CardLib : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;

    std::vector<engine::Ref<MiniCardSlotUI>> createdCards;
    std::vector<engine::Ref<CardShopItemUI>> createdCardPacks;
    // Plain pointers that keep no tile alive. An entry must leave this list before its tile is
    // destroyed, or it dangles.
    std::vector<MiniCardSlotUI*> choosedMergeCardList;
    bool dropDownListIsShow = false;
    // Selects the key from CardLogic::GetCardSortValue: the card level for Rarity, the truncated
    // power for Power.
    CardSortType curCardSortType = CardSortType::Rarity;
    bool _mergeOver = false;

    // The widget pointers from here down start as null and own nothing, so no code may go through
    // them before they are bound.
    engine::Toggle* m_CardPackToggle = nullptr;
    engine::Toggle* m_CardMergeToggle = nullptr;
    engine::Toggle* m_CardShopToggle = nullptr;
    engine::RectTransform* m_CardPackPageRectTransform = nullptr;
    engine::RectTransform* m_CardMergePageRectTransform = nullptr;
    engine::RectTransform* m_CardShopPageRectTransform = nullptr;
    engine::RectTransform* m_DownMenuRectTransform = nullptr;
    engine::RectTransform* m_CardPackPageContentRectTransform = nullptr;
    engine::RectTransform* m_MergePageCardContentRectTransform = nullptr;
    engine::RectTransform* m_ShopItemContentRectTransform = nullptr;
    engine::Toggle* m_ShowOnlyTiXiuToggle = nullptr;
    engine::Toggle* m_ShowOnlyShuXiuToggle = nullptr;
    engine::Toggle* m_ShowOnlyTiXiuQiXiuToggle = nullptr;
    engine::Button* m_SortTypeButton = nullptr;
    engine::Image* m_SortTypeArrowImage = nullptr;
    engine::Toggle* m_SortToggleItem1Toggle = nullptr;
    engine::Toggle* m_SortToggleItem2Toggle = nullptr;
    MiniCardSlotUI* m_MergeCardSlot1MiniCardSlotUI = nullptr;
    MiniCardSlotUI* m_MergeCardSlot2MiniCardSlotUI = nullptr;
    MiniCardSlotUI* m_MergeCardSlot3MiniCardSlotUI = nullptr;
    engine::CanvasGroup* m_MergeCardSlot1CanvasGroup = nullptr;
    engine::CanvasGroup* m_MergeCardSlot2CanvasGroup = nullptr;
    engine::CanvasGroup* m_MergeCardSlot3CanvasGroup = nullptr;
    engine::Button* m_BtnMergeButton = nullptr;
    engine::Text* m_BtnMergeInfoText = nullptr;
    engine::RectTransform* m_MergeTipRectTransform = nullptr;
    engine::Text* m_PackCardsCountInfoText = nullptr;
    engine::Text* m_MergePageCardCountText = nullptr;
    engine::Text* m_PutCardCountInfoText = nullptr;
    engine::Button* m_BtnReturnButton = nullptr;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    // closeComplete comes by reference. Code that calls it after OnClose has returned, such as at
    // the end of an animation, needs its own copy of the function.
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ReSortCard(CardSortType sortType);
    void ShowByCardType(CardType type, bool isDefault);
    // A record that asks for two more slots sets isAddEmptySlot and an addCardSlotCount of 2; a
    // default record has every flag false and a count of 0.
    void RefreshCards(const UpdateCardLibPara& para);
    // The record shares ownership of its card. Its updateCallBack is empty by default, and calling
    // an empty std::function throws, so it has to be tested first.
    void UpdateMergeCards(const UpdateCardsPara& para);
    int GetValidSlotIndex() const;
    void MergeCards();
    void ResetMergeCardPage();
    void RefreshCardShopItems();
    void ReturnClick();
    // Whether the tile and shop item templates are in (the tiles exist only after).
    bool TemplatesLoaded() const { return templatesLoaded_; }

private:
    engine::Task<> LoadTemplates();
    void AfterTemplates();
    void RebuildTiles();
    void ReHome();
    void AddSlots(int count);
    void DestroyTiles();
    void DestroyShopItems();
    // The scope decides which click action the tile follows, so it has to match the page that
    // parent belongs to.
    MiniCardSlotUI* MakeTile(engine::RectTransform* parent, std::shared_ptr<CardLogic> card,
                             CardUseScope scope);
    void RefreshCount();
    void RefreshMergeCounter();
    void SetDropDown(bool show);
    void OnSortOption(engine::Toggle* toggle, CardSortType type, bool on);
    void OnFilter(engine::Toggle* toggle, CardType type, bool on);
    // Taking the new card by value keeps it alive for as long as the merge steps hold their copy.
    void PlayMerge(std::shared_ptr<CardLogic> made);
    void ShowMergeResult(std::shared_ptr<CardLogic> made);
    void AfterMergeViewed();
    void SetMergeSlotsClickable(bool on);

    engine::Ref<engine::GameObject> tileTemplate_;
    engine::Ref<engine::GameObject> shopItemTemplate_;
    // Kept apart from templatesLoading_ so that not requested, in progress and loaded can be told
    // apart.
    bool templatesLoaded_ = false;
    bool isOpen_ = false;
    bool templatesLoading_ = false;
    FormBackKey backKey_;
    int mergeRun_ = 0;
};

}  // namespace Halvoran
