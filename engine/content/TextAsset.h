#pragma once
// A text or binary asset as it was stored: its name and raw bytes. Tables,
// dictionaries and other authored data read their text from it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
