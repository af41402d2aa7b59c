#pragma once
// What an animator layer is playing: the state, how far into it and how long one pass lasts.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;       // empty when nothing plays
    std::string layerName;  // for full-path names such as "Base Layer.Idle"
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Passes completed plus the fraction of the current one; keeps growing past 1 while the state stays.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 1;   // the state's own speed
    bool loop = false;

    bool IsName(std::string_view n) const {
        if (name.empty()) return false;
        if (n == name) return true;
        return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
               n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
    }
};

}  // namespace engine
