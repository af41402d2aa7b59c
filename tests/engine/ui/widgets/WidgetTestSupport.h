#pragma once
// Fixture of the widget tests: the UI test world with an event system and a
// canvas, test component types that JSON templates may use (so that copies of
// template-built objects keep their components), and geometry helpers.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace widget_test {

class WidgetTest : public ui_test::UiTest {
protected:
    void SetUp() override;

    // Builds a JSON template under `parent` (the template types are "TestRect", "TestImage", "TestText",
    // "TestToggle", "TestButton"); fails the test on a template error.
    static engine::GameObject* Build(const std::string& json, engine::GameObject* parent);
    // Top-left corner of a child's rect relative to its parent's top-left corner, y growing downwards.
    static engine::Vector2 TopLeftInParent(const engine::RectTransform* child);
    // Screen point at the centre of a rect.
    static engine::Vector2 Centre(const engine::RectTransform* rect);
    static engine::Vector2 Centre(engine::GameObject* go);

    engine::Canvas* canvas = nullptr;
};

}  // namespace widget_test
