/*
 * Stores the growth context that was installed last, without owning it. Install has to run before
 * Require, which otherwise throws; after Install with null, Require throws again and Current
 * returns null.
 */
#include "config/tables/IGrowthQueryContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

IGrowthQueryContext*& Slot() {
    static IGrowthQueryContext* context = nullptr;
    return context;
}

}  // namespace

IGrowthQueryContext* IGrowthQueryContext::Current() {
    return Slot();
}

IGrowthQueryContext& IGrowthQueryContext::Require() {
    if (!Slot())
        throw ConfigQueryError("no player to read the cloud-level factor of (no growth context installed)");
    return *Slot();
}

void IGrowthQueryContext::Install(IGrowthQueryContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
