#pragma once
// Cells of a recycled list made from a template: copies of the inactive cell object under the view, which
// the game's cell component joins on each copy (templates hold engine components only); the template's
// height is the cell size.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RecycleListViewBase.h"

namespace Halvoran {

constexpr float kCellSpacing = 10;

template <typename Cell>
void UseCellTemplate(engine::RecycleListViewBase& view, const char* name) {
    engine::GameObject* original = view.gameObject()->Find(name);
    if (!original) {
        engine::Log::Error(std::string("recycled list ") + view.gameObject()->GetPath() + ": no cell " +
                           name);
        return;
    }
    original->SetActive(false);
    if (auto* rect = engine::RectTransform::Of(original)) view.SetCellSize(rect->sizeDelta().y);
    view.SetSpacing(kCellSpacing);
    engine::Ref<engine::GameObject> templ(original);
    view.SetCellFactory([templ](engine::GameObject* parent) -> engine::GameObject* {
        engine::GameObject* copy = templ.Get() ? engine::ObjectTemplate::Clone(templ.Get(), parent) : nullptr;
        if (copy && !copy->GetComponent<Cell>()) copy->AddComponent<Cell>();
        return copy;
    });
}

}  // namespace Halvoran
