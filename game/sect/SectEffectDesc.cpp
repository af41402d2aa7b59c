/*
 * Puts the given text into the line's text child; without that child nothing happens.
 */
#include "game/sect/SectEffectDesc.h"

#include "engine/ui/Text.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void SectEffectDesc::Init(const std::string& desc) {
    if (engine::Text* text = WidgetChild<engine::Text>(this, "Desc")) text->SetText(desc);
}

}  // namespace Halvoran
