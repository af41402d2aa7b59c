/*
 * One command that checks a named figure in the open character window against the character it
 * shows. The argument selects a branch that builds an Expectation: the figure formatted from the
 * model, and the text read from a fixed label or from a row found by FindRow. A single comparison
 * at the end then decides for all branches, by equality or by containment. The result is empty on
 * a pass and otherwise names both texts.
 */
#include "journeys/character/CharacterScriptCommands.h"

#include <any>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrInfo.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Config::AttributeType;

// Gives null both when there is no UI and when the UI has no such window, so callers need one
// test.
AttributeWnd* OpenWindow() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    return ui ? ui->Get<AttributeWnd>() : nullptr;
}

// A missing text reads as empty, which turns it into a reported mismatch instead of a crash.
std::string TextOf(const engine::Text* text) {
    return text ? text->text() : std::string();
}

std::string TwoDecimals(double value) {
    char buffer[64];
    // Adding 0.0 turns a negative zero into a plain one, so an empty sum cannot read "-0.00".
    std::snprintf(buffer, sizeof buffer, "%.2f", value + 0.0);
    return buffer;
}

// Fifteen significant digits without trailing zeros: 12.50 gives "12.5", and 0.1 + 0.2 gives "0.3"
// because the rounding error lies beyond the last digit.
std::string Shortest(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// A row of the shown character's column picked by what it shows.
const AttrInfo* FindRow(const AttributeWnd& wnd, InfoType info, AttributeType attr, OtherInfoType other,
                        int point) {
    // The first matching row wins. Of attr, other and point, only the one belonging to the row's
    // kind is compared, so callers pass arbitrary values for the rest.
    for (const AttrInfo* row : wnd.ShownRows()) {
        if (row->CurInfoType() != info) continue;
        if (info == InfoType::Attr && row->AttrType() != attr) continue;
        if (info == InfoType::Other && row->OtherInfoType() != other) continue;
        if (info == InfoType::StandPoint && row->StandPointIndex() != point) continue;
        return row;
    }
    return nullptr;
}

// What the model holds for a shown figure, as the figure reads on screen, and where it is shown.
struct Expectation {
    std::string figure;
    std::string shown;
    bool whole = false;  // the text is the figure alone, else the figure is part of it
};

std::string ExpectCharacterShown(const Args& args) {
    if (args.size() != 1)
        return "expected one of Name Realm Exp Renown ExpIncSpeed PracticeInc MoneyIncSpeed Money CurLife "
               "LifeTime "
               "LifeAdd LifeLimit StandPoint0 StandPoint1 StandPoint2";
    AttributeWnd* wnd = OpenWindow();
    if (!wnd) return "the character window is not open";
    const std::shared_ptr<CharacterLogic>& c = wnd->CurCharacter();
    if (!c) return "the character window shows nobody";
    const std::string& what = args[0];
    // Compares the pointers, so it is true only when the window shows the current player's own
    // object. This selects which name and level labels are read.
    const bool isPlayer = c == std::static_pointer_cast<CharacterLogic>(PlayerLogic::Current());
    auto rowText = [&](InfoType info, AttributeType attr, OtherInfoType other, int point) -> std::string {
        const AttrInfo* row = FindRow(*wnd, info, attr, other, point);
        return row ? TextOf(row->txtValue) : std::string("<no such row>");
    };
    // Adds the second cell (index 1) of the attribute from the entry, event, buff and equipment
    // stores. Parts of 0.5 and 1.25 give "1.75%".
    auto percentSum = [&](AttributeType attr) {
        double sum = 0;
        for (AttrStore* store :
             {&c->EntryEffectAttr(), &c->EventEffectAttr(), &c->BuffEffectAttr(), &c->EquipEffectAttr()})
            sum += AttrStoreHelp::Cell(*store, attr, 1);
        return TwoDecimals(sum) + "%";
    };
    Expectation e;
    if (what == "Name") {
        // There are three name labels: the player's, the partner's and one for everybody else. The
        // player is tested first.
        e = {c->Name(),
             TextOf(isPlayer                                                     ? wnd->m_PlayerNameText
                    : c->RelationshipType() == Config::RelationshipType::Partner ? wnd->m_PartnerNameText
                                                                                 : wnd->m_OtherNameText),
             true};
    } else if (what == "Realm") {
        e = {ConfigDataMgr::GetPracticeLvNameByLv(c->HighLv(), c->CloudLv()),
             TextOf(isPlayer ? wnd->m_LvText : wnd->m_OtherLvText), true};
    } else if (what == "Exp") {
        e = {GameMgr::GetValueChineseString(c->Exp(), false, 2), TextOf(wnd->m_PExpValueText), true};
    } else if (what == "Renown") {
        // The model's value is rounded down before it is formatted, so 120.9 is looked for as
        // "120".
        e = {Shortest(std::floor(c->Renown())), TextOf(wnd->m_RenownText)};
    } else if (what == "ExpIncSpeed" || what == "PracticeInc" || what == "MoneyIncSpeed") {
        const AttributeType attr = what == "ExpIncSpeed"   ? AttributeType::ExpIncSpeed
                                   : what == "PracticeInc" ? AttributeType::PracticeInc
                                                           : AttributeType::MoneyIncSpeed;
        e = {percentSum(attr), rowText(InfoType::Attr, attr, OtherInfoType::Coin, 0)};
    } else if (what == "Money") {
        // Atk is only a filler here, since FindRow ignores the attribute for rows of the Other
        // kind.
        e = {GameMgr::GetValueChineseString(c->Money(), true, 2),
             rowText(InfoType::Other, AttributeType::Atk, OtherInfoType::Coin, 0)};
    } else if (what == "CurLife") {
        e = {GameMgr::GetValueChineseString(c->LifeTime(), true, 0),
             rowText(InfoType::Attr, AttributeType::CurLife, OtherInfoType::Coin, 0)};
    } else if (what == "LifeTime") {
        e = {GameMgr::GetValueChineseString(AttrStoreHelp::Cell(c->InitialAttr(), AttributeType::LifeTime, 0),
                                            false, 2),
             rowText(InfoType::Attr, AttributeType::LifeTime, OtherInfoType::Coin, 0), true};
    } else if (what == "LifeAdd") {
        // Asks only that the row exists and shows a percent sign; the number itself is not
        // compared.
        e = {"%", rowText(InfoType::Other, AttributeType::Atk, OtherInfoType::LifeAdd, 0)};
    } else if (what == "LifeLimit") {
        e = {GameMgr::GetValueChineseString(c->LifeTimeLimit(), true, 2),
             rowText(InfoType::Other, AttributeType::Atk, OtherInfoType::LifeLimit, 0)};
    } else if (what.rfind("StandPoint", 0) == 0 && what.size() == 11 && what[10] >= '0' && what[10] <= '2') {
        // The condition above admits only the digits 0 to 2, so the index stays inside the three
        // kinds below.
        const int point = what[10] - '0';
        // The order ties the digit in the argument to a kind: 0 is Justice, 1 is Normal and 2 is
        // Evil. The same digit also selects the row by its index.
        const Config::StandPoint kinds[] = {Config::StandPoint::Justice, Config::StandPoint::Normal,
                                            Config::StandPoint::Evil};
        // A kind that has no entry counts as 0 and is expected as "(+0)".
        auto it = c->StandPointDic().find(kinds[point]);
        e = {"(+" + Shortest(it != c->StandPointDic().end() ? it->second : 0.0) + ")",
             rowText(InfoType::StandPoint, AttributeType::Atk, OtherInfoType::Coin, point)};
    } else {
        return "the character window shows no " + what;
    }
    // Some rows carry more than the figure, so unless whole is set it is enough that the shown
    // text contains it.
    const bool ok = e.whole ? e.shown == e.figure : e.shown.find(e.figure) != std::string::npos;
    if (ok) return "";
    return "the window shows \"" + e.shown + "\" for " + what + " where the model holds " + e.figure;
}

}  // namespace

void CharacterScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-character-shown", ExpectCharacterShown);
}

}  // namespace Halvoran
