#pragma once
// The super-equipment choice at an ascension: one card per piece offered to the next life, a re-roll
// paid from the player's refresh count (or by a rewarded video when none is left), and a confirm that
// closes only with a card chosen. Closing keeps the chosen piece for every later life and saves.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SEquipUI;

class GotSEquipPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12100;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCardSpace = 300;
    static constexpr float kInfoWidthNoCount = 175;
    static constexpr float kInfoWidth = 260;
    static constexpr float kInfoHeight = 90;
    // Re-rolls a watched video grants.
    static constexpr int kAdRefreshCount = 2;

    static void RegisterType();

    engine::RectTransform* m_RimRect = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    engine::Button* m_RefreshButton = nullptr;
    engine::Image* m_ADIconImage = nullptr;
    engine::Text* m_RefreshCountText = nullptr;
    engine::Text* m_RefreshInfoText = nullptr;
    engine::RectTransform* m_RefreshInfoRect = nullptr;

    const std::vector<std::shared_ptr<SEquipUI>>& SEquipUis() const { return sEquipUis; }
    const std::shared_ptr<SEquipUI>& CurChosenSEquip() const { return curChosenSEquip; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // The refresh count, its advertisement icon and the info box.
    void RefreshInfo();
    // Replaces the cards by one per offered id (awaited instantiations).
    engine::Task<> CreateSEquipUI();
    void ChooseEquip(const std::shared_ptr<SEquipUI>& card);
    void OnRefresh();
    void OnConfirm();
    // What a watched video of the refresh offer grants.
    void OnAdWatched();

private:
    void ClearCards();
    void FadeThenClose();
    // The chosen piece stays with the player, who is saved as the slot's life in samsara.
    void KeepChoice();

    std::vector<std::shared_ptr<SEquipUI>> sEquipUis;
    std::shared_ptr<SEquipUI> curChosenSEquip;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> sEquipGos;
    // Each opening and each re-roll starts a new run; the card maker and the fades of an older run stop.
    int run_ = 0;
    bool closing_ = false;
};

}  // namespace Halvoran
