/*
 * Declares a form that shares ownership of the entry it shows: OnOpen replaces the entry at each
 * opening, and BuyClick works on the one held at that moment.
 */
#pragma once
// The details of one entry of goods, through which it is bought; opened with the entry.
#include <any>
#include <functional>
#include <memory>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class ShopItemLogic;

class ShopItemInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12850;

    static void RegisterType();

    engine::Button* m_BkgButton = nullptr;
    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Text* m_CostText = nullptr;
    engine::Image* m_CoinImage = nullptr;
    engine::Text* m_TypeText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Button* m_BuyButton = nullptr;

    const std::shared_ptr<ShopItemLogic>& Entry() const { return entry; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void BuyClick();

private:
    // Null until OnOpen receives an entry, and null again after an opening without one; BuyClick
    // then plays its sound and returns.
    std::shared_ptr<ShopItemLogic> entry;
};

}  // namespace Halvoran
