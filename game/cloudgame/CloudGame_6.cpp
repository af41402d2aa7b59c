/*
 * Runs a chain-breaking game as a UI form: each position starts with a chain, breaking one frees
 * its position, and coroutines bring chains back until the board is empty or the time is up.
 * createdSuoLianIdList records which positions are taken; the kind counts, the chain list and the
 * score change with it in CreateSuoLian and ReTurnSuoLianToPool. Returned chains, the click
 * counter and clicks by kind arrive as UI messages. GameOver picks the ending by whether that
 * record is empty and enables one button, whose tap lets CloudGameEnd apply the result and close
 * the form.
 */
#include "game/cloudgame/CloudGame_6.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/cloudgame/CloudGameSuoLian.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/missions/GuideType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// Tuning fields under the tuning button, in the order of m_TuningFields.
constexpr std::array<const char*, 9> kTuning = {
    "SetGameTime",   "SetCuRebornTime", "SetXiRebornTime", "SetCuMaxClickCount", "SetXiMaxClickCount",
    "SetFadeInTime", "SetFadeOutTime",  "SetTwinkleTime",  "SetTwinkleAlpha"};

// The row index is the position id used all over this class, so moving a row changes which chain
// an id stands for. Fine chains come first, then the coarse ones, then the lock head.
const std::array<CloudGame_6::Place, CloudGame_6::kPositions> kPlaces = {{
    {"SuoLian_Xi", {-508, 68}, -40, true, {272, 0}, 0, false, {}, 0, {-260, 66}},
    {"SuoLian_Xi", {526, 83}, -140, true, {272, 0}, 0, false, {}, 0, {260, 66}},
    {"SuoLian_Xi", {-403, -715}, 45, true, {233, -36}, -50, true, {}, 0, {-230, -480}},
    {"SuoLian_Xi", {389, -709}, 135, true, {231, 20}, -134, true, {}, 0, {230, -480}},
    {"SuoLian_Cu", {0, -165}, 5, false, {}, 0, false, {0, -50}, -5, {0, -75}},
    {"SuoLian_Cu", {4, -296}, -5, false, {}, 0, false, {-10, 65}, 5, {0, -175}},
    {"SuoLian_Cu", {-8, -223}, 15, false, {}, 0, false, {0, 0}, -15, {0, -100}},
    {"SuoLian_Cu", {-5, -227}, -5, false, {}, 0, false, {0, 0}, 5, {0, -90}},
    {"SuoTou", {220, -282}, 0, false, {}, 0, false, {-220, 50}, 0, {220, -200}},
}};

// The form while the opening `run` still plays.
std::shared_ptr<CloudGame_6> Alive(const std::weak_ptr<UIBase>& weak, int run) {
    auto form = LiveForm<CloudGame_6>(weak);
    // ending_ is not part of this test and playing_ stays true until the form closes, so the game
    // loops also check IsGameOver to stop at the end of a game.
    return form && form->Run() == run && form->IsPlaying() ? form : nullptr;
}

// Stream output leaves out trailing zeros: 30 becomes "30" and 7.5 becomes "7.5", where
// std::to_string would give "30.000000".
std::string Decimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

const CloudGame_6::Place& CloudGame_6::PlaceOf(int id) {
    // An id out of range is pulled to the nearest row instead of reading past the table: -1 gives
    // the first row, 50 the last.
    return kPlaces[static_cast<std::size_t>(std::clamp(id, 0, kPositions - 1))];
}

void CloudGame_6::RegisterType() {
    UIFormType::Register<CloudGame_6>();
}

