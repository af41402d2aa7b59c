/*
 * Hands the attribute groups, the count rows, the advance rates, the entry rows and the name lists
 * to a visitor under their table names. None is marked required, so queries must cope with empty
 * lists and zero rates.
 */
#include "config/tables/XinfaAffixConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaAffixConfig::Visit(FieldVisitor& v) {
    Field(v, "BattleAttrs", BattleAttrs);
    Field(v, "EarningsAttrs", EarningsAttrs);
    Field(v, "PracticeAttrs", PracticeAttrs);
    Field(v, "MainAttrs", MainAttrs);
    Field(v, "ViceAttrs", ViceAttrs);
    Field(v, "ExtraAttrs", ExtraAttrs);
    Field(v, "ViceCountForQuas", ViceCountForQuas);
    Field(v, "ExtraCountForQuas", ExtraCountForQuas);
    Field(v, "AddViceEntryRate", AddViceEntryRate);
    Field(v, "AddExtraEntryRate", AddExtraEntryRate);
    Field(v, "EntryDatas", EntryDatas);
    Field(v, "NormalNames", NormalNames);
    Field(v, "AffixNameHelpLib", AffixNameHelpLib);
}

}  // namespace Halvoran::Config
