#pragma once
// Fills a table from its JSON text, strictly: an unknown field, a value of the wrong type or a missing
// required field is an error naming the source, the row index and the field path
// ("content/config/TalentConfig.json: Talents[12].Rates: expected a list of numbers"). Reading goes
// on after an error so that one pass reports every problem of the table.
#include <string>
#include <string_view>
#include <vector>

namespace Halvoran::Config {

class ConfigTable;
class ObjectAccess;

class JsonFieldReader {
public:
    // The tag key of rows whose class is one of several subclasses.
    static constexpr const char* kTypeTag = "$type";

    // True when the text fits the table without a single error; each error is appended as one line.
    static bool Read(ConfigTable& table, std::string_view text, const std::string& source,
                     std::vector<std::string>& errors);
    // The same for one object that is not a table (a record stored inside other data).
    static bool ReadObject(ObjectAccess& object, std::string_view text, const std::string& source,
                           std::vector<std::string>& errors);
};

}  // namespace Halvoran::Config
