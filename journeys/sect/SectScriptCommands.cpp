/*
 * Gives journey scripts commands that check the sect window, the candidate sects and the mission
 * board against the player's data, plus one that adds renown. A command parses its arguments,
 * finds its form among those the UI component has handles for, and returns an empty string when
 * all agrees or a message with what it saw. The candidate checks share one stored list of ids:
 * note-candidates fills it, and expect-candidates-replaced compares the present ids with it, so
 * the note has to come first. Mission checks read the cards' own logic where time or state
 * matters, and the player's lists where counts do.
 */
#include "journeys/sect/SectScriptCommands.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/UIComponent.h"
#include "game/items/ItemEnum.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/missions/MissionWnd.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/PreviousSectUI.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectUIParam.h"
#include "game/sect/SectWnd.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::SectScriptCommands {
namespace {

using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;
using ScriptCommandSupport::Number;

// The form made with the main screens, open or not.
template <typename T>
T* Form() {
    // Goes through the handle, which can be there while the form itself is not yet made. The cast
    // gives null for a form of another type, so callers have a single null case to handle.
    if (!CoreHotFix::UI) return nullptr;
    const auto* handle = CoreHotFix::UI->FindHandle(std::type_index(typeid(T)));
    return handle && handle->UIFormBase ? dynamic_cast<T*>(handle->UIFormBase.get()) : nullptr;
}

std::string ExpectSect(const Args& args) {
    if (args.size() != 1 || (args[0] != "none" && args[0] != "joined")) return "expected none or joined";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool joined = player->SectLogic() != nullptr;
    if (joined == (args[0] == "joined")) return "";
    // The name is read only when joined is true; otherwise SectLogic() is null.
    return joined ? "the player is in " + player->SectLogic()->Name() : "the player has no sect";
}

// The window's rows and the player's saved list must both have the asked count, so a window that
// was not rebuilt after the list changed is caught.
std::string ExpectCandidates(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    SectWnd* wnd = Form<SectWnd>();
    if (!wnd) return "there is no sect window";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const long rows = static_cast<long>(wnd->previousSectUIs.size());
    const long saved = static_cast<long>(player->SectUIParams().size());
    if (rows == n && saved == n) return "";
    return "saw " + std::to_string(rows) + " rows and " + std::to_string(saved) + " saved candidates";
}

// The candidate sects as saved, by their ids, when note-candidates was called.
std::vector<int64_t>& NotedCandidates() {
    // Static, so the ids outlive the command that stored them. The reference lets NoteCandidates
    // replace the list in place.
    static std::vector<int64_t> ids;
    return ids;
}

// Keeps the saved order and leaves out entries without a sect, so the result can be shorter than
// the player's list.
std::vector<int64_t> CandidateIds(PlayerLogic& player) {
    std::vector<int64_t> ids;
    for (const auto& entry : player.SectUIParams())
        if (entry && entry->Logic()) ids.push_back(entry->Logic()->SectId());
    return ids;
}

std::string NoteCandidates(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    NotedCandidates() = CandidateIds(*player);
    // An empty note is reported at once, since a later comparison with it would say nothing about
    // a replacement.
    return NotedCandidates().empty() ? "there are no candidate sects" : "";
}

// expect-candidates-replaced yes|no RENOWN: whether the saved candidates are others than the noted ones,
// and the renown left.
std::string ExpectCandidatesReplaced(const Args& args) {
    double renown = 0;
    if (args.size() != 2 || (args[0] != "yes" && args[0] != "no") || !Number(args[1], renown))
        return "expected yes or no, and the renown";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const std::vector<int64_t> now = CandidateIds(*player);
    // An empty list would differ from the noted ids and so pass as replaced, which is why it is
    // refused before the comparison.
    if (now.empty()) return "there are no candidate sects";
    // The comparison covers length, ids and order: 4, 9 against a noted 9, 4 counts as replaced.
    const bool replaced = now != NotedCandidates();
    if (replaced != (args[0] == "yes"))
        return replaced ? "the candidates were replaced" : "the candidates are the noted ones";
    // Exact comparison, so the script has to give the renown left after the cost, fraction
    // included.
    if (player->Renown() != renown) return "the renown is " + std::to_string(player->Renown());
    return "";
}

// Finds a row by its object's name, not by its place in the list, and reports the first condition
// the player fails for that sect: a free place, his level, then the stand point.
std::string ExpectCandidateSuits(const Args& args) {
    long index = 0;
    if (args.size() != 1 || !Count(args[0], index)) return "expected one row index";
    SectWnd* wnd = Form<SectWnd>();
    if (!wnd) return "there is no sect window";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const std::string name = "Sect" + std::to_string(index);
    for (PreviousSectUI* row : wnd->previousSectUIs) {
        // A row without a sect is passed over even if its name fits, and the command then ends
        // with the message that there is no such row.
        if (!row || row->gameObject()->name() != name || !row->Logic()) continue;
        if (row->PlaceCount() < 1) return name + " has no place left";
        if (player->HighLv() < row->Logic()->HighLvNeed())
            return name + " needs level " + std::to_string(row->Logic()->HighLvNeed());
        if (!row->JudgeStandPointSuit()) return name + " is of another stand point";
        return "";
    }
    return "there is no row " + name;
}

std::string ExpectSectNotes(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return "the player has no sect";
    const long notes = static_cast<long>(player->SectLogic()->SectNoteList().size());
    // A least count, unlike the other counts here that must match exactly, so notes added along
    // the way do not break a script.
    if (notes >= n) return "";
    return "saw " + std::to_string(notes) + " sect notes";
}

// Requires the inside face to be active before reading its texts, then compares the name, entries,
// level and contribution with the player's sect.
std::string ExpectSectShown(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    SectWnd* wnd = Form<SectWnd>();
    if (!wnd) return "there is no sect window";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return "the player has no sect";
    const auto& sect = *player->SectLogic();
    if (!wnd->m_InSect || !wnd->m_InSect->gameObject()->activeSelf()) return "the inside face is hidden";
    if (TextOf(wnd->m_NameText) != sect.Name()) return "the name reads " + TextOf(wnd->m_NameText);
    if (TextOf(wnd->m_BuffInfoText) != sect.GetSectEntryInfo())
        return "the entries read " + TextOf(wnd->m_BuffInfoText);
    if (TextOf(wnd->m_SectLvText) != ItemEnum::GetSectLv(sect.SectLv()))
        return "the level reads " + TextOf(wnd->m_SectLvText);
    // The fraction is dropped, so a contribution of 120.7 is looked for as "120".
    const std::string contribution = std::to_string(static_cast<long long>(player->SectContribution()));
    const std::string shown = TextOf(wnd->m_ContributionText);
    // Only the end of the label is compared, which leaves room for a caption in front. The length
    // test must come first: with a shorter label the subtraction would wrap to a huge position and
    // compare would throw. A label of 8 characters and a number of 3 compare from position 5.
    if (shown.size() < contribution.size() ||
        shown.compare(shown.size() - contribution.size(), contribution.size(), contribution))
        return "the contribution reads " + shown;
    return "";
}

std::string ExpectSectTokens(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    SectWnd* wnd = Form<SectWnd>();
    if (!wnd) return "there is no sect window";
    // Counts the tokens on the sect window; the mission board has its own list, which
    // ExpectBoardShown checks.
    const long tokens = static_cast<long>(wnd->curHarmonicsUis.size());
    if (tokens == n) return "";
    return "saw " + std::to_string(tokens) + " sect tokens";
}

// Compares both card lists with the offers saved on the player, then the tokens with the running
// missions, then the line of free harmonics.
std::string ExpectBoardShown(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    MissionWnd* board = Form<MissionWnd>();
    if (!board) return "there is no mission board";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Asks for equal sizes and for each card's mission to be in the offer, but not for the same
    // order: cards 7, 3 fit an offer of 3, 7. A card that is null or has no mission fails the
    // list.
    auto same = [](const std::vector<MissionUINew*>& cards, const std::vector<int32_t>& ids) {
        if (cards.size() != ids.size()) return false;
        for (MissionUINew* card : cards) {
            if (!card || !card->Logic()) return false;
            if (std::count(ids.begin(), ids.end(), card->Logic()->Id()) == 0) return false;
        }
        return true;
    };
    if (!same(board->normalMissions, player->CurNormalMissionIds()))
        return "the normal cards (" + std::to_string(board->normalMissions.size()) + ") are not the offer (" +
               std::to_string(player->CurNormalMissionIds().size()) + ")";
    if (!same(board->sectMissions, player->CurSectMissionIds()))
        return "the sect cards (" + std::to_string(board->sectMissions.size()) + ") are not the offer (" +
               std::to_string(player->CurSectMissionIds().size()) + ")";
    if (board->curHarmonicsUis.size() != player->DoingMission().size())
        return "the board holds " + std::to_string(board->curHarmonicsUis.size()) + " tokens for " +
               std::to_string(player->DoingMission().size()) + " running missions";
    // What may run at once less what is running. With 3 allowed and 1 running the line must end in
    // "2/3".
    const int free = player->MissionCanDo() - player->CurDoingMissionCount();
    const std::string tail = "/" + std::to_string(player->MissionCanDo());
    const std::string shown = TextOf(board->m_CanDoNumText);
    // At zero the expected text includes the colour markup, because the label's raw text is
    // compared. With 3 allowed and 3 running only the 0 is coloured and "/3" follows it plain.
    const std::string count = free == 0 ? "<color=#FF6161>0</color>" + tail : std::to_string(free) + tail;
    // Compares the end of the label only, with the length tested first so that the start position
    // cannot wrap.
    if (shown.size() < count.size() || shown.compare(shown.size() - count.size(), count.size(), count))
        return "the free harmonics read " + shown + " for " + count;
    return "";
}

std::string ExpectRunningMissions(const Args& args) {
    long n = 0;
    if (args.size() != 2 || (args[0] != "normal" && args[0] != "sect") || !Count(args[1], n))
        return "expected normal or sect and the running count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Each kind has its own list on the player, so running sect missions do not count towards
    // normal.
    const auto running = (args[0] == "normal" ? player->DoingMission() : player->DoingSectMission()).size();
    if (static_cast<long>(running) == n) return "";
    return "saw " + std::to_string(running) + " running";
}

// The running mission of the kind is still running, with less than its full time left: the time that
// passed since its start was counted.
std::string ExpectMissionTimeKept(const Args& args) {
    if (args.size() != 1 || (args[0] != "normal" && args[0] != "sect")) return "expected normal or sect";
    MissionWnd* board = Form<MissionWnd>();
    if (!board) return "there is no mission board";
    const auto& cards = args[0] == "normal" ? board->normalMissions : board->sectMissions;
    for (MissionUINew* card : cards) {
        // The first card with a running mission decides the result; later cards are not looked at.
        if (!card || !card->Logic() || !card->Logic()->IsDoing()) continue;
        const MissionLogic& m = *card->Logic();
        // Tested before the time left, since a finished mission also has less than its full time
        // and would otherwise pass as still running.
        if (m.IsFinished()) return "the mission is finished";
        // CurDuration is compared as the time left: with a limit of 600, a value of 600 means
        // nothing was counted, and 599 passes. Some time must therefore pass before the check.
        if (m.CurDuration() >= m.DurationLimit())
            return "the mission starts over with its full " + std::to_string(m.DurationLimit()) + " s";
        return "";
    }
    return "no running " + args[0] + " mission has a card";
}

// A running mission of the kind has finished and waits for its claim.
std::string ExpectMissionFinished(const Args& args) {
    if (args.size() != 1 || (args[0] != "normal" && args[0] != "sect")) return "expected normal or sect";
    MissionWnd* board = Form<MissionWnd>();
    if (!board) return "there is no mission board";
    // One finished card of the kind is enough, whatever state the others are in.
    for (MissionUINew* card : args[0] == "normal" ? board->normalMissions : board->sectMissions)
        if (card && card->Logic() && card->Logic()->IsFinished()) return "";
    return "no " + args[0] + " mission is finished";
}

std::string GiveRenown(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one amount";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Adds to the present renown, so the total that expect-candidates-replaced is given has to
    // include what the player had before.
    player->SetRenown(player->Renown() + static_cast<double>(n));
    return "";
}

}  // namespace

