/*
 * Shows what the room has gathered and lets the player claim it. Opening starts a coroutine that
 * builds the exp widget and then the life widget from a template, while signal links keep the
 * amounts and the years current. Since loading can outlast the form, run_ numbers each round of
 * creation, and DestroyRewards raises it so that late results are discarded. OnClose drops the
 * links and releases the widgets, and OnOpen clears leftovers before building anew.
 */
#include "game/cultivation/PowerTransRoom.h"

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::RewardType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "PowerTransRoom";
constexpr const char* kExpTitleKey = "[PowerTransRewardUI.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kLifeTitleKey = "[PowerTransRewardUI.e242870f3671b87eeabbc714361f22a6]";
constexpr const char* kLifeCountKey = "[PowerTransRewardUI.09f2aa8019ca07b9c3426e28b9489d37]";
constexpr const char* kYearsKey = "[PowerTransRoomLogic.41277630162b8f5811c300874c7bacac]";
constexpr const char* kClaimToastKey = "[PowerTransRoomLogic.a9d7bd8205f0453606414636c3be2abe]";
constexpr const char* kExpIcon = "TaiJi";
constexpr const char* kLifeIcon = "ShouYuanBiaoZhi";
constexpr float kOpenSeconds = 0.2f;

// The reward widgets and the claim toast both format through this, so an amount reads the same in
// both places.
std::string Amount(double value) {
    return GameMgr::GetValueChineseString(value, true, 2);
}

}  // namespace

// ---------------------------------------------------------------- reward widget

void PowerTransRewardUI::Init(Config::RewardType type) {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    txtTitle = WidgetChild<engine::Text>(this, "Title");
    txtCount = WidgetChild<engine::Text>(this, "Count");
    // RefreshRewardValue chooses its icon, title and amount by rewardType, so the type has to be
    // stored first.
    rewardType = type;
    RefreshRewardValue();
}

// Exp is an "X" followed by the amount and life fills a text template; other types give an empty
// string.
std::string PowerTransRewardUI::CountText(Config::RewardType type, double value) {
    if (type == Config::RewardType::Exp) return "X" + Amount(value);
    if (type == Config::RewardType::RealLife)
        return BagCommon::FillText("PowerTransRewardUI", GameText::GS(kLifeCountKey), {Amount(value)});
    return {};
}

// Reads the amount from the player on each call instead of keeping a copy, so it can be called
// after any change. Without a player, or for another reward type, the widget is left untouched.
void PowerTransRewardUI::RefreshRewardValue() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const bool exp = rewardType == Config::RewardType::Exp;
    if (!exp && rewardType != Config::RewardType::RealLife) return;
    if (imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, exp ? kExpIcon : kLifeIcon);
    SetText(txtTitle, GameText::GS(exp ? kExpTitleKey : kLifeTitleKey));
    SetText(txtCount, CountText(rewardType,
                                exp ? player->PowerTransRoomGetExp() : player->PowerTransRoomGetRealLife()));
}

// ---------------------------------------------------------------- the room

void PowerTransRoom::RegisterType() {
    UIFormType::Register<PowerTransRoom>();
}

void PowerTransRoom::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_RewardContentRectTransform, "Rim/RewardBkg/Scroll View/Viewport/RewardContent");
    Bind(m_GetRewardButton, "Rim/RewardBkg/GetReward");
    Bind(m_PassedYearsText, "Rim/RewardBkg/HasPassedRim/PassedYears");
    Bind(m_PowerTransRoomCanvasGroup, "");
    Bind(m_RimRectTransform, "Rim");
}

void PowerTransRoom::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([this] { CloseClick(); });
    m_GetRewardButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        GetPowerTransRommRewards();
    });
}

void PowerTransRoom::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Clears what an earlier opening may have left and starts a new run number, which
    // CreateRewards then passes on.
    DestroyRewards();
    CreateRewards();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        // The links stay connected until OnClose drops them. They may fire before the widgets
        // exist; that does no harm, because a widget reads the current amounts when it is made.
        expLink.Connect(player->OnPowerTransRoomGetExp, [this](double v) { RefreshRewardsExp(v); });
        lifeLink.Connect(player->OnPowerTransRoomGetRealLife,
                         [this](double v) { RefreshRewardsRealLife(v); });
        yearsLink.Connect(player->OnPowerTransRoomEffectYears,
                          [this](float years) { RefreshPowerTransRoomEffectYears(years); });
        // Raises the signal by hand so that the years text is filled at once through the normal
        // handler; other listeners of the signal are called as well.
        player->OnPowerTransRoomEffectYears.Invoke(player->PowerTransRoomEffectYears());
    }
    // Starts invisible and at a fifth of the size, then both tweens reach the full value together
    // after 0.2 seconds.
    m_PowerTransRoomCanvasGroup->SetAlpha(0);
    m_RimRectTransform->SetLocalScale(engine::Vector3{0.2f, 0.2f, 0.2f});
    engine::DOScale(m_RimRectTransform, 1.0f, kOpenSeconds).SetEase(engine::Ease::Linear);
    engine::DOFade(m_PowerTransRoomCanvasGroup, 1, kOpenSeconds).SetEase(engine::Ease::Linear);
    PushBackKey(*this, &PowerTransRoom::CloseClick);
}

