/*
 * Runs one archery round, main game or rush job, from filling the sky to handing over to the end
 * story or the rewards. ResetArcheryPanel builds the targets and starts the bow swinging; a shot
 * message leads through ShootAni to Shoot, which launches an arrow as a physics body. ArrowHit
 * passes contacts to Hit, and Arrow asks for the end check once it leaves the field. The pieces
 * talk through named UI messages, and the counters shot_ and swing_ make callbacks of an older
 * shot or swing do nothing.
 */
#include "game/archery/ArcheryPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ArcheryMisData.h"
#include "config/tables/BirdDataPart.h"
#include "config/tables/PetItemData.h"
#include "config/tables/RushJobData.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/archery/ArcheryRules.h"
#include "game/archery/Bow.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "ArcheryPanel";

void Music(bool play) {
    if (!CoreMain::Audio) return;
    if (engine::GameObject* music = CoreMain::Audio->gameObject()->Find("MusicSource"))
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->SetClip(nullptr);
    if (play) CoreMain::Audio->PlayMusic(3, 0.5f, 0.5f, 0);
}

// Accepts a field only if its whole text is an int: "12a" fails because parsing stops before the
// a, " 5" and "+5" fail because from_chars takes neither, and too large a number fails by its
// error code. On failure out is untouched.
bool ParseInt(engine::InputField* field, int& out) {
    if (!field || field->text().empty()) return false;
    const std::string& t = field->text();
    int v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

}  // namespace

// ---- targets and arrows ----

void ArrowHit::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* arrow = other.gameObject();
    // Shoot gives this very name to its arrows; the test keeps targets and clouds that drift into
    // one another from counting as hits.
    if (!arrow || arrow->name() != "Arrow") return;
    if (ArcheryPanel* form = ArcheryPanel::Open()) form->Hit(gameObject(), arrow);
}

// Bounds are taken around the place where the target stands when this runs. Here up means smaller
// y: upPos lies below p.y, and isUp makes Update lower y, so the two must be changed together.
void ArcheryItemMove::Start() {
    const engine::Vector3 p = transform()->localPosition();
    leftPos = p.x - engine::Random::Range(0.3f, 0.5f) * ArcheryRules::kUnit;
    rightPos = p.x + engine::Random::Range(0.3f, 0.5f) * ArcheryRules::kUnit;
    upPos = p.y - engine::Random::Range(0.1f, 0.3f) * ArcheryRules::kUnit;
    downPos = p.y + engine::Random::Range(0.1f, 0.3f) * ArcheryRules::kUnit;
    isLeft = engine::Random::value() > 0.5f;
    isUp = engine::Random::value() > 0.5f;
}

void ArcheryItemMove::Update() {
    // Bounds and speeds are in world units; the sky area's local units are a hundredth of one.
    const float dt = engine::Time::deltaTime() * ArcheryRules::kUnit;
    engine::Vector3 p = transform()->localPosition();
    // The turn comes after the step, so a target may pass its bound by one frame's movement before
    // it comes back; it is not clamped. Vertical movement uses a fixed 0.2, and Strength counts
    // only for the sideways kind.
    if (isVerticalMove) {
        p.y += isUp ? -0.2f * dt : 0.2f * dt;
        if (isUp && p.y < upPos) isUp = false;
        if (!isUp && p.y > downPos) isUp = true;
    } else {
        p.x += isLeft ? -Strength * dt : Strength * dt;
        if (isLeft && p.x < leftPos) isLeft = false;
        if (!isLeft && p.x > rightPos) isLeft = true;
    }
    transform()->SetLocalPosition(p);
}

void Arrow::Update() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect || !ArcheryRules::OutOfField(rect->anchoredPosition())) return;
    // Switched off first so that an arrow reports once, although it may stay out of the field
    // until ClearArrow destroys it. Arrows that hit come here too, since Hit makes them fall.
    SetEnabled(false);
    Post("ArcheryPanelJudgeIsOver");
}

// ---- the form ----

void ArcheryPanel::RegisterType() {
    UIFormType::Register<ArcheryPanel>();
}

