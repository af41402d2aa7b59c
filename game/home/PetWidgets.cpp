/*
 * Fills the pet views from PetLogic, EntryLogic and config rows, and plays the pet's attack in
 * battle. Each view looks up its child widgets in Init, or in SetPet for the slot, so that call
 * must come before the others. HomePetTip shares ownership of the shown pet from Show until Hide,
 * and Update closes it on a press elsewhere. In PetUI, StartAttack waits in a routine, which then
 * looks for the target and passes it to AttackTarget along with the hurt effect to run on landing.
 */
#include "game/home/PetWidgets.h"

#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PetItemData.h"
#include "config/tables/PetMoodData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/RoleUI.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/MoodLogic.h"
#include "game/home/PetLogic.h"
#include "game/mainui/ArrowTipAni.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kTipMoodKey = "[HomePetTip.fcd8ce7c46bb8f85355d23ac661f709b]";

}  // namespace

void PetEntryInfo::Init() {
    txtInfo = WidgetChild<engine::Text>(this, "");
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
}

// A null entry hides the icon, so the other path has to switch it on again when the line is
// reused.
void PetEntryInfo::Show(const EntryLogic* entry, bool isFixed) {
    if (!entry) {
        SetText(txtInfo, "");
        SetActive(imgIcon, false);
        return;
    }
    SetText(txtInfo, entry->GetEntryDesc(true));
    SetActive(imgIcon, true);
    if (imgIcon && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(imgIcon,
                                          std::string(isFixed ? "PetEntryIcon_0" : "PetEntryIcon_1"));
}

void MoodInfo::Init(Config::MoodLevel lv) {
    curLv = lv;
    txtInfo = WidgetChild<engine::Text>(this, "Info");
    arrow = WidgetChild<engine::RectTransform>(this, "Arrow");
}

std::string MoodInfo::UpperBound(Config::MoodLevel lv) {
    switch (lv) {
        case Config::MoodLevel::Lowest:
            return "25";
        case Config::MoodLevel::Low:
            return "50";
        case Config::MoodLevel::High:
            return "75";
        default:
            return "100";
    }
}

// Needs curLv from Init for the heading, which keeps its bound even when row is null. Arrow and
// width are set on each call, so a card that is no longer current returns from 270 to 300.
void MoodInfo::Show(const Config::PetMoodData* row, bool isCurrent) {
    const std::string name = row ? row->Name : std::string();
    const std::string desc = row ? row->Desc : std::string();
    SetText(txtInfo, "<size=45><b>" + UpperBound(curLv) + "：" + name + "</b></size>\n" + desc);
    SetActive(arrow, isCurrent);
    if (auto* rect = engine::RectTransform::Of(gameObject()))
        rect->SetSizeDelta({isCurrent ? kCurWidth : kOtherWidth, kHeight});
}

// Meant to run once per widget, as each call adds another click listener to the walk button.
void HomePetTip::Init() {
    txtEffect = WidgetChild<engine::Text>(this, "Rim/Effect");
    btnWalk = WidgetChild<engine::Button>(this, "Rim/Walk");
    txtMood = WidgetChild<engine::Text>(this, "Rim/Mood");
    txtName = WidgetChild<engine::Text>(this, "Rim/Name");
    rim = WidgetChild<engine::RectTransform>(this, "Rim");
    arrow = ArrowTipAni::OfChild(*this, kArrowDistance);
    if (btnWalk) btnWalk->onClick().AddListener([this] { OnWalk(); });
    curLogic.reset();
}

void HomePetTip::Show(std::shared_ptr<PetLogic> pet) {
    curLogic = std::move(pet);
    if (!curLogic) {
        Hide();
        return;
    }
    SetActive(gameObject(), true);
    shownFrame_ = engine::Time::frameCount();
    if (arrow) arrow->ArrowMove();
    SetText(txtName, curLogic->Name());
    const std::string mood = curLogic->CurMoodLogic() ? curLogic->CurMoodLogic()->Name() : std::string();
    SetText(txtMood, GameText::GS(kTipMoodKey) + mood);
    SetText(txtEffect, curLogic->GetEffectDesc());
    if (rim) GameMgr::DoFadeImgAndTxtInChildren(rim->gameObject(), 1, 0.3f);
}

// Dropping curLogic ends the tip's share in the pet, so a closed tip does not keep a released pet
// alive.
void HomePetTip::Hide() {
    curLogic.reset();
    if (arrow) arrow->StopMove();
    SetActive(gameObject(), false);
}

// Returns before Walk for a pet already out, so its still-walking toast does not appear from here;
// the click sound plays either way.
void HomePetTip::OnWalk() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!curLogic || curLogic->IsWalk()) return;
    curLogic->Walk();
    if (engine::Transform* parent = transform()->parent())
        if (auto* board = parent->gameObject()->GetComponent<engine::Image>(); board && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(board, std::string("Board"));
}

