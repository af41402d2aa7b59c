// The save-slot chooser: stepping through the slots, the summary, the offline time without network time,
// deleting a slot, and the support function that mails the save files.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/net/SmtpRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/ChooseSavePanel.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/HeadSlot.h"
#include "game/platform/IMailTransport.h"
#include "game/platform/Mail.h"
#include "game/platform/SupportMailSettings.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::ChooseSavePanel;
using Halvoran::GameMgrHooks;
using Halvoran::NetworkTime;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;
using Halvoran::SupportMailSettings;
namespace fs = std::filesystem;

class FakeTransport : public Halvoran::IMailTransport {
public:
    void Send(const engine::SmtpRequest& request, Done done) override {
        sent.push_back(request);
        // Kept instead of called, so the send stays open until Finish. There is one place for it,
        // which is enough as long as the form sends one mail at a time.
        pending = std::move(done);
    }
    // An empty text reports success, anything else is the reason of the failure.
    void Finish(const std::string& failure = "") {
        // The check makes Finish harmless when nothing was sent, and clearing the callback
        // afterwards means that one send is answered only once.
        if (pending) pending(failure);
        pending = {};
    }
    std::vector<engine::SmtpRequest> sent;
    Done pending;
};

class SaveChooserTest : public FormTest {
protected:
    // A living life's summary names its cloud and practice levels from the tables.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        // Copied without the overwrite option, so this throws if the target directory already
        // holds the file.
        fs::copy_file(fs::path(shipped) / "ui/ChooseSavePanel.json",
                      fs::path(engine::Paths::ContentDir()) / "ui/ChooseSavePanel.json");
        ChooseSavePanel::RegisterType();
        ChooseSavePanel::adInited = true;
        transport = std::make_shared<FakeTransport>();
        // The transport is shared between the mail class and the fixture, so a test can still read
        // the requests from its own pointer.
        Halvoran::Mail::SetTransport(transport);
        // The profile is a singleton, so the lives and the chosen slot of an earlier test have to
        // be cleared before the form reads them.
        ProfileMgr::Instance()->PlayerSaveDic().clear();
        ProfileMgr::Instance()->SetCurSaveSymbol(0);
    }
    void TearDown() override {
        // Waits first, so no query started by the test is still running when the servers and the
        // time hooks are put back.
        NetworkTime::GetInstance()->WaitForQuery();
        NetworkTime::SetServers(NetworkTime::DefaultServers());
        GameMgrHooks::networkNow = {};
        GameMgrHooks::hasInternet = {};
        Halvoran::Mail::SetTransport(nullptr);
        FormTest::TearDown();
    }

    std::shared_ptr<PlayerLogic> Life(int slot, const std::string& first) {
        auto p = std::make_shared<PlayerLogic>();
        p->SetLastName("李");
        p->SetFirstName(first);
        p->SetSaveSymbol(slot);
        // The slot number is both stored in the life and used as its key in the map, so the two
        // agree. A life already in that slot is replaced.
        ProfileMgr::Instance()->PlayerSaveDic()[slot] = p;
        return p;
    }
    ChooseSavePanel* Open() { return OpenForm<ChooseSavePanel>(); }
    // Fills in every setting the mail needs except the port, which is why the request is later
    // expected to carry 587 by default. The phrase is left alone, so the built-in one applies.
    void Configure() {
        auto* s = Corvane::Framework::Runtime::CoreMain::Setting;
        s->SetString(SupportMailSettings::kServerKey, "smtp.example.test");
        s->SetString(SupportMailSettings::kAccountKey, "support@example.test");
        s->SetString(SupportMailSettings::kPasswordKey, "not-a-real-password");
        s->SetString(SupportMailSettings::kRecipientKey, "desk@example.test");
    }
    // A save file on disk where the chooser looks for it.
    static void SaveFile(const std::string& name) {
        const std::string dir = engine::Paths::DataDir() + "/Save";
        fs::create_directories(dir);
        // The file holds its own name as its content. A failed assertion leaves only this helper,
        // not the calling test, though the test is still marked as failed.
        ASSERT_TRUE(engine::File::WriteTextAtomic(dir + "/" + name, name));
    }
    // Collects the names between filename=" and the next quote, in message order, so
    // filename="Player_0" gives Player_0. A message without attachments gives an empty list.
    static std::vector<std::string> Attached(const engine::SmtpRequest& r) {
        std::vector<std::string> names;
        const std::string tag = "filename=\"";
        for (std::size_t at = r.message.find(tag); at != std::string::npos;
             at = r.message.find(tag, at + 1)) {
            const std::size_t start = at + tag.size();
            names.push_back(r.message.substr(start, r.message.find('"', start) - start));
        }
        return names;
    }

    // A time server on loopback that takes the question and never answers, so a query asks until its
    // timeout and then gives up.
    class SilentServer {
    public:
        SilentServer() {
            fd_ = socket(AF_INET, SOCK_DGRAM, 0);
            // Zeroed, so the port stays 0 and the system picks a free one at the bind. That keeps
            // test runs from fighting over a fixed port.
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // EXPECT is used because the fatal ASSERT form returns from the function, which a
            // constructor does not allow.
            EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            socklen_t len = sizeof addr;
            // Reads back the port the system chose; without this the query would be sent to port
            // 0.
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
            NetworkTime::Servers servers;
            // Both lists point at this socket, so the query cannot fall back to a server that
            // answers.
            servers.domestic = servers.foreign = {"127.0.0.1"};
            servers.port = ntohs(addr.sin_port);
            // Long enough for the test to see the form while the query is still open, short enough
            // that waiting for it to give up stays bearable.
            servers.timeoutMs = 1500;
            NetworkTime::SetServers(servers);
        }
        ~SilentServer() { close(fd_); }

    private:
        int fd_ = -1;
    };

    // Set when the fixture is constructed, which is before SetUp runs, so it names the directory
    // the template is copied from.
    const std::string shipped = engine::Paths::ContentDir();
    std::shared_ptr<FakeTransport> transport;
};

