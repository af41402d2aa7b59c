/*
 * Saves and loads a date through one path, as a pair of ticks and a flag.
 */
#include "engine/save/DateTimeValue.h"

#include <cstdint>
#include <utility>

#include "engine/save/Archive.h"
#include "engine/time/DateTime.h"

namespace engine {

void SerializeValue(save::Archive& ar, DateTime& time) {
    std::pair<int64_t, bool> stored{time.Ticks(), time.kind() == DateTime::Kind::Utc};
    ar.Value(stored);
    // A failed read leaves the date untouched; any kind but Utc comes back as Local.
    if (ar.IsReading() && !ar.Failed())
        time = DateTime(stored.first, stored.second ? DateTime::Kind::Utc : DateTime::Kind::Local);
}

}  // namespace engine
