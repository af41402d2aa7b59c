/*
 * Covers three pieces of the localization library: a dictionary document that is edited in memory,
 * written to XML and parsed back; the resolving of backslash escapes; and the mapping between
 * languages, their names and their numbers. The dictionary tests build a document for one
 * language, act on it through its public calls and then compare key order, text and status. No
 * state is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "framework/localization/LocalizationXml.h"
#include "framework/localization/RegexUnescape.h"

namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Corvane::Framework::Runtime::Localization::LocalizationXml;
using Corvane::Framework::Runtime::Localization::RegexUnescape;
using Corvane::Framework::Runtime::Localization::TryParseLanguage;

// Keys come out in iteration order, so comparing two results checks order as well as membership.
std::vector<std::string> Keys(const LocalizationXml& xml) {
    std::vector<std::string> keys;
    for (auto& [k, v] : xml.KeyValue()) keys.push_back(k);
    return keys;
}

TEST(LocalizationXml, WrittenDocumentReadsBackInOrder) {
    LocalizationXml out(Language::ChineseTraditional);
    out.Add("[B.00000000000000000000000000000001]", "第二");
    out.Add("[A.00000000000000000000000000000002]", "<quoted> \"&\" 'x'");
    // A raw newline or tab inside an XML attribute is read back as a space, so these characters
    // survive only if the writer escapes them.
    out.Add("multi", "line one\nline two\ttab");
    // This value holds a backslash and the letter n, two characters, unlike the real newline in
    // the entry above.
    out.Add("escape", "a\\nb");
    std::string xml = out.GenerateLocalizationXml();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << xml;
    EXPECT_NE(xml.find("<Dictionary Language=\"ChineseTraditional\">"), std::string::npos) << xml;

    LocalizationXml in(Language::ChineseTraditional);
    in.ParseLocalizationXml(xml);
    EXPECT_EQ(Keys(in), Keys(out));
    for (auto& [key, value] : out.KeyValue()) {
        std::string text;
        ASSERT_TRUE(in.TryGetString(key, text)) << key;
        EXPECT_EQ(text, value.Content) << key;
    }
    // Entries for another language are skipped without an error, so a document keeps what matches
    // the language it was built with.
    LocalizationXml other(Language::ChineseSimplified);
    other.ParseLocalizationXml(xml);
    EXPECT_TRUE(other.KeyValue().empty());
}

TEST(LocalizationXml, EditingKeepsFirstEntriesAndMarksChanges) {
    LocalizationXml xml(Language::ChineseSimplified);
    ASSERT_NE(xml.Add("a", "1"), nullptr);
    EXPECT_EQ(xml.Add("a", "2"), nullptr);
    LocalizationXml::Value value;
    ASSERT_TRUE(xml.TryGetValue("a", value));
    EXPECT_EQ(value.Content, "1");
    EXPECT_EQ(value.Status, LocalizationXml::Status::NewAdd);

    xml.Replace("a", "1");
    xml.TryGetValue("a", value);
    EXPECT_EQ(value.Status, LocalizationXml::Status::NewAdd);  // same text: no change
    xml.Replace("a", "3");
    xml.TryGetValue("a", value);
    EXPECT_EQ(value.Status, LocalizationXml::Status::Modify);
    EXPECT_EQ(value.Content, "3");
    // Replacing an unknown key is a silent no-op; it does not insert.
    xml.Replace("missing", "x");
    EXPECT_FALSE(xml.ContainsKey("missing"));

    xml.Append({{"a", "ignored"}, {"b", "4"}});
    xml.Append("c", "5");
    // Appending one entry overwrites an existing key in place: b goes from 4 to 6 and keeps its
    // position between a and c.
    xml.Append("b", "6");
    EXPECT_EQ(Keys(xml), (std::vector<std::string>{"a", "b", "c"}));
    std::string text;
    EXPECT_TRUE(xml.TryGetString("b", text));
    EXPECT_EQ(text, "6");
    // A failed lookup also clears the output, which still held 6 from the lookup before.
    EXPECT_FALSE(xml.TryGetString("zz", text));
    EXPECT_EQ(text, "");

    LocalizationXml::Value noted("x", LocalizationXml::Status::None);
    EXPECT_EQ(noted.Comment(), "");
    noted.TextCorrection = "改为y";
    EXPECT_EQ(noted.Comment(), "校准：改为y");
}

TEST(LocalizationXml, FaultyTextAddsNothing) {
    LocalizationXml xml(Language::ChineseSimplified);
    xml.Add("kept", "1");
    // The first String is well formed and the second lacks its Key. Entry a must not stay behind
    // either, so entries read before the fault are dropped along with it.
    EXPECT_THROW(xml.ParseLocalizationXml("<Dictionaries><Dictionary Language=\"ChineseSimplified\">"
                                          "<String Key=\"a\" Value=\"x\"/><String Value=\"y\"/>"
                                          "</Dictionary></Dictionaries>"),
                 std::runtime_error);
    EXPECT_EQ(Keys(xml), (std::vector<std::string>{"kept"}));
}

TEST(RegexUnescape, ResolvesEscapesLikeRegularExpressions) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Worked values: hex 41 and octal 101 are both 65, the letter A. The pair d83d de00 gives
    // 0x10000 + 0x3d * 0x400 + 0x200 = 0x1F600, which takes four bytes in UTF-8. The null
    // character is appended separately because a C string literal would end there.
    const Case cases[] = {
        {"plain", "plain"},
        {"a\\nb", "a\nb"},
        {"\\t\\r\\a\\f\\v\\e", "\t\r\a\f\v\x1B"},
        {"\\\\", "\\"},
        {"\\[\\]\\.\\{0\\}\\\"", "[].{0}\""},
        {"\\u4e2d\\u6587", "中文"},
        {"\\x41\\101\\0", std::string("AA") + '\0'},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"\\cA", "\x01"},
        {"中\\n文", "中\n文"},
    };
    for (const Case& c : cases) EXPECT_EQ(RegexUnescape::Unescape(c.in), c.out) << c.in;
    // These must throw instead of passing through: an unknown letter, too few hex digits, a
    // character that is not hex, a lone final backslash, a digit outside octal, and an underscore.
    for (const char* bad : {"\\q", "\\u12", "\\xZ1", "end\\", "\\8", "\\_"})
        EXPECT_THROW(RegexUnescape::Unescape(bad), std::invalid_argument) << bad;
}

TEST(Language, MemberNamesAndNumbers) {
    // The numbers matter because the parser also accepts them as text, so inserting a member in
    // the middle would change which language "16" selects.
    EXPECT_EQ(static_cast<int>(Language::ChineseSimplified), 8);
    EXPECT_EQ(static_cast<int>(Language::ChineseTraditional), 9);
    EXPECT_EQ(static_cast<int>(Language::English), 16);
    EXPECT_EQ(static_cast<int>(Language::Vietnamese), 52);
    EXPECT_EQ(LanguageName(Language::PortugueseBrazil), "PortugueseBrazil");
    Language l = Language::Unspecified;
    EXPECT_TRUE(TryParseLanguage("SerbianLatin", l));
    EXPECT_EQ(l, Language::SerbianLatin);
    EXPECT_TRUE(TryParseLanguage("16", l));
    EXPECT_EQ(l, Language::English);
    // Names must match in case and without padding, and a number must name a member: 52 is
    // Vietnamese, but 53 is refused.
    for (const char* bad : {"", "english", "53", "-1", "8x", " English"})
        EXPECT_FALSE(TryParseLanguage(bad, l)) << bad;
}

}  // namespace
