/*
 * Runs one automatic duel between the player on the left and a spawned opponent on the right, then
 * settles the result for the run. OnOpen builds the opponent, StartBattle binds both fighters, and
 * TurnRoutine alternates strikes; a strike runs as its own HitAni task, whose damage lands through
 * AtkCharacterHelp after the effect has played. Once a fighter is dead, BattleEnd updates rank,
 * wins or placing and picks what opens next. isBattle and fight_ tie the running tasks to the
 * current fight, and Alive lets them notice that the window is gone.
 */
#include "game/battle/ApoBattleWnd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoBattleArgs.h"
#include "config/tables/ApoBattleNoteData.h"
#include "config/tables/RoamEventConfig.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/ApoAttrRim.h"
#include "game/battle/ApoBattleEndTip.h"
#include "game/battle/ApoItemPanel.h"
#include "game/battle/ApoStealPara.h"
#include "game/battle/BattleEndPara.h"
#include "game/battle/BattleEndTip.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/RoleUI.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/UiPost.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::ApoAttrType;
using Config::ApoBattleParaType;
using Config::BattleEndType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "ApoBattleWnd";
constexpr const char* kNoteTemplate = "ApoNote";

int ProfessionOf(const CharacterLogic& c) {
    return c.Profession() ? c.Profession()->Id() : 0;
}

void Transition(std::function<void()> mid) {
    if (!CoreHotFix::UI) return;
    TransitionsPara para;
    para.SetMidAction(std::move(mid));
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

void CloseWindow() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoBattleWnd>();
}

// More wins give a better, smaller placing. With a = 2200 and b = 450, three wins give 850, while
// five give -50 and are raised to 3, because BattleEnd gives 1 and 2 to the two fighters' outcomes
// of the final.
void EndRunPlacing(CharacterLogic& p) {
    const int a = engine::Random::Range(2100, 2300);
    const int b = engine::Random::Range(400, 500);
    p.SetApoRankLv(std::max(3, a - b * p.WinTimes()));
}

}  // namespace

void ApoBattleWnd::RegisterType() {
    UIFormType::Register<ApoBattleWnd>();
}

void ApoBattleWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_PosLeftRectTransform, "PosLeft");
    Bind(m_PosRightRectTransform, "PosRight");
    Bind(m_LeftRoleIconImage, "PosLeft/LeftRoleIcon");
    Bind(m_LeftRoleIconRectTransform, "PosLeft/LeftRoleIcon");
    Bind(m_RightRoleIconImage, "PosRight/RightRoleIcon");
    Bind(m_RightRoleIconRectTransform, "PosRight/RightRoleIcon");
    BindWidget(m_LeftRoleBkgRoleInfo, "LeftRoleBkg");
    BindWidget(m_RightRoleBkgRoleInfo, "RightRoleBkg");
    BindWidget(m_PlayerAtkApoAttrRim, "PlayerInfo/PlayerAtk");
    BindWidget(m_PlayerDefApoAttrRim, "PlayerInfo/PlayerDef");
    BindWidget(m_PlayerExpSpeedApoAttrRim, "PlayerInfo/PlayerExpSpeed");
    BindWidget(m_EnemyAtkApoAttrRim, "EnemyInfo/EnemyAtk");
    BindWidget(m_EnemyDefApoAttrRim, "EnemyInfo/EnemyDef");
    BindWidget(m_EnemyExpSpeedApoAttrRim, "EnemyInfo/EnemyExpSpeed");
    BindWidget(m_PlayerLvIconLvIconInfo, "PlayerInfo/PlayerLvIcon");
    BindWidget(m_EnemyLvIconLvIconInfo, "EnemyInfo/EnemyLvIcon");
    Bind(m_ApoNoteScrollRect, "NoteBkg/ApoNote");
}

void ApoBattleWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    isBattle = false;
    m_LeftRoleBkgRoleInfo->Init();
    m_RightRoleBkgRoleInfo->Init();
    m_PlayerAtkApoAttrRim->Init(ApoAttrType::Atk);
    m_PlayerDefApoAttrRim->Init(ApoAttrType::Def);
    m_PlayerExpSpeedApoAttrRim->Init(ApoAttrType::ExpSpeed);
    m_EnemyAtkApoAttrRim->Init(ApoAttrType::Atk);
    m_EnemyDefApoAttrRim->Init(ApoAttrType::Def);
    m_EnemyExpSpeedApoAttrRim->Init(ApoAttrType::ExpSpeed);
    m_PlayerLvIconLvIconInfo->Init();
    m_EnemyLvIconLvIconInfo->Init();
    RegisterUIMessageReceiver("ApoBattleWndCreateNote", MessageReceiver::Of(this, &ApoBattleWnd::CreateNote));
    RegisterUIMessageReceiver("ApoBattleWndStealItem", MessageReceiver::Of(this, &ApoBattleWnd::StealItem));
    RegisterUIMessageReceiver("ApoBattleWndAtkRightHelp",
                              MessageReceiver::Of(this, &ApoBattleWnd::AtkRightHelp));
    RegisterUIMessageReceiver("ApoBattleWndRefreshBothInfo",
                              MessageReceiver::Of(this, &ApoBattleWnd::RefreshBothInfo));
    RegisterUIMessageReceiver("ApoBattleWndShowBattleEndTipRank",
                              MessageReceiver::Of(this, &ApoBattleWnd::ShowBattleEndTipRank));
}

// The opponent is near the player's level, lowered by the square of growth speed over 1800. At
// level 5 and speed 1800 the penalty is 1, so u = 0.5 gives floor(4.5) = 4; at speed 0 the same
// draw gives 5, and u = 1.02 gives 6.
int ApoBattleWnd::OpponentApoLv(float u, int playerLv, float playerExpSpeed) {
    const double lv = std::floor(u + playerLv - std::pow(playerExpSpeed / 1800.0, 2));
    // A very fast-growing player would otherwise meet an opponent below the first level.
    return static_cast<int>(std::clamp(lv, double(kMinApoLv), double(kMaxApoLv)));
}

void ApoBattleWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().ChangeTimePauseState(true);
    if (const auto* ac = std::any_cast<EndAction>(&userData)) battleEndAc = *ac;
    m_LeftRoleIconRectTransform->SetAnchoredPosition({0, 0});
    m_RightRoleIconRectTransform->SetAnchoredPosition({0, 0});
    const auto& player = PlayerLogic::Current();
    std::shared_ptr<CharacterLogic> opponent =
        CharacterMgr::SpawnCharacter(Config::RelationshipType::Enemy, 0, -1);
    if (opponent) {
        // Attributes are reset before the level is set, and the items are added before
        // StartBattle, because the battle-begin effects are built from the items held.
        opponent->ResetApoAttr();
        if (player)
            opponent->SetApoLv(OpponentApoLv(engine::Random::Range(-0.25f, 1.05f), player->ApoLv(),
                                             player->GetApoRealAttr(ApoAttrType::ExpSpeed)));
        const int lvl = opponent->ApoLv();
        // The item draw uses a level below the opponent's and is held at 0, so a level 1 opponent
        // with a draw of 2 asks for 0, not -1.
        const int n = std::max(0, lvl - engine::Random::Range(1, 3));
        for (int id : ConfigDataMgr::GetRandNormalApoEquip(n)) opponent->AddApoItem(id, 1, false);
    } else {
        engine::Log::Error("ApoBattleWnd: no opponent could be made for the duel");
    }
    // The fight starts even without an opponent; TurnRoutine then counts it as a win on its first
    // turn. StartBattle must come before AutoBattle, which reads the fighters and fight_.
    StartBattle(player, opponent);
    AutoBattle();
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ApoItemPanel>(OpenMode::Cover);
    ClearNotes();
    IGameMgr::Current().SetCanExitGame(true);
}

void ApoBattleWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    ClearNotes();
    UIFormRoot::OnClose(userData, closeComplete);
}

