/*
 * Runs the fishing game as a chain of states, from the cast through the nibbles to the fight and
 * its result. StartFishing spends a bait and plays RollCastAni, whose message starts the float's
 * fall; Approach and Nibbles lead to StartFishingGame, and FishLoop steps the fight until
 * EndFishing. isInFishing covers the whole cast, isFishing starts once the throw has been shown,
 * and canPull covers only the fight. Delayed callbacks carry the run_ they began with and stop
 * when it has moved on. When the bait is gone or the player closes the form, OverFishing hands
 * over to FishShop.
 */
#include "game/fishing/FishingPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/SpecialRewardData.h"
#include "config/tables/FishData.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/BaseUICloseFinishAcPara.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/FishShop.h"
#include "game/fishing/LakePearl.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/ShopUICloseFinishAcPara.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "FishingPanel";
constexpr const char* kWaveTemplate = "Wave";
constexpr const char* kWavesGroup = "FishingPanelWaves";
constexpr const char* kEndTipSizeKey = "[FishEndTipUIGroupLogic.d97cf6fdfb5f0e3ba04eaa3a9d8af0cf]";
constexpr const char* kEndTipQualityKey = "[FishEndTipUIGroupLogic.e77559e13aae70f6c2a527a846a90446]";
constexpr const char* kEndTipPriceKey = "[FishEndTipUIGroupLogic.8edf8cbe77900edef89270bf08686c86]";
const engine::Vector2 kShadowStart{900, -895};
const engine::Vector2 kFloatStart{0, 400};

enum Sound { kCast = 30, kFloatLands = 27, kPull = 26, kLineBreaks = 29, kCaught = 31 };

// The cast is there only to reach Talents() from a const reference; the list is read, not changed.
// Null entries are skipped.
bool HasTalent(const PlayerLogic& player, int id) {
    auto& talents = const_cast<PlayerLogic&>(player).Talents();
    return std::any_of(talents.begin(), talents.end(), [id](const auto& t) { return t && t->Id() == id; });
}

// Rounds to one decimal, so 2.36 gives 2.4. snprintf cuts a number too long for the buffer instead
// of writing past its end.
std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// Sets ok only when the whole text is one integer that fits an int: 12 and -3 pass, while 12a, an
// empty text, a leading space or plus sign, and an overflowing number all give 0 with ok false. A
// null field counts as unreadable too, which matters because OnInit may have removed the inputs.
int ParseInt(const engine::InputField* field, bool& ok) {
    ok = false;
    if (!field) return 0;
    const std::string& t = field->text();
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    ok = ec == std::errc() && p == t.data() + t.size() && !t.empty();
    return ok ? v : 0;
}

}  // namespace

// ------------------------------------------------------------------ cast animation

void RollCastAni::SetLocalizedSprite() {
    engine::GameObject* icon = gameObject()->Find("AniIcon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetLocalizedSprite(image, "Btn_PaoEr", true);
}

void RollCastAni::Play() {
    engine::GameObject* icon = gameObject()->Find("AniIcon");
    auto* rect = icon ? engine::RectTransform::Of(icon) : nullptr;
    if (!rect) {
        // With no icon there is nothing to fly, but the message must still go out, since it is
        // what moves the cast on to StartAfterRollCast.
        ShowLineAni();
        return;
    }
    // The bait flies from the pole up into the pond, turning as it goes.
    engine::DOKill(rect);
    rect->SetAnchoredPosition({0, -500});
    rect->SetLocalEulerZ(0);
    // The flight may end after this object is gone, so the callback checks a Ref instead of
    // capturing this.
    engine::Ref<RollCastAni> self(this);
    engine::DOAnchorPos(rect, {0, 300}, kSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([self] {
            if (RollCastAni* ani = self.Get()) ani->ShowLineAni();
        });
    // 720 degrees is two full turns in the same time as the flight. Only the flight has a
    // completion callback, so ShowLineAni runs once per throw.
    engine::DOLocalRotate(rect, 720, kSeconds, engine::RotateMode::FastBeyond360).SetUpdate(true);
}

void RollCastAni::ShowLineAni() {
    // Handled by FishingPanel::StartAfterRollCast, which ignores it if isInFishing has been
    // cleared in the meantime.
    Post("FishingPanelStartAfterRollCast");
    gameObject()->SetActive(false);
}

// ------------------------------------------------------------------ end tip

namespace FishingPanelNS {

void FishEndTipUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    // The same node is bound twice, as the image to fade and as the button whose click closes the
    // tip.
    Bind(m_BkgImage, "Bkg");
    Bind(m_BkgButton, "Bkg");
    Bind(m_RimRect, "Rim");
    Bind(m_TitleImage, "Rim/Title");
    BindObject(m_HasFishPart, "Rim/HasFishPart");
    Bind(m_IconImage, "Rim/HasFishPart/Icon");
    Bind(m_NameText, "Rim/HasFishPart/Name");
    Bind(m_DescText, "Rim/HasFishPart/Desc");
    Bind(m_SizeText, "Rim/HasFishPart/Size");
    Bind(m_PriceText, "Rim/HasFishPart/Price");
    Bind(m_QualityText, "Rim/HasFishPart/Quality");
    BindObject(m_WithoutFish, "Rim/WithoutFish");
}

void FishEndTipUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_BkgButton->onClick().AddListener([this] { BkgClick(); });
    isShowEndTip = false;
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, "BiaoTi_FishEndTip", true);
    // The tip stays hidden until FishingPanel::GetFish opens it.
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

void FishEndTipUIGroup::OnOpen(const std::any& userData) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. That case and a null fish both lead to the view without a fish.
    const auto* fish = std::any_cast<std::shared_ptr<FishLogic>>(&userData);
    if (fish && *fish) {
        ShowFish(*fish);
    } else {
        shown.reset();
        m_HasFishPart->SetActive(false);
        m_WithoutFish->SetActive(true);
    }
    // A tween left from an earlier opening would go on writing the alpha and undo the reset to 0,
    // so it is stopped first; the same goes for the scale below.
    engine::DOKill(m_BkgImage);
    engine::Color c = m_BkgImage->color();
    c.a = 0;
    m_BkgImage->SetColor(c);
    engine::DOFade(m_BkgImage, 0.58f, 0.3f).SetEase(engine::Ease::Linear).SetUpdate(true);
    engine::DOKill(m_RimRect);
    m_RimRect->SetLocalScale({0, 0, 1});
    engine::DOScale(m_RimRect, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    isShowEndTip = true;
    // Each opening takes a new number. If the tip is closed and opened again before the wait is
    // over, the older timer finds a different number and leaves the newer guard in place.
    const int mine = ++opening;
    engine::Ref<engine::GameObject> go(EngineObject());
    // The values are passed as parameters, not captured, because a coroutine copies its parameters
    // into its own frame while a lambda's captures die with the temporary lambda. self is a raw
    // pointer, so go is tested before self is touched.
    CoroutineManager::Run(
        [](FishEndTipUIGroup* self, engine::Ref<engine::GameObject> go, int mine) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime(kGuardSeconds);
            if (go.Get() && self->opening == mine) self->isShowEndTip = false;
        }(this, go, mine));
}

