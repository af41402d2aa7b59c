#pragma once
// The template registrations of the engine's own components, one function per
// module; TemplateRegistry::RegisterEngineComponents calls them all once.
namespace engine {

// Canvas, rect transform, graphics, selectables, event system, camera.
void RegisterUiComponents();
// Layout groups and elements, content size fitter, input field, dropdown, scroll rect, list view.
void RegisterWidgetComponents();
// Animator with its controller described inline, skeletal animation, particle system.
void RegisterAnimComponents();
// Colliders and bodies.
void RegisterPhysics2DComponents();
// Sprite and line renderers.
void RegisterWorld2DComponents();
// Audio sources and the listener.
void RegisterAudioComponents();

}  // namespace engine