TEST_F(SaveChooserTest, TheStepButtonsWrapAroundTheThreeSlots) {
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), ChooseSavePanel::kSortingOrder);
    const struct {
        int from;
        bool left;
        int to;
    } cases[] = {{0, true, 2}, {2, false, 0}, {1, true, 0}, {1, false, 2}};
    for (const auto& c : cases) {
        // Each case sets its own starting slot, so a wrong step does not carry over into the next
        // one.
        ProfileMgr::Instance()->SetCurSaveSymbol(c.from);
        Tap((c.left ? form->m_LeftButton : form->m_RightButton)->gameObject());
        EXPECT_EQ(ProfileMgr::Instance()->CurSaveSymbol(), c.to) << c.from << (c.left ? " left" : " right");
    }
}

TEST_F(SaveChooserTest, TheSummaryShowsTheChosenLifeAndTheEmptyTextsForAnEmptyOrDeadSlot) {
    Life(0, "逍遥");
    // A dead life stays in the slot map, so slot 1 is occupied but must read like the empty slot
    // 2.
    Life(1, "故人")->SetIsDead(true);
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_NameText->text(), "李逍遥");
    EXPECT_TRUE(form->m_FirstSlotHeadSlot->btnDelete->gameObject()->activeSelf());
    EXPECT_FALSE(form->m_FirstSlotHeadSlot->mask->activeSelf()) << "the chosen tile is not masked";
    EXPECT_TRUE(form->m_SecondSlotHeadSlot->mask->activeSelf());

    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        Tap((slot == 1 ? form->m_SecondSlotHeadSlot : form->m_ThirdSlotHeadSlot)->gameObject());
        EXPECT_EQ(ProfileMgr::Instance()->CurSaveSymbol(), slot);
        EXPECT_EQ(form->m_NameText->text(), "空存档");
        EXPECT_EQ(form->m_LvText->text(), "境界：无");
        EXPECT_EQ(form->m_LeftTimeText->text(), "离线时间：计算中");
    }
    // Slot 2 is the chosen one by now, so this shows that being chosen is not enough: the delete
    // button needs a life in the slot.
    EXPECT_FALSE(form->m_ThirdSlotHeadSlot->btnDelete->gameObject()->activeSelf());
}

TEST_F(SaveChooserTest, OnceNetworkTimeGivesUpTheOfflineTimeShowsByTheFallbackClockAndOnlyAnAnswerIsKept) {
    // One fixed moment serves as both the clock and the base for the leave time, so the difference
    // is exactly 600 seconds however long the test takes.
    const engine::DateTime now = engine::DateTime::Now();
    GameMgrHooks::networkNow = [now] { return now; };
    auto life = Life(0, "逍遥");
    life->SetLeftTime(now.AddSeconds(-600));
    // Set up before RefreshTime, since the query must already find this server; it also has to
    // outlive the query, which WaitForQuery below makes sure of.
    SilentServer silent;
    NetworkTime::GetInstance()->RefreshTime();
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    Frames(3);
    EXPECT_EQ(form->m_LeftTimeText->text(), "离线时间：计算中") << "network time is still asking";
    NetworkTime::GetInstance()->WaitForQuery();
    ASSERT_TRUE(NetworkTime::GetInstance()->GaveUp());
    Frames(1);
    // 600 seconds away make 300 years, two seconds a year.
    EXPECT_EQ(form->m_LeftTimeText->text(), "离线时间：300年");
    EXPECT_EQ(life->CanGetOfflineTime(), 0) << "the reward pays by answered time only";
    // A later answer (a return to the game asks again) replaces the line and is kept for the reward.
    GameMgrHooks::networkNow = [now] { return now.AddSeconds(200); };
    // With the internet hook true the time counts as an answer. The clock is now 200 seconds on,
    // so 800 seconds make 400 years, and this time the amount is also kept in the life.
    GameMgrHooks::hasInternet = [] { return true; };
    Frames(1);
    EXPECT_EQ(form->m_LeftTimeText->text(), "离线时间：400年");
    EXPECT_EQ(life->CanGetOfflineTime(), 400);
}

