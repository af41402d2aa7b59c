// The mail sender: the request it builds (TLS address, envelope, encoded parts), its one set of account and
// recipients, and what a failure does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/net/SmtpRequest.h"
#include "framework/core/CoreMain.h"
#include "framework/setting/SettingComponent.h"
#include "game/platform/IMailTransport.h"
#include "game/platform/Mail.h"
#include "game/platform/SupportMailSettings.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace mail_tests {
namespace {

using Halvoran::Mail;

// Records every request and answers with the failure text it was given.
class FakeTransport : public Halvoran::IMailTransport {
public:
    // Answers before it returns, so the tests can check their counters right after SendEmail
    // without waiting.
    void Send(const engine::SmtpRequest& request, Done done) override {
        // Keeps a copy, so what was sent can still be compared after the recipients in Mail have
        // changed.
        sent.push_back(request);
        if (done) done(failure);
    }
    std::vector<engine::SmtpRequest> sent;
    // Empty means the mail was sent; any other text is handed back as the reason for the failure.
    std::string failure;
};

class MailTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport = std::make_shared<FakeTransport>();
        // Installed before a test sends anything, so requests end in the list above and no network
        // is used.
        Mail::SetTransport(transport);
        using Corvane::Framework::Runtime::CoreMain;
        CoreMain::Setting = engine::GameObject::Create("Setting")
                                ->AddComponent<Corvane::Framework::Runtime::Setting::SettingComponent>();
        // The fixture sets the server here but no port, which matters for the test that checks the
        // address of a sent mail.
        CoreMain::Setting->SetString(Halvoran::SupportMailSettings::kServerKey, "smtp.example.test");
        Mail::SetUserName("support@example.test");
        // A distinctive text that the tests search for in messages and log lines, where it must
        // not turn up.
        Mail::SetPassword("not-a-real-password");
        // The tests rely on exactly one recipient being listed at this point; the one that adds
        // another expects two.
        Mail::AddAddressee("desk@example.test");
    }
    void TearDown() override {
        Mail::SetTransport(nullptr);
        GameTest::TearDown();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        std::string path = engine::Paths::Join(dir.path(), name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a string.
        EXPECT_TRUE(engine::File::WriteTextAtomic(path, bytes));
        return path;
    }
    // Fixes the server and passes the rest on. It calls the builder directly, so these tests look
    // at a request without sending it.
    static bool Build(int port, const std::string& subject, const std::vector<std::string>& files,
                      const std::string& body, engine::SmtpRequest& r, std::string& error) {
        return Mail::BuildRequest("smtp.example.test", port, subject, files, body, r, error);
    }

    testing_support::TempDir dir;
    std::shared_ptr<FakeTransport> transport;
};

