/*
 * Gives journey scripts commands that put the player's fairyland state in place and commands that
 * compare that state, and the open form, with what the model says. Each command checks its
 * arguments, fetches the current player or account afresh, and answers with an empty string on
 * success or a message saying what was wrong. The practice check depends on order: note-exp has to
 * run before the practice, because it stores the experience from which the rise is measured. That
 * note is the one piece of state the commands keep here; the rest is read from the player, the
 * form and the config table. Install binds the functions to their script names.
 */
#include "journeys/sect/SectFairylandScriptCommands.h"

#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/OfferingEnums.h"
#include "config/tables/SectFairylandConfig.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/FairylandSpots.h"
#include "game/sect/SectFairyland.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::SectFairylandScriptCommands {
namespace {

using ScriptCommandSupport::Number;
using Args = std::vector<std::string>;
using Config::SectFairylandType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;

// The experience "note-exp" saw, which a practice check measures the rise from.
std::optional<double> notedExp;

std::string SetSpot(const Args& args) {
    if (args.size() != 1) return "expected a spot";
    // The default-made enum value only picks the name table. Parse yields the number behind the
    // name, or nothing for an unknown name.
    auto kind = EnumNamesOf(SectFairylandType{}).Parse(args[0]);
    if (!kind) return "no spot " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return "the player has no sect";
    player->SetCurFairylandType(static_cast<SectFairylandType>(*kind));
    // The player must hold the new kind before this goes out, since the message carries the kind
    // read back from him and ExpectShown later compares the form with that same value.
    Post("SectFairylandRefresh", std::any(player->CurFairylandType()));
    return "";
}

// Takes whatever number parses. ExpectCd and ExpectShown count a value of zero or less as ready,
// so 0 ends the cool-down.
std::string SetCd(const Args& args) {
    auto years = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!years) return "expected the years of the cool-down";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetSectFairylandCd(*years);
    return "";
}

std::string SetLife(const Args& args) {
    auto years = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!years || *years < 1) return "expected the years of life";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The limit goes up first, so it is not below the life being assigned. With a limit of 80, 100
    // years raise it to 100, while 50 years leave it at 80.
    if (player->LifeTimeLimit() < *years) player->SetLifeTimeLimit(*years);
    player->SetLifeTime(*years);
    return "";
}

std::string SetExpSpeed(const Args& args) {
    auto speed = args.size() == 1 ? Number(args[0]) : std::nullopt;
    // Zero is accepted here, but ExpectPractised needs a gain above zero and reports a player who
    // practises nothing.
    if (!speed || *speed < 0) return "expected the experience a year";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetExpIncSpeed(*speed);
    return "";
}

std::string NoteExp(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Replaces an earlier note. Nothing clears it after a check, so a second practice needs a new
    // note-exp or its rise is measured from the old value.
    notedExp = player->Exp();
    return "";
}

std::string ExpectCd(const Args& args) {
    if (args.size() != 1 || (args[0] != "ready" && args[0] != "cooling")) return "expected ready or cooling";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool cooling = player->SectFairylandCd() > 0;
    // Both sides are yes-or-no answers to "is it cooling". A cool-down of 3 passes for cooling and
    // fails for ready; a cool-down of 0 does the opposite.
    if (cooling == (args[0] == "cooling")) return "";
    return "the cool-down is " + std::to_string(player->SectFairylandCd());
}

// Finds the table row of the cushion's last outcome, works out the experience that row should have
// given, and compares it with the rise since note-exp. It then checks that the practice started
// the cool-down.
std::string ExpectPractised(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectFairyland* form = SectFairyland::Instance();
    Cushion* cushion = form ? form->curCushion.Get() : nullptr;
    if (!cushion) return "there is no cushion";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto config = ConfigDataMgr::GetSectFairylandConfig();
    if (!config) return "the fairyland table is not loaded";
    for (const auto& outcome : config->PracticeDatas) {
        // Only the row with the cushion's id counts. Each path past this line returns, so the
        // message after the loop means that no row has that id.
        if (outcome.Id != cushion->practiceId) continue;
        if (!notedExp) return "no experience was noted before the practice";
        // Experience a year times the years of the outcome: 200 a year over 5 years gives 1000.
        // The speed is the one at the time of the check, so changing it between practice and check
        // shifts the expected gain.
        const double gain = player->GetCurValue(Config::AttributeType::ExpIncSpeed) * outcome.PracticeYear;
        // The tolerance below is a fraction of the gain, so a gain of zero would leave none, and a
        // practice without effect would look like a correct one.
        if (gain <= 0) return "the player practises nothing a year";
        // Experience stops at the level's cap.
        const double room = player->ExpLimit() > 0 ? player->ExpLimit() - *notedExp : gain;
        // With a limit of 1000, 900 noted and a gain of 250, the room is 100 and the rise must be
        // 100. A limit of zero or less means no cap, as the room then equals the gain.
        const double expected = std::min(gain, room);
        // The tolerance grows with the gain, because large doubles lose small fractions: a gain of
        // 1000 allows a difference of 0.001.
        if (std::abs(player->Exp() - *notedExp - expected) > 1e-6 * gain)
            return "the experience rose by " + std::to_string(player->Exp() - *notedExp) +
                   ", the practice gave " + std::to_string(gain);
        // Compared exactly with the table's full time, so the check has to run before any of the
        // cool-down has passed.
        if (player->SectFairylandCd() != config->CushionCdTime)
            return "the cool-down is " + std::to_string(player->SectFairylandCd());
        return "";
    }
    return "the cushion has practised no outcome (" + std::to_string(cushion->practiceId) + ")";
}