void CloudGame_6::InstallField() {
    // Some paths are bound more than once because a field is needed for each of several components
    // on the same object, such as its image, canvas group and rect.
    UIFormRoot::InstallField();
    Bind(m_SuoLianAreaRectTransform, "Rim/SuoLianArea");
    Bind(m_SuoLianAreaCanvasGroup, "Rim/SuoLianArea");
    Bind(m_ProcessImage, "Rim/InfoBkg/ProcessBkg/Process");
    Bind(m_LeftTimeText, "Rim/InfoBkg/RimBkg/LeftTime");
    Bind(m_InfoBkgCanvasGroup, "Rim/InfoBkg");
    Bind(m_LeftCountSliderImage, "Rim/LeftCountSlider");
    Bind(m_LeftCountSliderCanvasGroup, "Rim/LeftCountSlider");
    Bind(m_LeftCountSliderRectTransform, "Rim/LeftCountSlider");
    Bind(m_CountFillImage, "Rim/LeftCountSlider/CountFill");
    Bind(m_BkgRoleImage, "Rim/BkgRole");
    Bind(m_BkgRoleButton, "Rim/BkgRole");
    Bind(m_RimButton, "Rim");
    Bind(m_GameEndTipText, "Rim/GameEndTip");
    Bind(m_GameEndTipCanvasGroup, "Rim/GameEndTip");
    Bind(m_GameEndTipRectTransform, "Rim/GameEndTip");
    BindObject(m_Debug, "Debug");
    Bind(m_ConfirmForceButton, "Debug/ConfirmForce");
    // The list is sized before binding, and its indices follow kTuning, which ResetGame relies on
    // when it asks for a field by number.
    m_TuningFields.assign(kTuning.size(), nullptr);
    for (std::size_t i = 0; i < kTuning.size(); ++i)
        Bind(m_TuningFields[i], std::string("Debug/ConfirmForce/") + kTuning[i]);
}

void CloudGame_6::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    allSuoLianIdList.clear();
    // Holds each position id once; GetAvailableRandSuoLianPosIndex filters this list to find the
    // free places.
    for (int p = 0; p < kPositions; ++p) allSuoLianIdList.push_back(p);
    chains_.SetParent(m_SuoLianAreaRectTransform->gameObject());
    RegisterUIMessageReceiver(kReturnMessage, MessageReceiver::Of(this, &CloudGame_6::ReTurnSuoLianToPool));
    RegisterUIMessageReceiver(kSliderMessage,
                              MessageReceiver::Of(this, &CloudGame_6::ShowSuoLianLeftCountSliderAni));
    RegisterUIMessageReceiver(kRandClickMessage, MessageReceiver::Of(this, &CloudGame_6::RandClickSuoLian));
    std::weak_ptr<UIBase> self = weak_from_this();
    // The backdrop button is the way out of a lost game and the role picture the way out of a won
    // one. ResetGame disables both and GameOver enables one, so a tap during play does not end the
    // game.
    m_RimButton->onClick().AddListener([self] {
        if (auto form = LiveForm<CloudGame_6>(self)) {
            PlaySound(LibSounds::CloseButton);
            form->CloudGameEnd(false);
        }
    });
    m_BkgRoleButton->onClick().AddListener([self] {
        if (auto form = LiveForm<CloudGame_6>(self)) {
            PlaySound(LibSounds::CloseButton);
            form->CloudGameEnd(true);
        }
    });
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        engine::GameObject::Destroy(m_Debug);
        m_Debug = nullptr;
        m_ConfirmForceButton = nullptr;
        // The size is kept and just the pointers are cleared, so that Tuned can still index the
        // list after the inputs are destroyed.
        m_TuningFields.assign(kTuning.size(), nullptr);
    } else {
        SetActive(m_Debug, true);
        m_ConfirmForceButton->onClick().AddListener([self] {
            auto form = LiveForm<CloudGame_6>(self);
            if (!form) return;
            form->ResetGame();
            // A restart keeps the same run_, so Alive would go on accepting the old coroutines;
            // they have to be stopped here before StartGame launches new ones.
            CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
            if (form->chains_.ReadyForRestart("the tuning restart")) form->StartGame();
        });
    }
}

float CloudGame_6::Tuned(int field, const char* name, float fallback) const {
    // The empty check covers a call before InstallField has sized the list; otherwise field must
    // be a valid index into kTuning.
    const engine::InputField* input =
        m_TuningFields.empty() ? nullptr : m_TuningFields[static_cast<std::size_t>(field)];
    return CloudGameForm::Tuned(input, "CloudGame_6", name, fallback);
}

