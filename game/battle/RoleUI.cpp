/*
 * Shows one fighter in battle and plays its attacks, hurts and fall. Init binds a character to the
 * view and watches its hp; SetEffect, InitPet and InitPartner then add what hangs on it.
 * RefreshBattlePerformance lets the character attack first and then picks the show by profession:
 * a thrown weapon, a moving body or a beam. A fall ends in NormalDeadAni, at once for weapon and
 * body, but after the tween for a beam. Tasks and tween callbacks can outlive the view, so they
 * hold a Ref and fetch the view again before touching it.
 */
#include "game/battle/RoleUI.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/EndOfFrame.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWndParas.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/WidgetChild.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/items/EquipItemUI.h"
#include "game/mainui/SetEffectPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kPetTemplate = "PetUI";

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr float kBodyShakeStrength = 60;
constexpr float kWeaponShakeStrength = 300;
constexpr float kTurnSeconds = 0.1f;
constexpr float kHurtShakeSeconds = 0.2f;
constexpr float kFlashStep = 0.1f;
// The hurt shake ends by putting the picture at this local position, so it has to match where the
// picture normally stands.
constexpr engine::Vector3 kHurtRest{-15, 25, 0};
// Colour channels run from 0 to 1, so each byte is divided by 255: 0xE5 is 229, about 0.898.
constexpr engine::Color kHurtTint{0xE5 / 255.0f, 0x92 / 255.0f, 0x92 / 255.0f, 1};
constexpr float kDeathTorque = -100;

void SpriteByName(engine::Image* image, const std::string& name) {
    if (image && ResMgr::HasInstance()) ResMgr::Instance()->SetSpriteHelp(image, name);
}

engine::GameObject* Child(engine::Component* widget, const char* path) {
    return widget ? widget->gameObject()->Find(path) : nullptr;
}

}  // namespace

// Builds the sprite name from sex and head symbol: 1 and 3 give "JueSe1_3". The sprites must be
// named to this pattern.
std::string RoleUI::RolePicture(const CharacterLogic& c) {
    return "JueSe" + std::to_string(static_cast<int>(c.CharacterSex())) + "_" +
           std::to_string(c.HeadSymbol());
}

// Gives -1 when there is no character or the character has no profession, so callers can compare
// ids without null tests.
int RoleUI::ProfessionId() const {
    return character && character->Profession() ? character->Profession()->Id() : -1;
}

// Each part is optional and is tested where it is used. A component already on the child is
// reused, so running Init again does not add a second one.
void RoleUI::FindParts() {
    imgRole = WidgetChild<engine::Image>(this, "Role");
    if (engine::GameObject* a = Child(this, "Aider")) {
        aider = a->GetComponent<AiderUI>();
        if (!aider) aider = a->AddComponent<AiderUI>();
        aider->Init();
    }
    if (engine::GameObject* p = Child(this, "PetPos")) petPos = p->transform();
    if (engine::GameObject* w = Child(this, "Weapon")) {
        battleWeapon = w->GetComponent<BattleWeapon>();
        if (!battleWeapon) battleWeapon = w->AddComponent<BattleWeapon>();
    }
    boom0 = Child(this, "Boom0");
    boom1 = Child(this, "Boom1");
}

void RoleUI::Init(std::shared_ptr<CharacterLogic> c, FightRole r) {
    FindParts();
    // Must come before character is replaced, because the listener is removed from the character
    // still held here.
    StopWatchingHp();
    character = std::move(c);
    fallen_ = false;
    // The end of the fight restores the fallen fighter's hp before its turn comes: the fall is kept here.
    if (character) {
        engine::Ref<RoleUI> self(this);
        // The listener only ever sets the flag, so hp rising again later does not undo the fall;
        // the next Init clears it.
        hpLink_ = character->OnHp.AddListener([self](double hp, double) {
            if (RoleUI* v = self.Get())
                if (hp <= 0) v->fallen_ = true;
        });
    }
    fightRole = r;
    const bool isLeft = r == FightRole::LeftLeader;
    // The weapon's Init also switches its object on, so this happens just for the profession that
    // fights with it.
    if (ProfessionId() == kWeaponId && battleWeapon) battleWeapon->Init(isLeft);
    if (character) SpriteByName(imgRole, RolePicture(*character));
    // Any role other than LeftLeader is treated as the right side, whose picture is mirrored by a
    // negative x scale.
    if (!isLeft) {
        if (character) character->SetRole(FightRole::RightLeader);
        if (imgRole) imgRole->transform()->SetLocalScale({-1, 1, 1});
        role = 1;
    } else {
        if (character) character->SetRole(FightRole::LeftLeader);
        role = 0;
    }
    isOver = false;
    InitEquipUI();
}