// The strings are what scripts call. The order of registration does not matter to the commands,
// but note-candidates has to be called before expect-candidates-replaced within a script.
void Install() {
    engine::ScriptRunner::AddCommand("expect-sect", ExpectSect);
    engine::ScriptRunner::AddCommand("expect-sect-candidates", ExpectCandidates);
    engine::ScriptRunner::AddCommand("note-candidates", NoteCandidates);
    engine::ScriptRunner::AddCommand("expect-candidates-replaced", ExpectCandidatesReplaced);
    engine::ScriptRunner::AddCommand("expect-candidate-suits", ExpectCandidateSuits);
    engine::ScriptRunner::AddCommand("expect-sect-notes", ExpectSectNotes);
    engine::ScriptRunner::AddCommand("expect-sect-shown", ExpectSectShown);
    engine::ScriptRunner::AddCommand("expect-sect-tokens", ExpectSectTokens);
    engine::ScriptRunner::AddCommand("expect-board-shown", ExpectBoardShown);
    engine::ScriptRunner::AddCommand("expect-running-missions", ExpectRunningMissions);
    engine::ScriptRunner::AddCommand("expect-mission-time-kept", ExpectMissionTimeKept);
    engine::ScriptRunner::AddCommand("expect-mission-finished", ExpectMissionFinished);
    engine::ScriptRunner::AddCommand("give-renown", GiveRenown);
}

}  // namespace Halvoran::SectScriptCommands