void CloudGame_6::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Coroutines of an earlier opening carry the old number and end at their next check.
    ++run_;
    playing_ = false;
    ending_ = false;
    CloudGameForm::Opened(kMusic);
    ResetGame();
    ShowGuide();
    IsInCloudGame = true;
}

// Brings the form back to its state before the first chain, for a new opening as well as for a
// tuning restart. It undoes what GameOver changed: faded groups, hidden objects, enabled buttons
// and the moved tip text.
void CloudGame_6::ResetGame() {
    SetGameTime(Tuned(0, kTuning[0], 30));
    // The lock head has no input of its own; its first waiting time is the coarse chains' time.
    cuRebornTime = stRebornTime = Tuned(1, kTuning[1], 8);
    xiRebornTime = Tuned(2, kTuning[2], 4);
    cuMaxClickCount = static_cast<int>(Tuned(3, kTuning[3], 20));
    xiMaxClickCount = static_cast<int>(Tuned(4, kTuning[4], 10));
    fadeInTime = Tuned(5, kTuning[5], 0.2f);
    fadeOutTime = Tuned(6, kTuning[6], 0.2f);
    twinkTime = Tuned(7, kTuning[7], 1.2f);
    minAlpha = Tuned(8, kTuning[8], 0.6f);
    IsGameOver = false;
    ending_ = false;
    leftSuoLianCount = 0;
    SetScore(0);
    // SetScore(0) has just started a tween of this bar, so it is killed before the fill is set, or
    // it would go on moving the bar.
    engine::DOKill(m_ProcessImage);
    m_ProcessImage->SetFillAmount(0);
    engine::DOKill(m_BkgRoleImage);
    m_BkgRoleImage->SetColor(engine::Color{1, 1, 1, 0});
    m_RimButton->SetInteractable(false);
    m_BkgRoleButton->SetInteractable(false);
    // The fades of a finished game are killed before the alpha is restored; one still running
    // would pull the groups back to invisible.
    engine::DOKill(m_InfoBkgCanvasGroup);
    engine::DOKill(m_SuoLianAreaCanvasGroup);
    m_InfoBkgCanvasGroup->SetAlpha(1);
    m_SuoLianAreaCanvasGroup->SetAlpha(1);
    SetActive(m_InfoBkgCanvasGroup->gameObject(), true);
    SetActive(m_SuoLianAreaRectTransform->gameObject(), true);
    engine::DOKill(m_GameEndTipCanvasGroup);
    engine::DOKill(m_GameEndTipRectTransform);
    m_GameEndTipCanvasGroup->SetAlpha(0);
    // GameOver slides the tip up from this height to 590, so it has to start here each time.
    m_GameEndTipRectTransform->SetAnchoredPosition({0, 540});
    m_LeftCountSliderCanvasGroup->SetAlpha(0);
    // Chains still out from a restart go back before the board is set again.
    for (const engine::Ref<CloudGameSuoLian>& chain : createdSuoLianList)
        if (CloudGameSuoLian* c = chain.Get()) {
            SetActive(c->gameObject(), false);
            chains_.Return(c);
        }
    // The id list, the chain list and both counts are cleared together, because IsRecorded and the
    // rebirth coroutines would otherwise see positions taken by chains that already went back.
    createdSuoLianIdList.clear();
    createdSuoLianList.clear();
    CuSuoLianCount_ = XiSuoLianCount_ = 0;
}

void CloudGame_6::SetScore(int value) {
    // During play the score is the number of free positions. The lower clamp matters at the start:
    // each of the first chains takes one off a score that is already 0, so a full board stands at
    // 0. Breaking three chains then gives 3, and one coming back gives 2.
    score = std::clamp(value, 0, kPositions);
    if (!m_ProcessImage) return;
    engine::DOKill(m_ProcessImage);
    engine::DOFillAmount(m_ProcessImage, static_cast<float>(score) / kPositions, 0.2f)
        .SetEase(engine::Ease::Linear);
}

