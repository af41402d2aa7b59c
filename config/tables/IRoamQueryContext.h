#pragma once
// What the roam event draw reads of the current player beyond IConfigQueryContext: its profession.
// The game core installs it next to the query context; tests install a fake.
#include <cstdint>

namespace Halvoran::Config {

class IRoamQueryContext {
public:
    virtual ~IRoamQueryContext() = default;

    // The Id of the player's profession (a ProfessionConfig row).
    virtual int32_t ProfessionId() const = 0;

    static IRoamQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static IRoamQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(IRoamQueryContext* context);
};

}  // namespace Halvoran::Config
