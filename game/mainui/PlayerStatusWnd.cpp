/*
 * Keeps the player's figures on screen in step with PlayerLogic and turns taps into experience.
 * OnInit attaches handlers to the player's signals, then builds the attribute rows asynchronously
 * and, once that is done, has the player run its start actions. A tap arrives as a UI message in
 * PracticeClick, which ignores it, answers with a full-experience notice, or works out a gain;
 * ShowPracticeTip carries that gain as a callback, and the experience is added when the callback
 * runs. Signal handlers and template loads can outlast the form, so they hold weak references and
 * check them before touching it.
 */
#include "game/mainui/PlayerStatusWnd.h"

#include <cmath>
#include <exception>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/ClickEffectController.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/ui/setting/Setting.h"
#include "game/archery/BowFragEventController.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributeInfo.h"
#include "game/character/AttributeWnd.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/YearClock.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/PracticeTip.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kRowTemplate = "ui/AttributeInfo.json";
constexpr const char* kTipTemplate = "ui/PracticeTip.json";
constexpr const char* kBagWnd = "AirBag";
constexpr const char* kWho = "PlayerStatusWnd";

constexpr const char* kExpFullKey = "[PlayerStatusWnd.Practice.5fca9752a4d0e2545c3868df85095032]";
constexpr const char* kLinggenKey = "[PlayerStatusWnd.Practice.17709e010d111b8d0bd767586803a36f]";
constexpr const char* kBodyKey = "[PlayerStatusWnd.Practice.74645522c78c713cbc49f90cebd82c18]";
constexpr const char* kYearsKey = "[PlayerStatusWndLogic.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kStandPointKey = "[PlayerStatusWndLogic.9dff49f932e9828971601617a4d0c2f8]";
constexpr const char* kSectKey = "[PlayerStatusWndLogic.724ad56cdb787b976b7632964c533d20]";
constexpr const char* kNoSectKey = "[PlayerStatusWndLogic.1f36bc9694fe34fd9282dcc66a4c57be]";

bool InBattle() {
    return BattleMgr::InBattleNow();
}

// Logged and false without the tables, so a missing table never blocks or crashes a tap.
template <typename F>
bool Query(F&& query) {
    try {
        return query();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerStatusWnd: ") + e.what());
        return false;
    }
}

}  // namespace

void PlayerStatusWnd::RegisterType() {
    UIFormType::Register<PlayerStatusWnd>();
}

void PlayerStatusWnd::InstallField() {
    UIFormRoot::InstallField();
    // The portrait node is bound twice, once as the picture that SetHeadIcon changes and once as
    // the button that opens the attribute window.
    Bind(m_HeadIconImage, "TitleRim/PlayerHeadBkg/HeadIcon");
    Bind(m_HeadIconButton, "TitleRim/PlayerHeadBkg/HeadIcon");
    Bind(m_NameText, "TitleRim/Name");
    Bind(m_btnAdvancedButton, "btnAdvanced");
    Bind(m_TotalLifeValueText, "TitleRim/TotalLife/TotalLifeValue");
    Bind(m_StandPointValueText, "TitleRim/StandPoint/StandPointValue");
    Bind(m_SectValueText, "TitleRim/Sect/SectValue");
    Bind(m_RenownValueText, "TitleRim/Renown/RenownValue");
    Bind(m_AttributeGroupRect, "TitleRim/AttributeGroup");
    Bind(m_PlayerStatusWndRect, "");
    BindWidget(m_LvIconLvIconInfo, "TitleRim/LvIcon");
    Bind(m_SetIconButton, "TitleRim/Setting/SetIcon");
}

