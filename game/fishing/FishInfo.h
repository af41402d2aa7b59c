#pragma once
// The views of one fish: the fish view form, where a kept fish is eaten (from the lake pearl) or sold
// (from the fish shop), and the handbook's card of a fish kind.
#include <any>
#include <cstdint>
#include <memory>

#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class FishLogic;

enum class FishInfoType : int { LakePearl = 0, FishShop = 1 };

class FishInfoPara {
public:
    const std::shared_ptr<FishLogic>& Logic() const { return logic; }
    FishInfoType InfoType() const { return infoType; }
    FishInfoPara& SetLogic(std::shared_ptr<FishLogic> l) {
        logic = std::move(l);
        return *this;
    }
    FishInfoPara& SetInfoType(FishInfoType type) {
        infoType = type;
        return *this;
    }

private:
    std::shared_ptr<FishLogic> logic;
    FishInfoType infoType = FishInfoType::LakePearl;
};

class FishInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12860;
    static constexpr const char* kSizeKey = "[FishInfoLogic.d97cf6fdfb5f0e3ba04eaa3a9d8af0cf]";
    static constexpr const char* kPriceKey = "[FishInfoLogic.1b45b89bb7ebfff69b0d9dc4ae6e3999]";
    static constexpr const char* kSellAskKey = "[FishInfoLogic.4f1b90feba6fe354797568ca4df9f970]";
    static constexpr const char* kEatAskKey = "[FishInfoLogic.ea40f4013488f23e4e5542a3678725ce]";
    static constexpr const char* kEatenKey = "[FishInfoLogic.ba7ab11d48cb77f51fef676ff2586406]";

    static void RegisterType();
    // The confirmed sale of the fish: pays and tells the lists, once; a fish no longer held pays nothing.
    static bool SellConfirmed(const std::shared_ptr<FishLogic>& fish);
    // The confirmed meal: the toast, the effect and the lists, once; a fish no longer held does nothing.
    static bool EatConfirmed(const std::shared_ptr<FishLogic>& fish);

    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_SizeText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Button* m_SellButton = nullptr;
    engine::Button* m_UseButton = nullptr;
    engine::Button* m_BkgButton = nullptr;
    engine::Text* m_PriceText = nullptr;

    const std::shared_ptr<FishLogic>& CurLogic() const { return curLogic; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SellClick();
    void UseClick();
    void BkgClick();

private:
    void ShowFish(const std::shared_ptr<FishLogic>& fish);
    std::shared_ptr<FishLogic> curLogic;
};

namespace ItemManualNS {

// The handbook's card of a fish kind, opened with the kind's id.
class FishManualInfoUIGroup : public UiGroupRoot {
public:
    static constexpr const char* kRangeKey = "[FishManualInfoUIGroupLogic.1f766f7c95648dfc8509002b6d31536e]";

    engine::Button* m_BkgButton = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Text* m_SizeText = nullptr;
    engine::Text* m_DescText = nullptr;

    int32_t ShownId() const { return shownId; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void RefreshInfo(int32_t id);

private:
    int32_t shownId = 0;
    std::shared_ptr<FishLogic> shown;
};

}  // namespace ItemManualNS

}  // namespace Halvoran
