/*
 * Shows one mission and turns taps on its card into a start or a claim. RefreshInfo fills the
 * texts and listens to the mission's OnCurDuration, so each change of time reaches SetTime, which
 * shows the time left or swaps to the claim button. StartMission and GetMissionReward post
 * messages, and the windows that hear them make the token, book the run and remove the card. Init
 * has to run before RefreshInfo, since it binds the texts written there.
 */
#include "game/missions/MissionUINew.h"

#include <any>
#include <string>
#include <utility>

#include "config/tables/MissionEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/missions/MissionLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kRewardKey = "[MissionUINew.a089a3a59ea280e48895bbcb5d43b1ac]";
constexpr const char* kTimeNeedKey = "[MissionUINew.236a45cf98703fda64e45364895b2cc7]";
constexpr const char* kNeedCountKey = "[MissionUINew.1f8fd0f4be9af040ec1ea03063b705ef]";
constexpr const char* kLeftTimeKey = "[MissionUINew.c70794921c672d2662579044ed4b0e8a]";
constexpr const char* kNoHarmonicsKey = "[MissionUINew.227abe6e7ec29aba8cbcfb2f0e93703c]";
constexpr const char* kBagShortKey = "[MissionUINew.2074aa31a19c54f3b8c2bc76d9d58b88]";

// A row's own text through the formatter, so doubled braces read as single ones.
std::string Plain(const std::string& text) {
    return BagCommon::FillText("MissionUINew", text, {});
}

std::string Filled(const char* key, const Text::Arg& arg) {
    return GameText::Format("MissionUINew", key, {arg});
}

}  // namespace

void MissionUINew::Init() {
    // Guards against a second pass, which would add both click listeners again and run each tap
    // twice.
    if (btnTitleBkg) return;
    txtTitle = WidgetChild<engine::Text>(this, "TitleBkg/Title");
    rewardDesc = WidgetChild<engine::Text>(this, "TitleBkg/RewardDesc");
    timeNeed = WidgetChild<engine::Text>(this, "TitleBkg/TimeNeed");
    txtDesc = WidgetChild<engine::Text>(this, "TitleBkg/Description");
    btnGetReward = WidgetChild<engine::Button>(this, "TitleBkg/GetReward");
    btnTitleBkg = WidgetChild<engine::Button>(this, "TitleBkg");
    startTip = WidgetChild<engine::Text>(this, "TitleBkg/StartTip");
    txtOtherRewardDesc = WidgetChild<engine::Text>(this, "TitleBkg/OtherRewardDesc");
    txtNeedCount = WidgetChild<engine::Text>(this, "TitleBkg/NeedCount");
    // The listeners hold a Ref and not this, so a click that comes after the card is gone finds
    // nothing.
    engine::Ref<MissionUINew> self(this);
    if (btnGetReward)
        btnGetReward->onClick().AddListener([self] {
            if (MissionUINew* card = self.Get()) card->GetMissionReward();
        });
    if (btnTitleBkg)
        btnTitleBkg->onClick().AddListener([self] {
            if (MissionUINew* card = self.Get()) card->StartMission();
        });
}

void MissionUINew::RefreshInfo(std::shared_ptr<MissionLogic> l) {
    // Must come before logic is replaced: the listener id belongs to the old mission.
    StopFollowing();
    logic = std::move(l);
    if (!logic) return;
    SetText(txtTitle, Plain(logic->Name()));
    SetText(txtDesc, Plain(logic->Description()));
    SetText(rewardDesc, Filled(kRewardKey, logic->GetMainRewardDesc(true)));
    SetText(txtOtherRewardDesc, logic->GetMainRewardDesc(false));
    SetText(timeNeed, Filled(kTimeNeedKey, GameMgr::Sec_to_hms(logic->DurationLimit())));
    SetText(txtNeedCount, Filled(kNeedCountKey, logic->NeedHarmonicCount()));
    engine::Ref<MissionUINew> self(this);
    timeListener = logic->OnCurDuration.AddListener([self](float d) {
        if (MissionUINew* card = self.Get()) card->SetTime(d);
    });
    SetCanDoTip();
}

void MissionUINew::Load() {
    if (!logic) return;
    // A running card gets its time-left text with the next OnCurDuration; the catch-up in Recreate
    // ran before this card listened.
    const bool offered = !logic->IsFinished() && !logic->IsDoing();
    SetActive(timeNeed, offered);
    SetActive(txtNeedCount, offered);
    SetActive(btnGetReward, logic->IsFinished());
    if (logic->IsFinished()) ChangeInfoState();
}

