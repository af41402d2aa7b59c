#pragma once
// What the samsara queries read of the current player beyond IConfigQueryContext: its cloud level.
// The game core installs it next to the query context; tests install a fake.
#include <cstdint>

namespace Halvoran::Config {

class ISamsaraQueryContext {
public:
    virtual ~ISamsaraQueryContext() = default;

    // The player's cloud level (cloudLv).
    virtual int32_t CloudLv() const = 0;

    static ISamsaraQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static ISamsaraQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(ISamsaraQueryContext* context);
};

}  // namespace Halvoran::Config
