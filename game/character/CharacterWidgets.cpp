/*
 * Fills four small widgets from the game's models. Each Init looks its child controls up by name
 * and keeps bare pointers, so it has to run before a refresh can show values; the refreshes then
 * read the character or item they are handed and write texts and sprites. The attribute row
 * decides by the character's type whether it is shown, then picks name and value by the kind it
 * got in Init. Clicks post a message or hide the panel.
 */
#include "game/character/CharacterWidgets.h"

#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kSectName = "[OtherAttr.cb0eb2f1d71c709cb6c64ab8e2d683da]";
constexpr const char* kStandPointName = "[OtherAttr.6eba02c117ae6811bc2a4f47b7d85455]";
constexpr const char* kFavorName = "[OtherAttr.1293aaca9a1b814c7e86bc28a26182f8]";
constexpr const char* kHighLvName = "[OtherAttr.4720cde18c76336916ad761d7de7ff03]";

// Rounds to a whole number, halves away from zero: 2.5 gives 3. Adding 0.0 turns the negative zero
// that rounding -0.3 yields into plain zero, so no "-0" reaches the text.
std::string Whole(double value) {
    return Fmt::Format("{0:0}", std::round(value) + 0.0);
}

}  // namespace

void OtherAttr::Init(InfoType info, AttributeType type) {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtValue = WidgetChild<engine::Text>(this, "Value");
    curInfoType = info;
    curAttrType = type;
}

// A null character hides the row as well, since the cast of a null pointer is null. The next
// partner shows it again, so one row can serve different characters in turn.
void OtherAttr::RefreshInfo(const std::shared_ptr<CharacterLogic>& character) {
    auto* partner = dynamic_cast<PartnerLogic*>(character.get());
    if (!partner) {
        SetActive(gameObject(), false);
        return;
    }
    SetActive(gameObject(), true);
    CharacterLogic& c = *partner;
    std::string name;
    std::string value;
    switch (curInfoType) {
        case InfoType::Attr:
            name = ItemEnum::GetAttrName(curAttrType);
            value = Whole(c.GetCurValue(curAttrType));
            if (curAttrType == AttributeType::Exp) {
                value += "<color=green>(" +
                         GameMgr::GetValueChineseString(c.GetCurValue(AttributeType::ExpIncSpeed), true, 2) +
                         ")</color>";
            } else if (curAttrType == AttributeType::LifeTime) {
                // The green bracket holds the speed while lifetime is below its limit: 59 of 60
                // shows the speed, 60 of 60 shows MAX.
                value += c.LifeTime() < c.LifeTimeLimit()
                             ? "<color=green>(" +
                                   Fmt::Format("{0}", c.GetCurValue(AttributeType::LifeTimeIncSpeed)) +
                                   ")</color>"
                             : std::string("<color=green>(MAX)</color>");
            }
            break;
        case InfoType::Sect:
            name = GameText::GS(kSectName);
            value = c.SectLogic() ? c.SectLogic()->Name() : std::string();
            break;
        case InfoType::StandPoint:
            name = GameText::GS(kStandPointName);
            value = ItemEnum::GetStandPointLv(c.GetCurStandPoint(nullptr));
            break;
        case InfoType::Favorability:
            name = GameText::GS(kFavorName);
            value = Whole(partner->Favorability());
            break;
        case InfoType::HighLv:
            name = GameText::GS(kHighLvName);
            value = ConfigDataMgr::GetPracticeLvNameByLv(c.HighLv(), c.CloudLv());
            break;
        // Any other kind leaves both strings empty, which clears what the row showed before.
        default:
            break;
    }
    SetText(txtName, name);
    SetText(txtValue, value);
}

// The element must be stored before the refresh, which reads it. With no current player the text
// is left as it was.
void ElementInfo::Init(AttributeType ele) {
    eleType = ele;
    txtValue = WidgetChild<engine::Text>(this, "Value");
    RefreshValue(PlayerLogic::Current());
}

void ElementInfo::RefreshValue(const std::shared_ptr<CharacterLogic>& character) {
    if (!character) return;
    SetText(txtValue, Whole(character->GetCurValue(eleType)));
}

void Shenqi::Init(const std::shared_ptr<EquipItemLogic>& logic) {
    btnOnclick = WidgetChild<engine::Button>(this, "Icon");
    rim = WidgetChild<engine::Image>(this, "Rim");
    if (!logic) return;
    // The listener holds the item weakly, so the button does not keep it alive; a click after the
    // item is gone just plays the sound.
    std::weak_ptr<EquipItemLogic> item = logic;
    if (btnOnclick)
        btnOnclick->onClick().AddListener([item] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            // std::any remembers the exact type put in, so a receiver has to take the pointer out
            // as HasSameAttrItemLogic, not as EquipItemLogic.
            if (auto shown = item.lock())
                BagCommon::Post("AttributeWndShowOrHideTalentInfoPanel",
                                std::any(std::static_pointer_cast<HasSameAttrItemLogic>(shown)));
        });
    SetRim(*logic);
}

void Shenqi::RefreshShenqi(const std::shared_ptr<EquipItemLogic>& logic) {
    if (!logic) return;
    SetShenqiIcon(logic);
    SetRim(*logic);
}

Shenqi& Shenqi::SetShenqiId(int value) {
    id = value;
    return *this;
}

Shenqi& Shenqi::SetShenqiIcon(const std::shared_ptr<EquipItemLogic>& logic) {
    if (logic && btnOnclick) logic->SetIconHelp(btnOnclick->gameObject()->GetComponent<engine::Image>(), {});
    return *this;
}

void Shenqi::SetRim(const ItemLogic& logic) {
    if (rim && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(rim, BagCommon::RimName(static_cast<int>(logic.Quality())));
}

void AttrDescPanel::Init() {
    btnBkg = WidgetChild<engine::Button>(this, "Bkg");
    // The listener keeps a bare pointer to the panel, so the button must not outlive it.
    if (btnBkg) btnBkg->onClick().AddListener([this] { SetActive(gameObject(), false); });
}

}  // namespace Halvoran