// Looked up afresh on each call, because the effect is made late and can be destroyed. Null means
// there is no beam to move at the moment.
engine::RectTransform* RoleUI::BeamColumn() const {
    engine::GameObject* fx = effect.Get();
    engine::GameObject* column = fx ? fx->Find(kBeamColumn) : nullptr;
    return column ? engine::RectTransform::Of(column) : nullptr;
}

// Only the beam and body professions have an effect; for others the task ends without loading
// anything. The profession is read before the wait, and that same id decides the setup afterwards.
engine::Task<> RoleUI::SetEffect() {
    engine::Ref<RoleUI> self(this);
    const int id = ProfessionId();
    const char* name = id == kBeamId ? kBeamEffect : id == kBodyId ? kBodyEffect : nullptr;
    if (!name) co_return;
    engine::GameObject* made = co_await engine::Content::InstantiateAsync(name, gameObject());
    RoleUI* view = self.Get();
    // The view may have gone while the effect loaded. Nobody else holds the new instance, so it is
    // released here.
    if (!view) {
        if (made) engine::Content::ReleaseInstance(made);
        co_return;
    }
    if (!made) {
        engine::Log::Error(std::string("RoleUI: the effect \"") + name + "\" could not be made");
        co_return;
    }
    view->effect = engine::Ref<engine::GameObject>(made);
    if (id == kBeamId)
        if (engine::RectTransform* column = view->BeamColumn()) column->SetAnchoredPosition({kBeamRest, 0});
    // The right side's effect faces left.
    if (view->fightRole == FightRole::RightLeader) made->transform()->SetLocalScale({-1, 1, 1});
}

// Shows a pet only for a character that is a PlayerLogic, and only the first in its list. The
// shared pointer keeps that pet alive while its view loads, even if the player's list changes
// meanwhile.
engine::Task<> RoleUI::InitPet() {
    auto* player = dynamic_cast<PlayerLogic*>(character.get());
    if (!player || player->Pets().empty() || !player->Pets().front() || !petPos) co_return;
    std::shared_ptr<PetLogic> pet = player->Pets().front();
    engine::Ref<RoleUI> self(this);
    engine::GameObject* made = co_await engine::Content::InstantiateAsync(kPetTemplate, petPos->gameObject());
    RoleUI* view = self.Get();
    if (!view) {
        if (made) engine::Content::ReleaseInstance(made);
        co_return;
    }
    if (!made) {
        engine::Log::Error(std::string("RoleUI: the pet view \"") + kPetTemplate + "\" could not be made");
        co_return;
    }
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalPosition({0, 0, 0});
    PetUI* ui = made->GetComponent<PetUI>();
    if (!ui) ui = made->AddComponent<PetUI>();
    ui->Init(std::move(pet));
    // Kept so that RefreshBattlePerformance can start the pet's attack and ResetPet can destroy
    // the view.
    view->petUIs.emplace_back(made);
}

void RoleUI::ClearEffect() {
    // The owed end is taken out before the tween is killed. The tween's callback compares beamEnd_
    // with its own end, so it cannot settle the same beam a second time.
    const BeamEnd owed = std::exchange(beamEnd_, BeamEnd::None);
    moveTween.Kill();
    if (engine::GameObject* fx = effect.Get()) engine::GameObject::Destroy(fx);
    // With the Ref emptied, BeamColumn returns null from here on, and later beam calls do nothing.
    effect.Reset();
    // The beam's tween dies with its column; the fall it would have shown still shows.
    if (owed != BeamEnd::None) FinishBeam(owed, true);
}

