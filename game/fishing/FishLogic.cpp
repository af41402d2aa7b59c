/*
 * Builds a fish from its table row, values it, and lets the player eat or sell it. Eating and
 * selling first look the fish up by address in the current player's list, which makes a repeated
 * request harmless: once the fish has left the list, nothing more is granted or paid. The shared
 * pointer found there also keeps the object alive while it removes itself. Sprites load
 * asynchronously and are tied to the fish's lifetime by a token; they are not among the fields
 * saved here, so Load fetches them again from the row.
 */
#include "game/fishing/FishLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/character/BuffLogic.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

// Keeps the size positive when the deviation reaches or exceeds the average.
constexpr float kMinSize = 0.1f;

// Loads a sprite by its reference; done runs only with a sprite and while alive lasts.
void LoadSprite(const Config::AssetReferenceSpriteAsset& asset, std::weak_ptr<const bool> alive,
                std::function<void(const std::shared_ptr<engine::Sprite>&)> done) {
    // With no usable reference done doesn't run, so a load callback passed to Init is not called
    // either.
    if (!asset.RuntimeKeyIsValid() || asset.AssetGUID().empty()) return;
    auto handle = engine::Content::LoadAssetAsync<engine::Sprite>(asset.AssetGUID());
    handle.OnCompleted([alive, done = std::move(done)](const auto& loaded) {
        // The token is tested first because the callers' done captures a raw fish pointer. It is
        // held weakly here; a strong copy would keep it from expiring.
        if (alive.expired() || !loaded.IsValid() || !loaded.Result()) return;
        done(loaded.Result());
    });
}

// Keeps the reward alive until its grant is done.
engine::Task<> Grant(std::shared_ptr<RewardLogic> reward, CharacterLogic* c) {
    co_await reward->GetReward(c, false, false, true, nullptr);
}

}  // namespace

float FishLogic::SizeOf(float averageSize, float d) {
    // One decimal, rounded up; the small epsilon keeps 1.3 from turning into 1.4 through float noise.
    const float tenths = std::ceil((averageSize + d) * 10.0f - 1e-4f) / 10.0f;
    // An average of 1.0 with a draw of 0.23 gives 12.3 tenths, rounded up to 1.3; 0.5 with a draw
    // of -0.6 gives -0.1, which is raised to 0.1.
    return std::max(tenths, kMinSize);
}

void FishLogic::Init(const Config::FishData& row, std::function<void()> loadCallBack) {
    ItemLogic::Init(row);
    // Set after the base Init, so the type is Fish whatever the base wrote.
    type = Config::ItemType::Fish;
    fishQuality = row.Quality;
    const float d = engine::Random::Range(-row.DifValue, row.DifValue);
    size = SizeOf(row.AverageSize, d);
    // Cleared, like the buffs below, so that a second Init replaces the effects instead of adding
    // to them.
    rewards.clear();
    for (const auto& r : row.Rewards) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(r, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
    buffs.clear();
    for (const auto& b : row.Buffs) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(b);
        buffs.push_back(std::move(buff));
    }
    LoadHeadIcon(row, std::move(loadCallBack));
}

void FishLogic::LoadHeadIcon(const Config::FishData& row, std::function<void()> loadCallBack) {
    // Dropping the old sprites first keeps a fish that is initialised again from showing another
    // kind's icon while the loads run or if they fail.
    headIcon.reset();
    icon.reset();
    LoadSprite(row.IconInBag, spritesAlive_, [this](const auto& sprite) { headIcon = sprite; });
    // The callback belongs to this sprite alone and runs after icon is set; the bag icon may
    // arrive before or after it.
    LoadSprite(row.IconAsset, spritesAlive_, [this, cb = std::move(loadCallBack)](const auto& sprite) {
        icon = sprite;
        if (cb) cb();
    });
}

void FishLogic::TakeEffect(CharacterLogic* c) {
    if (!c) return;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // Each reward gets its own roll: at a rate of 0.25 a roll of 0.2 grants it and 0.3 does
        // not, and a rate of 1 passes for every roll. The buffs below are applied without a roll.
        const double r = engine::Random::Range(0.0f, 1.0f);
        // The grant is not awaited, so it may still be running when this method returns.
        if (reward->Rate() >= r) Grant(reward, c).Forget();
    }
    for (const auto& buff : buffs)
        if (buff) buff->TakeEffect(c, true);
}

bool FishLogic::IsHeld() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    const auto& list = player->Fishes();
    // Compares addresses, not ids, since the player can keep several fish of one kind.
    return std::any_of(list.begin(), list.end(), [this](const auto& f) { return f.get() == this; });
}

namespace {

// Returns the list's own shared pointer, which lets a caller take the fish out of the list while
// still owning it.
std::shared_ptr<FishLogic> HeldPointer(const FishLogic* fish) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return nullptr;
    for (const auto& f : player->Fishes())
        if (f.get() == fish) return f;
    return nullptr;
}

}  // namespace

