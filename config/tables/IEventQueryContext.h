#pragma once
// What the event trigger rules read of the current player and of the running battle, which live above
// the config layer. The game core installs it next to the query context; tests install a fake.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class IEventQueryContext {
public:
    virtual ~IEventQueryContext() = default;

    // The player's total lifetime in years and practice level.
    virtual double TotalLifeTime() const = 0;
    virtual int HighLv() const = 0;
    // Whether a battle runs, its elapsed time, and whether it has an opposing leader.
    virtual bool IsInBattle() const = 0;
    virtual double BattleTime() const = 0;
    virtual bool HasRightLeader() const = 0;
    // Effective attribute value and hp limit of the player (Player) or the opposing leader (Enemy).
    virtual double CurValue(RoleType role, AttributeType type) const = 0;
    virtual double CurHpLimit(RoleType role) const = 0;

    static IEventQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static IEventQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(IEventQueryContext* context);
};

}  // namespace Halvoran::Config
