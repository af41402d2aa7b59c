/*
 * Finds a count's two texts and its rim image by child name and keeps the pointers.
 */
#include "game/cloudgame/CloudGameSpCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Halvoran {
namespace {

// A missing child and a child without the component end alike, in one logged error and null, so a
// caller must test the pointer before using it.
template <typename T>
T* Child(engine::GameObject* root, const char* name) {
    engine::GameObject* child = root->Find(name);
    T* found = child ? child->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string("CloudGameSpCount: no \"") + name + "\" under the count");
    return found;
}

}  // namespace

void CloudGameSpCount::Init(Config::StandPoint) {
    txtCount = Child<engine::Text>(gameObject(), "Count");
    txtSp = Child<engine::Text>(gameObject(), "StandPoint");
    imgSpRim = Child<engine::Image>(gameObject(), "SpRim");
}

}  // namespace Halvoran
