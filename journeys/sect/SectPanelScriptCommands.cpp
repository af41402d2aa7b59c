/*
 * Gives journey scripts commands that compare the sect's open panels with the sect and player they
 * are meant to show, plus one that adds contribution. A check finds its panel through the UI
 * component, fetches the player's sect, recomputes what the panel ought to display and returns a
 * message at the first difference, or an empty string if there is none. List lengths are compared
 * before or beside the single entries, so that a missing row is reported as such. The commands
 * keep nothing between calls, and each panel has to be open already when its check runs.
 */
#include "journeys/sect/SectPanelScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/SectEnums.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectBuildPanel.h"
#include "game/sect/SectChallengePanel.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPanel.h"
#include "game/sect/SectInfoDetail.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"
#include "game/sect/SpRateRim.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::SectPanelScriptCommands {
namespace {

using ScriptCommandSupport::Number;
using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;
using Config::SectPosition;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Answers null both when there is no UI component and when Get finds no form, so one null test in
// the caller covers both.
template <typename T>
T* OpenForm() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<T>() : nullptr;
}

// A missing label counts as not containing the part, so the caller reports a mismatch and nothing
// is read through a null pointer.
bool Contains(engine::Text* text, const std::string& part) {
    return text && text->text().find(part) != std::string::npos;
}

// Drops the fraction, so 1234.9 becomes "1234". Calling to_string on the double itself would give
// "1234.900000", which the points line is not expected to hold.
std::string WholeText(double v) {
    return std::to_string(static_cast<long long>(v));
}

std::string GiveContribution(const Args& args) {
    auto n = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!n || *n < 0) return "expected one amount";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Adds to what the player has; ExpectPost and the other checks do not depend on the amount.
    player->SetSectContribution(player->SectContribution() + *n);
    return "";
}

std::string ExpectPost(const Args& args) {
    if (args.size() != 1) return "expected a post";
    auto post = EnumNamesOf(SectPosition{}).Parse(args[0]);
    if (!post) return "no post " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return "the player has no sect";
    // Parse gives the post as a number, so the player's post is turned into one too before they
    // are compared.
    const int mine = static_cast<int>(player->SectPosition());
    if (mine == *post) return "";
    return "the player holds " + std::string(EnumNamesOf(SectPosition{}).NameOf(mine));
}

std::string ExpectPointsAbove(const Args& args) {
    auto v = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!v) return "expected one amount";
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return "the player has no sect";
    // Strictly above: 100 points fail for a value of 100.
    if (sect->SectDetails() > *v) return "";
    return "the sect has " + std::to_string(sect->SectDetails()) + " points";
}

// Checks the name, the points and the visible area, the last by deriving from the sect's state
// which area should be up.
std::string ExpectBuildPanelShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectBuildPanel* panel = OpenForm<SectBuildPanel>();
    if (!panel) return "the building panel is not open";
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return "the player has no sect";
    if (TextOf(panel->m_SectNameText) != sect->Name())
        return "the panel shows the sect " + TextOf(panel->m_SectNameText);
    if (!Contains(panel->m_SectDetailInfoText, WholeText(sect->SectDetails())))
        return "the points line reads " + TextOf(panel->m_SectDetailInfoText) + " for " +
               WholeText(sect->SectDetails());
    const double limit = SectLogic::GetUpGradeNextLevelDetails(sect->SectLv());
    // Area 0 stands until a stand point is chosen. After that it is 2 for a sect whose level is
    // not One and whose points reach the limit, else 1. With a limit of 500, 500 points ask for
    // area 2 and 499 for area 1; at level One both ask for area 1.
    const int expected = !sect->UpGradeStandPointChoosed()                                       ? 0
                         : sect->SectLv() != Config::SectLv::One && sect->SectDetails() >= limit ? 2
                                                                                                 : 1;
    if (panel->ShownArea() != expected)
        return "the panel shows area " + std::to_string(panel->ShownArea()) + ", the sect asks for " +
               std::to_string(expected);
    return "";
}

std::string ExpectDetailsShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectInfoDetail* form = OpenForm<SectInfoDetail>();
    if (!form) return "the details are not open";
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return "the player has no sect";
    if (TextOf(form->m_SectNameText) != sect->Name())
        return "the form shows the sect " + TextOf(form->m_SectNameText);
    // Comes first because the loop below stops at the shorter list and would pass over a missing
    // badge in silence.
    if (form->spRateRimList.size() != sect->SectStandPointDic().size())
        return std::to_string(form->spRateRimList.size()) + " rate badges for " +
               std::to_string(sect->SectStandPointDic().size()) + " stand points";
    // Each badge shows its stand point's share of the sect, in the order the model gives them.
    const auto percents = SectInfoDetail::RatePercents(*sect);
    // Bounded by both lists, since the number of percentages was not compared with the number of
    // badges.
    for (std::size_t i = 0; i < percents.size() && i < form->spRateRimList.size(); ++i) {
        const std::string shown = TextOf(form->spRateRimList[i]->txtRatePercent);
        const std::string expected = std::to_string(percents[i].second) + "%";
        if (shown != expected) return "badge " + std::to_string(i) + " reads " + shown + ", not " + expected;
    }
    return "";
}

