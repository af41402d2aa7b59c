/*
 * Turns enum values into display texts, and looks up, lists, draws and parses enum members. On the
 * display side a getter picks a table of values and text keys, KeyOf finds the key and Localized
 * asks the localization component for the text; finished texts are not stored here. On the member
 * side the functions take a Members list of names, values and labels and handle values as plain
 * int, so the caller must pass the list that belongs to its enum. Unless a getter has its own
 * fallback, a value without a row gives an empty text.
 */
#include "game/items/ItemEnum.h"

#include <stdexcept>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/model/RandomHelp.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/EventEnums.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Log.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

// One row of a display table. The enum is a template parameter, so a row of another enum does not
// compile, but nothing checks that a table is complete: a new enumerator needs its own row, or its
// name comes out empty. Rows are found by value, so their order is free.
template <typename E>
struct KeyRow {
    E value;
    const char* key;
};

// Several kinds share their key with other tables, such as Money with the consumable and donation
// tables, so changing that text changes it in all of them. SectContribution has a different key
// here than in the consumable table. RewardType::Material has no row, so GetRewardName returns an
// empty text for it.
constexpr KeyRow<Config::RewardType> kRewardNameKeys[] = {
    {Config::RewardType::Exp, "[ItemEnum.GetName.cb493f3d162e4fac52e57e550cc0fe49]"},
    {Config::RewardType::Money, "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {Config::RewardType::Xinfa, "[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]"},
    {Config::RewardType::SectContribution, "[ItemEnum.GetName.8eeefbfd52af6995f7287ec202937935]"},
    {Config::RewardType::Renown, "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
    {Config::RewardType::Standpoint, "[ItemEnum.GetName.feb3f252bbc08affdcb4cf7ff49ded4d]"},
    {Config::RewardType::ExtraAttribute, "[ItemEnum.GetName.682c0deb9d6ad21f57419fb233eca5c8]"},
    {Config::RewardType::RealLife, "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {Config::RewardType::Box, "[ItemEnum.GetName.57cce8608b14f71a590204c222909c43]"},
    {Config::RewardType::Herb, "[ItemEnum.GetName.f9c5c0e153d141fcb9ed16a33bb0f391]"},
    {Config::RewardType::Elixir, "[ItemEnum.GetName.4c22dfc2de52d75890d98c7cc2f8a167]"},
    {Config::RewardType::Equip, "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]"},
    {Config::RewardType::SectDeatils, "[ItemEnum.GetName.90f71f5e30242726ebd932ac55752a5a]"},
    {Config::RewardType::Reputation, "[ItemEnum.GetName.cc26f90bf714ddd5e627b206e4663e05]"},
    {Config::RewardType::ExpIncSpeed, "[ItemEnum.GetName.0f9be4e7a5b07625d95abfee8faea1f4]"},
    {Config::RewardType::CardTicket, "[ItemEnum.GetName.cd34eec7703fc348855d11fdc675c076]"},
};
constexpr KeyRow<Config::ElementType> kElementTypeNameKeys[] = {
    {Config::ElementType::Gold, "[ItemEnum.GetName.9c41898568fd50d0ed8b84a9842ef616]"},
    {Config::ElementType::Wood, "[ItemEnum.GetName.e0a5e08af3c1309c881b551516c282c5]"},
    {Config::ElementType::Water, "[ItemEnum.GetName.eab619fba24a1ea828eebee4f54a138f]"},
    {Config::ElementType::Fire, "[ItemEnum.GetName.df3bbd5232a0efdd0823a3d7deb058fd]"},
    {Config::ElementType::Earth, "[ItemEnum.GetName.06da773f581671ce879fa4a68aa916e2]"},
};
// This is one of three tables keyed by ItemQuality, next to the Sun Bird and FesDB ones below. The
// compiler accepts any of them for a quality, so each getter must name the right one itself.
constexpr KeyRow<Config::ItemQuality> kItemQualityNameKeys[] = {
    {Config::ItemQuality::White, "[ItemEnum.GetName.2fc96b2704b05d6a9f299c442573ee77]"},
    {Config::ItemQuality::Blue, "[ItemEnum.GetName.9c9aabab3f7627ff4bb224b2738b26ea]"},
    {Config::ItemQuality::Purple, "[ItemEnum.GetName.e1e14bd3b8fa4e5f5f4d84ac34e9976f]"},
    {Config::ItemQuality::Orange, "[ItemEnum.GetName.d9bbeb4427a7e803450fbaf236e0ac07]"},
    {Config::ItemQuality::Red, "[ItemEnum.GetName.52636511861a0e08cbe6a0eb1c27d816]"},
};
// Exp uses the same key as the reward of that name, while ExpIncSpeed has a key of its own here,
// so the two speed texts are translated separately.
constexpr KeyRow<Config::AttributeType> kAttrNameKeys[] = {
    {Config::AttributeType::Atk, "[ItemEnum.GetName.067f528338f93bd54a97fd77de8d39b9]"},
    {Config::AttributeType::Exp, "[ItemEnum.GetName.cb493f3d162e4fac52e57e550cc0fe49]"},
    {Config::AttributeType::ExpLimit, "[ItemEnum.GetName.e8983dba6db2c9fcf129119f57b74ab5]"},
    {Config::AttributeType::PracticeInc, "[ItemEnum.GetName.6639b8761788cccb58bac3729fca8613]"},
    {Config::AttributeType::ExpIncSpeed, "[ItemEnum.GetName.bba1cae00930f29f4872179423ba076f]"},
    {Config::AttributeType::Def, "[ItemEnum.GetName.0aba42ed0003c3afd6fe7e607928871e]"},
    {Config::AttributeType::Hp, "[ItemEnum.GetName.f24d22673bd472921b6f54566b924c51]"},
    {Config::AttributeType::HpLimit, "[ItemEnum.GetName.4bf139e70ec8eaf84ab42787a7aa8ca8]"},
    {Config::AttributeType::GoldEle, "[ItemEnum.GetName.71d4ff13a4a109d63754c22b0d446194]"},
    {Config::AttributeType::WoodEle, "[ItemEnum.GetName.5682f184240ac7281941ebf8f819b648]"},
    {Config::AttributeType::WaterEle, "[ItemEnum.GetName.8b51707cb8cfb474eeb1a076e08af0b5]"},
    {Config::AttributeType::FireEle, "[ItemEnum.GetName.75c3734bf0b250509499692ea1bcefdd]"},
    {Config::AttributeType::EarthEle, "[ItemEnum.GetName.905c33b7deb19b996af62bb913a47bec]"},
    {Config::AttributeType::LifeTimeIncSpeed, "[ItemEnum.GetName.0b69df0cdc23cdd4b6d991049f06a087]"},
    {Config::AttributeType::MoneyIncSpeed, "[ItemEnum.GetName.277ce23d1ded9798ea5bed9ea635a920]"},
    {Config::AttributeType::SpValueIncSpeed, "[ItemEnum.GetName.17d41814bd0b9968151f4bd76d0c0b7d]"},
    {Config::AttributeType::LifeTime, "[ItemEnum.GetName.232ba61e29e9df0989a81d96e56a85e3]"},
    {Config::AttributeType::RefineRate, "[ItemEnum.GetName.ece1e5169648e260cb87737ffe1fe4ca]"},
    {Config::AttributeType::IncTenthsOfExp, "[ItemEnum.GetName.34439266da3aaea8fe6be9860ec2ab1b]"},
};
// Life shares its key with RewardType::RealLife, so a cost in Life and a reward of RealLife read
// the same.
constexpr KeyRow<Config::ConsumableType> kConsumableNameKeys[] = {
    {Config::ConsumableType::Money, "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {Config::ConsumableType::SectContribution, "[ItemEnum.GetName.bb966aa62cecd865aedff31c5116542d]"},
    {Config::ConsumableType::Life, "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {Config::ConsumableType::Renown, "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
    {Config::ConsumableType::Credit, "[ItemEnum.GetName.9ed41e75f62958aeb0299cf2992dd151]"},
};
constexpr KeyRow<DanceType> kDanceTypeKeys[] = {
    {DanceType::Up, "[ItemEnum.GetName.af767b7e4ae069d54f9ea839858d4c6d]"},
    {DanceType::Left, "[ItemEnum.GetName.d2aff1417831aa621c16cd5b95306b4b]"},
    {DanceType::Down, "[ItemEnum.GetName.3850a186c3235bc646d4c2f79cebac36]"},
    {DanceType::Right, "[ItemEnum.GetName.4d9c32c23df5d234e629c922c58d8e12]"},
};
// Listed from Five to One; the lookup compares values, so the direction has no effect on the
// result.
constexpr KeyRow<Config::SectLv> kSectLvKeys[] = {
    {Config::SectLv::Five, "[ItemEnum.GetName.aabfa684086c55b012991142c18aed37]"},
    {Config::SectLv::Four, "[ItemEnum.GetName.2988416e226d7d3e276923d08744332c]"},
    {Config::SectLv::Three, "[ItemEnum.GetName.a09a3ca9ede1c133dc43b948b3bcfb91]"},
    {Config::SectLv::Two, "[ItemEnum.GetName.2940777307deb100f701b62456a42e65]"},
    {Config::SectLv::One, "[ItemEnum.GetName.0efe20acdc7d8bd183407325d87398b4]"},
};
constexpr KeyRow<Config::StandPoint> kStandPointLvKeys[] = {
    {Config::StandPoint::Justice, "[ItemEnum.GetName.375e03456c8dd285d44bff26f47773bd]"},
    {Config::StandPoint::Normal, "[ItemEnum.GetName.6d641aca2eb1000cb59e7d9b317baa54]"},
    {Config::StandPoint::Evil, "[ItemEnum.GetName.772046627fbb8f766b68b259d6737ca1]"},
};
constexpr KeyRow<SectPosition> kSectPositionKeys[] = {
    {SectPosition::Waimen, "[ItemEnum.GetName.6eaaf3d46008e67f10941f1d80ee1a54]"},
    {SectPosition::NeiMen, "[ItemEnum.GetName.be36b332439df424a269ee0e050cc126]"},
    {SectPosition::QinChuan, "[ItemEnum.GetName.8243d4fc09c2cda15b5614858f40f94a]"},
    {SectPosition::Elder, "[ItemEnum.GetName.90daa45547adbb3e19d40c7f4f3ab17b]"},
    {SectPosition::SectLeader, "[ItemEnum.GetName.428df1c680381c8be6db7c9e53ad9556]"},
};
// Also serves the NodeEditor event type, whose overload converts to this enum by number.
constexpr KeyRow<Config::EventType> kEventTypeKeys[] = {
    {Config::EventType::Normal, "[ItemEnum.GetName.95446b0e0d9842f96f7cf054d6b5b6e3]"},
    {Config::EventType::UntilTrigger, "[ItemEnum.GetName.88570a75c97e7585ba0a397f81fb6b61]"},
    {Config::EventType::AttrTrigger, "[ItemEnum.GetName.a0a03c4cd1b18f33a7fec47839f752ee]"},
    {Config::EventType::PlayerLvTrigger, "[ItemEnum.GetName.220e1ce1430bf36cbf218ae3f6358d7c]"},
};
// Friend and Partner use the same keys as the groups of those names below, but Enemy does not: the
// single relationship and the group have separate texts.
constexpr KeyRow<Config::RelationshipType> kRelationshipNameKeys[] = {
    {Config::RelationshipType::Master, "[ItemEnum.GetName.a9e0cbdda72dd1b3c430767c4dd185cc]"},
    {Config::RelationshipType::Father, "[ItemEnum.GetName.a93e956a9307561a55ca521f02b47ac6]"},
    {Config::RelationshipType::Mother, "[ItemEnum.GetName.b27f597c46675068bb1b0cef0ebd7d66]"},
    {Config::RelationshipType::Brother, "[ItemEnum.GetName.c8b87810d39abab4f820e793ce1b16c4]"},
    {Config::RelationshipType::Friend, "[ItemEnum.GetName.9d53230a9593589f9d04134b05157b76]"},
    {Config::RelationshipType::Partner, "[ItemEnum.GetName.52c8eb90e82971884a1c056f59684fa2]"},
    {Config::RelationshipType::Apprentice, "[ItemEnum.GetName.808bfcdc47990acc4b09cd4a5fad2f0e]"},
    {Config::RelationshipType::Children, "[ItemEnum.GetName.03e25ab08d38fd6ea0c97b27ad4a4b4a]"},
    {Config::RelationshipType::Enemy, "[ItemEnum.GetName.4fa7234dc4fdbe6706b744bb139847f8]"},
};
// Unlike the other tables, a group without a row here is not left nameless:
// GetRelationshipGroupName falls back to kRelativesKey.
constexpr KeyRow<RelationshipGroup> kRelationshipGroupNameKeys[] = {
    {RelationshipGroup::Friend, "[ItemEnum.GetName.9d53230a9593589f9d04134b05157b76]"},
    {RelationshipGroup::Parents, "[ItemEnum.GetName.c21f56d137e35e7a8559e9a7a5793294]"},
    {RelationshipGroup::Partner, "[ItemEnum.GetName.52c8eb90e82971884a1c056f59684fa2]"},
    {RelationshipGroup::Enemy, "[ItemEnum.GetName.22998d1b3dd26c32fa13ef9794911770]"},
    {RelationshipGroup::RoamPartner, "[ItemEnum.GetName.fa2913301f2b69e3487035033845c14b]"},
    {RelationshipGroup::TransactionPartner, "[ItemEnum.GetName.2685c0a029761532fc8ebeccc4e39413]"},
};
constexpr KeyRow<PetLv> kPetLvNameKeys[] = {
    {PetLv::Person, "[ItemEnum.GetName.36eee5dbfed5c77b6b1b9021e9693c36]"},
    {PetLv::Earth, "[ItemEnum.GetName.780346e2b67998cdc785183b502efdb7]"},
    {PetLv::Sky, "[ItemEnum.GetName.dc51064cd8c115f726eb815870953147]"},
    {PetLv::LessSacred, "[ItemEnum.GetName.d1bee3939bc22a287d828a993e2c5bbb]"},
};
constexpr KeyRow<ShopItemQuality> kShopItemQuaNameKeys[] = {
    {ShopItemQuality::First, "[ItemEnum.GetName.0ed08ecde7341a5aa30bdf0663f653b6]"},
    {ShopItemQuality::Second, "[ItemEnum.GetName.26194e2154cb97aef64357735e3f5153]"},
    {ShopItemQuality::Third, "[ItemEnum.GetName.f92ebb7fc58344812ef2039f4a6f6287]"},
};
// Xinfa, Box, Elixir and Equip share their keys with the reward kinds of the same names. Herb does
// not, so its item name and its reward name must be translated separately.
constexpr KeyRow<Config::ItemType> kItemNameKeys[] = {
    {Config::ItemType::Gongfa, "[ItemEnum.GetName.1b9c899a11aaee04660c45268817dd32]"},
    {Config::ItemType::Xinfa, "[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]"},
    {Config::ItemType::Box, "[ItemEnum.GetName.57cce8608b14f71a590204c222909c43]"},
    {Config::ItemType::Herb, "[ItemEnum.GetName.e65c06d52b7f41522cc1be3878af2e3a]"},
    {Config::ItemType::Samsara, "[ItemEnum.GetName.754a43fb2fcc2dd6f7cd89318b1cd2fd]"},
    {Config::ItemType::Elixir, "[ItemEnum.GetName.4c22dfc2de52d75890d98c7cc2f8a167]"},
    {Config::ItemType::Equip, "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]"},
};
// The three keys are those of Money, Life and Renown in the consumable table, so a donation is
// named exactly like the matching cost.
constexpr KeyRow<SectDonateType> kSectDonateTypeNameKeys[] = {
    {SectDonateType::Coin, "[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]"},
    {SectDonateType::Qi, "[ItemEnum.GetName.e242870f3671b87eeabbc714361f22a6]"},
    {SectDonateType::Renown, "[ItemEnum.GetName.581d9ee2e06971a9f3c73345647fa968]"},
};
constexpr KeyRow<SectFacilityType> kSectFacilityNameByTypeKeys[] = {
    {SectFacilityType::SectHall, "[ItemEnum.GetName.b215e48308ea9f85d2851363fe4136b1]"},
    {SectFacilityType::SectMissionHall, "[ItemEnum.GetName.7b12606ce41dda1085107d54e4b62d6c]"},
    {SectFacilityType::SectTreasurePavilion, "[ItemEnum.GetName.08ca409d94788646fa9ab4e0adc5967b]"},
    {SectFacilityType::SectSecretArea, "[ItemEnum.GetName.64e2c7d0ba115525b98e60aa06aca7cc]"},
};
// White has no row and gives an empty text. The first two keys return in the FesDB table below one
// quality lower: the text for Blue here is the text for White there.
constexpr KeyRow<Config::ItemQuality> kSunBirdLvNameByQualityKeys[] = {
    {Config::ItemQuality::Blue, "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
    {Config::ItemQuality::Purple, "[ItemEnum.GetName.6a9bc7df14f13c01f0a68f2682bd93af]"},
    {Config::ItemQuality::Orange, "[ItemEnum.GetName.e2b8f4fbc4f00529011e1072dedd9b6e]"},
    {Config::ItemQuality::Red, "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
};
// Covers only White, Blue and Purple. GetFesDBEquipLevelByQuality reports the other qualities as
// having no level at all, rather than as an empty name.
constexpr KeyRow<Config::ItemQuality> kFesDBEquipLevelByQualityKeys[] = {
    {Config::ItemQuality::White, "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
    {Config::ItemQuality::Blue, "[ItemEnum.GetName.6a9bc7df14f13c01f0a68f2682bd93af]"},
    {Config::ItemQuality::Purple, "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
};
constexpr KeyRow<Config::XianLiaoType> kFesDBXianLiaoNameByTypeKeys[] = {
    {Config::XianLiaoType::MiZao, "[ItemEnum.GetName.16c9b3178c4adf637ccf797e33eb6864]"},
    {Config::XianLiaoType::XianRou, "[ItemEnum.GetName.2f694a90b298cbf168c535927f7943b7]"},
    {Config::XianLiaoType::DouSha, "[ItemEnum.GetName.e42a9b07d6132ec62200dd1caa6c9a17]"},
    {Config::XianLiaoType::LiZi, "[ItemEnum.GetName.029b0af4787946d286f5b8053a5447aa]"},
    {Config::XianLiaoType::DanHuang, "[ItemEnum.GetName.ab5de12c0d67aa9ba3a0b0dc760476b5]"},
    {Config::XianLiaoType::HuoTui, "[ItemEnum.GetName.3e099cad8acbb357dc58e9c0c6458525]"},
};
// Fan and Xian reuse the lowest and highest level texts of the FesDB table above; only You has a
// key of its own among these three tables.
constexpr KeyRow<CardLevel> kCardLevelNameKeys[] = {
    {CardLevel::Fan, "[ItemEnum.GetName.c7212aaa8c7d64c5b69c13dbc8560f06]"},
    {CardLevel::You, "[ItemEnum.GetName.e69e3292471331237b5992ea6d88f0ad]"},
    {CardLevel::Xian, "[ItemEnum.GetName.a8010680c2a7868642b79fdd7a84b448]"},
};
constexpr KeyRow<CardType> kCardTypeNameKeys[] = {
    {CardType::ShuXiu, "[ItemEnum.GetName.202ff1b10f58ebf3eef80f54878fb2f7]"},
    {CardType::TiXiu, "[ItemEnum.GetName.afb11ece0e5accb0589fca92f840d77e]"},
    {CardType::QiXiu, "[ItemEnum.GetName.f3e5840a9ca5a18be3fd840619bb1557]"},
};
// Used by GetBFLevelName. The table kBfLevelNameKeys below has the same enum and differs in name
// only by the case of one letter, yet all three of its keys are different, so swapping the two
// compiles and shows the wrong texts.
constexpr KeyRow<BFLevelType> kBFLevelNameKeys[] = {
    {BFLevelType::Primary, "[ItemEnum.GetName.13ea154c6b505003e48a0c13a15bbe7f]"},
    {BFLevelType::Middle, "[ItemEnum.GetName.3ef4f0e0e6e2411ee4aedd331b58b28b]"},
    {BFLevelType::High, "[ItemEnum.GetName.91ee5550f063b5e5afbacb1afb3c200b]"},
};
constexpr KeyRow<Config::CardTicketType> kCardTicketNameKeys[] = {
    {Config::CardTicketType::HongChenGunGun, "[ItemEnum.GetName.8c63eba0703bc3ef06fccfe5e2404088]"},
    {Config::CardTicketType::ChaoQunJueLun, "[ItemEnum.GetName.4a45f2a2b1f0d7b900fc0692f21105c2]"},
};
// Used by GetBfLevelName, not by GetBFLevelName.
constexpr KeyRow<BFLevelType> kBfLevelNameKeys[] = {
    {BFLevelType::Primary, "[ItemEnum.GetName.edd618c2460a878bbb0e057acfe1fbe5]"},
    {BFLevelType::Middle, "[ItemEnum.GetName.9dd1dd1fe1e4b83efb55f087505d3d0d]"},
    {BFLevelType::High, "[ItemEnum.GetName.bd64cc7e9326ee78a9fb6111c9260dbb]"},
};

// Keys used outside the tables: the fallback for relationship groups, and those that the language
// and card sort getters choose by branching.
constexpr const char* kRelativesKey = "[ItemEnum.GetName.4eca5be6983d16a70c89c9d140f077bb]";
constexpr const char* kChineseTraditionalKey = "[ItemEnum.GetName.dd16f5f41add5efe8f724572fda14982]";
constexpr const char* kChineseSimplifiedKey = "[ItemEnum.GetName.d688a3a4d07d16ac647e799e472bff2e]";
constexpr const char* kCardSortPowerKey = "[ItemEnum.GetName.041ec2ab7c5a7466247e0a98148a05f2]";
constexpr const char* kCardSortRarityKey = "[ItemEnum.GetName.00cada7d7dbe7c0e7f5e93fca365258c]";

// Without a localization component, as before the framework is up, the key itself is returned
// behind a marker, for example "<NoKey>[ItemEnum.GetName...]", so the gap shows on screen instead
// of crashing. The text is asked for on each call and not cached here.
std::string Localized(const char* key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (!CoreMain::Loc) return std::string("<NoKey>") + key;
    return CoreMain::Loc->GS(key);
}

// Walks the table and returns the first match, so a second row for the same value would never be
// used. The array size is deduced, so rows can be added without keeping a count. The pointer
// refers to a string literal and stays valid for the whole run; null means that no row exists,
// which lets callers choose their own fallback.
template <typename E, std::size_t N>
const char* KeyOf(const KeyRow<E> (&rows)[N], E value) {
    for (const KeyRow<E>& row : rows)
        if (row.value == value) return row.key;
    return nullptr;
}

// Values outside a table have no display name: the empty text, not a missing-key line.
template <typename E, std::size_t N>
std::string NameIn(const KeyRow<E> (&rows)[N], E value) {
    const char* key = KeyOf(rows, value);
    return key ? Localized(key) : std::string();
}

// The match is exact and case-sensitive, so a member called "none" would count as an ordinary one.
bool IsNone(std::string_view name) {
    return name == "None";
}
// These three names are left out of a single draw only. FullValues filters with IsNone alone, so
// "End" and "Rand" stay in the lists it returns.
bool IsNeverDrawnAlone(std::string_view name) {
    return name == "None" || name == "End" || name == "Rand";
}

}  // namespace

// When two members share a value, the first in the list gives the name. An unknown value gives an
// empty view. The view points into the member list's own text, so it must not outlive that text.
std::string_view ItemEnum::NameOf(const Members& members, int value) {
    for (const ItemEnumMember& m : members)
        if (m.value == value) return m.name;
    return {};
}

// Keeps the list's order, and members that share a value each add an entry, so the result can hold
// duplicates.
std::vector<int> ItemEnum::FullValues(const Members& members) {
    std::vector<int> values;
    for (const ItemEnumMember& m : members)
        if (!IsNone(m.name)) values.push_back(m.value);
    return values;
}

// Draws one value among the members that remain after the fixed exclusions and the optional extra
// name. With None, A, B and End the candidates are A and B; passing "B" as alsoLeftOut leaves only
// A, and an empty alsoLeftOut excludes nothing further.
int ItemEnum::RandomValue(const Members& members, std::string_view alsoLeftOut) {
    std::vector<int> candidates;
    for (const ItemEnumMember& m : members)
        if (!IsNeverDrawnAlone(m.name) && (alsoLeftOut.empty() || m.name != alsoLeftOut))
            candidates.push_back(m.value);
    return Config::RandomHelp::GetRandData(candidates);
}

// Draws from a wider pool than RandomValue: with None, A, B and End the pool here is A, B and End,
// and there is no parameter to leave out another name.
std::vector<int> ItemEnum::RandomValues(const Members& members, int count) {
    return Config::RandomHelp::GetRandDatasList(count, FullValues(members));
}

// The name must match exactly, including case. There is no default value to fall back on: an
// unknown name is logged and then thrown as std::invalid_argument, so a caller that reads names
// from data has to be ready to catch it.
int ItemEnum::ParseValue(const Members& members, std::string_view typeName, std::string_view name) {
    for (const ItemEnumMember& m : members)
        if (m.name == name) return m.value;
    std::string message =
        "ItemEnum.ToEnum: \"" + std::string(name) + "\" names no member of " + std::string(typeName);
    engine::Log::Error(message);
    throw std::invalid_argument(message);
}

// Looks for a member that has both the value and a label, so with two members of one value an
// unlabelled first one does not hide the label of the second. A missing label is not an error for
// the caller: it gets an empty text, and a warning is logged.
std::string ItemEnum::LabelOf(const Members& members, std::string_view typeName, int value) {
    for (const ItemEnumMember& m : members)
        if (m.value == value && !m.label.empty()) return std::string(m.label);
    std::string_view name = NameOf(members, value);
    // The warning names the member if it can and otherwise shows the number, so value 7 with no
    // member is reported as the type name followed by ".7".
    std::string member = name.empty() ? std::to_string(value) : std::string(name);
    engine::Log::Warning("ItemEnum.GetLabelName: " + std::string(typeName) + "." + member + " has no label");
    return {};
}

std::string ItemEnum::GetRewardName(Config::RewardType type) {
    return NameIn(kRewardNameKeys, type);
}
std::string ItemEnum::GetElementTypeName(Config::ElementType type) {
    return NameIn(kElementTypeNameKeys, type);
}
std::string ItemEnum::GetItemQualityName(Config::ItemQuality quality) {
    return NameIn(kItemQualityNameKeys, quality);
}
std::string ItemEnum::GetAttrName(Config::AttributeType type) {
    return NameIn(kAttrNameKeys, type);
}
std::string ItemEnum::GetConsumableName(Config::ConsumableType type) {
    return NameIn(kConsumableNameKeys, type);
}
std::string ItemEnum::GetDanceType(DanceType type) {
    return NameIn(kDanceTypeKeys, type);
}
std::string ItemEnum::GetSectLv(Config::SectLv lv) {
    return NameIn(kSectLvKeys, lv);
}
std::string ItemEnum::GetStandPointLv(Config::StandPoint standPoint) {
    return NameIn(kStandPointLvKeys, standPoint);
}
std::string ItemEnum::GetSectPosition(SectPosition position) {
    return NameIn(kSectPositionKeys, position);
}
std::string ItemEnum::GetEventType(Config::EventType type) {
    return NameIn(kEventTypeKeys, type);
}
// Converts by number, not by name, so both enums must give the same number to the same kind of
// event. Renumbering only one of them would still compile but show the wrong name.
std::string ItemEnum::GetEventType(NodeEditor::EventType type) {
    return GetEventType(static_cast<Config::EventType>(static_cast<int>(type)));
}
std::string ItemEnum::GetRelationshipName(Config::RelationshipType type) {
    return NameIn(kRelationshipNameKeys, type);
}
// Calls KeyOf directly instead of NameIn, because a group without a row has to get the relatives
// text and not an empty one.
std::string ItemEnum::GetRelationshipGroupName(RelationshipGroup group) {
    const char* key = KeyOf(kRelationshipGroupNameKeys, group);
    return Localized(key ? key : kRelativesKey);
}
std::string ItemEnum::GetPetLvName(PetLv lv) {
    return NameIn(kPetLvNameKeys, lv);
}
std::string ItemEnum::GetShopItemQuaName(ShopItemQuality quality) {
    return NameIn(kShopItemQuaNameKeys, quality);
}
std::string ItemEnum::GetItemName(Config::ItemType type) {
    return NameIn(kItemNameKeys, type);
}
std::string ItemEnum::GetSectDonateTypeName(SectDonateType type) {
    return NameIn(kSectDonateTypeNameKeys, type);
}
std::string ItemEnum::GetSectFacilityNameByType(SectFacilityType type) {
    return NameIn(kSectFacilityNameByTypeKeys, type);
}
std::string ItemEnum::GetSunBirdLvNameByQuality(Config::ItemQuality quality) {
    return NameIn(kSunBirdLvNameByQualityKeys, quality);
}
// The empty optional tells a quality that has no level apart from one whose text happens to be
// empty, so callers must test it before use.
std::optional<std::string> ItemEnum::GetFesDBEquipLevelByQuality(Config::ItemQuality quality) {
    const char* key = KeyOf(kFesDBEquipLevelByQualityKeys, quality);
    if (!key) return std::nullopt;
    return Localized(key);
}
std::string ItemEnum::GetFesDBXianLiaoNameByType(Config::XianLiaoType type) {
    return NameIn(kFesDBXianLiaoNameByTypeKeys, type);
}
std::string ItemEnum::GetCardLevelName(CardLevel level) {
    return NameIn(kCardLevelNameKeys, level);
}
std::string ItemEnum::GetCardTypeName(CardType type) {
    return NameIn(kCardTypeNameKeys, type);
}
std::string ItemEnum::GetBFLevelName(BFLevelType type) {
    return NameIn(kBFLevelNameKeys, type);
}
std::string ItemEnum::GetBfLevelName(BFLevelType type) {
    return NameIn(kBfLevelNameKeys, type);
}
std::string ItemEnum::GetCardTicketName(Config::CardTicketType type) {
    return NameIn(kCardTicketNameKeys, type);
}

// Every language other than Traditional Chinese gets the Simplified Chinese name, so a further
// language would need a branch here before it could show its own.
std::string ItemEnum::GetLanguageName(Language language) {
    return Localized(language == Language::ChineseTraditional ? kChineseTraditionalKey
                                                              : kChineseSimplifiedKey);
}

// Returns six hexadecimal digits without a leading "#", which the user of the text has to add
// where a markup or parser expects it. Qualities other than the two named ones share the default
// colour, so the result is never empty.
std::string ItemEnum::GetFishQuaColor(Config::FishQuality quality) {
    switch (quality) {
        case Config::FishQuality::Good:
            return "EA835E";
        case Config::FishQuality::Halvoran:
            return "EA5E5E";
        default:
            return "EA82DE";
    }
}

std::string ItemEnum::GetCardSortTypeName(CardSortType type) {
    switch (type) {
        case CardSortType::Power:
            return Localized(kCardSortPowerKey);
        case CardSortType::Rarity:
            return Localized(kCardSortRarityKey);
    }
    // Reached only by a value that is neither Power nor Rarity. The switch has no default, so
    // compilers that check enum switches can warn when a new sort type is not handled.
    return {};
}

}  // namespace Halvoran
