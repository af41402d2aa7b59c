/*
 * Defines the small object graph and field dump that the save tests write and read back. The same
 * Serialize functions serve both directions, since they hand the archive references to live
 * fields. After a load, the OnAfterLoad hooks append their names to one shared list and record
 * what they saw, so a test can check in which order the objects were finished. That list is static
 * and nothing here empties it, so entries from earlier loads stay until a caller clears it.
 */
#include "tests/engine/save/SaveTestTypes.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace savetest {

std::vector<std::string>& AfterLoadOrder() {
    static std::vector<std::string> order;
    return order;
}

std::shared_ptr<Sect> MakeSect() {
    auto sect = std::make_shared<Sect>();
    sect->name = "Azure";
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<Character>();
        c->name = "disciple" + std::to_string(i);
        c->level = 10 + i;
        // The back reference is weak, so the members do not keep their sect alive: the caller's
        // returned pointer is its only owner.
        c->sect = sect;
        sect->members.push_back(c);
    }
    sect->leader = sect->members[1];
    auto sword = std::make_shared<Sword>();
    sword->name = "Frost";
    sword->damage = 42;
    auto potion = std::make_shared<Potion>();
    potion->name = "Dew";
    potion->heal = 2.5;
    sect->members[0]->weapon = sword;
    // Frost is held three times: as the weapon of disciple0 and disciple2 and in this bag. The
    // null entry puts an empty pointer in the middle of a saved list.
    sect->members[0]->bag = {sword, potion, nullptr};
    sect->members[2]->weapon = sword;
    return sect;
}

void Item::Serialize(engine::save::Archive& ar) {
    ar.Field("name", name);
}

void Sword::Serialize(engine::save::Archive& ar) {
    Item::Serialize(ar);
    ar.Field("damage", damage);
}

void Potion::Serialize(engine::save::Archive& ar) {
    Item::Serialize(ar);
    ar.Field("heal", heal);
}

void Character::Serialize(engine::save::Archive& ar) {
    ar.Field("name", name);
    ar.Field("level", level);
    ar.Field("sect", sect);
    ar.Field("weapon", weapon);
    ar.Field("bag", bag);
}

void Character::OnAfterLoad() {
    AfterLoadOrder().push_back(name);
    levelSeenAfterLoad = level;
}

void Sect::Serialize(engine::save::Archive& ar) {
    ar.Field("name", name);
    ar.Field("members", members);
    ar.Field("leader", leader);
}

void Sect::OnAfterLoad() {
    AfterLoadOrder().push_back(name);
    memberLevelsAfterLoad = 0;
    // A member whose own hook has not run yet still counts as -1. For MakeSect's graph the sum is
    // 10 + 11 + 12 = 33 only if all three members were finished first.
    for (const auto& m : members) memberLevelsAfterLoad += m->levelSeenAfterLoad;
}

template <typename T>
void WatchedList<T>::SerializeValue(engine::save::Archive& ar) {
    ar.Value(items);
}
// The template's body is visible only in this source file, so every element type used elsewhere
// needs its own instantiation here.
template class WatchedList<int>;

void Stats::Serialize(engine::save::Archive& ar) {
    ar.Field("hp", hp);
    ar.Field("title", title);
}

void SerializeValue(engine::save::Archive& ar, Coord& c) {
    std::pair<int, int> xy{c.x, c.y};
    ar.Value(xy);
    // Copying back makes one function do for both directions: when writing, the pair is unchanged;
    // when reading, it holds the loaded numbers.
    c = {xy.first, xy.second};
}

void AllKinds::Serialize(engine::save::Archive& ar) {
    ar.Field("flag", flag);
    ar.Field("i8", i8);
    ar.Field("u8", u8);
    ar.Field("i16", i16);
    ar.Field("u16", u16);
    ar.Field("i32", i32);
    ar.Field("u32", u32);
    ar.Field("i64", i64);
    ar.Field("u64", u64);
    ar.Field("f", f);
    ar.Field("d", d);
    ar.Field("text", text);
    ar.Field("mood", mood);
    ar.Field("ints", ints);
    ar.Field("bools", bools);
    ar.Field("nested", nested);
    ar.Field("byName", byName);
    ar.Field("byId", byId);
    ar.Field("hashed", hashed);
    ar.Field("ordered", ordered);
    ar.Field("orderedById", orderedById);
    ar.Field("someInt", someInt);
    ar.Field("noText", noText);
    ar.Field("pair", pair);
    ar.Field("stats", stats);
    ar.Field("statsList", statsList);
    ar.Field("watched", watched);
    ar.Field("derived", derived);
    ar.Field("coord", coord);
    ar.Field("item", item);
    ar.Field("sameItem", sameItem);
    ar.Field("none", none);
}

}  // namespace savetest

ENGINE_SAVE_REGISTER(savetest::Sword, "Sword")
ENGINE_SAVE_REGISTER(savetest::Potion, "Potion")
ENGINE_SAVE_REGISTER(savetest::Character, "Character")
ENGINE_SAVE_REGISTER(savetest::Sect, "Sect")