TEST(MailBase64, EncodesEveryPaddingLength) {
    // One byte left over gives two padding signs, two bytes give one, and a full group of three
    // gives none. "f" is 01100110: its first six bits are 25, or Z, and the remaining 10 filled up
    // with zeros is 32, or g, hence "Zg==". The last input needs its explicit length because it
    // holds a zero byte, and its high bytes would show a sign error.
    const struct {
        std::string in, out;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\x80", 3), "/wCA"}};
    for (const auto& c : cases) EXPECT_EQ(Mail::Base64(c.in), c.out) << c.in;
}

TEST_F(MailTest, TheRequestRequiresTlsOnTheConfiguredPortAndCarriesTheEnvelope) {
    const struct {
        int port;
        // The port picks the scheme: 465 gives smtps, where TLS starts with the connection, and
        // 587 gives smtp.
        const char* url;
    } cases[] = {{587, "smtp://smtp.example.test:587"}, {465, "smtps://smtp.example.test:465"}};
    for (const auto& c : cases) {
        engine::SmtpRequest r;
        std::string error;
        ASSERT_TRUE(Build(c.port, "subject", {}, "body", r, error)) << error;
        EXPECT_EQ(r.url, c.url);
        EXPECT_EQ(r.username, "support@example.test");
        EXPECT_EQ(r.password, "not-a-real-password");
        // The sender is the account's user name; there is no separate setting for it here.
        EXPECT_EQ(r.mailFrom, "support@example.test");
        EXPECT_EQ(r.recipients, std::vector<std::string>{"desk@example.test"});
    }
}

TEST_F(MailTest, TheMessageEncodesTheChineseSubjectTheBodyAndEachAttachmentByItsFileName) {
    // The explicit length covers two control bytes and four letters, so the attachment is treated
    // as binary data and not as text.
    const std::string slot = File("Player_0", std::string("\x01\x02save", 6));
    const std::string account = File("GeneralInfo", "record");
    engine::SmtpRequest r;
    std::string error;
    ASSERT_TRUE(Build(587, "玩家存档", {slot, account}, "uid v.1.0", r, error)) << error;
    const std::string& m = r.message;
    // Mail headers are ASCII, so the subject travels as a Base64 encoded word marked as UTF-8.
    // Searching up to the line end shows that nothing follows it.
    EXPECT_NE(m.find("Subject: =?UTF-8?B?" + Mail::Base64("玩家存档") + "?=\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("To: desk@example.test\r\n"), std::string::npos);
    EXPECT_NE(m.find(Mail::Base64("uid v.1.0")), std::string::npos);
    // The names must appear without their directory. The two positions also serve as starting
    // points below, so each content is looked for after its own file name.
    const std::size_t first = m.find("filename=\"Player_0\"");
    const std::size_t second = m.find("filename=\"GeneralInfo\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(m.find(Mail::Base64(std::string("\x01\x02save", 6)), first), std::string::npos);
    EXPECT_NE(m.find(Mail::Base64("record"), second), std::string::npos);
    // The closing boundary, with its two extra dashes, must be the very last bytes; text after it
    // would not belong to any part.
    EXPECT_EQ(m.substr(m.size() - std::string("--=_HalvoranMail_=--\r\n").size()),
              "--=_HalvoranMail_=--\r\n");
    // The password travels in its own field of the request and must not leak into the message
    // text.
    EXPECT_EQ(m.find("not-a-real-password"), std::string::npos);
}

TEST_F(MailTest, ASentMailRunsTheCallbackAndAFailedOneOnlyLogsWithoutThePassword) {
    const std::string slot = File("Player_1", "life");
    int done = 0, failed = 0;
    Mail::SendEmail(
        "s", {slot}, "b", [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].url, "smtp://smtp.example.test:587") << "the server and port are settings";

    // From here the transport refuses every mail. The capture starts after the successful send, so
    // the lines it holds belong to the failed one.
    transport->failure = "Login denied";
    engine::LogCapture log;
    Mail::SendEmail(
        "s", {slot}, "b", [&] { ++done; }, [&] { ++failed; });
    // The counters run on across both sends: one success from the first, one failure from the
    // second, and neither handler ran for the other's result.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "Mail: sending through smtp.example.test failed: Login denied"))
        << log.Dump();
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("not-a-real-password"), std::string::npos);
}

TEST_F(MailTest, RecipientsAddUpUntilClearedAndEachSendKeepsTheListItStartedWith) {
    // The fixture has already added this address. Duplicates are kept, so the request names it
    // twice.
    Mail::AddAddressee("desk@example.test");
    Mail::SendEmail("s", "b", {});
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].recipients,
              (std::vector<std::string>{"desk@example.test", "desk@example.test"}));
    EXPECT_EQ(transport->sent[0].message.find("filename="), std::string::npos) << "no file list, no files";

    // Without this the new address would join the two old ones. Clearing touches only the
    // recipients; the account stays, as the sender check at the end shows.
    Mail::ClearAddAddressee();
    Mail::AddAddressee("other@example.test");
    Mail::SendEmail("s", "b", {});
    ASSERT_EQ(transport->sent.size(), 2u);
    EXPECT_EQ(transport->sent[1].recipients, std::vector<std::string>{"other@example.test"});
    // Clearing the list afterwards must not change a request that was already handed over.
    EXPECT_EQ(transport->sent[0].recipients.size(), 2u);
    EXPECT_EQ(transport->sent[1].mailFrom, "support@example.test");
}

TEST_F(MailTest, WithoutARecipientOrAServerNothingIsSentAndTheFailureRuns) {
    struct Case {
        const char* name;
        bool recipient, server;
    } cases[] = {{"no recipient", false, true}, {"no server", true, false}};
    for (const Case& c : cases) {
        // The fixture has added a recipient, and the loop may add another, so each case starts
        // from an empty list and lacks exactly one thing.
        Mail::ClearAddAddressee();
        if (c.recipient) Mail::AddAddressee("desk@example.test");
        // Written in both cases, so the setting never carries over from the case before.
        Corvane::Framework::Runtime::CoreMain::Setting->SetString(Halvoran::SupportMailSettings::kServerKey,
                                                                  c.server ? "smtp.example.test" : "");
        engine::LogCapture log;
        int done = 0, failed = 0;
        // The typed empty vector selects the form that takes a file list, which also accepts a
        // failure handler.
        Mail::SendEmail(
            "s", std::vector<std::string>{}, "b", [&] { ++done; }, [&] { ++failed; });
        EXPECT_TRUE(transport->sent.empty()) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_EQ(failed, 1) << c.name;
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Mail: not sent: no server or no recipient"))
            << c.name;
    }
}

TEST_F(MailTest, AnUnreadableAttachmentSendsNothing) {
    engine::LogCapture log;
    int done = 0;
    // The path is only put together; no file is written there, so reading it must fail.
    const std::string missing = engine::Paths::Join(dir.path(), "Player_2");
    // No failure handler is passed. The mail code has to cope with that, and the log line naming
    // the path is the one sign of what went wrong.
    Mail::SendEmail("s", {missing}, "b", [&] { ++done; });
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "Mail: not sent: cannot read the attachment " + missing))
        << log.Dump();
}

}  // namespace
}  // namespace mail_tests