void ApoBattleWnd::StartBattle(std::shared_ptr<CharacterLogic> left, std::shared_ptr<CharacterLogic> right) {
    curRound = 0;
    leftCharacter = std::move(left);
    rightCharacter = std::move(right);
    ResMgr* res = ResMgr::Instance();
    for (auto [c, image] : {std::pair{leftCharacter.get(), m_LeftRoleIconImage},
                            std::pair{rightCharacter.get(), m_RightRoleIconImage}}) {
        if (!c) continue;
        if (res) res->SetSpriteHelp(image, RoleUI::RolePicture(*c));
        // From exactly the effects of the items held now: whatever an earlier fight left is cleared first.
        c->ApoSpeEffectOnBattleBegin();
        c->SetStealCount(0);
    }
    isBattle = true;
    // A new number makes a TurnRoutine left over from an earlier fight stop at its next check
    // instead of driving or ending this one.
    ++fight_;
    SetListener();
    RefreshCharacterInfo(true);
    RefreshCharacterInfo(false);
}

// Decides whether the left fighter strikes first: higher level, then higher growth speed, then a
// profession cycle in which 0 beats 1, 1 beats 2 and 2 beats 0. Equal professions give false, so
// the right side starts; a missing fighter gives true.
bool ApoBattleWnd::JudgeFirstAtkHelp() const {
    if (!leftCharacter || !rightCharacter) return true;
    if (leftCharacter->ApoLv() != rightCharacter->ApoLv())
        return leftCharacter->ApoLv() > rightCharacter->ApoLv();
    if (leftCharacter->ApoExpSpeed() != rightCharacter->ApoExpSpeed())
        return leftCharacter->ApoExpSpeed() > rightCharacter->ApoExpSpeed();
    const int l = ProfessionOf(*leftCharacter), r = ProfessionOf(*rightCharacter);
    return (l == 0 && r == 1) || (l == 1 && r == 2) || (l == 2 && r == 0);
}

void ApoBattleWnd::AutoBattle() {
    TurnRoutine().Forget();
}

// The returned function holds the window weakly, so a waiting coroutine does not keep it alive.
// Ask it again after a co_await and before touching a member; the pointer is not owned and must
// not be kept across a wait.
std::function<ApoBattleWnd*()> ApoBattleWnd::Alive() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    return [weak]() -> ApoBattleWnd* { return LiveForm<ApoBattleWnd>(weak).get(); };
}

bool ApoBattleWnd::BothStanding() const {
    return leftCharacter && rightCharacter && !leftCharacter->IsApoDead() && !rightCharacter->IsApoDead();
}

// One turn is a wait, a strike, the check for a dead fighter and the round upkeep. The strike is
// not awaited, so its damage lands later, and a death it causes is noticed by the check of a
// following turn. If the window closes or another fight starts meanwhile, the loop ends without a
// BattleEnd.
engine::Task<> ApoBattleWnd::TurnRoutine() {
    auto alive = Alive();
    const int fight = fight_;
    const float dura = kTurnSeconds;
    bool isLeftBattle = JudgeFirstAtkHelp();
    int step = 0;
    int npcUseStep = engine::Random::Range(1, 3);
    bool isWin = true;
    while (alive() && isBattle && fight == fight_) {
        co_await engine::Delay(dura);
        if (!alive() || !isBattle || fight != fight_) co_return;
        // HitAni's flag names the side that is hit, hence the negation: with isLeftBattle true it
        // gets false and the left fighter strikes. It comes before the death check, but returns at
        // once if a fighter is missing or dead.
        HitAni(!isLeftBattle).Forget();
        isLeftBattle = !isLeftBattle;
        if (!leftCharacter || !rightCharacter || leftCharacter->IsApoDead() || rightCharacter->IsApoDead()) {
            // Judged by the right fighter alone, so if both are dead the result is a win.
            isWin = !rightCharacter || rightCharacter->IsApoDead();
            isBattle = false;
            break;
        }
        // Healing and item use come every second turn. While it lasts, a RestorePercentLife of 5
        // with a limit of 1000 asks for 50 more life on turns 2, 4 and 6.
        if (++step % 2 == 0) {
            for (const auto& c : {leftCharacter, rightCharacter}) {
                auto it = c->ApoSpeBuffAttr().find(Config::ApoSpecialBuffType::RestorePercentLife);
                if (it != c->ApoSpeBuffAttr().end() && it->second != 0)
                    c->SetApoHp(c->ApoHp() + it->second / 100 * c->GetApoRealAttr(ApoAttrType::HpLimit));
            }
            // Counts the even turns, not single ones: a first draw of 2 makes the opponent use an
            // item on turn 4.
            if (--npcUseStep <= 0) {
                rightCharacter->UseRandApoItem();
                npcUseStep = engine::Random::Range(1, 3);
            }
        }
        leftCharacter->RefreshApoBuffRound(1);
        rightCharacter->RefreshApoBuffRound(1);
    }
    if (alive() && fight == fight_) BattleEnd(isWin ? BattleEndType::Win : BattleEndType::Lose);
}

