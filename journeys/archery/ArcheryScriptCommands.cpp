/*
 * Gives journeys commands that set up, steer and check the archery event, its game and the offers
 * around it. Each command takes its words and returns an empty string for success or a message
 * saying what is wrong; Install ties the functions to their names. The pool commands share state:
 * expect-archery-pool notes a sum in paidMoney, expect-archery-paid checks it and writes it to a
 * file, and expect-archery-paid-kept reads that file in a later start, so they must run in this
 * order.
 */
#include "journeys/archery/ArcheryScriptCommands.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/ads/ADPanel.h"
#include "game/ads/SpeedUpPanel.h"
#include "game/archery/Altitude.h"
#include "game/archery/ArcheryPanel.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventResult.h"
#include "game/items/EquipItemLogic.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::WholeNumber;

// Reads the single whole number of at least 0 that a command takes. The result is empty on
// success; otherwise `what` completes the message, so "3x", "-1" or two words give "expected a
// fragment id". After a fault `out` may hold a rejected number, so callers return at once.
std::string OneNumber(const Args& args, int& out, const char* what) {
    if (args.size() != 1 || !WholeNumber(args[0], out) || out < 0) return std::string("expected ") + what;
    return "";
}

// Checks a figure against the one number in the words. With actual 3, the word "5" and "bow
// fragments" it returns "bow fragments 3, expected 5". Malformed words are reported before
// anything is compared.
std::string Expect(int actual, const Args& args, const char* what) {
    int expected = 0;
    if (auto fault = OneNumber(args, expected, what); !fault.empty()) return fault;
    if (actual != expected) return std::string(what) + " " + std::to_string(actual) + ", expected " + args[0];
    return "";
}

// The special weather's event result, as the weather event runs it.
std::string ArcheryWeather(const Args&) {
    if (!PlayerLogic::Current()) return "no life";
    NodeEditor::EventResult().TakeEffectSpWeather();
    return "";
}

// The fragment's graph result, as a fragment's event graph hands it over.
std::string GiveBowFrag(const Args& args) {
    int id = 0;
    if (auto fault = OneNumber(args, id, "a fragment id"); !fault.empty()) return fault;
    if (!PlayerLogic::Current()) return "no life";
    NodeEditor::EventResult().GetAimBowFrag(id);
    return "";
}

// Replaces the count instead of adding to it, and requests a save so that the new count does not
// wait for some other change to ask for one.
std::string SetCastArrows(const Args& args) {
    int count = 0;
    if (auto fault = OneNumber(args, count, "a number of arrows"); !fault.empty()) return fault;
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    player->SetCastArrorCount(static_cast<float>(count));
    ProfileMgr::RequestSave();
    return "";
}

std::string ExpectBowFrags(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    return Expect(static_cast<int>(player->GotBowFragIDList().size()), args, "bow fragments");
}

// Asks the open form for its count, not the player's list, so that a journey can use it beside
// expect-bow-frags to see whether display and model agree.
std::string ExpectAltitudeFrags(const Args& args) {
    auto* form = CoreHotFix::UI ? CoreHotFix::UI->Get<Altitude>() : nullptr;
    if (!form) return "the altitude form is not open";
    return Expect(form->FragmentsShown(), args, "fragments on the tablet");
}

std::string ExpectCastArrows(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    // The cast drops a fraction, so 2.5 held arrows would compare as 2.
    return Expect(static_cast<int>(player->CastArrorCount()), args, "cast arrows");
}

// "running" or "finished" or "none": the archery event of the life.
std::string ExpectArchery(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    // Finished is tested first, so a life with both marks set counts as finished, not running.
    const std::string state = player->HasFinishedArcheryEvent() ? "finished"
                              : player->HasTriggerArchery()     ? "running"
                                                                : "none";
    if (args.size() != 1) return "expected running, finished or none";
    return state == args[0] ? "" : "the archery event is " + state;
}

std::string ExpectFreeSlots(const Args& args) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    return Expect(player->GetFreeAirBagCount(), args, "free bag slots");
}

// Equipment into every free slot, as loot fills a bag.
std::string FillBag(const Args& args) {
    int id = 0;
    if (auto fault = OneNumber(args, id, "an equipment id"); !fault.empty()) return fault;
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    auto row = ConfigDataMgr::GetEquipDataById(id);
    if (!row) return "no equipment " + args[0];
    // The guard ends the loop after 200 adds if the number of free slots never reaches 0; the
    // check after the loop then reports it.
    for (int guard = 0; player->GetFreeAirBagCount() > 0 && guard < 200; ++guard) {
        // A new object for each slot, so that no two slots share one item.
        auto equip = std::make_shared<EquipItemLogic>();
        equip->Init(*row);
        player->AddItem(equip, false, true, true);
    }
    return player->GetFreeAirBagCount() == 0 ? "" : "the bag would not fill";
}

