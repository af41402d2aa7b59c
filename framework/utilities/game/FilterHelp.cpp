/*
 * Holds one shared word list and tests typed text against it by plain substring search. Each
 * loader replaces the whole list with the pieces that SplitWords cuts from its text.
 * JudgeSensitiveWords answers false until a loader has set the list, so loading has to come before
 * checking.
 */
#include "framework/utilities/game/FilterHelp.h"

#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace Halvoran {

std::vector<std::string> FilterHelp::SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) words.emplace_back(text.substr(start, end - start));
        // Steps over the two characters of the break, or past size() after the last piece, which
        // ends the loop. For "ab\r\ncd" start goes 0, 4, 8 and the size is 6. A lone LF does not
        // split and stays inside its word.
        start = end + 2;
    }
    return words;
}

bool FilterHelp::JudgeSensitiveWords(std::string_view word, const std::function<void()>& hasAc) {
    if (!SentiWords) return false;
    for (const std::string& entry : *SentiWords) {
        // An empty entry would be found in every text, so it is passed over. The match is byte for
        // byte, so letter case counts.
        if (entry.empty() || word.find(entry) == std::string_view::npos) continue;
        engine::Log::Debug("包含敏感词汇:" + entry + ",需要进行替换");
        if (hasAc) hasAc();
        return true;
    }
    return false;
}

void FilterHelp::Load(const engine::TextAsset* asset) {
    engine::Log::Debug("asset");
    if (!asset) return;
    std::string text = asset->text();
    engine::Log::Debug("str : " + text);
    SentiWords = SplitWords(text);
}

std::string FilterHelp::FilePath() {
    return engine::Paths::Join(engine::Paths::ReadOnlyDataDir(), kFileName);
}

bool FilterHelp::LoadSensitiveWords() {
    std::string text;
    if (!engine::File::Exists(FilePath()) || !engine::File::ReadText(FilePath(), text)) {
        engine::Log::Error("FilterHelp: cannot read " + FilePath() + "; names and typed texts go unchecked");
        return false;
    }
    SentiWords = SplitWords(text);
    return true;
}

engine::Routine FilterHelp::LoadWWW() {
    // The file lies beside the program, so one step reads it.
    std::string text;
    engine::File::ReadText(FilePath(), text);
    SentiWords = SplitWords(text);
    co_return;
}

}  // namespace Halvoran
