/*
 * Lets a script change and check the running game: the player's life and level, the bag, the tree
 * slots, events, the account file and the offline reward. Handlers take the argument words and
 * return an empty string when the step held, or a sentence with what was wrong or seen instead.
 * They look up the player, managers and windows on each call and report it when one they need is
 * missing. An item travels as the word Kind:Id through ParseItemName and MakeItems into the bag,
 * and the item checks build the same word to compare. The one record kept here between commands is
 * gLifeMark, so mark-life has to run before expect-life-since-mark.
 */
#include "journeys/core/GameScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RewardBoxData.h"
#include "engine/app/Application.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "framework/save/SaveComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/events/Event.h"
#include "game/events/RandEventMgr.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/TreeSlotPos.h"
#include "game/items/AirBag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemSlot.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/OfflinePanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// A speed of 0 is accepted and fractions are kept, as the value is only narrowed to float.
std::string GameSpeed(const Args& args) {
    double v = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], v) || v < 0)
        return "expected one speed (0 or more)";
    if (!GameMgr::HasInstance()) return "the game manager is not up yet";
    GameMgr::Instance()->ChangeSpeedUp(static_cast<float>(v));
    return "";
}

// The whole name must match exactly, and a failure quotes the name seen.
std::string ExpectPlayerName(const Args& args) {
    if (args.size() != 1) return "expected one name";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->Name() != args[0]) return "saw the player named \"" + player->Name() + "\"";
    return "";
}

std::string ExpectPlayerYears(const Args& args) {
    double low = 0, high = 0;
    const bool bounded = args.size() == 2;
    if ((args.size() != 1 && !bounded) || !ScriptCommandSupport::Number(args[0], low) ||
        (bounded && !ScriptCommandSupport::Number(args[1], high)))
        return "expected the fewest years and optionally the most";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const double years = player->TotalLifeTime();
    if (years >= low && (!bounded || years <= high)) return "";
    std::ostringstream seen;
    seen << "saw a life of " << years << " years";
    return seen.str();
}

// The debug tools' life lock: while it is set the lifetime stays at its limit.
std::string LockLife(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Flips the lock instead of setting it, so a second lock-life releases it again; a script has
    // to keep track of which state it is in.
    player->SetIsLockLife(!player->IsLockLife());
    return "";
}

// What a new life carries from the one before it.
std::string ExpectPlayerSamsara(const Args& args) {
    double count = 0;
    if (args.size() != 2 || !ScriptCommandSupport::Number(args[0], count))
        return "expected the lives begun and the former name";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // A player without samsara logic counts as 0 lives begun.
    const int lives = player->SamsaraLogic() ? player->SamsaraLogic()->CurSamsaraCount() : 0;
    // The former name is joined last name first with no space between, and the script has to write
    // it the same way.
    const std::string former = player->PreLastName() + player->PreFirstName();
    if (lives == static_cast<int>(count) && former == args[1]) return "";
    return "saw " + std::to_string(lives) + " lives begun, the former life named \"" + former + "\"";
}

// An item of the bag named "Kind:Id", the kind an item type's member name ("Box:1", "Equip:12").
struct ItemName {
    Config::ItemType type{};
    int32_t id = 0;
};

// Splits at the first colon: "Box:1" gives the kind "Box" and the number "1". The out parameter is
// written only when both parts parse, so a failed call leaves it as it was. The number is cut to a
// whole id, so "1.7" reads as 1.
bool ParseItemName(const std::string& word, ItemName& out) {
    const auto colon = word.find(':');
    if (colon == std::string::npos) return false;
    const auto type = EnumNamesOf(Config::ItemType{}).Parse(word.substr(0, colon));
    double id = 0;
    if (!type || !ScriptCommandSupport::Number(word.substr(colon + 1), id)) return false;
    out.type = static_cast<Config::ItemType>(*type);
    out.id = static_cast<int32_t>(id);
    return true;
}

