#pragma once
// The starting favour an event option gives a character it brings in: the aim's attribute compared with
// a value gives the success or the fail favour.
#include <memory>

#include "config/tables/EventOptionData.h"

namespace Halvoran {

class CharacterLogic;

class FavorDegree {
public:
    Config::AttributeType attrType = Config::AttributeType::Atk;
    Config::RoleType role = Config::RoleType::Player;
    Config::CompareType compareType = Config::CompareType::More;
    float value = 0;
    float success = 0;
    float fail = 0;

    void Init(const Config::JudgeFavorDegree& degree);
    // The player for Player; the right-hand leader of a running battle for Enemy; else none.
    std::shared_ptr<CharacterLogic> GetAim() const;
    // 0 without an aim.
    float GetFavor() const;
};

}  // namespace Halvoran
