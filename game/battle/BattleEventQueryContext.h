#pragma once
// Answers the event trigger rules' questions about the current player and the running battle.
// Start-up installs it next to the table query context.
#include "config/tables/IEventQueryContext.h"

namespace Halvoran {

class BattleEventQueryContext : public Config::IEventQueryContext {
public:
    double TotalLifeTime() const override;
    int HighLv() const override;
    bool IsInBattle() const override;
    double BattleTime() const override;
    bool HasRightLeader() const override;
    // Player reads the player, Enemy the battle's right leader; 0 for anyone missing.
    double CurValue(Config::RoleType role, Config::AttributeType type) const override;
    double CurHpLimit(Config::RoleType role) const override;

    static void Install();
    static void Uninstall();
};

}  // namespace Halvoran
