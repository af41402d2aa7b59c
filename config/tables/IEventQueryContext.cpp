/*
 * Holds the event context as a borrowed pointer shared by all callers. Code that can do without a
 * player or battle checks Current for null; Require turns a missing context into a
 * ConfigQueryError.
 */
#include "config/tables/IEventQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

IEventQueryContext*& Slot() {
    static IEventQueryContext* context = nullptr;
    return context;
}

}  // namespace

IEventQueryContext* IEventQueryContext::Current() {
    return Slot();
}

IEventQueryContext& IEventQueryContext::Require() {
    if (!Slot())
        throw ConfigQueryError("no player or battle to judge an event on (no event context installed)");
    return *Slot();
}

void IEventQueryContext::Install(IEventQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
