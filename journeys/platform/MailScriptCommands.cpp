/*
 * Lets journey scripts feed the mailbox and check it without a server. A delivery is written into
 * the mail client's record for a client id, and MailMgr is then told of the record, as after a
 * server's reply. The checks read MailMgr's current data, the player's list of taken mails and the
 * cells of the open mailbox. A script therefore runs mail-deliver or mail-check before it expects
 * a state or a cell.
 */
#include "journeys/platform/MailScriptCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"
#include "services/mail/CorvaneMailRuntime.h"
#include "services/mailbox/MailBox.h"
#include "services/mailbox/MailMgr.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using CorvaneMail::Runtime::CorvaneMailRuntime;
using CorvaneMail::Runtime::Data::ClientMailData;

// The player's own list of mails whose reward was taken, or an empty list when there is no player,
// so a mail check can run without one.
std::vector<int64_t> TakenIds() {
    auto player = PlayerLogic::Current();
    return player ? player->MailGotRewardIds() : std::vector<int64_t>{};
}

// What a start of the poll does without a server: the stored record goes to the mailbox.
std::string MailCheck(const Args& args) {
    if (args.size() != 1) return "takes a client id";
    CorvaneMailRuntime::Instance().CheckMails(args[0], "", &MailMgr::Instance(), TakenIds());
    return "";
}

// mail-deliver CLIENT ID TYPE NUM TITLE...: the server's reply with one mail made two days ago.
std::string MailDeliver(const Args& args) {
    if (args.size() < 5) return "takes a client id, a mail id, a reward type, an amount and a title";
    long id = 0;
    if (!ScriptCommandSupport::Count(args[1], id)) return "the mail id is no whole number";
    std::string title = args[4];
    // The title reaches the command as separate words and is put together again with single
    // spaces: "Spring" and "Gift" become "Spring Gift".
    for (std::size_t i = 5; i < args.size(); ++i) title += " " + args[i];
    auto& mail = CorvaneMailRuntime::Instance();
    // The check goes first, since the mail is then written into the record kept under this client
    // id; without a record the command stops.
    mail.CheckMails(args[0], "", &MailMgr::Instance(), TakenIds());
    ClientMailData* record = mail.Record(args[0]);
    if (!record) return "the mail client keeps no record for " + args[0];
    const engine::DateTime epoch(1970, 1, 1, 0, 0, 0, engine::DateTime::Kind::Utc);
    // Mail times are whole seconds since 1970 in UTC; the fraction is cut off.
    const int64_t now = static_cast<int64_t>(engine::DateTime::UtcNow().SecondsSince(epoch));
    CorvaneMail::Runtime::Data::MailInfo info;
    info.Id = id;
    info.Title = title;
    info.Content = title + "：请收下这份薄礼。";
    // A day has 86400 seconds. With now at 1700000000 the mail was made at 1699827200, two days
    // back, and runs out at 1702592000, thirty days ahead.
    info.CreateTime = now - 2 * 86400;
    info.InvalidTime = now + 30 * 86400;
    info.Version = "0.1";
    // Both values are written as JSON strings, the amount too: type A and amount 5 give
    // {"Type":"A","Num":"5"}.
    info.ExtraInfo = R"({"Type":")" + args[2] + R"(","Num":")" + args[3] + R"("})";
    // The record must hold the mail before MailMgr is told of the update, because MailMgr is
    // handed this same record.
    record->UpdateReceiveMails({info});
    MailMgr::Instance().OnMailUpdateSuccess(record);
    return "";
}

// The names a script writes as STATE. They are compared letter by letter, so a new state needs its
// case here or it reads as "?".
const char* StateName(EnumMailReadState state) {
    switch (state) {
        case EnumMailReadState::Received:
            return "Received";
        case EnumMailReadState::Read:
            return "Read";
        case EnumMailReadState::GotReward:
            return "GotReward";
        case EnumMailReadState::Deleted:
            return "Deleted";
        case EnumMailReadState::VersionMismatch:
            return "VersionMismatch";
    }
    return "?";
}

// expect-mail-state ID STATE: the mailbox's record and, for a taken one, the player's list.
std::string ExpectMailState(const Args& args) {
    if (args.size() != 2) return "takes a mail id and a state";
    long id = 0;
    if (!ScriptCommandSupport::Count(args[0], id)) return "the mail id is no whole number";
    auto state = MailMgr::Instance().CurClientMailData().StateOf(id);
    // A mail the record does not know reads as "none", so "expect-mail-state 7 none" checks that
    // mail 7 is absent.
    const std::string seen = state ? StateName(*state) : "none";
    if (seen != args[1]) return "mail " + args[0] + " is " + seen;
    // A taken reward is kept in two places, the mailbox's record and the player's list. Both must
    // agree for this state; other states are judged by the record alone.
    if (args[1] == "GotReward") {
        const auto ids = TakenIds();
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            return "the player does not keep the taken mail";
    }
    return "";
}

// expect-mail-cell N TITLE...: the Nth cell of the open list shows that title.
std::string ExpectMailCell(const Args& args) {
    if (args.size() < 2) return "takes a cell number and a title";
    long n = 0;
    if (!ScriptCommandSupport::Count(args[0], n)) return "the cell number is no whole number";
    std::string title = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) title += " " + args[i];
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    MailBox* box = ui ? ui->Get<MailBox>() : nullptr;
    if (!box) return "the mailbox is not open";
    // N counts from 0 in the record's list, and that mail must carry the title. On the form, a
    // shown cell with the same title is then enough, wherever it stands.
    const auto& mails = MailMgr::Instance().CurClientMailData().ReceivedMails;
    // Checked while n is still signed, ahead of the casts to an index: with two mails, 0 and 1 are
    // accepted and 2 is refused.
    if (n < 0 || n >= static_cast<long>(mails.size()))
        return "the record holds " + std::to_string(mails.size()) + " mails";
    if (mails[static_cast<std::size_t>(n)].Title != title)
        return "the record's mail is " + mails[static_cast<std::size_t>(n)].Title;
    int shown = 0;
    for (engine::GameObject* go : box->m_MailContentRectTransform->gameObject()->Children()) {
        auto* cell = go->GetComponent<MailItemUI>();
        // Children that are not mail cells, or are hidden, neither match nor count towards the
        // number in the fault.
        if (!cell || !ScriptCommandSupport::Shown(go)) continue;
        ++shown;
        if (ScriptCommandSupport::TextOf(cell->txtTitle) == title) return "";
    }
    return "no shown cell of " + std::to_string(shown) + " shows " + title;
}

}  // namespace

void MailScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("mail-check", MailCheck);
    engine::ScriptRunner::AddCommand("mail-deliver", MailDeliver);
    engine::ScriptRunner::AddCommand("expect-mail-state", ExpectMailState);
    engine::ScriptRunner::AddCommand("expect-mail-cell", ExpectMailCell);
}

}  // namespace Halvoran
