/*
 * Pure calculations and lookups for the archery game: callers pass in angles, positions, counts or
 * config and get an answer, and nothing is stored between calls. The bird grades come out as a
 * list indexed by target id, and a grade from it can then be looked up to find the config part it
 * came from. Only the reward pool is changed in place, through the caller's vector.
 */
#include "game/archery/ArcheryRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "config/tables/ArcheryMisData.h"
#include "config/tables/BirdDataPart.h"
#include "engine/core/Log.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran::ArcheryRules {
namespace {

constexpr std::array<engine::Vector2, 8> kSlots = {
    {{-10, 531}, {291, 409}, {-175, 231}, {320, 298}, {-163, -77}, {335, -38}, {-100, -376}, {286, -376}}};

struct FallPlace {
    engine::Vector2 pos;
    float rotation;
};
constexpr std::array<FallPlace, kFallSunBirds> kFall = {{{{-310, -80}, -50},
                                                         {{265, -23}, 0},
                                                         {{-132, -232}, -30},
                                                         {{167, -310}, 0},
                                                         {{-392, -430}, -30},
                                                         {{37, -565}, -10},
                                                         {{380, -632}, 0},
                                                         {{-250, -810}, -30}}};

}  // namespace

float RotateDuration(float zDegrees, bool toLeft, float speed) {
    float z = std::fmod(zDegrees, 360.0f);
    // fmod keeps the sign of its input, so -10 has to be lifted to 350 before the comparisons with
    // 325, which is -35 in this range.
    if (z < 0) z += 360;
    float angle = 0;
    // From 325 up the bow leans to the negative side. At z = 350 (-10 degrees) the way to +35 is
    // 70 - 25 = 45 degrees, 1.125 seconds at speed 40; the way to -35 is 25 degrees.
    if (toLeft)
        angle = z < 325 ? kSwingLimit - z : 2 * kSwingLimit - (z - 325);
    else
        angle = z < 325 ? z + kSwingLimit : z - 325;
    const float duration = speed > 0 ? angle / speed : 0;
    // The floor also covers a speed of zero or less and a negative angle, such as z = 100 going
    // left, which gives -65.
    return std::max(duration, 0.1f);
}

bool HasOverlap(engine::Vector2 cur, const std::vector<engine::Vector2>& placed) {
    return std::any_of(placed.begin(), placed.end(), [cur](engine::Vector2 p) {
        const float dx = cur.x - p.x, dy = cur.y - p.y;
        // The comparison is strict, so points exactly the gap apart do not overlap; an empty list
        // never does.
        return std::sqrt(dx * dx + dy * dy) < kMinGap;
    });
}

engine::Vector2 SunBirdSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kSlots.size())) return {1, 1};
    return kSlots[static_cast<std::size_t>(slot)];
}

bool OutOfField(engine::Vector2 anchored) {
    return std::fabs(anchored.x) > kFieldX || std::fabs(anchored.y) > kFieldY;
}

std::vector<Config::ItemQuality> BirdGrades(const Config::ArcheryMisData& data) {
    std::vector<Config::ItemQuality> grades;
    int wanted = 0;
    for (const Config::BirdDataPart& part : data.Birds) {
        // Counting goes on after the list is full so that the error can name the full total:
        // counts of 5 and 6 give 5 + 3 grades and report 11.
        wanted += std::max(part.Count, 0);
        for (int i = 0; i < part.Count && static_cast<int>(grades.size()) < kRushTargets; ++i)
            grades.push_back(part.BirdQuality);
    }
    if (wanted > kRushTargets)
        engine::Log::Error("ArcheryPanel: the archery rush job lists " + std::to_string(wanted) +
                           " birds, more than the " + std::to_string(kRushTargets) +
                           " targets; the birds past them are not read");
    return grades;
}

const Config::BirdDataPart* PartOfGrade(const Config::ArcheryMisData& data, Config::ItemQuality grade) {
    for (const Config::BirdDataPart& part : data.Birds)
        if (part.BirdQuality == grade) return &part;
    // A found part is returned as a pointer into data, so it must not outlive it.
    return nullptr;
}

void AddToRewardPool(std::vector<std::shared_ptr<RewardLogic>>& pool, std::shared_ptr<RewardLogic> reward) {
    if (!reward) return;
    const Config::RewardType t = reward->RewardType();
    if (t == Config::RewardType::Money || t == Config::RewardType::Box || t == Config::RewardType::Material) {
        for (const auto& held : pool)
            if (held->RewardType() == t && held->MinLv() == reward->MinLv() &&
                held->MaxLv() == reward->MaxLv() && held->BoxLv() == reward->BoxLv() &&
                held->MatType() == reward->MatType()) {
                // The arriving reward only adds one to its match and is not stored itself.
                held->SetValue(held->Value() + 1);
                return;
            }
    }
    // A ranged reward keeps the amount rolled when it was pooled: rolled again at the grant, the stacks
    // on it would be lost.
    reward->SetIsRange(false);
    pool.push_back(std::move(reward));
}

bool EndsNow(bool isEnding, int arrowsLeft, int aimCount) {
    // isEnding keeps a later arrow from ending the same game twice.
    return !isEnding && (arrowsLeft <= 0 || aimCount >= kWinHits);
}

bool FallSunBirdPlace(int id, engine::Vector2& pos, float& rotation) {
    // On false, pos and rotation keep the caller's values.
    if (id < 0 || id >= kFallSunBirds) return false;
    pos = kFall[static_cast<std::size_t>(id)].pos;
    rotation = kFall[static_cast<std::size_t>(id)].rotation;
    return true;
}

}  // namespace Halvoran::ArcheryRules