TEST_F(SaveChooserTest, DeletingTheChosenSlotAsksThenEmptiesItsTileAndTheSummary) {
    auto life = Life(0, "逍遥");
    // Makes the life the profile's current one as well, so the deletion has two references to
    // clear: the entry in the slot map and this one.
    ProfileMgr::Instance()->SetPlayerSave(life);
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    Tap(form->m_FirstSlotHeadSlot->btnDelete->gameObject());
    Frames(2);
    auto* confirm = ui->Get<Halvoran::ConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_InfoText->text(), "确定删除这个存档吗？删除后无法恢复。");
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSaveDic().count(0), 1u) << "nothing is deleted before the answer";
    Tap(confirm->m_ConfirmButton->gameObject());
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSaveDic().count(0), 0u);
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSave(), nullptr);
    // The tile keeps its own pointer to the life, so it has to be cleared along with the profile,
    // or the tile would go on showing a deleted life.
    EXPECT_EQ(form->m_FirstSlotHeadSlot->curPlayer, nullptr);
    EXPECT_FALSE(form->m_FirstSlotHeadSlot->btnDelete->gameObject()->activeSelf());
    EXPECT_EQ(form->m_NameText->text(), "空存档");
}

TEST_F(SaveChooserTest, TheRightPhraseMailsThePresentSlotsAndTheAccountFileOnceAtATime) {
    Configure();
    Life(0, "甲");
    Life(2, "丙");
    // Slot 1 has neither a life nor a file and must be left out. The expected order is the slots
    // from low to high and then the account file.
    for (const char* f : {"Player_0", "Player_2", "GeneralInfo"}) SaveFile(f);
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);

    form->OnSendSaveText("wrong");
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_TRUE(toasts.empty()) << "a wrong phrase shows nothing";

    // Captures from before the send to the end, so the last check covers every line logged on the
    // way, including the success path, for the mailbox password.
    engine::LogCapture log;
    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    ASSERT_EQ(transport->sent.size(), 1u);
    // A reference into the vector, valid only while no further request is added; it is not used
    // after the second phrase.
    const engine::SmtpRequest& r = transport->sent[0];
    EXPECT_EQ(Attached(r), (std::vector<std::string>{"Player_0", "Player_2", "GeneralInfo"}));
    EXPECT_EQ(r.url, "smtp://smtp.example.test:587");
    EXPECT_EQ(r.recipients, std::vector<std::string>{"desk@example.test"});
    EXPECT_TRUE(form->isSendEmail);

    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    EXPECT_EQ(transport->sent.size(), 1u) << "a second phrase while sending sends nothing";

    transport->Finish();
    EXPECT_FALSE(form->isSendEmail);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "存档已发送");
    EXPECT_FALSE(toasts[0].needNote);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("not-a-real-password"), std::string::npos);
}

TEST_F(SaveChooserTest, AFailedSendTellsThePlayerAndLetsTheNextPhraseSendAgainToOneRecipient) {
    Configure();
    SaveFile("GeneralInfo");
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    ASSERT_EQ(transport->sent.size(), 1u);
    // The reason goes to the callback, but the player is shown a general text, not the reason
    // itself.
    transport->Finish("Login denied");
    EXPECT_FALSE(form->isSendEmail) << "a failure must not lock the function";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "存档发送失败，请稍后再试");
    EXPECT_FALSE(toasts[0].needNote);

    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    ASSERT_EQ(transport->sent.size(), 2u);
    // The second request is built afresh: the recipient appears once, not once for each attempt.
    EXPECT_EQ(transport->sent[1].recipients, std::vector<std::string>{"desk@example.test"});
    transport->Finish();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].info, "存档已发送");
}

TEST_F(SaveChooserTest, WithoutAMailboxThePhraseSaysSoAndSendsNothing) {
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    // Configure is not called here, so the mailbox settings are missing. The refusal comes before
    // a send starts, which is why the sending flag stays down.
    engine::LogCapture log;
    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_FALSE(form->isSendEmail);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "客服邮箱尚未配置，无法发送存档");
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Warning, "ChooseSavePanel: the support mailbox is not configured"));
}

TEST_F(SaveChooserTest, ASettingReplacesThePhraseAndAnEmptyPhraseUnlocksNothing) {
    Configure();
    SaveFile("GeneralInfo");
    auto* s = Corvane::Framework::Runtime::CoreMain::Setting;
    ChooseSavePanel* form = Open();
    ASSERT_NE(form, nullptr);
    s->SetString(SupportMailSettings::kPhraseKey, "");
    form->OnSendSaveText("");
    EXPECT_TRUE(transport->sent.empty());
    // Changed while the form is open, so the phrase has to be read from the settings at each call.
    // Once it is replaced, the built-in phrase no longer works.
    s->SetString(SupportMailSettings::kPhraseKey, "open sesame");
    form->OnSendSaveText(SupportMailSettings::kDefaultPhrase);
    EXPECT_TRUE(transport->sent.empty());
    form->OnSendSaveText("open sesame");
    EXPECT_EQ(transport->sent.size(), 1u);
}

}  // namespace
}  // namespace dialog_tests
