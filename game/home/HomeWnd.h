#pragma once
// The home window: the home's name, reiki quality and reiki numbers, its herb plots laid out in a
// diamond, the carried pet's corner and the ways to add reiki and to enter the furnace. It is built once,
// hidden while a saved life loads, so its plots and message handlers live on while it is closed: the
// yearly update, the herbs, the pets and the equipment talk to it only through UI messages.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AreaInfo;
class CharacterLogic;
class EarthArea;
class EarthAreaPara;
class HarvestTip;
class HerbLogic;
class HomeLogic;
class HomePetTip;
class PlantTip;

class HomeWnd : public UIFormRoot {
public:
    static constexpr const char* kEarthAreaTemplate = "ui/EarthArea.json";
    static constexpr const char* kBubbleTemplate = "ui/Bubble.json";
    static constexpr std::array<int32_t, 9> kCreateOrder{3, 2, 6, 1, 5, 9, 4, 8, 7};
    static constexpr engine::Vector2 kBubblePosition{-120, 0};
    static constexpr int kHighestRisingQuality = 4;

    static void RegisterType();
    // Where a plot of that id sits inside "Earth"; (0, 0) for an id outside 1 to 9.
    static engine::Vector2 PositionOf(int32_t id);

    engine::RectTransform* m_EarthRectTransform = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Text* m_CurReikiText = nullptr;
    engine::Text* m_UpgradeReikiNeedText = nullptr;
    engine::Button* m_AddReikiButton = nullptr;
    AreaInfo* m_AreaInfoAreaInfo = nullptr;
    engine::Button* m_EnterFurnaceButton = nullptr;
    engine::Text* m_CostEffectText = nullptr;
    engine::Text* m_GrowEffectText = nullptr;
    PlantTip* m_PlantTipPlantTip = nullptr;
    HarvestTip* m_HarvestTipHarvestTip = nullptr;
    engine::RectTransform* m_HomePetRectTransform = nullptr;
    engine::Image* m_HomePetImage = nullptr;
    HomePetTip* m_HomePetTipHomePetTip = nullptr;
    engine::Button* m_HomePetAreaButton = nullptr;
    engine::RectTransform* m_WalkTipRectTransform = nullptr;

    const std::vector<engine::Ref<EarthArea>>& EarthAreas() const { return earthAreas; }
    const std::shared_ptr<HomeLogic>& CurHomeLogic() const { return curHomeLogic; }
    const std::shared_ptr<CharacterLogic>& Character() const { return character; }
    EarthArea* CurChooseArea() const;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo(const std::shared_ptr<HomeLogic>& home);
    void RefreshEarth(const std::shared_ptr<HomeLogic>& home);
    void RefreshEarthArea(const EarthAreaPara& para);
    engine::Task<> CreateEarthArea(std::vector<int32_t> ids);
    void RandHarvest();
    // The number-input dialog's finish action.
    void AddReiki(float amount);
    void RefreshPetIcon();
    void SetHerbQualityRim(const std::shared_ptr<HerbLogic>& herb);
    void ChooseArea(EarthArea* area);
    void CancelChooseArea();
    void ResetCurHomeLogic();

private:
    void OnRefreshInfo(const std::shared_ptr<HomeLogic>& home);
    void OnShowPlantTip(EarthArea* const& area);
    void OnShowHarvestTip(EarthArea* const& area);
    void OnChooseArea(EarthArea* const& area);
    void OnAreaInfoShow(const std::any& para);
    void OnCreateEarthArea(const std::vector<int32_t>& ids);
    void OnAddReikiClick();
    void OnEnterFurnaceClick();
    void OnPetAreaClick();
    engine::Task<> MakePetBubble();
    // Plot i shows herb i of the home's list; plots past the last herb are empty.
    void LayOutHerbs();
    void DestroyEarthAreas();
    std::vector<std::shared_ptr<HerbLogic>>* HomeHerbs() const;
    void CloseSelf();

    std::vector<engine::Ref<EarthArea>> earthAreas;
    std::shared_ptr<HomeLogic> curHomeLogic;
    std::shared_ptr<CharacterLogic> character;
    engine::Ref<EarthArea> curChooseArea;
    // A full rebuild ends the plot making of the one before.
    int earthRun_ = 0;
};

}  // namespace Halvoran
