#include "game/battle/BattleWnd.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BaseUICloseFinishAcPara.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/PressPanel.h"
#include "game/battle/RoleUI.h"
#include "game/battle/SkillPanel.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/UiPost.h"
#include "game/mainui/PanelStatePara.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

BattleMgr* Mgr() {
    return BattleMgr::HasInstance() ? BattleMgr::Instance() : nullptr;
}

int ProfessionOf(const std::shared_ptr<CharacterLogic>& c) {
    return c && c->Profession() ? c->Profession()->Id() : -1;
}

void PlayBeginSound(const std::shared_ptr<CharacterLogic>& c) {
    PlaySound(BattleWnd::kBeginSound + ProfessionOf(c));
}

}  // namespace

void BattleWnd::RegisterType() {
    UIFormType::Register<BattleWnd>();
}

void BattleWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_PosRightRectTransform, "PosRight");
    Bind(m_PosLeftRectTransform, "PosLeft");
    BindWidget(m_SkillPanelSkillPanel, "SkillPanel");
    BindWidget(m_LeftRoleBkgRoleInfo, "LeftRoleBkg");
    BindWidget(m_ClickPanelClickPanel, "ClickPanel");
    BindWidget(m_PressPanel, "PressPanel");
    Bind(m_ClickPanelButton, "ClickPanel");
    BindWidget(m_WallPanelWallPanel, "WallPanel");
    Bind(m_CenterPointRectTransform, "CenterPoint");
    BindWidget(m_LeftRoleBattleBeginRole, "BeginAni/LeftRole");
    BindWidget(m_RightRoleBattleBeginRole, "BeginAni/RightRole");
    Bind(m_BeginAniRectTransform, "BeginAni");
    BindWidget(m_RightRoleBkgRoleInfo, "RightRoleBkg");
    Bind(m_RightFistButton, "RightFist");
    Bind(m_LeftFistButton, "LeftFist");
}

void BattleWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_LeftRoleBattleBeginRole->Init(true);
    m_RightRoleBattleBeginRole->Init(false);
    RegisterUIMessageReceiver("BattleWndBattleBeginAni",
                              MessageReceiver::Of(this, &BattleWnd::BattleBeginAni));
    RegisterUIMessageReceiver("BattleWndResetRoleUI", MessageReceiver::Of(this, &BattleWnd::ResetRoleUI));
    RegisterUIMessageReceiver("BattleWndSpawnPlayerSkillUI",
                              MessageReceiver::Of(this, &BattleWnd::SpawnPlayerSkillUI));
    RegisterUIMessageReceiver("BattleWndResetListener", MessageReceiver::Of(this, &BattleWnd::ResetListener));
    RegisterUIMessageReceiver("BattleWndSetCenterPointPos",
                              MessageReceiver::Of(this, &BattleWnd::SetCenterPointPos));
    RegisterUIMessageReceiver("BattleWndStartBattleByType",
                              MessageReceiver::Of(this, &BattleWnd::StartBattleByType));
    RegisterUIMessageReceiver("BattleWndDestroyAllRoleUI",
                              MessageReceiver::Of(this, &BattleWnd::DestroyAllRoleUI));
    RegisterUIMessageReceiver("BattleWndResetSkill", MessageReceiver::Of(this, &BattleWnd::ResetSkill));
    RegisterUIMessageReceiver("BattleWndSpawnSkillUIRand",
                              MessageReceiver::Of(this, &BattleWnd::SpawnSkillUIRand));
    RegisterUIMessageReceiver("BattleWndRemoveAllSkill",
                              MessageReceiver::Of(this, &BattleWnd::RemoveAllSkill));
    m_WallPanelWallPanel->Init();
    m_LeftRoleBkgRoleInfo->Init();
    m_RightRoleBkgRoleInfo->Init();
    m_SkillPanelSkillPanel->Init();
    m_ClickPanelClickPanel->Init();
    m_PressPanel->Init();
    std::weak_ptr<UIBase> self = weak_from_this();
    m_ClickPanelButton->onClick().AddListener([self] {
        if (auto form = LiveForm<BattleWnd>(self)) form->m_ClickPanelClickPanel->Click();
    });
    InitClickHelp();
    // Until a battle hooks them the displays stay hidden.
    m_LeftRoleBkgRoleInfo->SetState(false);
    m_RightRoleBkgRoleInfo->SetState(false);
    SetActive(m_BeginAniRectTransform, false);
}

