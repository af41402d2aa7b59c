#pragma once
// The four facilities of the player's sect, one card each, with the unspent build points. Only the sect
// leader upgrades; no facility rises above the hall; level 4 is the top. All facilities go back to level 1
// with their build points returned after a rewarded video.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class SectFacilityLogic;
class SectLogic;

// What an upgrade press comes to.
enum class FacilityUpgrade { NotEnoughPoints, LeaderOnly, AboveHall, Upgraded, TopReached };

class SectFacilityUI : public UIRoot {
public:
    engine::Image* imgFacilityIcon = nullptr;
    engine::CanvasGroup* canvasGroupIcon = nullptr;
    engine::CanvasGroup* canvasAttr = nullptr;
    engine::Text* txtFacilityName = nullptr;
    engine::Text* txtFacilityLv = nullptr;
    engine::Text* txtFacilityTitle = nullptr;
    engine::Text* txtFacilityDesc = nullptr;
    engine::Transform* transFacilityEffect = nullptr;
    engine::Button* btnUpGrade = nullptr;
    engine::Text* txtUpGrade = nullptr;
    std::shared_ptr<SectFacilityLogic> facilityLogic;

    const std::shared_ptr<SectFacilityLogic>& FacilityLogic() const { return facilityLogic; }
    void Init(std::shared_ptr<SectFacilityLogic> logic);
    void SetOnLevel(std::shared_ptr<SectFacilityLogic> logic);
    void SetFacilityUIInfo(const SectFacilityLogic& logic);
    void OnLevel(int32_t level);
    void FacilityUpgradeHelp(SectFacilityLogic& f);
    void OnDestroy() override;

    // The checks and the upgrade itself; the toast is the caller's.
    static FacilityUpgrade TryUpgrade(SectFacilityLogic& f);

private:
    void Unsubscribe();
    SignalLink levelLink_;
};

class SectFacilityPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10110;
    static constexpr const char* kTitleSprite = "BiaoTi_ZMXQ";
    static constexpr const char* kCardTemplate = "ui/SectFacility.json";

    engine::Button* m_ReturnButton = nullptr;
    engine::RectTransform* m_FacilitiesRectTransform = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_BuildPointsText = nullptr;
    engine::Button* m_ResetBuildPointButton = nullptr;
    engine::Image* m_TitleImage = nullptr;

    std::vector<SectFacilityUI*> sectFacilityUIs;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void SetOnBuildPoints();
    void OnBuildPoints(int32_t value);
    void ResetBuildPoints();
    void RefreshSectFacility(const std::vector<std::shared_ptr<SectFacilityLogic>>& list);
    // What the watched video gives: build points of every promotion so far, all facilities at level 1.
    static void ResetFacilities(SectLogic& sect);

private:
    engine::Task<> InitFacilitiesUI();
    SignalLink buildLink_;
};

}  // namespace Halvoran
