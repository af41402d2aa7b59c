/*
 * Lets hang time pass while reward boxes cross a lane. One loop counts game years and moves the
 * boxes, another spawns them at random intervals, and both end once the form is gone or disposed
 * of. A box opens when little of its travel time is left and posts its reward to the form, which
 * merges it into the player's gathered rewards or adds a row. A claim, single or doubled after a
 * video, empties the rows and restarts the hang time. Boxes and rows are made asynchronously, so
 * the form is looked up again after each wait.
 */
#include "game/missions/HangPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RewardPara.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/ui/game/TimeState.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/items/ItemEnum.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "HangPanel";
// The round tip turns through these in this order, one every kTipInterval.
constexpr const char* kTipKeys[] = {"[HangPanelLogic.b52ea9b07dd41db20136b8c100d6ebd4]",
                                    "[HangPanelLogic.d2e7ab476e8810b997b758cd0aaeb98d]",
                                    "[HangPanelLogic.e4cf79c6ae0521730f29fdad91532e39]"};
constexpr const char* kYearsKey = "[HangPanelLogic.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kClaimedKey = "[HangPanelLogic.d528f8e86a5b8c66bcfdbc8de90f9163]";
constexpr const char* kCooldownKey = "[ADMgr.c62f08c62179d3aa28b0683204b6ca78]";
constexpr const char* kVideoFailedKey = "[HangPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";
constexpr const char* kDoubleKey = "[HangPanelLogic.3c867aeee73df49bb1243a6a8727ddd4]";
// A number follows, and "_Open" for the opened box: RewardBox_2 turns into RewardBox_2_Open.
constexpr const char* kBoxSprite = "RewardBox_";
constexpr float kTipInterval = 1;
constexpr float kGasStep = 0.25f;
constexpr float kShakeSeconds = 0.5f;
// As long as kShakeSeconds, so the reward is handed over about when the box stops shaking; change
// the two together.
constexpr float kOpenWait = 0.5f;
constexpr int kBoxPictures = 4;

// The length of one game year at the current speed: 2 at speed 1, 0.5 at speed 4. A speed of 0 or
// less, or no GameMgr, counts as 1, which avoids a division by zero. The 2 has to agree with
// GameYears::kYear, or the boxes' steps no longer fit the years counted.
float YearSeconds() {
    const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
    return 2 / (speed > 0 ? speed : 1.0f);
}

// Game years counted at each frame's speed: a wait fixed by the speed at its start would stall a loop
// slowed to a hundredth long after the speed went up again.
class GameYears {
public:
    // The years completed since the last call.
    int Due() {
        // Speed is read anew in each call, and at 0 the count stands still. The loop that owns the
        // counter must call this once per frame, because only the current frame's deltaTime is
        // added.
        const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
        played_ += engine::Time::deltaTime() * speed;
        int due = 0;
        // A long or fast frame can complete several years, and the rest is carried over: 1.9
        // played plus 2.2 makes 4.1, so 2 years are due and 0.1 stays. The small tolerance keeps
        // rounding in the sum from delaying a year by a frame.
        while (played_ >= kYear - 1e-4) {
            played_ -= kYear;
            ++due;
        }
        return due;
    }

private:
    static constexpr double kYear = 2;
    double played_ = 0;
};

bool TimeRuns() {
    return GameMgr::Inited && GameMgr::HasInstance() &&
           GameMgr::Instance()->GetTimeState() != TimeState::Pause;
}

// The panel behind a weak hold while it exists and is not yet disposed of.
std::shared_ptr<HangPanel> LivePanel(
    const std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase>& self) {
    auto form = LiveForm<HangPanel>(self);
    return form && form->Alive() ? form : nullptr;
}

// The double claim's cool-down, once a real second while the form is open.
engine::Routine RefreshEachSecond(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self) {
    while (true) {
        // Real time, so the cool-down display keeps its pace whatever the game speed. The form is
        // fetched after the wait and released at the end of each turn, so this routine never keeps
        // it alive while waiting.
        co_yield engine::WaitForSecondsRealtime(1);
        auto form = LivePanel(self);
        if (!form) co_return;
        form->RefreshDoubleRewardButton();
    }
}

}  // namespace

