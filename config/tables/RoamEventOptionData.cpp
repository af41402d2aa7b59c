/*
 * Visits an option's button, texts and effects; the order of Options matters, since the dialog
 * query reads its first entry alone.
 */
#include "config/tables/RoamEventOptionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamEventOptionData::Visit(FieldVisitor& v) {
    Field(v, "OptionType", OptionType);
    Field(v, "ConfirmBtnType", ConfirmBtnType);
    Field(v, "OptionInfo", OptionInfo);
    Field(v, "UpInfo", UpInfo);
    Field(v, "Options", Options);
}

}  // namespace Halvoran::Config