void FishEndTipUIGroup::ShowFish(const std::shared_ptr<FishLogic>& fish) {
    shown = fish;
    m_HasFishPart->SetActive(true);
    m_WithoutFish->SetActive(false);
    // The sprite may arrive after the image is gone, hence the Ref. The native size can be taken
    // only once the sprite is set, so that is done in the callback.
    engine::Ref<engine::Image> icon(m_IconImage);
    fish->SetIconHelp(m_IconImage, [icon] {
        if (engine::Image* i = icon.Get()) i->SetNativeSize();
    });
    m_NameText->SetText(fish->Name());
    m_SizeText->SetText(GameText::Format(kWho, kEndTipSizeKey, {OneDecimal(fish->Size())}));
    m_DescText->SetText(fish->Description());
    m_PriceText->SetText(GameText::Format(
        kWho, kEndTipPriceKey, {GameMgr::GetValueChineseString(fish->GetEvalutionValue(false), true, 2)}));
    m_QualityText->SetText(GameText::Format(
        kWho, kEndTipQualityKey,
        {FishLogic::GetFishQuaColor(fish->FishQuality()), FishLogic::GetFishQuaName(fish->FishQuality())}));
}

// Clicks do nothing until the guard set in OnOpen has run out, so a tap left over from the fight
// cannot dismiss the result. The two messages cover different counts: no bait left leads to the
// shop, exactly one left leads to the bait banner.
void FishEndTipUIGroup::BkgClick() {
    if (isShowEndTip) return;
    Close({}, [] {});
    Post("FishingPanelJudgeOverFishing");
    Post("FishingPanelJudgeBaitCountAD");
}

}  // namespace FishingPanelNS

// ------------------------------------------------------------------ form

void FishingPanel::RegisterType() {
    UIFormType::Register<FishingPanel>();
}

// Each step of quality multiplies the variable part by 1.5: quality 0 gives 250, 1 gives 350 and 2
// gives 500.
float FishingPanel::FishPowerOf(int q) {
    return std::pow(1.5f, static_cast<float>(q)) * 200.0f + 50.0f;
}

// Values below 1 drop to 0, not to 1: 0.4 gives 0, 1 stays 1 and 104 gives 100. A strain that
// decays in small steps therefore settles at exactly zero.
float FishingPanel::ClampStrain(float strain) {
    if (strain > 100) return 100;
    if (strain < 1) return 0;
    return strain;
}

// Both edges count as inside. The small extra margin keeps float rounding from putting a strain
// that lies exactly on an edge outside.
bool FishingPanel::InArea(float strain, float centre) {
    return std::fabs(strain - centre) <= kAreaHalfWidth + 1e-4f;
}

void FishingPanel::InstallField() {
    UIFormRoot::InstallField();
    BindGroup(m_FishEndTipUIGroup, "FishEndTip");
    Bind(m_SymbolRect, "FishpondPart/FishpondBkg/Symbol");
    Bind(m_SymbolImage, "FishpondPart/FishpondBkg/Symbol");
    BindObject(m_SymbolWater, "FishpondPart/FishpondBkg/Symbol/SymbolWater");
    Bind(m_UnknownFishRect, "FishpondPart/FishpondBkg/UnknownFish");
    Bind(m_WaveAreaRect, "FishpondPart/FishpondBkg/WaveArea");
    BindObject(m_PowerBkg, "FishpondPart/PowerBkg");
    Bind(m_FishPowerProRect, "FishpondPart/PowerBkg/FishPowerBkg/FishPowerPro");
    Bind(m_FishPowerProcessImage, "FishpondPart/PowerBkg/FishPowerBkg/FishPowerProcess");
    BindObject(m_LineDuraBkg, "FishpondPart/LineDuraBkg");
    Bind(m_HookRect, "FishpondPart/LineDuraBkg/Hook");
    // Image (2) is the node's literal name in the path, space and brackets included, so renaming
    // it in the template breaks this binding.
    Bind(m_PerfectAreaRect, "FishpondPart/LineDuraBkg/Image (2)/PerfectArea");
    Bind(m_BaitInfoText, "FishpondPart/LineDuraBkg/BaitBkg/BaitInfo");
    BindObject(m_PolePart, "PolePart");
    Bind(m_PullButton, "PolePart/PoleBkg/Pull");
    Bind(m_PoleIconRect, "PolePart/PoleBkg/PoleIcon");
    Bind(m_StartTipImage, "PolePart/PoleBkg/StartTip");
    Bind(m_RimLineImage, "PolePart/PoleBkg/RimLine");
    Bind(m_LakePearlButton, "LakePearl");
    Bind(m_LakePearlCapacityText, "LakePearl/LakePearlCapacity");
    BindWidget(m_RollCastAni, "RollCastAni");
    Bind(m_CloseButton, "Close");
    BindObject(m_FishDebugPart, "FishpondPart/FishDebugPart");
    Bind(m_StartInfoText, "FishpondPart/FishDebugPart/StartInfo");
    Bind(m_InputPoleQua, "FishpondPart/FishDebugPart/InputPoleQua");
    Bind(m_InputLineQua, "FishpondPart/FishDebugPart/InputLineQua");
    Bind(m_InputFishQua, "FishpondPart/FishDebugPart/InputFishQua");
    Bind(m_StartByPreSetButton, "FishpondPart/FishDebugPart/StartByPreSet");
    Bind(m_ChangeDebugButton, "FishpondPart/ChangeDebug");
}

void FishingPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The listeners hold the form weakly through WhileLive, so a button does not keep a closed
    // form alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_PullButton->onClick().AddListener(
        WhileLive<FishingPanel>(self, [](FishingPanel& f) { f.PullButtonClick(); }));
    m_LakePearlButton->onClick().AddListener(
        WhileLive<FishingPanel>(self, [](FishingPanel& f) { f.LakePearlClick(); }));
    m_CloseButton->onClick().AddListener(
        WhileLive<FishingPanel>(self, [](FishingPanel& f) { f.CloseClick(); }));
    // The test presets stay out of players' builds.
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        engine::GameObject::Destroy(m_FishDebugPart);
        engine::GameObject::Destroy(m_ChangeDebugButton->gameObject());
        // The pointers are cleared because the objects behind them are being destroyed. Later code
        // relies on the nulls: StartAfterRollCast tests m_StartInfoText and ParseInt accepts a
        // null field.
        m_FishDebugPart = nullptr;
        m_StartInfoText = nullptr;
        m_InputPoleQua = m_InputLineQua = m_InputFishQua = nullptr;
        m_StartByPreSetButton = m_ChangeDebugButton = nullptr;
    } else {
        SetActive(m_FishDebugPart, false);
        SetActive(m_ChangeDebugButton, true);
        m_ChangeDebugButton->onClick().AddListener(WhileLive<FishingPanel>(
            self, [](FishingPanel& f) { f.SetActive(f.m_FishDebugPart, !f.m_FishDebugPart->activeSelf()); }));
        m_StartByPreSetButton->onClick().AddListener(WhileLive<FishingPanel>(self, [](FishingPanel& f) {
            if (f.isFishing) return;
            f.SetQuaByPreSetting();
            f.StartFishing();
        }));
    }
    // The names are the only link to the senders: RollCastAni posts
    // FishingPanelStartAfterRollCast, and the end tip posts the two Judge messages. A name changed
    // on one side alone stops that step without any compile error.
    RegisterUIMessageReceiver("FishingPanelPullClick", MessageReceiver::Of(this, &FishingPanel::PullClick));
    RegisterUIMessageReceiver("FishingPanelJudgeOverFishing",
                              MessageReceiver::Of(this, &FishingPanel::JudgeOverFishing));
    RegisterUIMessageReceiver("FishingPanelStartAfterRollCast",
                              MessageReceiver::Of(this, &FishingPanel::StartAfterRollCast));
    RegisterUIMessageReceiver("FishingPanelRefreshCapacityInfo",
                              MessageReceiver::Of(this, &FishingPanel::RefreshCapacityInfo));
    RegisterUIMessageReceiver("FishingPanelRecoverBaitCount",
                              MessageReceiver::Of(this, &FishingPanel::RecoverBaitCount));
    RegisterUIMessageReceiver("FishingPanelJudgeBaitCountAD",
                              MessageReceiver::Of(this, &FishingPanel::JudgeBaitCountAD));
    RegisterUIMessageReceiver("FishingPanelSetNextFishingExtraGuide",
                              MessageReceiver::Of(this, &FishingPanel::SetNextFishingExtraGuide));
    RegisterUIMessageReceiver("FishingPanelFishingExtraGuideOver",
                              MessageReceiver::Of(this, &FishingPanel::FishingExtraGuideOver));
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetLocalizedSprite(m_StartTipImage, "Btn_ThrowBait", true);
        res->SetLocalizedSprite(m_RimLineImage, "Btn_LaGan", true);
    }
    m_RollCastAni->SetLocalizedSprite();
    m_RollCastAni->gameObject()->SetActive(false);
}

void FishingPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Talent gifts are handed out before the count is drawn, so RefreshCapacityInfo below already
    // includes them.
    GetFishBySpTalent(kFishTalent);
    GetFishBySpTalent(kXianFishTalent);
    canSpawnWave = true;
    if (const auto* para = std::any_cast<BaseUICloseFinishAcPara>(&userData); para && para->CloseAc()) {
        // An action still waiting from an earlier opening is kept and runs before the new one.
        // OverFishing later passes the combined action to the shop, so nothing in this file calls
        // it directly.
        auto before = std::move(finishAc);
        auto next = para->CloseAc();
        finishAc = [before, next] {
            if (before) before();
            next();
        };
    }
    // Waits in this form use real seconds and its tweens are set with SetUpdate(true), so they do
    // not depend on game time running. A new tween or wait here should do the same.
    IGameMgr::Current().ChangeTimePauseState(true);
    ResetPara();
    isInFishing = false;
    isShowEndTip = false;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) player->SetLakePearl();
    // Every opening starts with full bait as given by the pearl, which is why SetLakePearl comes
    // first. Without a player or a pearl there is a single bait.
    curBaitCount = player && player->LakePearl() ? player->LakePearl()->BaitCount() : 1;
    RefreshCapacityInfo();
    RefreshBaitText();
    if (player && !GuidePanel::IsFinished(*player, GuideType::Fishing))
        GuidePanel::Request(GuideType::Fishing);
    SetActive(m_PolePart, true);
    SetActive(m_PowerBkg, false);
    SetActive(m_LineDuraBkg, false);
    SetActive(m_StartTipImage, true);
    m_RollCastAni->gameObject()->SetActive(false);
    PushBackKey(*this, &FishingPanel::m_CloseButton);
    StartWaves();
}

void FishingPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // Tweens are not part of the stopped routine groups, so raising run_ is what makes their
    // pending callbacks give up.
    ++run_;
    canSpawnWave = false;
    isInFishing = false;
    isFishing = false;
    canPull = false;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    CoroutineManager::StopSpecificCoroutine(kWavesGroup);
    if (m_FishEndTipUIGroup && m_FishEndTipUIGroup->EngineObject() &&
        m_FishEndTipUIGroup->EngineObject()->activeSelf())
        m_FishEndTipUIGroup->Close({}, [] {});
    UIFormRoot::OnClose(userData, closeComplete);
}

// Does nothing unless the player has the talent and its first special reward lists weights. Each
// fish takes two draws: a quality by weight, then a random fish of that quality.
void FishingPanel::GetFishBySpTalent(int talentId) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !HasTalent(*player, talentId)) return;
    const float n =
        talentId == kFishTalent ? player->SpTalentGetFishCount() : player->SpTalentGetXianFishCount();
    auto talent = ConfigDataMgr::GetTalentById(talentId);
    if (!talent || talent->SpecialRewards.empty() ||
        talent->SpecialRewards.front().GetFishPowerList.empty()) {
        engine::Log::Warning("FishingPanel: talent " + std::to_string(talentId) +
                             " has no fish weights in its first special reward; it gives no fish");
        return;
    }
    const auto& list = talent->SpecialRewards.front().GetFishPowerList;
    std::vector<float> weights;
    // Weights are copied in list order, so the index that is drawn fits both lists.
    for (const auto& e : list) weights.push_back(e.power);
    Config::FishQuality last = Config::FishQuality::Normal;
    // The count is a float, so a fraction adds one more turn: 2.5 runs for i = 0, 1 and 2, while 0
    // runs none.
    for (int i = 0; static_cast<float>(i) < n; ++i) {
        const int pick = GameMgr::RandValueBaseWeightHelp(weights);
        // The clamp keeps any drawn index inside the list. The list is known not to be empty here,
        // so the upper bound is at least 0.
        last = list[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(list.size()) - 1))].Quality;
        auto row = ConfigDataMgr::GetRandFishDataByQua(last);
        if (!row) continue;
        auto fish = std::make_shared<FishLogic>();
        fish->Init(*row);
        player->GetFish(fish, true, true);
    }
    Toast(GameText::Format(kWho, kTalentGiftKey, {n, FishLogic::GetFishQuaName(last)}), true);
}

// Puts values and pictures back to the state before a cast. Each moving part has its tween stopped
// before it is placed, since a running tween would carry it off again. It leaves isInFishing and
// run_ alone, so callers must set those themselves.
void FishingPanel::ResetPara() {
    isFishing = false;
    canPull = false;
    // The full scale of the strain, by which DrawHook and DrawArea divide; it must not be zero.
    lineDura = 100;
    fishPower = 0;
    curLineDura = 50;
    curFishPower = 0;
    m_SymbolImage->SetFillAmount(1);
    engine::DOKill(m_SymbolRect);
    m_SymbolRect->SetAnchoredPosition(kFloatStart);
    engine::DOKill(m_FishPowerProRect);
    m_FishPowerProRect->SetAnchoredPosition({0, 0});
    m_FishPowerProcessImage->SetFillAmount(0);
    engine::DOKill(m_HookRect);
    m_HookRect->SetAnchoredPosition({-160, 20});
    fishRunTimer = kEscapeSeconds;
    moveToRight = true;
    // Agrees with the position set below: 70 / 100 * 960 - 480 = 192, the formula DrawArea uses.
    perfectCenterValue = 70;
    engine::DOKill(m_PerfectAreaRect);
    m_PerfectAreaRect->SetAnchoredPosition({192, 3});
    engine::DOKill(m_UnknownFishRect);
    m_UnknownFishRect->SetAnchoredPosition(kShadowStart);
    SetActive(m_UnknownFishRect, true);
    SetActive(m_SymbolWater, false);
}

// Shows the number of fish kept over the capacity, such as 3/20. Without a pearl the capacity
// reads 0, the same value StartFishing treats as full.
void FishingPanel::RefreshCapacityInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const int cap = player->LakePearl() ? player->LakePearl()->Capacity() : 0;
    SetText(m_LakePearlCapacityText, std::to_string(player->Fishes().size()) + "/" + std::to_string(cap));
}

void FishingPanel::RefreshBaitText() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int full = player && player->LakePearl() ? player->LakePearl()->BaitCount() : 1;
    SetText(m_BaitInfoText, GameText::Format(kWho, kBaitKey, {curBaitCount, full}));
}

// One button does two jobs. With no cast under way it throws the bait, and in the fight each press
// is a pull. In between, while the bait flies or the fish is still nibbling, a press does nothing.
void FishingPanel::PullButtonClick() {
    if (isShowEndTip) return;
    if (!isFishing) {
        if (isInFishing) return;
        SetQua();
        StartFishing();
    } else if (canPull) {
        PullClick();
    }
}

