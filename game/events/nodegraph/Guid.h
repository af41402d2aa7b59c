#pragma once
// A 16-byte unique identifier; its text form is 36 lowercase characters grouped
// 8-4-4-4-12 by hyphens.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::NodeEditor::Runtime {

class Guid {
public:
    Guid() = default;
    // A fresh random (version 4) identifier.
    static Guid NewGuid();
    // Accepts the 36-character form in either case; false otherwise.
    static bool TryParse(std::string_view text, Guid& out);
    // The text form of an identifier written in either case, with its hyphens or as the 32 digits
    // alone (as some tables name graphs); any other text comes back unchanged.
    static std::string Normalized(std::string_view text);
    std::string ToString() const;
    bool IsEmpty() const;
    bool operator==(const Guid& other) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace Corvane::NodeEditor::Runtime
