#pragma once
// Fixture of the UI tests: an empty world, the reference portrait screen, the
// default font metrics, no input left over, and helpers to build a canvas and
// to press, move and release pointers through the input queue.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/TestSupport.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace ui_test {

class UiTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A root overlay canvas (1080x1920 at scale 1) with its sorting order.
    static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                      engine::GameObject* parent = nullptr);
    // A centred flat-colour image of the given size at an anchored position.
    static engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                    engine::Vector2 size);
    static engine::RectTransform* Rt(engine::GameObject* go);
    static engine::RectTransform* Rt(engine::Component* c);
    // Screen point of an overlay canvas's anchored position (the canvas centre is the screen centre).
    static engine::Vector2 ScreenAt(engine::Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }

    // Injects a full press and release at one point, one frame apart.
    static void Tap(engine::Vector2 screen, int pointerId = 0);
    static void Down(engine::Vector2 screen, int pointerId = 0);
    static void Move(engine::Vector2 screen, int pointerId = 0);
    static void Up(engine::Vector2 screen, int pointerId = 0);
};

}  // namespace ui_test