// Handlers are attached before the rows are requested, because the player's start actions run at
// the end of that request and need both in place.
void PlayerStatusWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_HeadIconButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        // The pointer is converted to shared_ptr<CharacterLogic> before it enters the any, since
        // any_cast matches the exact stored type and would not accept a pointer to the derived
        // class.
        if (CoreHotFix::UI)
            CoreHotFix::UI->Open<AttributeWnd>(
                OpenMode::Cover, std::any(std::shared_ptr<CharacterLogic>(PlayerLogic::Current())));
    });
    Subscribe();
    YearClock::Start();
    SetHeadIcon();
    RegisterUIMessageReceiver("PlayerStatusWndMoveToLvPos",
                              MessageReceiver::Of(this, &PlayerStatusWnd::MoveToLvPos));
    RegisterUIMessageReceiver("PlayerStatusWndPlayerAdvance",
                              MessageReceiver::Of(this, &PlayerStatusWnd::PlayerAdvance));
    InitPractice();
    m_LvIconLvIconInfo->Init();
    // The player is looked up again when the rows are done, because loading takes time and the
    // current player may be gone by then.
    InitAttrGroup([] {
        if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
            player->InvokeActionOnStart();
    }).Forget();
    m_SetIconButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<Setting>(OpenMode::Cover);
    });
}

// The bag form is opened and closed by name with kWho as the caller, so OnOpen and OnClose must
// pass the same pair.
void PlayerStatusWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    FormsByName::Open(kWho, kBagWnd);
}

void PlayerStatusWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    FormsByName::Close(kWho, kBagWnd);
}

// Handlers go before the base class releases the form, so the player's signals stop calling into
// it first.
void PlayerStatusWnd::OnRelease() {
    DropSubscriptions();
    UIFormRoot::OnRelease();
}

// Old handlers are dropped first, so a repeated call does not make each change arrive twice. With
// no player the form stays without handlers until this runs again.
void PlayerStatusWnd::Subscribe() {
    DropSubscriptions();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Warning("PlayerStatusWnd: no player to show");
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Attaches one handler and stores the matching removal in unsubscribe_. The listener captures
    // a weak pointer and not the form itself, so the signal does not keep the form alive and a
    // late signal is ignored.
    auto follow = [this, weak](auto& signal, auto handler) {
        const int id = signal.AddListener([weak, handler](auto... args) {
            if (auto self = LiveForm<PlayerStatusWnd>(weak)) handler(*self, args...);
        });
        // The removal refers to a signal inside the player, which may be destroyed before the
        // form. The lifetime token tells whether that reference can still be used.
        std::weak_ptr<void> life = signal.lifetime();
        unsubscribe_.push_back([&signal, id, life] {
            if (!life.expired()) signal.RemoveListener(id);
        });
    };
    follow(player->OnTotalLifeTime, [](PlayerStatusWnd& w, double t) { w.OnTotalLife(t); });
    follow(player->OnStandPoint, [](PlayerStatusWnd& w, Config::StandPoint sp) { w.OnStandpoint(sp); });
    follow(player->OnSect, [](PlayerStatusWnd& w, std::shared_ptr<SectLogic> sect) { w.OnSect(sect); });
    follow(player->OnName, [](PlayerStatusWnd& w, std::string name) { w.OnName(name); });
    follow(player->OnHighLv, [](PlayerStatusWnd& w, int lv) { w.OnPlayerHighLv(lv); });
    follow(player->OnRenown, [](PlayerStatusWnd& w, double v) { w.OnRenown(v); });
    follow(player->OnHeadSymbol, [](PlayerStatusWnd& w) { w.SetHeadIcon(); });
}

void PlayerStatusWnd::DropSubscriptions() {
    for (auto& drop : unsubscribe_) drop();
    unsubscribe_.clear();
}

void PlayerStatusWnd::InitPractice() {
    RegisterUIMessageReceiver("PlayerStatusWndPracticeClick",
                              MessageReceiver::Of(this, &PlayerStatusWnd::PracticeClick));
    RegisterUIMessageReceiver("PlayerStatusWndChangeShowTipState",
                              MessageReceiver::Of(this, &PlayerStatusWnd::ChangeShowTipState));
    clickEffectController = ClickEffectController::Instance();
    // PreClickTime returns a reference, so this assignment resets the time inside the controller
    // obtained from Instance().
    clickEffectController->PreClickTime() = 0;
}

