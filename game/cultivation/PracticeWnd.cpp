/*
 * Runs the practice window, where exp is spent to raise the body and the linggen, and the practice
 * level itself is advanced once both have reached its cap. Subscribe ties the texts and bars to
 * the player's signals, and other windows reach it through named UI messages. A rise goes from a
 * click to a confirmation and then to UpBodyLvClick or UpLinggenClick, which check again, change
 * the player and save. ShowUpButton decides on the two rise buttons and ShowUpgradeTip on the cap
 * texts and the advance button, so both must be called after a change of level or exp.
 */
#include "game/cultivation/PracticeWnd.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/CloudGameEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/ClimaxAni.h"
#include "game/cultivation/GongfaPanel.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/SelectMatPanel.h"
#include "game/cultivation/UpgradeAni.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "PracticeWnd";

// Keys for GameText::GS. Some texts are joined around a value and others are templates for
// FillText, so the text behind a key has to suit the way it is used.
constexpr const char* kBodyLvKey = "[PracticeWnd.LB.34ab92ee75738e8110a2cbc79bdb1cf6]";
constexpr const char* kBodyEffectKey = "[PracticeWnd.LB.f7645b526d30ea21a4e35ed55d4bda32]";
constexpr const char* kExpWordKey = "[PracticeWnd.LB.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kLgLvKey = "[PracticeWnd.LB.257f835a7401f3f10b77790d6ee24530]";
constexpr const char* kLgEffectKey = "[PracticeWnd.LB.87934b0565b7eb6acf7fd2e538258a1a]";
constexpr const char* kLgEffectEndKey = "[PracticeWnd.LB.5df858797e9566e684ad2faf389ed5e2]";
constexpr const char* kBodyMaxToastKey = "[PracticeWnd.LB.12ee4f5fd10234fad8d09512ae7eeeb8]";
constexpr const char* kLgMaxToastKey = "[PracticeWnd.LB.5a8f033619fd46d28d3259b63bf3051b]";
constexpr const char* kBodyCostKey = "[PracticeWnd.LB.87f1fc6f8c333710cbde6501cb5c47ab]";
constexpr const char* kLgCostKey = "[PracticeWnd.LB.665f1e9ec61c70dc02e6f67003dff04f]";
constexpr const char* kBodyRoseKey = "[PracticeWnd.LB.debd779ad49835f1d77c8356c5f47fcd]";
constexpr const char* kLgRoseKey = "[PracticeWnd.LB.4945580e2bd1d36bf7cfc96108888838]";
constexpr const char* kNoExpKey = "[PracticeWnd.LB.94b8af96ca02656d30bd172e124d4f8b]";
constexpr const char* kMaxLineKey = "[PracticeWnd.LB.726bfbe8dd93356d321801d35f96d2de]";
constexpr const char* kNextKey = "[PracticeWnd.LB.11d99d04b940028ccdd8d35f253896dc]";
constexpr const char* kMaxCapKey = "[PracticeWnd.LB.ebf76c8b1c87a521be30c9c95e5d5beb]";
constexpr const char* kCapKey = "[PracticeWnd.LB.731629348d249786844c2ee7aa0ed39c]";
constexpr const char* kLeaveCloudKey = "[PracticeWnd.LB.a43f48e6856d60157ae4f6034d15d6e7]";
constexpr const char* kCloudCdKey = "[PracticeWndLogic.5b295b699e6dcd03d81e88465ab8f07f]";

// What the body's every rise multiplies the initial lifetime by, per level.
constexpr double kLifePerBodyLv = 1.414;
// The share of the new lifetime limit that the player's lifetime is set to after a body rise.
constexpr double kLifeLeftAfterRise = 0.7;

// Switches the hint for a window on or off by posting one of two messages that carry the window's
// name.
void ShowTip(WndName wnd, bool show) {
    Post(show ? "ChangePanelShowTip" : "ChangePanelHideTip", std::any(wnd));
}

std::string Whole(double value) {
    return GameMgr::GetValueChineseString(value, false, 2);
}

}  // namespace

