#pragma once
// The `--check-content` mode: loads every asset of the catalog, checks that every
// template builds, that the dictionaries of every game language hold every
// localization key in use, and that the sensitive-word list reads; prints each
// error with its file and place and answers with the exit code.
//
// Keys in use are found by scanning the source tree at check time: every quoted
// "[Unit.<32 hex>]" or "[Unit.Scope.<32 hex>]" literal in engine/, framework/,
// config/, game/, services/, debug/ and app/ (tests are left out), plus the
// LocalizationKey of every localized widget in the templates.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ResourceLocation.h"

namespace engine {
struct AppOptions;
}

namespace Halvoran {

class ContentCheck {
public:
    // The check points the content folder at `contentDir` and resets the content system; the data folder
    // stays as set (give the check an empty one, so that no downloaded catalog takes part).
    struct Options {
        std::string contentDir;  // empty: the content folder as set
        std::string sourceRoot;  // empty: the folder above the content folder
    };
    struct KeyUse {
        std::string key;
        std::string place;  // "framework/ui/Setting.cpp:42" or "file: path.components[0].LocalizationKey"
    };
    // Loads one location as its C++ type, with frames run until done; null and `error` on failure.
    using Loader = std::function<std::shared_ptr<void>(const engine::ResourceLocation&, std::string& error)>;
    // A later check of a layer above (tables, form bindings); it appends "file: place: message" errors.
    using Check = std::function<void(std::vector<std::string>& errors)>;

    // Catalog types the check can load; the engine's own, "Material" and the sound library are known.
    template <typename T>
    static void RegisterType(const std::string& type);
    static void AddCheck(Check check);
    // Runs before anything loads (decoders and template components of layers above).
    static void AddSetup(std::function<void()> setup);

    // Every error found, in the order found.
    static std::vector<std::string> Collect(const Options& options);
    // Prints the errors and a summary line to `out`; 0 when there is none, 1 otherwise.
    static int Run(const Options& options, std::ostream& out);
    // The `--check-content` run of the game executable: the data folder given, or a fresh temporary one
    // removed afterwards; the report on standard output instead of the log.
    static int Main(const engine::AppOptions& options);

    static std::vector<KeyUse> ScanSourceKeys(const std::string& sourceRoot);

private:
    static void RegisterLoader(const std::string& type, Loader loader);
    // Runs frames until `done`; false when it never is.
    static bool Pump(const std::function<bool()>& done);
};

}  // namespace Halvoran

template <typename T>
void Halvoran::ContentCheck::RegisterType(const std::string& type) {
    RegisterLoader(type,
                   [](const engine::ResourceLocation& location, std::string& error) -> std::shared_ptr<void> {
                       // The handle stays held: the check's process ends with it.
                       auto handle = engine::Content::LoadAssetAsync<T>(location);
                       if (!Pump([&] { return handle.IsDone(); })) {
                           error = "the load of \"" + location.primaryKey + "\" never finished";
                           return nullptr;
                       }
                       if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
                           error = handle.OperationException();
                           return nullptr;
                       }
                       return std::static_pointer_cast<void>(handle.Result());
                   });
}