void PlayerStatusWnd::ChangeShowTipState(const bool& state) {
    isShowTip = state;
}

// The checks run from the general state to the player: practice must be allowed and no battle
// running, the tap must not belong to another button, and the player must be alive. A tap that
// fails one of them leaves experience and click counts unchanged.
void PlayerStatusWnd::PracticeClick(const engine::Vector3& screenPosition) {
    GameMgr* mgr = GameMgr::Instance();
    if (!mgr->CanGetPracticeInc() || InBattle()) return;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        // A selected button means the tap was probably meant for it. The two names listed are
        // exempt, so a tap still counts while one of them holds the selection.
        engine::GameObject* selected = events->currentSelectedGameObject();
        if (selected && selected->GetComponent<engine::Button>() && selected->name() != "btnAdvanced" &&
            selected->name() != "ClickPractice")
            return;
    }
    // This is a copy of the shared pointer and not a reference, because the callback below keeps
    // it: the gain goes to the player who was tapped, even if the current one changes before the
    // tip finishes.
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player || player->IsDead()) return;
    if (clickEffectController)
        clickEffectController->CurClickTime() = static_cast<float>(engine::Time::time());

    // The notice is for full experience below the last level. With 10 level names, HighLv 8 gets
    // it, while HighLv 9 fails 9 < 9 and goes on to practise. A failed table lookup counts as
    // false and also lets the tap go on.
    if (player->Exp() >= player->ExpLimit() && !isShowTip &&
        Query([&] { return player->HighLv() < ConfigDataMgr::GetPracticeLvNameCount() - 1; })) {
        std::string text = GameText::GS(kExpFullKey);
        // The line is added when the check answers false, and Query also answers false when the
        // tables throw, so the notice then includes this line too.
        if (!Query([&] {
                return ConfigDataMgr::JudgeLinggenIsUpgradeLimit(player->LinggenLv(), player->HighLv());
            }))
            text += GameText::GS(kLinggenKey);
        if (!Query(
                [&] { return ConfigDataMgr::JudgeBodyIsUpgradeLimit(player->BodyLv(), player->HighLv()); }))
            text += GameText::GS(kBodyKey);
        TipPara tip;
        tip.SetInfo(std::move(text)).SetNeedNote(false);
        Post("TipPanelShowTip", std::any(tip));
        // A tap answered by the notice brings no gain and is not added to the click counts.
        return;
    }

    const engine::Vector2 local = ToCanvasLocal(screenPosition);
    // The gain is fixed at the tap, so the tip and the payment use one number. An increase of 12
    // at a click rate of 0.5 gives 6, or 12 while speed-up time is left.
    double gain = player->GetCurPracticeInc() * player->ClickRate();
    if (player->SpeedUpLeftTime() > 0) gain *= 2;
    ShowPracticeTip("+" + GameMgr::GetValueChineseString(gain, true, 2), local.x, local.y, [player, gain] {
        player->PracticeAddExp(gain);
    }).Forget();

    // Clicks are counted at once and do not wait for the tip's callback.
    player->SetClickCount(player->ClickCount() + 1);
    const int count = player->ClickCount();
    // The event is raised at 500, 1000 and so on. The test for a positive count matters because 0
    // % 500 is also 0.
    if (count > 0 && count % kBowFragClicks == 0) BowFragEventController::Raise(kBowFragId);
    GeneralInfoLogic::Instance()->AddClickCount(1);
}

// Falls back from the canvas to the form's own rectangle, and with neither returns the screen
// coordinates unchanged.
engine::Vector2 PlayerStatusWnd::ToCanvasLocal(const engine::Vector3& screenPosition) const {
    engine::Canvas* canvas = Canvas();
    engine::RectTransform* rect = canvas ? canvas->rectTransform() : m_PlayerStatusWndRect;
    if (!rect) return {screenPosition.x, screenPosition.y};
    const engine::Camera* main = engine::Camera::main();
    // A canvas drawn by a camera lives in world space, so the screen point is first turned into a
    // world point by the main camera and then into the rectangle's local space.
    if (main && engine::RectTransformUtility::CameraFor(rect)) {
        const engine::Vector3 local = rect->InverseTransformPoint(main->ScreenToWorldPoint(screenPosition));
        return {local.x, local.y};
    }
    // An overlay canvas has no camera: the screen point goes straight into its space.
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, {screenPosition.x, screenPosition.y}, nullptr, local);
    return local;
}