// Finds the form that is open and does not open one; null when the UI or the form is absent, so
// callers must test it.
ArcheryPanel* ArcheryPanel::Open() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->Has<ArcheryPanel>()) return nullptr;
    return CoreHotFix::UI->Get<ArcheryPanel>();
}

void ArcheryPanel::InstallField() {
    UIFormRoot::InstallField();
    BindGroup(m_ArcheryEndPanelUIGroup, "ArcheryEndPanel");
    Bind(m_ArcheryEndPanelRectTransform, "ArcheryEndPanel");
    BindObject(m_Tuning, "Tuning");
    Bind(m_SetArrowSpeedInputField, "Tuning/SetArrowSpeed");
    Bind(m_SetBowSpeedInputField, "Tuning/SetBowSpeed");
    Bind(m_SetCloudNumInputField, "Tuning/SetCloudNum");
    Bind(m_ChangeHelpLineButton, "Tuning/ChangeHelpLine");
    Bind(m_ConfirmButton, "Tuning/Confirm");
    Bind(m_ItemAreaRectTransform, "ItemArea");
    Bind(m_SunTransform, "ItemArea/Sun");
    Bind(m_CloudTransform, "ItemArea/Cloud");
    Bind(m_BowTransform, "Bow");
    Bind(m_HelpLineRectTransform, "Bow/HelpLine");
    Bind(m_ControlPointRectTransform, "Bow/BowLine/ControlPoint");
    Bind(m_ArrowRectTransform, "Bow/BowLine/ControlPoint/Arrow");
    Bind(m_ArrowImage, "Bow/BowLine/ControlPoint/Arrow");
    Bind(m_ArrowInfoText, "ArrowInfoIcon/ArrowInfo");
    Bind(m_SelfIconImage, "Self/SelfIcon");
    Bind(m_LoseTalkArrowRectTransform, "ArcheryEndPanel/LosePanel/LoseTalk/LoseTalkArrow");
}

void ArcheryPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ArcheryPanelRectTransform = engine::RectTransform::Of(EngineObject());
    IsInArchery = false;
    RegisterUIMessageReceiver("ArcheryPanelShootAni", MessageReceiver::Of(this, &ArcheryPanel::ShootAni));
    RegisterUIMessageReceiver("ArcheryPanelShoot", MessageReceiver::Of(this, &ArcheryPanel::Shoot));
    RegisterUIMessageReceiver("ArcheryPanelResetShootState",
                              MessageReceiver::Of(this, &ArcheryPanel::ResetShootState));
    RegisterUIMessageReceiver("ArcheryPanelAddAimCount",
                              MessageReceiver::Of(this, &ArcheryPanel::AddAimCount));
    RegisterUIMessageReceiver("ArcheryPanelJudgeIsOver",
                              MessageReceiver::Of(this, &ArcheryPanel::JudgeIsOver));
    RegisterUIMessageReceiver("ArcheryPanelRefreshLoseTalkArrowArrowTip",
                              MessageReceiver::Of(this, &ArcheryPanel::RefreshLoseTalkArrowArrowTip));
    RegisterUIMessageReceiver("ArcheryPanelResetArcheryPanel",
                              MessageReceiver::Of(this, &ArcheryPanel::ResetArcheryPanel));
    SetActive(m_SunTransform->gameObject(), false);
    SetActive(m_CloudTransform->gameObject(), false);
    InitBow();
    if (engine::GameObject* pointer = m_LoseTalkArrowRectTransform->gameObject()) {
        m_LoseTalkArrowArrowTipAni = pointer->GetComponent<ArrowTipAni>();
        if (!m_LoseTalkArrowArrowTipAni) m_LoseTalkArrowArrowTipAni = pointer->AddComponent<ArrowTipAni>();
        m_LoseTalkArrowArrowTipAni->Init(kLoseTalkArrowBounce);
    }
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        engine::GameObject::Destroy(m_Tuning);
        m_Tuning = nullptr;
        m_SetArrowSpeedInputField = m_SetBowSpeedInputField = m_SetCloudNumInputField = nullptr;
        m_ChangeHelpLineButton = m_ConfirmButton = nullptr;
    } else {
        SetActive(m_Tuning, true);
        std::weak_ptr<UIBase> self = weak_from_this();
        m_ChangeHelpLineButton->onClick().AddListener([self] {
            if (auto f = LiveForm<ArcheryPanel>(self)) {
                engine::GameObject* line = f->m_HelpLineRectTransform->gameObject();
                f->SetActive(line, !line->activeSelf());
            }
        });
        m_ConfirmButton->onClick().AddListener([self] {
            if (auto f = LiveForm<ArcheryPanel>(self)) f->ConfirmChangePara();
        });
    }
}

