/*
 * Lets journey scripts drive and check duels: reset or reward the player's duel attributes, open a
 * duel, hand out items, and compare the windows with the player's state. The actions go through
 * the game's own calls, and the checks then read both the model and the widgets; an empty string
 * means success, any other string names the first fault. apo-reward and expect-apo-reward-tip
 * share one stored text, so the reward has to come first. The other checks take what they need
 * from the current player and the open windows.
 */
#include "journeys/battle/DuelScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoEquipData.h"
#include "config/tables/ApoRewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/ApoBattleEndTip.h"
#include "game/battle/ApoBattleWnd.h"
#include "game/battle/ApoItemPanel.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoRewardTip.h"
#include "game/common/GameText.h"
#include "game/events/EventResult.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Config::ApoAttrType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;
using ScriptCommandSupport::WholeNumber;

// What the last apo-reward granted the player, line by line as the tip should show it.
std::string& ExpectedTip() {
    // Made on the first call and kept for the rest of the program, so it outlives the command that
    // filled it. It is empty until an apo-reward succeeds.
    static std::string text;
    return text;
}

// Parses as double through the shared helper and narrows to the float the duel tables use. A
// failed parse leaves value as it was.
bool Number(const std::string& text, float& value) {
    double v = 0;
    if (!ScriptCommandSupport::Number(text, v)) return false;
    value = static_cast<float>(v);
    return true;
}

// Writes type only when the name is known; on false it keeps its old value and the caller has to
// stop.
bool AttrOf(const std::string& name, ApoAttrType& type) {
    auto index = Config::EnumNamesOf(ApoAttrType{}).Parse(name);
    if (index) type = static_cast<ApoAttrType>(*index);
    return index.has_value();
}

// The flat addition is the first number in the attribute's list. An attribute with no entry, or
// with an empty list, counts as 0, and looking it up with find adds no entry to the player's map.
float Flat(PlayerLogic& player, ApoAttrType type) {
    auto it = player.ApoAttrAddition().find(type);
    return it == player.ApoAttrAddition().end() || it->second.empty() ? 0 : it->second[0];
}

std::string ApoReset(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->ResetApoAttr();
    return "";
}

// apo-reward ATTR VALUE ...: fixed attribute rewards through the event result, which opens the tip.
std::string ApoReward(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (args.empty() || args.size() % 2 != 0) return "apo-reward wants pairs of ATTR VALUE";
    std::vector<Config::ApoRewardData> rows;
    std::vector<float> before;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        Config::ApoRewardData row;
        // Exp and Hp are refused because the check below works by comparing flat additions before
        // and after the reward, and this command covers only attributes that show up there.
        if (!AttrOf(args[i], row.AttrType) || row.AttrType == ApoAttrType::Exp ||
            row.AttrType == ApoAttrType::Hp)
            return "no additive duel attribute " + args[i];
        // Amounts between -1 and 1 are refused, so 0 and 0.5 fail, while 1 and -1 pass.
        if (!Number(args[i + 1], row.Value) || std::fabs(row.Value) < 1)
            return "no whole amount " + args[i + 1];
        rows.push_back(row);
        // Taken before anything is granted, since every pair is parsed first and the reward goes
        // out in one call below. A bad pair therefore leaves the player unchanged.
        before.push_back(Flat(*player, row.AttrType));
    }
    // The event result works on a group of characters, so the player is passed as a group of one.
    auto group = std::make_shared<std::vector<std::shared_ptr<CharacterLogic>>>(1, player);
    NodeEditor::EventResult().GetApoReward(group, rows);
    std::string expected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each attribute is measured against its own value from before the whole call, so name an
        // attribute only once: with a start of 0, a 5 and a 3 for the same attribute end at 8,
        // which does not match 0 + 5.
        if (Flat(*player, rows[i].AttrType) != before[i] + rows[i].Value)
            return "the reward " + args[2 * i] + " was not granted";
        if (!expected.empty()) expected += "\n";
        // A line is the attribute's name, a text chosen by the sign, and the amount exactly as the
        // script wrote it. "5" and "5.0" grant the same but expect different tips, and a negative
        // amount keeps its own minus sign.
        expected += ApoRewardLogic::GetApoItemTypeName(rows[i].AttrType) +
                    GameText::GS(rows[i].Value >= 0 ? "[ApoRewardLogic.491411e0ae5d09d5eca25a2b2f275e3b]"
                                                    : "[ApoRewardLogic.cdf1249b48b4a1cefa30aeb585986fda]") +
                    args[2 * i + 1];
    }
    // Stored only once every reward has been confirmed, so a failed apo-reward leaves the text of
    // the last good one in place.
    ExpectedTip() = expected;
    return "";
}