// ---------------------------------------------------------------- a gathered reward

void HangRewardUI::SetCurLogic(std::shared_ptr<RewardLogic> logic) {
    curLogic = std::move(logic);
    // A null reward is stored, but the texts of the previous one stay as they are.
    if (curLogic) SetInfo();
}

// The child widgets are found first, because setting the reward writes to them at once.
void HangRewardUI::Init(std::shared_ptr<RewardLogic> reward) {
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtCount = WidgetChild<engine::Text>(this, "Count");
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    SetCurLogic(std::move(reward));
}

// Also called for an existing row when another reward is merged into its own, so it must read
// everything afresh from curLogic.
void HangRewardUI::SetInfo() {
    if (!curLogic) return;
    SetText(txtName, ItemEnum::GetRewardName(curLogic->RewardType()));
    SetText(txtCount, curLogic->GetHangRewardDesc());
    const std::string icon = curLogic->GetIconPath();
    if (!icon.empty() && imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, icon);
}

void HangRewardUI::GetReward() {
    // The claim is started and not waited for; the row goes away at once.
    if (curLogic) curLogic->GetReward(nullptr, false, false, true, nullptr).Forget();
    DestroySelf();
}

// ---------------------------------------------------------------- a box on the lane

void MovingRewardUi::Init(const Config::RewardPara& para, float dura) {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (rt) rt->SetAnchoredPosition({kStartX, 0});
    curLogic = std::make_shared<RewardLogic>();
    curLogic->Init(para);
    InitHelp();
    // Kept for later: ShowAni needs the same number to pick the matching open picture.
    BoxNum = engine::Random::Range(0, kBoxPictures);
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        ResMgr::Instance()->SetSpriteHelp(image, kBoxSprite + std::to_string(BoxNum));
    moveTimer = Timer(dura);
    hasGetReward = false;
    isOver = false;
}

// Settles what the configured reward leaves open before the box shows it. Kinds not listed need no
// extra settings.
void MovingRewardUi::InitHelp() {
    if (!curLogic) return;
    switch (curLogic->RewardType()) {
        case Config::RewardType::Exp:
            // Experience is tied to the ExpIncSpeed attribute as a factor instead of being a fixed
            // amount.
            curLogic->SetIsInfByAttr(true);
            curLogic->SetAttrType(Config::AttributeType::Exp);
            curLogic->SetChaAttrType(Config::CharacterAttrType::Current);
            curLogic->SetInfAttr(Config::AttributeType::ExpIncSpeed);
            curLogic->SetIsMultiply(true);
            break;
        case Config::RewardType::Herb:
        case Config::RewardType::Elixir: {
            const float years =
                ConfigDataMgr::GetRandHerbYearByQua(static_cast<Config::ItemQuality>(curLogic->Quality()));
            // Minimum and maximum get the same value, so the years drawn here for the quality are
            // fixed from the moment the box is made.
            curLogic->SetMinYear(years);
            curLogic->SetMaxYear(years);
            break;
        }
        default:
            break;
    }
}