// Settles a beam that has finished or been cut off. A withdrawn beam belongs to a fighter already
// known to have fallen, so the death always plays. The other kind checks for a fall only now,
// which catches one that happened while the beam was moving.
void RoleUI::FinishBeam(BeamEnd end, bool effectGone) {
    if (end == BeamEnd::Withdrawn) {
        if (!effectGone)
            if (engine::GameObject* fx = effect.Get()) fx->SetActive(false);
        NormalDeadAni();
        return;
    }
    if (end == BeamEnd::DeathIfFallen && HasFallen()) NormalDeadAni();
}

// The character attacks before anything is shown, so the HasFallen checks below already see the
// outcome of that attack.
void RoleUI::RefreshBattlePerformance(const BattlePerformancePara& para) {
    engine::Ref<RoleUI> self(this);
    if (character) character->Attack();
    // The attack may end the fight, and the end may take this view.
    if (!self.Get()) return;
    if (!petUIs.empty())
        if (engine::GameObject* first = petUIs.front().Get())
            if (PetUI* pet = first->GetComponent<PetUI>()) pet->StartAttack(para.petFreq);
    switch (ProfessionId()) {
        case kWeaponId:
            if (battleWeapon) battleWeapon->Move(para.weaponPos, para.weaponMoveDura);
            if (HasFallen()) NormalDeadAni();
            break;
        // The body slides to its new place while it shakes. Old tweens are killed first so that
        // two do not drive the same position or rotation.
        case kBodyId: {
            auto* rect = engine::RectTransform::Of(gameObject());
            bodyTween_.Kill();
            bodyTween_ =
                engine::DOAnchorPos(rect, {para.characterPos.x, para.characterPos.y}, para.characterMoveDura);
            // The final tilt follows the side the body stands on: an x of 120 gives 1, while 0 or
            // a negative x gives -1. It is captured now, not when the shake ends.
            const float s = rect->anchoredPosition().x > 0 ? 1.0f : -1.0f;
            shakeTween_.Kill();
            // A living body shakes for the length of the move and then turns to its tilt. A fallen
            // one skips the shake, turns straight away and plays its death.
            if (!HasFallen()) {
                shakeTween_ = engine::DOShakeRotation(transform(), para.characterMoveDura, kBodyShakeStrength,
                                                      10, 90, true)
                                  .OnComplete([self, s] {
                                      if (RoleUI* v = self.Get())
                                          engine::DOLocalRotate(v->transform(), s, kTurnSeconds);
                                  });
            } else {
                shakeTween_ = engine::DOLocalRotate(transform(), s, kTurnSeconds);
                NormalDeadAni();
            }
            break;
        }
        case kBeamId:
            // The length is a share of 700, scaled to the beam's shot: 350 gives half of
            // kBlasterShot. No fall is checked here, since SetBlaster handles it.
            SetBlaster(para.blasterLength / 700 * BattleMgr::kBlasterShot, para.blasterDuration,
                       para.blasterLength);
            break;
        default:
            break;
    }
}

// Moves the beam to a new length and notes in beamEnd_ what is due when it arrives. Once a beam
// has been withdrawn, isOver blocks further calls until the next Init.
void RoleUI::SetBlaster(float length, float dura, float) {
    if (ProfessionId() != kBeamId || isOver) return;
    engine::RectTransform* column = BeamColumn();
    if (!column) return;
    float target;
    BeamEnd end;
    // The end restores a fallen fighter's hp before its turn: the remembered fall withdraws the beam.
    if (!HasFallen()) {
        // The column rests at kBeamRest, so the length is measured from there; a length of 0 would
        // leave it at rest.
        target = length + kBeamRest;
        end = BeamEnd::DeathIfFallen;
    } else {
        isOver = true;
        target = kBeamRest;
        end = BeamEnd::Withdrawn;
    }
    moveTween.Kill();
    // A newer beam overwrites the end owed by the one it replaces. Nothing is lost, because the
    // new end covers a fall as well.
    beamEnd_ = end;
    engine::Ref<RoleUI> self(this);
    moveTween =
        engine::DOAnchorPosX(column, target, dura).SetEase(engine::Ease::Linear).OnComplete([self, end] {
            RoleUI* v = self.Get();
            // Acts only if this end is still owed, and clears it before finishing so that it is
            // settled once.
            if (!v || v->beamEnd_ != end) return;
            v->beamEnd_ = BeamEnd::None;
            v->FinishBeam(end, false);
        });
}

