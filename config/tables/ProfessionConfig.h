/*
 * Declares the profession table, one list of rows that its Visit override hands to a field
 * visitor.
 */
#pragma once
// The professions a character may have.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/ProfessionData.h"

namespace Halvoran::Config {

class ProfessionConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::ProfessionConfig;
    // Rows are held by value, so growing the vector can invalidate pointers and references to
    // them.
    std::vector<ProfessionData> Professions;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