void CloudGame_6::SetGameTime(float value) {
    // The floor at zero keeps the clock text from going negative when the time is not a whole
    // number: 0.5 less 1 shows 0.
    gameTime = std::max(0.0f, value);
    SetText(m_LeftTimeText, Decimal(gameTime));
}

void CloudGame_6::ShowGuide() {
    chains_.StartFor(*this, GuideType::CloudGame_6, &CloudGame_6::IsPlaying, &CloudGame_6::StartGame);
}

void CloudGame_6::StartGame() {
    // Without the loaded chain template there is nothing to put on the board, so the game does not
    // start.
    if (!chains_.Loaded()) return;
    // Set before the coroutines run, since each of them asks Alive first and would end at once
    // otherwise.
    playing_ = true;
    for (int p = 0; p < kPositions; ++p) CreateSuoLian(false, p);
    CoroutineManager::Run(kRoutineGroup, Reborn(weak_from_this(), run_, true));
    CoroutineManager::Run(kRoutineGroup, Reborn(weak_from_this(), run_, false));
    CoroutineManager::Run(kRoutineGroup, ReBornSuoTou(weak_from_this(), run_));
    CoroutineManager::Run(kRoutineGroup, BeginTimer(weak_from_this(), run_));
}

bool CloudGame_6::IsRecorded(int id) const {
    return std::find(createdSuoLianIdList.begin(), createdSuoLianIdList.end(), id) !=
           createdSuoLianIdList.end();
}

// Puts a chain on position tmpId and records it in the id list, the chain list, the count of its
// kind and the score. ReTurnSuoLianToPool reverses these same steps, so a change here needs its
// counterpart there.
void CloudGame_6::CreateSuoLian(bool isReborn, int tmpId) {
    // Nine recorded ids mean a full board, so a chain coming back has no place. The first setup
    // passes false and skips this test.
    if (isReborn && createdSuoLianIdList.size() > 8) return;
    CloudGameSuoLian* chain = chains_.Take();
    // When no chain can be made nothing is recorded, so the position still counts as free and a
    // rebirth coroutine may try it again.
    if (!chain) {
        engine::Log::Error("CloudGame_6: no chain could be made; position " + std::to_string(tmpId) +
                           " stays free");
        return;
    }
    chain->Init(tmpId, ClickCountOf(tmpId), fadeInTime, fadeOutTime, minAlpha, twinkTime, 10);
    if (IsRecorded(tmpId)) {
        engine::Log::Debug("位置 " + std::to_string(tmpId) + " 已生成有锁链");
        return;
    }
    createdSuoLianIdList.push_back(tmpId);
    if (IsFine(tmpId)) ++XiSuoLianCount_;
    if (IsCoarse(tmpId)) ++CuSuoLianCount_;
    createdSuoLianList.emplace_back(chain);
    // A taken position costs one point, which ReTurnSuoLianToPool gives back when the chain is
    // broken.
    SetScore(score - 1);
}

