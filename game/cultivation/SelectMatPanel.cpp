/*
 * Carries one breakthrough from the opening of the panel to its finish action. OnOpen resets the
 * flags, pauses time and works out the caps and the materials; confirming then either hands over
 * to a trial or pays and plays the badge animation, whose last callback runs the action.
 * canConfirm is the latch between the two: once a confirm has passed, both buttons are dead until
 * the next opening. The material widgets load asynchronously, so each loading coroutine carries
 * the run number of its opening, and raising run_ makes an older one drop its result.
 */
#include "game/cultivation/SelectMatPanel.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MaterialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/items/MaterialRim.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "SelectMatPanel";
constexpr const char* kNeedKey = "[SelectMatPanelLogic.28b3e9a9aa356434ff69f83f70cf225a]";
constexpr const char* kNotReachedKey = "[SelectMatPanelLogic.a08df568775cccffa5aeeb6342df718e]";
constexpr const char* kReachedKey = "[SelectMatPanelLogic.8f820801b660c788206531c303a0a024]";
constexpr const char* kHerbNameKey = "[SelectMatPanelLogic.ac2038cf4bb0f4c6f3a7c4443c605c9c]";
constexpr const char* kLinggenToastKey = "[SelectMatPanelLogic.e775d356c183620aa810fba9ad0aadbc]";
constexpr const char* kBodyToastKey = "[SelectMatPanelLogic.dca171dccfa8ad34b1953884df1029ab]";
constexpr const char* kMaterialToastKey = "[SelectMatPanelLogic.0a53edd536c3a0675143494486e25ce3]";

}  // namespace

void SelectMatPanel::RegisterType() {
    UIFormType::Register<SelectMatPanel>();
}

// Rim/LvIcon is bound twice: as the widget that shows a level and as the rectangle that the
// animation moves and scales.
void SelectMatPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_NeedText, "Rim/Need");
    Bind(m_MaterialAreaRectTransform, "Rim/MaterialArea");
    Bind(m_ConfirmButton, "Rim/Confirm");
    Bind(m_CancelButton, "Rim/Cancel");
    BindWidget(m_LvIconLvIconInfo, "Rim/LvIcon");
    Bind(m_LvIconRectTransform, "Rim/LvIcon");
    Bind(m_LvInfoRectTransform, "Rim/LvIcon/LvInfo");
}

void SelectMatPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The listeners are added here and not in OnOpen, where each opening would add another pair
    // and one press would run the handler several times.
    m_ConfirmButton->onClick().AddListener([this] { ConfirmClick(); });
    m_CancelButton->onClick().AddListener([this] { CancelClick(); });
    finishAction = {};
    isBodyLimit = false;
    isLinggenLimit = false;
    isMaterialEligible = true;
    canConfirm = true;
    m_LvIconLvIconInfo->Init();
}

void SelectMatPanel::OnOpen(const std::any& userData) {
    canConfirm = true;
    UIFormRoot::OnOpen(userData);
    isBodyLimit = false;
    isLinggenLimit = false;
    isMaterialEligible = true;
    // This also raises run_, so it has to come before DealMat starts the new widgets with the
    // current number.
    ClearRims();
    finishAction = {};
    // The pointer form of any_cast gives null on a mismatch and does not throw. The match is
    // exact: the caller has to pass a std::function<void()>, as a bare lambda in the std::any
    // would not be found.
    if (const auto* finish = std::any_cast<std::function<void()>>(&userData))
        finishAction = *finish;
    else
        engine::Log::Warning("SelectMatPanel: opened without a finish action; a breakthrough does nothing");
    // Every way out has to undo this pause: Finish and CancelClick do it themselves, the hand-over
    // in ConfirmClick leaves it to the trial.
    IGameMgr::Current().ChangeTimePauseState(true);
    // The animation changes position and scale, so the rest pose is set anew, whatever an earlier
    // run left behind.
    m_LvIconRectTransform->SetAnchoredPosition({0, kBadgeY});
    m_LvIconRectTransform->SetSizeDelta({441, 144});
    m_LvIconRectTransform->SetLocalScale(engine::Vector3::One());

    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) {
        const int highLv = player->HighLv();
        isBodyLimit = ConfigDataMgr::JudgeBodyIsUpgradeLimit(player->BodyLv(), highLv);
        isLinggenLimit = ConfigDataMgr::JudgeLinggenIsUpgradeLimit(player->LinggenLv(), highLv);
        const std::string reached = GameText::GS(kReachedKey);
        const std::string notReached = GameText::GS(kNotReachedKey);
        // The values fill the text in this order: body cap, its state, root cap, its state.
        SetText(m_NeedText,
                BagCommon::FillText(
                    kWho, GameText::GS(kNeedKey),
                    {ConfigDataMgr::GetLimitBodyLvByLv(highLv), isBodyLimit ? reached : notReached,
                     ConfigDataMgr::GetLimitLinggenLvByLv(highLv), isLinggenLimit ? reached : notReached}));
        m_LvIconLvIconInfo->RefreshInfo(highLv);
        DealMat();
        if (player->DontNeedMat()) isMaterialEligible = true;
    }
    // The back key takes the same path as the cancel button and so obeys canConfirm too.
    PushBackKey(*this, &SelectMatPanel::CancelClick);
}

