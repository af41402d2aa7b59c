#pragma once
// A creature of the pet table as the player meets it: which row, its name, picture and description.
// Kept pets and the beasts met while catching build on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace engine::save {
class Archive;
}

namespace Halvoran {

class MonsterLogic {
public:
    MonsterLogic() = default;
    virtual ~MonsterLogic() = default;

    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    void SetIcon(std::shared_ptr<engine::Sprite> value) { icon = std::move(value); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }

    // Loads the picture of the creature's row onto the image; nothing without one.
    void SetIconHelp(engine::Image* img) const;

    // The picture is an engine object and is not kept.
    virtual void Serialize(engine::save::Archive& ar);

protected:
    int32_t id = 0;
    std::string name;
    std::shared_ptr<engine::Sprite> icon;
    std::string description;
};

}  // namespace Halvoran
