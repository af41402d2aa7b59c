#include "game/battle/BattleWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kInfoNoSectKey = "[RoleInfo.d4555afd9bfca713740d8de0e03ff07b]";
constexpr const char* kBeginNoSectKey = "[BattleBeginRole.d4555afd9bfca713740d8de0e03ff07b]";

std::string HeadPicture(const CharacterLogic& c) {
    return "HeadPicture_" + std::to_string(static_cast<int>(c.CharacterSex())) + "_" +
           std::to_string(c.HeadSymbol());
}

void SetSpriteByName(engine::Image* image, const std::string& name) {
    if (image && ResMgr::HasInstance()) ResMgr::Instance()->SetSpriteHelp(image, name);
}

std::string SectOr(const CharacterLogic& c, const char* noSectKey) {
    return c.SectLogic() ? c.SectLogic()->Name() : GameText::GS(noSectKey);
}

}  // namespace

std::string RoleInfo::WholeUp(double value) {
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

// ------------------------------------------------------------------ the hp display

void RoleInfo::Init() {
    headIcon = WidgetChild<engine::Image>(this, "HeadIcon");
    hpFill = WidgetChild<engine::Image>(this, "HpBkg/HpFill");
    txtHp = WidgetChild<engine::Text>(this, "HpBkg/txtHp");
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtSectName = WidgetChild<engine::Text>(this, "SectName");
    role = nullptr;
}

void RoleInfo::SetListener(std::shared_ptr<CharacterLogic> c, bool isApo) {
    ResetListener(isApo);
    role = std::move(c);
    if (!role) return;
    engine::Ref<RoleInfo> self(this);
    if (!isApo) {
        hpLink_ = role->OnHp.AddListener([self](double hp, double lim) {
            if (RoleInfo* info = self.Get()) info->SetHpInfo(hp, lim);
        });
        const double limit = role->GetCurHpLimit();
        role->SetHp(limit);
        SetHpInfo(role->Hp(), limit);
        if (hpFill) hpFill->SetFillAmount(1);
    } else {
        apoLink_ = role->OnApoHp.AddListener([self](float hp, float lim) {
            if (RoleInfo* info = self.Get()) info->SetApoHpInfo(hp, lim);
        });
        // Shown from the start of the duel, not only after the first change.
        SetApoHpInfo(role->ApoHp(), role->GetApoRealAttr(Config::ApoAttrType::HpLimit));
    }
    SetSpriteByName(headIcon, HeadPicture(*role));
    SetText(txtName, role->Name());
    SetText(txtSectName, SectOr(*role, kInfoNoSectKey));
}

void RoleInfo::SetHpInfo(double hp, double lim) {
    if (!BattleMgr::HasInstance() || !BattleMgr::Instance()->IsInBattle()) return;
    SetText(txtHp, WholeUp(hp));
    if (hpFill) hpFill->SetFillAmount(lim > 0 ? static_cast<float>(hp / lim) : 0.0f);
}

void RoleInfo::SetApoHpInfo(double hp, double lim) {
    SetText(txtHp, WholeUp(hp) + "/" + WholeUp(lim));
    // A duel fighter without a limit yet shows an empty fill, not a division by zero.
    if (hpFill) hpFill->SetFillAmount(static_cast<float>(hp / std::max(1.0, lim)));
}

void RoleInfo::ResetListener(bool isApo) {
    if (!role) return;
    if (isApo) {
        if (apoLink_) role->OnApoHp.RemoveListener(apoLink_);
        apoLink_ = 0;
    } else {
        if (hpLink_) role->OnHp.RemoveListener(hpLink_);
        hpLink_ = 0;
    }
}

void RoleInfo::SetState(bool isShow) {
    gameObject()->SetActive(isShow);
}

void RoleInfo::OnDestroy() {
    ResetListener(false);
    ResetListener(true);
    UIRoot::OnDestroy();
}

// ------------------------------------------------------------------ the wall

void WallItemUI::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!BloodPref || !collision.collider) return;
    engine::GameObject* mark = engine::ObjectTemplate::Clone(BloodPref, gameObject());
    if (!mark) {
        engine::Log::Error("WallItemUI: the blood mark could not be made");
        return;
    }
    const engine::Vector3 wall = transform()->position();
    const engine::Vector2 at = collision.collider->ClosestPoint({wall.x, wall.y});
    mark->transform()->SetPosition({at.x, at.y, 0});
    mark->transform()->SetLocalScale({1, 1, 1});
    mark->SetActive(true);
    engine::DOScale(mark->transform(), engine::Vector3{200, 40, 0}, kGrowSeconds);
    bloods.emplace_back(mark);
}