void RoleUI::BeginShoot() {
    if (ProfessionId() == kBeamId) ShootBlaster();
}

// Sends out the first beam, using the battle's length for this side or kBlasterShot when there is
// no battle manager. It sets no beamEnd_, so its arrival triggers no death. The tween is kept in
// moveTween so that SetBlaster can cut it short.
void RoleUI::ShootBlaster() {
    engine::RectTransform* column = BeamColumn();
    if (!column) return;
    const float length = BattleMgr::HasInstance() ? BattleMgr::Instance()->GetBlasterLengthByType(fightRole)
                                                  : BattleMgr::kBlasterShot;
    engine::Log::Debug("ShootBlaster");
    moveTween = engine::DOAnchorPosX(column, length + kBeamRest, kShootSeconds).SetEase(engine::Ease::Linear);
}

void RoleUI::Hurt(double d) {
    if (character) character->Hurt(d);
}

// The shake may leave the picture off its place, so its end sets a fixed position; repeated hits
// then do not add up to a drift. The colour flash runs beside it and is not awaited.
void RoleUI::ExtraHurtEffect() {
    if (!imgRole) return;
    engine::Ref<RoleUI> self(this);
    engine::DOShakePosition(imgRole->transform(), kHurtShakeSeconds, 10, 10, 90, true).OnComplete([self] {
        if (RoleUI* v = self.Get())
            if (v->imgRole) v->imgRole->transform()->SetLocalPosition(kHurtRest);
    });
    FlashRole().Forget();
}

// Fades to the tint and back to white twice. Each step waits 0.1 s before its 0.1 s fade, so the
// last fade starts at about 0.4 s and leaves the picture white at about 0.5 s.
engine::Task<> RoleUI::FlashRole() {
    engine::Ref<RoleUI> self(this);
    const engine::Color steps[] = {kHurtTint, engine::Color{1, 1, 1, 1}, kHurtTint,
                                   engine::Color{1, 1, 1, 1}};
    for (const engine::Color& c : steps) {
        co_await engine::DelayRealtime(kFlashStep);
        RoleUI* v = self.Get();
        if (!v || !v->imgRole) co_return;
        engine::DOColor(v->imgRole, c, kFlashStep);
    }
}

void RoleUI::NormalDeadAni() {
    ++deathsShown_;
    if (imgRole) {
        // A colour tween still running from a hurt flash would paint over the black, so it is
        // stopped first.
        engine::DOKill(imgRole);
        imgRole->SetColor(engine::Color{0, 0, 0, 1});
    }
    DeadAni().Forget();
    if (boom1) boom1->SetActive(false);
}

// Waits for the end of the frame, then clears away partners and pets and throws the body. The view
// is fetched again after the wait because it may have been destroyed in that frame.
engine::Task<> RoleUI::DeadAni() {
    engine::Ref<RoleUI> self(this);
    co_await engine::EndOfFrame();
    RoleUI* v = self.Get();
    if (!v) co_return;
    v->ResetPartner();
    v->ResetPet();
    if (auto* body = v->gameObject()->GetComponent<engine::Rigidbody2D>()) {
        body->SetSimulated(true);
        // The push goes towards negative x and positive y on both sides of the field, with a
        // random strength so that falls differ.
        const float x = static_cast<float>(engine::Random::Range(-50000, -30000));
        const float y = static_cast<float>(engine::Random::Range(300000, 400000));
        body->AddForce({x, y});
        body->AddTorque(kDeathTorque);
    } else {
        engine::Log::Error("RoleUI: the fighter's view has no body to fall with");
    }
    if (v->aider) v->aider->gameObject()->SetActive(false);
}

