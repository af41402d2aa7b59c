#pragma once
// Small saved classes the save graph tests share: a sect with members that point back at it through
// weak references, a polymorphic item hierarchy, and a struct with one field of every supported kind.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/save/OrderedMap.h"

namespace engine::save {
class Archive;
}

namespace savetest {

// Names of objects in the order their OnAfterLoad ran.
std::vector<std::string>& AfterLoadOrder();

class Item {
public:
    virtual ~Item() = default;
    virtual void Serialize(engine::save::Archive& ar);
    std::string name;
};

class Sword : public Item {
public:
    void Serialize(engine::save::Archive& ar) override;
    int damage = 0;
};

class Potion : public Item {
public:
    void Serialize(engine::save::Archive& ar) override;
    double heal = 0.0;
};

// Deliberately not registered.
class Axe : public Item {};

class Sect;

class Character {
public:
    void Serialize(engine::save::Archive& ar);
    void OnAfterLoad();

    std::string name;
    int level = 1;
    std::weak_ptr<Sect> sect;
    std::shared_ptr<Item> weapon;
    std::vector<std::shared_ptr<Item>> bag;
    std::function<void()> onChanged;  // transient
    int levelSeenAfterLoad = -1;
};

class Sect {
public:
    void Serialize(engine::save::Archive& ar);
    void OnAfterLoad();

    std::string name;
    std::vector<std::shared_ptr<Character>> members;
    std::shared_ptr<Character> leader;
    int memberLevelsAfterLoad = -1;  // what OnAfterLoad saw of its members
};

enum class Mood : std::int16_t { Calm = 0, Angry = 7, Sad = -3 };

// A list that wraps a vector and stores as a plain list, as game list classes do.
template <typename T>
class WatchedList {
public:
    void SerializeValue(engine::save::Archive& ar);
    std::vector<T> items;
    std::function<void()> onChange;  // transient
};

// A list that derives from std::vector and needs no hook at all.
class DerivedList : public std::vector<std::string> {};

// Azure: disciple0 (sword Frost, bag [Frost, potion Dew, null]), disciple1 (the leader), disciple2
// (also holding Frost); every disciple points back at the sect.
std::shared_ptr<Sect> MakeSect();

struct Stats {
    void Serialize(engine::save::Archive& ar);
    bool operator==(const Stats&) const = default;
    int hp = 10;
    std::string title = "none";
};

// Stored as [x, y] through a free SerializeValue.
struct Coord {
    bool operator==(const Coord&) const = default;
    int x = 0;
    int y = 0;
};
void SerializeValue(engine::save::Archive& ar, Coord& c);

struct AllKinds {
    void Serialize(engine::save::Archive& ar);

    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Mood mood = Mood::Calm;
    std::vector<int> ints;
    std::vector<bool> bools;
    std::vector<std::vector<std::string>> nested;
    std::map<std::string, int> byName;
    std::map<int, Stats> byId;
    std::unordered_map<std::uint64_t, std::string> hashed;
    engine::OrderedMap<std::string, int> ordered;
    engine::OrderedMap<int, std::vector<int>> orderedById;
    std::optional<int> someInt;
    std::optional<std::string> noText;
    std::pair<int, std::string> pair;
    Stats stats;
    std::vector<Stats> statsList;
    WatchedList<int> watched;
    DerivedList derived;
    Coord coord;
    std::shared_ptr<Item> item;
    std::shared_ptr<Item> sameItem;
    std::shared_ptr<Item> none;
};

}  // namespace savetest
