#pragma once
// The study form: the player's stand-point shares, the chances of each quality at the practice level, the
// price, the compensation count, and the two ways to study (paid, or by a rewarded video).
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SpRateRim;

enum class LearnXinfaCostType : int { Exp = 0, Life = 1 };

class LearnXinfaPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;

    static void RegisterType();

    SpRateRim* m_EvilRateRimSpRateRim = nullptr;
    engine::Button* m_StartLearnButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_CostInfoText = nullptr;
    SpRateRim* m_JusticeRateRimSpRateRim = nullptr;
    SpRateRim* m_NormalRateRimSpRateRim = nullptr;
    engine::Image* m_StandPointBkgImage = nullptr;
    engine::Text* m_QuaRate_3Text = nullptr;
    engine::Text* m_QuaRate_2Text = nullptr;
    engine::Text* m_QuaRate_1Text = nullptr;
    engine::Text* m_QuaRate_0Text = nullptr;
    engine::Text* m_CompensationText = nullptr;
    engine::RectTransform* m_RateLine_0RectTransform = nullptr;
    engine::RectTransform* m_RateLine_1RectTransform = nullptr;
    engine::Button* m_ADLearnButton = nullptr;
    engine::ParticleSystem* m_NoiseParticleSystem = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    std::string GetLearnCost(LearnXinfaCostType type) const;
    void SetShanEImg(float value);
    void SetQuaRateName();

    // The background of an evil share: "ShanE_1" below 20 % ... "ShanE_7" from 80 %.
    static std::string ShanESprite(float value);

private:
    void AdLearnClick();
};

}  // namespace Halvoran