void BattleWnd::OnOpen(const std::any& userData) {
    if (const auto* closing = std::any_cast<BaseUICloseFinishAcPara>(&userData)) {
        if (closing->CloseAc()) {
            std::function<void()> before = std::move(finishAc);
            std::function<void()> added = closing->CloseAc();
            finishAc = [before, added] {
                if (before) before();
                added();
            };
        }
        UIFormRoot::OnOpen(closing->PrePara());
    } else {
        UIFormRoot::OnOpen(userData);
    }
    exchanges_ = skipped_ = 0;
    IGameMgr::Current().ChangeTimePauseState(true);
    Post("ChangePanelSetPanelState",
         std::any(PanelStatePara().SetNotePanelState(false).SetUpBtnState(false).SetBtnPanelState(false)));
}

void BattleWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    if (CoreMain::Audio) CoreMain::Audio->PlayMusic(engine::Random::Range(0, 2), kMusicFade, kMusicFade, 0);
    std::function<void()> done = std::move(finishAc);
    finishAc = {};
    if (done) done();
}

bool BattleWnd::BeginAniShown() const {
    return m_BeginAniRectTransform && m_BeginAniRectTransform->gameObject()->activeSelf();
}

// ------------------------------------------------------------------ the beginning

void BattleWnd::BattleBeginAni(const BattlePara& para) {
    if (CoreMain::Audio) {
        if (engine::GameObject* music = CoreMain::Audio->gameObject()->Find("MusicSource"))
            if (auto* source = music->GetComponent<engine::AudioSource>()) source->SetClip(nullptr);
        CoreMain::Audio->PlayMusic(kBattleMusic, kMusicFade, kMusicFade, 0);
    }
    SetActive(m_BeginAniRectTransform, true);
    const auto left = para.LeftCharacter();
    const auto right = para.RightCharacter();
    if (!left || !right) {
        engine::Log::Error("BattleWnd: a battle began without both fighters");
        return;
    }
    lastOpponent_ = right;
    if (BattleMgr* mgr = Mgr()) mgr->SetRole(left, right);
    std::weak_ptr<UIBase> self = weak_from_this();
    m_LeftRoleBattleBeginRole->StartAni(*left, [self, left, right] {
        PlayBeginSound(left);
        auto form = LiveForm<BattleWnd>(self);
        BattleMgr* mgr = Mgr();
        if (mgr) mgr->SetIsInFight(true);
        if (!form) return;
        form->SetActive(form->m_BeginAniRectTransform, false);
        if (mgr) mgr->BattleBegin(left, right);
        CoroutineManager::Run(kRoutineKey, form->StartRefreshPerformance());
    });
    m_RightRoleBattleBeginRole->StartAni(*right, [right] {
        PlayBeginSound(right);
        if (BattleMgr* mgr = Mgr()) mgr->SetIsInFight(true);
    });
}

void BattleWnd::ResetRoleUI(const ResetBattlePara& para) {
    BuildRoleViews(para, ++roleRun_).Forget();
}

