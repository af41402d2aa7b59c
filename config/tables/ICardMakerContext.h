#pragma once
// How the card makers get a freshly generated character to put on a card: the game's character
// manager spawns one from a template (no relationship, level and profession chosen by it), which lives
// above the config layer. The game installs it; tests install a fake.
#include <memory>

namespace Halvoran::Config {

class ICardRole;
struct CharacterTemplateData;

class ICardMakerContext {
public:
    virtual ~ICardMakerContext() = default;

    // A new character of the template.
    virtual std::unique_ptr<ICardRole> SpawnCharacter(const CharacterTemplateData& data) = 0;

    static ICardMakerContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static ICardMakerContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(ICardMakerContext* context);
};

}  // namespace Halvoran::Config