void FishingPanel::LakePearlClick() {
    PlaySound(19);
    if (isInFishing) {
        Toast(GameText::GS(kBusyKey));
        return;
    }
    if (CoreHotFix::UI) CoreHotFix::UI->Open<LakePearl>(OpenMode::Cover);
}

// Closing leads through the shop, not straight out. A cast that is under way is dropped first, and
// the bait it used is not given back.
void FishingPanel::CloseClick() {
    PlaySound(19);
    ForceEndFishing();
    OverFishing();
}

// The quality of the fish is fixed at the cast. It sets the strength of the fight, and GetFish
// later draws a fish of this same quality.
void FishingPanel::SetQua() {
    fishQua = static_cast<int>(ConfigDataMgr::GetRandFishQuaByWeight());
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    lineQua = player ? player->LineLv() : 0;
    poleQua = player ? player->PoleLv() : 0;
}

// The fish quality is held within 0 to 2: 7 becomes 2, and -1 or unreadable text becomes 0. Line
// and pole are taken as typed, with 0 for unreadable text.
void FishingPanel::SetQuaByPreSetting() {
    bool ok = false;
    const int fish = ParseInt(m_InputFishQua, ok);
    fishQua = ok && fish >= 1 ? std::min(fish, 2) : 0;
    lineQua = ParseInt(m_InputLineQua, ok);
    poleQua = ParseInt(m_InputPoleQua, ok);
}

void FishingPanel::StartFishing() {
    ResetPara();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    player->SetLakePearl();
    const int cap = player->LakePearl() ? player->LakePearl()->Capacity() : 0;
    // Checked before any bait is spent, so a full pearl costs nothing: with capacity 20 and 20
    // fish the room is 0 and the cast stops here.
    if (cap - static_cast<int>(player->Fishes().size()) <= 0) {
        Toast(GameText::GS(kFullKey));
        return;
    }
    // Must be set before Play. If the animation has no icon it posts its message at once, and
    // StartAfterRollCast ignores that message while this flag is false.
    isInFishing = true;
    // Opens a new run; callbacks still pending from an earlier cast no longer match it.
    ++run_;
    --curBaitCount;
    RefreshBaitText();
    SetActive(m_PolePart, false);
    m_RollCastAni->gameObject()->SetActive(true);
    m_RollCastAni->Play();
    PlaySound(kCast);
    Post("SpeedUpPanelCloseAndReset");
}

// Second stage of the cast, reached by message when the throw has been shown. The test drops a
// message that arrives after the cast was called off.
void FishingPanel::StartAfterRollCast() {
    if (!isInFishing) return;
    SetActive(m_StartTipImage, false);
    fishPower = FishPowerOf(fishQua);
    if (m_StartInfoText)
        SetText(m_StartInfoText, GameText::Format(kWho, kTestInfoKey, {fishQua, lineQua, poleQua}));
    isFishing = true;
    curLineDura = 50;
    curFishPower = fishPower;
    clickcCount = 0;
    engine::DOKill(m_SymbolImage);
    // The delay of 1.0 plus 0.2 seconds ends together with the float's fall of 1.2 seconds, so the
    // float sinks to four fifths just as it lands. Change the two timings together.
    engine::DOFillAmount(m_SymbolImage, 0.8f, 0.2f)
        .SetDelay(1.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    engine::DOKill(m_SymbolRect);
    std::weak_ptr<UIBase> self = weak_from_this();
    // Copied now, so the callback can tell this cast from a later one on the same form.
    const int run = run_;
    engine::DOAnchorPosY(m_SymbolRect, -850, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, run] {
            auto form = LiveForm<FishingPanel>(self);
            if (!form || form->run_ != run || !form->isFishing) return;
            PlaySound(kFloatLands);
            form->Approach();
        });
}

void FishingPanel::Approach() {
    SetActive(m_UnknownFishRect, true);
    nibbles = engine::Random::Range(1, 4);
    CoroutineManager::Run(kRoutineGroup, Nibbles(weak_from_this(), run_));
}

// Plays the approach: the shadow swims in to 150 and back to 80, as often as nibbles says, and the
// last return starts the fight. With two nibbles the first reaches the float at 3.0 seconds, the
// next round begins at 4.4, the count hits 0 at 5.1 and the fight starts at 5.8.
engine::Routine FishingPanel::Nibbles(std::weak_ptr<UIBase> weak, int run) {
    bool first = true;
    while (true) {
        auto form = LiveForm<FishingPanel>(weak);
        if (!form || form->run_ != run || !form->isFishing || form->nibbles <= 0) co_return;
        engine::Log::Debug("UnkonwnFishAni");
        const float in = first ? 3.0f : 0.7f;
        engine::DOKill(form->m_UnknownFishRect);
        engine::DOAnchorPosX(form->m_UnknownFishRect, 150, in)
            .SetEase(first ? engine::Ease::InCubic : engine::kDefaultEase)
            .SetUpdate(true)
            .OnComplete([weak, run] {
                auto f = LiveForm<FishingPanel>(weak);
                if (!f || f->run_ != run || !f->isFishing) return;
                --f->nibbles;
                // Decided here and carried along, so the return swim acts on the count as it was
                // when this nibble ended.
                const bool last = f->nibbles <= 0;
                engine::DOAnchorPosX(f->m_UnknownFishRect, 80, 0.7f)
                    .SetUpdate(true)
                    .OnComplete([weak, run, last] {
                        auto g = LiveForm<FishingPanel>(weak);
                        if (!g || g->run_ != run || !g->isFishing) return;
                        g->ShowWave({0, -186}, 1);
                        if (last) {
                            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
                            // The extra guide runs only for a player who has not finished it;
                            // otherwise the fight starts straight away.
                            g->StartFishingGame(player &&
                                                !GuidePanel::IsFinished(*player, GuideType::FishingExtra));
                        }
                    });
            });
        // Lets go of the form before waiting. A strong pointer kept in the routine's frame would
        // hold a closed form alive for the whole wait.
        form.reset();
        // Covers the swim in and back before the next round: 3.7 seconds of movement within 4.4
        // the first time, then exactly 1.4. The count has already dropped halfway through, so the
        // check at the top of the loop sees the new value.
        co_yield engine::WaitForSecondsRealtime(first ? 3.0f + 1.4f : 1.4f);
        first = false;
    }
}

