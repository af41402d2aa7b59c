#pragma once
// The status bar over the main screen for the whole of a running life: the player's portrait, name, total
// life, standpoint, sect, renown, level badge and six status rows. It starts the year clock, turns every
// tap on the main screen into practice experience, and keeps the bag form open beside it.
#include <any>
#include <functional>
#include <memory>
#include <string>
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
class Transform;
}  // namespace engine

namespace Halvoran {

class AttributeInfo;
class ClickEffectController;
class LvIconInfo;
class SectLogic;
namespace Config {
enum class StandPoint : int;
}

class PlayerStatusWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 9000;
    static constexpr int kBowFragClicks = 500;
    static constexpr int kBowFragId = 3;
    static constexpr float kRowX = -65;
    static constexpr float kRowStep = -63;

    static void RegisterType();

    bool isShowTip = false;
    ClickEffectController* clickEffectController = nullptr;
    engine::Image* m_HeadIconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Button* m_btnAdvancedButton = nullptr;
    engine::Text* m_TotalLifeValueText = nullptr;
    engine::Text* m_StandPointValueText = nullptr;
    engine::Text* m_SectValueText = nullptr;
    engine::Text* m_RenownValueText = nullptr;
    engine::RectTransform* m_AttributeGroupRect = nullptr;
    engine::RectTransform* m_PlayerStatusWndRect = nullptr;
    LvIconInfo* m_LvIconLvIconInfo = nullptr;
    engine::Button* m_SetIconButton = nullptr;
    std::vector<engine::Ref<AttributeInfo>> attributeInfos;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    // A tap on the main screen at a screen position.
    void PracticeClick(const engine::Vector3& screenPosition);
    void ChangeShowTipState(const bool& state);
    // The floating gain at (x, y) in the form's canvas; finish hands the gain over.
    engine::Task<> ShowPracticeTip(std::string info, float x, float y, std::function<void()> finish);
    engine::Task<> InitAttrGroup(std::function<void()> finish);
    void MoveToLvPos(const std::function<void(engine::Transform*)>& action);
    void PlayerAdvance();
    engine::Vector2 GetPositionByTouchPoint(bool useUICamera, float x, float y) const;
    // pre clamped into [min, max], the upper bound tested first.
    static double JudgeLimitHelp(double pre, double min, double max);

    void OnTotalLife(double t);
    void OnStandpoint(Config::StandPoint sp);
    void OnSect(const std::shared_ptr<SectLogic>& sect);
    void OnName(const std::string& name);
    void OnRenown(double v);
    void OnPlayerHighLv(int lv);
    void SetHeadIcon();

    // The row of a kind, null before the rows are made.
    AttributeInfo* Row(int index) const;

private:
    void InitPractice();
    void Subscribe();
    void DropSubscriptions();
    // The screen position in the local space of the form's canvas.
    engine::Vector2 ToCanvasLocal(const engine::Vector3& screenPosition) const;

    engine::Button* m_HeadIconButton = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Halvoran