// Moves the box by one game year; time is that year's length. The timer is advanced first, and the
// tween then carries the box to the place that fits the time left. Steps are not waited for by the
// caller, so a new one can begin while an earlier one is still in ShowAni.
engine::Task<> MovingRewardUi::RefreshPosition(float time) {
    if (isOver) co_return;
    // The box can be destroyed during the wait below, after which this must not be touched.
    engine::Ref<MovingRewardUi> self(this);
    // Opening comes before the movement of this step, so the box stands still while it shakes. A
    // later step finds hasGetReward set and moves on directly.
    if (!hasGetReward && moveTimer.MaxTime() - moveTimer.CurTime() <= kOpenLeft) {
        co_await ShowAni();
        if (!self.Get()) co_return;
    }
    moveTimer.UpdateAsFinished(time);
    const float left = moveTimer.MaxTime() - moveTimer.CurTime();
    // Holds a box with a longer timer at the start until only kBoxTravel is left.
    if (left > HangPanel::kBoxTravel) co_return;
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) co_return;
    // The target depends on the time left alone: with none left it is -kStartX, the mirror of the
    // starting point. Linear easing over exactly one step makes the yearly pieces join into an
    // even motion.
    moveTween = engine::DOAnchorPosX(rt, left * kUnitsPerTravel - kStartX, time)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        MovingRewardUi* box = self.Get();
                        if (!box) return;
                        auto* moved = box->gameObject()->GetComponent<engine::RectTransform>();
                        // A box that has not yet passed kGoneX waits for its next step.
                        if (!moved || moved->anchoredPosition().x >= kGoneX) return;
                        box->moveTween.Kill();
                        // Set before the message, so a step that still reaches this box returns at
                        // once. The post comes last because its receiver destroys the box.
                        box->isOver = true;
                        Post("HangPanelRemoveMovingUi", std::any(box));
                    });
}

// Opens the box and hands its reward to the form. If the box is destroyed during the wait, the
// reward is not handed over.
engine::Task<> MovingRewardUi::ShowAni() {
    // Claimed before the animation: a step that comes while the box still shakes cannot open it again.
    if (hasGetReward) co_return;
    hasGetReward = true;
    engine::Ref<MovingRewardUi> self(this);
    // Stops the running movement, which would otherwise carry the box on while it shakes.
    moveTween.Kill();
    engine::Transform* t = gameObject()->transform();
    // The shake works on the scale, so the end sets it back to 1 exactly.
    engine::DOShakeScale(t, kShakeSeconds, 1, 10, 90, true).OnComplete([self] {
        if (MovingRewardUi* box = self.Get()) box->gameObject()->transform()->SetLocalScale({1, 1, 1});
    });
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        ResMgr::Instance()->SetSpriteHelp(image, kBoxSprite + std::to_string(BoxNum) + "_Open");
    co_await engine::Delay(kOpenWait);
    MovingRewardUi* box = self.Get();
    if (!box) co_return;
    // The payload's type has to be the one OnCreateHangRewardUI takes, a shared pointer to the
    // reward; box and list then share one object.
    Post("HangPanelCreateHangRewardUI", std::any(box->curLogic));
}

// ---------------------------------------------------------------- the turning tip

void RoundTip::SetCurIndex(int32_t value) {
    // Wraps past the end: with three texts, 3 becomes 0. A negative index is stored as it is and
    // refused by Show.
    curIndex = value >= static_cast<int32_t>(infos.size()) ? 0 : value;
}

// Shows the first text at once, so the loop only has to handle the turns after it. An empty list
// leaves the text untouched.
void RoundTip::Init(std::vector<std::string> texts, float tipInterval) {
    interval = tipInterval;
    infos = std::move(texts);
    isStop = false;
    if (!infos.empty()) {
        SetCurIndex(0);
        Show();
    }
    InitUI();
}

void RoundTip::Show() {
    if (curIndex < 0 || curIndex >= static_cast<int32_t>(infos.size())) return;
    SetText(gameObject()->GetComponent<engine::Text>(), infos[static_cast<std::size_t>(curIndex)]);
}

// Turns the tip until it is stopped or destroyed. Both are checked before and after the wait,
// since either can happen while it lasts. An empty list ends it at once, as there is nothing to
// turn through.
engine::Task<> RoundTip::StartRoundTip() {
    if (infos.empty()) co_return;
    engine::Ref<RoundTip> self(this);
    while (true) {
        RoundTip* tip = self.Get();
        if (!tip || tip->isStop) co_return;
        const float wait = tip->interval;
        co_await engine::Delay(wait);
        tip = self.Get();
        if (!tip || tip->isStop) co_return;
        tip->SetCurIndex(tip->curIndex + 1);
        tip->Show();
    }
}

