#pragma once
// The falling-cloud trials of the third and eighth cloud levels. White and black clouds fall in waves. In
// the third level's mode the player steers a figure along the bottom to catch them (white +1, black −1);
// three white catches in a row at 20 or more, or the last cloud gone, end it. In the eighth level's mode the
// player sorts each cloud while it falls between two marks, left for white and right for black, 5 points a
// cloud; 100 points or the 60-second count-down end it. Game time is paused while it is open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/battle/ExtraGameType.h"
#include "game/cloudgame/CloudGameStart.h"

namespace engine {
class BoxCollider2D;
class Button;
class Image;
class InputField;
class RectTransform;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameCloud : public UIRoot {
public:
    static constexpr const char* kWhite = "CloudGameCloud";
    static constexpr const char* kBlack = "CloudGameCloud_Hei";

    bool IsDestroy() const { return isDestroy; }
    void SetIsDestroy(bool v) { isDestroy = v; }
    int Id() const { return id; }
    bool CanClickDestroy() const { return canClickDestroy; }
    void SetCanClickDestroy(bool v) { canClickDestroy = v; }
    bool IsWhite() const { return isWhite; }
    float Scale() const { return scale; }
    engine::RectTransform* Picture() const { return transYun; }
    engine::BoxCollider2D* Collider() const { return collider_; }
    engine::Rigidbody2D* Body() const { return body_; }

    void Init(bool white, int tmpId, engine::Vector2 direction, float speed, float tmpScale);
    void DestroySelf(bool isClickDestroy);
    void ResetTween();
    // Picture back in place, white, still.
    void Settle();
    // Out of play: leaving past the bottom.
    void Update() override;
    // Caught by the figure: shrinks away, then goes back to the pool.
    void Caught();

private:
    void Bind();
    bool isDestroy = false;
    int id = 0;
    engine::RectTransform* transYun = nullptr;
    float scale = 80;
    bool isWhite = true;
    bool canClickDestroy = false;
    engine::Image* image_ = nullptr;
    engine::Rigidbody2D* body_ = nullptr;
    engine::BoxCollider2D* collider_ = nullptr;
    int setUp_ = 0;
};

// The figure at the bottom: held move buttons move and tilt it.
class CloudGameChaoRen : public engine::Component {
public:
    static constexpr float kLeftAngle = 115;
    static constexpr float kRightAngle = 65;
    static constexpr float kUpright = 90;
    static constexpr float kLimit = 470;
    static constexpr float kY = -600;

    bool IsToLeft = false;
    bool IsToRight = false;
    float _curMoveSpeed = 10;

    void OnClickDown(bool left);
    void OnClickUp(bool left);
    void Update() override;
    // Stands upright at once, nothing held.
    void Reset();
    float Tilt() const { return tilt_; }

private:
    void TiltTo(float angle);
    float tilt_ = kUpright;
};

// A move button's press and release, handed to the figure.
class CloudGameMoveButton : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    bool left = true;
    engine::Ref<CloudGameChaoRen> figure;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

// A trigger area of the form: the figure's catch area, or the sorting marks.
class CloudHit : public engine::Component, public engine::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class CloudGame_4 : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kRoutineGroup = "CloudGame_4";
    static constexpr const char* kCloudTemplate = "CloudGameCloud";
    static constexpr const char* kScoreMessage = "CloudGame_4UpdateSocre";
    static constexpr const char* kResultMessage = "CloudGame_4CalulateResult";
    static constexpr const char* kMouseMessage = "CloudGame_4AsyncMouseDown";
    static constexpr const char* kRemoveMessage = "CloudGame_4RemoveCloudFromUnReturnCloudList";
    static constexpr const char* kCurrentMessage = "CloudGame_4UpdateCanDestroyCloud";
    static constexpr const char* kRightKey = "[CloudGame_4Logic.55e8437f89711a271dc81f615e0b2a78]";
    static constexpr const char* kLeftOnBlackKey = "[CloudGame_4Logic.2beb00d358041ec5720bc429390239c4]";
    static constexpr const char* kRightOnWhiteKey = "[CloudGame_4Logic.260120b2e76ecad995812de43ce5a489]";
    static constexpr const char* kLeftNotSortableKey = "[CloudGame_4Logic.5f1144b50e1785791dabf735631abfc7]";
    static constexpr const char* kRightGoneKey = "[CloudGame_4Logic.77ac4dc14ec7d5cf9bab108744151017]";
    static constexpr const char* kRightNotYetKey = "[CloudGame_4Logic.3a930714771c42d0688b52f6b6daf96a]";
    static constexpr const char* kBarKey = "[CloudGame_4Logic.ad466a1598da33c1df4f92828cd123ce]";
    static constexpr const char* kReadOutKey = "[CloudGame_4Logic.868103c0696b86f68dbd085f34414701]";
    static constexpr float kLeaveBelow = -2500;

