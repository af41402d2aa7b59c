#pragma once
// Gives the card makers of the config layer freshly generated characters: the character manager spawns
// one from the template and the card reads it through the card-role view.
#include "config/tables/ICardMakerContext.h"

namespace Halvoran {

class CardMakerContext : public Config::ICardMakerContext {
public:
    std::unique_ptr<Config::ICardRole> SpawnCharacter(const Config::CharacterTemplateData& data) override;

    // Puts the game's context in place for the rest of the run.
    static void Install();
};

}  // namespace Halvoran
