#pragma once
// A battle skill of a character; it shares the item identity and naming. A skill manual (gongfa) makes one
// and hands it to the player who learns the manual; loading a passive skill lists it on the character.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/SkillEnums.h"
#include "game/items/ItemLogic.h"

namespace engine {
class Sprite;
}

namespace Halvoran {

class CharacterLogic;

enum class SkillState : int { UnLoaded = 0, Loaded = 1 };

class SkillLogic : public ItemLogic {
public:
    SkillLogic() = default;

    Config::BuffType SkillType() const { return skillType; }
    void SetSkillType(Config::BuffType value) { skillType = value; }
    SkillState CurState() const { return curState; }
    void SetCurState(SkillState value) { curState = value; }
    const std::shared_ptr<engine::Sprite>& BookIcon() const { return bookIcon; }
    void SetBookIcon(std::shared_ptr<engine::Sprite> value) { bookIcon = std::move(value); }
    const std::shared_ptr<engine::Sprite>& MainIcon() const { return mainIcon; }
    void SetMainIcon(std::shared_ptr<engine::Sprite> value) { mainIcon = std::move(value); }
    const std::shared_ptr<engine::Sprite>& BkgIcon() const { return bkgIcon; }
    void SetBkgIcon(std::shared_ptr<engine::Sprite> value) { bkgIcon = std::move(value); }
    std::vector<std::string>& Tags() { return tags; }
    const std::vector<std::string>& Tags() const { return tags; }

    // Makes a skill of quality qua. Until battle skills are composed from the skill table, the skill is
    // an unformed one of that quality: a placeholder name and description, no tags, pictures by quality.
    void Init(Config::ItemQuality qua);
    // The distinct tags in first-seen order, joined with "、".
    std::string GetTags() const;
    // What a view shows on the skill's tag line: the tags, or the notice that the skill is not formed yet.
    std::string GetTagLine() const;
    // Loaded or unloaded; a passive skill is listed on (or taken off) the character's passive skills.
    void LoadSkill(bool isOn, CharacterLogic* character);
    // Pictures are not saved: they come back from the quality.
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    void LoadPictures();

    Config::BuffType skillType = Config::BuffType::Initiative;
    SkillState curState = SkillState::UnLoaded;
    std::shared_ptr<engine::Sprite> bookIcon;
    std::shared_ptr<engine::Sprite> mainIcon;
    std::shared_ptr<engine::Sprite> bkgIcon;
    std::vector<std::string> tags;
};

}  // namespace Halvoran