// Null means there is nothing to pay; DealMat then returns early, leaves isMaterialEligible true
// and shows no widgets.
const std::vector<Config::UpgradeMaterial>* SelectMatPanel::GetNeedMatIfHasSpecialTalent(
    const std::vector<Config::UpgradeMaterial>* list) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && player->DontNeedMat()) return nullptr;
    return list;
}

// The flag is only lowered here, never raised, so OnOpen must have set it to true before the call.
// It is settled before the first widget has loaded, and a confirm can be judged while the list is
// still filling.
void SelectMatPanel::DealMat() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const auto* rows = GetNeedMatIfHasSpecialTalent(ConfigDataMgr::GetUpgradeMaterial(player->HighLv()));
    if (!rows || rows->empty()) return;
    // Herbs are listed but never checked.
    for (const auto& row : *rows)
        if (!row.IsHerb && player->GetItemCountById(ItemType::Material, row.MaterialId) < row.NeedCount)
            isMaterialEligible = false;
    SpawnRims(*rows, run_).Forget();
}

// Loads the widgets one at a time, so they are added in row order. The rows come by value because
// the coroutine goes on after DealMat has returned.
engine::Task<> SelectMatPanel::SpawnRims(std::vector<Config::UpgradeMaterial> rows, int run) {
    if (!m_MaterialAreaRectTransform) co_return;
    // The panel may go away during a load. After each await its members are reached through the
    // freshly checked form and not through this.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> area(m_MaterialAreaRectTransform->gameObject());
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        const Config::UpgradeMaterial& row = rows[static_cast<std::size_t>(i)];
        auto handle = UITemplateLoader::Instantiate(kMaterialTemplate, area.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<SelectMatPanel>(self);
        // The load came too late if the panel is gone, a later opening has raised run_ or the area
        // was destroyed. The handle is not in handles yet, so ClearRims could not find it and it
        // must be released here.
        if (!form || run != form->run_ || !area.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* rim = go ? form->GetOrAddComponect<MaterialRim>(go) : nullptr;
        if (!rim || !rim->Init()) {
            engine::Log::Error(std::string("SelectMatPanel: the material template \"") + kMaterialTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // From here on ClearRims is the one that releases the handle.
        form->handles.push_back(handle);
        go->SetName("MaterialRim" + std::to_string(i));
        if (row.IsHerb) {
            // A herb has no material row to pass: its name is made from its age in years, and its
            // count is shown as 0 of the need.
            rim->SetInfo(nullptr, BagCommon::FillText(kWho, GameText::GS(kHerbNameKey), {row.HerbYears}),
                         "0/" + std::to_string(row.NeedCount));
        } else {
            // A material missing from the table is logged and still gets its widget, with an empty
            // name and a held count of 0.
            std::shared_ptr<Config::MaterialData> data = ConfigDataMgr::GetMaterialById(row.MaterialId);
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            const int held = data && player ? player->GetItemCountById(ItemType::Material, data->Id) : 0;
            if (!data)
                engine::Log::Error("SelectMatPanel: the breakthrough asks for material " +
                                   std::to_string(row.MaterialId) + ", which the material table lacks");
            rim->SetInfo(data.get(), data ? data->Name : std::string(),
                         std::to_string(held) + "/" + std::to_string(row.NeedCount));
        }
        // With three rows RimX gives -180, 0 and 180; with two, -90 and 90.
        if (auto* rect = engine::RectTransform::Of(go)) rect->SetAnchoredPosition({RimX(i, n), 0});
        form->matRims.push_back(rim);
    }
}

// Reads the flags as OnOpen and DealMat left them and counts nothing anew: materials gained while
// the panel is open do not change the answer.
bool SelectMatPanel::CheckCondition() {
    const char* fault = !isLinggenLimit       ? kLinggenToastKey
                        : !isBodyLimit        ? kBodyToastKey
                        : !isMaterialEligible ? kMaterialToastKey
                                              : nullptr;
    if (!fault) return true;
    BagCommon::Toast(GameText::GS(fault), false);
    return false;
}

void SelectMatPanel::ConfirmClick() {
    if (!canConfirm) return;
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!CheckCondition()) return;
    // Set only after the checks, so a failed one leaves the panel usable. From here a second press
    // cannot pay again while the animation runs.
    canConfirm = false;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // A player with the SkipSurvive reward has IsShowSurvive off and takes the plain path below,
    // even at a level that has a trial.
    if (player && ConfigDataMgr::JudgeHasSurviveByLv(player->HighLv()) && player->IsShowSurvive()) {
        // The trial takes the materials when it is won, and resumes time when it ends.
        std::function<void()> finish = std::move(finishAction);
        // A moved-from std::function has an unspecified state, so the member is emptied by hand.
        // Doing it before the call keeps the action from running twice if it leads back here.
        finishAction = {};
        if (finish) finish();
        CloseSelf();
        return;
    }
    if (player) player->CostNeed();
    ChangeLvIconAni();
}

// Four scale steps of 0.2 s each, chained through OnComplete, bring Finish after about 0.8 s; the
// rise of 0.3 s runs beside the first two. The badge is a raw pointer into the panel, so each
// callback checks that the panel is still live before touching it.
void SelectMatPanel::ChangeLvIconAni() {
    engine::RectTransform* badge = m_LvIconRectTransform;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto alive = [self] { return LiveForm<SelectMatPanel>(self); };
    engine::DOAnchorPosY(badge, kBadgeY + 20, 0.3f).SetEase(engine::Ease::Linear);
    engine::DOScale(badge, 1.15f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([badge, alive] {
        if (!alive()) return;
        engine::DOScale(badge, engine::Vector3{1.15f, 0, 1}, 0.2f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([badge, alive] {
                auto form = alive();
                if (!form) return;
                // The badge has no height at this moment, so the change of level is not seen. The
                // player advances only in the finish action, hence HighLv() + 1.
                if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                    form->m_LvIconLvIconInfo->RefreshInfo(player->HighLv() + 1);
                engine::DOScale(badge, engine::Vector3{1.15f, 1, 1}, 0.2f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([badge, alive] {
                        if (!alive()) return;
                        engine::DOAnchorPosY(badge, kBadgeY, 0.2f).SetEase(engine::Ease::InQuint);
                        engine::DOScale(badge, 1.0f, 0.2f).SetEase(engine::Ease::InQuint).OnComplete([alive] {
                            if (auto form = alive()) form->Finish();
                        });
                    });
            });
    });
}

// Time resumes before the action runs. The panel stays for another half second to show the new
// level, and the delayed call holds it weakly in case it is closed sooner.
void SelectMatPanel::Finish() {
    IGameMgr::Current().ChangeTimePauseState(false);
    std::function<void()> finish = std::move(finishAction);
    finishAction = {};
    if (finish) finish();
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOVirtual::DelayedCall(0.5f, [self] {
        if (auto form = LiveForm<SelectMatPanel>(self)) form->CloseSelf();
    });
    // Read after the finish action, so a player it has advanced is seen at the new level. The key
    // is written only while it is still 0.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && player->HighLv() == 5 && engine::PlayerPrefs::GetInt(kHasJumpKey, 0) == 0)
        engine::PlayerPrefs::SetInt(kHasJumpKey, 1);
}

// Does nothing once a confirm has passed, so neither the button nor the back key can call off a
// breakthrough already paid for.
void SelectMatPanel::CancelClick() {
    if (!canConfirm) return;
    BagCommon::PlaySound(LibSounds::NormalButton);
    CloseSelf();
    IGameMgr::Current().ChangeTimePauseState(false);
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

// matRims holds raw pointers to components on the objects behind the handles, so both lists are
// emptied together.
void SelectMatPanel::ClearRims() {
    ++run_;
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    handles.clear();
    matRims.clear();
}

void SelectMatPanel::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SelectMatPanel>();
}

}  // namespace Halvoran
