#pragma once
// The learnt-arts panel inside the practice window: a row per learnt art (newest on top), the art view,
// the count held against the count allowed, and the study button with its cool-down. It answers the
// learning messages ("GotXinfaPanel…", "XinfaInfoAreaShow") while the practice window lives, open or not.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class LearnPara;
class LearnXinfaPara;
class LearntXinfaUI;
class XinfaInfoArea;
class XinfaLogic;
class XinfaUI;

class GotXinfaPanel : public UIRoot {
public:
    static constexpr const char* kRowTemplate = "ui/LearntXinfaUI.json";
    // As the rows' layout in the template.
    static constexpr float kRowSpace = 8;

    // Once, from the practice window's set-up.
    void Init();
    void SetXinfaCount();
    void LoadXinfa();
    void LearnXinfaClick();
    void ConfirmLearnXinfa(const LearnPara& lPara);
    // What a study does once its animation has played: the price (paid), a new art, the cool-down and
    // compensation step, a save, then extra.
    void StudyDone(bool paid, const std::function<void()>& extra);
    // Draws the quality and the stand point of a study and learns the new art.
    void LearnXinfaByQua();
    static void LearnXinfa(const LearnXinfaPara& learnPara);
    // A book widget: learnt for free, its slot emptied, the widget destroyed.
    void LearnXinfa(XinfaUI* const& ui);
    void OnLearnCost();
    void RefreshTimeInfo();
    void RefreshLearnCost();
    engine::Task<> SpawnLearntXinfa(std::shared_ptr<XinfaLogic> logic, bool isLoad);
    void HideXinfaChooseTip(const std::shared_ptr<XinfaLogic>& logic);
    void RefreshXinfaInfo(const std::shared_ptr<XinfaLogic>& logic);
    void ForgetXinfa(const std::shared_ptr<XinfaLogic>& logic);

    XinfaInfoArea* InfoArea() const { return infoArea; }
    const std::vector<LearntXinfaUI*>& LearntXinfaUis() const { return learntXinfaUis; }
    bool IsUpgradeLow() const { return isUpgradeLow; }

    // The extra name a studied art gets: the family name and its ending.
    static std::string StudiedExtraName();
    // The cool-down's share done: (limit - left) / limit, the limit at least 1.
    static float CooldownFill(float left, float limit);

protected:
    void OnDestroy() override;

private:
    void RegisterMessages();
    void Subscribe();
    LearntXinfaUI* RowOf(const std::shared_ptr<XinfaLogic>& logic) const;
    void SpawnMessage(const std::shared_ptr<XinfaLogic>& logic);
    void ShowArt(const std::shared_ptr<XinfaLogic>& logic);
    void FitContent();

    engine::Transform* learntContent = nullptr;
    std::vector<LearntXinfaUI*> learntXinfaUis;
    engine::Button* btnLearnXinfa = nullptr;
    bool isUpgradeLow = false;
    engine::Text* txtLearnCost = nullptr;
    engine::Text* txtLeftXinfaCount = nullptr;
    engine::Transform* tip = nullptr;
    XinfaInfoArea* infoArea = nullptr;
    engine::Image* imgProcess = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Halvoran
