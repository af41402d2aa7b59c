// The player's side of the pets: which one is carried, the order of the list, the yearly mood drift and
// the table of what the carried pets' entries add.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/PetEnums.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

constexpr const char* kPutDownKey = "[PlayerLogic.Pet.c8d113349a76b7ba61221a3d413663ea]";
constexpr const char* kSwappedOutKey = "[PlayerLogic.Pet.b86c7ac9490e94accee1daeb573bf698]";
constexpr const char* kCarriedKey = "[PlayerLogic.Pet.e6ecbec988763f06ee6259e53f2bf32c]";
constexpr const char* kPetBoxKey = "[PlayerLogic.Special.609dcbfa8fbaaea9848a9dd32f5ca6cc]";
constexpr int32_t kNewPetsPerBox = 5;

constexpr float kCarriedMoodLossChance = 0.05f;
constexpr float kCarriedMoodLoss = 1;
constexpr float kRestingMoodGain = 0.2f;
// Below this mood the first pet grows angry; after this many such years it takes a harvest.
constexpr float kAngryMood = 26;
constexpr float kAngryYears = 50;

}  // namespace

// A count up to five is just stored. A higher one, normally 6, sets the count back to 0 and puts
// one Super reward box in the bag; the surplus is dropped, so 9 also gives one box and leaves 0.
// The reset comes before the row lookup, so the count restarts even when no row is found.
void PlayerLogic::SetGetNewPetCounts(int32_t v) {
    getNewPetCounts = v;
    if (getNewPetCounts <= kNewPetsPerBox) return;
    getNewPetCounts = 0;
    const auto row = ConfigDataMgr::GetRewardBoxDataByLv(Config::RewardBoxLv::Super, false);
    if (!row) {
        engine::Log::Error("PlayerLogic: no Super reward box row for the new pets' box");
        return;
    }
    auto box = std::make_shared<RewardBoxLogic>();
    box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
    AddItem(box, false, true, true);
    Post("AirBagRefreshSlotInfo", std::any());
    Toast(GameText::GS(kPetBoxKey));
}

// Flips the carried state of an owned pet. A carried pet is put down and keeps its place in the
// list; a resting one replaces the carried pet and moves to the front. An empty list or a null pet
// is ignored.
void PlayerLogic::ChangePetCarriedState(const std::shared_ptr<PetLogic>& pet) {
    auto& list = Pets();
    if (list.empty() || !pet) return;
    auto held = std::find(list.begin(), list.end(), pet);
    if (held == list.end()) {
        engine::Log::Error("PlayerLogic: the pet " + pet->Name() + " to carry is not the player's");
        return;
    }
    std::string text;
    if (pet->IsCarried()) {
        text = pet->Name() + GameText::GS(kPutDownKey);
    } else {
        auto carried =
            std::find_if(list.begin(), list.end(), [](const auto& p) { return p && p->IsCarried(); });
        // The old pet is switched and named before SortCarriedPet rearranges the vector, which
        // would invalidate this iterator. With no pet carried, the message has its second half
        // alone.
        if (carried != list.end()) {
            (*carried)->ChangeCarriedState();
            text = (*carried)->Name() + GameText::GS(kSwappedOutKey);
        }
        text += GameText::GS(kCarriedKey) + pet->Name();
        SortCarriedPet(pet);
    }
    pet->ChangeCarriedState();
    Toast(std::move(text));
}

// The front place matters beyond display: RefreshPetAngryYear looks at the first pet alone. A pet
// not found in the list is inserted as well.
void PlayerLogic::SortCarriedPet(const std::shared_ptr<PetLogic>& pet) {
    auto& list = Pets();
    auto at = std::find(list.begin(), list.end(), pet);
    if (at != list.end()) list.erase(at);
    list.insert(list.begin(), pet);
}

// Lower ranks come first. Two pets of equal rank compare false both ways, as std::stable_sort
// needs, and so keep their present order.
bool PlayerLogic::ComparePet(const std::shared_ptr<PetLogic>& p0, const std::shared_ptr<PetLogic>& p1) {
    auto rank = [](const std::shared_ptr<PetLogic>& p) {
        if (!p) return 3;
        if (p->IsCarried()) return 0;
        return p->HasHeartSymbol() ? 1 : 2;
    };
    return rank(p0) < rank(p1);
}

void PlayerLogic::SortPets() {
    std::stable_sort(Pets().begin(), Pets().end(), &PlayerLogic::ComparePet);
}

void PlayerLogic::RefreshPetAngryYear() {
    const auto& list = Pets();
    if (list.empty() || !list.front()) return;
    const auto& first = list.front();
    // Years in which the first pet walks or has a mood of 26 or more leave the count as it is, so
    // angry years add up across breaks. The count climbs from 0 to 50, and the next angry year
    // clears it and calls RandHarvest.
    if (first->IsWalk() || !(first->MoodValue() < kAngryMood)) return;
    if (petAngryYear < kAngryYears) {
        petAngryYear += 1;
        return;
    }
    petAngryYear = 0;
    RandHarvest();
}

void PlayerLogic::RefreshPetMood() {
    for (const auto& pet : Pets()) {
        if (!pet) continue;
        if (pet->IsCarried()) {
            // A carried pet at mood 0 or below gets neither the loss nor the home buff. Above 0,
            // the buff is added whether or not the loss was rolled.
            if (!(pet->MoodValue() > 0)) continue;
            if (engine::Random::value() < kCarriedMoodLossChance)
                pet->SetMoodValue(pet->MoodValue() - kCarriedMoodLoss);
            pet->SetMoodValue(pet->MoodValue() + GetHomeBuffValue(Config::HomeBuffType::ChangeMoodSpeed, 0));
        } else if (pet->MoodValue() < PetLogic::kMaxMood) {
            pet->SetMoodValue(pet->MoodValue() + kRestingMoodGain);
        }
    }
}

void PlayerLogic::UpdateIsOnPetEntries() {
    // A filled table ends the call; without this, a second call would add the carried pets'
    // entries again.
    if (!AttrPetEntries().empty()) return;
    for (const auto& pet : Pets()) {
        if (!pet || !pet->IsCarried()) continue;
        for (const auto& entry : pet->PetEntries())
            if (entry) PetLogic::UpdateAttrPetEntries(*entry, 1);
        for (const auto& entry : pet->ExtraEntries())
            if (entry) PetLogic::UpdateAttrPetEntries(*entry, 1);
    }
}

}  // namespace Halvoran
