/*
 * Turns short asset descriptions into real files and a matching catalog, so tests go through the
 * same content loading as a shipped set. Descriptions, written by hand or made by the PNG and
 * dictionary helpers, go to Ship, which writes the bodies, then the catalog, and by default starts
 * the content system. ResContentTest points the engine's global paths at its own folders and
 * resets global state on both sides of a test. A fixture derived from it must therefore call its
 * SetUp first and its TearDown as well.
 */
#pragma once
// A content set of the tests' own for the resource, localization and content-check
// tests: files written into a temporary content folder with a catalog made from
// them, a temporary data folder, and a clean framework registry and locator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Catalog.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "tests/support/TestSupport.h"

namespace res_test {

// One catalog entry together with the bytes of its file. Tests fill it with braces by position, so
// the field order matters; labels and guid may be left off. The body can hold binary data such as
// a PNG.
struct Asset {
    std::string address;
    std::string type;
    std::string file;
    std::string body;
    std::vector<std::string> labels = {};
    std::string guid = {};
};

// A small PNG of one colour, for sprite assets.
inline std::string Png(int width = 2, int height = 2) {
    testing_support::TempDir dir;
    engine::Texture2D texture(width, height, engine::Color::White());
    std::string path = dir.File("p.png");
    EXPECT_TRUE(texture.SavePng(path));
    std::string bytes;
    // The bytes are read into a string although they are not text. A std::string keeps zero bytes,
    // so the image survives, and the temporary folder is no longer needed after the return.
    EXPECT_TRUE(engine::File::ReadText(path, bytes));
    return bytes;
}

// Keys and values go into the XML attributes as they are, so callers must pass text that needs no
// escaping: no double quotes, ampersands or angle brackets.
inline std::string DictionaryXml(const std::string& language,
                                 const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Dictionaries>\n  <Dictionary Language=\"" + language +
        "\">\n";
    for (auto& [k, v] : entries) xml += "    <String Key=\"" + k + "\" Value=\"" + v + "\" />\n";
    return xml + "  </Dictionary>\n</Dictionaries>\n";
}

// The two dictionary assets of a language.
inline std::vector<Asset> Dictionaries(const std::string& language,
                                       const std::vector<std::pair<std::string, std::string>>& script,
                                       const std::vector<std::pair<std::string, std::string>>& scene = {}) {
    // Both assets carry a common label and the language as a second one, so they can be selected
    // by either or by the pair. Without scene entries the scene asset is still made, holding an
    // empty dictionary.
    return {
        {"loc/" + language + "/LocalizationScriptDictionary",
         "Text",
         "loc/" + language + "/LocalizationScriptDictionary.xml",
         DictionaryXml(language, script),
         {"LocalizationXml", language}},
        {"loc/" + language + "/LocalizationSceneDictionary",
         "Text",
         "loc/" + language + "/LocalizationSceneDictionary.xml",
         DictionaryXml(language, scene),
         {"LocalizationXml", language}},
    };
}

class ResContentTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Paths::SetContentDir(content_.path());
        engine::Paths::SetDataDir(data_.path());
        engine::PlayerPrefs::ResetForTests();
        engine::Content::Reset();
        engine::Application::ResetForTests();
        Corvane::Framework::Runtime::CorvaneFrameworkComponent::ResetRegistryForTests();
        Corvane::Framework::Runtime::CoreMain::ResetForTests();
    }
    // The world goes first, while the registry, content and paths its components may still use are
    // in place.
    void TearDown() override {
        WorldTest::TearDown();
        Corvane::Framework::Runtime::CorvaneFrameworkComponent::ResetRegistryForTests();
        Corvane::Framework::Runtime::CoreMain::ResetForTests();
        engine::Content::Reset();
        engine::Application::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        // The two folders belong to the fixture and go away with it, so the engine's global paths
        // are moved off them here.
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        engine::Time::SetTimeScale(1);
    }

    // A failed ASSERT leaves only this helper, not the caller: Ship continues with the next file,
    // though the test is already marked as failed.
    void Write(const std::string& relative, const std::string& body) {
        std::string path = engine::Paths::Join(content_.path(), relative);
        ASSERT_TRUE(engine::File::EnsureDirectory(path.substr(0, path.find_last_of('/'))));
        ASSERT_TRUE(engine::File::WriteTextAtomic(path, body)) << path;
    }

    // Writes the files and a catalog listing them, then initializes the content system.
    void Ship(const std::vector<Asset>& assets, bool init = true) {
        std::vector<engine::CatalogEntry> entries;
        for (auto& a : assets) {
            Write(a.file, a.body);
            engine::CatalogEntry e;
            e.address = a.address;
            e.type = a.type;
            e.file = a.file;
            e.labels = a.labels;
            e.guid = a.guid;
            // Hash and size are taken from the same body that was just written, so the catalog
            // agrees with the files. A test that wants a mismatch has to change a file after
            // shipping.
            e.hash = engine::Md5::Hex(a.body);
            e.size = static_cast<int64_t>(a.body.size());
            entries.push_back(std::move(e));
        }
        Write("catalog.json", engine::Catalog("main", std::move(entries)).ToJson());
        // Passing init as false leaves files and catalog on disk without starting the content
        // system, so a test can alter them or start it itself.
        if (!init) return;
        auto task = engine::Content::Initialize();
        // One frame is expected to be enough for initialization; the check below fails the test if
        // it is not.
        Frames(1);
        ASSERT_TRUE(engine::Content::IsInitialized());
    }

    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. The condition is called repeatedly and should have no side effects.
    // Running out of frames returns false, so a stuck load ends the wait.
    static bool PumpUntil(const std::function<bool()>& done, int frames = 60) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }

    testing_support::TempDir content_;
    testing_support::TempDir data_;
};

}  // namespace res_test
