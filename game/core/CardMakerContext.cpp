/*
 * Lets the config layer obtain characters through an interface: Install registers one context, and
 * SpawnCharacter wraps what the character manager makes in an adapter that answers the card's
 * reads from the character itself.
 */
#include "game/core/CardMakerContext.h"

#include <memory>
#include <string>

#include "config/tables/ICardRole.h"
#include "config/tables/RelationshipType.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/character/ProfessionLogic.h"

namespace Halvoran {

namespace {

// A spawned character as the card makers see it; holds the character while the card is made.
class CharacterCardRole : public Config::ICardRole {
public:
    explicit CharacterCardRole(std::shared_ptr<NpcLogic> character) : character_(std::move(character)) {}

    std::string Name() const override { return character_->Name(); }
    int32_t ProfessionId() const override {
        // A character may have no profession; the card then gets id 0.
        const auto& profession = character_->Profession();
        return profession ? profession->Id() : 0;
    }
    int32_t CloudLv() const override { return character_->CloudLv(); }
    int32_t HighLv() const override { return character_->HighLv(); }
    Config::SexType Sex() const override { return character_->CharacterSex(); }
    int32_t HeadSymbol() const override { return character_->HeadSymbol(); }

private:
    std::shared_ptr<NpcLogic> character_;
};

}  // namespace

std::unique_ptr<Config::ICardRole> CardMakerContext::SpawnCharacter(
    const Config::CharacterTemplateData& data) {
    auto character = CharacterMgr::SpawnCharacter(Config::RelationshipType::None, data, -1, -1);
    // A failed spawn has to stop here, because the adapter dereferences its character without
    // checking.
    if (!character) return nullptr;
    return std::make_unique<CharacterCardRole>(std::move(character));
}

void CardMakerContext::Install() {
    // The function-local static outlives this call, so the registered pointer stays valid, and a
    // second Install passes the same object.
    static CardMakerContext context;
    Config::ICardMakerContext::Install(&context);
}

}  // namespace Halvoran