void PracticeWnd::RegisterType() {
    UIFormType::Register<PracticeWnd>();
}

void PracticeWnd::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_GotXinfaPanelGotXinfaPanel, "GotXinfaPanel");
    Bind(m_BodyLvText, "LBRim/Body/BodyLv");
    // The paths LgUpLv and BodyUpLv are each bound twice, once as a button and once as the
    // UpgradeAni on the same object.
    Bind(m_LgUpLvButton, "LgUpLv");
    BindWidget(m_LgUpLvUpgradeAni, "LgUpLv");
    Bind(m_LgLvText, "LBRim/Linggen/LgLv");
    Bind(m_BodyUpLvButton, "BodyUpLv");
    BindWidget(m_BodyUpLvUpgradeAni, "BodyUpLv");
    Bind(m_BodyEffectText, "LBRim/Body/BodyEffect");
    Bind(m_LgEffectText, "LBRim/Linggen/LgEffect");
    Bind(m_BodyNextText, "LBRim/Body/BodyUpNeed/BodyNext");
    Bind(m_BodyProcessImage, "LBRim/Body/BodyUpNeed/BodyProcess");
    Bind(m_UpgradeLvButton, "LBRim/UpgradeLv");
    Bind(m_UpBodyInfoText, "LBRim/Body/UpBodyInfo");
    Bind(m_BodyUpNeedRectTransform, "LBRim/Body/BodyUpNeed");
    Bind(m_LbLineRectTransform, "LBRim/LbLine");
    Bind(m_BodyRectTransform, "LBRim/Body");
    Bind(m_LinggenRectTransform, "LBRim/Linggen");
    Bind(m_LgNextText, "LBRim/Linggen/LgUpNeed/LgNext");
    Bind(m_LgProcessImage, "LBRim/Linggen/LgUpNeed/LgProcess");
    Bind(m_UpLinggenInfoText, "LBRim/Linggen/UpLinggenInfo");
    Bind(m_UpLinggenInfoRectTransform, "LBRim/Linggen/UpLinggenInfo");
    Bind(m_UpBodyInfoRectTransform, "LBRim/Body/UpBodyInfo");
    Bind(m_LgUpNeedRectTransform, "LBRim/Linggen/LgUpNeed");
    Bind(m_NormalUpLvRectTransform, "LBRim/UpgradeLv/NormalUpLv");
    Bind(m_EndUpLvRectTransform, "LBRim/UpgradeLv/EndUpLv");
    Bind(m_PauseUpgradeButton, "LBRim/PauseUpgrade");
    Bind(m_GongfaBagButton, "LBRim/GongfaBag");
}

void PracticeWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    m_GotXinfaPanelGotXinfaPanel->Init();
    m_GongfaBagButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<GongfaPanel>(OpenMode::Cover);
    });
    // This message and "PracticeWndHidePauseUpgradeButton" below differ only in their ending but
    // do different work: the first records the cloud game event as triggered and saves, the second
    // hides the button.
    RegisterUIMessageReceiver("PracticeWndHidePauseUpgradeBtn",
                              MessageReceiver::Of(this, &PracticeWnd::HidePauseUpgradeBtn));
    // Installs the rise and advance handlers, subscribes to the player and draws the first state.
    InitBodyAndLinggen();
    m_PauseUpgradeButton->onClick().AddListener([this] { PauseUpgradeClick(); });
    RegisterUIMessageReceiver("PracticeWndHidePauseUpgradeButton",
                              MessageReceiver::Of(this, &PracticeWnd::HidePauseUpgradeButton));
}

void PracticeWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for an empty or differently typed value. So only an
    // explicit false closes the window straight away; opening without data leaves it open.
    const bool* show = std::any_cast<bool>(&userData);
    if (show && !*show && CoreHotFix::UI) CoreHotFix::UI->Close<PracticeWnd>();
    PauseUpgrade();
}

void PracticeWnd::OnRelease() {
    // The listeners are removed before the base class releases the form.
    DropSubscriptions();
    UIFormRoot::OnRelease();
}