void WallItemUI::CleanBlood() {
    for (auto it = bloods.rbegin(); it != bloods.rend(); ++it)
        if (engine::GameObject* mark = it->Get()) engine::GameObject::Destroy(mark);
    bloods.clear();
}

void WallPanel::Init() {
    engine::GameObject* down = gameObject()->Find("Down");
    if (!down) {
        engine::Log::Error("WallPanel: the wall has no part \"Down\"");
        return;
    }
    downWall = down->GetComponent<WallItemUI>();
    if (!downWall) downWall = down->AddComponent<WallItemUI>();
    if (!downWall->BloodPref) {
        downWall->BloodPref = down->Find("BloodPref");
        if (!downWall->BloodPref)
            engine::Log::Error("WallPanel: the wall has no blood mark \"Down/BloodPref\"");
    }
}

void WallPanel::CleanAllBlood() {
    if (downWall) downWall->CleanBlood();
}

// ------------------------------------------------------------------ the begin animation

void BattleBeginRole::Init(bool left) {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    txtName = WidgetChild<engine::Text>(this, "NameRim/Name");
    txtTitle = WidgetChild<engine::Text>(this, "Title");
    txtLv = WidgetChild<engine::Text>(this, "LvRim/Lv");
    isLeft = left;
    // The right side's picture is the left's mirrored; its texts are turned back to read.
    if (!isLeft)
        for (engine::Text* t : {txtName, txtLv, txtTitle})
            if (t) t->transform()->SetLocalScale({-1, 1, 1});
    prePos = engine::RectTransform::Of(gameObject())->anchoredPosition();
    finishAc = {};
}

void BattleBeginRole::RefreshInfo(const CharacterLogic& character) {
    SetText(txtName, character.Name());
    SetSpriteByName(imgIcon, HeadPicture(character));
    SetText(txtTitle, SectOr(character, kBeginNoSectKey));
    SetAlpha(txtTitle, 0);
    SetText(txtLv, ConfigDataMgr::GetPracticeLvNameByLv(character.HighLv(), character.CloudLv()));
}

void BattleBeginRole::StartAni(const CharacterLogic& character, std::function<void()> ac) {
    finishAc = std::move(ac);
    RefreshInfo(character);
    auto* rect = engine::RectTransform::Of(gameObject());
    startTween.Kill();
    engine::Ref<BattleBeginRole> self(this);
    const float to = rect->anchoredPosition().x + (isLeft ? kSlide : -kSlide);
    startTween =
        engine::Tween::Sequence()
            .Append(engine::DOAnchorPosX(rect, to, kSlideSeconds).SetEase(engine::Ease::OutBounce))
            .Append(engine::DOFade(txtTitle, 1, kTitleFadeSeconds))
            .AppendInterval(kTitleHoldSeconds)
            .Append(engine::DOFade(txtTitle, 0, kTitleFadeSeconds))
            .OnComplete([self] {
                if (BattleBeginRole* r = self.Get()) {
                    r->RunFinish();
                    if (BattleBeginRole* again = self.Get())
                        engine::RectTransform::Of(again->gameObject())->SetAnchoredPosition(again->prePos);
                }
            });
}

void BattleBeginRole::RunFinish() {
    std::function<void()> done = std::move(finishAc);
    finishAc = {};
    if (done) done();
}

void BattleBeginRole::StopAni() {
    startTween.Kill();
    engine::Ref<BattleBeginRole> self(this);
    RunFinish();
    if (BattleBeginRole* r = self.Get()) {
        engine::RectTransform::Of(r->gameObject())->SetAnchoredPosition(r->prePos);
        if (r->txtTitle) SetAlpha(r->txtTitle, 0);
    }
}

void BattleBeginRole::Update() {
    if (!finishAc) return;
    GameMgr::LimitTouch(1, [this](const engine::Touch&) { StopAni(); });
}

void ClickPanel::Click() {
    BattleMgr* mgr = BattleMgr::HasInstance() ? BattleMgr::Instance() : nullptr;
    if (mgr) mgr->AttackRoleExtra(FightRole::RightLeader, kDamage);
}

}  // namespace Halvoran