void PowerTransRoom::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // The links go before the widgets, so no room event can reach a widget that is being released.
    expLink.Drop();
    lifeLink.Drop();
    yearsLink.Drop();
    DestroyRewards();
}

void PowerTransRoom::CreateRewards() {
    // Forget lets OnOpen go on without waiting. The run number is passed by value, so the
    // coroutine can later tell whether its round is still the current one.
    CreateBoth(run_).Forget();
}

// The weak reference is taken before the first wait, because the form may be destroyed during it;
// afterwards the work goes through the form that LiveForm returns, not through this. If the exp
// widget fails, the life widget is not attempted.
engine::Task<> PowerTransRoom::CreateBoth(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Exp first: the life widget is made once the exp widget is.
    if (!co_await CreateRewardHelp(RewardType::Exp, run)) co_return;
    auto form = LiveForm<PowerTransRoom>(self);
    if (!form) co_return;
    co_await form->CreateRewardHelp(RewardType::RealLife, run);
}

// Loads one widget under the reward content and registers it with the form. After the wait only
// locals and the re-acquired form are used.
engine::Task<bool> PowerTransRoom::CreateRewardHelp(RewardType type, int run) {
    if (!m_RewardContentRectTransform) co_return false;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_RewardContentRectTransform->gameObject());
    auto handle = UITemplateLoader::Instantiate(kRewardTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<PowerTransRoom>(self);
    // The result is unwanted if the form is gone, its round is over or the container was
    // destroyed. The first opening runs as round 1; if it closes during loading, DestroyRewards
    // makes run_ 2, so the late object is released here and not added to a closed form.
    if (!form || run != form->run_ || !content.Get()) {
        if (handle.IsValid()) handle.Release();
        co_return false;
    }
    if (!go) {
        engine::Log::Error(std::string("PowerTransRoom: the reward template \"") + kRewardTemplate +
                           "\" could not be made");
        co_return false;
    }
    // Storing the handle gives the form the duty to release the object, which DestroyRewards does.
    form->handles.push_back(handle);
    go->SetName(type == RewardType::Exp ? "ExpReward" : "LifeReward");
    auto* ui = form->GetOrAddComponect<PowerTransRewardUI>(go);
    ui->Init(type);
    form->rewards.push_back(ui);
    co_return true;
}

// Raising run_ turns away creations still in flight. The handles are then released, newest first,
// and the raw pointers in rewards are cleared with them because their objects are gone.
void PowerTransRoom::DestroyRewards() {
    ++run_;
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    handles.clear();
    rewards.clear();
}

// There is at most one widget per type, so the search stops at the first match; if that widget is
// not made yet, nothing happens.
void PowerTransRoom::RefreshRewardsByType(RewardType type) {
    for (PowerTransRewardUI* ui : rewards)
        if (ui && ui->RewardType() == type) {
            ui->RefreshRewardValue();
            return;
        }
}

// The signal's value is ignored because the widget reads the stored amount from the player itself.
void PowerTransRoom::RefreshRewardsExp(double) {
    RefreshRewardsByType(RewardType::Exp);
}

void PowerTransRoom::RefreshRewardsRealLife(double) {
    RefreshRewardsByType(RewardType::RealLife);
}

std::string PowerTransRoom::YearsText(float years) {
    return BagCommon::FillText(kWho, GameText::GS(kYearsKey), {years});
}

void PowerTransRoom::RefreshPowerTransRoomEffectYears(float years) {
    SetText(m_PassedYearsText, YearsText(years));
}

// The toast is built before the transfer so that it names the amounts still waiting in the room.
// The save is requested last, so that it covers the claimed state.
void PowerTransRoom::GetPowerTransRommRewards() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    BagCommon::Toast(BagCommon::FillText(kWho, GameText::GS(kClaimToastKey),
                                         {Amount(player->PowerTransRoomGetExp()),
                                          Amount(player->PowerTransRoomGetRealLife())}),
                     false);
    player->GetPowerTransRommRewards();
    ProfileMgr::RequestSave();
}

// Serves both the close button and the back key, so each route plays the sound, closes the form
// and resets the exit state.
void PowerTransRoom::CloseClick() {
    BagCommon::PlaySound(LibSounds::CloseButton);
    CloseSelf();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void PowerTransRoom::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<PowerTransRoom>();
}

}  // namespace Halvoran
