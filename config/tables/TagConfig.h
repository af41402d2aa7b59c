/*
 * Holds the tags as a plain list of strings in table order, identified by its config type and
 * visited as one field.
 */
#pragma once
// The vocabulary of art tags.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class TagConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::TagConfig;
    std::vector<std::string> Tags;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