// Makes each partner's view by cloning this one and binding the clone to the partner on the same
// side. Null partners and failed clones are skipped.
void RoleUI::InitPartner() {
    if (!character) return;
    CharacterLogic::CharacterList* partners =
        character->GetCharactersByRelationshipType(Config::RelationshipType::Partner);
    if (!partners) return;
    // The clone gets the same parent, so this view's local position can be reused for it, lowered
    // by kPartnerDrop.
    engine::Transform* parent = transform()->parent();
    for (const auto& partner : *partners) {
        if (!partner) continue;
        engine::GameObject* copy =
            engine::ObjectTemplate::Clone(gameObject(), parent ? parent->gameObject() : nullptr);
        if (!copy) continue;
        engine::Vector3 p = transform()->localPosition();
        copy->transform()->SetLocalPosition({p.x, p.y - kPartnerDrop, p.z});
        RoleUI* view = copy->GetComponent<RoleUI>();
        if (!view) view = copy->AddComponent<RoleUI>();
        view->Init(partner, fightRole);
        partnerUIs.emplace_back(view);
    }
}

// The beam length is the straight distance from the partner to the aim, both in the parent's local
// space: from (0, 0) to (300, 400) it is 500. Views without the beam profession ignore the call
// inside SetBlaster.
void RoleUI::PartnerShoot(engine::Vector3 aim, float dura) {
    for (const auto& ref : partnerUIs) {
        RoleUI* view = ref.Get();
        if (!view) continue;
        const engine::Vector3 p = view->transform()->localPosition();
        const float dx = aim.x - p.x, dy = aim.y - p.y;
        view->SetBlaster(std::sqrt(dx * dx + dy * dy), dura, 0);
    }
}

// Views already destroyed elsewhere give null and are skipped. The list is cleared afterwards so
// no dead entries remain for PartnerShoot.
void RoleUI::ResetPartner() {
    for (auto it = partnerUIs.rbegin(); it != partnerUIs.rend(); ++it)
        if (RoleUI* view = it->Get()) engine::GameObject::Destroy(view->gameObject());
    partnerUIs.clear();
}

void RoleUI::ResetPet() {
    for (auto it = petUIs.rbegin(); it != petUIs.rend(); ++it)
        if (engine::GameObject* pet = it->Get()) engine::GameObject::Destroy(pet);
    petUIs.clear();
}

// Shows just the first piece of equipment, and hides the slot when there is none.
void RoleUI::InitEquipUI() {
    engine::GameObject* equip = Child(this, "Equip");
    if (!equip) return;
    equipUI = equip->GetComponent<EquipItemUI>();
    if (!equipUI) equipUI = equip->AddComponent<EquipItemUI>();
    const bool has = character && !character->EquipLogics().empty() && character->EquipLogics().front();
    if (has) equipUI->Init(character->EquipLogics().front());
    equip->SetActive(has);
}

// A view without a character counts as fallen. The remembered flag is needed beside the hp test
// because hp may already have been restored.
bool RoleUI::HasFallen() const {
    return !character || fallen_ || character->Hp() <= 0;
}

// A link of 0 means nothing is being watched, so calling this twice, or before any Init, does
// nothing.
void RoleUI::StopWatchingHp() {
    if (character && hpLink_) character->OnHp.RemoveListener(hpLink_);
    hpLink_ = 0;
}

// The character can outlive the view, so the listener is removed here. A beam end still owed is
// dropped with the killed tween, and no death is played.
void RoleUI::OnDestroy() {
    StopWatchingHp();
    moveTween.Kill();
    bodyTween_.Kill();
    shakeTween_.Kill();
    UIRoot::OnDestroy();
}

// ------------------------------------------------------------------ the aider

void AiderUI::Init() {
    if (engine::GameObject* a = gameObject()->Find("Atk")) atk = a->GetComponent<engine::Image>();
}