void ArcheryPanel::InitBow() {
    isRotate = true;
    isToLeft = true;
    isShoot = false;
    rotateSpeed = ArcheryRules::kRotateSpeed;
    forceValue = ArcheryRules::kForce;
    m_Bow = m_BowTransform->gameObject()->GetComponent<Bow>();
    if (!m_Bow) m_Bow = m_BowTransform->gameObject()->AddComponent<Bow>();
    if (engine::GameObject* string = m_BowTransform->gameObject()->Find("BowLine")) {
        m_BowLine = string->GetComponent<BowLine>();
        if (!m_BowLine) m_BowLine = string->AddComponent<BowLine>();
        if (m_BowLine->Init()) m_BowLine->SetPolyLine();
    } else {
        engine::Log::Error("ArcheryPanel: the bow has no string at \"Bow/BowLine\"");
    }
}

void ArcheryPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ResetArcheryPanel(userData);
}

void ArcheryPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // Stop and the new shot number cut off the swing and any shot still animating; their callbacks
    // could otherwise restart the bow or launch an arrow after the round. The time pause set in
    // ResetArcheryPanel is lifted here.
    Stop();
    ++shot_;
    IsInArchery = false;
    AimCount = 0;
    IGameMgr::Current().ChangeTimePauseState(false);
    UIFormRoot::OnClose(userData, closeComplete);
}

// Starts a round, both on opening and on the reset message. With a bool it sets the mode, frees
// the eight bird slots and drops old rewards; without one the mode, the slots still free and the
// rewards so far carry over.
void ArcheryPanel::ResetArcheryPanel(const std::any& userData) {
    Music(true);
    FormsByName::Close(kWho, "ChangePanel");
    // CreateSunAndCloud appends one entry for each target, so the list must be empty by then for
    // entry k to belong to target k.
    sunBirdsLvDic.clear();
    if (const auto* rush = std::any_cast<bool>(&userData)) {
        IsRushJob = *rush;
        hasPlacedId = {0, 1, 2, 3, 4, 5, 6, 7};
        rewards.clear();
    }
    isRotate = true;
    isToLeft = true;
    isShoot = false;
    // A shot still animating from the round before would launch an arrow or release isShoot in
    // this one; the new number makes its callbacks return.
    ++shot_;
    rotateSpeed = ArcheryRules::kRotateSpeed;
    forceValue = ArcheryRules::kForce;
    IsInArchery = true;
    isEnding = false;
    ClearArrow();
    CreateSunAndCloud();
    AimCount = 0;
    arrowCount = IsRushJob ? ArcheryRules::kRushArrows : ArcheryRules::kMainArrows;
    SetShootInfo();
    // Stop before AutoRotate and not after: Stop clears isRotate, and the reverse order would
    // leave the bow standing still.
    Stop();
    AutoRotate();
    IGameMgr::Current().ChangeTimePauseState(true);
    // The picture name is built from sex and head symbol: 1 and 3 give "HeadPicture_1_3".
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            m_SelfIconImage, "HeadPicture_" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                                 std::to_string(player->HeadSymbol()));
    SetActive(m_ArcheryEndPanelRectTransform->gameObject(), false);
}

// The new object has picture and size but no trigger, chosen place or movement, which the caller
// adds. Its name matters: Hit tells suns, birds and clouds apart by it.
engine::GameObject* ArcheryPanel::Clone(engine::RectTransform* templ, const std::string& name) {
    // The hidden template's own children are copied by hand: a picture with its size and a trigger box.
    engine::GameObject* go = engine::GameObject::Create(name, m_ItemAreaRectTransform->gameObject());
    auto* rect = engine::RectTransform::Ensure(go);
    rect->SetSizeDelta(templ->sizeDelta());
    auto* image = go->AddComponent<engine::Image>();
    if (auto* src = templ->gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(src->sprite());
        image->SetColor(src->color());
    }
    return go;
}

