#pragma once
// The rules of the archery game that need no form: the bow's swing, where targets may go, which grade
// each bird of the rush job has, how the rush job's reward pool stacks, when a game ends, and where the
// falling sun-birds of the won story start.
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {
struct ArcheryMisData;
struct BirdDataPart;
}  // namespace Halvoran::Config

namespace Halvoran {

class RewardLogic;

namespace ArcheryRules {

constexpr int kMainTargets = 9;
constexpr int kRushTargets = 8;
constexpr int kMainArrows = 15;
constexpr int kRushArrows = 8;
constexpr int kWinHits = 8;
constexpr int kClouds = 5;
constexpr float kSwingLimit = 35;
constexpr float kRotateSpeed = 40;
constexpr float kForce = 5250;
constexpr float kMinGap = 35;
constexpr float kFieldX = 600;
constexpr float kFieldY = 1200;
constexpr int kFallSunBirds = 8;
// Canvas units in one physics unit: forces, gravity and drift bounds are given in physics units.
constexpr float kUnit = 100;

// Seconds the bow takes from its local z angle (degrees, any range) to +35 (toLeft) or -35, at least 0.1.
float RotateDuration(float zDegrees, bool toLeft, float speed);
// Whether cur lies closer than the gap to any placed point.
bool HasOverlap(engine::Vector2 cur, const std::vector<engine::Vector2>& placed);
// The place of a bird slot 0..7; any other slot gives (1, 1).
engine::Vector2 SunBirdSlot(int slot);
// Whether an anchored position has left the field (600 in x, 1200 in y).
bool OutOfField(engine::Vector2 anchored);
// The grade of each bird of the rush job by target id, parts in order. Birds past the eight targets are
// a logged content error and are not read; a negative count counts as none.
std::vector<Config::ItemQuality> BirdGrades(const Config::ArcheryMisData& data);
// The first part of that grade, or none.
const Config::BirdDataPart* PartOfGrade(const Config::ArcheryMisData& data, Config::ItemQuality grade);
// Money, boxes and materials stack (the held entry's value rises by 1); other rewards join the pool. A
// pooled reward keeps the amount it was rolled, so the grant pays what the pool holds.
void AddToRewardPool(std::vector<std::shared_ptr<RewardLogic>>& pool, std::shared_ptr<RewardLogic> reward);
// Whether an arrow leaving the field ends the game.
bool EndsNow(bool isEnding, int arrowsLeft, int aimCount);
// Where a falling sun-bird of the won story starts and its z rotation; false for other ids.
bool FallSunBirdPlace(int id, engine::Vector2& pos, float& rotation);

}  // namespace ArcheryRules
}  // namespace Halvoran