// Levels up to 4 give 0, 5 to 8 give 1, and 9 upwards give 2.
int ApoBattleWnd::GetHitLvByApoLv(int apoLv) {
    return apoLv < 5 ? 0 : (apoLv <= 8 ? 1 : 2);
}

float ApoBattleWnd::GetHitAniDuration(int proId) {
    return proId == 2 ? 1.5f : 0.7f;
}

// A level 6 attacker of profession 2 uses ApoHit_2_1. If no effect can be made under that name,
// HitAni logs it and still deals the damage after the usual delay.
std::string ApoBattleWnd::GetHitAniName(const CharacterLogic& atker) {
    return "ApoHit_" + std::to_string(ProfessionOf(atker)) + "_" +
           std::to_string(GetHitLvByApoLv(atker.ApoLv()));
}

// One strike, from effect to damage. isLeft is the side hit, so the effect is created under the
// attacker's position on the other side. The fighters are copied as shared pointers because the
// members may be reset or replaced while the effect loads and plays.
engine::Task<> ApoBattleWnd::HitAni(bool isLeft) {
    if (!BothStanding()) co_return;
    auto alive = Alive();
    std::shared_ptr<CharacterLogic> atker = isLeft ? rightCharacter : leftCharacter;
    std::shared_ptr<CharacterLogic> vic = isLeft ? leftCharacter : rightCharacter;
    engine::RectTransform* pos = isLeft ? m_PosRightRectTransform : m_PosLeftRectTransform;
    engine::GameObject* effect =
        co_await engine::Content::InstantiateAsync(GetHitAniName(*atker), pos->gameObject());
    // The window went away during loading; the effect is known to this task alone and has to be
    // released here.
    if (!alive()) {
        if (effect) engine::Content::ReleaseInstance(effect);
        co_return;
    }
    if (!effect)
        engine::Log::Error("ApoBattleWnd: the hit effect \"" + GetHitAniName(*atker) +
                           "\" could not be made");
    const int pro = ProfessionOf(*atker);
    if (effect && isLeft) {
        // Mirrored to face the left fighter; the long strike of profession 2 keeps its own direction.
        auto* t = effect->transform();
        auto s = t->localScale();
        t->SetLocalScale({-s.x, s.y, s.z});
        if (pro == 2)
            if (engine::GameObject* hit = effect->Find("Hit1")) {
                // The child's own flip cancels the parent's: -1 times -1 leaves it facing as
                // before.
                auto hs = hit->transform()->localScale();
                hit->transform()->SetLocalScale({-hs.x, hs.y, hs.z});
            }
    }
    co_await engine::Delay(GetHitAniDuration(pro));
    if (!alive()) co_return;
    if (effect) engine::Content::ReleaseInstance(effect);
    engine::RectTransform* shaken = isLeft ? m_LeftRoleIconRectTransform : m_RightRoleIconRectTransform;
    engine::DOShakePosition(shaken, 0.3f, 60, 10, 90, true).SetEase(engine::Ease::Linear);
    // No damage if the attacker no longer holds that side, as after BattleEnd has cleared the
    // fighters or StartBattle has set others.
    if (atker && vic && atker == (isLeft ? rightCharacter : leftCharacter)) AtkCharacterHelp(*atker, *vic);
}