// ---------------------------------------------------------------- the form

void HangPanel::RegisterType() {
    UIFormType::Register<HangPanel>();
}

// The number is written without decimals, followed by the unit text.
std::string HangPanel::YearsText(float year) {
    return BagCommon::FillText(kWho, "{0:0}", {year}) + GameText::GS(kYearsKey);
}

void HangPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_RewardContentRectTransform, "RewardBkg/Scroll View/Viewport/RewardContent");
    Bind(m_GetRewardButton, "RewardBkg/GetReward");
    Bind(m_PlayerImage, "Rim/AniRim/Player");
    Bind(m_GroundAreaRectTransform, "Rim/AniRim/GroundArea");
    Bind(m_Gas0Animator, "Rim/AniRim/Player/Gas_0");
    Bind(m_Gas1Animator, "Rim/AniRim/Player/Gas_1");
    Bind(m_Gas2Animator, "Rim/AniRim/Player/Gas_2");
    BindWidget(m_RoundTip, "Rim/RoundTipBkg/RoundTip");
    Bind(m_PassedYearsText, "RewardBkg/HasPassedRim/PassedYears");
    Bind(m_GetDoubleRewardButton, "RewardBkg/GetDoubleReward");
    Bind(m_GetDoubleRewardInfoText, "RewardBkg/GetDoubleReward/GetDoubleRewardInfo");
}

// Sets up what lasts as long as the form itself. The loops are started here and not in OnOpen, so
// opening the form again does not start a second pair that would count each year twice.
void HangPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_GetRewardButton->onClick().AddListener([this] { GetReward(1); });
    m_GetDoubleRewardButton->onClick().AddListener([this] { GetDoubleReward(); });
    // Both receivers are registered before the loops start, so no box can post to a form that is
    // not yet listening.
    RegisterUIMessageReceiver("HangPanelCreateHangRewardUI",
                              MessageReceiver::Of(this, &HangPanel::OnCreateHangRewardUI));
    RegisterUIMessageReceiver("HangPanelRemoveMovingUi",
                              MessageReceiver::Of(this, &HangPanel::OnRemoveMovingUi));
    AutoCreateMovingReward().Forget();
    AutoRefreshPos().Forget();
    m_CloseButton->onClick().AddListener([this] { CloseClick(); });

    std::vector<std::string> tips;
    for (const char* key : kTipKeys) tips.push_back(GameText::GS(key));
    m_RoundTip->Init(std::move(tips), kTipInterval);
    m_RoundTip->StartRoundTip().Forget();

    LoadHangReward();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // The link reports changes only, so the current value is written once right after it.
    hangTimeLink.Connect(player->OnHangTime, [this](float year) { SetPassedTime(year); });
    SetPassedTime(player->CurHangTime());
    // Sex 1 with head 3 gives the sprite "JueSe1_3".
    ResMgr::Instance()->SetSpriteHelp(
        m_PlayerImage, "JueSe" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                           std::to_string(player->HeadSymbol()));
}

// While the form is open random events are held back and practice experience is off. OnClose
// reverses both, so a new switch set here needs its counterpart there.
void HangPanel::OnOpen(const std::any& userData) {
    if (RandEventMgr* events = RandEventMgr::Instance()) events->SetDontTriggerEvent(true);
    IGameMgr::Current().SetCanGetPracticeInc(false);
    UIFormRoot::OnOpen(userData);
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        SetPassedTime(player->CurHangTime());
    ShowGasAni().Forget();
    CoroutineManager::Run(kRoutineKey, RefreshEachSecond(weak_from_this()));
    // Drawn at once because the routine waits a second first, and it skips the button while no
    // cool-down entry exists.
    RefreshAdCd();
    PushBackKey(*this, [](HangPanel& form) {
        if (form.Alive()) form.CloseClick();
    });
}