void FishLogic::Use() {
    // This local owner keeps the object alive to the end of the method, after RemoveFish has
    // dropped the list's reference.
    std::shared_ptr<FishLogic> held = HeldPointer(this);
    if (!held) {
        engine::Log::Warning("FishLogic: fish " + std::to_string(id) +
                             " is no longer held; eating it grants nothing");
        return;
    }
    ItemLogic::Use();
    TakeEffect(PlayerLogic::Current().get());
    PlayerLogic::Current()->RemoveFish(held);
}

// Lowers the count and removes the fish without granting its rewards or buffs; the argument is not
// used.
engine::Task<> FishLogic::Use(bool) {
    std::shared_ptr<FishLogic> held = HeldPointer(this);
    if (!held) co_return;
    --count;
    PlayerLogic::Current()->RemoveFish(held);
    co_return;
}

void FishLogic::Load() {
    auto row = ConfigDataMgr::GetFishDataById(id);
    if (!row) return;
    LoadSprite(row->IconInBag, spritesAlive_, [this](const auto& sprite) { headIcon = sprite; });
    LoadSprite(row->IconAsset, spritesAlive_, [this](const auto& sprite) { icon = sprite; });
}

float FishLogic::GetEvalutionValue(bool isCon) {
    if (isCon) return 1;
    const float e = ConfigDataMgr::GetFishEvaluationByQua(fishQuality);
    auto row = ConfigDataMgr::GetFishDataById(id);
    // A kind gone from the table is valued as if of average size.
    if (!row) return e;
    float a = row->AverageSize;
    // Keeps the division below away from zero.
    if (std::fabs(a) < 0.1f) a = 0.1f;
    // Half of the relative deviation from the average goes into the value. With a base of 100 and
    // an average of 10, size 12 gives 100 * (0.2 * 0.5 + 1) = 110, and size 5 gives 75.
    return e * ((size - a) / a * 0.5f + 1.0f);
}

bool FishLogic::Sell(bool getValue) {
    std::shared_ptr<FishLogic> held = HeldPointer(this);
    if (!held) {
        engine::Log::Warning("FishLogic: fish " + std::to_string(id) +
                             " is no longer held; the sale pays nothing");
        return false;
    }
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto& list = player->Fishes();
    // The find must succeed, because held came from this same list. held also keeps the fish alive
    // for the value computed after the erase.
    list.erase(std::find(list.begin(), list.end(), held));
    if (getValue) player->AddFishCoin(GetEvalutionValue(false));
    // Requested after both the removal and the payment, so the save covers the two together.
    ProfileMgr::RequestSave();
    return true;
}

std::string FishLogic::GetEffectInfo() {
    if (buffs.empty() && rewards.empty()) return GameText::GS(kNoEffectKey);
    std::string text;
    bool first = true;
    // The separator goes before every part but the first; null entries are skipped before add and
    // leave no stray separator.
    auto add = [&](const std::string& part) {
        if (!first) text += "，";
        text += part;
        first = false;
    };
    for (const auto& buff : buffs)
        if (buff) add(buff->GetDesc(true));
    for (const auto& reward : rewards)
        if (reward) add(reward->GetRewardDesc(false, 0));
    return text;
}

std::string FishLogic::GetFishQuaName(Config::FishQuality q) {
    switch (q) {
        case Config::FishQuality::Good:
            return GameText::GS("[FishLogic.0808d357220f3616489d2ae3afc82652]");
        case Config::FishQuality::Halvoran:
            return GameText::GS("[FishLogic.c161ea93bcb7097b262e19a557c7d6e0]");
        case Config::FishQuality::Amazing:
            return GameText::GS("[FishLogic.323d665755223350f230a38ec6a609d2]");
        default:
            return GameText::GS("[FishLogic.5d3150b0bb65c8563168c724238878c6]");
    }
}

std::string FishLogic::GetFishQuaColor(Config::FishQuality q) {
    switch (q) {
        case Config::FishQuality::Good:
            return "EA835E";
        // The two upper qualities share a colour, so only the name tells them apart.
        case Config::FishQuality::Halvoran:
        case Config::FishQuality::Amazing:
            return "EA5E5E";
        default:
            return "EA82DE";
    }
}

void FishLogic::TriggerEffectOnFished(const Config::FishData* data) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !data) return;
    bool granted = false;
    for (const auto& r : data->RewardsOnGot) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(r, Config::StandPoint::Normal);
        // Unlike TakeEffect, a catch grants its rewards without a roll against their rate. Grant
        // takes the shared pointer by value, so the reward outlives this loop.
        Grant(reward, player.get()).Forget();
        granted = true;
    }
    for (const auto& b : data->BuffsOnGot) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(b);
        buff->TakeEffect(player.get(), true);
        granted = true;
    }
    // One toast covers the whole catch, however many grants it made.
    if (granted) Toast(data->GotDesc, true);
}

void FishLogic::Serialize(engine::save::Archive& ar) {
    // The base fields go first, then those of the fish; headIcon and the lifetime token are left
    // out because they mean nothing outside the running game.
    ItemLogic::Serialize(ar);
    ar.Field("fishQuality", fishQuality);
    ar.Field("size", size);
    ar.Field("rewards", rewards);
    ar.Field("buffs", buffs);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::FishLogic, "FishLogic")
