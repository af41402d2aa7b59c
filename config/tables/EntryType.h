#pragma once
// Which entries of a cultivation art: its main entry, a vice entry or an extra entry. It counts from
// -1 (None), so it carries its own name mapping instead of HALVORAN_CONFIG_ENUM.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

class FieldVisitor;

enum class EntryType : int { None = -1, Main = 0, Vice, Extra };

// The member names in order from None; a name's index is its value + 1.
const EnumNames& EntryTypeNames();
void VisitValue(FieldVisitor& v, EntryType& x);

}  // namespace Halvoran::Config