// Undoes OnOpen and stops what it started, the gas animation and the cool-down routine. The year
// loops do not end here but when LivePanel no longer finds the form.
void HangPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    if (RandEventMgr* events = RandEventMgr::Instance()) events->SetDontTriggerEvent(false);
    IGameMgr::Current().SetCanGetPracticeInc(true);
    UIFormRoot::OnClose(userData, closeComplete);
    HideGasAni();
    CoroutineManager::StopSpecificCoroutine(kRoutineKey);
}

void HangPanel::DisposeSubUIGroup() {
    // Set first, so a loop that resumes from now on can see that the form is finished. The link
    // goes before the base class disposes of the widgets its listener writes to.
    disposed = true;
    hangTimeLink.Drop();
    UIFormRoot::DisposeSubUIGroup();
}

// Makes rows again for rewards gathered earlier and not yet claimed. They are passed as loaded
// because they are already in the player's list: otherwise each would find itself there and add
// its value to itself, 5 becoming 10.
void HangPanel::LoadHangReward() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    for (const std::shared_ptr<RewardLogic>& reward : player->HangRewards()) {
        if (!reward) continue;
        reward->SetIcon();
        CreateHangRewardUI(reward, true).Forget();
    }
}

void HangPanel::SetPassedTime(float year) {
    SetText(m_PassedYearsText, YearsText(year));
}

// The clock of the form: each due year adds 1 to the hang time and moves each box by one step.
engine::Task<> HangPanel::AutoRefreshPos() {
    std::weak_ptr<UIBase> self = weak_from_this();
    GameYears years;
    while (true) {
        co_await engine::NextFrame();
        auto form = LivePanel(self);
        if (!form) co_return;
        for (int due = years.Due(); due > 0; --due) {
            // A year that falls due during a pause is used up and not made good later.
            if (!TimeRuns()) continue;
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            // At the total the hang time stops, and the boxes stop with it until a claim sets it
            // back to 0.
            if (!player || player->CurHangTime() >= player->TotalHangTime()) continue;
            player->SetCurHangTime(player->CurHangTime() + 1);
            const float step = YearSeconds();
            // A box may leave the lane (and the list) during its step.
            std::vector<engine::Ref<MovingRewardUi>> boxes;
            for (MovingRewardUi* box : form->movingUis) boxes.emplace_back(box);
            for (const auto& box : boxes)
                if (MovingRewardUi* b = box.Get()) b->RefreshPosition(step).Forget();
        }
    }
}

// Spawns boxes until the form ends or the player is dead or missing. That end is final for this
// form, since only OnInit starts the loop.
engine::Task<> HangPanel::AutoCreateMovingReward() {
    std::weak_ptr<UIBase> self = weak_from_this();
    GameYears years;
    float d = ConfigDataMgr::GetRandHangRewardYear();
    while (true) {
        co_await engine::NextFrame();
        auto form = LivePanel(self);
        // The spawner ends with the form as well as with the player's death.
        if (!form) co_return;
        for (int due = years.Due(); due > 0; --due) {
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            if (!player || player->IsDead()) co_return;
            // Each due year takes 1 off, and the box comes with the first year that finds nothing
            // left: an interval of 2 goes 2, 1, 0 and spawns on the third year. The next interval
            // is drawn at that moment.
            if (d > 0) {
                d -= 1;
                continue;
            }
            d = ConfigDataMgr::GetRandHangRewardYear();
            form->CreateMovingReward(d).Forget();
        }
    }
}

