/*
 * Typed key-value store held in memory and backed by one JSON file. Public methods take the mutex
 * first, and most then reach the single shared state through Loaded(), which parses the file on
 * first use. Setters and deletes change only memory and mark it changed; nothing is written over
 * the store's file until a save method runs. Keys, strings and floats are checked on the way in,
 * so that what is held can be written as JSON and read back with the same types.
 */
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;

constexpr const char* kFileName = "prefs.json";

// The fields are read and written only while the mutex is held. Load fixes path, so a later change
// of data folder has no effect here until Reload or ResetForTests.
struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    // Set when the file on disk could not be loaded nor copied aside: saving would destroy it.
    bool protectFile = false;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // A value changed since the file was read or written.
    bool changed = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// dump() throws on text that is not valid UTF-8, so serializing the text once is the test.
// Checking keys and strings before they are stored keeps SaveLocked from throwing on them later.
bool IsUtf8(std::string_view text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Empty when the document is a valid store; otherwise what is wrong with it.
std::string ParseStore(const std::string& text, std::map<std::string, Value, std::less<>>& out) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return e.what();
    }
    if (!doc.is_object()) return "not a JSON object";
    for (auto& [key, v] : doc.items()) {
        // 2147483647 is kept, while 2147483648 makes the whole file count as corrupt. Unsigned
        // values are compared as unsigned, since a huge one could wrap to a small int64_t and seem
        // to fit.
        if (v.is_number_integer()) {
            // Both signed and unsigned JSON integers land here.
            bool fits = v.is_number_unsigned()
                            ? v.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                            : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                  v.get<int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) return "\"" + key + "\": integer out of range";
            out[key] = static_cast<int>(v.get<int64_t>());
        } else if (v.is_number_float()) {
            // Checked before the cast because a double such as 1e39 is finite yet beyond the
            // largest float, about 3.4e38.
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                return "\"" + key + "\": number out of range";
            }
            out[key] = static_cast<float>(d);
        } else if (v.is_string()) {
            out[key] = v.get<std::string>();
        } else {
            return "\"" + key + "\": expected an int, a float or a string";
        }
    }
    return {};
}

// The caller holds the mutex. loaded is set before anything can fail, so a bad file is handled
// once and not on every access; Reload tries again. A missing file is simply an empty store.
void Load(PrefsState& s) {
    s.loaded = true;
    s.protectFile = false;
    s.changed = false;
    s.values.clear();
    s.path = Paths::Join(Paths::DataDir(), kFileName);
    if (!File::Exists(s.path)) return;

    std::string text;
    if (!File::ReadText(s.path, text)) {
        s.protectFile = true;
        Log::Error("PlayerPrefs: cannot read " + s.path + "; starting empty and not saving over it");
        return;
    }
    // ParseStore may fill part of the map before it meets a bad entry, so it works on a separate
    // one that is swapped in only when the whole file is good.
    std::map<std::string, Value, std::less<>> parsed;
    std::string problem = ParseStore(text, parsed);
    if (problem.empty()) {
        s.values.swap(parsed);
        return;
    }
    std::string bad = s.path + ".bad";
    if (File::WriteTextAtomic(bad, text)) {
        Log::Error("PlayerPrefs: corrupt file " + s.path + " (" + problem + "); kept a copy as " + bad +
                   ", starting empty");
    } else {
        s.protectFile = true;
        Log::Error("PlayerPrefs: corrupt file " + s.path + " (" + problem + ") could not be copied to " +
                   bad + "; starting empty and not saving over it");
    }
}

// The caller holds the mutex. It is not recursive, so code running under it must not call a public
// method.
PrefsState& Loaded() {
    auto& s = State();
    if (!s.loaded) Load(s);
    return s;
}

template <typename T>
T Get(std::string_view key, T fallback) {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Set(std::string_view key, Value value) {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = Loaded();
    s.changed = true;
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
}

bool SaveLocked(PrefsState& s) {
    if (s.protectFile) {
        Log::Error("PlayerPrefs: not saving over " + s.path + ", which could not be loaded");
        return false;
    }
    Json doc = Json::object();
    for (auto& [key, value] : s.values) {
        // Each value goes in as its own JSON type. A float such as 3.0 keeps its decimal point in
        // the file, so it loads as a float again and not as an int.
        std::visit([&doc, &key](const auto& v) { doc[key] = v; }, value);
    }
    // On failure changed keeps its value, so the next SaveChanges still sees unsaved values.
    if (!File::WriteTextAtomic(s.path, doc.dump(2) + "\n")) return false;
    s.changed = false;
    return true;
}

bool CheckKey(std::string_view key, const char* op) {
    if (IsUtf8(key)) return true;
    Log::Error(std::string("PlayerPrefs: ") + op + " refused a key that is not UTF-8");
    return false;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (CheckKey(key, "SetInt")) Set(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!CheckKey(key, "SetFloat")) return;
    // JSON has no NaN or infinity: the library would write null, and ParseStore would then reject
    // the whole file at the next load.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs: SetFloat(\"" + std::string(key) + "\") refused a non-finite value");
        return;
    }
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!CheckKey(key, "SetString")) return;
    if (!IsUtf8(value)) {
        Log::Error("PlayerPrefs: SetString(\"" + std::string(key) + "\") refused a value that is not UTF-8");
        return;
    }
    Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& values = Loaded().values;
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.changed = true;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.changed = true;
}

bool PlayerPrefs::Save() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return SaveLocked(Loaded());
}

bool PlayerPrefs::SaveChanges() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = State();
    // A store that was never loaded has nothing to save, so the file is not read just to find that
    // out.
    if (!s.loaded || !s.changed) return true;
    return SaveLocked(s);
}

void PlayerPrefs::Reload() {
    std::lock_guard<std::mutex> lock(State().mutex);
    Load(State());
}

void PlayerPrefs::ResetForTests() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = State();
    s.loaded = false;
    s.protectFile = false;
    s.changed = false;
    s.path.clear();
    s.values.clear();
}

std::string PlayerPrefs::FilePath() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return Loaded().path;
}

}  // namespace engine
