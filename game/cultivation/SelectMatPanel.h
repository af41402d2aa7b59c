#pragma once
// The breakthrough panel: it states the two caps the practice level asks for, lists the materials the
// breakthrough takes, checks all three on confirm, takes the materials, turns the level badge to the next
// level and then runs the practice window's finish action (the player advances). A breakthrough into a
// tribulation hands over at once: the trial takes the materials when it is won. Time stays paused while
// the panel is open.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran::Config {
struct UpgradeMaterial;
}

namespace Halvoran {

class LvIconInfo;
class MaterialRim;

class SelectMatPanel : public UIFormRoot {
public:
    static constexpr const char* kMaterialTemplate = "ui/MaterialRim.json";
    static constexpr int kSortingOrder = 12800;
    static constexpr float kBadgeY = 288;
    static constexpr float kRimSpacing = 180;
    static constexpr const char* kHasJumpKey = "HasJump";

    static void RegisterType();

    engine::Text* m_NeedText = nullptr;
    engine::RectTransform* m_MaterialAreaRectTransform = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    LvIconInfo* m_LvIconLvIconInfo = nullptr;
    engine::RectTransform* m_LvIconRectTransform = nullptr;
    engine::RectTransform* m_LvInfoRectTransform = nullptr;
    std::vector<MaterialRim*> matRims;
    std::function<void()> finishAction;
    bool isBodyLimit = false;
    bool isLinggenLimit = false;
    bool isMaterialEligible = true;
    bool canConfirm = true;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // The three checks in the order root, body, materials; the first that fails is toasted.
    bool CheckCondition();
    // The list, or none while the player needs no materials.
    static const std::vector<Config::UpgradeMaterial>* GetNeedMatIfHasSpecialTalent(
        const std::vector<Config::UpgradeMaterial>* list);
    // The eligibility now; the rows one after the other.
    void DealMat();
    // Badge up, flip to the next level, back down; then the finish.
    void ChangeLvIconAni();
    // The widget of row i of n: the rows are centred.
    static float RimX(int i, int n) { return -90.0f * static_cast<float>(n - 1) + kRimSpacing * i; }

private:
    void ConfirmClick();
    void CancelClick();
    void ClearRims();
    void Finish();
    engine::Task<> SpawnRims(std::vector<Config::UpgradeMaterial> rows, int run);
    void CloseSelf();

    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    int run_ = 0;
};

}  // namespace Halvoran
