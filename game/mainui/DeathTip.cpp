/*
 * Fills the gravestone's widgets with the texts and portrait of a dead character. Init has to run
 * first, as it looks up the widgets the two setters write to. SetDeathHead turns the character
 * into a sprite name and has the resource manager load it into the image.
 */
#include "game/mainui/DeathTip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;

void DeathTip::Init() {
    txtDeathOption = WidgetChild<engine::Text>(this, "Rim/EventOption/Info");
    txtDeadName = WidgetChild<engine::Text>(this, "Rim/DeathIconRim/DeadName");
    txtDeadDescription = WidgetChild<engine::Text>(this, "Rim/Description");
    imgDeathHead = WidgetChild<engine::Image>(this, "Rim/DeathIconRim/Head");
}

void DeathTip::SetDeathOption(const std::string& deathOption, const std::string& deadName,
                              const std::string& deadDescription) {
    SetText(txtDeathOption, deathOption);
    // The suffix means "the grave of", so a partner named A reads "A之墓".
    SetText(txtDeadName, TextFormat::Format("{0}之墓", deadName));
    SetText(txtDeadDescription, deadDescription);
}

void DeathTip::SetDeathHead(const std::shared_ptr<CharacterLogic>& character) {
    // Without a character the image keeps the portrait it had.
    if (!character || !imgDeathHead) return;
    ResMgr::Instance()->SetSpriteHelp(imgDeathHead, HeadPictureName(*character));
}

std::string DeathTip::HeadPictureName(const CharacterLogic& character) {
    // Sex 1 with portrait 3 gives "HeadPicture_1_3"; the sprite assets have to follow this
    // pattern.
    return "HeadPicture_" + std::to_string(static_cast<int>(character.CharacterSex())) + "_" +
           std::to_string(character.HeadSymbol());
}

}  // namespace Halvoran