void ArcheryPanel::ClearSunAndCloud() {
    for (auto it = sunGos.rbegin(); it != sunGos.rend(); ++it) engine::GameObject::Destroy(*it);
    for (auto it = cloudGos.rbegin(); it != cloudGos.rend(); ++it) engine::GameObject::Destroy(*it);
    sunGos.clear();
    cloudGos.clear();
}

Config::ItemQuality ArcheryPanel::GradeOf(int id) const {
    for (const auto& [target, grade] : sunBirdsLvDic)
        if (target == id) return grade;
    return Config::ItemQuality::White;
}

engine::Vector3 ArcheryPanel::GetRandPosition() const {
    const int x = engine::Random::Range(-500, 500);
    const int y = IsRushJob ? engine::Random::Range(-550, 550) : engine::Random::Range(-450, 450);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

// Draws a free slot and takes it out, so no two birds share one until the slots are refilled. With
// {0, 2, 5} and pick 1 the bird gets slot 2 and {0, 5} remain; with no slot left the place is (1,
// 1).
engine::Vector3 ArcheryPanel::GetSunBirdPos() {
    if (hasPlacedId.empty()) return {1, 1, 0};
    const int pick = engine::Random::Range(0, static_cast<int>(hasPlacedId.size()));
    const int slot = hasPlacedId[static_cast<std::size_t>(pick)];
    hasPlacedId.erase(hasPlacedId.begin() + pick);
    const engine::Vector2 p = ArcheryRules::SunBirdSlot(slot);
    return {p.x, p.y, 0};
}

namespace {

// Copies the rect's size into the box at this moment, so the size must be set first and this box
// does not follow a later change.
void AddTrigger(engine::GameObject* go) {
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize(engine::RectTransform::Of(go)->sizeDelta());
}

}  // namespace

// Builds the sky: moving targets first, then clouds for the main game or graded birds for a rush
// job. Rush birds get their trigger only once they have a grade and a pet, so a bird whose data is
// missing is shown but lets arrows pass.
void ArcheryPanel::CreateSunAndCloud() {
    ClearSunAndCloud();
    sunCount = IsRushJob ? ArcheryRules::kRushTargets : ArcheryRules::kMainTargets;
    // Zero to three targets, the first ones made, move up and down; the rest go sideways.
    const int vertical = engine::Random::Range(0, 4);
    sunPosList.clear();
    for (int k = 0; k < sunCount; ++k) {
        engine::GameObject* sun = Clone(m_SunTransform, IsRushJob ? "SunBird" : "Sun");
        engine::Vector3 pos = GetRandPosition();
        // A crowded sky is given up after many draws rather than looping for ever.
        for (int tries = 0; tries < 200 && ArcheryRules::HasOverlap({pos.x, pos.y}, sunPosList); ++tries)
            pos = GetRandPosition();
        // The last draw is kept even if it still overlaps; rush birds that find a pet are moved to
        // a slot further down.
        sunPosList.push_back({pos.x, pos.y});
        sun->transform()->SetLocalPosition(pos);
        auto* move = sun->AddComponent<ArcheryItemMove>();
        move->SetIsVerticalMove(k < vertical).Strength =
            k < vertical ? engine::Random::Range(1.0f, 1.5f) : engine::Random::Range(0.2f, 1.5f);
        if (!IsRushJob) AddTrigger(sun);
        sun->AddComponent<ArrowHit>()->SetId(k);
        sunBirdsLvDic.emplace_back(k, Config::ItemQuality::White);
        sunGos.push_back(sun);
    }
    if (!IsRushJob) {
        for (int i = 0; i < cloudNum; ++i) {
            engine::GameObject* cloud = Clone(m_CloudTransform, "Cloud");
            cloud->transform()->SetLocalPosition(GetRandPosition());
            AddTrigger(cloud);
            cloud->AddComponent<ArcheryItemMove>()->Strength = engine::Random::Range(0.1f, 0.3f);
            cloud->AddComponent<ArrowHit>();
            cloudGos.push_back(cloud);
        }
        return;
    }
    std::shared_ptr<Config::RushJobData> row;
    try {
        row = ConfigDataMgr::GetRushJobDataByType(Config::RushJobType::Archery);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ArcheryPanel: ") + e.what());
    }
    if (!row || row->archeryMisData.Birds.empty()) {
        engine::Log::Error("ArcheryPanel: the archery rush job has no birds; its targets cannot be hit");
        return;
    }
    const std::vector<Config::ItemQuality> grades = ArcheryRules::BirdGrades(row->archeryMisData);
    // Both bounds are needed: with, say, 8 birds and 6 grades, birds 6 and 7 get no trigger, while
    // surplus grades are ignored.
    for (std::size_t id = 0; id < grades.size() && id < sunGos.size(); ++id) {
        std::shared_ptr<Config::PetItemData> pet;
        try {
            pet = ConfigDataMgr::GetRandSunPetByQua(grades[id]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ArcheryPanel: ") + e.what());
        }
        if (!pet) {
            engine::Log::Error("ArcheryPanel: no sun-bird pet of grade " +
                               std::to_string(static_cast<int>(grades[id])) + "; that bird cannot be hit");
            continue;
        }
        engine::GameObject* bird = sunGos[id];
        bird->transform()->SetLocalPosition(GetSunBirdPos());
        bird->transform()->SetLocalScale({50.0f / 100, 50.0f / 100, 50.0f / 100});
        sunBirdsLvDic[id].second = grades[id];
        AddTrigger(bird);
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(bird->GetComponent<engine::Image>(), &pet->IconAsset, {});
    }
}

void ArcheryPanel::SetShootInfo() {
    SetText(m_ArrowInfoText, "×" + std::to_string(arrowCount));
}

// Despite its name it takes one arrow away, stopping at 0: 3 becomes 2, 0 stays 0.
void ArcheryPanel::AddShootCount() {
    arrowCount = std::max(arrowCount - 1, 0);
    SetShootInfo();
}

// Each start takes a new swing number, so an older chain of legs ends at its next check and does
// not go on beside the new one.
void ArcheryPanel::AutoRotate() {
    isRotate = true;
    SwingLeg(++swing_);
}

// One leg runs from the present angle to the limit on the current side; its end flips the side and
// starts the next. The duration is worked out from that angle because a leg may begin half-way,
// after a shot. rotateSpeed is read here, so a change takes hold with the next leg.
void ArcheryPanel::SwingLeg(int swing) {
    if (!isRotate || swing != swing_) return;
    const float duration = ArcheryRules::RotateDuration(m_BowTransform->localEulerZ(), isToLeft, rotateSpeed);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOLocalRotate(m_BowTransform, isToLeft ? ArcheryRules::kSwingLimit : -ArcheryRules::kSwingLimit,
                          duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, swing] {
            auto f = LiveForm<ArcheryPanel>(self);
            if (!f || !f->isRotate || f->swing_ != swing) return;
            f->isToLeft = !f->isToLeft;
            f->SwingLeg(swing);
        });
}

void ArcheryPanel::Stop() {
    // Raised before the kill, so that even a completion callback set off by the kill would find a
    // stale number and not start a new leg.
    ++swing_;
    engine::DOKill(m_BowTransform);
    isRotate = false;
}

void ArcheryPanel::ShootAni() {
    if (arrowCount <= 0 || isShoot || !IsInArchery) return;
    isShoot = true;
    Stop();
    const int shot = ++shot_;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOKill(m_ControlPointRectTransform);
    engine::DOAnchorPosY(m_ControlPointRectTransform, 0, 0.1f)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self, shot] {
            auto f = LiveForm<ArcheryPanel>(self);
            if (!f || f->shot_ != shot) return;
            f->Shoot();
            f->SetAlpha(f->m_ArrowImage, 0);
            engine::DOFade(f->m_ArrowImage, 1, 0.5f).SetEase(engine::Ease::Linear);
            engine::DOAnchorPosY(f->m_ControlPointRectTransform, -180, 0.7f)
                .SetDelay(0.2f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, shot] {
                    auto g = LiveForm<ArcheryPanel>(self);
                    if (!g || g->shot_ != shot) return;
                    g->isShoot = false;
                    if (!g->isEnding) g->AutoRotate();
                });
        });
}

