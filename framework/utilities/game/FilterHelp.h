#pragma once
// The sensitive-word check of texts that players type (names, dialog input).
// The word list comes from "SensitiveWord.txt" in the read-only data folder,
// one word per line, lines ended by CR LF; it is loaded at start.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class TextAsset;
}

namespace Halvoran {

class FilterHelp : public MonoSingleton<FilterHelp> {
public:
    static constexpr const char* kFileName = "SensitiveWord.txt";

    // Missing until a list is loaded.
    static inline std::optional<std::vector<std::string>> SentiWords;

    // True at the first listed word that occurs in `word`; runs hasAc then. False without a list.
    static bool JudgeSensitiveWords(std::string_view word, const std::function<void()>& hasAc = {});
    static void Load(const engine::TextAsset* asset);
    // Reads the file in a routine step.
    static engine::Routine LoadWWW();
    // Reads the file now; a missing file leaves the list as it was, with an error logged.
    static bool LoadSensitiveWords();
    // The text split at every CR LF pair, empty pieces dropped.
    static std::vector<std::string> SplitWords(std::string_view text);
    static std::string FilePath();
};

}  // namespace Halvoran
