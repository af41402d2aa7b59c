#pragma once
// A small content set of the tests' own: files written into a temporary content
// folder with a catalog made from them, a temporary data folder for the cache,
// and helpers that run frames until an operation is done.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Catalog.h"
#include "engine/content/Content.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TestSupport.h"

namespace content_test {

struct TestAsset {
    TestAsset(std::string address, std::string type, std::string file, std::string body,
              std::vector<std::string> labels = {}, std::string guid = {}, std::string bundle = {})
        : address(std::move(address)),
          type(std::move(type)),
          file(std::move(file)),
          body(std::move(body)),
          labels(std::move(labels)),
          guid(std::move(guid)),
          bundle(std::move(bundle)) {}

    std::string address;
    std::string type;
    std::string file;
    std::string body;
    std::vector<std::string> labels;
    std::string guid;
    std::string bundle;
};

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

inline void WriteFile(const std::string& root, const std::string& relative, const std::string& body) {
    std::string path = engine::Paths::Join(root, relative);
    ASSERT_TRUE(engine::File::EnsureDirectory(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::File::WriteTextAtomic(path, body)) << path;
}

// Catalog entries for the assets, with their hashes and sizes made from their bodies.
inline std::vector<engine::CatalogEntry> EntriesFor(const std::vector<TestAsset>& assets) {
    std::vector<engine::CatalogEntry> entries;
    for (auto& a : assets) {
        engine::CatalogEntry e;
        e.address = a.address;
        e.type = a.type;
        e.file = a.file;
        e.labels = a.labels;
        e.guid = a.guid;
        e.bundle = a.bundle;
        e.hash = engine::Md5::Hex(a.body);
        e.size = static_cast<int64_t>(a.body.size());
        entries.push_back(std::move(e));
    }
    return entries;
}

inline std::string CatalogJson(const std::vector<TestAsset>& assets, const std::string& name = "main") {
    return engine::Catalog(name, EntriesFor(assets)).ToJson();
}

class ContentTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Paths::SetContentDir(content_.path());
        engine::Paths::SetDataDir(data_.path());
        engine::Content::Reset();
    }
    void TearDown() override {
        engine::Content::Reset();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        WorldTest::TearDown();
    }

    // The shipped content: every asset's file and the catalog listing them.
    void Ship(const std::vector<TestAsset>& assets, const std::string& name = "main") {
        for (auto& a : assets) WriteFile(content_.path(), a.file, a.body);
        WriteFile(content_.path(), "catalog.json", CatalogJson(assets, name));
    }

    void Init() {
        auto task = engine::Content::Initialize();
        EXPECT_FALSE(task.IsCompleted());
        Frames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Frames until the handle is done (real time, for operations that wait on the network).
    template <typename T>
    static void Wait(const engine::AsyncOperationHandle<T>& handle, double seconds = 10.0) {
        ASSERT_TRUE(net_test::PumpUntil([&] { return handle.IsDone(); }, seconds))
            << "operation did not finish";
    }

    std::string ContentPath(const std::string& relative) const {
        return engine::Paths::Join(content_.path(), relative);
    }

    testing_support::TempDir content_;
    testing_support::TempDir data_;
};

}  // namespace content_test