// The tip is open, fully grown in, and shows exactly the lines of the rewards granted.
std::string ExpectApoRewardTip(const Args&) {
    auto* tip = CoreHotFix::UI ? CoreHotFix::UI->Get<ApoRewardTip>() : nullptr;
    if (!tip || !tip->m_InfoText) return "the duel reward tip is not open";
    // The comparison covers the whole text, including the order of the lines and the line breaks
    // between them; a missing or additional line fails it.
    if (tip->m_InfoText->text() != ExpectedTip())
        return "the tip shows \"" + tip->m_InfoText->text() + "\", the rewards were \"" + ExpectedTip() +
               "\"";
    // Both the alpha and the scale have to reach 1, so a script has to wait for the opening
    // animation before it asks.
    if (tip->m_RimCanvasGroup->alpha() < 1 || tip->m_RimRectTransform->localScale().x < 1)
        return "the tip has not fully appeared";
    return "";
}

// expect-apo-state LV KINDS [ATTR FLAT]...: the duel level, the kinds of items held and flat additions.
std::string ExpectApoState(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // LV and KINDS make two words and each further pair adds two, so an odd count means that an
    // amount or an attribute is missing.
    if (args.size() < 2 || args.size() % 2 != 0) return "expect-apo-state wants LV KINDS [ATTR FLAT]...";
    int lv = 0, kinds = 0;
    if (!WholeNumber(args[0], lv) || !WholeNumber(args[1], kinds))
        return "expect-apo-state wants whole LV and KINDS";
    if (player->ApoLv() != lv) return "the duel level is " + std::to_string(player->ApoLv());
    // Counts the different items held, not the pieces: three of one item and one of another are 2
    // kinds.
    if (static_cast<int>(player->ApoItems().size()) != kinds)
        return "the player holds " + std::to_string(player->ApoItems().size()) + " kinds of duel items";
    for (std::size_t i = 2; i < args.size(); i += 2) {
        ApoAttrType type{};
        float flat = 0;
        if (!AttrOf(args[i], type) || !Number(args[i + 1], flat)) return "no attribute and amount " + args[i];
        // The comparison is exact and covers the total addition, not the last reward: after
        // rewards of 5 and then 3 from 0, the script has to expect 8. Attributes that are not
        // named are not checked.
        if (Flat(*player, type) != flat)
            return args[i] + " is raised by " + std::to_string(Flat(*player, type));
    }
    return "";
}

using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

// open-duel: the next fight of the player's run, as a duel building opens it; a run that has ended
// makes way for a new one.
std::string OpenDuel(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (!CoreHotFix::UI) return "there is no UI";
    if (CoreHotFix::UI->Get<ApoBattleWnd>()) return "a duel is open already";
    // A place of 999 leaves the run as it is, so the duel continues it; any other place resets the
    // duel attributes. The reset has to come before Open, so that the window starts from the new
    // state.
    if (player->ApoRankLv() != 999) player->ResetApoAttr();
    // The lambda is turned into an EndAction before it goes into std::any, because any_cast finds
    // only the exact stored type and a bare lambda would be stored as its own closure type. It
    // does nothing, so the duel's end triggers no further action from here.
    CoreHotFix::UI->Open<ApoBattleWnd>(OpenMode::Cover,
                                       std::any(ApoBattleWnd::EndAction([](Config::BattleEndType) {})));
    return "";
}

// give-duel-item ID: one duel item for the running duel, with its got-tip.
std::string GiveDuelItem(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (args.size() != 1) return "give-duel-item wants ID";
    int id = 0;
    // The id has to parse and have a row in the duel item table before the player is touched, so a
    // wrong id adds nothing.
    if (!WholeNumber(args[0], id) || !ConfigDataMgr::GetApoEquipDataById(id))
        return "no duel item " + args[0];
    player->AddApoItem(id, 1, true);
    return "";
}

// expect-duel-notes MIN: the duel window lists at least MIN note lines, each the text the fight wrote.
std::string ExpectDuelNotes(const Args& args) {
    auto* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<ApoBattleWnd>() : nullptr;
    if (!wnd) return "the duel window is not open";
    // Without an argument one note is enough.
    long least = 1;
    if (!args.empty() && !Count(args[0], least)) return "expect-duel-notes wants a count, not " + args[0];
    // A scroll view without content counts as holding no lines, so the checks below report it as a
    // mismatch instead of following a null pointer.
    auto* content = wnd->m_ApoNoteScrollRect->content();
    const auto lines = content ? content->gameObject()->GetComponentsInChildren<engine::Text>()
                               : std::vector<engine::Text*>{};
    if (wnd->NoteTexts().size() < static_cast<std::size_t>(least))
        return "the duel shows " + std::to_string(wnd->NoteTexts().size()) + " notes";
    // The two counts have to be equal before the loop, which uses one index for both lists. It
    // also catches a line that was written by the fight but never got a text in the view.
    if (lines.size() != wnd->NoteTexts().size())
        return "the note view holds " + std::to_string(lines.size()) + " lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->text() != wnd->NoteTexts()[i])
            return "note " + std::to_string(i) + " shows \"" + lines[i]->text() + "\"";
    return "";
}

