#pragma once
// One badge of the tree's present states: the state's picture and a short text that flashes up when the
// badge is tapped; the health badge tells the tree's health and its yearly change instead.
#include "config/tables/TreeEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class TreeStateUI : public UIRoot {
public:
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 0.5f;

    engine::Text* txtInfo = nullptr;

    Config::TreeStateType CurState() const { return curState; }
    bool IsShowAni() const { return isShowAni; }
    // Binds "Info" and the badge's click; false (logged) when it is missing.
    bool Init(Config::TreeStateType type);
    void RefreshInfo(Config::TreeStateType type);
    // Fades the info text in and out once; nothing for a health state or while it runs.
    void ShowInfoAni();
    void OnClickBadge();
    static const char* InfoKey(Config::TreeStateType type);

private:
    Config::TreeStateType curState = Config::TreeStateType::Health;
    bool isShowAni = false;
};

}  // namespace Halvoran