// Does not strike itself: it sends a message carrying an action that builds the attack effect when
// it is called. Aider and target may both be gone by then, so the action holds Refs and gives up
// if either is missing.
void AiderUI::ExtraAtk(RoleUI* r) {
    if (!atk || !r || !CoreHotFix::UI) return;
    engine::Ref<AiderUI> self(this);
    engine::Ref<RoleUI> target(r);
    SetEffectPara para;
    para.SetEffectType(Config::EffectType::AiderAtkLeft)
        .SetTransAction([self, target](engine::Transform* anchor) {
            AiderUI* aid = self.Get();
            RoleUI* view = target.Get();
            if (!aid || !aid->atk || !view) return;
            // The aider's own image serves as the template and stays in place. The copy starts
            // under the aider and moves to the anchor if one is passed in.
            engine::GameObject* copy =
                engine::ObjectTemplate::Clone(aid->atk->gameObject(), aid->gameObject());
            if (!copy) return;
            if (anchor) copy->SetParent(anchor->gameObject());
            AtkEffect* fx = copy->GetComponent<AtkEffect>();
            if (!fx) fx = copy->AddComponent<AtkEffect>();
            const auto& c = view->Character();
            fx->Init(c ? c->GetCurStandPoint(nullptr) : Config::StandPoint::Justice);
            copy->SetActive(true);
            // The target's hurt show waits for the end of the effect, so the shake follows the
            // hit.
            fx->Atk([target] {
                if (RoleUI* v = target.Get()) v->ExtraHurtEffect();
            });
        });
    CoreHotFix::UI->SendUIMessage("EffectWndSetEffect", std::any(para));
}

// Anything other than Evil uses the Justice picture: Evil with look 2 gives "Evil_2".
std::string AtkEffect::SpriteFor(Config::StandPoint standPoint, int look) {
    const char* name = standPoint == Config::StandPoint::Evil ? "Evil" : "Justice";
    return std::string(name) + "_" + std::to_string(look);
}

void AtkEffect::Init(Config::StandPoint standPoint) {
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        SpriteByName(image, SpriteFor(standPoint, engine::Random::Range(0, kLooks)));
    finishAction = {};
    atkAnimator = gameObject()->GetComponent<engine::Animator>();
    // Keeps Update idle until Atk is called, so the effect cannot end before it has started.
    armed_ = false;
}

void AtkEffect::Atk(std::function<void()> ac) {
    if (atkAnimator) atkAnimator->SetTrigger("Boom");
    finishAction = std::move(ac);
    armed_ = true;
}

// Polls for the end of the animation. The state name is checked as well as the time, because just
// after the trigger the animator may still be in an earlier state that has already played through.
void AtkEffect::Update() {
    if (!armed_) return;
    // Without its animator the effect has nothing to play: it ends at once.
    const bool over = !atkAnimator || (atkAnimator->GetCurrentAnimatorStateInfo(0).IsName("Boom") &&
                                       atkAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1);
    if (!over) return;
    // Disarmed and emptied before the callback runs, so the action happens once even if it leads
    // back to this effect.
    armed_ = false;
    std::function<void()> done = std::move(finishAction);
    finishAction = {};
    if (done) done();
    engine::GameObject::Destroy(gameObject());
}

// ------------------------------------------------------------------ the weapon

void BattleWeapon::Init(const std::string& sprite, bool isLeft) {
    gameObject()->SetActive(true);
    SpriteByName(gameObject()->GetComponent<engine::Image>(), sprite);
    ResetPos(isLeft);
}

// Places the weapon without changing its sprite, unlike the overload that takes a name.
void BattleWeapon::Init(bool isLeft) {
    gameObject()->SetActive(true);
    ResetPos(isLeft);
}

// The two sides mirror each other: the left rests at kRestX facing as drawn, the right at -kRestX
// with its x scale flipped.
void BattleWeapon::ResetPos(bool isLeft) {
    auto* rect = engine::RectTransform::Of(gameObject());
    rect->SetAnchoredPosition({isLeft ? kRestX : -kRestX, 0});
    rect->SetLocalScale({isLeft ? 1.0f : -1.0f, 1, 1});
}

// Starts from wherever the weapon is now, since the previous flight is killed and not completed.
// The spin gets the same duration, so both stop together.
void BattleWeapon::Move(engine::Vector3 aim, float dura) {
    moveTween.Kill();
    moveTween = engine::DOAnchorPos(engine::RectTransform::Of(gameObject()), {aim.x, aim.y}, dura)
                    .SetEase(engine::Ease::Linear);
    ShakeAni(dura);
}

void BattleWeapon::ShakeAni(float dura) {
    shakeTween.Kill();
    shakeTween = engine::DOShakeRotation(transform(), dura, kWeaponShakeStrength, 10, 90, true)
                     .SetEase(engine::Ease::Linear);
}

}  // namespace Halvoran