    static inline ExtraGameType CurGameType = ExtraGameType::Normal;
    static inline bool IsCloudCreateOver = false;
    static inline int CloudCount = 0;
    static inline engine::Ref<CloudGameCloud> CurCloud;
    static inline float cloudScale = 80;
    static inline bool IsInCloudGame = false;

    static void RegisterType();
    static CloudGame_4* Open();
    // The score after a catch (mode 4): white +1, black −1, within 0..100.
    static float CatchScore(float score, bool white);
    // The equal score of mode 4's result.
    static int EqualScore(float score);

    engine::Text* m_TitleText = nullptr;
    engine::RectTransform* m_CloudArea = nullptr;
    engine::GameObject* m_DownPart4 = nullptr;
    engine::RectTransform* m_ChaoRenDi = nullptr;
    CloudGameChaoRen* m_ChaoRen = nullptr;
    engine::Image* m_ChaoRenDiImage = nullptr;
    engine::Image* m_ChaoRenUp = nullptr;
    engine::Button* m_LeftMove = nullptr;
    engine::Button* m_RightMove = nullptr;
    engine::GameObject* m_SpeedLine = nullptr;
    engine::GameObject* m_DownPart9 = nullptr;
    engine::Button* m_LeftClickTip = nullptr;
    engine::Button* m_RightClickTip = nullptr;
    engine::GameObject* m_ProInfo9 = nullptr;
    engine::Image* m_ProcessImage = nullptr;
    engine::Text* m_FightTimeText = nullptr;
    engine::Image* m_TimeProcessImage = nullptr;
    engine::GameObject* m_Debug = nullptr;
    engine::Text* m_DebugCountText = nullptr;
    engine::Button* m_ApplyButton = nullptr;
    std::vector<engine::InputField*> m_TuningFields;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void UpdateScore(const std::any& para);
    void CalculateResult();
    void RemoveCloud(const std::any& para);
    void UpdateCurrent(const std::any& para);
    // The message-driven move: the figure moves toward a side while the pointer stays down.
    void AsyncMouseDown(const std::any& para);
    // The sorting buttons of mode 9: left for white, right for black.
    void Sort(bool left);
    // A trigger area met a cloud.
    void AreaHit(const std::string& area, CloudGameCloud* cloud);
    void ApplyTuning();
    void GameOver();

    float Score() const { return score; }
    int EndCount() const { return endCount; }
    float CdLeft() const { return cdLeft_; }
    bool IsPlaying() const { return playing_; }
    bool IsEnding() const { return ending_; }
    int Run() const { return run_; }
    std::vector<CloudGameCloud*> CloudsOut() const;

private:
    static engine::Routine Waves(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine CountDown(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine EndAfterFrame(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine MoveWhileHeld(std::weak_ptr<UIBase> weak, int run, bool left);
    void ResetGame();
    void StartLoad();
    void StartGame();
    void ShowFill(float fill);
    void ScoreBar();
    void Result4();
    void Result9();
    float Tuned(int field, const char* name, float fallback) const;

    float score = 0;
    int endCount = 0;
    float cdTime = 60;
    float cloudSpeed = 90;
    int cloudCount = 30;
    float intervalPerCloud = 0.5f;
    float intervalClouds = 1.5f;
    float moveSpeed = 10;
    float perUpTime = 0.01f;
    std::vector<engine::Ref<CloudGameCloud>> unReturedClouds;

    CloudGamePieces<CloudGameCloud> clouds_{"CloudGame_4", kCloudTemplate, "cloud"};
    int run_ = 0;
    float cdLeft_ = 60;
    bool playing_ = false;
    bool ending_ = false;
};

}  // namespace Halvoran