// Stacking kinds come as one stack of `count`, the others as `count` pieces.
std::vector<std::shared_ptr<ItemLogic>> MakeItems(const ItemName& name, int count) {
    // An unknown id, or a kind without a branch below, leaves the list empty instead of failing
    // here; GiveItem turns the empty list into its "no item" message.
    std::vector<std::shared_ptr<ItemLogic>> items;
    using Config::ItemType;
    if (name.type == ItemType::Box) {
        if (auto row = ConfigDataMgr::GetRewardBoxDataById(name.id)) {
            auto box = std::make_shared<RewardBoxLogic>();
            box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
            // Set after Init, so nothing Init writes can replace the count asked for. The material
            // below follows the same order.
            box->SetCount(count);
            items.push_back(box);
        }
    } else if (name.type == ItemType::Material) {
        if (auto row = ConfigDataMgr::GetMaterialById(name.id)) {
            auto material = std::make_shared<MaterialLogic>();
            material->Init(*row);
            material->SetCount(count);
            items.push_back(material);
        }
    } else {
        // Each turn builds a separate object, so Equip:12 with a count of 3 gives three pieces
        // that share no state. An id without a row breaks out on the first turn, which leaves the
        // list empty.
        for (int i = 0; i < count; ++i) {
            if (name.type == ItemType::Gongfa) {
                // A manual has no row: the number is its quality.
                if (name.id < 0 || name.id > static_cast<int32_t>(Config::ItemQuality::Red)) break;
                // The check above keeps the cast within the enum: a number below 0 or above Red
                // builds nothing.
                auto gongfa = std::make_shared<GongfaLogic>();
                gongfa->Init(static_cast<Config::ItemQuality>(name.id));
                items.push_back(gongfa);
            } else if (name.type == ItemType::Equip) {
                auto row = ConfigDataMgr::GetEquipDataById(name.id);
                if (!row) break;
                auto equip = std::make_shared<EquipItemLogic>();
                equip->Init(*row);
                items.push_back(equip);
            } else if (name.type == ItemType::Herb) {
                auto row = ConfigDataMgr::GetHerbDataById(name.id);
                if (!row) break;
                auto herb = std::make_shared<HerbLogic>();
                herb->Init(*row);
                // A script cannot choose this argument: every herb given gets the same fixed 10,
                // as every elixir does in its Init below.
                herb->SetHerbByYear(10);
                items.push_back(herb);
            } else if (name.type == ItemType::Elixir) {
                auto row = ConfigDataMgr::GetElixirDataById(name.id);
                if (!row) break;
                auto elixir = std::make_shared<ElixirLogic>();
                elixir->Init(*row, 10);
                items.push_back(elixir);
            }
        }
    }
    return items;
}

// Puts items into the player's bag as a reward would, saved and shown.
std::string GiveItem(const Args& args) {
    // The count is read as a number and cut to a whole one after the check, so 0.5 is refused and
    // 2.7 gives 2.
    ItemName name;
    double count = 0;
    if (args.size() != 2 || !ParseItemName(args[0], name) || !ScriptCommandSupport::Number(args[1], count) ||
        count < 1)
        return "expected an item as Kind:Id (Box, Material, Equip, Herb, Elixir; Gongfa:quality 0-4) and a "
               "count of 1 or more";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto items = MakeItems(name, static_cast<int>(count));
    if (items.empty()) return "no item " + args[0] + " to give";
    // Items go in one at a time and the first refusal ends the command. Pieces added before it
    // stay in the bag, so a failed give-item can still have changed the count.
    for (const auto& item : items)
        if (!player->AddItem(item, false, true, true)) return "the bag refused " + args[0];
    return "";
}

// Adds up Count over all entries with the id, so stacks of 3 and 4 count as 7. The match is exact,
// not a minimum.
std::string ExpectItemCount(const Args& args) {
    ItemName name;
    double count = 0;
    if (args.size() != 2 || !ParseItemName(args[0], name) || !ScriptCommandSupport::Number(args[1], count))
        return "expected an item as Kind:Id and a count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    int held = 0;
    // A kind the player holds nothing of may have no list at all; held then stays 0, which lets a
    // script ask for a count of 0 to check that an item is gone.
    auto list = player->GotItems().find(name.type);
    if (list != player->GotItems().end())
        for (const auto& item : list->second)
            if (item && item->Id() == name.id) held += item->Count();
    if (held == static_cast<int>(count)) return "";
    return "saw " + std::to_string(held) + " of " + args[0] + " in the bag";
}

