/*
 * Hands the record's id, remaining effect times and text to the save archive under fixed names,
 * and registers the class.
 */
#include "game/sect/SectEventRecordPara.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SectEventRecordPara::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("effectLeftTimeList", effectLeftTimeList);
    ar.Field("eventDesc", eventDesc);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectEventRecordPara, "SectEventRecordPara")
