/*
 * Holds the installed mission context in one static pointer shared by the three functions: Install
 * overwrites it, Current may return null, and Require throws instead. The pointer is borrowed and
 * not deleted here.
 */
#include "config/tables/IMissionQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

IMissionQueryContext*& Slot() {
    static IMissionQueryContext* context = nullptr;
    return context;
}

}  // namespace

IMissionQueryContext* IMissionQueryContext::Current() {
    return Slot();
}

IMissionQueryContext& IMissionQueryContext::Require() {
    if (!Slot()) throw ConfigQueryError("no player to pick a mission for (no mission context installed)");
    return *Slot();
}

void IMissionQueryContext::Install(IMissionQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