// What lies buried in a slot of the spirit tree: "none" or Kind:Id.
std::string ExpectTreeItem(const Args& args) {
    if (args.size() != 2) return "expected a slot (First, Second, Third) and an item as Kind:Id or none";
    const auto pos = EnumNamesOf(TreeSlotPos{}).Parse(args[0]);
    if (!pos) return "no tree slot named " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    auto found = player->TreeItems().find(static_cast<TreeSlotPos>(*pos));
    // A slot missing from the map and a slot holding a null item both read as "none".
    const std::shared_ptr<ItemLogic> item = found != player->TreeItems().end() ? found->second : nullptr;
    // The seen item is turned into a word and compared as text, and the expected word is not
    // parsed. It has to be written exactly so: "Box:01" does not match a seen "Box:1".
    const std::string seen =
        item ? std::string(EnumNamesOf(Config::ItemType{}).NameOf(static_cast<int>(item->Type()))) + ":" +
                   std::to_string(item->Id())
             : "none";
    if (seen == args[1]) return "";
    return "saw " + seen + " in the " + args[0] + " slot";
}

// What a slot of the bag window's page shows: Kind:Id, "empty" or "locked".
std::string SlotWord(const ItemSlot& slot) {
    // An item takes precedence over the slot's state, so a slot that holds one is named by it even
    // if it is locked. A slot without a record reads as "empty".
    const auto& record = slot.SlotLogic();
    if (record && record->CurLogic())
        return std::string(
                   EnumNamesOf(Config::ItemType{}).NameOf(static_cast<int>(record->CurLogic()->Type()))) +
               ":" + std::to_string(record->CurLogic()->Id());
    return record && record->State() == SlotState::Locked ? "locked" : "empty";
}

std::string ExpectBagSlot(const Args& args) {
    double index = 0;
    if (args.size() != 2 || !ScriptCommandSupport::Number(args[0], index))
        return "expected a slot index and Kind:Id, empty or locked";
    // The slots are read from the open window, not from the player's items, so the bag has to be
    // open and on the page in question. The index counts within that page from 0.
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    AirBag* bag = ui ? ui->Get<AirBag>() : nullptr;
    if (!bag) return "the bag window is not open";
    const auto& slots = bag->CurSlots();
    // Tested before the cast, as a negative number must not become an unsigned index. With 20
    // slots 0 to 19 pass.
    if (index < 0 || index >= static_cast<double>(slots.size())) return "the bag has no slot " + args[0];
    const std::string seen = SlotWord(*slots[static_cast<std::size_t>(index)]);
    if (seen == args[1]) return "";
    // A mismatch lists the whole page, which shows whether the item lies in another slot.
    // CurPageNum counts from 0, so the message adds 1.
    std::string page;
    for (const ItemSlot* slot : slots) page += (page.empty() ? "" : " ") + SlotWord(*slot);
    return "saw " + seen + " in slot " + args[0] + " of page " + std::to_string(bag->CurPageNum() + 1) +
           " (" + page + ")";
}

// The debug tools' level setter: the major level reached in this life.
std::string SetPlayerLevel(const Args& args) {
    // Writes the same HighLv as set-practice-level, but without its upper bound from the
    // configured names and without setting the experience limit afterwards.
    double level = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], level) || level < 0)
        return "expected a level of 0 or more";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetHighLv(static_cast<int32_t>(level));
    return "";
}

// Distinct event graphs shown as a choice or a timed button since the program started, across lives.
std::string ExpectEventsSeen(const Args& args) {
    // The number is a minimum: with 5 asked for, 5 or more distinct graphs pass. Since the set
    // spans lives, a script that begins a new life does not start again from zero.
    double fewest = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], fewest))
        return "expected the fewest events";
    const std::size_t seen = NodeEditor::Event::ShownGraphs().size();
    if (static_cast<double>(seen) >= fewest) return "";
    return "saw " + std::to_string(seen) + " events";
}