engine::Task<> BattleWnd::BuildRoleViews(ResetBattlePara para, int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    const auto left = para.Left();
    const auto right = para.Right();
    if (!left || !right) {
        engine::Log::Error("BattleWnd: the role views need both fighters");
        co_return;
    }
    right->SetHp(right->GetCurHpLimit());
    left->SetHp(left->GetCurHpLimit());
    struct Side {
        engine::RectTransform* anchor;
        std::shared_ptr<CharacterLogic> who;
        FightRole role;
    };
    for (const Side& side : {Side{m_PosLeftRectTransform, left, FightRole::LeftLeader},
                             Side{m_PosRightRectTransform, right, FightRole::RightLeader}}) {
        engine::Ref<engine::GameObject> anchor(side.anchor->gameObject());
        engine::GameObject* made =
            co_await engine::Content::InstantiateAsync(RoleUI::kTemplate, anchor.Get());
        if (self.expired() || IsDestroyed() || run != roleRun_ || !anchor.Get()) {
            if (made) engine::Content::ReleaseInstance(made);
            co_return;
        }
        if (!made) {
            engine::Log::Error(std::string("BattleWnd: the role view \"") + RoleUI::kTemplate +
                               "\" could not be made");
            co_return;
        }
        RoleUI* view = made->GetComponent<RoleUI>();
        if (!view) view = made->AddComponent<RoleUI>();
        view->Init(side.who, side.role);
        view->InitPet().Forget();
        if (BattleMgr* mgr = Mgr()) {
            if (side.role == FightRole::LeftLeader)
                mgr->SetLeftRole(view);
            else
                mgr->SetRightRole(view);
        }
    }
    m_RightRoleBkgRoleInfo->SetListener(right, false);
    m_RightRoleBkgRoleInfo->SetState(true);
    m_LeftRoleBkgRoleInfo->SetListener(left, false);
    m_LeftRoleBkgRoleInfo->SetState(true);
}

// ------------------------------------------------------------------ the exchanges

engine::Routine BattleWnd::StartRefreshPerformance() {
    std::weak_ptr<UIBase> self = weak_from_this();
    co_yield engine::WaitForSecondsRealtime(kFirstExchangeWait);
    // A view still being made gets its effect, and the fight its first exchange, once it stands.
    while (!self.expired() && Mgr() && Mgr()->IsInBattle() && (!Mgr()->LeftRole() || !Mgr()->RightRole())) {
        ++skipped_;
        co_yield nullptr;
    }
    if (self.expired() || !Mgr()) co_return;
    if (RoleUI* view = Mgr()->LeftRole()) view->SetEffect().Forget();
    if (RoleUI* view = Mgr()->RightRole()) view->SetEffect().Forget();
    float d = 1;
    Exchange(d);
    while (!self.expired() && Mgr() && Mgr()->IsInBattle()) {
        d = std::max(d * kPaceShrink, kFastestPace);
        Exchange(d);
        co_yield engine::WaitForSecondsRealtime(d);
    }
}

bool BattleWnd::Exchange(float dura) {
    BattleMgr* mgr = Mgr();
    RoleUI* left = mgr ? mgr->LeftRole() : nullptr;
    RoleUI* right = mgr ? mgr->RightRole() : nullptr;
    if (!left || !right) {
        ++skipped_;
        return false;
    }
    SetCenterPointPos(CenterPointPara().SetLeft(left).SetRight(right).SetDuration(dura));
    return true;
}

void BattleWnd::SetCenterPointPos(const CenterPointPara& para) {
    engine::Ref<RoleUI> left(para.Left());
    engine::Ref<RoleUI> right(para.Right());
    if (!left.Get() || !right.Get()) {
        ++skipped_;
        return;
    }
    const auto& lc = left->Character();
    const auto& rc = right->Character();
    const double lh = lc ? lc->Hp() : 0, rh = rc ? rc->Hp() : 0;
    const float r = static_cast<float>(lh / std::max(lh + rh, 1.0));
    const engine::Vector2 a = m_PosLeftRectTransform->anchoredPosition();
    const engine::Vector2 b = m_PosRightRectTransform->anchoredPosition();
    m_CenterPointRectTransform->SetAnchoredPosition({a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r});
    const BattlePerformancePara pl = GetBattlePerformancePara(left.Get(), true, para.Duration());
    const BattlePerformancePara pr = GetBattlePerformancePara(right.Get(), false, para.Duration());
    ++exchanges_;
    left->RefreshBattlePerformance(pl);
    // The left strike may have ended the fight and taken the views.
    if (RoleUI* view = right.Get()) view->RefreshBattlePerformance(pr);
}

