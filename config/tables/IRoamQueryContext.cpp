/*
 * Stores the roam context in a single process-wide slot that Install replaces and Current reads as
 * it is, null included; Require turns a null slot into a ConfigQueryError.
 */
#include "config/tables/IRoamQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

IRoamQueryContext*& Slot() {
    static IRoamQueryContext* context = nullptr;
    return context;
}

}  // namespace

IRoamQueryContext* IRoamQueryContext::Current() {
    return Slot();
}

IRoamQueryContext& IRoamQueryContext::Require() {
    if (!Slot()) throw ConfigQueryError("no player to draw a roam event for (no roam context installed)");
    return *Slot();
}

void IRoamQueryContext::Install(IRoamQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
