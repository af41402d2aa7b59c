/*
 * Fills the card and closes it again. Init finds the widgets and hooks the tap, and has to run
 * before Show, which writes through the pointers it stored. Show and OnClick are a pair: one
 * pauses time, the other resumes it, and finishAc carries the closing actions from the first to
 * the second.
 */
#include "game/character/RelationshipTip.h"

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/DeathTip.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

namespace {

std::string Fill(const char* key, const std::string& value) {
    return GameText::Format("RelationshipTip", key, {value});
}

// A failed table query is logged and gives an empty text. Show calls this after it has paused
// time, so letting the exception out would leave time stopped behind a half-filled card.
std::string PracticeLvName(const CharacterLogic& c) {
    try {
        return ConfigDataMgr::GetPracticeLvNameByLv(c.HighLv(), c.CloudLv());
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RelationshipTip: ") + e.what());
        return {};
    }
}

}  // namespace

void RelationshipTip::Init() {
    imgIcon = WidgetChild<engine::Image>(this, "Rim/HeadRim/Icon");
    txtName = WidgetChild<engine::Text>(this, "Rim/Name");
    txtLv = WidgetChild<engine::Text>(this, "Rim/Lv");
    txtSect = WidgetChild<engine::Text>(this, "Rim/Sect");
    txtRelationship = WidgetChild<engine::Text>(this, "Rim/Relationship");
    txtInfo = WidgetChild<engine::Text>(this, "InfoRim/Info");
    button_ = WidgetChild<engine::Button>(this, "");
    if (button_) button_->onClick().AddListener([this] { OnClick(); });
}

void RelationshipTip::Show(const std::shared_ptr<CharacterLogic>& character, const std::string& info,
                           std::function<void()> roamEventCallBack) {
    // Checked before anything changes, so a null character neither pauses time nor queues the
    // callback.
    if (!character) {
        engine::Log::Error("RelationshipTip: no character to show");
        return;
    }
    IGameMgr::Current().ChangeTimePauseState(true);
    // Added, not replaced: two calls of Show before one tap leave two actions, and that tap runs
    // both in the order given.
    if (roamEventCallBack) finishAc.push_back(std::move(roamEventCallBack));
    SetWndState(true);
    if (imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, DeathTip::HeadPictureName(*character));
    SetText(txtName, Fill("[RelationshipTip.96b8b5096ea2b4eab9ce842a5c23cb34]", character->Name()));
    SetText(txtLv, Fill("[RelationshipTip.0531d58d92413ef56044bf0291f4e2d4]", PracticeLvName(*character)));
    const auto& sect = character->SectLogic();
    SetText(txtSect, sect ? Fill("[RelationshipTip.4ebfc0cd3ab0bc1f7f7d6883cf56dd5b]", sect->Name())
                          : GameText::GS("[RelationshipTip.1f36bc9694fe34fd9282dcc66a4c57be]"));
    // The cast picks out partners; any other character gets the fixed text instead of a
    // relationship name.
    SetText(txtRelationship, dynamic_cast<const PartnerLogic*>(character.get())
                                 ? Fill("[RelationshipTip.8bd93b740b415d183684ecb9a712d8aa]",
                                        ItemEnum::GetRelationshipName(character->RelationshipType()))
                                 : GameText::GS("[RelationshipTip.8d7582f1703cd3727d0b427982148897]"));
    SetText(txtInfo, info);
}

void RelationshipTip::OnClick() {
    // Resumed before the actions run, so that an action showing the card again keeps the pause its
    // Show makes.
    IGameMgr::Current().ChangeTimePauseState(false);
    PlaySound(LibSounds::NormalButton);
    SetWndState(false);
    // Taken first, so that an action showing the card again keeps its own.
    auto actions = std::move(finishAc);
    // A moved-from vector has no guaranteed content, so it is emptied outright before an action
    // can add to it.
    finishAc.clear();
    for (auto& action : actions)
        if (action) action();
}

}  // namespace Halvoran