// Connects the window to the current player's signals. Old subscriptions are dropped first, so a
// repeated call does not make a handler run twice.
void PracticeWnd::Subscribe() {
    DropSubscriptions();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Warning("PracticeWnd: no player to show");
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Adds a listener and stores the matching removal. The listener holds the window weakly and
    // does nothing once it is gone.
    auto follow = [this, weak](auto& signal, auto handler) {
        const int id = signal.AddListener([weak, handler](auto... args) {
            if (auto self = LiveForm<PracticeWnd>(weak)) handler(*self, args...);
        });
        std::weak_ptr<void> life = signal.lifetime();
        // The removal keeps a plain reference to a signal that belongs to the player, who may be
        // destroyed before the window. The lifetime token is checked first so that a dead signal
        // is not touched.
        unsubscribe_.push_back([&signal, id, life] {
            if (!life.expired()) signal.RemoveListener(id);
        });
    };
    follow(player->OnChangeCurExp, [](PracticeWnd& w, double pre, double now) { w.OnCurExp(pre, now); });
    follow(player->OnBodyLv, [](PracticeWnd& w, int lv) { w.OnBodyLv(lv); });
    follow(player->OnLinggenLv, [](PracticeWnd& w, int lv) { w.OnLinggenLv(lv); });
}

void PracticeWnd::DropSubscriptions() {
    for (auto& drop : unsubscribe_) drop();
    unsubscribe_.clear();
}

void PracticeWnd::InitBodyAndLinggen() {
    m_BodyUpLvButton->onClick().AddListener([this] { BodyUpClick(); });
    m_LgUpLvButton->onClick().AddListener([this] { LinggenUpClick(); });
    Subscribe();
    RegisterUIMessageReceiver("PracticeWndShowUpButton",
                              MessageReceiver::Of(this, &PracticeWnd::ShowUpButton));
    m_UpgradeLvButton->onClick().AddListener([this] { UpgradeLvClick(); });
    RegisterUIMessageReceiver("PracticeWndShowUpgradeTip",
                              MessageReceiver::Of(this, &PracticeWnd::ShowUpgradeTip));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // The signals report changes only, so the handlers are called by hand once to show the present
    // state. Passing the same exp as old and new value makes the bars stand at it from the start.
    OnBodyLv(player->BodyLv());
    OnLinggenLv(player->LinggenLv());
    OnCurExp(player->Exp(), player->Exp());
    ShowUpgradeTip();
    ShowUpButton(player->Exp());
}

// The second argument of the formatter becomes true once the cloud level is above 1; Whole always
// passes false.
std::string PracticeWnd::NeedString(double need) const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return GameMgr::GetValueChineseString(need, player && player->CloudLv() > 1, 2);
}

// The filled part of a bar, at most 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A need of zero
// or less counts as full, which also avoids the division.
float PracticeWnd::BarFill(double x, double need) {
    if (need <= 0) return 1;
    return static_cast<float>(std::min(1.0, x / need));
}

// The left number stops at the need, so 150 exp against a need of 120 shows 120 on the left. The
// need arrives already formatted because it follows its own rule in NeedString.
std::string PracticeWnd::ProgressLine(double x, double need, const std::string& needText) {
    return Whole(std::min(x, need)) + "/" + needText;
}

void PracticeWnd::OnBodyLv(int lv) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    SetText(m_BodyLvText, GameText::GS(kBodyLvKey) + ConfigDataMgr::GetBodyLvName(lv));
    // The name uses the level passed in, while the effect uses the player's own level if there is
    // a player.
    const double increase = ConfigDataMgr::GetBodyLvIncrease(player ? player->BodyLv() : lv);
    SetText(m_BodyEffectText, GameText::GS(kBodyEffectKey) + Whole(increase) + GameText::GS(kExpWordKey));
}

