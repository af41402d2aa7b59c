// The display names of ItemEnum against the shipped script dictionaries of both languages.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/EventEnums.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/GameObject.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/events/EventType.h"
#include "game/items/ItemEnum.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTexts.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Halvoran;
using namespace Halvoran::Config;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;

// Checks that each naming function of ItemEnum asks for the right localization key, by comparing
// its result with the text stored under that key in the shipped dictionary. The parameterized
// fixture loads the dictionary of one language, puts it into a localization component and makes
// that the global one, which the naming functions read when they are called. A table of cases
// pairs each call with its key, or with null where the empty text is expected, and further tests
// cover results that do not fit the table. The second fixture leaves the global component to its
// tests, which swap it or set it to null. Both fixtures save the global pointer before a test and
// restore it afterwards. The constant here is the key that unknown relationship groups fall back
// to.
const char* kRelatives = "[ItemEnum.GetName.4eca5be6983d16a70c89c9d140f077bb]";

// Runs its tests once for each language given as the parameter. GetParam decides both which
// dictionary is loaded and which language the component is set to, so the expected and the actual
// text come from the same source. What is tested is therefore the choice of key, not the wording
// of the shipped texts.
class ItemEnumNamesTest : public game_test_support::GameTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The old pointer has to be saved before the assignment below overwrites it, because
        // TearDown has nothing else to restore it from.
        savedLoc_ = CoreMain::Loc;
        // The map must be filled before Install copies its entries into the component. It is also
        // kept in the fixture, since Text looks up the expected strings there and not through the
        // component under test.
        texts = game_test_support::ShippedScriptTexts(GetParam());
        CoreMain::Loc = Install(GetParam(), texts);
    }
    // The global pointer is put back before the base teardown runs, so nothing in that step can
    // reach this test's component through it. The order is the reverse of SetUp, where the base
    // comes first.
    void TearDown() override {
        CoreMain::Loc = savedLoc_;
        GameTest::TearDown();
    }

    // Builds a component on a new game object and feeds it the whole map, one raw string for each
    // key. It does not touch the global pointer: the caller decides when the component comes into
    // use, as SetUp does by assigning the result. Being static, it depends on its two arguments
    // and not on the state of the fixture.
    static LocalizationComponent* Install(Language language, const std::map<std::string, std::string>& from) {
        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        // The component is told the language explicitly, because the map holds only keys and texts
        // and carries no sign of which language they belong to.
        loc->SetLanguage(language);
        for (const auto& [key, text] : from) loc->AddRawString(key, text);
        return loc;
    }

    // The shipped text of a key; a key missing from the dictionary fails the test.
    std::string Text(const char* key) {
        // The lookup uses find and not the index operator, which would insert an empty entry for
        // an unknown key and so hide that it is missing.
        auto it = texts.find(key);
        // An empty text counts as missing too. If it were accepted, a naming function that wrongly
        // returned the empty text would match it, and the case would pass without proving
        // anything.
        if (it == texts.end() || it->second.empty()) {
            // ADD_FAILURE records the problem and lets the function go on. The fatal ASSERT macros
            // cannot be used here, as they return without a value and this function has to return
            // a string.
            ADD_FAILURE() << key << " has no text in "
                          << Corvane::Framework::Runtime::Localization::LanguageName(GetParam());
            // The placeholder is not empty, so a case with a missing key also fails its comparison
            // when the naming function returns the empty text. The message above then tells which
            // key was at fault.
            return "<missing>";
        }
        return it->second;
    }

    // Filled anew in SetUp for the language of the current run. It is protected and not private
    // because the test bodies are classes derived from the fixture and may need to read it.
    std::map<std::string, std::string> texts;

private:
    // Private, since only SetUp and TearDown deal with it. Null is a legitimate saved value: it
    // simply means that no component was in use before the test, and TearDown restores that state
    // as well.
    LocalizationComponent* savedLoc_ = nullptr;
};

// One row of the table: a label, the call to make and the key whose text the call must give. A new
// enum value needs a row with its key, and the first value past the end is worth a row with null,
// as in GetElementTypeName, where 0 to 4 have keys and 5 has none.
struct NameCase {
    // Used only as the trace label in failure messages. It is written by hand next to the lambda,
    // so when a row is copied both the label and the call have to be changed, or a failure will
    // point to the wrong value.
    const char* call;
    // The call is wrapped in a function so that it runs inside the test. The table is a constant
    // at namespace scope, built before any fixture has installed a component; a plain string
    // stored here would have been looked up too early and only once, instead of once for each
    // language.
    std::function<std::string()> name;
    // Null where the value has no display name and gives the empty text.
    const char* key;
};

