#pragma once
// The engine's demo screen (content/demo/DemoPanel.json): a canvas with a
// panel holding an image, a bilingual title, a button, a toggle and a list.
// The widgets log what the player does: "demo: button clicked", "demo: toggle
// on" / "demo: toggle off" and "demo: selected N" (N the item's index).
// `halvoran --demo` shows it; the script driver's tests play against it.
namespace engine {

class GameObject;

class Demo {
public:
    static constexpr const char* kTemplate = "demo/DemoPanel.json";

    // Registers the demo's own component types with the templates (idempotent).
    static void RegisterComponents();
    // Builds the demo from the content folder with an event system, wired and filled;
    // null (logged) when the template is missing or broken.
    static GameObject* Show();
};

}  // namespace engine
