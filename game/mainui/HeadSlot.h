#pragma once
// One save-slot tile of the slot chooser: the portrait of the life in its slot (or the unknown head), a
// delete button that asks first, and the chosen look. Tapping it makes its slot the chosen one.
#include <cstdint>
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Halvoran {

class PlayerLogic;

class HeadSlot : public UIRoot {
public:
    static constexpr const char* kDeleteAskKey = "[HeadSlot.ddd86c6ecf71b626e1633f5a285d2c7c]";
    static constexpr const char* kChosenRimColor = "#631E1E";
    static constexpr const char* kRimColor = "#000000";

    static void RegisterTemplate();

    engine::Image* imgIcon = nullptr;
    engine::Button* btnDelete = nullptr;
    std::shared_ptr<PlayerLogic> curPlayer;
    engine::GameObject* mask = nullptr;
    engine::Image* imgRim = nullptr;
    int32_t symbol = 0;

    // Finds its children, wires its buttons to slot num and takes that slot's life.
    void Init(int32_t num);
    void SetCurPlayer(int32_t num);
    void RefreshInfo(int32_t chosen);
    void SetChooseState(bool state);

private:
    void AskDelete();
    void Choose();
};

}  // namespace Halvoran
