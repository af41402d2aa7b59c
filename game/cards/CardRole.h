#pragma once
// A character as the card makers see it (Config::ICardRole): its name, profession, levels and portrait.
#include <string>

#include "config/tables/ICardRole.h"

namespace Halvoran {

class CharacterLogic;

class CharacterCardRole : public Config::ICardRole {
public:
    explicit CharacterCardRole(const CharacterLogic& character) : character_(character) {}

    std::string Name() const override;
    int32_t ProfessionId() const override;
    int32_t CloudLv() const override;
    int32_t HighLv() const override;
    Config::SexType Sex() const override;
    int32_t HeadSymbol() const override;

private:
    const CharacterLogic& character_;
};

}  // namespace Halvoran