std::string ExpectHerb(const Args& args) {
    if (args.empty() || args.size() > 2 || (args[0] != "none" && args[0] != "growing"))
        return "expected none or growing, and a least age";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto& herb = player->ShtmHerb();
    if (args[0] == "none") return herb ? "a herb grows: " + herb->Name() : "";
    if (!herb) return "no herb grows in the herb spot";
    // Without an age the least is 0. Text that is not a number leaves this empty and is reported
    // on the next line instead of counting as 0.
    auto least = args.size() == 2 ? Number(args[1]) : std::optional<double>(0);
    if (!least) return "expected a least age";
    if (herb->CurLv() < *least) return "the herb is " + std::to_string(herb->CurLv()) + " years old";
    return "";
}

std::string ExpectHarvestCount(const Args& args) {
    auto n = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!n) return "expected a count";
    const auto& account = GeneralInfoLogic::Instance();
    if (!account) return "there is no account record";
    // Compares the account's whole total, not a rise, so a script has to know the count it started
    // from.
    if (account->HarvestCount() == static_cast<int>(*n)) return "";
    return "the account counts " + std::to_string(account->HarvestCount()) + " harvests";
}

// Works from the outside in: the form is open, it holds the player's spot kind, only that spot is
// made, the line fits the cool-down, and the herb spot shows the player's herb.
std::string ExpectShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SectFairyland* form = CoreHotFix::UI ? CoreHotFix::UI->Get<SectFairyland>() : nullptr;
    if (!form || !Shown(form->m_InfoText)) return "the fairyland is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return "the player has no sect";
    // Differs when the player's kind was changed but the form did not take up the refresh.
    if (form->FairylandType() != player->CurFairylandType()) return "the form holds another spot kind";
    const engine::Component* spots[] = {form->curCushion.Get(), form->curStatue.Get(),
                                        form->curCornucopia.Get(), form->curShtm.Get()};
    // The spot kind's number is used as an index, so the array above has to keep the order of the
    // enum. For kind 2 the third spot must exist and the other three must be null.
    for (int i = 0; i < 4; ++i)
        if ((spots[i] != nullptr) != (i == static_cast<int>(player->CurFairylandType())))
            return "spot " + std::to_string(i) + " is " + (spots[i] ? "made" : "missing");
    const std::string line = form->m_InfoText->text();
    const double cd = player->SectFairylandCd();
    if (cd <= 0 && line != form->GetFairylandDesc())
        return "the line reads \"" + line + "\" for a ready spot";
    // Adding 0.5 before the cast rounds to the nearest whole year, so 2.6 is looked for as 3. The
    // number may stand anywhere in the line.
    if (cd > 0 && line.find(std::to_string(static_cast<long long>(cd + 0.5))) == std::string::npos)
        return "the line reads \"" + line + "\" for " + std::to_string(cd) + " years";
    // A null spot skips the herb checks. Otherwise the picture and the age must both be visible
    // with a herb and both hidden without one.
    if (Shtm* spot = form->CurShtm()) {
        const auto& herb = player->ShtmHerb();
        if (spot->CurLogic() != herb) return "the herb spot shows another herb than the player's";
        if (Shown(spot->imgHerb) != (herb != nullptr)) return "the herb picture does not follow the herb";
        if (Shown(spot->txtTime) != (herb != nullptr)) return "the age does not follow the herb";
    }
    return "";
}

}  // namespace

// Scripts call the commands by these strings, so changing one breaks the scripts that use it.
void Install() {
    engine::ScriptRunner::AddCommand("set-fairyland-spot", SetSpot);
    engine::ScriptRunner::AddCommand("set-fairyland-cd", SetCd);
    engine::ScriptRunner::AddCommand("set-life", SetLife);
    engine::ScriptRunner::AddCommand("set-exp-speed", SetExpSpeed);
    engine::ScriptRunner::AddCommand("note-exp", NoteExp);
    engine::ScriptRunner::AddCommand("expect-fairyland-cd", ExpectCd);
    engine::ScriptRunner::AddCommand("expect-fairyland-practised", ExpectPractised);
    engine::ScriptRunner::AddCommand("expect-shtm-herb", ExpectHerb);
    engine::ScriptRunner::AddCommand("expect-harvest-count", ExpectHarvestCount);
    engine::ScriptRunner::AddCommand("expect-fairyland-shown", ExpectShown);
}

}  // namespace Halvoran::SectFairylandScriptCommands
