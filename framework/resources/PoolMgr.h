#pragma once
// A name-keyed shelf for engine objects that are put away deactivated. Nothing takes them back out.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class PoolMgr : public MonoSingleton<PoolMgr> {
public:
    // Puts `go` under its name (once) and deactivates it.
    static void Store(engine::GameObject* go);
    // Forgets every stored object; the objects themselves stay.
    static void ClearPool();

    static inline std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> pool;
};

}  // namespace Halvoran