// The offer form standing: "ad TYPE" or "banner TYPE" or "none".
std::string ExpectAdOffer(const Args& args) {
    if (!CoreHotFix::UI) return "no UI";
    auto* ad = CoreHotFix::UI->Get<ADPanel>();
    auto* banner = CoreHotFix::UI->Get<SpeedUpPanel>();
    std::string shown = "none";
    if (ad)
        shown =
            "ad " + std::string(EnumNamesOf(ADPanel::curAdType).NameOf(static_cast<int>(ADPanel::curAdType)));
    // Looked at after the ad panel, so an open banner is the one reported when both are there. The
    // ad panel counts as soon as it is found, while the banner must also say it is open.
    if (banner && banner->IsOpen())
        shown = "banner " +
                std::string(
                    EnumNamesOf(SpeedUpPanel::curAdType).NameOf(static_cast<int>(SpeedUpPanel::curAdType)));
    std::string want;
    // Joins the words with single spaces to match the form of `shown`: "ad" and a type name become
    // one text. No words at all give an empty text, which matches nothing, not even "none".
    for (const auto& a : args) want += (want.empty() ? "" : " ") + a;
    return shown == want ? "" : "the offer shown is " + shown;
}

// The extra lives the life has left, for the restart offer after a lost game.
std::string SetExtraLives(const Args& args) {
    int count = 0;
    if (auto fault = OneNumber(args, count, "a number of extra lives"); !fault.empty()) return fault;
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    player->SetReLifeCount(count);
    return "";
}

// The loss story's step: the touches it has taken.
std::string ExpectLoseStep(const Args& args) {
    ArcheryPanel* form = ArcheryPanel::Open();
    if (!form || !form->m_ArcheryEndPanelUIGroup) return "the archery game is not open";
    return Expect(form->m_ArcheryEndPanelUIGroup->CurStep(), args, "loss steps");
}

// The archery game's count: "hits N arrows M", or "closed".
std::string ExpectArcheryGame(const Args& args) {
    ArcheryPanel* form = ArcheryPanel::Open();
    // A panel whose object is inactive, itself or through a parent, counts as closed.
    const bool open = form && form->EngineObject() && form->EngineObject()->activeInHierarchy();
    if (args.size() == 1 && args[0] == "closed") return open ? "the archery game is open" : "";
    int hits = 0, arrows = 0;
    // The number of words is tested first, which keeps the indexing after it in range.
    if (args.size() != 4 || args[0] != "hits" || !WholeNumber(args[1], hits) || args[2] != "arrows" ||
        !WholeNumber(args[3], arrows))
        return "expected hits N arrows M, or closed";
    if (!open) return "the archery game is not open";
    // Both counts must match. The message gives both in the command's own wording, even when only
    // one differs.
    if (ArcheryPanel::AimCount != hits || form->ArrowCount() != arrows)
        return "hits " + std::to_string(ArcheryPanel::AimCount) + " arrows " +
               std::to_string(form->ArrowCount());
    return "";
}

// Holds the bow still and brings the first target still in the sky onto the line of its arrow, so a
// journey's touch hits it whatever the drift, the others turned off its line; "none" turns every target
// aside so a touch misses.
std::string ArcheryAim(const Args& args) {
    ArcheryPanel* form = ArcheryPanel::Open();
    if (!form || !ArcheryPanel::IsInArchery) return "no archery game runs";
    const bool miss = args.size() == 1 && args[0] == "none";
    form->Stop();
    form->m_BowTransform->SetLocalEulerZ(0);
    // Read only after the bow has been stopped and set to angle 0, so the line used below is that
    // of the resting bow.
    const engine::Vector3 arrow = form->m_ArrowRectTransform->transform()->position();
    bool placed = false;
    for (engine::GameObject* target : form->Targets()) {
        // Only targets still directly under the item area take part; one that has been moved to
        // another parent is left alone.
        if (!target || target->parent() != form->m_ItemAreaRectTransform->gameObject()) continue;
        engine::Vector3 p = target->transform()->position();
        // With the arrow at x 500 and targets at 450, 620 and 900 in list order, the first goes to
        // 500, the second, 120 away, goes to 900, and the third stays. With "none" they go to 100,
        // 900 and 900.
        if (!miss && !placed) {
            p.x = arrow.x;
            placed = true;
        } else if (miss || std::fabs(p.x - arrow.x) < 200) {
            // Nothing else stands in the arrow's way.
            p.x = arrow.x + (p.x < arrow.x ? -400.0f : 400.0f);
        }
        target->transform()->SetPosition(p);
        // The mover is switched off so that it does not carry the target away from the place just
        // set.
        if (auto* move = target->GetComponent<ArcheryItemMove>()) move->SetEnabled(false);
    }
    // Clouds are put 400 to the side in both modes, however far off they were, so that none is
    // left on the arrow's line. One exactly on the line goes to the right.
    for (engine::GameObject* cloud : form->Clouds()) {
        if (!cloud || cloud->parent() != form->m_ItemAreaRectTransform->gameObject()) continue;
        engine::Vector3 p = cloud->transform()->position();
        p.x = arrow.x + (p.x < arrow.x ? -400.0f : 400.0f);
        cloud->transform()->SetPosition(p);
        if (auto* move = cloud->GetComponent<ArcheryItemMove>()) move->SetEnabled(false);
    }
    // Only a wanted hit needs a target; "none" succeeds with an empty sky too.
    if (!miss && !placed) return "no target is left in the sky";
    return "";
}

