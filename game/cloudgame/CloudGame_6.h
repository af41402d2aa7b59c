#pragma once
// The chain trial of the fifth cloud level: nine chains lock a figure (four fine, four coarse and a lock
// head); tapping a chain as often as its count asks breaks it, broken chains grow back after a while and the
// lock head only when every other chain stands again. Breaking all nine before the 30 seconds run out wins;
// otherwise the positions cleared when the time ran out choose the reward part. Game time is paused while
// it is open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/cloudgame/CloudGameStart.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameSuoLian;

// What a tap on a chain tells the count slider.
class SuoLianLeftCountPara {
public:
    int Id = 0;
    bool IsCuLian = false;
    int CurClickCount = 0;
    SuoLianLeftCountPara& SetId(int v) {
        Id = v;
        return *this;
    }
    SuoLianLeftCountPara& SetIsCuLian(bool v) {
        IsCuLian = v;
        return *this;
    }
    SuoLianLeftCountPara& SetCurClickCount(int v) {
        CurClickCount = v;
        return *this;
    }
};

class CloudGame_6 : public UIFormRoot {
public:
    static constexpr int kNumber = 6;
    static constexpr int kPositions = 9;
    static constexpr int kLockHead = 8;
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kRoutineGroup = "CloudGame_6";
    static constexpr const char* kChainTemplate = "CloudGameSuoLian";
    static constexpr const char* kReturnMessage = "CloudGame_6ReTurnSuoLianToPool";
    static constexpr const char* kSliderMessage = "CloudGame_6ShowSuoLianLeftCountSliderAni";
    static constexpr const char* kRandClickMessage = "CloudGame_6RandClickSuoLian";
    static constexpr const char* kLostKey = "[CloudGame_6Logic.4bbfd2f59025f8b40e83ea687a7f1b8c]";
    static constexpr const char* kWonKey = "[CloudGame_6Logic.dcf86dfe8c7368abe12a68efed43b4e2]";
    static constexpr const char* kNoFineKey = "[CloudGame_6Logic.318b7e595f06655da4b6cfacc4252de2]";
    static constexpr const char* kNoCoarseKey = "[CloudGame_6Logic.0835f4c5cd6f3c56d6289a993e5e1abe]";
    static constexpr const char* kNoHeadKey = "[CloudGame_6Logic.18b9863ff08bc1e4b2c15fca6aebbc15]";
    static constexpr int kMusic = 2;
    static constexpr float kLockHeadRestart = 8;
    static constexpr float kStep = 0.1f;

    // One position of the board.
    struct Place {
        const char* sprite;
        engine::Vector2 pos;
        float rotation;
        bool lockShown;
        engine::Vector2 lockPos;
        float lockRotation;
        bool lockButton;
        engine::Vector2 maskPos;
        float maskRotation;
        engine::Vector2 sliderPos;
    };
    static const Place& PlaceOf(int id);
    static bool IsFine(int id) { return id >= 0 && id <= 3; }
    static bool IsCoarse(int id) { return id >= 4 && id <= 7; }

    static inline bool IsInCloudGame = false;
    static inline bool IsGameOver = false;

    static void RegisterType();

    engine::RectTransform* m_SuoLianAreaRectTransform = nullptr;
    engine::CanvasGroup* m_SuoLianAreaCanvasGroup = nullptr;
    engine::Image* m_ProcessImage = nullptr;
    engine::Text* m_LeftTimeText = nullptr;
    engine::CanvasGroup* m_InfoBkgCanvasGroup = nullptr;
    engine::Image* m_LeftCountSliderImage = nullptr;
    engine::CanvasGroup* m_LeftCountSliderCanvasGroup = nullptr;
    engine::RectTransform* m_LeftCountSliderRectTransform = nullptr;
    engine::Image* m_CountFillImage = nullptr;
    engine::Image* m_BkgRoleImage = nullptr;
    engine::Button* m_BkgRoleButton = nullptr;
    engine::Button* m_RimButton = nullptr;
    engine::Text* m_GameEndTipText = nullptr;
    engine::CanvasGroup* m_GameEndTipCanvasGroup = nullptr;
    engine::RectTransform* m_GameEndTipRectTransform = nullptr;
    engine::GameObject* m_Debug = nullptr;
    engine::Button* m_ConfirmForceButton = nullptr;
    std::vector<engine::InputField*> m_TuningFields;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void ResetGame();
    void StartGame();
    void CreateSuoLian(bool isReborn, int tmpId);
    // A free position drawn at random; the lock head only when eight positions stand. -1 when none is free.
    int GetAvailableRandSuoLianPosIndex() const;
    void ReTurnSuoLianToPool(const std::any& para);
    void GameOver();
    void RandClickSuoLian(const std::any& para);
    void ShowSuoLianLeftCountSliderAni(const std::any& para);
    // The end by the figure (won) or the play area (lost); the first tap takes both buttons away.
    void CloudGameEnd(bool isWin);

    int ClickCountOf(int id) const { return id <= 4 ? xiMaxClickCount : cuMaxClickCount; }
    int Score() const { return score; }
    float GameTime() const { return gameTime; }
    int LeftSuoLianCount() const { return leftSuoLianCount; }
    int CuSuoLianCount() const { return CuSuoLianCount_; }
    int XiSuoLianCount() const { return XiSuoLianCount_; }
    const std::vector<int>& CreatedIds() const { return createdSuoLianIdList; }
    std::vector<CloudGameSuoLian*> CreatedChains() const;
    bool IsPlaying() const { return playing_; }
    bool IsEnding() const { return ending_; }
    int Run() const { return run_; }

private:
    static engine::Routine BeginTimer(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine Reborn(std::weak_ptr<UIBase> weak, int run, bool coarse);
    static engine::Routine ReBornSuoTou(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine BkgRoleAutoTwinkle(std::weak_ptr<UIBase> weak, int run);
    void ShowGuide();
    void SetScore(int value);
    void SetGameTime(float value);
    float Tuned(int field, const char* name, float fallback) const;
    bool IsRecorded(int id) const;

    int leftSuoLianCount = 0;
    int score = 0;
    float gameTime = 30;
    float stRebornTime = 8;
    float cuRebornTime = 8;
    float xiRebornTime = 4;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.2f;
    float minAlpha = 0.6f;
    float twinkTime = 1.2f;
    int cuMaxClickCount = 20;
    int xiMaxClickCount = 10;
    std::vector<int> createdSuoLianIdList;
    std::vector<int> allSuoLianIdList;
    int CuSuoLianCount_ = 0;
    int XiSuoLianCount_ = 0;
    std::vector<engine::Ref<CloudGameSuoLian>> createdSuoLianList;

    CloudGamePieces<CloudGameSuoLian> chains_{"CloudGame_6", kChainTemplate, "chain"};
    int run_ = 0;
    bool playing_ = false;
    bool ending_ = false;
};

}  // namespace Halvoran
