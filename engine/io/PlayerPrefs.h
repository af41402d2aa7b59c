#pragma once
// The engine's key-value preferences store: int, float and string values kept
// in "prefs.json" in the data folder, read on first use and written atomically
// by Save(). Storage is typed: a key holds one type at a time, setting it with
// another type replaces it, and reading it as another type gives the default
// (GetFloat of an int key is the default, not the int converted).
// A file that cannot be read as such a store is logged and copied aside as
// "prefs.json.bad" before anything may overwrite it; the store then starts empty.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Non-finite values are refused (logged): the file could not keep them.
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Keys and strings must be UTF-8; others are refused (logged).
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to disk now. False (logged) when the write fails or when the file
    // on disk could not be loaded and could not be copied aside either.
    static bool Save();
    // Save() when a value changed since the store was read or last written; true when there was nothing
    // to write. The program calls it when it loses focus and when it leaves.
    static bool SaveChanges();

    // Drops unsaved changes and reads the file again at once.
    static void Reload();
    // Forgets everything; the next use loads from the data folder in use then.
    static void ResetForTests();

    static std::string FilePath();
};

}  // namespace engine