// Counts the holders who deserve a row, then the rows on the panel, and compares totals and names.
// The player's own row is counted apart, because it depends on whether his post has holders.
std::string ExpectChallengeShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectChallengePanel* panel = OpenForm<SectChallengePanel>();
    if (!panel) return "the members are not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!player || !sect) return "the player has no sect";
    size_t holders = 0;
    bool postHasHolders = false;
    for (const auto& h : sect->SectPositionLogics()) {
        // Waimen members get no row, so they are left out of the total. As a result a player who
        // is Waimen finds no holders of his post and must not have a row either.
        if (!h || h->SectPosition() == SectPosition::Waimen) continue;
        ++holders;
        postHasHolders = postHasHolders || h->SectPosition() == player->SectPosition();
    }
    size_t rows = 0, mine = 0;
    for (const auto& [post, list] : panel->sectPositionUis)
        for (SectPositionUI* row : list) {
            if (!row) continue;
            ++rows;
            // The player's row has to read his full name; another row reads last name, then first
            // name. A row with neither player nor logic still counts, but its name is not
            // compared.
            if (row->isPlayer) {
                ++mine;
                if (TextOf(row->txtName) != player->Name())
                    return "the player's row reads " + TextOf(row->txtName);
            } else if (row->logic &&
                       TextOf(row->txtName) != row->logic->LastName() + row->logic->FirstName()) {
                return "a holder's row reads " + TextOf(row->txtName);
            }
        }
    // The player's row is part of this total, so it takes a place among the rows and does not add
    // one. For 10 holders and a player whose post has holders, 10 rows are expected, one of them
    // his.
    if (rows != holders) return std::to_string(rows) + " rows for " + std::to_string(holders) + " holders";
    if (mine != (postHasHolders ? 1u : 0u)) return std::to_string(mine) + " rows show the player";
    return "";
}

std::string ExpectFacilitiesShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectFacilityPanel* panel = OpenForm<SectFacilityPanel>();
    if (!panel) return "the facilities are not open";
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return "the player has no sect";
    // Equal sizes are needed before the loop, which uses one index for both the cards and the
    // facilities.
    if (panel->sectFacilityUIs.size() != sect->SectFacilities().size())
        return std::to_string(panel->sectFacilityUIs.size()) + " cards for " +
               std::to_string(sect->SectFacilities().size()) + " facilities";
    for (size_t i = 0; i < panel->sectFacilityUIs.size(); ++i) {
        SectFacilityUI* card = panel->sectFacilityUIs[i];
        const auto& f = sect->SectFacilities()[i];
        // Compares the objects themselves, so card i must hold the sect's facility i. The right
        // facilities in another order fail.
        if (!card || !f || card->facilityLogic != f)
            return "card " + std::to_string(i) + " is not its facility's";
        if (TextOf(card->txtFacilityLv) != f->LevelDesc())
            return "card " + std::to_string(i) + " reads " + TextOf(card->txtFacilityLv);
    }
    // The build points may stand anywhere in the line, so the wording around them is free to
    // change.
    if (!Contains(panel->m_BuildPointsText, std::to_string(sect->SectBuildPoints())))
        return "the points line reads " + TextOf(panel->m_BuildPointsText);
    return "";
}

}  // namespace

// These strings are the names scripts use; a function can be renamed freely, a string cannot
// without changing the scripts.
void Install() {
    engine::ScriptRunner::AddCommand("give-sect-contribution", GiveContribution);
    engine::ScriptRunner::AddCommand("expect-sect-post", ExpectPost);
    engine::ScriptRunner::AddCommand("expect-sect-points-above", ExpectPointsAbove);
    engine::ScriptRunner::AddCommand("expect-build-panel-shown", ExpectBuildPanelShown);
    engine::ScriptRunner::AddCommand("expect-details-shown", ExpectDetailsShown);
    engine::ScriptRunner::AddCommand("expect-challenge-shown", ExpectChallengeShown);
    engine::ScriptRunner::AddCommand("expect-facilities-shown", ExpectFacilitiesShown);
}

}  // namespace Halvoran::SectPanelScriptCommands