void HomePetTip::Update() {
    if (!gameObject()->activeInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return;
    // The press that opened the tip is not one that closes it.
    if (engine::Time::frameCount() == shownFrame_) return;
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // The name must match the button found under Rim in Init. If a press on that button hid the
    // tip, curLogic would be cleared and OnWalk would have no pet to send.
    if (!selected || selected->name() != "Walk") Hide();
}

void PetUI::Init(std::shared_ptr<PetLogic> pet) {
    logic = std::move(pet);
    imgIcon = WidgetChild<engine::Image>(this, "");
    atkEffect = WidgetChild<engine::RectTransform>(this, "Atk");
    if (logic && imgIcon) logic->SetIconHelp(imgIcon);
    // The place a leaping pet returns to, so Init must run when the icon already stands at its
    // battle position.
    orignPos = transform()->position();
}

namespace {

// The view may be destroyed or the battle may end during the wait, so the pet is held by Ref and
// the battle and target are looked up only afterwards.
engine::Routine PetAttackAfter(engine::Ref<PetUI> pet, float dura) {
    co_yield engine::WaitForSecondsRealtime(dura);
    PetUI* self = pet.Get();
    BattleMgr* mgr = BattleMgr::HasInstance() ? BattleMgr::Instance() : nullptr;
    if (!self || !mgr || !mgr->IsInBattle()) co_return;
    RoleUI* target = mgr->GetOtherRoleUI(FightRole::LeftLeader);
    if (!target) co_return;
    engine::Ref<RoleUI> aim(target);
    self->AttackTarget(target->transform(), dura, [aim] {
        if (RoleUI* view = aim.Get()) view->ExtraHurtEffect();
    });
}

}  // namespace

void PetUI::StartAttack(float dura) {
    engine::Routines::Start(this, PetAttackAfter(engine::Ref<PetUI>(this), dura));
}

// A leap takes 0.4, 0.4 and 0.1 of dura; with dura 1 the hit comes at 0.8 seconds and the pet is
// home at 0.9. The second move reads the target's position again and heads home if the target is
// gone.
void PetUI::AttackTarget(engine::Transform* target, float dura, std::function<void()> hit) {
    if (!logic || !target) return;
    if (logic->AtkType() == Config::PetAtkType::Physical) {
        const engine::Vector3 home = orignPos;
        engine::Transform* self = transform();
        engine::Ref<engine::Transform> aim(target);
        engine::DOMove(self, target->position(), 0.4f * dura)
            .SetEase(engine::Ease::InBack)
            .OnComplete([self, aim, dura, home, hit] {
                engine::Transform* t = aim.Get();
                engine::DOMove(self, t ? t->position() : home, 0.4f * dura)
                    .SetEase(engine::Ease::InBack)
                    .OnComplete([self, dura, home, hit] {
                        if (hit) hit();
                        engine::DOMove(self, home, 0.1f * dura);
                    });
            });
        return;
    }
    if (!atkEffect) return;
    // A copy flies, so the Atk child stays in place for the next attack. The flight lasts 0.3
    // seconds whatever dura is, toward the target's position at launch, and the copy is destroyed
    // after the hit.
    engine::GameObject* missile = engine::ObjectTemplate::Clone(atkEffect->gameObject(), gameObject());
    if (!missile) return;
    missile->SetActive(true);
    engine::DOMove(missile->transform(), target->position(), 0.3f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([missile, hit] {
            if (hit) hit();
            engine::GameObject::Destroy(missile);
        });
}

// Looks up its children on each call, so a slot needs no Init and can be given another pet. Null
// clears the name and hides the icon.
void PetSlot::SetPet(std::shared_ptr<PetLogic> pet) {
    logic = std::move(pet);
    txtName = WidgetChild<engine::Text>(this, "Name");
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    SetText(txtName, logic ? logic->Name() : std::string());
    SetActive(imgIcon, logic != nullptr);
    if (logic && imgIcon) logic->SetIconHelp(imgIcon);
}

// The quality image follows the grade: a PetLv of 3 loads XinfaQuality_3. A row without an icon
// asset leaves the icon image as it was.
void PetRim::Init(const Config::PetItemData& row) {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    imgQuality = WidgetChild<engine::Image>(this, "Quality");
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    if (imgIcon && !row.IconAsset.AssetGUID().empty()) res->SetSpriteHelp(imgIcon, &row.IconAsset, {});
    if (imgQuality)
        res->SetSpriteHelp(imgQuality, "XinfaQuality_" + std::to_string(static_cast<int>(row.PetLv)));
}

}  // namespace Halvoran