// Starts one graph by its GUID, as the debug tools do: whatever its entry conditions say.
std::string TriggerEvent(const Args& args) {
    // A graph counts as known when it is in EventDatas or EventAssetsCache. Only when it is in
    // neither is the database searched, and a match is added to EventDatas, where it stays for
    // later calls.
    if (args.size() != 1) return "expected one graph GUID";
    if (!ResMgr::HasInstance()) return "the resource manager is not up yet";
    ResMgr* res = ResMgr::Instance();
    // A graph of a library the start-up does not register is looked up in the database.
    if (!res->EventDatas().count(args[0]) && !res->EventAssetsCache().count(args[0]) && res->EventDatabase())
        for (auto& [key, library] : res->EventDatabase()->Values)
            for (auto& entry : library.EventNodeViewAssets)
                if (entry && entry->Guid == args[0]) res->EventDatas().emplace(entry->Guid, entry);
    // Looks again after the search, so a GUID the database does not hold either ends in a message
    // and never reaches the trigger.
    if (!res->EventDatas().count(args[0]) && !res->EventAssetsCache().count(args[0]))
        return "no event graph has the GUID " + args[0];
    res->TriggerEventByGuid(args[0], true);
    return "";
}

// What the account file on disk holds, read apart from the running record: the years of every life.
std::string ExpectAccountFileYears(const Args& args) {
    // The running record can be ahead of the file, so years lived since the last save do not count
    // here. The bound is inclusive: a file holding exactly 100 years passes for 100.
    double low = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], low)) return "expected the fewest years";
    auto* save = Corvane::Framework::Runtime::CoreMain::Save;
    if (!save) return "there is no save component";
    const auto record = save->BinaryLoad<GeneralInfoLogic>(ProfileMgr::kGeneralInfoName);
    if (!record)
        return "the account file " + save->DirPath() + ProfileMgr::kGeneralInfoName + " could not be read";
    if (record->TotalLife() >= low) return "";
    std::ostringstream seen;
    seen << "the account file holds " << record->TotalLife() << " years of lives";
    return seen.str();
}

// A loaded life saves only once the offline reward of its start is settled.
std::string ExpectOfflineSettled(const Args& args) {
    // Belongs before steps that rely on a save having been written. It only reads the flag and
    // does nothing to settle the reward itself.
    if (!args.empty()) return "takes no arguments";
    if (!GameMgr::HasInstance()) return "the game manager is not up yet";
    return GameMgr::Instance()->GotOfflineOver() ? "" : "the offline reward of this start is not settled yet";
}

// The offline reward's form shows the time away and what it brings as the life reckons them.
std::string ExpectOfflineShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    auto* form = ui ? ui->Get<OfflinePanel>() : nullptr;
    // The two texts are tested along with the form, since both are read below.
    if (!form || !form->m_InfoText || !form->m_TimeText) return "the offline reward is not shown";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The years away grow with the clock: since the form reckoned them they may be one more.
    const float now = player->GetOfflineTime(1);
    // Tries the current years and then one less: if the form was filled at 12 and the life now
    // reckons 13, the first turn fails and the second matches. Both texts have to agree for the
    // same number of years, so a mix of 12 in one and 13 in the other does not pass.
    for (const float years : {now, now - 1})
        if (form->m_InfoText->text() == player->GetOfflineInfo(years) &&
            form->m_TimeText->text() == OfflinePanel::TimeText(years))
            return "";
    return "the form shows \"" + form->m_TimeText->text() + "\" and \"" + form->m_InfoText->text() +
           "\", the life reckons \"" + OfflinePanel::TimeText(now) + "\" and \"" +
           player->GetOfflineInfo(now) + "\"";
}

// The frame rate the engine runs at.
std::string ExpectFrameRate(const Args& args) {
    // The figure compared is the engine's target rate. The argument is cut to a whole number
    // first, so 59.9 stands for 59.
    double rate = 0;
    if (args.size() != 1 || !ScriptCommandSupport::Number(args[0], rate)) return "expected a frame rate";
    const int running = engine::Application::targetFrameRate();
    if (running == static_cast<int>(rate)) return "";
    return "the engine runs at " + std::to_string(running) + " frames a second";
}

// What `mark-life` saw of the current life, for `expect-life-since-mark`.
struct LifeMark {
    double age = 0, limit = 0, money = 0;
    bool set = false;
} gLifeMark;

