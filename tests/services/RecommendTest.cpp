// The recommended titles: the listing service on loopback fills the form's list.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/recommend/GoodGameRec.h"
#include "services/recommend/RecommendComponent.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/game/items/ItemTestFixture.h"

namespace {

using namespace CorvaneRecommend::Runtime;
using nlohmann::json;

// Answers the two routes on its own thread while the test thread changes the replies and reads the
// forms, so the handlers and accessors take mutex_ before touching that shared data. A reply set
// between two requests applies from the next request handled.
class ListingServer {
public:
    ListingServer() {
        server_.Post("/listGames", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            forms_.push_back(req.body);
            res.set_content(reply_, "application/json");
        });
        server_.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++icons_;
            res.set_content(icon_, "image/png");
        });
        // Binding happens before the thread starts, so port_ is already known when Url() builds an
        // address, and the system picks a free port.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Polls up to 500 times at 2 ms, about one second, for the listening thread to be running;
        // after that the constructor returns either way.
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ListingServer() {
        // stop() makes listen_after_bind() return, which lets join() finish; destroying a thread
        // that is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Reply(std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        reply_ = std::move(body);
    }
    void Icon(std::string bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        icon_ = std::move(bytes);
    }
    // Returns a copy made under the lock, so the caller can read it while new requests are still
    // being added.
    std::vector<std::string> Forms() {
        std::lock_guard<std::mutex> lock(mutex_);
        return forms_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::string reply_ = "{}";
    std::string icon_;
    std::vector<std::string> forms_;
    int icons_ = 0;
};

// A missing child and a child without a Text both give "(none)", so the comparison fails with a
// readable value instead of a null dereference. The item itself must not be null.
std::string TextAt(engine::GameObject* item, const char* path) {
    engine::GameObject* go = item->Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(none)";
}

class RecommendTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        GoodGameRec::RegisterType();
        Ui().Open<GoodGameRec>();
        Frames(10);
        form = Ui().Get<GoodGameRec>();
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->Recommend());
        recommend = form->Recommend();
        // The form is already open when these are set, so a test calls Reopen() to send a request
        // that carries them.
        recommend->m_Url = server.Url() + "/listGames";
        recommend->m_Game = "Halvoran";
        recommend->m_Channel = "desktop";
    }
    void TearDown() override {
        Ui().Close<GoodGameRec>();
        Frames(3);
        ItemTest::TearDown();
    }
    // Switching the object off and on starts a new request without closing the form, so the fill
    // and request counts carry on.
    void Reopen() {
        recommend->gameObject()->SetActive(false);
        recommend->gameObject()->SetActive(true);
    }
    // Hidden children stay under Content, so only the active ones count as listed.
    std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* go : recommend->Content->Children())
            if (go->activeSelf()) shown.push_back(go);
        return shown;
    }

    // Being a member, the server outlives TearDown(), so the form is closed while its address
    // still answers.
    ListingServer server;
    GoodGameRec* form = nullptr;
    RecommendComponent* recommend = nullptr;
};

TEST_F(RecommendTest, TheListShowsEachTitleWithItsTextsTagsCountAndIcon) {
    std::string png;
    ASSERT_TRUE(engine::File::ReadText(engine::Paths::ContentDir() + "/sprites/mainui/YiDu.png", png));
    server.Icon(png);
    const std::string icon = server.Url() + "/icon.png";
    // The first entry has every field; the second repeats the name with an empty count and no
    // tags, which exercises the hidden lines and the shared icon entry.
    server.Reply(json{
        {"code", 0},
        {"msg", json::array({
                    {{"game", "Cloud Peak"},
                     {"gameDes", "<b>climb</b>"},
                     {"subDes", "sub"},
                     {"channelRate", "9.1"},
                     {"channelPlayer", "12345"},
                     {"gameIcon", icon},
                     {"gameTags", json::array({"a", "b", "c"})},
                     {"downloadURL", "https://x/y"}},
                    {{"game", "Cloud Peak"}, {"channelPlayer", ""}, {"gameIcon", icon}},
                })}}.dump());
    Reopen();
    ASSERT_TRUE(net_test::PumpUntil([&] { return recommend->Fills() == 1; }));
    const auto sent = server.Forms();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "game=Halvoran&channel=desktop");
    auto items = Shown();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(TextAt(items[0], "GroupTxt/Name"), "Cloud Peak");
    EXPECT_EQ(TextAt(items[0], "GroupTxt/Desc"), "<b>climb</b>") << "shown as it came";
    EXPECT_EQ(TextAt(items[0], "DownAndView/View"), "12,345");
    EXPECT_TRUE(items[0]->Find("DownAndView/View")->activeSelf());
    EXPECT_FALSE(items[1]->Find("DownAndView/View")->activeSelf()) << "no count, no view line";
    int tags = 0;
    // activeSelf() adds 1 or 0, so the sum counts visible tags: "a", "b" and "c" give 3.
    for (engine::GameObject* tag : items[0]->Find("GroupTxt/Tags")->Children()) tags += tag->activeSelf();
    EXPECT_EQ(tags, 3) << "two copies made of the one tag";
    EXPECT_FALSE(items[1]->Find("GroupTxt/Tags")->activeSelf());
    // The icons are waited for separately, because a completed fill does not mean that they have
    // been loaded.
    ASSERT_TRUE(net_test::PumpUntil(
        [&] { return items[0]->Find("Icon")->activeSelf() && items[1]->Find("Icon")->activeSelf(); }));
    EXPECT_EQ(recommend->SpriteCache().size(), 1u) << "one cache entry per title name";
    EXPECT_FALSE(items[0]->Find("Load")->activeSelf());
}

TEST_F(RecommendTest, FailuresLeaveTheListAndALaterRequestReplacesARunningOne) {
    server.Reply(json{{"code", 0}, {"msg", json::array({{{"game", "One"}}})}}.dump());
    Reopen();
    ASSERT_TRUE(net_test::PumpUntil([&] { return recommend->Fills() == 1; }));
    // Each reply breaks one condition: a code other than 0, a body that does not parse, and a msg
    // that is not an array.
    for (const std::string& reply : {std::string(R"({"code": 3, "msg": []})"), std::string("not json"),
                                     std::string(R"({"code": 0, "msg": 7})")}) {
        SCOPED_TRACE(reply);
        server.Reply(reply);
        // A rejected reply changes no counter to wait for, so the test waits until the server has
        // received one more form, then pumps a little longer to let the reply be handled before
        // checking that Fills() is still 1.
        const std::size_t asked = server.Forms().size();
        Reopen();
        ASSERT_TRUE(net_test::PumpUntil([&] { return server.Forms().size() > asked; }));
        net_test::PumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(recommend->Fills(), 1);
        EXPECT_EQ(Shown().size(), 1u) << "the list stays as it was";
    }
    server.Reply(json{{"code", 0}, {"msg", json::array()}}.dump());
    const int requests = recommend->Requests();
    // Nothing is pumped between the two calls, so the second request starts while the first is
    // still running. Requests() rises by 2, but Fills() goes only from 1 to 2.
    Reopen();
    Reopen();
    ASSERT_TRUE(net_test::PumpUntil([&] { return recommend->Fills() == 2; }));
    // Pumping on gives a late answer to the first request the chance to show up as a third fill.
    net_test::PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(recommend->Requests(), requests + 2);
    EXPECT_EQ(recommend->Fills(), 2) << "only the second request filled the list";
    EXPECT_TRUE(Shown().empty()) << "an empty list hides every item";
}

}  // namespace
