#pragma once
// A collectible card: the portrait of a character with its card type, level (rarity), power and one
// skill. Cards live in the account's collection (GeneralInfoLogic::Cards), not with a life.
#include <functional>
#include <memory>
#include <string>

#include "config/tables/CardEnums.h"
#include "game/items/ItemEnumTypes.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct CardItemData;
}  // namespace Halvoran::Config

namespace Halvoran {

using Config::CardLevel;
using Config::CardType;

class CardSkillLogic;
class CharacterLogic;

class CardLogic : public ItemLogic {
public:
    CardLogic();

    bool IsRoleLimit() const { return isRoleLimit; }
    int32_t TagId() const { return tagId; }
    // Null only on a card saved before cards had skills, until it is completed.
    const std::shared_ptr<CardSkillLogic>& CardSkill() const { return cardSkill; }
    const std::string& RoleName() const { return roleName; }
    const std::string& RoleIamgePath() const { return RoleIamgePath_; }
    void SetRoleIamgePath(std::string value) { RoleIamgePath_ = std::move(value); }
    CardType CurCardtype() const { return curCardtype; }
    CardLevel CurCardLevel() const { return curCardLevel; }
    void SetCurCardLevel(CardLevel value) { curCardLevel = value; }
    int32_t RoleCloudLv() const { return roleCloudLv; }
    int32_t RoleHighLv() const { return roleHighLv; }
    float PowerValue() const { return powerValue; }
    // Logs the new value and tells OnPowerValue.
    void SetPowerValue(float value);
    bool IsPlayed() const { return isPlayed; }
    void SetIsPlayedValue(bool value);
    CardLogic& SetIsPlayed(bool tmpState);

    std::function<void(float)> OnPowerValue;

    // Fills the card from a template; isCloudLvUp gives the power of the player's own card at its last
    // cloud level instead of a draw in the template's range. A template without a skill is a data error
    // (ConfigQueryError).
    void Init(const Config::CardItemData& data, bool isCloudLvUp);
    // The sort key: the level for Rarity, the power truncated for Power, 0 otherwise.
    int GetCardSortValue(CardSortType sortType) const;

    // A card saved before cards had a skill, level or power (a new friend's card of older saves).
    bool NeedsCompletion() const { return !cardSkill; }
    // Completes such a card once from the card tables, keeping its id, name and portrait; false (the card
    // left as it was) when the tables cannot make one.
    bool CompleteOldCard();

    // The portrait sprite of a character: "JueSe", sex number, "_", portrait number.
    static std::string PortraitName(const CharacterLogic& character);

    void Serialize(engine::save::Archive& ar) override;

private:
    bool isRoleLimit = false;
    int32_t tagId = -1;
    std::shared_ptr<CardSkillLogic> cardSkill;
    std::string roleImagePath;
    std::string roleName;
    std::string RoleIamgePath_;
    CardType curCardtype = CardType::ShuXiu;
    CardLevel curCardLevel = CardLevel::Fan;
    int32_t roleCloudLv = 0;
    int32_t roleHighLv = 0;
    float powerValue = 0;
    bool isPlayed = false;
};

// The card of a character (a new friend, the player's own): a template of the default pack for it, made
// into a card. Null, with the fault logged, when the tables cannot make one.
std::shared_ptr<CardLogic> MakeRoleCard(const CharacterLogic& character);

}  // namespace Halvoran
