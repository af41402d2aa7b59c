#pragma once
// A choice among several arts (or empty places): rows ChooseXinfaUI stacked in a scroll content; a tap
// posts "ChooseXinfaPanelChoose" with the row, which the host answers with Choose; the background or the
// confirm button hides the list and hands the chosen row (none when nothing is chosen) to the host.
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
namespace Config {
enum class StandPoint : int;
}

class XinfaLogic;

class ChooseXinfaUI : public UIRoot {
public:
    static constexpr float kArtWidth = 300, kEmptyWidth = 750, kHeight = 200;

    void Init();
    // None is an empty place, named by the practice level lv.
    void RefreshInfo(const std::shared_ptr<XinfaLogic>& logic, int lv);
    static std::string GetXinfaInfo(const XinfaLogic& logic);
    static std::string GetXinfaQualityName(const XinfaLogic& logic);
    static std::string GetSpInfo(Config::StandPoint sp);
    static std::string GetSPColor(Config::StandPoint sp);
    void ChangeChooseState(bool state);
    // None clears the row.
    void SetChooseInfo(const std::shared_ptr<XinfaLogic>& logic);
    // Learns the row's art: no toast, no row in the learnt-arts panel.
    void GetXinfa();
    void Destroy();

    const std::shared_ptr<XinfaLogic>& CurLogic() const { return curLogic; }
    bool IsChosen() const { return isChosen; }

private:
    engine::Text* txtName = nullptr;
    engine::Image* imgRim = nullptr;
    engine::Transform* mark = nullptr;
    std::shared_ptr<XinfaLogic> curLogic;
    engine::Image* imgBook = nullptr;
    bool isChosen = false;
    engine::Transform* lightTrans = nullptr;
    engine::Button* btnClick = nullptr;
    engine::Text* txtQuality = nullptr;
    engine::Image* imgInfoRim = nullptr;
    engine::Text* txtChooseInfo = nullptr;
    engine::Text* txtSpInfo = nullptr;
    engine::Image* imgChooseTip = nullptr;
};

class ChooseXinfaPanel : public UIRoot {
public:
    static constexpr const char* kRowTemplate = "ui/ChooseXinfaUI.json";
    static constexpr float kRowSpace = 20, kTop = 20;

    void Init(std::function<void(ChooseXinfaUI*)> closeAc);
    void Show() {}
    // Makes a row per art, once: nothing when rows exist or the list is empty.
    engine::Task<> RefreshChooseInfo(std::vector<std::shared_ptr<XinfaLogic>> logics);
    void Choose(ChooseXinfaUI* ui);

    bool IsInit() const { return isInit; }
    ChooseXinfaUI* CurChooseXinfaUi() const { return curChooseXinfaUi; }
    const std::vector<ChooseXinfaUI*>& ChooseUis() const { return chooseUis; }

private:
    void Finish();

    engine::Button* btnBkg = nullptr;
    engine::Transform* xinfaContent = nullptr;
    std::vector<ChooseXinfaUI*> chooseUis;
    ChooseXinfaUI* curChooseXinfaUi = nullptr;
    bool isInit = false;
    engine::Button* btnConfirmChoose = nullptr;
    std::function<void(ChooseXinfaUI*)> closeAc_;
};

}  // namespace Halvoran