// Shows the gauges and starts the fight, or in the guide shows them standing still. In that case
// the routines wait until FishingExtraGuideOver starts them.
void FishingPanel::StartFishingGame(bool inGuide) {
    if (inGuide) {
        canPull = false;
        // Moves only the pictures. By the formulas of DrawArea and DrawHook they stand for a
        // centre of about 85 and a strain of about 26, clearly apart. The real values are
        // untouched, and the first FishStep draws from those again.
        m_PerfectAreaRect->SetAnchoredPosition({335, m_PerfectAreaRect->anchoredPosition().y});
        m_HookRect->SetAnchoredPosition({230, m_HookRect->anchoredPosition().y});
        GuidePanel::Request(GuideType::FishingExtra);
    }
    perfectAreaMoveTimer = engine::Random::Range(0.8f, 2.5f);
    perfectAreaWaitTimer = engine::Random::Range(0.3f, 0.8f);
    SetActive(m_SymbolWater, true);
    SetActive(m_PolePart, true);
    SetActive(m_PowerBkg, true);
    SetActive(m_LineDuraBkg, true);
    if (!inGuide) StartPullWithFish();
}

void FishingPanel::StartPullWithFish() {
    // Set before the routines start, because FloatMove ends as soon as it finds canPull false.
    canPull = true;
    CoroutineManager::Run(kRoutineGroup, FishLoop(weak_from_this(), run_));
    CoroutineManager::Run(kRoutineGroup, FloatMove(weak_from_this(), run_));
}

void FishingPanel::FishingExtraGuideOver() {
    // canPull is already true once the fight runs, so a repeated message cannot start a second
    // pair of routines, which would double the speed of the fight.
    if (!isFishing || canPull) return;
    StartPullWithFish();
}

// The second picture of the guide: hook at 320 and area at -320 both stand for about 16.7, so the
// hook now lies on the centre of the area. As before, only the pictures move.
void FishingPanel::SetNextFishingExtraGuide() {
    m_PerfectAreaRect->SetAnchoredPosition({-320, m_PerfectAreaRect->anchoredPosition().y});
    m_HookRect->SetAnchoredPosition({320, m_HookRect->anchoredPosition().y});
}

// Drifts the float to a new random x every second while the fight lasts. This is only for show:
// nothing in FishStep reads the float's position.
engine::Routine FishingPanel::FloatMove(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = LiveForm<FishingPanel>(weak);
        if (!form || form->run_ != run || !form->canPull) co_return;
        const float x = engine::Random::Range(-150.0f, 150.0f);
        engine::DOKill(form->m_SymbolRect);
        engine::DOAnchorPosX(form->m_SymbolRect, x, 1).SetEase(engine::Ease::Linear).SetUpdate(true);
        engine::DOKill(form->m_UnknownFishRect);
        // Keeps the shadow 80 to the right of the float, the same distance at which the nibbles
        // ended with the float at 0. A float sent to -150 takes the shadow to -70.
        engine::DOAnchorPosX(form->m_UnknownFishRect, x + 80, 1)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true);
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
    }
}

// The clock of the fight. EndFishing raises run_, so the loop ends at its next waking. Each turn
// counts as exactly kStep, however long the wait really took.
engine::Routine FishingPanel::FishLoop(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = LiveForm<FishingPanel>(weak);
        if (!form || form->run_ != run || !form->isInFishing || !form->isFishing) co_return;
        form->FishStep();
        form.reset();
        co_yield engine::WaitForSecondsRealtime(kStep);
    }
}

// One step of the fight: move the area, test the strain against it, then wear down either the fish
// or the time it has left. The strain sinks in every step, so the player has to keep pulling to
// stay in the area, but not so often that the line breaks.
void FishingPanel::FishStep() {
    if (!isInFishing || !canPull) return;
    // Moving and resting take turns. The rest timer runs only once the move timer is used up, and
    // when it ends both are drawn anew.
    if (perfectAreaMoveTimer > 0) {
        perfectAreaMoveTimer -= kStep;
        if (moveToRight) {
            perfectCenterValue += 0.75f;
            // Turns round at the bound: from 70, step 26 reaches 89.5, step 27 would give 90.25
            // and is set to 90, and the next step goes down. The lower bound of 10 works the same
            // way.
            if (perfectCenterValue > 90) {
                perfectCenterValue = 90;
                moveToRight = false;
            }
        } else {
            perfectCenterValue -= 0.75f;
            if (perfectCenterValue < 10) {
                perfectCenterValue = 10;
                moveToRight = true;
            }
        }
        DrawArea();
    } else {
        perfectAreaWaitTimer -= kStep;
        if (perfectAreaWaitTimer <= 0) {
            perfectAreaMoveTimer = engine::Random::Range(0.8f, 2.5f);
            perfectAreaWaitTimer = engine::Random::Range(0.3f, 0.8f);
        }
    }
    // The strain may have fallen below 0 in the last step; it is brought back into range before it
    // is compared.
    curLineDura = ClampStrain(curLineDura);
    const bool inArea = InArea(curLineDura, perfectCenterValue);
    const float pull = FishPullOf(fishQua);
    // Outside the area the fish loses no strength and its escape timer runs instead. Neither is
    // made good later in the fight: strength does not come back, and time spent outside adds up
    // over the whole cast.
    float reel = 0;
    if (inArea)
        reel = ReelOf(fishQua, lineQua);
    else
        fishRunTimer -= kStep;
    curFishPower -= reel * kStep;
    curLineDura -= pull * kStep;
    // Less than 1 counts as beaten, so a tiny remainder does not prolong the fight.
    if (curFishPower < 1) {
        curFishPower = 0;
        EndFishing(true);
    } else if (fishRunTimer <= 0) {
        // Sends the hook to the slack end when it is drawn below.
        curLineDura = 0;
        EndFishing(false);
        Toast(GameText::GS(kFishRanKey));
    }
    // Also runs after the fight has ended in this step, so hook and bar come to rest at their
    // final values.
    DrawHook(kStep);
    DrawPower();
}

