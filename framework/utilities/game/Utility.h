#pragma once
// The game's small shared helpers: assets by typed reference, build and platform
// flags, and text functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace engine {
class Sprite;
}
namespace Halvoran::Config {
class AssetReferenceSpriteAsset;
}

namespace Halvoran {

class Utility {
public:
    // Nothing for a reference whose key is not valid; the loaded asset at once (one more hold on it) when
    // the reference already holds it; otherwise once its load has completed (nothing when it failed).
    static void GetAsset(Config::AssetReferenceSpriteAsset& reference,
                         std::function<void(std::shared_ptr<engine::Sprite>)> loadSuccess);
    // The same for any typed reference that keeps its load (LoadAssetAsync, OperationHandle,
    // RuntimeKeyIsValid).
    template <typename T, typename Reference>
    static void GetAsset(Reference& reference, std::function<void(std::shared_ptr<T>)> loadSuccess);
    template <typename T, typename Reference>
    static engine::Task<std::shared_ptr<T>> GetAssetAsync(Reference& reference);

    class Platform {
    public:
        // A desktop build: none of the four.
        static constexpr bool IsAndroid = false;
        static constexpr bool IsiOS = false;
        static constexpr bool IsEditor = false;
        static constexpr bool IsStandaloneWin = false;
        static std::string GetPlatform();
    };

    class Text {
    public:
        using Arg = CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg;
        static std::string Format(const std::string& format, const Arg& arg0);
        static std::string Format(const std::string& format, const Arg& arg0, const Arg& arg1);
        static std::string Format(const std::string& format, const Arg& arg0, const Arg& arg1,
                                  const Arg& arg2);
        // Throws std::invalid_argument "Args is invalid." for a null list.
        static std::string Format(const std::string& format, const std::vector<Arg>* args);

        // The characters from `position` to the next line break (CR, LF or CR LF as one); `position` moves
        // past the break. Nothing at or past the end.
        static std::optional<std::string> ReadLine(std::string_view text, std::size_t& position);
        static std::vector<std::string> SplitToLines(std::string_view text);
        // The type's full name, or "{0}.{1}" of it and `name`; throws std::invalid_argument "Type is
        // invalid." for no type.
        static std::string GetFullName(const std::type_info* type, const std::string& name);
        template <typename T>
        static std::string GetFullName(const std::string& name) {
            return GetFullName(&typeid(T), name);
        }
        // "m_CheckUpdates" -> "Check Updates".
        static std::string FieldNameForDisplay(std::string_view fieldName);
        // Group separators, no decimals ("N0"); nothing for no value.
        static std::optional<std::string> FormatNumber(std::optional<int64_t> value);
        // A missing value formats as "".
        static std::string FormatNumber(const std::string& format, std::optional<int64_t> value);
    };
};

template <typename T, typename Reference>
void Utility::GetAsset(Reference& reference, std::function<void(std::shared_ptr<T>)> loadSuccess) {
    if (!reference.RuntimeKeyIsValid()) {
        if (loadSuccess) loadSuccess(nullptr);
        return;
    }
    auto held = reference.OperationHandle();
    if (held.IsDone()) {
        auto again = held.Acquire();
        if (loadSuccess) loadSuccess(again.Result());
        return;
    }
    reference.LoadAssetAsync().OnCompleted([loadSuccess](const auto& done) {
        if (loadSuccess) loadSuccess(done.Result());
    });
}

template <typename T, typename Reference>
engine::Task<std::shared_ptr<T>> Utility::GetAssetAsync(Reference& reference) {
    if (!reference.RuntimeKeyIsValid()) co_return nullptr;
    auto held = reference.OperationHandle();
    if (held.IsDone()) co_return held.Acquire().Result();
    auto load = reference.LoadAssetAsync();
    co_await load;
    co_return load.Result();
}

}  // namespace Halvoran