// Draws one free position at random, or gives -1 when the board is full. The lock head takes part
// only once eight positions are taken: with five taken and the lock head among the four free ones,
// the draw is between the other three.
int CloudGame_6::GetAvailableRandSuoLianPosIndex() const {
    std::vector<int> free;
    for (int p : allSuoLianIdList)
        if (!IsRecorded(p)) free.push_back(p);
    if (createdSuoLianIdList.size() <= 7)
        free.erase(std::remove(free.begin(), free.end(), kLockHead), free.end());
    if (free.empty()) return -1;
    // The upper bound of the integer Range has to be exclusive here, as size() itself is one past
    // the last index.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Takes a broken chain off the board and checks for a win. The message must carry a chain pointer;
// another type or null is ignored.
void CloudGame_6::ReTurnSuoLianToPool(const std::any& para) {
    const auto* found = std::any_cast<CloudGameSuoLian*>(&para);
    if (!found || !*found) return;
    CloudGameSuoLian* chain = *found;
    PlaySound(LibSounds::SuoLianBroken);
    const int id = chain->Id();
    auto at = std::find(createdSuoLianIdList.begin(), createdSuoLianIdList.end(), id);
    // Counts and score change only if the id is still recorded, so a second message for the same
    // position does not add a point twice.
    if (at != createdSuoLianIdList.end()) {
        createdSuoLianIdList.erase(at);
        if (IsFine(id)) --XiSuoLianCount_;
        if (IsCoarse(id)) --CuSuoLianCount_;
        SetScore(score + 1);
        SetActive(chain->gameObject(), false);
        chains_.Return(chain);
        createdSuoLianList.erase(
            std::remove_if(createdSuoLianList.begin(), createdSuoLianList.end(),
                           [chain](const engine::Ref<CloudGameSuoLian>& c) { return c.Get() == chain; }),
            createdSuoLianList.end());
    }
    // An empty board wins at once. The flag is set before GameOver so that the timer and the
    // rebirth loops do not act on a game already won.
    if (createdSuoLianIdList.empty() && !IsGameOver && playing_) {
        IsGameOver = true;
        GameOver();
    }
}

// The first second is taken off before any wait, so a time of 30 shows 29 straight away and
// reaches 0 after 29 waits of one second.
engine::Routine CloudGame_6::BeginTimer(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = Alive(weak, run);
        if (!form || IsGameOver) co_return;
        form->SetGameTime(form->gameTime - 1);
        if (form->gameTime <= 0) {
            IsGameOver = true;
            // The chains still standing are counted before GameOver, because CloudGameEnd later
            // uses this number for the score and the rewards of a lost game.
            form->leftSuoLianCount = static_cast<int>(form->createdSuoLianIdList.size());
            form->GameOver();
            co_return;
        }
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
    }
}

// Brings back chains of one kind, coarse or fine. The remaining time c runs only while fewer than
// four of that kind stand, and otherwise keeps its value. Once it has run out, a chain appears
// when the random draw lands on a position of this kind: with one coarse and three fine positions
// free, a coarse draw has one chance in four per round.
engine::Routine CloudGame_6::Reborn(std::weak_ptr<UIBase> weak, int run, bool coarse) {
    float c = 0;
    {
        auto form = Alive(weak, run);
        if (!form) co_return;
        c = coarse ? form->cuRebornTime : form->xiRebornTime;
    }
    while (true) {
        auto form = Alive(weak, run);
        if (!form || IsGameOver) co_return;
        const int standing = coarse ? form->CuSuoLianCount_ : form->XiSuoLianCount_;
        int steps = 1;
        if (standing < 4) {
            const int p = form->GetAvailableRandSuoLianPosIndex();
            const bool mine = p >= 0 && (coarse ? IsCoarse(p) : IsFine(p));
            // A place is there but the time is not up yet, so the next draw comes after two steps
            // instead of one.
            if (mine && c > 0) {
                steps = 2;
            } else if (mine) {
                form->CreateSuoLian(true, p);
                c = coarse ? form->cuRebornTime : form->xiRebornTime;
            }
        }
        form.reset();
        for (int i = 0; i < steps; ++i) {
            // standing is the count from before a possible rebirth, so a newly restarted time
            // already loses one step in the same round.
            if (standing < 4) c -= kStep;
            co_yield engine::WaitForSecondsRealtime(kStep);
        }
    }
}

// Brings the lock head back once the other positions are all taken. The time h runs only while
// exactly eight ids are recorded and stands still otherwise. It starts from stRebornTime and from
// kLockHeadRestart after each rebirth.
engine::Routine CloudGame_6::ReBornSuoTou(std::weak_ptr<UIBase> weak, int run) {
    float h = 0;
    {
        auto form = Alive(weak, run);
        if (!form) co_return;
        h = form->stRebornTime;
    }
    while (true) {
        auto form = Alive(weak, run);
        if (!form || IsGameOver) co_return;
        int steps = 1;
        if (form->createdSuoLianIdList.size() == 8) {
            // With eight of nine positions taken just one is free, so the draw has a single
            // possible result.
            const int p = form->GetAvailableRandSuoLianPosIndex();
            // A missing coarse chain means that the free position is not the lock head's. The
            // waiting time is set back each round, so it begins anew once the four coarse chains
            // stand again.
            if (form->CuSuoLianCount_ < 4) {
                h = kLockHeadRestart;
                steps = 2;
            } else if (h > 0) {
                steps = 2;
            } else {
                form->CreateSuoLian(true, p);
                h = kLockHeadRestart;
            }
            form.reset();
            for (int i = 0; i < steps; ++i) {
                h -= kStep;
                co_yield engine::WaitForSecondsRealtime(kStep);
            }
            // This branch has already waited its steps, so it skips the single wait at the bottom
            // of the loop.
            continue;
        }
        form.reset();
        co_yield engine::WaitForSecondsRealtime(kStep);
    }
}

