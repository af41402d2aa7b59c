#pragma once
// The talk between the player (left) and a partner (right) as speech bubbles, one line every 1.8 s, lines
// drawn from the dialogue rows for the living or from the grave rows for the dead. At the end the
// partner's talk chance is spent, once per talk, however its bubbles end.
#include <any>
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/mainui/TalkPanelPara.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class TalkPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10200;
    static constexpr float kLineSeconds = 1.8f;
    static constexpr const char* kBubbleTemplate = "ui/Bubble.json";

    static void RegisterType();

    engine::Image* m_LeftIconImage = nullptr;
    engine::Image* m_RightIconImage = nullptr;
    engine::RectTransform* m_LeftBubblePosRect = nullptr;
    engine::RectTransform* m_RightBubblePosRect = nullptr;

    float CurFavor() const { return curFavor; }
    // Lines shown so far in this talk.
    int ShownLines() const { return shownLines; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    engine::Task<> Talk(bool isDead);

private:
    // Spends the right role's chance the first time it is called in a talk.
    void SpendTalk();

    std::shared_ptr<CharacterLogic> left;
    std::shared_ptr<CharacterLogic> right;
    float curFavor = 0;
    float addFavor = 0;
    // A talk whose chance is still to be spent.
    bool owesTalk = false;
    int talkRun = 0;
    int shownLines = 0;
};

}  // namespace Halvoran
