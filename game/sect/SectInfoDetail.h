#pragma once
// The overview of the player's sect: name, level, entries, stand point with one rate badge per stand
// point, and the development bar; it leads on to the building and the facility panels. It replaces the
// sect hall while open.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SectEnums.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SectLogic;
class SpRateRim;

class SectInfoDetail : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kTitleSprite = "BiaoTi_ZMXQ";
    static constexpr const char* kRimTemplate = "ui/SPRateRim.json";

    engine::Button* m_SectInfoDetailMaskButton = nullptr;
    engine::Text* m_SectAttrDetailText = nullptr;
    engine::Image* m_SectImgImage = nullptr;
    engine::Text* m_SectLvText = nullptr;
    engine::Text* m_SectAttrText = nullptr;
    engine::Text* m_SectNameText = nullptr;
    engine::RectTransform* m_SectStandPointRectTransform = nullptr;
    engine::Button* m_BuildBtnButton = nullptr;
    engine::Text* m_CurLevelText = nullptr;
    engine::Text* m_ContributionDescText = nullptr;
    engine::Button* m_FacilityBtnButton = nullptr;
    engine::RectTransform* m_BuildResourceTipRectTransform = nullptr;
    engine::Image* m_CountFillImage = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Image* m_TitleImage = nullptr;

    std::vector<SpRateRim*> spRateRimList;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshSectInfoDetail();
    void RefreshStandPoint();
    void OnSectLv(Config::SectLv lv);
    void OnBuildPoints(int32_t value);
    void OnSectDetails(double value);

    // The badge percentages of the weights in their stored order; they always sum to 100.
    static std::vector<std::pair<Config::StandPoint, int>> RatePercents(const SectLogic& sect);

private:
    engine::Task<> RefreshStandPointAsync();
    void Unsubscribe();
    void ClearRims();
    SignalLink buildLink_, detailsLink_, lvLink_;
    int rimBuild_ = 0;
};

}  // namespace Halvoran