// Attack 100, ExtraAtk 5 against 4 items, defence 60 and AtkByHpLimit 10 on a limit of 500 give
// 100 + 20 - 60 + 50 = 110. HurtByCurHp 20 on 300 current life then adds 60, for 170. The floor at
// zero applies before that addition, so strong defence cannot eat into it.
void ApoBattleWnd::AtkCharacterHelp(CharacterLogic& atker, CharacterLogic& vic) {
    using Config::ApoSpecialBuffType;
    using Config::ApoSpeEffectType;
    float d = std::max(0.f, atker.GetApoRealAttr(ApoAttrType::Atk) +
                                atker.GetApoSpeAttr(ApoSpeEffectType::ExtraAtk) * vic.GetApoItemCount() -
                                vic.GetApoRealAttr(ApoAttrType::Def) +
                                atker.GetApoSpeAttr(ApoSpeEffectType::AtkByHpLimit) / 100 *
                                    vic.GetApoRealAttr(ApoAttrType::HpLimit));
    auto has = [](CharacterLogic& c, ApoSpecialBuffType type, float& value) {
        auto it = c.ApoSpeBuffAttr().find(type);
        value = it == c.ApoSpeBuffAttr().end() ? 0 : it->second;
        return it != c.ApoSpeBuffAttr().end() && it->second != 0;
    };
    float value = 0;
    if (has(atker, ApoSpecialBuffType::HurtByCurHp, value)) d += vic.ApoHp() * value / 100;
    // Tested last so that Defense wipes out the whole hit, the share of current life included; the
    // note then reports 0.
    if (has(vic, ApoSpecialBuffType::Defense, value)) d = 0;
    CreateNote(GetAttackInfo(&atker == leftCharacter.get(), d));
    vic.ApoHurt(d);
}

// Draws a random note row for the three parameter types listed and fills its text by position. An
// argument of another kind becomes an empty string instead of being skipped, so the later ones
// keep their places.
std::string ApoBattleWnd::GetAttackInfo(bool isAtkFromLeft, float dmg) const {
    auto row = ConfigDataMgr::GetRandApoBattleNoteData(
        {ApoBattleParaType::Attacker, ApoBattleParaType::Victim, ApoBattleParaType::HurtValue});
    if (!row || row->Args.empty()) return "";
    using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
    std::vector<Text::Arg> args;
    for (const auto& arg : row->Args) {
        const auto* battle = dynamic_cast<const Config::ApoBattleArgs*>(arg.get());
        args.emplace_back(battle ? GetParaValueHelp(isAtkFromLeft, battle->ParaType, dmg) : std::string());
    }
    return BagCommon::FillText("ApoBattleWnd: the note row " + std::to_string(row->Id), row->Info, args);
}

std::string ApoBattleWnd::GetParaValueHelp(bool isAtkFromLeft, ApoBattleParaType type, float dmg) const {
    if (!leftCharacter || !rightCharacter) return "";
    const auto& atker = isAtkFromLeft ? leftCharacter : rightCharacter;
    const auto& vic = isAtkFromLeft ? rightCharacter : leftCharacter;
    switch (type) {
        case ApoBattleParaType::Attacker:
            return atker->Name();
        case ApoBattleParaType::Victim:
            return vic->Name();
        case ApoBattleParaType::HurtValue:
            // Rounded for display, halves away from zero: 12.5 shows as 13, while ApoHurt gets the
            // unrounded value.
            return "<color=red>" + std::to_string(static_cast<long long>(std::lround(dmg))) + "</color>";
        default:
            return "";
    }
}

void ApoBattleWnd::CreateNote(const std::string& note) {
    if (!isBattle) return;
    AddNote(note).Forget();
}

// The text is taken by value because the coroutine can outlive the caller's string. The created
// line is kept in notes until ClearNotes releases it.
engine::Task<> ApoBattleWnd::AddNote(std::string note) {
    auto alive = Alive();
    engine::RectTransform* content = m_ApoNoteScrollRect->content();
    if (!content) co_return;
    engine::GameObject* made =
        co_await engine::Content::InstantiateAsync(kNoteTemplate, content->gameObject());
    if (!alive()) {
        if (made) engine::Content::ReleaseInstance(made);
        co_return;
    }
    if (!made) {
        engine::Log::Error("ApoBattleWnd: the note line \"ApoNote\" could not be made");
        co_return;
    }
    if (auto* text = made->GetComponentInChildren<engine::Text>()) text->SetText(note);
    notes.push_back(made);
    noteTexts_.push_back(note);
    // The scroll position is set a frame later, so that the layout can take in the new line first;
    // the window is checked again after the wait.
    co_await engine::NextFrame();
    if (alive()) m_ApoNoteScrollRect->SetVerticalNormalizedPosition(0);
}