void PracticeWnd::OnLinggenLv(int lv) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    SetText(m_LgLvText, GameText::GS(kLgLvKey) + ConfigDataMgr::GetLinggenLvName(lv));
    // Without a player the line falls back to a count of 1.
    const int canLearn = player ? player->GetCanLearnXinfaCount() : 1;
    SetText(m_LgEffectText,
            GameText::GS(kLgEffectKey) + std::to_string(canLearn) + GameText::GS(kLgEffectEndKey));
}

// Draws the bar and text line of the body or the linggen for the exp value x, which is an
// in-between value while the tween runs.
void PracticeWnd::ShowBar(bool isBody, float x) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    const int lv = isBody ? player->BodyLv() : player->LinggenLv();
    const double need = isBody ? GetUpBodyNeed(lv) : GetUpLinggenNeed(lv);
    engine::Text* line = isBody ? m_BodyNextText : m_LgNextText;
    engine::Image* bar = isBody ? m_BodyProcessImage : m_LgProcessImage;
    SetText(line, ProgressLine(x, need, NeedString(need)));
    if (bar) bar->SetFillAmount(BarFill(x, need));
    // This test uses the player's real exp and not x. Once the real amount covers the need, the
    // progress text is replaced from the first step on, although the bar is still filling.
    if (player->Exp() < need) return;
    const bool limited =
        isBody ? ConfigDataMgr::JudgeBodyIsLimited(lv) : ConfigDataMgr::JudgeLinggenIsLimited(lv);
    // At the highest level the line says so; otherwise it names the level that the next rise would
    // reach.
    if (limited)
        SetText(line, GameText::GS(kMaxLineKey));
    else
        SetText(line, GameText::GS(kNextKey) + (isBody ? ConfigDataMgr::GetBodyLvName(lv + 1)
                                                       : ConfigDataMgr::GetLinggenLvName(lv + 1)));
    ShowUpButton(player->Exp());
}

// Moves both bars from the old exp to the new one. The same step function serves the immediate
// first draw and the tween.
void PracticeWnd::OnCurExp(double pre, double now) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto step = [this, weak](float x) {
        // The weak reference is tested first because IsDestroyed is a call on this, which must not
        // be made once the window is gone.
        if (weak.expired() || IsDestroyed()) return;
        ShowBar(true, x);
        ShowBar(false, x);
    };
    // The bars start where they stand, so a window shown at once (or a test) reads the value.
    step(static_cast<float>(pre));
    engine::Tween::ToFloat(static_cast<float>(pre), static_cast<float>(now), kBarTween, step);
}

double PracticeWnd::GetUpBodyNeed(int lv) const {
    return ConfigDataMgr::GetBodyLvUpgradeNeed(lv);
}

double PracticeWnd::GetUpLinggenNeed(int lv) const {
    return ConfigDataMgr::GetLinggenUpgradeNeed(lv);
}

// True as soon as one learnt art can be upgraded; empty entries are skipped.
bool PracticeWnd::JudgeCanUpgradeXinfa() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    for (const auto& art : player->LearntXinfas())
        if (art && art->JudgeCanUpgrade()) return true;
    return false;
}

// Decides for the given exp which rise buttons appear and whether the window's hint is on. A rise
// needs enough exp, a level below the absolute maximum and a level below the cap set by the
// practice level.
void PracticeWnd::ShowUpButton(const double& exp) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    const int bodyLv = player->BodyLv(), lgLv = player->LinggenLv(), highLv = player->HighLv();
    bool bodyShown = false;
    if (exp >= GetUpBodyNeed(bodyLv) && !ConfigDataMgr::JudgeBodyIsLimited(bodyLv)) {
        if (ConfigDataMgr::JudgeBodyIsUpgradeLimit(bodyLv, highLv)) {
            SetActive(m_BodyUpLvButton, false);
        } else {
            // The button is not activated here; that branch relies on ShowAni of the widget on the
            // same object. bodyShown remembers the result for the hint below.
            if (m_BodyUpLvUpgradeAni) m_BodyUpLvUpgradeAni->ShowAni();
            bodyShown = true;
        }
    } else {
        SetActive(m_BodyUpLvButton, false);
    }
    if (exp >= GetUpLinggenNeed(lgLv) && !ConfigDataMgr::JudgeLinggenIsLimited(lgLv) &&
        !ConfigDataMgr::JudgeLinggenIsUpgradeLimit(lgLv, highLv)) {
        if (m_LgUpLvUpgradeAni) m_LgUpLvUpgradeAni->ShowAni();
        // A possible linggen rise is enough to switch the hint on, so the body and the arts need
        // not be looked at.
        ShowTip(WndName::PracticeWnd, true);
        return;
    }
    SetActive(m_LgUpLvButton, false);
    // With no linggen rise to offer, the hint depends on the body or on an art that can be
    // upgraded.
    ShowTip(WndName::PracticeWnd, bodyShown || JudgeCanUpgradeXinfa());
}