// The text and callback are taken by value, so they live in the coroutine while the template
// loads. finish runs here when click effects are off or no tip could be made; with a tip in place
// it is moved into PracticeTip.
engine::Task<> PlayerStatusWnd::ShowPracticeTip(std::string info, float x, float y,
                                                std::function<void()> finish) {
    bool effect = true;
    // Without a setting component the effect counts as switched on, the same default that GetBool
    // is given.
    if (auto* settings = CoreMain::Setting) effect = settings->GetBool("ClickEffect", true);
    if (!effect) {
        if (finish) finish();
        co_return;
    }
    // Taken before the wait, since the form may be released while the template loads and its
    // members must not be read until this has been checked.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> parent(EngineObject());
    auto handle = UITemplateLoader::Instantiate(kTipTemplate, parent.Get());
    engine::GameObject* made = co_await handle;
    if (!made) {
        // The gain is not lost with its tip.
        engine::Log::Error("PlayerStatusWnd: no practice tip to show \"" + info + "\"");
        if (finish) finish();
        co_return;
    }
    if (self.expired() || IsDestroyed()) {
        engine::GameObject::Destroy(made);
        co_return;
    }
    if (CoreHotFix::UI)
        CoreHotFix::UI->SendUIMessage("DynamicWndSetTransToDynamicWnd", std::any(made->transform()));
    // Set after the message above, because a local position is relative to the parent and the
    // message may give the tip a new one.
    made->transform()->SetLocalPosition({x, y, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    int clickTimes = clickEffectController ? clickEffectController->ConstantClickTimes() : 0;
    GetOrAddComponect<PracticeTip>(made)->Init(info, std::move(finish), clickTimes);
}

// Rows are made one after another in the order of kAttrGroupInfoTypes. Row later uses the enum
// value as an index into attributeInfos, so that order has to match the enum values.
engine::Task<> PlayerStatusWnd::InitAttrGroup(std::function<void()> finish) {
    std::weak_ptr<UIBase> self = weak_from_this();
    attributeInfos.clear();
    engine::Ref<engine::GameObject> group(m_AttributeGroupRect ? m_AttributeGroupRect->gameObject()
                                                               : nullptr);
    for (AttrGroupInfoType type : kAttrGroupInfoTypes) {
        engine::GameObject* made = co_await UITemplateLoader::Instantiate(kRowTemplate, group.Get());
        // Checked after each wait: if the form or its group went away meanwhile, the new row has
        // no owner and is destroyed here, and finish is not run.
        if (self.expired() || IsDestroyed() || !group.Get()) {
            if (made) engine::GameObject::Destroy(made);
            co_return;
        }
        if (!made) {
            engine::Log::Error("PlayerStatusWnd: no row for " + AttrGroupInfoTypeName(type));
            continue;
        }
        auto* row = GetOrAddComponect<AttributeInfo>(made);
        row->Init(type);
        // The place comes from the rows already made, so a row that failed to load leaves no gap.
        // The first sits at y 0, the second at -63, the third at -126.
        const float placed = static_cast<float>(attributeInfos.size());
        engine::RectTransform::Of(made)->SetAnchoredPosition({kRowX, kRowStep * placed});
        attributeInfos.emplace_back(row);
    }
    if (finish) finish();
}

// Besides a bad index, the result can be null when the row object has been destroyed, so callers
// test it.
AttributeInfo* PlayerStatusWnd::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(attributeInfos.size())) return nullptr;
    return attributeInfos[static_cast<std::size_t>(index)].Get();
}

