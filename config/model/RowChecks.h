#pragma once
// Load-time checks that many tables share.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config::RowChecks {

// Lookups by id take the first row, so a second row of an id would never be found. Rows may be held by
// value or by pointer; null rows are skipped.
template <typename List>
void CheckUniqueIds(const List& rows, const std::string& list, std::vector<std::string>& problems) {
    std::map<int32_t, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int32_t id;
        if constexpr (requires { rows[i]->Id; }) {
            if (!rows[i]) continue;
            id = rows[i]->Id;
        } else {
            id = rows[i].Id;
        }
        auto [at, fresh] = seen.emplace(id, i);
        if (!fresh)
            problems.push_back(list + "[" + std::to_string(i) + "].Id: " + std::to_string(id) +
                               " is already the Id of " + list + "[" + std::to_string(at->second) + "]");
    }
}

// The yearly lifetime change is -1 and is read rounded up, so a percentage of it either gives a life that
// never ends or changes nothing: lifetime buffs must be flat. `place` names the buff's Type field.
template <typename Buff>
void CheckFlatLifetime(const Buff& buff, const std::string& place, std::vector<std::string>& problems) {
    if (buff.Type == AttributeType::LifeTimeIncSpeed && buff.IsPercent)
        problems.push_back(place + ": a percentage of the yearly lifetime change (-1); give flat lifetime");
}

}  // namespace Halvoran::Config::RowChecks