// Asks for confirmation with the price at the current level and spends nothing yet. UpBodyLvClick
// works out the price again, because level and exp may change while the question is open.
void PracticeWnd::BodyUpClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (ConfigDataMgr::JudgeBodyIsLimited(player->BodyLv())) {
        BagCommon::Toast(GameText::GS(kBodyMaxToastKey), true);
        return;
    }
    // The answer may come after the window was destroyed, so the callback tests the weak reference
    // before it touches this.
    std::weak_ptr<UIBase> weak = weak_from_this();
    ConfirmPanel::Ask(
        GameText::GS(kBodyCostKey) + NeedString(GetUpBodyNeed(player->BodyLv())) + GameText::GS(kExpWordKey),
        [this, weak] {
            if (!weak.expired() && !IsDestroyed()) UpBodyLvClick();
        });
}

// The linggen counterpart of BodyUpClick, with the same maximum check, question and late-answer
// guard.
void PracticeWnd::LinggenUpClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (ConfigDataMgr::JudgeLinggenIsLimited(player->LinggenLv())) {
        BagCommon::Toast(GameText::GS(kLgMaxToastKey), true);
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    ConfirmPanel::Ask(GameText::GS(kLgCostKey) + NeedString(GetUpLinggenNeed(player->LinggenLv())) +
                          GameText::GS(kExpWordKey),
                      [this, weak] {
                          if (!weak.expired() && !IsDestroyed()) UpLinggenClick();
                      });
}

// Carries out a confirmed body rise: level, exp, texts, buttons, lifetime and save, in that order.
// The player is held by a copied shared_ptr, so it stays alive while its setters notify listeners.
void PracticeWnd::UpBodyLvClick() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player || ConfigDataMgr::JudgeBodyIsLimited(player->BodyLv())) return;
    // Must be read before the level changes, since afterwards the same call would give the price
    // of the following level. With 150 exp and a need of 120, the rise leaves 30.
    const double need = GetUpBodyNeed(player->BodyLv());
    if (need > player->Exp()) {
        BagCommon::Toast(GameText::GS(kNoExpKey), false);
        return;
    }
    player->SetBodyLv(player->BodyLv() + 1);
    // The higher level may change whether the cloud game can be triggered, so the button is
    // refreshed, unless HidePauseUpgradeBtn has set the flag.
    if (!hidePauseUpgrade) PauseUpgrade();
    player->SetExp(player->Exp() - need);
    const int lv = player->BodyLv();
    BagCommon::Toast(
        BagCommon::FillText(kWho, GameText::GS(kBodyRoseKey), {ConfigDataMgr::GetBodyLvName(lv)}), false);
    // ShowBar writes the maximum text only while the remaining exp still covers the need, so it is
    // set here as well.
    if (ConfigDataMgr::JudgeBodyIsLimited(lv)) SetText(m_BodyNextText, GameText::GS(kMaxLineKey));
    ShowUpButton(player->Exp());
    ShowUpgradeTip();
    // Without an initial lifetime the product is 0: a life must never be cut to nothing by a rise.
    const double base = player->GetCurValue(Config::AttributeType::LifeTime);
    // The limit is computed from the initial lifetime and the level reached, not from the previous
    // limit, so rounding does not pile up. A base of 100 at level 2 gives 1.414 * 1.414 * 100,
    // about 199.9.
    const double limit = std::pow(kLifePerBodyLv, lv) * base;
    if (limit <= 0) {
        std::ostringstream line;
        line << "PracticeWnd: the body rose to level " << lv << " but the player has no initial lifetime ("
             << base << "); the lifetime limit stays " << player->LifeTimeLimit();
        engine::Log::Warning(line.str());
    } else {
        player->SetLifeTimeLimit(limit);
        // The lifetime is set to 70 percent of the limit whatever it was before; for a limit of
        // 199.9 that is about 140.
        player->SetLifeTime(player->LifeTimeLimit() * kLifeLeftAfterRise);
    }
    ProfileMgr::Instance()->Save();
}