// expect-duel-bag KINDS: the duel bag has one slot per kind the player holds, each with its count.
std::string ExpectDuelBag(const Args& args) {
    const auto& player = PlayerLogic::Current();
    auto* bag = CoreHotFix::UI ? CoreHotFix::UI->Get<ApoItemPanel>() : nullptr;
    if (!player || !bag) return "the duel bag is not open";
    // Without an argument the bag is expected to be empty, both in the player's items and in the
    // slots.
    long count = 0;
    if (!args.empty() && !Count(args[0], count)) return "expect-duel-bag wants a count, not " + args[0];
    const auto kinds = static_cast<std::size_t>(count);
    if (player->ApoItems().size() != kinds)
        return "the player holds " + std::to_string(player->ApoItems().size()) + " kinds";
    if (bag->ItemSlots().size() != kinds)
        return "the bag shows " + std::to_string(bag->ItemSlots().size()) + " slots";
    // The model and the window have the same number of entries by now; this ties each slot to a
    // held item by id and compares its printed count. The order of the slots does not matter.
    for (auto* slot : bag->ItemSlots()) {
        auto it = player->ApoItems().find(slot->Id());
        if (it == player->ApoItems().end())
            return "a slot shows item " + std::to_string(slot->Id()) + ", which is not held";
        if (slot->m_CountText->text() != std::to_string(it->second))
            return "a slot shows the count " + slot->m_CountText->text();
    }
    return "";
}

// expect-duel-run MIN MAX: the player's run ended at a place within MIN..MAX.
std::string ExpectDuelRun(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (args.size() != 2) return "expect-duel-run wants MIN MAX";
    int low = 0, high = 0;
    if (!WholeNumber(args[0], low) || !WholeNumber(args[1], high))
        return "expect-duel-run wants whole MIN and MAX";
    const int placing = player->ApoRankLv();
    // Both ends belong to the range: with 1 3, place 3 passes and place 4 fails.
    if (placing < low || placing > high) return "the run ended at place " + std::to_string(placing);
    return "";
}

// expect-duel-end MIN MAX: the same, and the end tip shows the player's name and that placing.
std::string ExpectDuelEnd(const Args& args) {
    // Runs first because it checks the arguments and that there is a current player; the lines
    // below use the player without testing it again.
    std::string fault = ExpectDuelRun(args);
    if (!fault.empty()) return fault;
    const auto& player = PlayerLogic::Current();
    auto* tip = CoreHotFix::UI ? CoreHotFix::UI->Get<ApoBattleEndTip>() : nullptr;
    if (!tip) return "the duel end tip is not open";
    const std::string placing = std::to_string(player->ApoRankLv());
    if (tip->m_NameText->text() != player->Name()) return "the tip names " + tip->m_NameText->text();
    // The place is searched for inside the text, so the words around the number do not matter.
    if (tip->m_RankInfoText->text().find(placing) == std::string::npos)
        return "the tip shows \"" + tip->m_RankInfoText->text() + "\" for place " + placing;
    return "";
}

}  // namespace

// The handlers are local to this source file, so scripts reach them only by the names given here;
// renaming one breaks the scripts that use it.
void DuelScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("apo-reset", ApoReset);
    engine::ScriptRunner::AddCommand("apo-reward", ApoReward);
    engine::ScriptRunner::AddCommand("expect-apo-reward-tip", ExpectApoRewardTip);
    engine::ScriptRunner::AddCommand("expect-apo-state", ExpectApoState);
    engine::ScriptRunner::AddCommand("open-duel", OpenDuel);
    engine::ScriptRunner::AddCommand("give-duel-item", GiveDuelItem);
    engine::ScriptRunner::AddCommand("expect-duel-notes", ExpectDuelNotes);
    engine::ScriptRunner::AddCommand("expect-duel-bag", ExpectDuelBag);
    engine::ScriptRunner::AddCommand("expect-duel-end", ExpectDuelEnd);
    engine::ScriptRunner::AddCommand("expect-duel-run", ExpectDuelRun);
}

}  // namespace Halvoran
