#pragma once
// The sect's members: the named post holders under one header line per post, top post first. A holder
// of the post right above the player's can be challenged for sect contribution; a won battle gives the
// player the post.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/SectEnums.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SectPositionLogic;

// Why a challenge does not begin; None when it may.
enum class ChallengeRefusal { None, Contribution, SamePost, BelowPost, TooHigh, BattleBusy };

// The checks of a challenge against the holder, in the order the player meets them.
ChallengeRefusal JudgeChallenge(const SectPositionLogic& holder);

class SectPosLine : public UIRoot {
public:
    engine::Image* arrow = nullptr;
    engine::Button* btnClickArea = nullptr;
    engine::Text* sectPosName = nullptr;
    bool isShow = true;
    Config::SectPosition sectPosition = Config::SectPosition::Waimen;

    bool IsShow() const { return isShow; }
    void Init(Config::SectPosition pos);
    void Click();
};

class SectPositionUI : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtChallengeNeed = nullptr;
    engine::Button* btnChallenge = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtSalary = nullptr;
    std::shared_ptr<SectPositionLogic> logic;
    bool isPlayer = false;

    const std::shared_ptr<SectPositionLogic>& Logic() const { return logic; }
    void Init(std::shared_ptr<SectPositionLogic> l);
    void InitComponent();
    void RefreshUI(std::shared_ptr<SectPositionLogic> l, bool isPlayerRow);
    void ChallengeClick();
    bool JudgePosition();
    // In the scrolling list a button cut so far that its label is out of view would read as a bare box:
    // it shows, and takes taps, only while some of its label is in view.
    void LateUpdate() override;
};

class SectChallengePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kTitleSprite = "BiaoTi_ZMDT";
    static constexpr const char* kLineTemplate = "ui/SectPosLine.json";
    static constexpr const char* kRowTemplate = "ui/SectPositionUI.json";

    engine::Button* m_CloseSectPosBkgButton = nullptr;
    engine::RectTransform* m_SectPosContentRectTransform = nullptr;
    engine::Image* m_TitleImage = nullptr;

    std::vector<SectPosLine*> sectPosLines;
    // By post, in the order the posts were built.
    std::vector<std::pair<Config::SectPosition, std::vector<SectPositionUI*>>> sectPositionUis;
    // Set once a row of the current build shows the player.
    static bool HasPlayer;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void CreateSectPosition(const std::vector<std::shared_ptr<SectPositionLogic>>& logics);
    void RefreshSectPosition();
    static int GetPosCount(Config::SectPosition pos);
    // Whether the list is built (journeys wait for it).
    bool Built() const { return built_; }

private:
    // Each build counts: a build begun again while the last one still loads its rows ends the older one.
    engine::Task<> CreatePositionHelp(std::vector<std::shared_ptr<SectPositionLogic>> logics, int build);
    engine::Task<> CreateSectPosLine(Config::SectPosition pos,
                                     std::vector<std::shared_ptr<SectPositionLogic>>& logics, int build);
    engine::Task<> CreateSectPos(Config::SectPosition pos,
                                 std::vector<std::shared_ptr<SectPositionLogic>>& logics, int build);
    std::vector<SectPositionUI*>& RowsOf(Config::SectPosition pos);
    bool built_ = false;
    int build_ = 0;
};

}  // namespace Halvoran