// Follows the order of UpBodyLvClick, with the price read before the rise, but leaves the lifetime
// and the cloud game button alone.
void PracticeWnd::UpLinggenClick() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player || ConfigDataMgr::JudgeLinggenIsLimited(player->LinggenLv())) return;
    const double need = GetUpLinggenNeed(player->LinggenLv());
    if (need > player->Exp()) {
        BagCommon::Toast(GameText::GS(kNoExpKey), false);
        return;
    }
    player->SetLinggenLv(player->LinggenLv() + 1);
    player->SetExp(player->Exp() - need);
    const int lv = player->LinggenLv();
    BagCommon::Toast(
        BagCommon::FillText(kWho, GameText::GS(kLgRoseKey), {ConfigDataMgr::GetLinggenLvName(lv)}), false);
    if (ConfigDataMgr::JudgeLinggenIsLimited(lv)) SetText(m_LgNextText, GameText::GS(kMaxLineKey));
    ShowUpButton(player->Exp());
    ShowUpgradeTip();
    ProfileMgr::Instance()->Save();
}

// Shows cap texts in place of the progress bars and offers the advance button when both body and
// linggen have reached the cap of the practice level.
void PracticeWnd::ShowUpgradeTip() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    const int bodyLv = player->BodyLv(), lgLv = player->LinggenLv(), highLv = player->HighLv();
    const bool lgCapped = ConfigDataMgr::JudgeLinggenIsUpgradeLimit(lgLv, highLv);
    // The linggen text is handled before the early return below, so it appears even while the body
    // can still rise.
    if (lgCapped) ShowUpTipInfo(false, ConfigDataMgr::JudgeLinggenIsLimited(lgLv));
    if (!ConfigDataMgr::JudgeBodyIsUpgradeLimit(bodyLv, highLv)) {
        HideUpgradeLvButton();
        return;
    }
    ShowUpTipInfo(true, ConfigDataMgr::JudgeBodyIsLimited(bodyLv));
    // The body is capped at this point, so the linggen alone decides whether the advance button
    // shows.
    SetActive(m_UpgradeLvButton, lgCapped);
    if (!lgCapped) return;
    SetActive(m_BodyUpLvButton, false);
    SetActive(m_LgUpLvButton, false);
    // Levels count from 0, so the last one is the count minus 1: with 10 names it is 9. At the
    // last practice level of the last cloud level the button takes its end look and stays visible
    // only until the climax animation has been shown.
    if (highLv == ConfigDataMgr::GetPracticeLvNameCount() - 1 &&
        player->CloudLv() == ConfigDataMgr::GetCloudLvCount() - 1) {
        SetActive(m_UpgradeLvButton, !player->HasShowClimaxAni());
        SetActive(m_NormalUpLvRectTransform, false);
        SetActive(m_EndUpLvRectTransform, true);
    }
}

void PracticeWnd::InitLimitTip() {
    ShowUpgradeTip();
}

// Swaps the progress block of one side for its info text. An absolute maximum gets a fixed text; a
// cap by practice level names the current practice level.
void PracticeWnd::ShowUpTipInfo(bool isBody, bool isLimit) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetActive(isBody ? m_UpBodyInfoRectTransform : m_UpLinggenInfoRectTransform, true);
    SetActive(isBody ? m_BodyUpNeedRectTransform : m_LgUpNeedRectTransform, false);
    const std::string text =
        isLimit ? GameText::GS(kMaxCapKey)
                : BagCommon::FillText(
                      kWho, GameText::GS(kCapKey),
                      {ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv())});
    SetText(isBody ? m_UpBodyInfoText : m_UpLinggenInfoText, text);
}