// Any word other than age and limit reads as money, so the caller has to check the word first, as
// ExpectLifeSinceMark does.
double LifeValue(const PlayerLogic& player, const std::string& what) {
    if (what == "age") return player.TotalLifeTime();
    if (what == "limit") return player.LifeTimeLimit();
    return player.Money();
}

std::string MarkLife(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The values fill the fields by position, so their order must follow the declaration in
    // LifeMark. The last one sets the flag that allows comparisons.
    gLifeMark = {player->TotalLifeTime(), player->LifeTimeLimit(), player->Money(), true};
    return "";
}

// expect-life-since-mark age|limit|money LOW HIGH: the value rose by LOW to HIGH since `mark-life`.
std::string ExpectLifeSinceMark(const Args& args) {
    // A negative bound stands for a fall: money with -5 and -5 expects exactly 5 less than at the
    // mark.
    double low = 0, high = 0;
    if (args.size() != 3 || (args[0] != "age" && args[0] != "limit" && args[0] != "money") ||
        !ScriptCommandSupport::Number(args[1], low) || !ScriptCommandSupport::Number(args[2], high))
        return "expected age, limit or money and the least and most rise";
    // Without this check the rise would be counted from the initial zeros and could pass by
    // chance.
    if (!gLifeMark.set) return "no life was marked";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Has to pick the same quantity as LifeValue for each word. A further word needs a field in
    // LifeMark, a value in MarkLife, and a case in the check above, here and in LifeValue.
    const double mark = args[0] == "age"     ? gLifeMark.age
                        : args[0] == "limit" ? gLifeMark.limit
                                             : gLifeMark.money;
    const double rose = LifeValue(*player, args[0]) - mark;
    // The small margin absorbs rounding in the subtraction: 0.3 - 0.1 comes out just under 0.2 in
    // doubles and would otherwise miss a lower bound of 0.2.
    if (rose < low - 1e-6 || rose > high + 1e-6) {
        std::ostringstream out;
        out << args[0] << " rose by " << rose;
        return out.str();
    }
    return "";
}

// No event is showing or waiting for its turn: a tap on the screen goes where it is aimed.
std::string ExpectNoEvent(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    // Here a missing manager is a success, unlike in the other commands: without it there is no
    // event for it to report.
    if (!RandEventMgr::HasInstance()) return "";
    return RandEventMgr::Instance()->HasOccurEvent() ? "an event is showing" : "";
}

}  // namespace

// Binds the words scripts use to the handlers above. The order of the calls carries no meaning,
// but the strings do: a handler left out here cannot be reached from a script.
void GameScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-no-event", ExpectNoEvent);
    engine::ScriptRunner::AddCommand("mark-life", MarkLife);
    engine::ScriptRunner::AddCommand("expect-life-since-mark", ExpectLifeSinceMark);
    engine::ScriptRunner::AddCommand("expect-bag-slot", ExpectBagSlot);
    engine::ScriptRunner::AddCommand("set-player-level", SetPlayerLevel);
    engine::ScriptRunner::AddCommand("give-item", GiveItem);
    engine::ScriptRunner::AddCommand("expect-item-count", ExpectItemCount);
    engine::ScriptRunner::AddCommand("expect-tree-item", ExpectTreeItem);
    engine::ScriptRunner::AddCommand("game-speed", GameSpeed);
    engine::ScriptRunner::AddCommand("expect-player-name", ExpectPlayerName);
    engine::ScriptRunner::AddCommand("expect-player-years", ExpectPlayerYears);
    engine::ScriptRunner::AddCommand("expect-player-samsara", ExpectPlayerSamsara);
    engine::ScriptRunner::AddCommand("lock-life", LockLife);
    engine::ScriptRunner::AddCommand("expect-events-seen", ExpectEventsSeen);
    engine::ScriptRunner::AddCommand("trigger-event", TriggerEvent);
    engine::ScriptRunner::AddCommand("expect-account-file-years", ExpectAccountFileYears);
    engine::ScriptRunner::AddCommand("expect-offline-settled", ExpectOfflineSettled);
    engine::ScriptRunner::AddCommand("expect-offline-shown", ExpectOfflineShown);
    engine::ScriptRunner::AddCommand("expect-frame-rate", ExpectFrameRate);
}

}  // namespace Halvoran
