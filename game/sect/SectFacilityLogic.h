#pragma once
// One of the four facilities of the player's sect at a level 1..4. Setting the level applies what the level
// does to the owner: the hall sets the member counts, the mission hall the sect-mission reserve, the
// treasure pavilion refreshes the sect shop; the secret area's level is only read when entering it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/tables/SectEnums.h"
#include "engine/core/Signal.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

class PlayerLogic;

class SectFacilityLogic {
public:
    static constexpr int32_t kMinLevel = 1;
    static constexpr int32_t kMaxLevel = 4;

    SectFacilityLogic() = default;
    explicit SectFacilityLogic(int32_t initLevel,
                               Config::SectFacilityType type = Config::SectFacilityType::SectHall)
        : level(initLevel), type(type) {}
    virtual ~SectFacilityLogic() = default;

    int32_t Level() const { return level; }
    // Clamps to 1..4, refreshes the texts, applies the level's effect and raises OnLevel.
    void SetLevel(int32_t v);
    const std::string& LevelDesc() const { return levelDesc; }
    const std::string& Name() const { return name; }
    const std::string& Title() const { return title; }
    Config::SectFacilityType Type() const { return type; }
    Config::GradeEffectType EffectType() const { return effectType; }
    const std::string& EffectDesc() const { return effectDesc; }
    void SetEffectDesc(std::string v) { effectDesc = std::move(v); }
    std::shared_ptr<PlayerLogic> Player() const { return player.lock(); }

    // Binds the facility to its row and owner (the given player for an old save, else the current one)
    // and sets its level, which applies the effect.
    void Init(Config::SectFacilityType type, int32_t level, bool isOldSave,
              const std::shared_ptr<PlayerLogic>& owner);
    void OnLv();
    void SetFacilityInfo(Config::SectFacilityType type, int32_t level);
    void SetFacilityLvDesc();
    void TakeEffect();
    // One level up for one build point of the owner's sect; the facility panel checks both beforehand.
    void Upgrade();

    // The localized name of a level 1..4; nothing for any other level.
    static std::optional<std::string> GetLevelName(int32_t level);

    virtual void Serialize(engine::save::Archive& ar);

    engine::Signal<int32_t> OnLevel;

private:
    int32_t level = kMinLevel;
    std::string levelDesc;
    std::string name;
    std::string title;
    Config::SectFacilityType type = Config::SectFacilityType::SectHall;
    Config::GradeEffectType effectType = Config::GradeEffectType::AddMemberCount;
    std::string effectDesc;
    // Bound again whenever the sect window loads the sect, so it is not saved.
    std::weak_ptr<PlayerLogic> player;
};

}  // namespace Halvoran
