/*
 * Takes a rush-job card from the first touch to the opening of its mini-game. TakeJob weighs the
 * free bag slots against what the reward row may need, asks the player when they fall short, and
 * hands over to PlayBeginTip. The end of the stamp calls BeginRushJob, which passes the game's
 * opening to the transition and posts the card's removal. curType picks both row and form, and
 * isBeginning blocks touches from the stamp's start until the next Init.
 */
#include "game/missions/RushJobUI.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/RushJobData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/items/AirBag.h"
#include "game/mainui/BeginTip.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::RushJobType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kNeedSlotsKey = "[RushJobUI.62f70ae111605492ce1ae5892557f499]";
constexpr const char* kNoBeginTipKey = "[RushJobUI.133137563f266f22f0cd27181bb5cfb0]";
// Rounds of the dance; each may pay a tier's items.
constexpr int32_t kDanceRounds = 4;

// A lookup that throws ends here as a logged null, so callers test for null instead of catching.
std::shared_ptr<Config::RushJobData> RowOf(RushJobType type) {
    try {
        return ConfigDataMgr::GetRushJobDataByType(type);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RushJobUI: ") + e.what());
        return nullptr;
    }
}

bool IsBoxOrMaterial(Config::RewardType type) {
    return type == Config::RewardType::Box || type == Config::RewardType::Material;
}

// The form each type opens, in cover mode behind the clouds; the archery form is told it is a rush job.
struct Game {
    const char* form;
    std::any payload;
};

Game GameOf(RushJobType type) {
    switch (type) {
        case RushJobType::MonsterFight:
            return {"MonsterFightPanel", {}};
        case RushJobType::Dance:
            return {"DancePanel", {}};
        case RushJobType::Inspiration:
            return {"InspirationPanel", {}};
        case RushJobType::Archery:
            return {"ArcheryPanel", std::any(true)};
    }
    return {nullptr, {}};
}

}  // namespace

void RushJobUI::Init(RushJobType type) {
    // A filled btnTitleBkg marks the widgets as found, so a later Init only resets the card's type
    // and state. Running this part again would add a second listener, and one touch would call
    // TakeJob twice.
    if (!btnTitleBkg) {
        txtTitle = WidgetChild<engine::Text>(this, "Title");
        imgIcon = WidgetChild<engine::Image>(this, "Icon");
        btnTitleBkg = WidgetChild<engine::Button>(this, "TitleBkg");
        if (engine::GameObject* tip = gameObject()->Find("Icon/BeginTip"))
            beginTip = GetOrAddComponect<BeginTip>(tip);
        if (btnTitleBkg) {
            engine::Ref<RushJobUI> self(this);
            btnTitleBkg->onClick().AddListener([self] {
                if (RushJobUI* job = self.Get()) job->TakeJob();
            });
        }
    }
    curType = type;
    isBeginning = false;
    RefreshInfo();
    duration = kLifeTicks;
}

void RushJobUI::RefreshInfo() {
    auto row = RowOf(curType);
    if (!row) return;
    SetText(txtTitle, row->Name);
    ResMgr* res = ResMgr::Instance();
    if (!res || !imgIcon) return;
    bool localized = false;
    // An icon with a sprite location under kLocalizedIcon is set by the localized path; otherwise
    // the row's reference is used if its key is valid, and if not, the old picture stays.
    for (const auto& at : engine::Content::GetResourceLocations(row->Icon.AssetGUID(), "Sprite"))
        localized = localized || at.primaryKey == kLocalizedIcon;
    if (localized)
        res->SetLocalizedSprite(imgIcon, kLocalizedIcon, true);
    else if (row->Icon.RuntimeKeyIsValid())
        res->SetSpriteHelp(imgIcon, &row->Icon, {});
}

int32_t RushJobUI::GetRushJobNeedFreeBagSlotCount() {
    auto row = RowOf(curType);
    if (!row) {
        engine::Log::Warning("RushJobUI: no rush-job row of type " +
                             std::to_string(static_cast<int>(curType)) +
                             "; its rewards are counted as needing no bag slot");
        return 0;
    }
    const bool dance = curType == RushJobType::Dance;
    int32_t most = 0;
    int32_t boxes = 0;
    for (const auto& tier : row->RJRewards) {
        int32_t sum = 0;
        boxes = 0;
        for (const auto& reward : tier.Rewards) {
            if (!AirBag::IsRealItem(reward.RewardType)) continue;
            // Outside the dance a box or material takes one slot whatever its value, and other
            // items their value rounded up: a box worth 5 and an item worth 2.5 make 1 + 3 = 4.
            if (dance)
                (IsBoxOrMaterial(reward.RewardType) ? boxes : sum) += 1;
            else
                sum += IsBoxOrMaterial(reward.RewardType) ? 1 : static_cast<int32_t>(std::ceil(reward.Value));
        }
        // The largest tier decides, not the total: sums of 4 and 2 give 4.
        most = std::max(most, sum);
    }
    return dance ? most * kDanceRounds + boxes : most;
}

void RushJobUI::TakeJob() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    // The stamp is already on its way to the game.
    if (isBeginning) return;
    const int32_t need = GetRushJobNeedFreeBagSlotCount();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // No player counts as no room, so a job that needs slots asks first, while one that needs none
    // starts at once.
    const int32_t free = player ? player->GetFreeAirBagCount() : 0;
    if (free >= need) {
        PlayBeginTip();
        return;
    }
    engine::Ref<RushJobUI> self(this);
    ConfirmPanel::Ask(GameText::Format("RushJobUI", kNeedSlotsKey, {need}), [self] {
        RushJobUI* job = self.Get();
        // The job may be gone or already begun when this callback runs, so both are tested again;
        // the free slots are not.
        if (!job || job->isBeginning) return;
        if (job->beginTip)
            job->PlayBeginTip();
        else
            BagCommon::Toast(GameText::GS(kNoBeginTipKey));
    });
}

void RushJobUI::PlayBeginTip() {
    if (!beginTip) {
        engine::Log::Error("RushJobUI: no begin stamp at Icon/BeginTip; the job starts at once");
        BeginRushJob();
        return;
    }
    // Raised before the animation starts, so that a touch during it cannot start a second stamp.
    isBeginning = true;
    engine::Ref<RushJobUI> self(this);
    beginTip->ShowTipAni([self] {
        if (RushJobUI* job = self.Get()) job->BeginRushJob();
    });
}

void RushJobUI::BeginRushJob() {
    Game game = GameOf(curType);
    if (game.form && CoreHotFix::UI) {
        std::string form = game.form;
        std::any payload = game.payload;
        // Form and payload are copied in because the transition may run this after the call has
        // returned. The type is spelled out because std::any gives back only the exact type
        // stored, and a bare lambda has its own.
        std::function<void()> open = [form, payload] {
            // The stamp paused game time for the game; a game that does not open must not leave it paused.
            if (!FormsByName::Open("RushJobUI", form, payload))
                IGameMgr::Current().ChangeTimePauseState(false);
        };
        CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(open));
    }
    // Sent last because the receiver may remove this card; no member is touched afterwards.
    BagCommon::Post("MissionWndRemoveRushJob", std::any(this));
}

void RushJobUI::ChangeShowState(bool isShow) {
    SetActive(gameObject(), isShow);
}

}  // namespace Halvoran
