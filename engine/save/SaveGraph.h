#pragma once
// Writing, reading and deep-copying a graph of saved objects. The root is a shared object of a
// registered class (Write/Read/DeepCopy) or a plain struct with Serialize (the ...Value forms).
// Reading never throws: bad or over-limit data gives an empty result, an error line in the log and the
// reason in *error.
//
//     std::vector<std::uint8_t> bytes = engine::save::Write(timer);
//     std::shared_ptr<Halvoran::Timer> back = engine::save::Read<Halvoran::Timer>(bytes);
//     std::shared_ptr<Halvoran::Timer> copy = engine::save::DeepCopy(timer);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/Archive.h"
#include "engine/save/Limits.h"
#include "engine/save/TypeRegistry.h"

namespace engine::save {

namespace detail {

using RootFn = std::function<void(Archive&)>;
// Empty on failure.
std::vector<std::uint8_t> WriteRoot(const RootFn& write, std::string* error);
bool ReadRoot(const std::vector<std::uint8_t>& bytes, const RootFn& read, std::string* error,
              const Limits& limits);
bool CopyRoot(const RootFn& write, const RootFn& read, std::string* error);

}  // namespace detail

// Empty when the root is null or holds an unregistered class.
template <typename T>
std::vector<std::uint8_t> Write(const std::shared_ptr<T>& root, std::string* error = nullptr) {
    return detail::WriteRoot(
        [&root](Archive& ar) {
            auto p = root;
            ar.Value(p);
        },
        error);
}

template <typename T>
std::shared_ptr<T> Read(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
                        const Limits& limits = {}) {
    std::shared_ptr<T> result;
    if (!detail::ReadRoot(
            bytes, [&result](Archive& ar) { ar.Value(result); }, error, limits))
        return nullptr;
    return result;
}

// Writes and reads back in memory: the copy shares nothing with the original.
template <typename T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& root, std::string* error = nullptr) {
    std::shared_ptr<T> result;
    auto write = [&root](Archive& ar) {
        auto p = root;
        ar.Value(p);
    };
    if (!detail::CopyRoot(
            write, [&result](Archive& ar) { ar.Value(result); }, error))
        return nullptr;
    return result;
}

template <typename T>
std::vector<std::uint8_t> WriteValue(const T& value, std::string* error = nullptr) {
    return detail::WriteRoot([&value](Archive& ar) { ar.Value(const_cast<T&>(value)); }, error);
}

// `out` is replaced only when the whole load succeeds; missing fields take T's defaults.
template <typename T>
bool ReadValue(const std::vector<std::uint8_t>& bytes, T& out, std::string* error = nullptr,
               const Limits& limits = {}) {
    T loaded{};
    if (!detail::ReadRoot(
            bytes, [&loaded](Archive& ar) { ar.Value(loaded); }, error, limits))
        return false;
    out = std::move(loaded);
    return true;
}

template <typename T>
std::optional<T> DeepCopyValue(const T& value, std::string* error = nullptr) {
    std::optional<T> result(std::in_place);
    auto write = [&value](Archive& ar) { ar.Value(const_cast<T&>(value)); };
    if (!detail::CopyRoot(
            write, [&result](Archive& ar) { ar.Value(*result); }, error))
        return std::nullopt;
    return result;
}

}  // namespace engine::save