// The reverse of ShowUpTipInfo, for both sides at once; used after an advance, when the old caps
// no longer apply.
void PracticeWnd::HideUpTip() {
    SetActive(m_UpBodyInfoRectTransform, false);
    SetActive(m_UpLinggenInfoRectTransform, false);
    SetActive(m_BodyUpNeedRectTransform, true);
    SetActive(m_LgUpNeedRectTransform, true);
}

// Takes one of three ways: below the last practice level it opens the material choice, at the last
// practice level it offers to leave the cloud level, and at the end of both it plays the climax.
void PracticeWnd::UpgradeLvClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    if (player->HighLv() < ConfigDataMgr::GetPracticeLvNameCount() - 1) {
        // Declared as std::function so that the std::any given to the panel holds exactly that
        // type; a bare lambda would be stored under its own type and a cast to std::function would
        // fail.
        std::function<void()> finish = [this, weak] {
            if (weak.expired() || IsDestroyed()) return;
            HideUpgradeLvButton();
            HideUpTip();
            Post("PlayerStatusWndPlayerAdvance", std::any());
        };
        if (CoreHotFix::UI) CoreHotFix::UI->Open<SelectMatPanel>(OpenMode::Cover, std::any(finish));
        return;
    }
    if (player->CloudLv() < ConfigDataMgr::GetCloudLvCount() - 1) {
        ConfirmPanel::Ask(GameText::GS(kLeaveCloudKey), [] {
            // The event is looked up when the player confirms, not when the question is asked; an
            // empty id triggers nothing.
            const std::string guid = ConfigDataMgr::GetCurCloudOverEventGuid();
            if (!guid.empty()) ResMgr::Instance()->TriggerEventByGuid(guid, false);
        });
        return;
    }
    // The button is hidden before the climax form covers the window, so it is already gone when
    // the player returns.
    HideUpgradeLvButton();
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ClimaxAni>(OpenMode::Cover);
}

// Shows the button only if there is a player who can trigger the cloud game now.
void PracticeWnd::PauseUpgrade() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    SetActive(m_PauseUpgradeButton, player && player->JudgeCanTriggerCloudGame());
}

// A running cooldown is answered with a toast naming the time left. After that, the first press
// starts the introducing event of the cloud level, and later presses start the cloud game
// directly.
void PracticeWnd::PauseUpgradeClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->CloudGameCd() > 0) {
        std::ostringstream years;
        years << player->CloudGameCd();
        BagCommon::Toast(BagCommon::FillText(kWho, GameText::GS(kCloudCdKey), {years.str()}), false);
        return;
    }
    if (player->HasTriggerCloudGameEvent()) {
        player->TriggerCloudGame();
        return;
    }
    // The flag is set before the event starts, so the next press takes the direct branch above,
    // even if the table has no row for this cloud level.
    player->SetHasTriggerCloudGameEvent(true);
    if (Config::CloudGameEventData* row = ConfigDataMgr::GetCloudGameEventDataByCloudLv(player->CloudLv()))
        ResMgr::Instance()->TriggerEventByGuid(row->CloudGameEventGuid, false);
}

// Marks the event as triggered and saves at once. The flag also keeps later body rises from
// refreshing the button; the button itself is not touched here.
void PracticeWnd::HidePauseUpgradeBtn() {
    hidePauseUpgrade = true;
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetHasTriggerCloudGameEvent(true);
    ProfileMgr::Instance()->Save();
}

void PracticeWnd::HideUpgradeLvButton() {
    SetActive(m_UpgradeLvButton, false);
}

// Hides the button for now and stores nothing, so the next PauseUpgrade may show it again.
void PracticeWnd::HidePauseUpgradeButton() {
    SetActive(m_PauseUpgradeButton, false);
}

}  // namespace Halvoran
