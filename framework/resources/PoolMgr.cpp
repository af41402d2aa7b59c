/*
 * Puts game objects away in lists keyed by their name at that moment, so a renamed one can stand
 * in two lists.
 */
#include "framework/resources/PoolMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Halvoran {

void PoolMgr::Store(engine::GameObject* go) {
    if (!go) return;
    auto& list = pool[go->name()];
    bool held = std::any_of(list.begin(), list.end(), [go](const auto& ref) { return ref.Get() == go; });
    if (!held) list.emplace_back(go);
    go->SetActive(false);
}

void PoolMgr::ClearPool() {
    pool.clear();
}

}  // namespace Halvoran