void CloudGame_6::GameOver() {
    // The group is stopped first because the winning branch starts the twinkle in the same group;
    // stopping later would end that too.
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    // A chain left on the board means that the time ran out; an empty record means a win.
    if (!createdSuoLianIdList.empty()) {
        m_RimButton->SetInteractable(true);
        engine::GameObject* info = m_InfoBkgCanvasGroup->gameObject();
        // The fade ends half a second later, when the object may be destroyed, so the callback
        // resolves a reference instead of keeping a raw pointer.
        engine::Ref<engine::GameObject> infoRef(info);
        engine::DOFade(m_InfoBkgCanvasGroup, 0, 0.5f).SetEase(engine::Ease::Linear).OnComplete([infoRef] {
            if (engine::GameObject* o = infoRef.Get()) o->SetActive(false);
        });
        engine::Ref<engine::GameObject> areaRef(m_SuoLianAreaRectTransform->gameObject());
        engine::DOFade(m_SuoLianAreaCanvasGroup, 0, 0.5f).SetEase(engine::Ease::Linear).OnComplete([areaRef] {
            if (engine::GameObject* o = areaRef.Get()) o->SetActive(false);
        });
        SetText(m_GameEndTipText, GameText::GS(kLostKey));
    } else {
        m_BkgRoleButton->SetInteractable(true);
        engine::DOFade(m_InfoBkgCanvasGroup, 0, 0.5f).SetEase(engine::Ease::Linear);
        CoroutineManager::Run(kRoutineGroup, BkgRoleAutoTwinkle(weak_from_this(), run_));
        SetText(m_GameEndTipText, GameText::GS(kWonKey));
    }
    engine::DOFade(m_GameEndTipCanvasGroup, 1, 0.7f).SetEase(engine::Ease::Linear);
    engine::DOAnchorPosY(m_GameEndTipRectTransform, 590, 0.7f).SetEase(engine::Ease::Linear);
}

// Each round of two seconds fades the role picture in for half a second, out for half a second and
// leaves it hidden for about one. It checks the run number directly, so closing the form ends it
// through the raised run_.
engine::Routine CloudGame_6::BkgRoleAutoTwinkle(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = LiveForm<CloudGame_6>(weak);
        if (!form || form->run_ != run) co_return;
        engine::Ref<engine::Image> role(form->m_BkgRoleImage);
        engine::DOFade(form->m_BkgRoleImage, 1, 0.5f).SetEase(engine::Ease::Linear).OnComplete([role] {
            if (engine::Image* r = role.Get()) engine::DOFade(r, 0, 0.5f).SetEase(engine::Ease::Linear);
        });
        form.reset();
        co_yield engine::WaitForSecondsRealtime(2.0f);
    }
}

// Shows the clicks left on one chain, beside that chain. The bar starts at the value before this
// click and shrinks to the new one: with 20 clicks needed and 5 made, it goes from 16/20 = 0.8 to
// 15/20 = 0.75.
void CloudGame_6::ShowSuoLianLeftCountSliderAni(const std::any& para) {
    const auto* p = std::any_cast<SuoLianLeftCountPara>(&para);
    if (!p) return;
    const float m = static_cast<float>(ClickCountOf(p->Id));
    const float c = static_cast<float>(p->CurClickCount);
    m_LeftCountSliderRectTransform->SetAnchoredPosition(PlaceOf(p->Id).sliderPos);
    engine::DOKill(m_CountFillImage);
    m_CountFillImage->SetFillAmount((m - c + 1) / m);
    engine::DOFillAmount(m_CountFillImage, (m - c) / m, 0.3f).SetEase(engine::Ease::Linear);
    // A quick next click kills the running fade and starts a new one, so the bar stays up while
    // clicks keep coming.
    engine::DOKill(m_LeftCountSliderCanvasGroup);
    engine::Ref<engine::CanvasGroup> group(m_LeftCountSliderCanvasGroup);
    engine::DOFade(m_LeftCountSliderCanvasGroup, 1, 0.3f).SetEase(engine::Ease::Linear).OnComplete([group] {
        if (engine::CanvasGroup* g = group.Get()) engine::DOFade(g, 0, 0.3f).SetEase(engine::Ease::Linear);
    });
}