void ArcheryPanel::Shoot() {
    if (arrowCount <= 0) return;
    PlaySound(47);
    // Made under the form and not under the bow, so that the next swing does not turn the arrow in
    // flight.
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", EngineObject());
    auto* rect = engine::RectTransform::Ensure(arrow);
    rect->SetSizeDelta(m_ArrowRectTransform->sizeDelta());
    arrow->transform()->SetPosition(m_ArrowRectTransform->transform()->position());
    arrow->transform()->SetLocalEulerZ(m_BowTransform->localEulerZ());
    auto* image = arrow->AddComponent<engine::Image>();
    image->SetSprite(m_ArrowImage->sprite());
    image->SetColor({1, 1, 1, 1});
    const engine::Vector3 bow = m_BowTransform->transform()->position();
    const engine::Vector3 from = arrow->transform()->position();
    // The flight line runs from the bow through the arrow's start. A difference of (3, 4) has
    // length 5 and gives (0.6, 0.8), so the strength of the push depends on forceValue and not on
    // the distance; with length 0 the direction stays zero and no push results.
    engine::Vector2 dir{from.x - bow.x, from.y - bow.y};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len > 0) dir = {dir.x / len, dir.y / len};
    auto* body = arrow->AddComponent<engine::Rigidbody2D>();
    // No gravity in flight, so the arrow goes straight until Hit turns gravity on.
    body->SetGravityScale(0);
    AddTrigger(arrow);
    body->AddForce({dir.x * forceValue * ArcheryRules::kUnit, dir.y * forceValue * ArcheryRules::kUnit});
    arrow->AddComponent<Arrow>();
    arrowGos.push_back(arrow);
    AddShootCount();
}

