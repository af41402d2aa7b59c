/*
 * Builds cards from config templates, gives their sort keys and saves them. MakeRoleCard wraps a
 * character in a CharacterCardRole, has ConfigDataMgr make a template for that role and fills a
 * new card through Init. CompleteOldCard takes the same path through OldCardRole for a card saved
 * without a skill, then puts back what the card must keep. Init reports a bad template by
 * throwing, and both callers turn standard exceptions into a logged error and a null or false
 * result.
 */
#include "game/cards/CardLogic.h"

#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/CardItemData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/cards/CardRole.h"
#include "game/cards/CardSkillLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"

namespace Halvoran {
namespace {

// What an old card still tells of its character: the name and the portrait; its profession is drawn.
class OldCardRole : public Config::ICardRole {
public:
    // The profession is drawn once here, so repeated calls to ProfessionId agree while one
    // template is being made. The card is held by reference and must outlive this object.
    explicit OldCardRole(const CardLogic& card) : card_(card), profession_(engine::Random::Range(0, 3)) {}

    std::string Name() const override { return card_.Name(); }
    int32_t ProfessionId() const override { return profession_; }
    int32_t CloudLv() const override { return 0; }
    int32_t HighLv() const override { return 0; }
    Config::SexType Sex() const override { return Config::SexType{}; }
    int32_t HeadSymbol() const override { return 0; }

private:
    const CardLogic& card_;
    int32_t profession_;
};

}  // namespace

std::string CharacterCardRole::Name() const {
    return character_.Name();
}
int32_t CharacterCardRole::ProfessionId() const {
    const auto& profession = character_.Profession();
    // A character without a profession counts as profession 0, which avoids going through a null
    // pointer.
    return profession ? profession->Id() : 0;
}
int32_t CharacterCardRole::CloudLv() const {
    return character_.CloudLv();
}
int32_t CharacterCardRole::HighLv() const {
    return character_.HighLv();
}
Config::SexType CharacterCardRole::Sex() const {
    return character_.CharacterSex();
}
int32_t CharacterCardRole::HeadSymbol() const {
    return character_.HeadSymbol();
}

std::string CardLogic::PortraitName(const CharacterLogic& character) {
    // Sex number 1 with portrait number 12 gives "JueSe1_12".
    return "JueSe" + std::to_string(static_cast<int>(character.CharacterSex())) + "_" +
           std::to_string(character.HeadSymbol());
}

CardLogic::CardLogic() {
    // Set here as well as in Init, so a card that has not been filled yet already has the right
    // item type.
    SetType(Config::ItemType::Card);
}

// The value is stored before the listener runs, so a listener that reads PowerValue() sees the new
// one. The log drops the fraction: 7.5 is logged as 7.
void CardLogic::SetPowerValue(float value) {
    powerValue = value;
    engine::Log::Debug(Name() + " PowerValue is :" + std::to_string(static_cast<long long>(value)));
    if (OnPowerValue) OnPowerValue(value);
}

void CardLogic::SetIsPlayedValue(bool value) {
    isPlayed = value;
    const std::string skill = cardSkill ? std::to_string(cardSkill->SkillId()) : std::string("null");
    engine::Log::Debug("卡牌：" + Name() + "，技能ID：" + skill +
                       "，isplayed is :" + (value ? "True" : "False"));
}

CardLogic& CardLogic::SetIsPlayed(bool tmpState) {
    SetIsPlayedValue(tmpState);
    return *this;
}

void CardLogic::Init(const Config::CardItemData& data, bool isCloudLvUp) {
    // Tested before any field is written, so a template without a skill leaves the card untouched.
    if (data.CardSkillDatas.empty() || !data.CardSkillDatas.front())
        throw Config::ConfigQueryError("card template \"" + data.Name + "\" has no skill");
    SetType(Config::ItemType::Card);
    SetId(data.Id);
    roleName = data.Name;
    SetName(data.Name);
    curCardtype = data.Type;
    isRoleLimit = data.IsRoleLimit;
    curCardLevel = data.Level;
    roleCloudLv = data.CardCloudLv;
    roleHighLv = data.CardHighLv;
    // Runs after SetName so that the log line carries the new name, but before the skill is
    // assigned, so a new card logs its skill as "null".
    SetIsPlayed(false);
    float power = 0;
    // The division is between integers: with roleHighLv 4, a TiXiu card gets 5 and any other type
    // gets 5 / 2 = 2. The type and level must already be copied from the template.
    if (isCloudLvUp)
        power = static_cast<float>(curCardtype == CardType::TiXiu ? roleHighLv + 1 : (roleHighLv + 1) / 2);
    else
        power =
            static_cast<float>(engine::Random::Range(data.PowerValue.MinValue, data.PowerValue.MaxValue + 1));
    SetPowerValue(power);
    // Rounds up, so 6.2 becomes 7 and a whole number stays as it is. A listener on OnPowerValue is
    // told twice during Init, before and after rounding.
    SetPowerValue(std::ceil(powerValue));
    tagId = data.TagId;
    RoleIamgePath_ = data.RoleImagePath;
    // The skill is filled first and assigned last, so cardSkill never points to one whose Init
    // threw.
    auto skill = std::make_shared<CardSkillLogic>();
    skill->Init(*data.CardSkillDatas.front());
    cardSkill = std::move(skill);
}

int CardLogic::GetCardSortValue(CardSortType sortType) const {
    switch (sortType) {
        case CardSortType::Rarity:
            return static_cast<int>(curCardLevel);
        case CardSortType::Power:
            // 7.9 gives 7, so cards whose powers differ only in the fraction share a key; powers
            // set by Init are whole already.
            return static_cast<int>(powerValue);
    }
    return 0;
}

bool CardLogic::CompleteOldCard() {
    // A card that has a skill is never drawn again, so repeated calls are harmless to its level
    // and power.
    if (!NeedsCompletion()) return false;
    try {
        OldCardRole role(*this);
        std::shared_ptr<Config::CardItemData> made =
            ConfigDataMgr::CreateAimRoleCard(Config::CardPackType::Default, role);
        if (!made) return false;
        // Copies, not references, because Init overwrites all three with the template's values.
        const int32_t keptId = Id();
        const std::string keptName = Name();
        const std::string keptPortrait = RoleIamgePath_;
        // With false, the power is drawn from the template's range instead of being worked out
        // from the levels.
        Init(*made, false);
        SetId(keptId);
        SetName(keptName);
        roleName = keptName;
        RoleIamgePath_ = keptPortrait;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("CardLogic: the old card \"" + Name() + "\" could not be completed: " + e.what());
        return false;
    }
}

// Fields are handed over directly, not through the setters, so no listener or log line fires here.
// The strings are the names used in the save; changing one cuts the link to cards already stored
// under it.
void CardLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("isRoleLimit", isRoleLimit);
    ar.Field("tagId", tagId);
    ar.Field("cardSkill", cardSkill);
    ar.Field("roleImagePath", roleImagePath);
    ar.Field("roleName", roleName);
    // The portrait's key as the first saved cards wrote it.
    ar.Field("roleIamgePath", RoleIamgePath_);
    ar.Field("curCardtype", curCardtype);
    ar.Field("curCardLevel", curCardLevel);
    ar.Field("roleCloudLv", roleCloudLv);
    ar.Field("roleHighLv", roleHighLv);
    ar.Field("powerValue", powerValue);
    ar.Field("isPlayed", isPlayed);
}

std::shared_ptr<CardLogic> MakeRoleCard(const CharacterLogic& character) {
    try {
        // Refers to the character without copying it, which is enough because the role is needed
        // only during this call.
        CharacterCardRole role(character);
        std::shared_ptr<Config::CardItemData> made =
            ConfigDataMgr::CreateAimRoleCard(Config::CardPackType::Default, role);
        if (!made) return nullptr;
        auto card = std::make_shared<CardLogic>();
        card->Init(*made, false);
        return card;
    } catch (const std::exception& e) {
        engine::Log::Error("CardLogic: no card of \"" + character.Name() + "\": " + e.what());
        return nullptr;
    }
}

}  // namespace Halvoran

// Stands outside the namespace, hence the qualified class name. The string is the type's name in
// the save registry and has to stay the same if the class is renamed.
ENGINE_SAVE_REGISTER(Halvoran::CardLogic, "CardLogic")