void MissionUINew::SetCanDoTip() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player || !txtNeedCount) return;
    // The opposite of JudgeMissionCanDo, so the colour and the tap agree; change both together.
    const bool shortOf = player->MissionCanDo() - player->CurDoingMissionCount() < logic->NeedHarmonicCount();
    SetColorByHtmlStr(txtNeedCount, shortOf ? kShortColor : kEnoughColor);
}

void MissionUINew::SetTime(float d) {
    // The mission is already marked finished when its signal brings a value below 1, so the claim
    // button works as soon as it shows.
    if (d < 1) {
        ChangeInfoState();
        SetActive(startTip, false);
        return;
    }
    SetActive(startTip, true);
    SetText(startTip, Filled(kLeftTimeKey, GameMgr::Sec_to_hms(d)));
}

void MissionUINew::ChangeInfoState() {
    SetActive(btnGetReward, true);
    SetActive(timeNeed, false);
    BagCommon::Post("MissionWndRebuildContent");
}

void MissionUINew::StartMission() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!logic || logic->IsDoing() || logic->IsFinished()) return;
    if (!logic->JudgeMissionCanDo()) {
        BagCommon::Toast(GameText::GS(kNoHarmonicsKey));
        return;
    }
    // Running from the tap on: a second tap before the token's clock starts must not start it again.
    logic->SetIsDoing(true);
    SetActive(timeNeed, false);
    SetActive(btnGetReward, false);
    SetActive(txtNeedCount, false);
    const bool sect = logic->MissionType() == Config::MissionType::Sect;
    // The token message goes first: its handler calls DoMission, and the number asked for next is
    // read from the player's count.
    BagCommon::Post(sect ? "SectWndSpawnHarmonics" : "MissionWndSpawnHarmonics", std::any(logic));
    BagCommon::Post("MissionWndRefreshCanDoNum");
    // Shows the full time at once, without waiting for the token's first tick.
    SetTime(logic->DurationLimit());
}

void MissionUINew::GetMissionReward() {
    // Held here: the board destroys this card while it hears of the claim.
    std::shared_ptr<MissionLogic> mission = logic;
    if (!mission || !mission->IsFinished()) return;
    if (!HasEnoughRewardSlot()) {
        BagCommon::Toast(GameText::GS(kBagShortKey));
        return;
    }
    mission->GetReward();
    if (mission->MissionType() == Config::MissionType::Sect) {
        BagCommon::Post("SectWndRemoveReadyTrans", std::any(mission));
        BagCommon::Post("SectWndHideTip");
    } else {
        BagCommon::Post("MissionWndRemoveNewMission", std::any(mission));
        BagCommon::Post("MissionWndRemoveReadyTrans", std::any(mission));
        // The token is taken out before this, because SetTipState looks through the tokens left
        // for another finished mission.
        BagCommon::Post("MissionWndSetTipState", std::any(false));
    }
    // For a sect mission this drops the card; for a normal one it is already gone and the board
    // finds nothing to remove.
    BagCommon::Post("MissionWndRemoveNewMission", std::any(mission));
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetFinishMisCount(player->FinishMisCount() + 1);
}

bool MissionUINew::HasEnoughRewardSlot() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Without a mission nothing needs a slot; without a player the answer is no.
    if (!logic) return true;
    return player && player->JudgeHasEnoughSlot(logic->RealItemRewardCount());
}

void MissionUINew::ChangeShowState(bool isShow) {
    SetActive(gameObject(), isShow);
}

void MissionUINew::DestroySelf() {
    StopFollowing();
    UIRoot::DestroySelf();
}

void MissionUINew::OnDestroy() {
    // The mission may outlive the card, as the token holds it too, so the listener has to go.
    // After DestroySelf this second call finds timeListener at 0 and removes nothing.
    StopFollowing();
    UIRoot::OnDestroy();
}

void MissionUINew::StopFollowing() {
    if (logic && timeListener) logic->OnCurDuration.RemoveListener(timeListener);
    timeListener = 0;
}

void MissionRefreshTip::OnEnable() {
    UIRoot::OnEnable();
    // One round is the 2 second wait plus a shake of 0.5, so 5 rounds last 12.5 seconds. The
    // transform as target lets OnDisable kill the sequence; left alone it would go on, and the
    // next OnEnable would start another beside it.
    engine::Tween::Sequence()
        .AppendInterval(kDelaySeconds)
        .Append(engine::DOShakeScale(transform(), 0.5f, 0.5f, 10, 90, true))
        .SetLoops(kShakes)
        .SetTarget(transform());
}

void MissionRefreshTip::OnDisable() {
    engine::Tween::Kill(transform());
    UIRoot::OnDisable();
}

}  // namespace Halvoran