// The money the rush job's pool will pay on top of the money held, noted by expect-archery-pool.
double paidMoney = -1;

// The sum goes into a file because paidMoney ends with the process, while the last check runs in a
// later start.
std::string PaidNote() {
    return engine::Paths::Join(engine::Paths::DataDir(), "archery-paid.txt");
}

// The rush job's pool: N entries; notes what its money will make the player's money.
std::string ExpectArcheryPool(const Args& args) {
    ArcheryPanel* form = ArcheryPanel::Open();
    if (!form || !ArcheryPanel::IsInArchery || !ArcheryPanel::IsRushJob) return "no rush job's archery runs";
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    if (auto fault = Expect(static_cast<int>(form->Rewards().size()), args, "pooled rewards"); !fault.empty())
        return fault;
    // Starts from the money held now, so this command has to run before the pool is granted. Money
    // gained or spent otherwise before expect-archery-paid makes that check fail.
    paidMoney = player->Money();
    // Each money reward is rounded up by itself: 100 held with rewards of 10.2 and 5.5 makes 100 +
    // 11 + 6 = 117, where rounding the sum would give 116. Rewards of other types add nothing.
    for (const auto& reward : form->Rewards())
        if (reward->RewardType() == Config::RewardType::Money) paidMoney += std::ceil(reward->Value());
    return "";
}

// The pool granted: the money noted with the pool, and the reward box tip listing it.
std::string ExpectArcheryPaid(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    // The starting value of -1 stands for no sum noted in this process.
    if (paidMoney < 0) return "no pool was noted";
    if (player->Money() != paidMoney)
        return "the money is " + std::to_string(player->Money()) + ", expected " + std::to_string(paidMoney);
    auto* tip = CoreHotFix::UI ? CoreHotFix::UI->Get<RewardBoxTip>() : nullptr;
    if (!tip || tip->tipItems.empty()) return "no reward box tip lists the pool";
    // The next start of the journey checks the money against this.
    if (!engine::File::WriteTextAtomic(PaidNote(), std::to_string(static_cast<long long>(paidMoney))))
        return "the paid money could not be noted";
    return "";
}

// A later start: the life still holds the money the rush job's pool paid.
std::string ExpectArcheryPaidKept(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "no life";
    std::string noted;
    if (!engine::File::ReadText(PaidNote(), noted)) return "no paid money was noted by an earlier start";
    // Both sides are cut to whole numbers and compared as text, so 117.9 held matches a noted 117.
    // Money gained or spent since the note was written makes the check fail.
    if (std::to_string(static_cast<long long>(player->Money())) != noted)
        return "the money is " + std::to_string(player->Money()) + ", paid " + noted;
    return "";
}

}  // namespace

// The functions above are local to this source, so a new command can be called from a journey only
// once it has its line here.
void ArcheryScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("archery-weather", ArcheryWeather);
    engine::ScriptRunner::AddCommand("give-bow-frag", GiveBowFrag);
    engine::ScriptRunner::AddCommand("set-cast-arrows", SetCastArrows);
    engine::ScriptRunner::AddCommand("expect-bow-frags", ExpectBowFrags);
    engine::ScriptRunner::AddCommand("expect-altitude-frags", ExpectAltitudeFrags);
    engine::ScriptRunner::AddCommand("expect-cast-arrows", ExpectCastArrows);
    engine::ScriptRunner::AddCommand("expect-archery", ExpectArchery);
    engine::ScriptRunner::AddCommand("expect-free-slots", ExpectFreeSlots);
    engine::ScriptRunner::AddCommand("fill-bag", FillBag);
    engine::ScriptRunner::AddCommand("expect-ad-offer", ExpectAdOffer);
    engine::ScriptRunner::AddCommand("expect-archery-game", ExpectArcheryGame);
    engine::ScriptRunner::AddCommand("archery-aim", ArcheryAim);
    engine::ScriptRunner::AddCommand("set-extra-lives", SetExtraLives);
    engine::ScriptRunner::AddCommand("expect-lose-step", ExpectLoseStep);
    engine::ScriptRunner::AddCommand("expect-archery-pool", ExpectArcheryPool);
    engine::ScriptRunner::AddCommand("expect-archery-paid", ExpectArcheryPaid);
    engine::ScriptRunner::AddCommand("expect-archery-paid-kept", ExpectArcheryPaidKept);
}

}  // namespace Halvoran
