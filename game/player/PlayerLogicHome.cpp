// The player's side of the home: its herbs, the table of standing home effects, the yearly roll of the
// chance effects and the yearly reiki step.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/HomeEnums.h"
#include "config/tables/PetEnums.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/PetLogic.h"
#include "game/home/ReikiLvLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ElementType;
using Config::HomeBuffType;

// A first pet in a mood below this makes the reiki cost more in half of the years.
constexpr float kUnhappyPetMood = 51;
// Added after the home effects are applied, so they do not scale it.
constexpr double kUnhappyPetExtraCost = 2;

}  // namespace

void PlayerLogic::AddHomeHerb(std::shared_ptr<HerbLogic> herb) {
    homeHerbs.push_back(std::move(herb));
}

// Removes the first entry with the same pointer; an unknown herb changes nothing.
void PlayerLogic::RemoveHomeHerb(const std::shared_ptr<HerbLogic>& herb) {
    auto it = std::find(homeHerbs.begin(), homeHerbs.end(), herb);
    if (it != homeHerbs.end()) homeHerbs.erase(it);
}

// Cell 0 sums the flat values and cell 1 the percentages. Switching an effect off subtracts, so it
// must pass the same value and isPercent as when it was switched on, or a remainder stays.
void PlayerLogic::SetHomeBuffAttr(HomeBuffType type, float value, bool isPercent, bool isOn) {
    std::vector<float>& cells = homeAttrs[type];
    if (cells.size() < 2) cells.resize(2, 0);
    cells[isPercent ? 1 : 0] += isOn ? value : -value;
}

// Adds the flat sum, then applies the percentage: base 10 with flat 2 and 50 percent gives 18. For
// HerbGrowSpeed the flat part is left out, giving 15, and is read through GetStaticHomeGrowSpeed
// instead.
float PlayerLogic::GetHomeBuffValue(HomeBuffType type, float base) const {
    auto it = homeAttrs.find(type);
    if (it == homeAttrs.end()) return base;
    const std::vector<float>& cells = it->second;
    const float flat = cells.size() > 0 ? cells[0] : 0;
    const float percent = cells.size() > 1 ? cells[1] : 0;
    if (type != HomeBuffType::HerbGrowSpeed) base += flat;
    return base * (1 + percent / 100);
}

float PlayerLogic::GetStaticHomeGrowSpeed() const {
    auto it = homeAttrs.find(HomeBuffType::HerbGrowSpeed);
    return it != homeAttrs.end() && !it->second.empty() ? it->second[0] : 0;
}

void PlayerLogic::CheckHomeBuffEffect() {
    // A roll may change the list (a pet harvest posts to the home window), so walk a copy.
    const std::vector<std::shared_ptr<HomeBuffLogic>> effects = homeBuffs;
    for (const auto& effect : effects)
        if (effect) effect->CheckEffect();
}

void PlayerLogic::HomeHerbGrow(float years) {
    // A copy, so the walk stays valid if growing a herb changes homeHerbs.
    const std::vector<std::shared_ptr<HerbLogic>> herbs = homeHerbs;
    for (const auto& herb : herbs)
        if (herb) herb->Grow(years, ElementType::Gold);
}

void PlayerLogic::RandHarvest() {
    if (JudgeHasEnoughSlot(1)) Post("HomeWndRandHarvest");
}

// Pays the reiki cost, splits the time into a covered and an uncovered part, and grows the herbs
// for both. With years 1 and cost 4, holding 10 leaves 6 and covers the year; holding 3 leaves 0,
// with 0.75 covered and 0.25 not.
void PlayerLogic::ReduceReiki(float years) {
    const std::shared_ptr<Halvoran::HomeLogic> home = HomeLogic();
    if (!home) return;
    const std::shared_ptr<Halvoran::ReikiLvLogic>& level = home->ReikiLvLogic();
    // A home without a level object costs and gathers nothing.
    const double costPerYear = level ? level->CostQiPerYear() : 0;
    const float gatherPerYear = level ? level->GatherQiPerYear() : 0;

    double cost = GetHomeBuffValue(HomeBuffType::CostReikiSpeed, static_cast<float>(costPerYear));
    // Only the first pet counts, and the random draw happens only when its mood is low enough.
    const auto& petList = Pets();
    if (!petList.empty() && petList.front() && petList.front()->MoodValue() < kUnhappyPetMood &&
        engine::Random::value() < 0.5f)
        cost += kUnhappyPetExtraCost;

    const double held = home->CurReiki();
    double covered = 0;
    double uncovered = 0;
    if (held - cost < 1) {
        // Without a cost, reiki below 1 is none at all and pays for nothing.
        covered = cost > 0 ? held / cost : 0;
        uncovered = years - covered;
        home->SetCurReiki(0);
    } else {
        home->SetCurReiki(held - cost * years);
        covered = years;
    }

    if (!homeHerbs.empty()) {
        // Covered time grows at the gathering rate: 0.75 years at 8 per year with 50 percent gives
        // 9.
        const float paid =
            GetHomeBuffValue(HomeBuffType::HerbGrowSpeed, static_cast<float>(covered * gatherPerYear));
        // Uncovered time counts at a plain rate of 1 per year, and the flat growth is added whole
        // on top. 0.25 years with 50 percent and a flat 1 gives 1.375; a fully covered year still
        // yields the flat part.
        const float unpaid = GetHomeBuffValue(HomeBuffType::HerbGrowSpeed, static_cast<float>(uncovered)) +
                             GetStaticHomeGrowSpeed();
        const std::vector<std::shared_ptr<HerbLogic>> herbs = homeHerbs;
        for (const auto& herb : herbs) {
            if (!herb) continue;
            if (paid > 0) herb->Grow(paid, ElementType::Gold);
            if (unpaid > 0) herb->Grow(unpaid, ElementType::Gold);
        }
    }
    // Posted last, so the window is told after reiki and herbs have changed.
    Post("HomeWndRefreshInfo", std::any(home));
}

}  // namespace Halvoran