// Each box travels for kBoxTravel; the interval passed in does not affect it.
engine::Task<> HangPanel::CreateMovingReward(float /*dura*/) {
    if (!m_GroundAreaRectTransform) co_return;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> lane(m_GroundAreaRectTransform->gameObject());
    auto handle = UITemplateLoader::Instantiate(kBoxTemplate, lane.Get());
    engine::GameObject* go = co_await handle;
    auto form = LivePanel(self);
    // If the form or the lane went away during loading, the new object has no owner and is
    // destroyed here.
    if (!form || !lane.Get()) {
        if (go) engine::GameObject::Destroy(go);
        co_return;
    }
    if (!go) {
        engine::Log::Error(std::string("HangPanel: the box template \"") + kBoxTemplate +
                           "\" could not be made");
        co_return;
    }
    auto* box = form->GetOrAddComponect<MovingRewardUi>(go);
    box->Init(ConfigDataMgr::GetRandHangRewardData(), kBoxTravel);
    // From here on the box takes part in the yearly steps. The list holds plain pointers, so a box
    // must leave it before it is destroyed.
    form->movingUis.push_back(box);
}

void HangPanel::OnRemoveMovingUi(MovingRewardUi* const& box) {
    RemoveMovingUi(box);
}

void HangPanel::RemoveMovingUi(MovingRewardUi* box) {
    auto it = std::find(movingUis.begin(), movingUis.end(), box);
    // A box no longer in the list is ignored, which makes a repeated message harmless: the box is
    // destroyed once.
    if (it == movingUis.end()) return;
    movingUis.erase(it);
    engine::GameObject::Destroy(box->gameObject());
}

void HangPanel::OnCreateHangRewardUI(const std::shared_ptr<RewardLogic>& reward) {
    CreateHangRewardUI(reward, false).Forget();
}

// Gathers a reward and shows it. New rewards are merged or added to the player's list before
// anything is waited for; loaded ones go straight to making the row.
engine::Task<> HangPanel::CreateHangRewardUI(std::shared_ptr<RewardLogic> reward, bool isLoad) {
    if (!reward || !m_RewardContentRectTransform) co_return;
    if (!isLoad) {
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (!player) co_return;
        // Rewards of one kind merge into the first gathered: it keeps its quality and years.
        for (const std::shared_ptr<RewardLogic>& kept : player->HangRewards()) {
            if (!kept || kept->RewardType() != reward->RewardType()) continue;
            // A kept 20 and a new 5 become 25 and the new object is dropped. If the kept reward's
            // row is still being made, no row matches below, and its Init will read the sum.
            kept->SetValue(kept->Value() + reward->Value());
            for (HangRewardUI* row : rewardUis)
                if (row && row->CurLogic() == kept) row->SetInfo();
            co_return;
        }
        // Gathered at once, so a claim or a save before the row is made keeps the reward.
        player->AddHangReward(reward);
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_RewardContentRectTransform->gameObject());
    auto handle = UITemplateLoader::Instantiate(kRewardTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LivePanel(self);
    if (!form || !content.Get()) {
        if (go) engine::GameObject::Destroy(go);
        co_return;
    }
    if (!go) {
        engine::Log::Error(std::string("HangPanel: the reward template \"") + kRewardTemplate +
                           "\" could not be made");
        co_return;
    }
    // Claimed while the row was being made: no row for a reward that is gone.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Compares the pointers, so another reward of the same kind does not count as this one.
    const bool pending = player && std::find(player->HangRewards().begin(), player->HangRewards().end(),
                                             reward) != player->HangRewards().end();
    if (!pending) {
        engine::GameObject::Destroy(go);
        co_return;
    }
    auto* row = form->GetOrAddComponect<HangRewardUI>(go);
    row->Init(reward);
    form->rewardUis.push_back(row);
}

void HangPanel::RemoveHangRewardUI(HangRewardUI* row) {
    auto it = std::find(rewardUis.begin(), rewardUis.end(), row);
    if (it != rewardUis.end()) rewardUis.erase(it);
}

// Claims all gathered rewards at the given rate, 1 for the plain button and 2 after a video. If
// the player is missing or JudgeGetHangRewardSlot refuses, rewards and hang time stay as they are.
void HangPanel::GetReward(int rate) {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->JudgeGetHangRewardSlot()) return;
    // Either list is enough: a reward is in the player's list before its row exists.
    if (!rewardUis.empty() || !player->HangRewards().empty()) {
        player->GetHangReward(rate);
        // From back to front, so a row that left the list while being destroyed would not shift
        // those still to come.
        for (std::size_t i = rewardUis.size(); i-- > 0;)
            if (rewardUis[i]) engine::GameObject::Destroy(rewardUis[i]->gameObject());
        rewardUis.clear();
        BagCommon::Toast(GameText::GS(kClaimedKey), true);
    }
    // Also reached with nothing gathered; the hang time starts again in that case too.
    player->SetCurHangTime(0);
}

