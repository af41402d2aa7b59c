/*
 * Checks the conversion between objects and JSON text with a small record: what survives a round
 * trip, what missing or blank input yields, and which input is rejected. The JSON library finds
 * the record's two converters by argument-dependent lookup, so they must stay in the record's own
 * namespace.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "framework/utilities/RuntimeUtilities/Json.h"

namespace jsontest {

// A settings-like record: `scratch` is not one of its kept fields.
struct Record {
    int volume = 80;
    float speed = 1.5f;
    std::string language = "ChineseSimplified";
    bool muted = false;
    int scratch = 0;
};

void to_json(nlohmann::json& j, const Record& r) {
    j = {{"volume", r.volume}, {"speed", r.speed}, {"language", r.language}, {"muted", r.muted}};
}

void from_json(const nlohmann::json& j, Record& r) {
    // An absent key falls back to the field's present content, which keeps the default. A present
    // key of the wrong type throws instead.
    r.volume = j.value("volume", r.volume);
    r.speed = j.value("speed", r.speed);
    r.language = j.value("language", r.language);
    r.muted = j.value("muted", r.muted);
}

namespace {

using Json = CorvaneUtility::Runtime::RuntimeUtilities::Json;

TEST(JsonTest, RoundTripKeepsTheKeptFieldsOnly) {
    Record r;
    r.volume = 30;
    r.speed = 2.25f;
    r.language = "English";
    r.muted = true;
    r.scratch = 9;
    const std::string text = Json::ToJson(r);
    EXPECT_EQ(nlohmann::json::parse(text).count("scratch"), 0u);
    Record back = Json::ToObject<Record>(text);
    EXPECT_EQ(back.volume, 30);
    EXPECT_FLOAT_EQ(back.speed, 2.25f);
    EXPECT_EQ(back.language, "English");
    EXPECT_TRUE(back.muted);
    EXPECT_EQ(back.scratch, 0);
}

TEST(JsonTest, MissingFieldsKeepDefaultsAndEmptyTextGivesTheDefaultObject) {
    Record partial = Json::ToObject<Record>(R"({"volume": 5, "unknown": 1})");
    EXPECT_EQ(partial.volume, 5);
    EXPECT_EQ(partial.language, "ChineseSimplified");
    for (const char* empty : {"", "   \n"}) EXPECT_EQ(Json::ToObject<Record>(empty).volume, 80);
}

TEST(JsonTest, BadTextThrows) {
    // Broken syntax, a value that is not an object and a field of the wrong type all surface as
    // invalid_argument, not as the library's own exception types.
    for (const char* bad : {"{", "not json", "[1,2]", R"({"volume": "loud"})", "42"})
        EXPECT_THROW(Json::ToObject<Record>(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace jsontest
