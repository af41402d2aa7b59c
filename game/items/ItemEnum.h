#pragma once
// ItemEnum turns values of the game's enumerations into display texts, looked up in the current
// language at each call, and offers the operations that walk an enumeration by member name: the full
// list, random draws and parsing a configured name. "None" is never listed or drawn; single draws also
// skip "End" and "Rand".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/ItemEnumMembers.h"
#include "game/items/ItemEnumTypes.h"

namespace Halvoran::Config {
enum class RewardType : int;
enum class ElementType : int;
enum class ItemQuality : int;
enum class AttributeType : int;
enum class ConsumableType : int;
enum class SectLv : int;
enum class StandPoint : int;
enum class EventType : int;
enum class ItemType : int;
enum class XianLiaoType : int;
enum class CardTicketType : int;
enum class FishQuality : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class ItemEnum {
public:
    using Language = Corvane::Framework::Runtime::Localization::Language;

    // Every member in declaration order except "None".
    template <typename T>
    static std::vector<T> GetFullEnum() {
        std::vector<T> values;
        for (int v : FullValues(ItemEnumMembers<T>::All())) values.push_back(static_cast<T>(v));
        return values;
    }

    // A uniform member not named "None", "End" or "Rand"; T{} when the enumeration has none.
    template <typename T>
    static T GetRandomEnum() {
        return static_cast<T>(RandomValue(ItemEnumMembers<T>::All(), {}));
    }

    // As above, also leaving out the member of the same name as `exception`.
    template <typename T>
    static T GetRandomEnum(T exception) {
        const auto& members = ItemEnumMembers<T>::All();
        return static_cast<T>(RandomValue(members, NameOf(members, static_cast<int>(exception))));
    }

    // Up to `count` distinct members other than "None", drawn without replacement.
    template <typename T>
    static std::vector<T> GetRandomEnum(int count) {
        std::vector<T> values;
        for (int v : RandomValues(ItemEnumMembers<T>::All(), count)) values.push_back(static_cast<T>(v));
        return values;
    }

    // The member of that name; a name that names no member is the caller's error: logged, then thrown
    // as std::invalid_argument.
    template <typename T>
    static T ToEnum(std::string_view name) {
        return static_cast<T>(ParseValue(ItemEnumMembers<T>::All(), ItemEnumMembers<T>::TypeName(), name));
    }

    // The label attached to the member; empty text and a warning naming the member when it has none.
    template <typename T>
    static std::string GetLabelName(T value) {
        return LabelOf(ItemEnumMembers<T>::All(), ItemEnumMembers<T>::TypeName(), static_cast<int>(value));
    }

    static std::string GetRewardName(Config::RewardType type);
    static std::string GetElementTypeName(Config::ElementType type);
    static std::string GetItemQualityName(Config::ItemQuality quality);
    static std::string GetAttrName(Config::AttributeType type);
    static std::string GetConsumableName(Config::ConsumableType type);
    static std::string GetDanceType(DanceType type);
    static std::string GetSectLv(Config::SectLv lv);
    static std::string GetStandPointLv(Config::StandPoint standPoint);
    static std::string GetSectPosition(SectPosition position);
    // The table's and the event graph's spelling of the same enumeration.
    static std::string GetEventType(Config::EventType type);
    static std::string GetEventType(NodeEditor::EventType type);
    static std::string GetRelationshipName(Config::RelationshipType type);
    // Relative and any value outside the groups give the relatives' name.
    static std::string GetRelationshipGroupName(RelationshipGroup group);
    static std::string GetPetLvName(PetLv lv);
    static std::string GetShopItemQuaName(ShopItemQuality quality);
    static std::string GetItemName(Config::ItemType type);
    static std::string GetSectDonateTypeName(SectDonateType type);
    static std::string GetSectFacilityNameByType(SectFacilityType type);
    static std::string GetSunBirdLvNameByQuality(Config::ItemQuality quality);
    // No text at all (not an empty one) for a quality without a festival level.
    static std::optional<std::string> GetFesDBEquipLevelByQuality(Config::ItemQuality quality);
    static std::string GetFesDBXianLiaoNameByType(Config::XianLiaoType type);
    static std::string GetCardLevelName(CardLevel level);
    static std::string GetCardTypeName(CardType type);
    // The card-battle level list's names; GetBfLevelName gives the detail page's titles.
    static std::string GetBFLevelName(BFLevelType type);
    static std::string GetBfLevelName(BFLevelType type);
    static std::string GetCardTicketName(Config::CardTicketType type);
    static std::string GetLanguageName(Language language);
    // Six hexadecimal digits, not a localized text.
    static std::string GetFishQuaColor(Config::FishQuality quality);
    static std::string GetCardSortTypeName(CardSortType type);

private:
    using Members = std::vector<ItemEnumMember>;

    static std::string_view NameOf(const Members& members, int value);
    static std::vector<int> FullValues(const Members& members);
    static int RandomValue(const Members& members, std::string_view alsoLeftOut);
    static std::vector<int> RandomValues(const Members& members, int count);
    static int ParseValue(const Members& members, std::string_view typeName, std::string_view name);
    static std::string LabelOf(const Members& members, std::string_view typeName, int value);
};

}  // namespace Halvoran
