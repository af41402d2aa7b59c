/*
 * Holds the single process-wide pointer to the installed query context, without owning it; Require
 * turns a null into an exception.
 */
#include "config/model/IConfigQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

// Returns a reference to the pointer itself, so that Install can replace it.
IConfigQueryContext*& Slot() {
    static IConfigQueryContext* context = nullptr;
    return context;
}

}  // namespace

IConfigQueryContext* IConfigQueryContext::Current() {
    return Slot();
}

IConfigQueryContext& IConfigQueryContext::Require() {
    if (!Slot()) throw ConfigQueryError("no player and account record to query (no query context installed)");
    return *Slot();
}

void IConfigQueryContext::Install(IConfigQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