void ApoBattleWnd::ClearNotes() {
    while (!notes.empty()) {
        engine::Content::ReleaseInstance(notes.back());
        notes.pop_back();
    }
    noteTexts_.clear();
}

// para.Logic() names the robbed side, and the other side is the thief. With StealEquip 2 the first
// two calls in a fight give an item and the third does nothing. The robbed side's own items are
// not touched here.
void ApoBattleWnd::StealItem(const ApoStealPara& para) {
    if (!isBattle || !para.Logic()) return;
    const auto& thief = para.Logic() == leftCharacter ? rightCharacter : leftCharacter;
    if (!thief) return;
    if (thief->GetApoSpeAttr(Config::ApoSpeEffectType::StealEquip) > thief->StealCount()) {
        thief->AddApoItem(para.Id(), 1, thief == PlayerLogic::Current());
        thief->SetStealCount(thief->StealCount() + 1);
    }
}

// Marking the right fighter dead is enough: TurnRoutine finds it at its next check and ends the
// fight as a win.
void ApoBattleWnd::AtkRightHelp() {
    if (rightCharacter) rightCharacter->SetIsApoDead(true);
}

void ApoBattleWnd::RefreshBothInfo() {
    RefreshCharacterInfo(true);
    RefreshCharacterInfo(false);
}

// The level icon is indexed from 0, so level 1 asks for 0. A missing fighter leaves that side's
// widgets as they were.
void ApoBattleWnd::RefreshCharacterInfo(bool isLeft) {
    const auto& f = isLeft ? leftCharacter : rightCharacter;
    const auto& o = isLeft ? rightCharacter : leftCharacter;
    if (!f) return;
    (isLeft ? m_PlayerLvIconLvIconInfo : m_EnemyLvIconLvIconInfo)->RefreshInfo(f->ApoLv() - 1);
    // The same ExtraAtk term as in AtkCharacterHelp, so the shown attack rises with the other
    // side's item count: 5 against 4 items adds 20.
    const float extra = o ? f->GetApoSpeAttr(Config::ApoSpeEffectType::ExtraAtk) * o->GetApoItemCount() : 0;
    (isLeft ? m_PlayerAtkApoAttrRim : m_EnemyAtkApoAttrRim)->RefreshInfo(ApoAttrType::Atk, f, extra);
    (isLeft ? m_PlayerDefApoAttrRim : m_EnemyDefApoAttrRim)->RefreshInfo(ApoAttrType::Def, f, 0);
    (isLeft ? m_PlayerExpSpeedApoAttrRim : m_EnemyExpSpeedApoAttrRim)
        ->RefreshInfo(ApoAttrType::ExpSpeed, f, 0);
}

void ApoBattleWnd::SetListener() {
    m_LeftRoleBkgRoleInfo->SetListener(leftCharacter, true);
    m_RightRoleBkgRoleInfo->SetListener(rightCharacter, true);
}

void ApoBattleWnd::ResetListener() {
    m_LeftRoleBkgRoleInfo->ResetListener(true);
    m_RightRoleBkgRoleInfo->ResetListener(true);
}

void ApoBattleWnd::ResetRole() {
    if (leftCharacter) leftCharacter->ResetApoSpeEffect();
    if (rightCharacter) rightCharacter->ResetApoSpeEffect();
    leftCharacter.reset();
    rightCharacter.reset();
    ResetListener();
}

