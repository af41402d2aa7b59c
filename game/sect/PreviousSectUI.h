#pragma once
// One candidate sect in the sect window's list while the player belongs to none: it shows the sect and
// its two join requirements, counts its free places down while its recruiting time runs out (writing
// them back into the player's saved candidates), and joins the sect on request.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class SectLogic;

class PreviousSectUI : public UIRoot {
public:
    // The object template the sect window makes each row from.
    static constexpr const char* kTemplateName = "PreviousSectUI";
    static constexpr const char* kMetColor = "#56E477";
    static constexpr const char* kUnmetColor = "#E08885";
    // Real seconds of one count-down step at speed 1, and of the shown value's slide.
    static constexpr float kStepSeconds = 2;
    static constexpr float kShowSeconds = 2;

    engine::Image* imgIcon = nullptr;
    engine::Image* imgBkg = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtHighLvNeed = nullptr;
    engine::Text* txtStandPointNeed = nullptr;
    engine::Text* txtPlaces = nullptr;
    engine::Button* btnJoinIn = nullptr;

    const std::shared_ptr<SectLogic>& Logic() const { return logic; }
    float CurTime() const { return curTime; }
    float PlaceCount() const { return placeCount; }

    // Finds the children, takes or makes the sect, shows it and keeps a new one among the candidates.
    void Init(bool isDetached, bool isNewSect, std::shared_ptr<SectLogic> tmpLogic);
    void InitComponent();
    void RefreshSect(bool isDetached, bool isNewSect, std::shared_ptr<SectLogic> tmpLogic);
    void RefreshInfo();
    bool HasPlace() const { return placeCount > 0; }
    void RefreshConditionInfo();
    void SetSectDesc(const std::string& desc);
    void JoinIn();
    // Tells the player why not when the sect cannot be joined.
    bool IsSuit();
    bool JudgeStandPointSuit();
    void SaveSectInfo(bool isNewSect);
    void UpdateCurSectUIParams();
    // One step of the place count-down; the routine calls it every kStepSeconds / speed real seconds.
    void StepPlace(float perCount);
    // Runs under the sect window's routine host and ends with its row.
    static engine::Routine RefreshPlace(engine::Ref<PreviousSectUI> row);

    void OnDestroy() override;

private:
    void ShowPlaces(float shown);

    std::shared_ptr<SectLogic> logic;
    float curTime = 0;
    float placeCount = 0;
    engine::RoutineHandle placeRoutine;
    engine::TweenHandle placeTween;
};

}  // namespace Halvoran
