/*
 * Backs the three static functions with one pointer, so what Install sets is what the next Current
 * or Require sees; a replaced context is not deleted, and Require throws while the pointer is
 * null.
 */
#include "config/tables/ISamsaraQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

ISamsaraQueryContext*& Slot() {
    static ISamsaraQueryContext* context = nullptr;
    return context;
}

}  // namespace

ISamsaraQueryContext* ISamsaraQueryContext::Current() {
    return Slot();
}

ISamsaraQueryContext& ISamsaraQueryContext::Require() {
    if (!Slot())
        throw ConfigQueryError("no player to read the cloud level of (no samsara context installed)");
    return *Slot();
}

void ISamsaraQueryContext::Install(ISamsaraQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