// Values are written as numbers, so that a member declared out of order shows up as a wrong key.
const NameCase kNameCases[] = {
    // GetRewardName
    {"GetRewardName(0)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(0)); },
     "[ItemEnum.GetName.cb493f3d162e4fac52e57e550cc0fe49]"},
    {"GetRewardName(1)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(1)); },
     "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {"GetRewardName(2)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(2)); },
     "[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]"},
    {"GetRewardName(3)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(3)); },
     "[ItemEnum.GetName.8eeefbfd52af6995f7287ec202937935]"},
    {"GetRewardName(4)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(4)); },
     "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
    {"GetRewardName(5)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(5)); },
     "[ItemEnum.GetName.feb3f252bbc08affdcb4cf7ff49ded4d]"},
    {"GetRewardName(6)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(6)); },
     "[ItemEnum.GetName.682c0deb9d6ad21f57419fb233eca5c8]"},
    {"GetRewardName(7)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(7)); },
     "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {"GetRewardName(8)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(8)); },
     "[ItemEnum.GetName.57cce8608b14f71a590204c222909c43]"},
    {"GetRewardName(9)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(9)); },
     "[ItemEnum.GetName.f9c5c0e153d141fcb9ed16a33bb0f391]"},
    {"GetRewardName(10)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(10)); },
     "[ItemEnum.GetName.4c22dfc2de52d75890d98c7cc2f8a167]"},
    {"GetRewardName(12)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(12)); },
     "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]"},
    {"GetRewardName(13)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(13)); },
     "[ItemEnum.GetName.90f71f5e30242726ebd932ac55752a5a]"},
    {"GetRewardName(14)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(14)); },
     "[ItemEnum.GetName.cc26f90bf714ddd5e627b206e4663e05]"},
    {"GetRewardName(15)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(15)); },
     "[ItemEnum.GetName.0f9be4e7a5b07625d95abfee8faea1f4]"},
    {"GetRewardName(16)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(16)); },
     "[ItemEnum.GetName.cd34eec7703fc348855d11fdc675c076]"},
    {"GetRewardName(11)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(11)); }, nullptr},
    {"GetRewardName(17)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(17)); }, nullptr},
    {"GetRewardName(-1)", [] { return ItemEnum::GetRewardName(static_cast<RewardType>(-1)); }, nullptr},
    // GetElementTypeName
    {"GetElementTypeName(0)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(0)); },
     "[ItemEnum.GetName.9c41898568fd50d0ed8b84a9842ef616]"},
    {"GetElementTypeName(1)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(1)); },
     "[ItemEnum.GetName.e0a5e08af3c1309c881b551516c282c5]"},
    {"GetElementTypeName(2)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(2)); },
     "[ItemEnum.GetName.eab619fba24a1ea828eebee4f54a138f]"},
    {"GetElementTypeName(3)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(3)); },
     "[ItemEnum.GetName.df3bbd5232a0efdd0823a3d7deb058fd]"},
    {"GetElementTypeName(4)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(4)); },
     "[ItemEnum.GetName.06da773f581671ce879fa4a68aa916e2]"},
    {"GetElementTypeName(5)", [] { return ItemEnum::GetElementTypeName(static_cast<ElementType>(5)); },
     nullptr},
    // GetItemQualityName
    {"GetItemQualityName(0)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(0)); },
     "[ItemEnum.GetName.2fc96b2704b05d6a9f299c442573ee77]"},
    {"GetItemQualityName(1)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(1)); },
     "[ItemEnum.GetName.9c9aabab3f7627ff4bb224b2738b26ea]"},
    {"GetItemQualityName(2)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(2)); },
     "[ItemEnum.GetName.e1e14bd3b8fa4e5f5f4d84ac34e9976f]"},
    {"GetItemQualityName(3)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(3)); },
     "[ItemEnum.GetName.d9bbeb4427a7e803450fbaf236e0ac07]"},
    {"GetItemQualityName(4)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(4)); },
     "[ItemEnum.GetName.52636511861a0e08cbe6a0eb1c27d816]"},
    {"GetItemQualityName(5)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(5)); },
     nullptr},
    {"GetItemQualityName(-1)", [] { return ItemEnum::GetItemQualityName(static_cast<ItemQuality>(-1)); },
     nullptr},
    // GetAttrName
    {"GetAttrName(0)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(0)); },
     "[ItemEnum.GetName.067f528338f93bd54a97fd77de8d39b9]"},
    {"GetAttrName(1)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(1)); },
     "[ItemEnum.GetName.cb493f3d162e4fac52e57e550cc0fe49]"},
    {"GetAttrName(2)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(2)); },
     "[ItemEnum.GetName.e8983dba6db2c9fcf129119f57b74ab5]"},
    {"GetAttrName(3)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(3)); },
     "[ItemEnum.GetName.6639b8761788cccb58bac3729fca8613]"},
    {"GetAttrName(4)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(4)); },
     "[ItemEnum.GetName.bba1cae00930f29f4872179423ba076f]"},
    {"GetAttrName(5)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(5)); },
     "[ItemEnum.GetName.0aba42ed0003c3afd6fe7e607928871e]"},
    {"GetAttrName(6)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(6)); },
     "[ItemEnum.GetName.f24d22673bd472921b6f54566b924c51]"},
    {"GetAttrName(7)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(7)); },
     "[ItemEnum.GetName.4bf139e70ec8eaf84ab42787a7aa8ca8]"},
    {"GetAttrName(8)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(8)); },
     "[ItemEnum.GetName.71d4ff13a4a109d63754c22b0d446194]"},
    {"GetAttrName(9)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(9)); },
     "[ItemEnum.GetName.5682f184240ac7281941ebf8f819b648]"},
    {"GetAttrName(10)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(10)); },
     "[ItemEnum.GetName.8b51707cb8cfb474eeb1a076e08af0b5]"},
    {"GetAttrName(11)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(11)); },
     "[ItemEnum.GetName.75c3734bf0b250509499692ea1bcefdd]"},
    {"GetAttrName(12)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(12)); },
     "[ItemEnum.GetName.905c33b7deb19b996af62bb913a47bec]"},
    {"GetAttrName(13)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(13)); },
     "[ItemEnum.GetName.0b69df0cdc23cdd4b6d991049f06a087]"},
    {"GetAttrName(14)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(14)); },
     "[ItemEnum.GetName.277ce23d1ded9798ea5bed9ea635a920]"},
    {"GetAttrName(15)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(15)); },
     "[ItemEnum.GetName.17d41814bd0b9968151f4bd76d0c0b7d]"},
    {"GetAttrName(16)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(16)); },
     "[ItemEnum.GetName.232ba61e29e9df0989a81d96e56a85e3]"},
    {"GetAttrName(18)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(18)); },
     "[ItemEnum.GetName.ece1e5169648e260cb87737ffe1fe4ca]"},
    {"GetAttrName(19)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(19)); },
     "[ItemEnum.GetName.34439266da3aaea8fe6be9860ec2ab1b]"},
    {"GetAttrName(17)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(17)); }, nullptr},
    {"GetAttrName(20)", [] { return ItemEnum::GetAttrName(static_cast<AttributeType>(20)); }, nullptr},
    // GetConsumableName
    {"GetConsumableName(0)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(0)); },
     "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {"GetConsumableName(1)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(1)); },
     "[ItemEnum.GetName.bb966aa62cecd865aedff31c5116542d]"},
    {"GetConsumableName(2)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(2)); },
     "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {"GetConsumableName(3)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(3)); },
     "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
    {"GetConsumableName(4)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(4)); },
     "[ItemEnum.GetName.9ed41e75f62958aeb0299cf2992dd151]"},
    {"GetConsumableName(5)", [] { return ItemEnum::GetConsumableName(static_cast<ConsumableType>(5)); },
     nullptr},
    // GetDanceType
    {"GetDanceType(0)", [] { return ItemEnum::GetDanceType(static_cast<DanceType>(0)); },
     "[ItemEnum.GetName.af767b7e4ae069d54f9ea839858d4c6d]"},
    {"GetDanceType(1)", [] { return ItemEnum::GetDanceType(static_cast<DanceType>(1)); },
     "[ItemEnum.GetName.d2aff1417831aa621c16cd5b95306b4b]"},
    {"GetDanceType(2)", [] { return ItemEnum::GetDanceType(static_cast<DanceType>(2)); },
     "[ItemEnum.GetName.3850a186c3235bc646d4c2f79cebac36]"},
    {"GetDanceType(3)", [] { return ItemEnum::GetDanceType(static_cast<DanceType>(3)); },
     "[ItemEnum.GetName.4d9c32c23df5d234e629c922c58d8e12]"},
    {"GetDanceType(4)", [] { return ItemEnum::GetDanceType(static_cast<DanceType>(4)); }, nullptr},
    // GetSectLv
    {"GetSectLv(0)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(0)); },
     "[ItemEnum.GetName.aabfa684086c55b012991142c18aed37]"},
    {"GetSectLv(1)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(1)); },
     "[ItemEnum.GetName.2988416e226d7d3e276923d08744332c]"},
    {"GetSectLv(2)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(2)); },
     "[ItemEnum.GetName.a09a3ca9ede1c133dc43b948b3bcfb91]"},
    {"GetSectLv(3)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(3)); },
     "[ItemEnum.GetName.2940777307deb100f701b62456a42e65]"},
    {"GetSectLv(4)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(4)); },
     "[ItemEnum.GetName.0efe20acdc7d8bd183407325d87398b4]"},
    {"GetSectLv(5)", [] { return ItemEnum::GetSectLv(static_cast<SectLv>(5)); }, nullptr},
    // GetStandPointLv
    {"GetStandPointLv(0)", [] { return ItemEnum::GetStandPointLv(static_cast<StandPoint>(0)); },
     "[ItemEnum.GetName.375e03456c8dd285d44bff26f47773bd]"},
    {"GetStandPointLv(1)", [] { return ItemEnum::GetStandPointLv(static_cast<StandPoint>(1)); },
     "[ItemEnum.GetName.6d641aca2eb1000cb59e7d9b317baa54]"},
    {"GetStandPointLv(2)", [] { return ItemEnum::GetStandPointLv(static_cast<StandPoint>(2)); },
     "[ItemEnum.GetName.772046627fbb8f766b68b259d6737ca1]"},
    {"GetStandPointLv(3)", [] { return ItemEnum::GetStandPointLv(static_cast<StandPoint>(3)); }, nullptr},
    // GetSectPosition
    {"GetSectPosition(0)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(0)); },
     "[ItemEnum.GetName.6eaaf3d46008e67f10941f1d80ee1a54]"},
    {"GetSectPosition(1)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(1)); },
     "[ItemEnum.GetName.be36b332439df424a269ee0e050cc126]"},
    {"GetSectPosition(2)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(2)); },
     "[ItemEnum.GetName.8243d4fc09c2cda15b5614858f40f94a]"},
    {"GetSectPosition(3)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(3)); },
     "[ItemEnum.GetName.90daa45547adbb3e19d40c7f4f3ab17b]"},
    {"GetSectPosition(4)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(4)); },
     "[ItemEnum.GetName.428df1c680381c8be6db7c9e53ad9556]"},
    {"GetSectPosition(5)", [] { return ItemEnum::GetSectPosition(static_cast<SectPosition>(5)); }, nullptr},
    // GetEventType
    {"GetEventType(0)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(0)); },
     "[ItemEnum.GetName.95446b0e0d9842f96f7cf054d6b5b6e3]"},
    {"GetEventType(1)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(1)); },
     "[ItemEnum.GetName.88570a75c97e7585ba0a397f81fb6b61]"},
    {"GetEventType(2)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(2)); },
     "[ItemEnum.GetName.a0a03c4cd1b18f33a7fec47839f752ee]"},
    {"GetEventType(3)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(3)); },
     "[ItemEnum.GetName.220e1ce1430bf36cbf218ae3f6358d7c]"},
    {"GetEventType(4)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(4)); }, nullptr},
    {"GetEventType(13)", [] { return ItemEnum::GetEventType(static_cast<Config::EventType>(13)); }, nullptr},
    // GetRelationshipName
    {"GetRelationshipName(0)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(0)); },
     "[ItemEnum.GetName.a9e0cbdda72dd1b3c430767c4dd185cc]"},
    {"GetRelationshipName(1)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(1)); },
     "[ItemEnum.GetName.a93e956a9307561a55ca521f02b47ac6]"},
    {"GetRelationshipName(2)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(2)); },
     "[ItemEnum.GetName.b27f597c46675068bb1b0cef0ebd7d66]"},
    {"GetRelationshipName(3)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(3)); },
     "[ItemEnum.GetName.c8b87810d39abab4f820e793ce1b16c4]"},
    {"GetRelationshipName(4)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(4)); },
     "[ItemEnum.GetName.9d53230a9593589f9d04134b05157b76]"},
    {"GetRelationshipName(5)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(5)); },
     "[ItemEnum.GetName.52c8eb90e82971884a1c056f59684fa2]"},
    {"GetRelationshipName(6)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(6)); },
     "[ItemEnum.GetName.808bfcdc47990acc4b09cd4a5fad2f0e]"},
    {"GetRelationshipName(7)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(7)); },
     "[ItemEnum.GetName.03e25ab08d38fd6ea0c97b27ad4a4b4a]"},
    {"GetRelationshipName(8)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(8)); },
     "[ItemEnum.GetName.4fa7234dc4fdbe6706b744bb139847f8]"},
    {"GetRelationshipName(-1)",
     [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(-1)); }, nullptr},
    {"GetRelationshipName(9)", [] { return ItemEnum::GetRelationshipName(static_cast<RelationshipType>(9)); },
     nullptr},
    // GetRelationshipGroupName
    {"GetRelationshipGroupName(1)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(1)); },
     "[ItemEnum.GetName.9d53230a9593589f9d04134b05157b76]"},
    {"GetRelationshipGroupName(2)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(2)); },
     "[ItemEnum.GetName.c21f56d137e35e7a8559e9a7a5793294]"},
    {"GetRelationshipGroupName(3)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(3)); },
     "[ItemEnum.GetName.52c8eb90e82971884a1c056f59684fa2]"},
    {"GetRelationshipGroupName(4)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(4)); },
     "[ItemEnum.GetName.22998d1b3dd26c32fa13ef9794911770]"},
    {"GetRelationshipGroupName(5)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(5)); },
     "[ItemEnum.GetName.fa2913301f2b69e3487035033845c14b]"},
    {"GetRelationshipGroupName(6)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(6)); },
     "[ItemEnum.GetName.2685c0a029761532fc8ebeccc4e39413]"},
    {"GetRelationshipGroupName(0)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(0)); },
     "[ItemEnum.GetName.4eca5be6983d16a70c89c9d140f077bb]"},
    {"GetRelationshipGroupName(7)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(7)); },
     "[ItemEnum.GetName.4eca5be6983d16a70c89c9d140f077bb]"},
    {"GetRelationshipGroupName(-1)",
     [] { return ItemEnum::GetRelationshipGroupName(static_cast<RelationshipGroup>(-1)); },
     "[ItemEnum.GetName.4eca5be6983d16a70c89c9d140f077bb]"},
    // GetPetLvName
    {"GetPetLvName(0)", [] { return ItemEnum::GetPetLvName(static_cast<PetLv>(0)); },
     "[ItemEnum.GetName.36eee5dbfed5c77b6b1b9021e9693c36]"},
    {"GetPetLvName(1)", [] { return ItemEnum::GetPetLvName(static_cast<PetLv>(1)); },
     "[ItemEnum.GetName.780346e2b67998cdc785183b502efdb7]"},
    {"GetPetLvName(2)", [] { return ItemEnum::GetPetLvName(static_cast<PetLv>(2)); },
     "[ItemEnum.GetName.dc51064cd8c115f726eb815870953147]"},
    {"GetPetLvName(3)", [] { return ItemEnum::GetPetLvName(static_cast<PetLv>(3)); },
     "[ItemEnum.GetName.d1bee3939bc22a287d828a993e2c5bbb]"},
    {"GetPetLvName(4)", [] { return ItemEnum::GetPetLvName(static_cast<PetLv>(4)); }, nullptr},
    // GetShopItemQuaName
    {"GetShopItemQuaName(0)", [] { return ItemEnum::GetShopItemQuaName(static_cast<ShopItemQuality>(0)); },
     "[ItemEnum.GetName.0ed08ecde7341a5aa30bdf0663f653b6]"},
    {"GetShopItemQuaName(1)", [] { return ItemEnum::GetShopItemQuaName(static_cast<ShopItemQuality>(1)); },
     "[ItemEnum.GetName.26194e2154cb97aef64357735e3f5153]"},
    {"GetShopItemQuaName(2)", [] { return ItemEnum::GetShopItemQuaName(static_cast<ShopItemQuality>(2)); },
     "[ItemEnum.GetName.f92ebb7fc58344812ef2039f4a6f6287]"},
    {"GetShopItemQuaName(3)", [] { return ItemEnum::GetShopItemQuaName(static_cast<ShopItemQuality>(3)); },
     nullptr},
    // GetItemName
    {"GetItemName(1)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(1)); },
     "[ItemEnum.GetName.1b9c899a11aaee04660c45268817dd32]"},
    {"GetItemName(2)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(2)); },
     "[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]"},
    {"GetItemName(3)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(3)); },
     "[ItemEnum.GetName.57cce8608b14f71a590204c222909c43]"},
    {"GetItemName(4)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(4)); },
     "[ItemEnum.GetName.e65c06d52b7f41522cc1be3878af2e3a]"},
    {"GetItemName(5)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(5)); },
     "[ItemEnum.GetName.754a43fb2fcc2dd6f7cd89318b1cd2fd]"},
    {"GetItemName(6)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(6)); },
     "[ItemEnum.GetName.4c22dfc2de52d75890d98c7cc2f8a167]"},
    {"GetItemName(7)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(7)); },
     "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]"},
    {"GetItemName(0)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(0)); }, nullptr},
    {"GetItemName(8)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(8)); }, nullptr},
    {"GetItemName(9)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(9)); }, nullptr},
    {"GetItemName(10)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(10)); }, nullptr},
    {"GetItemName(11)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(11)); }, nullptr},
    {"GetItemName(12)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(12)); }, nullptr},
    {"GetItemName(13)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(13)); }, nullptr},
    {"GetItemName(14)", [] { return ItemEnum::GetItemName(static_cast<ItemType>(14)); }, nullptr},
    // GetSectDonateTypeName
    {"GetSectDonateTypeName(0)",
     [] { return ItemEnum::GetSectDonateTypeName(static_cast<SectDonateType>(0)); },
     "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {"GetSectDonateTypeName(1)",
     [] { return ItemEnum::GetSectDonateTypeName(static_cast<SectDonateType>(1)); },
     "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {"GetSectDonateTypeName(2)",
     [] { return ItemEnum::GetSectDonateTypeName(static_cast<SectDonateType>(2)); },
     "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
    {"GetSectDonateTypeName(3)",
     [] { return ItemEnum::GetSectDonateTypeName(static_cast<SectDonateType>(3)); }, nullptr},
    // GetSectFacilityNameByType
    {"GetSectFacilityNameByType(0)",
     [] { return ItemEnum::GetSectFacilityNameByType(static_cast<SectFacilityType>(0)); },
     "[ItemEnum.GetName.b215e48308ea9f85d2851363fe4136b1]"},
    {"GetSectFacilityNameByType(1)",
     [] { return ItemEnum::GetSectFacilityNameByType(static_cast<SectFacilityType>(1)); },
     "[ItemEnum.GetName.7b12606ce41dda1085107d54e4b62d6c]"},
    {"GetSectFacilityNameByType(2)",
     [] { return ItemEnum::GetSectFacilityNameByType(static_cast<SectFacilityType>(2)); },
     "[ItemEnum.GetName.08ca409d94788646fa9ab4e0adc5967b]"},
    {"GetSectFacilityNameByType(3)",
     [] { return ItemEnum::GetSectFacilityNameByType(static_cast<SectFacilityType>(3)); },
     "[ItemEnum.GetName.64e2c7d0ba115525b98e60aa06aca7cc]"},
    {"GetSectFacilityNameByType(4)",
     [] { return ItemEnum::GetSectFacilityNameByType(static_cast<SectFacilityType>(4)); }, nullptr},
    // GetSunBirdLvNameByQuality
    {"GetSunBirdLvNameByQuality(1)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(1)); },
     "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
    {"GetSunBirdLvNameByQuality(2)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(2)); },
     "[ItemEnum.GetName.6a9bc7df14f13c01f0a68f2682bd93af]"},
    {"GetSunBirdLvNameByQuality(3)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(3)); },
     "[ItemEnum.GetName.e2b8f4fbc4f00529011e1072dedd9b6e]"},
    {"GetSunBirdLvNameByQuality(4)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(4)); },
     "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
    {"GetSunBirdLvNameByQuality(0)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(0)); }, nullptr},
    {"GetSunBirdLvNameByQuality(5)",
     [] { return ItemEnum::GetSunBirdLvNameByQuality(static_cast<ItemQuality>(5)); }, nullptr},
    // GetFesDBXianLiaoNameByType
    {"GetFesDBXianLiaoNameByType(0)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(0)); },
     "[ItemEnum.GetName.16c9b3178c4adf637ccf797e33eb6864]"},
    {"GetFesDBXianLiaoNameByType(1)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(1)); },
     "[ItemEnum.GetName.2f694a90b298cbf168c535927f7943b7]"},
    {"GetFesDBXianLiaoNameByType(2)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(2)); },
     "[ItemEnum.GetName.e42a9b07d6132ec62200dd1caa6c9a17]"},
    {"GetFesDBXianLiaoNameByType(3)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(3)); },
     "[ItemEnum.GetName.029b0af4787946d286f5b8053a5447aa]"},
    {"GetFesDBXianLiaoNameByType(4)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(4)); },
     "[ItemEnum.GetName.ab5de12c0d67aa9ba3a0b0dc760476b5]"},
    {"GetFesDBXianLiaoNameByType(5)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(5)); },
     "[ItemEnum.GetName.3e099cad8acbb357dc58e9c0c6458525]"},
    {"GetFesDBXianLiaoNameByType(6)",
     [] { return ItemEnum::GetFesDBXianLiaoNameByType(static_cast<XianLiaoType>(6)); }, nullptr},
    // GetCardLevelName
    {"GetCardLevelName(0)", [] { return ItemEnum::GetCardLevelName(static_cast<CardLevel>(0)); },
     "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
    {"GetCardLevelName(1)", [] { return ItemEnum::GetCardLevelName(static_cast<CardLevel>(1)); },
     "[ItemEnum.GetName.e69e3292471331237b5992ea6d88f0ad]"},
    {"GetCardLevelName(2)", [] { return ItemEnum::GetCardLevelName(static_cast<CardLevel>(2)); },
     "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
    {"GetCardLevelName(3)", [] { return ItemEnum::GetCardLevelName(static_cast<CardLevel>(3)); }, nullptr},
    // GetCardTypeName
    {"GetCardTypeName(0)", [] { return ItemEnum::GetCardTypeName(static_cast<CardType>(0)); },
     "[ItemEnum.GetName.202ff1b10f58ebf3eef80f54878fb2f7]"},
    {"GetCardTypeName(1)", [] { return ItemEnum::GetCardTypeName(static_cast<CardType>(1)); },
     "[ItemEnum.GetName.afb11ece0e5accb0589fca92f840d77e]"},
    {"GetCardTypeName(2)", [] { return ItemEnum::GetCardTypeName(static_cast<CardType>(2)); },
     "[ItemEnum.GetName.f3e5840a9ca5a18be3fd840619bb1557]"},
    {"GetCardTypeName(3)", [] { return ItemEnum::GetCardTypeName(static_cast<CardType>(3)); }, nullptr},
    // GetBFLevelName
    {"GetBFLevelName(0)", [] { return ItemEnum::GetBFLevelName(static_cast<BFLevelType>(0)); },
     "[ItemEnum.GetName.13ea154c6b505003e48a0c13a15bbe7f]"},
    {"GetBFLevelName(1)", [] { return ItemEnum::GetBFLevelName(static_cast<BFLevelType>(1)); },
     "[ItemEnum.GetName.3ef4f0e0e6e2411ee4aedd331b58b28b]"},
    {"GetBFLevelName(2)", [] { return ItemEnum::GetBFLevelName(static_cast<BFLevelType>(2)); },
     "[ItemEnum.GetName.91ee5550f063b5e5afbacb1afb3c200b]"},
    {"GetBFLevelName(3)", [] { return ItemEnum::GetBFLevelName(static_cast<BFLevelType>(3)); }, nullptr},
    // GetCardTicketName
    {"GetCardTicketName(2)", [] { return ItemEnum::GetCardTicketName(static_cast<CardTicketType>(2)); },
     "[ItemEnum.GetName.8c63eba0703bc3ef06fccfe5e2404088]"},
    {"GetCardTicketName(3)", [] { return ItemEnum::GetCardTicketName(static_cast<CardTicketType>(3)); },
     "[ItemEnum.GetName.4a45f2a2b1f0d7b900fc0692f21105c2]"},
    {"GetCardTicketName(0)", [] { return ItemEnum::GetCardTicketName(static_cast<CardTicketType>(0)); },
     nullptr},
    {"GetCardTicketName(1)", [] { return ItemEnum::GetCardTicketName(static_cast<CardTicketType>(1)); },
     nullptr},
    // GetBfLevelName
    {"GetBfLevelName(0)", [] { return ItemEnum::GetBfLevelName(static_cast<BFLevelType>(0)); },
     "[ItemEnum.GetName.edd618c2460a878bbb0e057acfe1fbe5]"},
    {"GetBfLevelName(1)", [] { return ItemEnum::GetBfLevelName(static_cast<BFLevelType>(1)); },
     "[ItemEnum.GetName.9dd1dd1fe1e4b83efb55f087505d3d0d]"},
    {"GetBfLevelName(2)", [] { return ItemEnum::GetBfLevelName(static_cast<BFLevelType>(2)); },
     "[ItemEnum.GetName.bd64cc7e9326ee78a9fb6111c9260dbb]"},
    {"GetBfLevelName(3)", [] { return ItemEnum::GetBfLevelName(static_cast<BFLevelType>(3)); }, nullptr},
};

// Walks the whole table in each language. Null rows also lie inside a range and not only at its
// ends: GetRewardName has keys for 0 to 10 and 12 to 16 but none for 11, and GetAttrName skips 17.
// GetRelationshipGroupName is the exception to the empty text: 0, 7 and -1 all give the text of
// the fallback key, so their rows carry that key instead of null.
TEST_P(ItemEnumNamesTest, EveryValueGivesTheTextOfItsKeyAndOthersTheEmptyTextOrFallback) {
    // The rows are independent and checked with a non-fatal expectation, so one wrong key does not
    // hide others further down. GetBFLevelName and GetBfLevelName are separate functions over the
    // same enum whose names differ only in the case of one letter; they give different keys for 0,
    // 1 and 2, and their rows must not be merged.
    for (const NameCase& c : kNameCases) {
        // The comparison below is the same line for every row, so without this trace a failure
        // would not say which call it came from.
        SCOPED_TRACE(c.call);
        // A null key must not reach Text, which would build a string from it for the lookup; the
        // conditional turns it into the empty text instead. For GetSectLv(5) the expected value is
        // thus the empty string, while for GetSectLv(4) it is the shipped text of that row's key.
        EXPECT_EQ(c.name(), c.key ? Text(c.key) : std::string());
    }
}

// This function returns an optional, so it cannot share the table above: no text at all and an
// empty text are different answers here, and a plain string comparison could not tell them apart.
// Qualities 0, 1 and 2 have a text, while 3, 4 and the out-of-range -1 have none.
TEST_P(ItemEnumNamesTest, FestivalEquipLevelIsNoTextAtAllAbovePurple) {
    struct Case {
        int quality;
        // Null stands for an optional without a value, unlike in the table above, where it stands
        // for the empty text. The keys also do not line up with GetSunBirdLvNameByQuality,
        // although both take an ItemQuality: the key given here for 0 belongs to quality 1 there,
        // the one for 1 to quality 2, and the one for 2 to quality 4.
        const char* key;
    } cases[] = {
        {0, "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
        {1, "[ItemEnum.GetName.6a9bc7df14f13c01f0a68f2682bd93af]"},
        {2, "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
        {3, nullptr},
        {4, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        // Only the number is needed as a label, since a single function is called in this loop.
        SCOPED_TRACE(c.quality);
        // The cast lets the row hold values that the enum may not declare, such as -1, so the
        // default path can be reached as well.
        std::optional<std::string> name =
            ItemEnum::GetFesDBEquipLevelByQuality(static_cast<ItemQuality>(c.quality));
        if (c.key) {
            // Fatal on purpose: dereferencing an empty optional on the next line would be
            // undefined behaviour, so the test has to stop here when the value is absent. The
            // price is that the remaining qualities are then not checked.
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(*name, Text(c.key));
        } else {
            // Checking has_value, and not comparing with an empty string, is what makes this case
            // differ from a present but empty name.
            EXPECT_FALSE(name.has_value());
        }
    }
}

// Covers the functions that the table leaves out, together with the second GetEventType overload.
// Here the arguments are mostly written as enumerators, so these checks tie a key to a member's
// name and would not notice if its number changed.
TEST_P(ItemEnumNamesTest, NamesWithoutKeyTable) {
    // Both keys are looked up in the dictionary of the current run. The name of traditional
    // Chinese is therefore also checked while the simplified dictionary is loaded, and the other
    // way round: the argument picks the key, and the component in use picks the wording.
    const char* traditional = "[ItemEnum.GetName.dd16f5f41add5efe8f724572fda14982]";
    const char* simplified = "[ItemEnum.GetName.d688a3a4d07d16ac647e799e472bff2e]";
    EXPECT_EQ(ItemEnum::GetLanguageName(Language::ChineseTraditional), Text(traditional));
    // Every language in this list shares one key, including English and Unspecified. Traditional
    // Chinese is the special case and the simplified name is the answer for the rest of the values
    // tried here.
    for (Language other : {Language::ChineseSimplified, Language::English, Language::Unspecified})
        EXPECT_EQ(ItemEnum::GetLanguageName(other), Text(simplified));

    EXPECT_EQ(ItemEnum::GetCardSortTypeName(CardSortType::Rarity),
              Text("[ItemEnum.GetName.00cada7d7dbe7c0e7f5e93fca365258c]"));
    EXPECT_EQ(ItemEnum::GetCardSortTypeName(CardSortType::Power),
              Text("[ItemEnum.GetName.041ec2ab7c5a7466247e0a98148a05f2]"));
    // The value 2 stands for a sort type that the function does not know; it must give the empty
    // text and not fall back to one of the keys above.
    EXPECT_EQ(ItemEnum::GetCardSortTypeName(static_cast<CardSortType>(2)), "");

    // The event graph's own enumeration names the same way as the table's.
    EXPECT_EQ(ItemEnum::GetEventType(NodeEditor::EventType::PlayerLvTrigger),
              Text("[ItemEnum.GetName.220e1ce1430bf36cbf218ae3f6358d7c]"));
    // A member without a name gives the empty text in this overload too. The check before it
    // expects for PlayerLvTrigger the same key that the table lists for value 3 of the other
    // enumeration, so the two overloads have to be kept in step.
    EXPECT_EQ(ItemEnum::GetEventType(NodeEditor::EventType::Death), "");
}

// Without this instantiation the parameterized tests above would not run for any language. Each
// language listed here repeats all of them, and it needs a shipped dictionary that has a text for
// every key they use; adding a language whose texts are incomplete makes Text report each missing
// one.
INSTANTIATE_TEST_SUITE_P(Languages, ItemEnumNamesTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) {
                             // The returned string becomes the last part of the test name, in
                             // place of a plain index, so a failure shows its language. GoogleTest
                             // demands that these suffixes be unique and made of letters, digits
                             // and underscores, which limits what LanguageName may return for the
                             // languages listed.
                             return std::string(
                                 Corvane::Framework::Runtime::Localization::LanguageName(info.param));
                         });

// For tests that control the global component themselves. Nothing is installed here, unlike in the
// parameterized fixture, so a test has to assign the pointer before it asks for a name; otherwise
// it would depend on whatever was in use before. The fixture only guarantees that the old value
// comes back afterwards.
class ItemEnumLookupTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Saved after the base setup, so if that step sets the pointer, its value is the one kept
        // and restored.
        savedLoc_ = CoreMain::Loc;
    }
    void TearDown() override {
        // Needed even when a test fails halfway, since a component made for a single test, or the
        // null of the last lookup test, would otherwise stay in use for whatever runs next.
        CoreMain::Loc = savedLoc_;
        GameTest::TearDown();
    }

private:
    LocalizationComponent* savedLoc_ = nullptr;
};

// Guards against caching. Two components hold different texts under the same key, and the same
// call is made with each in turn; a name kept from the first call, for example in a static
// variable, would make the second expectation fail.
TEST_F(ItemEnumLookupTest, NamesFollowTheComponentInUseAtTheCall) {
    auto* first = engine::GameObject::Create("A")->AddComponent<LocalizationComponent>();
    // Only this one key is registered, so the test depends on ItemQuality::Red asking for exactly
    // it. The table above lists the same key for quality 4.
    first->AddRawString("[ItemEnum.GetName.52636511861a0e08cbe6a0eb1c27d816]", "神品");
    auto* second = engine::GameObject::Create("B")->AddComponent<LocalizationComponent>();
    // The text differs from the first one only by its suffix, which is enough to tell which
    // component answered.
    second->AddRawString("[ItemEnum.GetName.52636511861a0e08cbe6a0eb1c27d816]", "神品(繁)");

    CoreMain::Loc = first;
    EXPECT_EQ(ItemEnum::GetItemQualityName(ItemQuality::Red), "神品");
    // Assigning the pointer is the whole switch: no reload and no notice to ItemEnum takes place
    // between the two calls, so the next lookup has to pick up the new component by itself.
    CoreMain::Loc = second;
    EXPECT_EQ(ItemEnum::GetItemQualityName(ItemQuality::Red), "神品(繁)");
}

// Separates two results that might be confused. A value that has a key shows a marker followed by
// that key when no component is available, whereas a value without a name stays empty, so a
// missing localization remains visible on screen while nameless values do not turn into error
// text.
TEST_F(ItemEnumLookupTest, WithoutLocalizationTheKeyIsShownAsMissing) {
    // Set explicitly, because the fixture leaves the pointer as it found it, and that need not be
    // null.
    CoreMain::Loc = nullptr;
    // The expected text is the marker directly followed by the complete key, brackets included.
    // The group Relative uses the same key as the unknown groups 0, 7 and -1 in the table.
    EXPECT_EQ(ItemEnum::GetRelationshipGroupName(RelationshipGroup::Relative),
              std::string("<NoKey>") + kRelatives);
    // The empty result shows that no lookup is attempted for a value without a key; had one been
    // made, the marker would appear here as well.
    EXPECT_EQ(ItemEnum::GetAttrName(AttributeType::CurLife), "");
}

// A plain test without a fixture, since a colour is no localized text and the check installs no
// component. The expected strings are six hex digits with no leading hash sign, so a caller that
// needs one has to add it.
TEST(ItemEnumColourTest, FishQualityColourIsHexDigitsWithAFallback) {
    // Quality 0 and the fallback share a colour: 3 and 9 both give the same digits as 0, while 1
    // and 2 have colours of their own. A caller can therefore not recognise an unknown quality by
    // its colour.
    struct Case {
        int quality;
        const char* colour;
    } cases[] = {{0, "EA82DE"}, {1, "EA835E"}, {2, "EA5E5E"}, {3, "EA82DE"}, {9, "EA82DE"}};
    // The number streamed after the comparison does the work of a trace label, naming the quality
    // that failed. The expectation is non-fatal, so the remaining rows are still checked.
    for (const Case& c : cases)
        EXPECT_EQ(ItemEnum::GetFishQuaColor(static_cast<FishQuality>(c.quality)), c.colour) << c.quality;
}

}  // namespace
