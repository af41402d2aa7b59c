/*
 * Checks the catalog parser and the tool that builds and verifies catalogs on disk. Entry and
 * Assets compose catalog text from a valid default entry with chosen fields changed, so a parser
 * case differs from good input only where it means to. ParseErrors expects a rejection and returns
 * the messages, which are compared as whole lists, order included. The tool tests write real files
 * to a temporary folder, run the build or the verification, and compare the errors and the catalog
 * file left behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Catalog.h"
#include "engine/content/CatalogTool.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using engine::Catalog;
using engine::CatalogTool;
using engine::LogLevel;
using nlohmann::json;

// Has the right form, 32 lower-case hex digits, but matches no file here; parsing checks the form
// alone, so it is enough for the parser tests.
const std::string kHash(32, 'a');

// Gives a valid entry whose file follows from the address, "a" becoming "a.txt", then lays extra
// over it. A null value in extra removes the field, which is how a case leaves out a required one.
json Entry(const std::string& address, json extra = json::object()) {
    json e = {{"address", address}, {"type", "Text"}, {"file", address + ".txt"}, {"hash", kHash}};
    for (auto& [k, v] : extra.items()) {
        if (v.is_null())
            e.erase(k);
        else
            e[k] = v;
    }
    return e;
}

// Expects the parse to fail and hands back its messages; a text that parses is reported as a
// failure, with the text shown.
std::vector<std::string> ParseErrors(const std::string& text) {
    std::vector<std::string> errors;
    auto catalog = Catalog::Parse(text, "cat.json", errors);
    EXPECT_FALSE(catalog.has_value()) << text;
    return errors;
}

std::string Assets(std::vector<json> entries) {
    return json{{"assets", entries}}.dump();
}

TEST(CatalogParse, ErrorsNameTheFileTheEntryAndTheField) {
    struct Case {
        std::string text;
        std::vector<std::string> errors;
    };
    // Cases keep the rest of the entry valid so that one mistake gives one message. The bundle
    // name "ui/x", for example, comes with the file "ui/x/a.txt", so that only the name is
    // refused. The last case has three entries: the first has a bad hash, the second is fine and
    // gives nothing, and the third has "type" removed and "colour" added, where the unknown field
    // is reported before the missing one.
    const Case cases[] = {
        {"[]", {"cat.json: expected an object with \"assets\""}},
        {R"({"name":"main"})", {"cat.json: assets: missing"}},
        {R"({"assets":{}})", {"cat.json: assets: expected a list"}},
        {R"({"assets":[],"extra":1})", {"cat.json: extra: unknown field"}},
        {R"({"name":"","assets":[]})", {"cat.json: name: expected a non-empty string"}},
        {R"({"assets":[1]})", {"cat.json: assets[0]: expected an object"}},
        {R"({"assets":[{}]})",
         {"cat.json: assets[0].address: missing", "cat.json: assets[0].type: missing",
          "cat.json: assets[0].file: missing", "cat.json: assets[0].hash: missing"}},
        {Assets({Entry("a", {{"lables", json::array()}})}), {"cat.json: assets[0].lables: unknown field"}},
        {Assets({Entry("a", {{"address", 7}})}),
         {"cat.json: assets[0].address: expected a non-empty string"}},
        {Assets({Entry("a", {{"hash", "ABC"}})}),
         {"cat.json: assets[0].hash: expected 32 lower-case hex digits, got \"ABC\""}},
        {Assets({Entry("a", {{"hash", std::string(32, 'A')}})}),
         {"cat.json: assets[0].hash: expected 32 lower-case hex digits, got \"" + std::string(32, 'A') +
          "\""}},
        {Assets({Entry("a", {{"file", "../a.txt"}})}),
         {"cat.json: assets[0].file: expected a relative path inside the content folder, got \"../a.txt\""}},
        {Assets({Entry("a", {{"file", "/etc/passwd"}})}),
         {"cat.json: assets[0].file: expected a relative path inside the content folder, got "
          "\"/etc/passwd\""}},
        {Assets({Entry("a", {{"file", "x//a.txt"}})}),
         {"cat.json: assets[0].file: expected a relative path inside the content folder, got \"x//a.txt\""}},
        {Assets({Entry("a", {{"labels", "Config"}})}),
         {"cat.json: assets[0].labels: expected a list of strings"}},
        {Assets({Entry("a", {{"labels", {"Config", 3}}})}),
         {"cat.json: assets[0].labels[1]: expected a non-empty string"}},
        {Assets({Entry("a", {{"size", -1}})}),
         {"cat.json: assets[0].size: expected a whole number of bytes, 0 or more"}},
        {Assets({Entry("a", {{"size", 1.5}})}),
         {"cat.json: assets[0].size: expected a whole number of bytes, 0 or more"}},
        {Assets({Entry("a", {{"bundle", "ui/x"}, {"file", "ui/x/a.txt"}})}),
         {"cat.json: assets[0].bundle: expected a plain folder name, got \"ui/x\""}},
        {Assets({Entry("a", {{"bundle", "ui"}})}),
         {"cat.json: assets[0].file: expected a file inside the bundle folder \"ui/\", got \"a.txt\""}},
        {Assets({Entry("a"), Entry("b"), Entry("a", {{"file", "c.txt"}})}),
         {"cat.json: assets[2].address: \"a\" already used by assets[0]"}},
        {Assets({Entry("a", {{"guid", "g1"}}), Entry("b", {{"guid", "g1"}})}),
         {"cat.json: assets[1].guid: \"g1\" already used by assets[0]"}},
        // Every problem is reported, not only the first.
        {Assets({Entry("a", {{"hash", "x"}}), Entry("b"), Entry("c", {{"type", nullptr}, {"colour", 1}})}),
         {"cat.json: assets[0].hash: expected 32 lower-case hex digits, got \"x\"",
          "cat.json: assets[2].colour: unknown field", "cat.json: assets[2].type: missing"}},
    };
    // The whole lists must match, so an additional message or another order fails as well.
    for (const Case& c : cases) EXPECT_EQ(ParseErrors(c.text), c.errors) << c.text;
}

TEST(CatalogParse, BrokenJsonNamesTheFile) {
    auto errors = ParseErrors(R"({"assets": [)");
    ASSERT_EQ(errors.size(), 1u);
    // rfind with start 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(errors[0].rfind("cat.json: invalid JSON: ", 0), 0u) << errors[0];
}

TEST(CatalogParse, LocatesByAddressGuidAndLabelInCatalogOrder) {
    std::vector<std::string> errors;
    auto catalog = Catalog::Parse(Assets({Entry("a", {{"labels", {"L1", "L2"}}}),
                                          Entry("b", {{"labels", {"L2", "L2"}}, {"guid", "G"}, {"size", 12}}),
                                          Entry("c", {{"labels", {"L1", "a"}}})}),
                                  "cat.json", errors);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list after a good parse.
    ASSERT_TRUE(catalog) << errors.front();
    // The text has no "name", and "main" is the default.
    EXPECT_EQ(catalog->name(), "main");
    EXPECT_EQ(catalog->hash().size(), 32u);
    EXPECT_EQ(catalog->Locate("L1"), (std::vector<int>{0, 2}));
    // Entry "b" lists "L2" twice but is found once, and its stored labels hold it once.
    EXPECT_EQ(catalog->Locate("L2"), (std::vector<int>{0, 1}));
    EXPECT_EQ(catalog->Locate("G"), (std::vector<int>{1}));
    EXPECT_EQ(catalog->Locate("b"), (std::vector<int>{1}));
    EXPECT_EQ(catalog->Locate("a"), (std::vector<int>{0, 2}));  // the address of one and a label of another
    EXPECT_EQ(catalog->Locate("nothing"), std::vector<int>{});
    EXPECT_EQ(catalog->entries()[1].labels, (std::vector<std::string>{"L2"}));
    EXPECT_EQ(catalog->entries()[1].size, 12);
    // -1 stands for a size the catalog does not give, which keeps it apart from a file of 0 bytes.
    EXPECT_EQ(catalog->entries()[0].size, -1);
    // Keys come in order of first appearance, each address before its entry's labels. The guid "G"
    // can be located but is not listed, and the label "a" is not repeated after the address "a".
    EXPECT_EQ(catalog->Keys(), (std::vector<std::string>{"a", "L1", "L2", "b", "c"}));
}

TEST(CatalogParse, WrittenCatalogReadsBackTheSame) {
    std::vector<std::string> errors;
    auto catalog = Catalog::Parse(
        Assets({Entry("a", {{"labels", {"L1"}}, {"size", 3}}),
                Entry("b", {{"guid", "G"}, {"bundle", "ui"}, {"file", "ui/b.txt"}, {"type", "Template"}})}),
        "cat.json", errors);
    ASSERT_TRUE(catalog);
    // The written text goes through the same strict parser, so ToJson may write only fields and
    // values that Parse accepts.
    auto again = Catalog::Parse(catalog->ToJson(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    ASSERT_EQ(again->entries().size(), 2u);
    auto& b = again->entries()[1];
    EXPECT_EQ(b.address, "b");
    EXPECT_EQ(b.guid, "G");
    EXPECT_EQ(b.bundle, "ui");
    EXPECT_EQ(b.file, "ui/b.txt");
    EXPECT_EQ(b.type, "Template");
    EXPECT_EQ(b.Name(), "b");
    EXPECT_EQ(again->entries()[0].labels, (std::vector<std::string>{"L1"}));
    EXPECT_EQ(again->entries()[0].size, 3);
}

class CatalogToolTest : public ::testing::Test {
protected:
    void Write(const std::string& rel, const std::string& body) {
        content_test::WriteFile(dir_.path(), rel, body);
    }
    testing_support::TempDir dir_;
};

TEST_F(CatalogToolTest, BuildFillsHashesAndSizesThenVerifyPasses) {
    Write("a.txt", "alpha");
    Write("sub/b.txt", "beta!");
    // The hashes are the made-up default and the size of "b" is 1 instead of 5, so the first
    // verification has to fail.
    Write("catalog.json",
          Assets({Entry("a", {{"labels", {"L"}}}), Entry("b", {{"file", "sub/b.txt"}, {"size", 1}})}));
    std::vector<std::string> errors;
    EXPECT_FALSE(CatalogTool::VerifyCatalog(dir_.path(), errors));
    // The tool adds to the list it is given, so the messages of the failed verification are
    // cleared before the build.
    errors.clear();
    ASSERT_TRUE(CatalogTool::BuildCatalog(dir_.path(), errors)) << errors.front();
    EXPECT_TRUE(CatalogTool::VerifyCatalog(dir_.path(), errors)) << errors.front();
    auto catalog = Catalog::Load(dir_.File("catalog.json"), errors);
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->entries()[0].hash, engine::Md5::Hex("alpha"));
    EXPECT_EQ(catalog->entries()[0].size, 5);
    // The build renews hashes and sizes and keeps what was written by hand, such as labels.
    EXPECT_EQ(catalog->entries()[0].labels, (std::vector<std::string>{"L"}));
    EXPECT_EQ(catalog->entries()[1].hash, engine::Md5::Hex("beta!"));
}

TEST_F(CatalogToolTest, TwoListsNamingOneAddressOrGuidFailTheBuildAndNameBothPlaces) {
    Write("a.txt", "alpha");
    Write("b.txt", "beta");
    // Entries from the lists under catalog.d share one set of addresses and guids. Several entries
    // may name the same file: "a.txt" is used three times here without a message.
    Write("catalog.d/one.json", Assets({Entry("a", {{"guid", "g1"}}), Entry("b", {{"guid", "g2"}})}));
    Write("catalog.d/two.json", Assets({Entry("b", {{"file", "a.txt"}, {"guid", "g3"}}),
                                        Entry("c", {{"file", "a.txt"}, {"guid", "g1"}})}));
    // Not valid JSON, yet the build gives no message about it: with lists in catalog.d, the old
    // catalog's content does not matter.
    Write("catalog.json", "kept");
    const std::string one = dir_.File("catalog.d/one.json"), two = dir_.File("catalog.d/two.json");
    std::vector<std::string> errors;
    EXPECT_FALSE(CatalogTool::BuildCatalog(dir_.path(), errors));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          two + ": assets[0].address: \"b\" already used by " + one + ": assets[1]",
                          two + ": assets[1].guid: \"g1\" already used by " + one + ": assets[0]",
                      }));
    std::string after;
    ASSERT_TRUE(engine::File::ReadText(dir_.File("catalog.json"), after));
    EXPECT_EQ(after, "kept") << "a failed build leaves the catalog as it was";
}

TEST_F(CatalogToolTest, VerifyReportsEveryProblemAndBuildKeepsTheCatalogOnOne) {
    Write("a.txt", "alpha");
    Write("b.txt", "changed");
    // One problem for each entry: "a" has the right hash but claims 4 bytes where the file has 5,
    // "b" has the hash of other text and no size to compare, and "c" has no file.
    const std::string catalogText = Assets({Entry("a", {{"hash", engine::Md5::Hex("alpha")}, {"size", 4}}),
                                            Entry("b", {{"hash", engine::Md5::Hex("beta")}}), Entry("c")});
    Write("catalog.json", catalogText);
    const std::string path = dir_.File("catalog.json");
    engine::LogCapture log;
    std::vector<std::string> errors;
    EXPECT_FALSE(CatalogTool::VerifyCatalog(dir_.path(), errors));
    const std::vector<std::string> expected = {
        path + ": assets[0].size: \"a.txt\" has 5 bytes, the catalog says 4",
        path + ": assets[1].hash: \"b.txt\" has " + engine::Md5::Hex("changed") + ", the catalog says " +
            engine::Md5::Hex("beta"),
        path + ": assets[2].file: \"c.txt\" is missing",
    };
    EXPECT_EQ(errors, expected);
    // Each message is also logged, with the same text as in the list.
    for (auto& e : expected) EXPECT_TRUE(log.HasExact(LogLevel::Error, e)) << e;

    errors.clear();
    EXPECT_FALSE(CatalogTool::BuildCatalog(dir_.path(), errors));
    // The build does not mind the outdated size and hash, which it would replace; only the file it
    // cannot read stops it.
    EXPECT_EQ(errors, (std::vector<std::string>{path + ": assets[2].file: \"c.txt\" cannot be read"}));
    std::string after;
    ASSERT_TRUE(engine::File::ReadText(path, after));
    // One unreadable file keeps the whole catalog as it was, so the good entries are not updated
    // either.
    EXPECT_EQ(after, catalogText);
}

}  // namespace