// Clicks one standing chain of the requested kind: 2 for fine, 1 for coarse, 0 for the lock head.
// The one chosen is the longest recorded of its kind, not a random one. If none stands, a toast
// says so.
void CloudGame_6::RandClickSuoLian(const std::any& para) {
    const auto* kind = std::any_cast<int>(&para);
    if (!kind) return;
    int k = *kind;
    // While the lock head stands, a request for a coarse chain goes to the lock head instead.
    if (k == 1 && IsRecorded(kLockHead)) k = 0;
    std::string text;
    CloudGameSuoLian* found = nullptr;
    auto first = [this](auto pred) -> CloudGameSuoLian* {
        // References whose chain is gone are skipped, so the search goes on to the next living
        // one.
        for (const engine::Ref<CloudGameSuoLian>& chain : createdSuoLianList)
            if (CloudGameSuoLian* c = chain.Get(); c && pred(c->Id())) return c;
        return nullptr;
    };
    if (k == 2) {
        found = first([](int id) { return IsFine(id); });
        text = GameText::GS(kNoFineKey);
    } else if (k == 1) {
        found = first([](int id) { return IsCoarse(id); });
        text = GameText::GS(kNoCoarseKey);
    } else if (k == 0) {
        found = first([](int id) { return id == kLockHead; });
        text = GameText::GS(kNoHeadKey);
    }
    if (found) {
        found->SLClick();
        return;
    }
    Toast(text, false);
}

void CloudGame_6::CloudGameEnd(bool isWin) {
    // The first tap ends it: neither button takes a second one while the clouds cover the board.
    if (ending_) return;
    ending_ = true;
    m_RimButton->SetInteractable(false);
    m_BkgRoleButton->SetInteractable(false);
    // On a win nothing is left. On a loss the number stored by the timer counts: 3 chains left of
    // 9 positions give a result of 6.
    const int left = isWin ? 0 : leftSuoLianCount;
    const int result = kPositions - left;
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    // The callback holds copies and a weak pointer, so the result is applied even if the form is
    // gone by then.
    CloudGameResult::UnderTransition([self, run, left, result] {
        // The fixed rewards read the chains left when the time ran out (none on a win).
        const float chains = static_cast<float>(left);
        CloudGameResult::Apply(kNumber, result,
                               {{Config::RewardType::RealLife, chains}, {Config::RewardType::Exp, chains}});
        CloseOpening<CloudGame_6>(self, run);
    });
}

void CloudGame_6::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Raised again on closing, which ends the twinkle and the loops that still carry the old
    // number.
    ++run_;
    playing_ = false;
    CloudGameForm::Closed(kRoutineGroup);
    IsInCloudGame = false;
}

void CloudGame_6::OnRelease() {
    // The pool releases its chains first; the list is then cleared so that it does not keep
    // references to released chains.
    chains_.Release();
    createdSuoLianList.clear();
    UIFormRoot::OnRelease();
}

// Dead references are left out, so the result can be shorter than the list of recorded ids.
std::vector<CloudGameSuoLian*> CloudGame_6::CreatedChains() const {
    std::vector<CloudGameSuoLian*> out;
    for (const engine::Ref<CloudGameSuoLian>& chain : createdSuoLianList)
        if (CloudGameSuoLian* c = chain.Get()) out.push_back(c);
    return out;
}

}  // namespace Halvoran