// One pull, from the button or from the FishingPanelPullClick message. The message does not pass
// the button's checks, so they are made again here.
void FishingPanel::PullClick() {
    if (!isFishing || !canPull || !isInFishing) return;
    PlaySound(kPull);
    ++clickcCount;
    curLineDura += PullOf(poleQua);
    // The line breaks above 99, not only at 100: a strain of 94 with a pull of 6 gives 100 and
    // loses the fish, while a pull of 5 gives 99 and holds.
    if (curLineDura > 99) {
        curLineDura = 100;
        EndFishing(false);
        Toast(GameText::GS(kLineBrokeKey));
        PlaySound(kLineBreaks);
    }
    DrawHook(0.4f);
}

void FishingPanel::DrawHook(float seconds) {
    // Only the drawn value is clamped; curLineDura stays as it is.
    const float s = ClampStrain(curLineDura);
    engine::DOKill(m_HookRect);
    // Strain runs from right to left: 0 gives 480, 50 gives 0 and 100 gives -480. DrawArea has the
    // opposite sign, so a change to the scale or direction of one must be matched in the other.
    engine::DOAnchorPosX(m_HookRect, s / lineDura * -960.0f + 480.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    engine::DOKill(m_PoleIconRect);
    // The pole goes from 270 at no strain to -270 at full strain and takes three times as long, so
    // it trails behind the hook.
    engine::DOAnchorPosY(m_PoleIconRect, s * -540.0f / lineDura + 270.0f, seconds * 3)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

// Maps the centre to x with 9.6 units per point: 10 gives -384, 70 gives 192 and 90 gives 384.
// Each move lasts one step, so the next one takes over where it ends.
void FishingPanel::DrawArea() {
    engine::DOKill(m_PerfectAreaRect);
    engine::DOAnchorPosX(m_PerfectAreaRect, perfectCenterValue / lineDura * 960.0f - 480.0f, kStep)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

void FishingPanel::DrawPower() {
    // The share of strength already worn down: with 100 of 250 left it is 0.6, which puts the
    // marker at 438 and fills the bar to 0.6. Before a cast fishPower is 0, and the test avoids
    // dividing by it.
    const float p = fishPower > 0 ? (fishPower - curFishPower) / fishPower : 0;
    engine::DOKill(m_FishPowerProRect);
    engine::DOAnchorPosY(m_FishPowerProRect, p * 730.0f, kStep).SetEase(engine::Ease::Linear).SetUpdate(true);
    engine::DOKill(m_FishPowerProcessImage);
    engine::DOFillAmount(m_FishPowerProcessImage, p, kStep).SetEase(engine::Ease::Linear).SetUpdate(true);
}

// Closes a cast, won or lost, and makes the form ready for the next. The flags are cleared before
// the result is handled, since that may open the tip or leave for the shop.
void FishingPanel::EndFishing(bool isSuc) {
    isInFishing = false;
    // Stops the fight routines and any tween callbacks of this cast.
    ++run_;
    SetActive(m_PowerBkg, false);
    SetActive(m_LineDuraBkg, false);
    // Blocks the pull button for one second, so a player still tapping does not cast again by
    // accident.
    isShowEndTip = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    // The weak pointer is a parameter, not a capture, so it is copied into the routine's frame and
    // outlives the temporary lambda.
    CoroutineManager::Run([](std::weak_ptr<UIBase> weak) -> engine::Routine {
        co_yield engine::WaitForSecondsRealtime(1.0f);
        if (auto f = LiveForm<FishingPanel>(weak)) f->isShowEndTip = false;
    }(self));
    isFishing = false;
    canPull = false;
    SetActive(m_SymbolWater, false);
    SetActive(m_UnknownFishRect, false);
    engine::DOKill(m_UnknownFishRect);
    m_UnknownFishRect->SetAnchoredPosition(kShadowStart);
    engine::DOKill(m_SymbolRect);
    m_SymbolRect->SetAnchoredPosition(kFloatStart);
    SetActive(m_PolePart, true);
    if (isSuc) {
        PlaySound(kCaught);
        // Opens the tip, and the bait is judged only when the player clicks that away. A lost fish
        // has no tip, so the other branch judges the bait at once.
        GetFish();
        RefreshCapacityInfo();
    } else {
        JudgeOverFishing();
        if (curBaitCount > 0) JudgeBaitCountAD();
    }
    SetActive(m_StartTipImage, true);
    // The ripples ended themselves when the fight began, so they are started again. canPull has to
    // be false by now or the new routine would stop at its first check.
    StartWaves();
}

// Draws a fish of the quality fixed at the cast, gives it to the player and shows it. If there is
// no row or no player the pointer stays null, and the tip opens in its view without a fish.
void FishingPanel::GetFish() {
    std::shared_ptr<FishLogic> fish;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto row = ConfigDataMgr::GetRandFishDataByQua(static_cast<Config::FishQuality>(fishQua));
    if (row && player) {
        fish = std::make_shared<FishLogic>();
        fish->Init(*row);
        player->GetFish(fish, true, true);
        FishLogic::TriggerEffectOnFished(row.get());
    }
    // The value must be exactly a shared_ptr to FishLogic, because the tip's any_cast matches no
    // other type.
    m_FishEndTipUIGroup->Open(std::any(fish));
}

// Drops a cast without a result: no fish, no tip and no bait returned. Raising run_ silences
// whatever the cast had started.
void FishingPanel::ForceEndFishing() {
    ++run_;
    ResetPara();
    isInFishing = false;
    SetActive(m_PowerBkg, false);
    SetActive(m_LineDuraBkg, false);
    SetActive(m_SymbolWater, false);
    // Has to come after ResetPara, which turns the shadow on.
    SetActive(m_UnknownFishRect, false);
    m_RollCastAni->gameObject()->SetActive(false);
    SetActive(m_StartTipImage, true);
}

void FishingPanel::OverFishing() {
    if (!CoreHotFix::UI) return;
    std::weak_ptr<UIBase> self = weak_from_this();
    // Declared as std::function on purpose: std::any keeps the exact type, so passing the bare
    // lambda would store a different one. The form is held weakly, and if it is gone by the time
    // this runs the shop still opens, only without a close action.
    std::function<void()> covered = [self] {
        auto form = LiveForm<FishingPanel>(self);
        ShopUICloseFinishAcPara para;
        para.SetShopType(Config::ShopType::Fish);
        if (form && form->finishAc) {
            para.SetCloseAc(std::move(form->finishAc));
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly and the action cannot run twice.
            form->finishAc = {};
        }
        if (CoreHotFix::UI) {
            CoreHotFix::UI->Open<FishShop>(OpenMode::Cover, std::any(para));
            CoreHotFix::UI->Close<FishingPanel>();
        }
    };
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(covered));
}

// Leaves for the shop once no bait is left. Called directly after a lost fish, and by message
// after the tip of a caught one.
void FishingPanel::JudgeOverFishing() {
    if (curBaitCount <= 0) OverFishing();
}

// Refills to the full count, so the same number serves as both the current and the full figure.
void FishingPanel::RecoverBaitCount() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    curBaitCount = player && player->LakePearl() ? player->LakePearl()->BaitCount() : 1;
    SetText(m_BaitInfoText, GameText::Format(kWho, kBaitKey, {curBaitCount, curBaitCount}));
}

void FishingPanel::JudgeBaitCountAD() {
    // Only the last remaining bait brings up the offer; at 0 JudgeOverFishing has already led
    // away.
    if (curBaitCount != 1) return;
    // The banner grants the bait itself ("FishingPanelRecoverBaitCount"); the next cast closes it.
    if (ADMgr* mgr = ADMgr::Instance()) mgr->ShowADBaitCount();
}

void FishingPanel::ShowWave(engine::Vector2 at, float scale) {
    // The ripple is loaded asynchronously and the area may be gone when it arrives. In that case
    // the new object is destroyed, as nothing else would remove it.
    engine::Ref<engine::RectTransform> area(m_WaveAreaRect);
    auto handle = UITemplateLoader::Instantiate(kWaveTemplate, m_WaveAreaRect->gameObject());
    handle.OnCompleted([area, at, scale](const auto& done) {
        engine::GameObject* go = done.IsValid() ? done.Result() : nullptr;
        if (!go) return;
        if (!area.Get()) {
            engine::GameObject::Destroy(go);
            return;
        }
        auto* rect = engine::RectTransform::Of(go);
        if (!rect) return;
        rect->SetAnchoredPosition(at);
        // Starts at three tenths of its final size: a scale of 1 grows from 0.3 to 1 while it
        // fades over the same 1.2 seconds.
        rect->SetLocalScale({scale * 0.3f, scale * 0.3f, 1});
        // A ring spreads and fades, then goes.
        engine::Ref<engine::GameObject> ref(go);
        engine::DOScale(rect, scale, 1.2f).SetEase(engine::Ease::OutQuad).SetUpdate(true);
        if (auto* image = go->GetComponent<engine::Image>())
            engine::DOFade(image, 0, 1.2f).SetUpdate(true).OnComplete([ref] {
                if (engine::GameObject* g = ref.Get()) engine::GameObject::Destroy(g);
            });
    });
}

void FishingPanel::StartWaves() {
    // Stops an earlier routine first, so repeated calls from OnOpen and EndFishing do not pile up
    // ripples.
    CoroutineManager::StopSpecificCoroutine(kWavesGroup);
    CoroutineManager::Run(kWavesGroup, Waves(weak_from_this(), 0));
}

engine::Routine FishingPanel::Waves(std::weak_ptr<UIBase> weak, int) {
    while (true) {
        // Waits before looking up the form, and the pointer found below is dropped at the end of
        // each turn, so no form is held during the wait.
        co_yield engine::WaitForSecondsRealtime(engine::Random::Range(1.5f, 3.0f));
        auto form = LiveForm<FishingPanel>(weak);
        // Ends for good when the fight begins; EndFishing starts a new routine afterwards.
        if (!form || !form->canSpawnWave || form->canPull) co_return;
        form->ShowWave({static_cast<float>(engine::Random::Range(-475, 475)),
                        static_cast<float>(engine::Random::Range(-340, 340))},
                       engine::Random::Range(0.7f, 1.3f));
    }
}

// Puts the form in the middle of a fight with chosen values. It starts no routine and leaves the
// timers and lineDura as they were, so steps and pulls have to be made by the caller.
void FishingPanel::SetStateForTest(float strain, float centre, bool right, int fish, int line, int pole) {
    curLineDura = strain;
    perfectCenterValue = centre;
    moveToRight = right;
    fishQua = fish;
    lineQua = line;
    poleQua = pole;
    fishPower = FishPowerOf(fish);
    curFishPower = fishPower;
    isInFishing = true;
    isFishing = true;
    canPull = true;
}

}  // namespace Halvoran
