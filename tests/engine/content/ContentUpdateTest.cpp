/*
 * Drives the content update path against a loopback HTTP server: compare catalog hashes, take the
 * new catalog, measure the missing bytes, download them and load the assets again. The fixture
 * ships and initializes a small set before each test body; a test then publishes a server set,
 * names the server and goes through check, update and download in that order. Content is shared
 * state behind static calls, so a test that needs a new start resets and initializes it again,
 * while files in the data folder outlive the reset. Operations finish over later frames, so
 * results are read after waiting and before their handle is released.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tasks/Detached.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using content_test::TestAsset;
using engine::AsyncOperationStatus;
using engine::Content;
using engine::DownloadStatus;
using engine::LogCapture;
using engine::LogLevel;
using engine::Md5;
using engine::MergeMode;
using engine::TextAsset;

// Shipped: three small assets. The server may hold the same set, or one where "text/hello"
// changed and "text/new" was added (12 + 14 bytes to fetch).
class ContentUpdateTest : public content_test::ContentTest {
protected:
    void SetUp() override {
        // The base call comes first because it points the content and data folders at temporary
        // ones and resets Content; the files must then be shipped before Init, which loads the
        // catalog written there.
        ContentTest::SetUp();
        Ship(shipped_);
        Init();
    }

    // "text/bye" and "icons/star" keep their shipped bodies, hence their hashes, so they never
    // need fetching. Order matters: tests compare the key list in catalog order and reach
    // "text/new" as the last entry.
    std::vector<TestAsset> Changed() const {
        return {{"text/hello", "Text", "text/hello.txt", "hello, again", {"Greeting", "LocalizationXml"}},
                {"text/bye", "Text", "text/bye.txt", "bye", {"Greeting"}},
                {"icons/star", "Bytes", "icons/star.bin", "star", {"Icon"}},
                {"text/new", "Text", "text/new.txt", "brand new text", {"Greeting"}}};
    }

    // The server's content: its catalog, the catalog's hash and every file.
    void Publish(const std::vector<TestAsset>& assets, std::string catalog = {}) {
        // Passing a catalog text lets a test serve one that differs from what the assets would
        // give, such as an entry without a size.
        if (catalog.empty()) catalog = content_test::CatalogJson(assets);
        server_.Serve("/catalog.json", catalog);
        // Hashed over the exact text served, so the two agree whichever catalog was passed. The
        // newline means the reader has to accept trailing whitespace after the digits.
        server_.Serve("/catalog.hash", Md5::Hex(catalog) + "\n");
        for (auto& a : assets) server_.Serve("/" + a.file, a.body);
    }

    static std::vector<std::string> AllKeys() {
        std::vector<std::string> keys;
        for (auto& locator : Content::ResourceLocators())
            keys.insert(keys.end(), locator.keys.begin(), locator.keys.end());
        return keys;
    }

    // Check, then update what changed, as the launcher does.
    std::vector<std::string> CheckAndUpdate() {
        // Even when there is nothing to do, a check must not complete inside the call that starts
        // it.
        auto check = Content::CheckForCatalogUpdates();
        EXPECT_FALSE(check.IsDone());
        Wait(check);
        // Copied, because the list is still used after the handle is released.
        std::vector<std::string> changed = check.Result();
        if (!changed.empty()) {
            auto update = Content::UpdateCatalogs(changed);
            Wait(update);
            EXPECT_EQ(update.Status(), AsyncOperationStatus::Succeeded) << update.OperationException();
            EXPECT_EQ(update.Result(), changed);
            update.Release();
        }
        check.Release();
        return changed;
    }

    // Counts the bytes still to be fetched for the keys, so files whose current version is already
    // shipped or cached add 0.
    int64_t DownloadSize(const std::vector<std::string>& keys) {
        auto size = Content::GetDownloadSize(keys);
        Wait(size);
        EXPECT_EQ(size.Status(), AsyncOperationStatus::Succeeded) << size.OperationException();
        int64_t bytes = size.Result();
        size.Release();
        return bytes;
    }

    std::string Text(const std::string& key) {
        auto handle = Content::LoadAssetAsync<TextAsset>(key);
        Wait(handle);
        // A failed load leaves a null result, turned into a marker string here so tests can
        // compare success and failure alike. The text is copied out before the release.
        std::string text = handle.Result() ? handle.Result()->text() : "<failed>";
        handle.Release();
        return text;
    }

    // Cached files sit in a folder named by the MD5 of their body, so two versions of the same
    // file get different paths and never overwrite each other.
    std::string CachedFile(const std::string& body, const std::string& file) const {
        return engine::Paths::Join(engine::Paths::Join(Content::CacheFolder(), Md5::Hex(body)), file);
    }

    std::vector<TestAsset> shipped_{
        {"text/hello", "Text", "text/hello.txt", "hello", {"Greeting", "LocalizationXml"}},
        {"text/bye", "Text", "text/bye.txt", "bye", {"Greeting"}},
        {"icons/star", "Bytes", "icons/star.bin", "star", {"Icon"}}};
    // Each test gets its own fixture object and so its own server, which is why hit counts can be
    // compared as absolute numbers.
    net_test::LoopbackServer server_;
};

TEST_F(ContentUpdateTest, AChangedCatalogIsFetchedMeasuredDownloadedAndUsed) {
    Publish(Changed());
    // Set with a trailing slash and read back without it, so paths can be appended with their own
    // slash.
    Content::SetUpdateServer(server_.Url() + "/");
    EXPECT_EQ(Content::UpdateServer(), server_.Url());
    EXPECT_EQ(CheckAndUpdate(), (std::vector<std::string>{"main"}));
    std::vector<std::string> keys = AllKeys();
    // A label shared by several assets is listed once, where it first appears: "Greeting" follows
    // "text/hello" and is not repeated for "text/bye" or "text/new".
    EXPECT_EQ(keys, (std::vector<std::string>{"text/hello", "Greeting", "LocalizationXml", "text/bye",
                                              "icons/star", "Icon", "text/new"}));
    // "text/hello" is matched by its address and by both of its labels but counts once: 12 + 14 =
    // 26. On its own, "LocalizationXml" selects just that file, 12, and "Icon" an unchanged one,
    // 0.
    EXPECT_EQ(DownloadSize(keys), 26);
    EXPECT_EQ(DownloadSize({"LocalizationXml"}), 12);
    EXPECT_EQ(DownloadSize({"Icon"}), 0);
    EXPECT_EQ(Text("text/hello"), "hello");  // until it is downloaded, the shipped file stands in

    auto download = Content::DownloadDependencies(keys, MergeMode::Union);
    std::vector<DownloadStatus> polled;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Pumped by hand instead of with Wait so that progress can be sampled before every frame. The
    // deadline keeps a stuck download from hanging the run, and the sleep gives the transfer real
    // time to advance.
    while (download.Status() == AsyncOperationStatus::None && std::chrono::steady_clock::now() < deadline) {
        polled.push_back(download.GetDownloadStatus());
        engine::FrameLoop::Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
    ASSERT_FALSE(polled.empty());
    // The first sample is taken before any frame has run, so it cannot be done yet.
    EXPECT_FALSE(polled.front().isDone);
    for (std::size_t i = 1; i < polled.size(); ++i) EXPECT_GE(polled[i].percent, polled[i - 1].percent);
    DownloadStatus last = download.GetDownloadStatus();
    EXPECT_TRUE(last.isDone);
    EXPECT_EQ(last.totalBytes, 26);
    EXPECT_EQ(last.downloadedBytes, 26);
    EXPECT_EQ(last.percent, 1.0f);
    EXPECT_EQ(download.PercentComplete(), 1.0f);
    download.Release();

    EXPECT_EQ(server_.Hits("/text/hello.txt"), 1);
    EXPECT_EQ(server_.Hits("/text/new.txt"), 1);
    EXPECT_EQ(server_.Hits("/text/bye.txt"), 0);  // the shipped copy is that version already
    EXPECT_TRUE(engine::File::Exists(CachedFile("hello, again", "text/hello.txt")));
    // After the download the address resolves to the cached file instead of the shipped one.
    EXPECT_EQ(Content::GetResourceLocations("text/hello")[0].internalId,
              CachedFile("hello, again", "text/hello.txt"));
    EXPECT_EQ(Text("text/hello"), "hello, again");
    EXPECT_EQ(Text("text/new"), "brand new text");
    EXPECT_EQ(Text("text/bye"), "bye");

    // Nothing is left to fetch.
    EXPECT_EQ(DownloadSize(keys), 0);
    auto again = Content::DownloadDependencies(keys);
    Wait(again);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    // With no bytes to fetch, progress still has to read as complete rather than as 0 of 0.
    EXPECT_EQ(again.GetDownloadStatus().percent, 1.0f);
    again.Release();
    EXPECT_EQ(server_.Hits("/text/hello.txt"), 1);

    // A later run with update checks off keeps the verified update.
    Content::Reset();
    // The folders are unchanged, so initialization picks up the downloaded catalog from disk. With
    // the shipped catalog alone, "text/new" would not be known.
    Init();
    EXPECT_EQ(Text("text/hello"), "hello, again");
    EXPECT_EQ(Text("text/new"), "brand new text");
}

// Goes through a temporary file because the texture saves to a path; the bytes are read back
// before the folder goes out of scope. One colour fills all four pixels, so checking any one of
// them identifies the picture.
std::string PngOf(engine::Color colour) {
    testing_support::TempDir dir;
    engine::Texture2D texture(2, 2, colour);
    EXPECT_TRUE(texture.SavePng(dir.File("p.png")));
    std::string bytes;
    EXPECT_TRUE(engine::File::ReadText(dir.File("p.png"), bytes));
    return bytes;
}

// Pictures decode when first drawn, from the bytes their load read: one loaded after an update shows the
// new picture, one loaded before keeps the old.
TEST_F(ContentUpdateTest, APictureAnUpdateReplacesShowsTheNewOneOnceLoadedAfterIt) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // SetUp has already shipped and initialized the default set, so Content is reset before the
    // catalog is replaced and loaded again.
    Content::Reset();
    Ship({{"pics/sun", "Sprite", "pics/sun.png", PngOf(red), {"Sprite"}}});
    Init();
    // The sprite is used long after its handle is released, so the returned copy has to keep it
    // alive by itself.
    auto sprite = [this](const std::string& key) {
        auto handle = Content::LoadAssetAsync<engine::Sprite>(key);
        Wait(handle);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
        auto s = handle.Result();
        handle.Release();
        return s;
    };
    auto before = sprite("pics/sun");
    ASSERT_TRUE(before);
    // This must be checked before GetPixel, which needs the decoded pixels.
    EXPECT_FALSE(before->texture()->IsDecoded());

    Publish({{"pics/sun", "Sprite", "pics/sun.png", PngOf(blue), {"Sprite"}}});
    Content::SetUpdateServer(server_.Url());
    EXPECT_EQ(CheckAndUpdate(), (std::vector<std::string>{"main"}));
    auto download = Content::DownloadDependencies({"Sprite"});
    Wait(download);
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
    download.Release();

    auto after = sprite("pics/sun");
    ASSERT_TRUE(after);
    // The load after the update must give a new object, not the sprite still held from the earlier
    // load.
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->texture()->IsDecoded());
    EXPECT_EQ(after->texture()->GetPixel(1, 1), blue);
    // The old sprite is decoded here for the first time, after the update is in place, and still
    // has to come out red.
    EXPECT_EQ(before->texture()->GetPixel(1, 1), red);
}

TEST_F(ContentUpdateTest, AnUnchangedCatalogHasNoUpdateAndNothingToFetch) {
    Publish(shipped_);  // byte for byte the shipped catalog
    Content::SetUpdateServer(server_.Url());
    EXPECT_TRUE(CheckAndUpdate().empty());
    // Matching hashes end the check, so the catalog itself is not requested.
    EXPECT_EQ(server_.Hits("/catalog.hash"), 1);
    EXPECT_EQ(server_.Hits("/catalog.json"), 0);
    EXPECT_EQ(DownloadSize(AllKeys()), 0);
    auto download = Content::DownloadDependencies(AllKeys());
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 0);
    EXPECT_EQ(download.GetDownloadStatus().percent, 1.0f);
    download.Release();
    // Still the one hash request: measuring, downloading and the check together cost nothing more.
    EXPECT_EQ(server_.TotalHits(), 1);
    EXPECT_EQ(Text("text/hello"), "hello");
}

TEST_F(ContentUpdateTest, ACorruptedDownloadIsDiscardedAndTheShippedFileStays) {
    Publish(Changed());
    // Replaces the body after publishing, so the catalog still expects the hash of "hello, again".
    // Both bodies are 12 bytes long, so a size comparison could not tell them apart.
    server_.Serve("/text/hello.txt", "tampered!!!!");  // same length, other bytes
    Content::SetUpdateServer(server_.Url());
    ASSERT_EQ(CheckAndUpdate().size(), 1u);
    LogCapture log;
    auto download = Content::DownloadDependencies(AllKeys());
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    const std::string line =
        "Content: \"text/hello.txt\" from the update server does not match its catalog hash (expected " +
        Md5::Hex("hello, again") + ", got " + Md5::Hex("tampered!!!!") + "); discarded";
    EXPECT_TRUE(log.HasExact(LogLevel::Error, line)) << log.Dump();
    // Two files were wanted, "text/hello" and "text/new"; the unchanged ones are not counted as
    // downloads.
    EXPECT_EQ(download.OperationException(), "Content: 1 of 2 downloads failed:\n" + line);
    download.Release();
    // The rejected bytes may be stored neither under the hash the catalog expects nor under their
    // own.
    EXPECT_FALSE(engine::File::Exists(CachedFile("hello, again", "text/hello.txt")));
    EXPECT_FALSE(engine::File::Exists(CachedFile("tampered!!!!", "text/hello.txt")));
    EXPECT_EQ(Text("text/hello"), "hello");
    EXPECT_EQ(Text("text/new"), "brand new text");  // the good file of the same download is kept
    EXPECT_EQ(DownloadSize(AllKeys()), 12);         // and the bad one is still wanted
}

TEST_F(ContentUpdateTest, AnUnreachableServerFailsQuietly) {
    const std::string server = "http://127.0.0.1:" + std::to_string(net_test::UnusedPort());
    Content::SetUpdateServer(server);
    LogCapture log;
    auto check = Content::CheckForCatalogUpdates();
    Wait(check);
    EXPECT_EQ(check.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(check.Result().empty());
    const std::string prefix = "Content: catalog check failed: " + server + "/catalog.hash: ";
    // Matched by prefix because the rest of the line is the network error, whose wording can vary.
    ASSERT_EQ(log.Count(LogLevel::Warning, prefix), 1) << log.Dump();
    // rfind with position 0 can match only at the start, so this tests that the exception begins
    // with the prefix.
    EXPECT_EQ(check.OperationException().rfind(prefix, 0), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
    check.Release();

    // Asking for the update directly, without a successful check, must fail just as quietly.
    auto update = Content::UpdateCatalogs({"main"});
    Wait(update);
    EXPECT_EQ(update.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
    update.Release();
    // The game goes on with the shipped content.
    EXPECT_EQ(DownloadSize(AllKeys()), 0);
    EXPECT_EQ(Text("text/hello"), "hello");
}

TEST_F(ContentUpdateTest, UpdateChecksAreOffUntilAServerIsSet) {
    Publish(Changed());
    EXPECT_EQ(Content::UpdateServer(), "");
    LogCapture log;
    auto check = Content::CheckForCatalogUpdates();
    EXPECT_FALSE(check.IsDone());
    // One frame completes the check, and having updates off counts as success with no changes, not
    // as a failure.
    Frames(1);
    EXPECT_EQ(check.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(check.Result().empty());
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "Content: update checks are off"));
    check.Release();
    EXPECT_EQ(server_.TotalHits(), 0);
}

// Bad catalogs are refused in two places: a wrong hash or unusable content fails the update, while
// an unreadable hash file already fails the check.
TEST_F(ContentUpdateTest, ARemoteCatalogThatDoesNotFitIsRefused) {
    struct Case {
        const char* name;
        std::string catalog;
        std::string hash;  // served as catalog.hash
        std::string error;
    };
    std::string good = content_test::CatalogJson(Changed());
    std::string url = server_.Url() + "/catalog.json";
    // The second case serves the correct hash of its text, so it passes the hash comparison and is
    // refused by the parser, because its first asset has no type.
    const Case cases[] = {
        {"hash mismatch", good, Md5::Hex("something else"),
         "Content: the catalog from " + url + " does not match its hash (expected " +
             Md5::Hex("something else") + ", got " + Md5::Hex(good) + "); the current catalog stays"},
        {"not a catalog", R"({"assets":[{"address":"x"}]})", Md5::Hex(R"({"assets":[{"address":"x"}]})"),
         url + ": assets[0].type: missing"},
    };
    Content::SetUpdateServer(server_.Url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Serve("/catalog.json", c.catalog);
        server_.Serve("/catalog.hash", c.hash);
        LogCapture log;
        auto check = Content::CheckForCatalogUpdates();
        Wait(check);
        // The check looks at the hash alone, so both cases are reported as one changed catalog,
        // and the refusal comes from UpdateCatalogs.
        ASSERT_EQ(check.Result().size(), 1u);
        auto update = Content::UpdateCatalogs(check.Result());
        Wait(update);
        EXPECT_EQ(update.Status(), AsyncOperationStatus::Failed);
        EXPECT_TRUE(log.HasExact(LogLevel::Error, c.error)) << log.Dump();
        check.Release();
        update.Release();
        EXPECT_EQ(Text("text/new"), "<failed>");  // still the shipped catalog
    }

    // Logged as a warning, like an unreachable server, whereas the refused catalogs above are
    // errors.
    server_.Serve("/catalog.hash", "not a hash");
    LogCapture log;
    auto check = Content::CheckForCatalogUpdates();
    Wait(check);
    EXPECT_EQ(check.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Content: catalog check failed: " + server_.Url() +
                                                    "/catalog.hash: not a catalog hash"));
    check.Release();
}

TEST_F(ContentUpdateTest, SizesTheCatalogLeavesOutAreAskedOfTheServer) {
    std::vector<engine::CatalogEntry> entries = content_test::EntriesFor(Changed());
    entries.back().size = -1;  // "text/new"; "text/hello" keeps its 12
    // Publish hashes this altered text, so the catalog is accepted although one size is absent.
    Publish(Changed(), engine::Catalog("main", entries).ToJson());
    Content::SetUpdateServer(server_.Url());
    ASSERT_EQ(CheckAndUpdate().size(), 1u);
    // 12 bytes come from the catalog and 14 from the server's answer.
    EXPECT_EQ(DownloadSize(AllKeys()), 26);
    EXPECT_EQ(server_.Hits("/text/new.txt"), 1);  // a HEAD request

    // Without the server the size cannot be had: the query fails and reads as 0, not as the part it knew.
    Content::SetUpdateServer("");
    LogCapture log;
    auto size = Content::GetDownloadSize(AllKeys());
    // Starts at -1 so that a final 0 proves the coroutine resumed and wrote its result.
    int64_t awaited = -1;
    // The lambda captures nothing, because the closure is gone once this statement ends while the
    // coroutine may still be suspended. The handle is copied into the coroutine as a parameter,
    // and the variable it writes to outlives the wait below.
    [](auto handle, int64_t& out) -> engine::Detached { out = co_await handle; }(size, awaited);
    Wait(size);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(size.Result(), 0);
    EXPECT_EQ(awaited, 0);
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Content: no update server to measure the downloads"));
    size.Release();

    Content::SetUpdateServer(server_.Url());
    auto download = Content::DownloadDependencies(AllKeys());
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
    // The total includes the 14 bytes the catalog does not state.
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 26);
    download.Release();
    EXPECT_EQ(Text("text/new"), "brand new text");
}

TEST_F(ContentUpdateTest, ANewShippedCatalogSupersedesAnEarlierUpdate) {
    Publish(Changed());
    Content::SetUpdateServer(server_.Url());
    ASSERT_EQ(CheckAndUpdate().size(), 1u);
    const std::string cachedCatalog = engine::Paths::Join(Content::CacheFolder(), "catalog.json");
    EXPECT_TRUE(engine::File::Exists(cachedCatalog));

    // A new build ships its own content.
    Content::Reset();
    // Overwrites the shipped catalog and "text/hello.txt" but leaves the data folder alone, so the
    // next initialization finds a downloaded catalog that belongs to the older shipped one.
    Ship({{"text/hello", "Text", "text/hello.txt", "hello from the new build", {"Greeting"}}});
    // Capturing starts before Init because the message is logged during initialization.
    LogCapture log;
    Init();
    EXPECT_TRUE(log.HasExact(
        LogLevel::Debug,
        "Content: the shipped catalog changed since the last update; the downloaded catalog is dropped"));
    EXPECT_FALSE(engine::File::Exists(cachedCatalog));
    EXPECT_EQ(Text("text/hello"), "hello from the new build");
    // "text/new" was listed only in the dropped catalog, so it can no longer be loaded.
    EXPECT_EQ(Text("text/new"), "<failed>");
}

}  // namespace