BattlePerformancePara BattleWnd::GetBattlePerformancePara(RoleUI* view, bool isLeft, float dura) const {
    BattlePerformancePara para;
    if (!view) return para;
    const float c = m_CenterPointRectTransform->anchoredPosition().x;
    engine::RectTransform* anchor = isLeft ? m_PosLeftRectTransform : m_PosRightRectTransform;
    const float a = anchor->anchoredPosition().x;
    switch (view->ProfessionId()) {
        case RoleUI::kWeaponId:
            para.SetWeaponPos({isLeft ? c - kWeaponReach - a : c + kWeaponReach - a, 0, 0}, dura);
            break;
        case RoleUI::kBodyId: {
            const float half = 0.5f * engine::RectTransform::Of(view->gameObject())->rect().width;
            para.SetCharacterPos({isLeft ? c - half - a : c + half - a, 0, 0}, dura);
            break;
        }
        case RoleUI::kBeamId:
            para.SetBlasterPara(std::fabs(c - a), dura, 0);
            break;
        default:
            break;
    }
    return para;
}

// ------------------------------------------------------------------ the end and the rest

void BattleWnd::ResetListener() {
    m_RightRoleBkgRoleInfo->ResetListener(false);
    m_LeftRoleBkgRoleInfo->ResetListener(false);
}

void BattleWnd::DestroyAllRoleUI() {
    // Views still being made for the old battle are dropped when they arrive.
    ++roleRun_;
    for (engine::RectTransform* anchor : {m_PosLeftRectTransform, m_PosRightRectTransform}) {
        const std::vector<engine::GameObject*> children = anchor->gameObject()->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->IsDestroyed()) engine::GameObject::Destroy(*it);
    }
    m_WallPanelWallPanel->CleanAllBlood();
}

void BattleWnd::StartBattleByType(const BattleHelpType& type) {
    Post("ChangePanelShowSpecificWnd", std::any(WndName::BattleWnd));
    HidePanel();
    if (type == BattleHelpType::Click) SetActive(m_ClickPanelClickPanel->gameObject(), true);
}

void BattleWnd::HidePanel() {
    SetActive(m_ClickPanelClickPanel->gameObject(), false);
}

void BattleWnd::ResetSkill() {
    m_SkillPanelSkillPanel->ResetSkill();
}
void BattleWnd::SpawnSkillUIRand() {
    m_SkillPanelSkillPanel->SpawnSkillUIRand().Forget();
}
void BattleWnd::SpawnPlayerSkillUI() {
    m_SkillPanelSkillPanel->SpawnPlayerSkillUI().Forget();
}
void BattleWnd::RemoveAllSkill() {
    m_SkillPanelSkillPanel->RemoveAllSkill();
}

void BattleWnd::InitClickHelp() {
    ResetFist();
    std::weak_ptr<UIBase> self = weak_from_this();
    auto on = [self](engine::Button* fist, bool isLeft) {
        fist->onClick().AddListener([self, isLeft] {
            if (auto form = LiveForm<BattleWnd>(self)) form->ChangeClickFist(isLeft);
        });
    };
    on(m_LeftFistButton, false);
    on(m_RightFistButton, true);
}

void BattleWnd::ResetFist() {
    m_LeftFistButton->SetInteractable(true);
    m_RightFistButton->SetInteractable(false);
}

void BattleWnd::ChangeClickFist(bool isLeft) {
    BattleMgr* mgr = Mgr();
    if (!mgr || !mgr->IsInBattle()) return;
    const auto& player = PlayerLogic::Current();
    const int level = player ? player->HighLv() : 0;
    mgr->AttackRoleExtra(FightRole::RightLeader, kFistBase * std::pow(kFistGrowth, level));
    m_LeftFistButton->SetInteractable(isLeft);
    m_RightFistButton->SetInteractable(!isLeft);
}

void BattleWnd::DebugClick() {
    ChangeClickFist(!m_LeftFistButton->interactable());
}

float BattleWnd::GetRoleDistance() const {
    const engine::Vector2 a = m_PosLeftRectTransform->anchoredPosition();
    const engine::Vector2 b = m_PosRightRectTransform->anchoredPosition();
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace Halvoran
