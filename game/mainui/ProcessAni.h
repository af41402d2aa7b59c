#pragma once
// The process animation: a bar that fills in 2.5 s under an animated icon (looking for a sect, reading
// a book, making an offering, eating) while game time is fully paused; the sender's action runs when
// it closes.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Image;
}

namespace Halvoran {

class ChangeIconAni;
class ProcessPara;
enum class ProcessAniType : int32_t;

class ProcessAni : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13000;
    static constexpr float kFillSeconds = 2.5f;

    std::function<void()> finishAction;
    ProcessAniType aniType{};
    engine::Image* m_ProcessImage = nullptr;
    ChangeIconAni* m_IconChangeIconAni = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void StartAni(const ProcessPara& para);

private:
    // Set while an opening with its record runs: a refused opening pauses nothing and resumes nothing.
    bool running_ = false;
};

}  // namespace Halvoran