// The answer is given through the callback, within this call. It receives null when the experience
// row is missing or hidden, so the sender must accept null.
void PlayerStatusWnd::MoveToLvPos(const std::function<void(engine::Transform*)>& action) {
    if (!action) return;
    AttributeInfo* exp = Row(static_cast<int>(AttrGroupInfoType::Exp));
    action(exp && exp->gameObject()->activeInHierarchy() ? exp->transform() : nullptr);
}

// Advance comes first so that the row shows the life speed as it stands afterwards. Without that
// row the advance still happens.
void PlayerStatusWnd::PlayerAdvance() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    player->Advance();
    if (AttributeInfo* row = Row(static_cast<int>(AttrGroupInfoType::LifeInc)))
        row->SetInfo(player->GetCurValue(Config::AttributeType::LifeTimeIncSpeed));
}

// Starts from the screen point and returns it unconverted if there is no rectangle. The camera
// stays null when useUICamera is false or no camera has the tag, and the point is then converted
// as for an overlay canvas.
engine::Vector2 PlayerStatusWnd::GetPositionByTouchPoint(bool useUICamera, float x, float y) const {
    const engine::Camera* camera = nullptr;
    if (useUICamera)
        for (engine::Camera* c : engine::GameObject::FindObjectsOfType<engine::Camera>())
            if (c->gameObject()->tag() == "UICamera") {
                camera = c;
                break;
            }
    engine::Canvas* canvas = Canvas();
    engine::RectTransform* rect = canvas ? canvas->rectTransform() : m_PlayerStatusWndRect;
    engine::Vector2 local{x, y};
    if (rect) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {x, y}, camera, local);
    return local;
}

// The order shows when the bounds cross: 5 with min 8 and max 3 gives 3. A NaN fails both
// comparisons and is returned unchanged.
double PlayerStatusWnd::JudgeLimitHelp(double pre, double min, double max) {
    if (pre > max) return max;
    if (pre < min) return min;
    return pre;
}

// Rounded down before formatting, so 81.9 is shown as 81 and a year counts once it is complete.
void PlayerStatusWnd::OnTotalLife(double t) {
    SetText(m_TotalLifeValueText,
            GameMgr::GetValueChineseString(std::floor(t), false, 2) + GameText::GS(kYearsKey));
}

void PlayerStatusWnd::OnStandpoint(Config::StandPoint sp) {
    SetText(m_StandPointValueText, GameText::GS(kStandPointKey) + ItemEnum::GetStandPointLv(sp));
}

// A null sect is a normal value here and selects the text for a player without one.
void PlayerStatusWnd::OnSect(const std::shared_ptr<SectLogic>& sect) {
    SetText(m_SectValueText, sect ? GameText::GS(kSectKey) + sect->Name() : GameText::GS(kNoSectKey));
}

void PlayerStatusWnd::OnName(const std::string& name) {
    SetText(m_NameText, name);
}

void PlayerStatusWnd::OnRenown(double v) {
    SetText(m_RenownValueText, GameMgr::GetValueChineseString(std::floor(v), false, 2));
}

// A level change also rewrites the experience row from the player's current value. Before the rows
// exist Row gives null, and just the badge is refreshed.
void PlayerStatusWnd::OnPlayerHighLv(int lv) {
    if (m_LvIconLvIconInfo) m_LvIconLvIconInfo->RefreshInfo(lv);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (AttributeInfo* row = Row(static_cast<int>(AttrGroupInfoType::Exp)); row && player)
        row->SetInfo(player->Exp());
}

// The picture is chosen by sex and portrait number: sex 1 with portrait 4 asks for
// "HeadPicture_1_4". The signal carries no value, so both are read from the current player.
void PlayerStatusWnd::SetHeadIcon() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !m_HeadIconImage) return;
    ResMgr::Instance()->SetSpriteHelp(
        m_HeadIconImage, "HeadPicture_" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                             std::to_string(player->HeadSymbol()));
}

}  // namespace Halvoran