// Settles the fight for the run. A win before the final moves on to another rank, the final gives
// placing 1 or 2, and an earlier loss ends the run unless FaintCount is above 0 and the ad offer
// is confirmed.
void ApoBattleWnd::BattleEnd(BattleEndType type) {
    ResetRole();
    if (EndAction ac = std::move(battleEndAc)) {
        battleEndAc = nullptr;
        ac(type);
    }
    const auto& p = PlayerLogic::Current();
    if (p) {
        p->RemoveBuffAfterApoBattle();
        if (type == BattleEndType::Win) p->SetWinTimes(p->WinTimes() + 1);
        // Read before ChangeRank, because it must describe the fight just ended and not the next
        // one.
        const bool final = p->ApoRank() <= 2;
        if (type == BattleEndType::Win && !final) {
            p->ChangeRank();
            Post("RoamPanelRefreshAttrInfo");
            if (CoreHotFix::UI)
                CoreHotFix::UI->Open<BattleEndTip>(
                    OpenMode::Cover, std::any(BattleEndPara().SetEndType(BattleEndType::Win).SetFinishAc([] {
                        Transition(CloseWindow);
                    })));
        } else if (final) {
            p->SetApoRankLv(type == BattleEndType::Win ? 1 : 2);
            ShowBattleEndTip();
        } else if (p->FaintCount() <= 0) {
            EndRunPlacing(*p);
            ShowBattleEndTip();
        } else {
            auto alive = Alive();
            ADMgr::OfferAd(AdPara()
                               .SetType(ADType::Faint)
                               .SetConfirm([] {
                                   // Confirming uses up one FaintCount, sets life to its limit and
                                   // moves on as a win would, though WinTimes stays as it was.
                                   // With a count of 1, a next loss finds 0 and ends the run.
                                   const auto& player = PlayerLogic::Current();
                                   if (!player) return;
                                   player->SetIsApoDead(false);
                                   player->SetFaintCount(player->FaintCount() - 1);
                                   player->SetApoHp(player->GetApoRealAttr(ApoAttrType::HpLimit));
                                   player->ChangeRank();
                                   Post("RoamPanelRefreshAttrInfo");
                                   Transition(CloseWindow);
                               })
                               .SetCancel([alive] {
                                   const auto& player = PlayerLogic::Current();
                                   ApoBattleWnd* wnd = alive();
                                   if (!player || !wnd) return;
                                   EndRunPlacing(*player);
                                   wnd->ShowBattleEndTip();
                               }));
        }
    }
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoItemInfo>();
}

void ApoBattleWnd::ShowBattleEndTip() {
    const auto& p = PlayerLogic::Current();
    // The champion's graph is tried when the placing is 1, the great event has been triggered and
    // archery has not; other endings go straight to the tip.
    if (p && p->ApoRankLv() == 1 && p->HasTriggerGreatEvent() && !p->HasTriggerArchery()) {
        auto table = ConfigDataMgr::GetApoEventConfig();
        const std::string guid = table ? table->ApoTopEventGuid : "";
        ResMgr* res = ResMgr::Instance();
        // The champion's graph ends by asking for the ranked tip; a graph that cannot run would leave the
        // run without its end, so the tip comes at once.
        if (res && !guid.empty() && res->EventDatas().count(guid)) {
            res->TriggerEventByGuid(guid, false);
            return;
        }
        engine::Log::Error("ApoBattleWnd: the champion's event graph \"" + guid +
                           "\" is not known; the end tip comes at once");
    }
    ShowBattleEndTipRank();
}

void ApoBattleWnd::ShowBattleEndTipRank() {
    if (!CoreHotFix::UI) return;
    // The variable's type matters: ApoBattleEndTip::OnOpen looks in the any for a FinishAction,
    // and the lambda's own type would not be found. The action runs when that tip closes, taking
    // down the duel window, the map and the bag before AirBag opens.
    ApoBattleEndTip::FinishAction finish = [] {
        CloseWindow();
        FormsByName::Close(kWho, "RoamPanel");
        // The bag goes with the map it belongs to.
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoItemPanel>();
        Post("RoamPanelResetApoBuilding");
        FormsByName::Open(kWho, "AirBag");
    };
    CoreHotFix::UI->Open<ApoBattleEndTip>(OpenMode::Cover, std::any(finish));
}

}  // namespace Halvoran
