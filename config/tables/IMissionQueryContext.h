#pragma once
// What the mission picker reads of the current player beyond IConfigQueryContext: its practice level
// and its sect's rank. The game core installs it next to the query context; tests install a fake.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class IMissionQueryContext {
public:
    virtual ~IMissionQueryContext() = default;

    // The player's practice level (highLv).
    virtual int HighLv() const = 0;
    // Whether the player belongs to a sect, and that sect's rank.
    virtual bool HasSect() const = 0;
    virtual Config::SectLv SectRank() const = 0;

    static IMissionQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static IMissionQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(IMissionQueryContext* context);
};

}  // namespace Halvoran::Config