void ArcheryPanel::ClearArrow() {
    for (engine::GameObject* a : arrowGos) engine::GameObject::Destroy(a);
    arrowGos.clear();
}

// The arrow takes the target along: both boxes are switched off, the target is hung on the arrow
// and gravity pulls them out of the field, where Arrow::Update asks for the end check. Clouds
// catch an arrow in the same way but do not count.
void ArcheryPanel::Hit(engine::GameObject* target, engine::GameObject* arrow) {
    const std::string name = target->name();
    auto* hit = target->GetComponent<ArrowHit>();
    if (!hit) return;
    if (name == "Sun")
        PlaySound(engine::Random::Range(39, 43));
    else if (name == "SunBird")
        PlaySound(44);
    else if (name == "Cloud")
        PlaySound(46);
    if (auto* move = target->GetComponent<ArcheryItemMove>()) move->SetEnabled(false);
    if (auto* c = arrow->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
    if (auto* pointer = arrow->GetComponent<ArrowTipAni>()) pointer->StopMove();
    if (auto* body = arrow->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(ArcheryRules::kUnit);
    // The world position is kept and set again after the change of parent, so the target does not
    // jump.
    const engine::Vector3 world = target->transform()->position();
    target->SetParent(arrow);
    target->transform()->SetPosition(world);
    if (auto* c = target->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
    if (name == "Sun" || name == "SunBird") Post("ArcheryPanelAddAimCount", std::any(hit->Id()));
}

// Counts a hit and, in a rush job, rolls for the rewards of the bird's grade. They are only pooled
// here and given out in RushJobMissionEnd.
void ArcheryPanel::AddAimCount(const int& id) {
    ++AimCount;
    SetShootInfo();
    if (!IsRushJob) return;
    std::shared_ptr<Config::RushJobData> row;
    try {
        row = ConfigDataMgr::GetRushJobDataByType(Config::RushJobType::Archery);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ArcheryPanel: ") + e.what());
    }
    if (!row) return;
    const Config::ItemQuality grade = GradeOf(id);
    const Config::BirdDataPart* part = ArcheryRules::PartOfGrade(row->archeryMisData, grade);
    if (!part) {
        engine::Log::Error("ArcheryPanel: no bird part of grade " + std::to_string(static_cast<int>(grade)));
        return;
    }
    for (const Config::RewardData& r : part->RewardDatas) {
        // Each reward has its own roll: at Rate 0.25 a roll of 0.1 gives it and 0.25 does not, and
        // Rate 0 never gives it.
        if (engine::Random::value() >= r.Rate) continue;
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(r, Config::StandPoint::Normal);
        ArcheryRules::AddToRewardPool(rewards, reward);
    }
    Toast(GameText::Format(kWho, kBirdHitKey, {ItemEnum::GetSunBirdLvNameByQuality(grade)}));
}

// isEnding is set before ShootEnd, so further arrows that leave the field do not open a second
// transition.
void ArcheryPanel::JudgeIsOver() {
    if (!IsInArchery || !ArcheryRules::EndsNow(isEnding, arrowCount, AimCount)) return;
    isEnding = true;
    ShootEnd();
}

void ArcheryPanel::ShootEnd() {
    Music(false);
    Stop();
    std::weak_ptr<UIBase> self = weak_from_this();
    if (!CoreHotFix::UI) return;
    TransitionsPara para;
    if (IsRushJob) {
        para.SetMidAction([self] {
            if (auto f = LiveForm<ArcheryPanel>(self)) {
                f->RushJobMissionEnd();
                CoreHotFix::UI->Close<ArcheryPanel>();
            }
            FormsByName::Open(kWho, "ChangePanel");
        });
    } else {
        // Taken now and copied into the callbacks, because closing or resetting the form sets
        // AimCount back to 0.
        const bool won = AimCount >= ArcheryRules::kWinHits;
        para.SetMidAction([self, won] {
            FormsByName::Open(kWho, "ChangePanel");
            if (auto f = LiveForm<ArcheryPanel>(self)) f->OpenEndPanel(won);
        });
        para.SetFinishAction([won] { Toast(GameText::GS(won ? kWinKey : kLoseKey)); });
    }
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

void ArcheryPanel::OpenEndPanel(bool isWin) {
    SetActive(m_ArcheryEndPanelRectTransform->gameObject(), true);
    // The group takes data of another type for a loss, so the argument must stay a plain bool.
    m_ArcheryEndPanelUIGroup->Open(std::any(isWin));
}

// Gives out the pool and shows the records together in one box. An empty pool ends it at once, and
// the pool is cleared afterwards so that a second call does not give the same rewards twice.
void ArcheryPanel::RushJobMissionEnd() {
    if (rewards.empty()) return;
    RewardLogic::RecordList got;
    for (const auto& reward : rewards) {
        reward->GetReward(nullptr, false, false, true, nullptr).Forget();
        for (const auto& info : reward->GotInfoParas()) got.push_back(info);
    }
    rewards.clear();
    if (!got.empty() && CoreHotFix::UI) CoreHotFix::UI->Open<RewardBoxTip>(OpenMode::Cover, std::any(got));
}

void ArcheryPanel::RefreshLoseTalkArrowArrowTip(const bool& isMove) {
    if (!m_LoseTalkArrowArrowTipAni) return;
    // The pointer returns to its place, and prePosition with it, before it moves or stops, so that
    // a half-finished bounce does not leave it shifted.
    m_LoseTalkArrowRectTransform->SetAnchoredPosition(kLoseTalkArrowPlace);
    m_LoseTalkArrowArrowTipAni->prePosition = kLoseTalkArrowPlace;
    if (isMove)
        m_LoseTalkArrowArrowTipAni->ArrowMove();
    else
        m_LoseTalkArrowArrowTipAni->StopMove();
}

// Applies the testers' inputs. An empty or invalid field leaves its value alone, and a negative
// cloud number becomes 0. The sky is rebuilt and the arrows refilled; speed and force fall back to
// the defaults at the next reset, while the cloud number stays.
void ArcheryPanel::ConfirmChangePara() {
    int v = 0;
    if (ParseInt(m_SetArrowSpeedInputField, v)) forceValue = static_cast<float>(v);
    if (ParseInt(m_SetBowSpeedInputField, v)) rotateSpeed = static_cast<float>(v);
    if (ParseInt(m_SetCloudNumInputField, v)) cloudNum = std::max(v, 0);
    CreateSunAndCloud();
    AimCount = 0;
    arrowCount = IsRushJob ? ArcheryRules::kRushArrows : ArcheryRules::kMainArrows;
    SetShootInfo();
}

}  // namespace Halvoran
