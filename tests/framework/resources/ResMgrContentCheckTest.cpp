/*
 * Tests the content check, which reads a content directory and a source tree and returns its
 * findings as text lines. The fixture keeps both in temporary directories, so each case ships or
 * writes just the faults it needs and compares the exact messages. Collect gathers the errors, Run
 * prints them and gives an exit code, ScanSourceKeys looks for localization keys in source files,
 * and AddCheck lets other layers join in. The last case runs the same check over a copy of the
 * real content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/CatalogTool.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/resources/ContentCheck.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Halvoran::ContentCheck;

// Code keys have a bracketed name, with or without a further scope, ending in 32 hex digits. The
// widget key below has no brackets, and is found through a template's LocalizationKey instead.
const std::string kUsed = "[Foo.0123456789abcdef0123456789abcdef]";
const std::string kOnlySimplified = "[Foo.Scope.fedcba9876543210fedcba9876543210]";
const std::string kWidget = "Title/Label";

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

class ContentCheckTest : public res_test::ResContentTest {
protected:
    std::string At(const std::string& relative) const {
        return engine::Paths::Join(content_.path(), relative);
    }

    // Parent directories are made first, so a test can name any nested path. A failed write ends
    // this helper but not the test that called it.
    void WriteSource(const std::string& relative, const std::string& body) {
        fs::path path = fs::path(source_.path()) / relative;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(engine::File::WriteTextAtomic(path.string(), body));
    }

    // A small set with one fault of each kind the check looks for.
    void ShipBrokenSet() {
        // Simplified has the first key in both of its dictionaries, which is the duplicate fault.
        // The second key is given to Simplified alone, so its use in source must be reported as
        // missing from Traditional.
        auto assets = res_test::Dictionaries("ChineseSimplified", {{kUsed, "用"}, {kOnlySimplified, "简"}},
                                             {{kUsed, "again"}});
        // The C++ literal "\\q" puts a backslash and a q into the dictionary, an escape that the
        // reader does not know.
        auto tc = res_test::Dictionaries("ChineseTraditional", {{kUsed, "用"}, {"[Foo.Bad.0000]", "\\q"}});
        assets.insert(assets.end(), tc.begin(), tc.end());
        assets.push_back({"ui/Broken",
                          "Template",
                          "ui/Broken.json",
                          R"({"name": "Broken", "components": [{"type": "Imagee"}]})",
                          {"UIForms"}});
        assets.push_back({"ui/Tinted",
                          "Template",
                          "ui/Tinted.json",
                          R"({"name": "Tinted", "components": [{"type": "Image", "color": "blue"}]})",
                          {"UIForms"}});
        assets.push_back({"ui/Title",
                          "Template",
                          "ui/Title.json",
                          R"({"name": "Title", "children": [{"name": "Label", "components": [
                              {"type": "LocalizedText", "LocalizationKey": "Title/Label"}]}]})",
                          {"UIForms"}});
        assets.push_back({"data/Blob", "Blob", "data/Blob.bin", "x"});
        std::string cut = res_test::Png(4, 4);
        // In a PNG the closing IEND chunk takes 12 bytes and the checksum before it 4, so cutting
        // 20 also removes the last 4 bytes of image data.
        cut.resize(cut.size() - 20);  // into its pixels: the header still reads
        assets.push_back({"pics/Cut", "Sprite", "pics/Cut.png", cut, {"Sprite"}});
        Ship(assets, false);
        Write("SensitiveWord.txt", "bad\nworse\r\n");
        WriteSource("framework/ui/Foo.cpp", "#include \"Foo.h\"\n\nauto a = GS(\"" + kUsed +
                                                "\");\nauto b = GS(\"" + kOnlySimplified +
                                                "\");\n// not quoted: " + kOnlySimplified + "\n");
        WriteSource("tests/FooTest.cpp", "GS(\"[Test.00000000000000000000000000000000]\");\n");
    }

    // Kept apart from the content directory, so the scan sees only the sources a test has written.
    testing_support::TempDir source_;
};

TEST_F(ContentCheckTest, BrokenSetFailsNamingEveryPlace) {
    ShipBrokenSet();
    auto errors = ContentCheck::Collect({content_.path(), source_.path()});
    std::string all = Join(errors);
    const std::string cs = At("loc/ChineseSimplified/");
    const std::string tc = At("loc/ChineseTraditional/");
    // Paths of content files are absolute, while source places are relative to the source root.
    // Title/Label appears twice because each language lacking the key gets its own line.
    const std::vector<std::string> expected = {
        At("catalog.json") + ": \"data/Blob\": no loader for the type \"Blob\"",
        At("ui/Broken.json") + ": Broken.components[0]: unknown component \"Imagee\"",
        cs + "LocalizationSceneDictionary.xml: Dictionary[@Language='ChineseSimplified']/String[@Key='" +
            kUsed + "']: the key is in " + cs + "LocalizationScriptDictionary.xml as well",
        tc + "LocalizationScriptDictionary.xml: "
             "Dictionary[@Language='ChineseTraditional']/String[@Key='[Foo.Bad.0000]']: "
             "Unrecognized escape sequence \\q.",
        "framework/ui/Foo.cpp:4: \"" + kOnlySimplified +
            "\" is missing from the ChineseTraditional dictionaries",
        At("ui/Title.json") + ": Title/Label.components[0].LocalizationKey: \"" + kWidget +
            "\" is missing from the ChineseSimplified dictionaries",
        At("ui/Title.json") + ": Title/Label.components[0].LocalizationKey: \"" + kWidget +
            "\" is missing from the ChineseTraditional dictionaries",
        At("SensitiveWord.txt") + ": line 1: lines must end with CR LF",
    };
    // Looks each line up anywhere in the list, so neither the order of the errors nor further ones
    // make this fail.
    for (auto& line : expected)
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end())
            << "missing: " << line << "\nin:\n"
            << all;
    // A picture whose pixels do not decode, found though the game decodes pictures only when drawn.
    EXPECT_NE(all.find("Texture " + At("pics/Cut.png") + ": cannot be decoded: "), std::string::npos) << all;
    // A value that does not fit its property fails when the template is built.
    EXPECT_NE(all.find(At("ui/Tinted.json") + ": Tinted.components[0].color: "), std::string::npos) << all;
    // Keys of tests are not the game's, and used keys present everywhere are fine.
    EXPECT_EQ(all.find("[Test."), std::string::npos) << all;
    EXPECT_EQ(all.find("\"" + kUsed + "\" is missing"), std::string::npos) << all;

    std::ostringstream out;
    // Run does the whole check again on the same input, so the total it prints must equal the size
    // of the list collected above.
    EXPECT_EQ(ContentCheck::Run({content_.path(), source_.path()}, out), 1);
    EXPECT_NE(out.str().find("check-content: " + std::to_string(errors.size()) + " errors\n"),
              std::string::npos)
        << out.str();
}

TEST_F(ContentCheckTest, MissingDictionariesAndWordListAreErrors) {
    Ship({{"misc/Note", "Text", "misc/Note.txt", "x"}}, false);
    // A source without keys keeps missing translations out of the picture, leaving the absent
    // files as the subject.
    WriteSource("framework/A.cpp", "int a;\n");
    auto errors = ContentCheck::Collect({content_.path(), source_.path()});
    // Two languages times two dictionary names give four separate errors, each reported against
    // the catalog.
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"})
        for (const char* name : {"LocalizationSceneDictionary", "LocalizationScriptDictionary"}) {
            std::string line = At("catalog.json") + ": no \"" + name +
                               "\" labelled \"LocalizationXml\" and \"" + language + "\"";
            EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line << "\n"
                                                                                   << Join(errors);
        }
    std::string words =
        At("SensitiveWord.txt") + ": missing; the sensitive-word filter would pass every text";
    EXPECT_NE(std::find(errors.begin(), errors.end(), words), errors.end()) << Join(errors);
}

TEST_F(ContentCheckTest, ACatalogThatCannotBeReadStopsTheCheck) {
    Write("catalog.json", "{ not json");
    auto errors = ContentCheck::Collect({content_.path(), source_.path()});
    ASSERT_FALSE(errors.empty());
    // The catalog's own error must come first, since nothing it lists can be looked up once it
    // fails to parse.
    EXPECT_NE(errors.front().find(At("catalog.json")), std::string::npos) << Join(errors);
}

TEST_F(ContentCheckTest, SourceScanFindsQuotedCodeKeysWithTheirLines) {
    WriteSource("game/core/A.cpp",
                "x(\"" + kUsed + "\"); y(\"" + kOnlySimplified + "\");\n\nz(\"[Nope.123]\");\n");
    // This file and the next hold a valid key but must be passed over, one for lying under tests
    // and the other for not being a source file. That leaves 2 uses rather than 4.
    WriteSource("tests/B.cpp", "x(\"" + kUsed + "\");\n");
    WriteSource("game/core/C.txt", "x(\"" + kUsed + "\");\n");
    auto uses = ContentCheck::ScanSourceKeys(source_.path());
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].key, kUsed);
    EXPECT_EQ(uses[0].place, "game/core/A.cpp:1");
    EXPECT_EQ(uses[1].key, kOnlySimplified);
}

TEST_F(ContentCheckTest, ExtraChecksOfHigherLayersReportThroughTheSameList) {
    ShipBrokenSet();
    // A registered check stays registered after the test ends. "added" stops a repeated run in the
    // same process from registering it twice, and "active" keeps it silent outside this test. Both
    // are static so that the callback can still read them later.
    static bool added = false;
    static bool active = false;
    if (!added) {
        ContentCheck::AddCheck([](std::vector<std::string>& errors) {
            if (active) errors.push_back("config/SkillConfig.json: Skills[0].Id: duplicate");
        });
        added = true;
    }
    active = true;
    auto errors = ContentCheck::Collect({content_.path(), source_.path()});
    // Switched off before the expectation, so the other tests never see the extra error.
    active = false;
    // The built-in checks find errors as well, so being last shows that added checks run after
    // them and append to the same list.
    EXPECT_EQ(errors.back(), "config/SkillConfig.json: Skills[0].Id: duplicate");
}

// The content as shipped: its catalog built from the per-feature lists, and the real source tree.
TEST_F(ContentCheckTest, TheRealContentPasses) {
    // An empty setting makes ContentDir give its default location. That path is read once, and the
    // test's directory is put back straight away.
    engine::Paths::SetContentDir("");
    const fs::path real = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(content_.path());
    ASSERT_TRUE(fs::is_directory(real / "catalog.d")) << real;
    // Works on a copy because BuildCatalog writes into the directory it is given; the real content
    // stays unchanged.
    fs::copy(real, content_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> build;
    ASSERT_TRUE(engine::CatalogTool::BuildCatalog(content_.path(), build)) << Join(build);
    // The source root is taken to be the parent of the real content directory, so the scan covers
    // the actual code while the content comes from the copy.
    auto errors = ContentCheck::Collect({content_.path(), real.parent_path().string()});
    EXPECT_TRUE(errors.empty()) << Join(errors);
}

}  // namespace