// A missing cool-down entry counts as ready. While one is running the click answers with the time
// left and shows no video.
void HangPanel::GetDoubleReward() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    auto& cooldowns = ADMgr::AdCdDic();
    auto cd = cooldowns.find(ADType::HangDouble);
    if (cd != cooldowns.end() && cd->second > 0) {
        BagCommon::Toast(BagCommon::FillText(kWho, GameText::GS(kCooldownKey), {cd->second}), false);
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    ADMgr::ShowRewardVideo(
        ADType::HangDouble,
        [self] {
            auto form = LivePanel(self);
            // With the form gone by the end of the video, neither the claim nor the cool-down
            // takes place.
            if (!form) return;
            form->GetReward(2);
            ADMgr::AdCdDic()[ADType::HangDouble] = kDoubleCooldownSeconds;
            if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                ++player->ShowAdTimes()[ADType::HangDouble];
            GameMgr::EventLogByEventType(EventLogType::AdSuc);
        },
        [] { BagCommon::Toast(GameText::GS(kVideoFailedKey), false); });
}

// Starts the three gas animations one after another, at 0, 0.25 and 0.5. Each run remembers its
// number: if it is 1 and the form closes, gasRun becomes 2 and the waiting run stops instead of
// switching gas on in a closed form.
engine::Task<> HangPanel::ShowGasAni() {
    const int run = ++gasRun;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Animator* gases[] = {m_Gas0Animator, m_Gas1Animator, m_Gas2Animator};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await engine::Delay(kGasStep);
        auto form = LivePanel(self);
        if (!form || run != form->gasRun) co_return;
        form->SetGas(gases[i], true);
    }
}

void HangPanel::HideGasAni() {
    // Raised first, so a run still waiting in ShowGasAni cannot undo the lines below.
    ++gasRun;
    SetGas(m_Gas0Animator, false);
    SetGas(m_Gas1Animator, false);
    SetGas(m_Gas2Animator, false);
}

void HangPanel::SetGas(engine::Animator* gas, bool on) {
    if (!gas) return;
    gas->SetEnabled(on);
    SetActive(gas->gameObject(), on);
}

// Without an entry there is no countdown to draw, and the state from RefreshAdCd in OnOpen still
// holds.
void HangPanel::RefreshDoubleRewardButton() {
    if (ADMgr::AdCdDic().contains(ADType::HangDouble)) RefreshAdCd();
}

// With 30 left the button is grey and its label ends in "(30)"; at 0 it is white without a number.
// Only the look changes: the button stays clickable, and GetDoubleReward does the refusing.
void HangPanel::RefreshAdCd() {
    auto& cooldowns = ADMgr::AdCdDic();
    auto cd = cooldowns.find(ADType::HangDouble);
    const int left = cd == cooldowns.end() ? 0 : cd->second;
    if (auto* image = m_GetDoubleRewardButton->gameObject()->GetComponent<engine::Image>())
        image->SetColor(left <= 0 ? engine::Color{1, 1, 1, 1}
                                  : engine::Color{0.7843f, 0.7843f, 0.7843f, 0.5f});
    std::string label = GameText::GS(kDoubleKey);
    if (left > 0) label += BagCommon::FillText(kWho, "({0})", {left});
    SetText(m_GetDoubleRewardInfoText, label);
}

// Shared by the close button and the back key, so both leave the form in the same way.
void HangPanel::CloseClick() {
    BagCommon::PlaySound(LibSounds::CloseButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<HangPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

}  // namespace Halvoran
