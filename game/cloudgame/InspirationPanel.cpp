/*
 * Runs a timed tapping game on a UI form: circles appear in batches inside a spawn area, a result
 * is worked out after the last batch, and rewards are dealt when the form closes. Control goes
 * from OnOpen through template loading and a guide to StartInspiration, whose routines Lights and
 * Batches run side by side; Batches ends in Evaluate or EvaluateCloud, which unlock the leave
 * button. The counter run_ changes at each opening and closing, so delayed callbacks compare it
 * with the value they captured and drop out when stale. Flags such as evaluated_ and gameType then
 * decide what OnClose hands out.
 */
#include "game/cloudgame/InspirationPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CloudGameRewardPart2.h"
#include "config/tables/RushJobReward.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/FightPara.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/cloudgame/CloudGameStart.h"
#include "game/cloudgame/InspirationWidgets.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/missions/RushJobRewardInfoPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Config::StandPoint;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr int kMusic = 2;
// Alpha on the 0 to 255 scale turned into a fraction: 127 gives about 0.498 and 70 about 0.275.
// Lights uses both as the starting alpha and as the peak it fades back to.
constexpr float kRedAlpha = 127.0f / 255;
constexpr float kWhiteAlpha = 70.0f / 255;

// The finish action an opening hands over: a fight parameter's, given directly or inside a close action.
std::function<void()> FinishOf(const std::any& userData) {
    // An any_cast to a pointer matches only the exact stored type and yields null otherwise, so
    // each accepted type needs its own attempt, even though ExtraGameClosePara converts to the
    // base pointer.
    if (const auto* fight = std::any_cast<FightPara>(&userData)) return fight->Finish();
    const BaseUICloseFinishAcPara* base = std::any_cast<ExtraGameClosePara>(&userData);
    if (!base) base = std::any_cast<BaseUICloseFinishAcPara>(&userData);
    if (base)
        if (const auto* fight = std::any_cast<FightPara>(&base->PrePara())) return fight->Finish();
    // An empty function means there is nothing to finish; OnClose tests for that before calling.
    return {};
}

}  // namespace

void InspirationPanel::RegisterType() {
    UIFormType::Register<InspirationPanel>();
}

// Gives shared access to the form the UI component holds, or null when there is no UI component or
// no such form, so callers must test the result.
std::shared_ptr<InspirationPanel> InspirationPanel::Open() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->Has<InspirationPanel>()) return nullptr;
    InspirationPanel* form = CoreHotFix::UI->Get<InspirationPanel>();
    if (!form) return nullptr;
    return std::static_pointer_cast<InspirationPanel>(form->shared_from_this());
}

// Compares squared distances, which saves the square root. A point exactly kMinDistance away
// counts as free, and a null list means there is nothing to collide with.
bool InspirationPanel::JudgeHasOverLap(engine::Vector2 cur, const std::vector<engine::Vector2>* pre) {
    if (!pre) return false;
    for (const engine::Vector2& p : *pre) {
        const float dx = p.x - cur.x;
        const float dy = p.y - cur.y;
        if (dx * dx + dy * dy < kMinDistance * kMinDistance) return true;
    }
    return false;
}

// The strict comparison keeps the first of equal entries: with values 5, 7 and 7 the second entry
// wins. An empty list gives Rand with -1, which is below any score of zero or more.
std::pair<StandPoint, int> InspirationPanel::Best(const std::vector<std::pair<StandPoint, int>>& dic) {
    std::pair<StandPoint, int> best{StandPoint::Rand, -1};
    for (const auto& entry : dic)
        if (entry.second > best.second) best = entry;
    return best;
}

// The strings are object names, with slashes leading to nested children, so they must follow the
// form's layout. m_TipText and m_Bkg_2Button are later used without a null check and have to be
// present.
void InspirationPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TipText, "Tip");
    Bind(m_SpawnAreaRectTransform, "SpawnArea");
    Bind(m_Bkg_2Button, "Bkg_2");
    Bind(m_ScoreText, "Score");
    Bind(m_PlayerLight_WhiteImage, "PlayerLight_White");
    Bind(m_PlayerLight_RedImage, "PlayerLight_Red");
    Bind(m_ClickResultRectTransform, "ClickResult");
    Bind(m_CloudGameTipRectTransform, "CloudGameTip");
    Bind(m_SpJusticeScoreCountText, "CloudGameTip/SpJusticeScore/SpJusticeScoreCount");
    Bind(m_SpNormalScoreCountText, "CloudGameTip/SpNormalScore/SpNormalScoreCount");
    Bind(m_SpEvilScoreCountText, "CloudGameTip/SpEvilScore/SpEvilScoreCount");
    Bind(m_PerTimeMinInputField, "CloudGameTip/PerTimeMin");
    Bind(m_PerTimeMaxInputField, "CloudGameTip/PerTimeMax");
    Bind(m_ConfirmSetTimeButton, "CloudGameTip/ConfirmSetTime");
}

void InspirationPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The resting place of the tip is taken once, before any animation moves it. OnOpen returns
    // the tip to it and ShowTip slides the tip back up to its height.
    prePos = m_TipText ? engine::RectTransform::Of(m_TipText->gameObject())->anchoredPosition()
                       : engine::Vector2{};
    // Listeners hold only a weak pointer, so a button that belongs to the form does not keep the
    // form alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_Bkg_2Button->onClick().AddListener([self] {
        if (auto form = LiveForm<InspirationPanel>(self)) form->Leave();
    });
    isOver = false;
    RegisterUIMessageReceiver(ClickCircle::kResultMessage,
                              MessageReceiver::Of(this, &InspirationPanel::ShowClickResultAni));
    RegisterUIMessageReceiver(ClickCircle::kDisableMessage,
                              MessageReceiver::Of(this, &InspirationPanel::DisableBatchClickCircles));
    perTimeMin = kPerTimeMin;
    perTimeMax = kPerTimeMax;
    // The batch-pause tuning is the testers' only: without the debug tools it is not even made.
    engine::GameObject* tuning[] = {m_PerTimeMinInputField ? m_PerTimeMinInputField->gameObject() : nullptr,
                                    m_PerTimeMaxInputField ? m_PerTimeMaxInputField->gameObject() : nullptr,
                                    m_ConfirmSetTimeButton ? m_ConfirmSetTimeButton->gameObject() : nullptr};
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        for (engine::GameObject* piece : tuning) engine::GameObject::Destroy(piece);
        // The fields are cleared together with the destroyed objects so that none of them is left
        // pointing at a dead widget.
        m_PerTimeMinInputField = m_PerTimeMaxInputField = nullptr;
        m_ConfirmSetTimeButton = nullptr;
    } else {
        for (engine::GameObject* piece : tuning) SetActive(piece, true);
        // Batches reads both limits anew before each cloud pause, so confirmed values count from
        // the next pause on. OnOpen does not reset them, so they also last into later openings.
        m_ConfirmSetTimeButton->onClick().AddListener([self] {
            auto form = LiveForm<InspirationPanel>(self);
            if (!form) return;
            using CloudGameForm::Tuned;
            form->perTimeMin =
                Tuned(form->m_PerTimeMinInputField, "InspirationPanel", "PerTimeMin", kPerTimeMin);
            form->perTimeMax =
                Tuned(form->m_PerTimeMaxInputField, "InspirationPanel", "PerTimeMax", kPerTimeMax);
        });
    }
}

void InspirationPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Makes callbacks and routines from an earlier opening stale before any new state is set up.
    ++run_;
    playing_ = false;
    evaluated_ = false;
    leaving_ = false;
    batchesMade_ = 0;
    redraws_ = 0;
    // Taken per opening and run once at its close: an earlier opener's action never runs again.
    finishAction = FinishOf(userData);
    closeAc = {};
    gameType = ExtraGameType::Normal;
    // Only an opening with this parameter brings a close action and a game type of its own. Other
    // openings stay Normal, and IsInCloudGame is left as it was.
    if (const auto* para = std::any_cast<ExtraGameClosePara>(&userData)) {
        closeAc = para->CloseAc();
        gameType = para->GameType();
        IsInCloudGame = true;
    }
    CloudGameForm::EmptyMusic(true);
    CloudGameForm::PlayMusic(kMusic);
    isOver = false;
    // Rand stands for no winner yet; Batches stops spawning early as soon as winSp holds anything
    // else.
    winSp = StandPoint::Rand;
    if (auto* tip = engine::RectTransform::Of(m_TipText->gameObject())) {
        // A slide or fade left from the previous opening would go on moving the tip, so the tweens
        // are killed before position and alpha are restored. The alpha may still be 0 if the form
        // closed after the fade in Batches.
        engine::DOKill(tip);
        tip->SetAnchoredPosition(prePos);
    }
    engine::DOKill(m_TipText);
    m_TipText->SetColor(engine::Color{m_TipText->color().r, m_TipText->color().g, m_TipText->color().b, 1});
    SetActive(m_TipText->gameObject(), true);
    score = 0;
    SetText(m_ScoreText, "0");
    // Paused for as long as the form is open; OnClose lifts the pause again.
    IGameMgr::Current().ChangeTimePauseState(true);
    // The player cannot leave through this button until Evaluate or EvaluateCloud has run and
    // enabled it.
    m_Bkg_2Button->SetInteractable(false);
    if (gameType == ExtraGameType::CloudGame2) {
        CurScoreDic.clear();
        SetActive(m_ScoreText->gameObject(), false);
        SetText(m_SpJusticeScoreCountText, "0");
        SetText(m_SpNormalScoreCountText, "0");
        SetText(m_SpEvilScoreCountText, "0");
        SetActive(m_CloudGameTipRectTransform->gameObject(), true);
        SetText(m_TipText, GameText::GS(kCloudIntroKey));
        BeginInspirationRelativeGuid(static_cast<int>(GuideType::CloudGame_2), ExtraGameType::CloudGame2);
    } else {
        SetActive(m_ScoreText->gameObject(), true);
        SetActive(m_CloudGameTipRectTransform->gameObject(), false);
        SetText(m_TipText, GameText::GS(kPlainIntroKey));
        // Every plain game plays as the normal one; the game type only decides what is granted.
        BeginInspirationRelativeGuid(static_cast<int>(GuideType::Inspiration), ExtraGameType::Normal);
    }
}

// Chains three steps: load the templates, request the guide, then start the game through the
// callback given to the guide. The guide comes after loading so that the game never starts without
// its templates.
void InspirationPanel::BeginInspirationRelativeGuid(int guideType, ExtraGameType type) {
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto start = [self, run, type] {
        auto form = LiveForm<InspirationPanel>(self);
        // playing_ lets the game start once per opening even if the callback fires again, and the
        // run check drops a callback that outlived its opening.
        if (form && form->run_ == run && !form->playing_) form->StartInspiration(type);
    };
    LoadTemplates([self, run, guideType, start] {
        auto form = LiveForm<InspirationPanel>(self);
        if (!form || form->run_ != run) return;
        GuidePanel::Request(static_cast<GuideType>(guideType), start);
        IGameMgr::Current().SetCanExitGame(true);
    });
}

// Calls back at once when both templates are held already, as on a later opening. Otherwise two
// independent loads run and the one that completes last triggers the callback.
void InspirationPanel::LoadTemplates(std::function<void()> then) {
    if (circleTemplate_ && resultTemplate_) {
        then();
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    auto loaded = [self, then](bool circle, const auto& done) {
        auto form = LiveForm<InspirationPanel>(self);
        if (!form) return;
        const char* name = circle ? kCircleTemplate : kResultTemplate;
        // A failed load leaves its template empty, so the check for both below cannot succeed and
        // the game does not start.
        if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
            engine::Log::Error(std::string("InspirationPanel: the template \"") + name +
                               "\" could not be loaded: " + done.OperationException() +
                               "; the game cannot start");
            return;
        }
        (circle ? form->circleTemplate_ : form->resultTemplate_) = done.Result();
        if (form->circleTemplate_ && form->resultTemplate_) then();
    };
    if (!circleTemplate_ && !circleLoad_.IsValid()) {
        circleLoad_ = engine::Content::LoadAssetAsync<engine::ObjectTemplate>(kCircleTemplate);
        circleLoad_.OnCompleted([loaded](const auto& done) { loaded(true, done); });
    }
    if (!resultTemplate_ && !resultLoad_.IsValid()) {
        resultLoad_ = engine::Content::LoadAssetAsync<engine::ObjectTemplate>(kResultTemplate);
        resultLoad_.OnCompleted([loaded](const auto& done) { loaded(false, done); });
    }
}

// Sets the number of batches and the circles per batch, then launches the two routines. The group
// is stopped first so that no routine of an earlier round runs beside the new ones.
void InspirationPanel::StartInspiration(ExtraGameType type) {
    playing_ = true;
    rewards.clear();
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    CoroutineManager::Run(kRoutineGroup, Lights(weak_from_this(), run_));
    if (type == ExtraGameType::CloudGame2) {
        // The cloud game makes up to 10 batches of 3 circles, 30 in all, and ends sooner once
        // winSp is set. A plain game draws its number of batches and shows one circle at a time.
        count = 10;
        perCount = 3;
    } else {
        count = engine::Random::Range(8, 15);
        perCount = 1;
    }
    CoroutineManager::Run(kRoutineGroup, Batches(weak_from_this(), run_, type));
}

// Waits, makes a batch, and repeats until count is reached. The form is looked up again after each
// wait, because it may have been closed, reopened or destroyed meanwhile.
engine::Routine InspirationPanel::Batches(std::weak_ptr<UIBase> weak, int run, ExtraGameType type) {
    auto alive = [weak, run] {
        auto form = LiveForm<InspirationPanel>(weak);
        return form && form->run_ == run && !form->isOver ? form : nullptr;
    };
    bool stopped = false;
    for (int batch = 0;; ++batch) {
        auto form = alive();
        if (!form) co_return;
        // With count at 8, batches 0 to 7 are made and the ninth pass leaves the loop before
        // waiting.
        if (batch >= form->count) break;
        form->batchPlaces_.clear();
        const bool cloud = type == ExtraGameType::CloudGame2;
        const float wait = cloud ? engine::Random::Range(form->perTimeMin, form->perTimeMax)
                                 : engine::Random::Range(0.8f, 1.3f);
        // The shared pointer is dropped before the routine suspends; otherwise the waiting routine
        // itself would keep the form alive.
        form.reset();
        co_yield engine::WaitForSeconds(wait);
        form = alive();
        if (!form) co_return;
        // Cleared only after the pause, so DisableBatchClickCircles can still reach the previous
        // batch while the routine waits.
        form->batchClickCircles.clear();
        if (cloud && form->winSp != StandPoint::Rand) {
            stopped = true;
            break;
        }
        const engine::Rect area = form->m_SpawnAreaRectTransform->rect();
        // Half sizes are passed, height before width, because MakeBatch draws offsets to both
        // sides of zero.
        form->MakeBatch(type, area.height / 2, area.width / 2);
    }
    // Leaves time for the last batch to be played. An early stop skips this wait and goes straight
    // to the evaluation.
    if (!stopped) co_yield engine::WaitForSeconds(kLastWait);
    auto form = alive();
    if (!form) co_return;
    std::weak_ptr<UIBase> self = weak;
    // The intro text fades out first because ShowTip reuses the same label for the result. The
    // conditions are checked once more since the form can close during these 0.3 seconds.
    engine::DOFade(form->m_TipText, 0, 0.3f).OnComplete([self, run] {
        auto f = LiveForm<InspirationPanel>(self);
        if (!f || f->run_ != run || f->isOver) return;
        if (f->gameType == ExtraGameType::CloudGame2)
            f->EvaluateCloud();
        else
            f->Evaluate();
    });
}

// Creates perCount circles at random places. It relies on Batches having cleared batchPlaces_ and
// batchClickCircles, and a circle that cannot be made is logged and left out, which makes the
// batch smaller.
void InspirationPanel::MakeBatch(ExtraGameType type, float h, float w) {
    ++batchesMade_;
    for (int j = 0; j < perCount; ++j) {
        engine::GameObject* made = circleTemplate_->Instantiate(m_SpawnAreaRectTransform->gameObject());
        if (!made) {
            engine::Log::Error("InspirationPanel: a circle could not be made from \"ClickCircle\"");
            continue;
        }
        auto* circle = made->GetComponent<ClickCircle>();
        if (!circle) circle = made->AddComponent<ClickCircle>();
        float y = engine::Random::Range(-h, h);
        float x = engine::Random::Range(-w, w);
        if (type == ExtraGameType::CloudGame2) {
            // The loop index is cast to the stand point, so the three circles get the values 0, 1
            // and 2; this depends on the numbering of the enum.
            circle->Init(ExtraGameType::CloudGame2, static_cast<StandPoint>(j));
            int tries = 0;
            // Only circles of the same batch are compared, not those left from earlier batches.
            // After the first draw up to kMaxRedraws new ones are tried; then the last place is
            // kept although it overlaps, so a small area cannot hang the loop.
            while (JudgeHasOverLap({x, y}, &batchPlaces_)) {
                if (++tries > kMaxRedraws) {
                    // Counts the circles for which the search was given up, not the single draws.
                    ++redraws_;
                    engine::Log::Warning("InspirationPanel: no free place for a circle after " +
                                         std::to_string(kMaxRedraws) +
                                         " draws; the spawn area is too small for three circles 327 apart");
                    break;
                }
                x = engine::Random::Range(-w, w);
                y = engine::Random::Range(-h, h);
            }
            batchPlaces_.push_back({x, y});
        } else {
            circle->Init(type, StandPoint::Normal);
        }
        if (auto* rect = circle->Rect()) rect->SetAnchoredPosition({x, y});
        // One list covers the current batch for disabling, the other covers the whole game for
        // ClearCircle.
        batchClickCircles.emplace_back(circle);
        circles.emplace_back(circle);
    }
}

// Sets both lights to their starting alpha, then pulses them in step until the form is over or the
// run changes.
engine::Routine InspirationPanel::Lights(std::weak_ptr<UIBase> weak, int run) {
    {
        auto form = LiveForm<InspirationPanel>(weak);
        if (!form || form->run_ != run) co_return;
        auto set = [](engine::Image* image, float a) {
            if (image)
                image->SetColor(engine::Color{image->color().r, image->color().g, image->color().b, a});
        };
        set(form->m_PlayerLight_RedImage, kRedAlpha);
        set(form->m_PlayerLight_WhiteImage, kWhiteAlpha);
    }
    while (true) {
        auto form = LiveForm<InspirationPanel>(weak);
        if (!form || form->run_ != run || form->isOver) co_return;
        engine::Image* red = form->m_PlayerLight_RedImage;
        engine::Image* white = form->m_PlayerLight_WhiteImage;
        engine::Ref<engine::Image> redRef(red);
        engine::Ref<engine::Image> whiteRef(white);
        // Red takes 1.1 seconds out and 1.3 back, white 1.3 out and 1.1 back. Both add up to the
        // 2.4 seconds waited below, so a new cycle begins when the old one ends.
        engine::DOFade(red, 0, 1.1f).OnComplete([redRef] {
            if (engine::Image* r = redRef.Get()) engine::DOFade(r, kRedAlpha, 1.3f);
        });
        engine::DOFade(white, 0, 1.3f).OnComplete([whiteRef] {
            if (engine::Image* w = whiteRef.Get()) engine::DOFade(w, kWhiteAlpha, 1.1f);
        });
        form.reset();
        co_yield engine::WaitForSeconds(2.4f);
    }
}

// Stand points without a label give null, which SetScore ignores.
engine::Text* InspirationPanel::TextOf(StandPoint sp) const {
    switch (sp) {
        case StandPoint::Justice:
            return m_SpJusticeScoreCountText;
        case StandPoint::Normal:
            return m_SpNormalScoreCountText;
        case StandPoint::Evil:
            return m_SpEvilScoreCountText;
        default:
            return nullptr;
    }
}

void InspirationPanel::AddScore(int y, ExtraGameType type, StandPoint key) {
    // Plain games keep one total and pass the old value along, so the label counts up: 12 plus 5
    // rolls from 12 to 17.
    if (type != ExtraGameType::CloudGame2) {
        const int old = score;
        score += y;
        SetScore(old, score, m_ScoreText);
        return;
    }
    for (auto& [sp, value] : CurScoreDic) {
        if (sp != key) continue;
        const int old = value;
        value += y;
        if (value >= kWinPoints) winSp = key;
        SetScore(old, value, TextOf(key));
        return;
    }
}

// Rolls the label from the old to the new number in 0.3 seconds, rounding each step. A roll still
// running is killed first, or two tweens would write to the same text; SetTarget is what lets the
// kill find it.
void InspirationPanel::SetScore(int start, int end, engine::Text* text) {
    if (!text) return;
    engine::Ref<engine::Text> ref(text);
    engine::DOKill(text);
    engine::Tween::ToFloat(static_cast<float>(start), static_cast<float>(end), 0.3f, [ref](float v) {
        if (engine::Text* t = ref.Get()) t->SetText(std::to_string(static_cast<int>(std::lround(v))));
    }).SetTarget(text);
}

void InspirationPanel::DisableBatchClickCircles() {
    // Circles already destroyed come back as null from their reference and are skipped.
    for (const engine::Ref<ClickCircle>& circle : batchClickCircles)
        if (ClickCircle* c = circle.Get(); c && c->button) c->button->SetInteractable(false);
}

// Receives the points as the message payload, which must hold exactly an int; anything else is
// ignored. It only displays them and leaves the score alone.
void InspirationPanel::ShowClickResultAni(const std::any& para) {
    const int* points = std::any_cast<int>(&para);
    if (!points || !resultTemplate_) return;
    engine::GameObject* made = resultTemplate_->Instantiate(m_ClickResultRectTransform->gameObject());
    if (!made) return;
    auto* label = made->GetComponent<InspirationClickResult>();
    if (!label) label = made->AddComponent<InspirationClickResult>();
    label->Init(*points);
    // The label may be destroyed before its animation ends, so the callback holds a reference that
    // turns null instead of a raw pointer.
    engine::Ref<engine::GameObject> object(made);
    label->ShowResultAni([object] {
        if (engine::GameObject* o = object.Get()) engine::GameObject::Destroy(o);
    });
}

// Shows the result in the tip label. Given a fixed text, it uses neither score nor reward;
// otherwise it builds the text from the score's description and adds the years when a row exists.
void InspirationPanel::ShowTip(const Config::RushJobReward* reward, const std::string& fixedDesc) {
    std::string text = fixedDesc;
    if (text.empty()) {
        try {
            text = ConfigDataMgr::GetInspirationScoreLevelDes(score);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("InspirationPanel: ") + e.what());
        }
        if (reward) text += GameText::Format("InspirationPanel", kYearsKey, {reward->Years});
    }
    auto* tip = engine::RectTransform::Of(m_TipText->gameObject());
    // Starts 50 units below the resting height and rises while fading in, both in 0.7 seconds.
    tip->SetAnchoredPosition({0, prePos.y - 50});
    SetActive(m_TipText->gameObject(), true);
    SetText(m_TipText, text);
    engine::DOAnchorPosY(tip, prePos.y, 0.7f);
    engine::DOFade(m_TipText, 1, 0.7f);
}

// Ends a plain game: looks up the row for the score, adds experience at once and draws the item
// rewards. Those are only collected here; OnClose deals them. If the lookup throws, row stays null
// and the player can still leave.
void InspirationPanel::Evaluate() {
    evaluated_ = true;
    const Config::RushJobReward* row = nullptr;
    try {
        row = ConfigDataMgr::GetInspirationReward(score);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InspirationPanel: ") + e.what() + "; nothing is granted");
    }
    ShowTip(row, "");
    if (row) {
        if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
            // Experience is the current gain per year times the row's years: a speed of 40 with 2
            // years adds 80.
            player->AddExp(player->GetCurExpIncSpeed() * row->Years);
            for (const Config::RewardData& entry : row->Rewards) {
                // Each entry is drawn separately. With a Rate of 0.25 a draw of 0.2 grants it and
                // a draw of 0.3 skips it.
                if (engine::Random::value() >= entry.Rate) continue;
                auto reward = std::make_shared<RewardLogic>();
                reward->Init(entry, StandPoint::Normal);
                rewards.push_back(std::move(reward));
            }
        }
    }
    m_Bkg_2Button->SetInteractable(true);
}

void InspirationPanel::EvaluateCloud() {
    evaluated_ = true;
    const std::optional<float> least = CloudGameResult::MinWinScore(kCloudNumber, "InspirationPanel");
    const auto [best, value] = Best(CurScoreDic);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Reaching the minimum exactly is a win: a best value of 10 against a least of 10 passes. A
    // missing minimum shows the lost text.
    if (!least || *least > static_cast<float>(value)) {
        ShowTip(nullptr, GameText::GS(kCloudLostKey));
        // A missing row decides nothing: no cool-down either.
        if (least && player) player->SetCloudGameCd(static_cast<float>(CloudGameResult::kCoolDownYears));
    } else {
        ShowTip(nullptr, GameText::GS(kCloudWonKey));
        // The final ranking replaces a winner noted during play, because OnClose picks the reward
        // row by winSp.
        winSp = best;
        if (player) player->SetHasFinishCloudGame(true);
        Post("PracticeWndHidePauseUpgradeButton");
    }
    if (least) ProfileMgr::RequestSave();
    m_Bkg_2Button->SetInteractable(true);
}

// The first tap locks the button and closes the form under a transition; leaving_ blocks further
// taps until the next opening. The run is passed along to tie the close to this opening.
void InspirationPanel::Leave() {
    if (leaving_) return;
    leaving_ = true;
    m_Bkg_2Button->SetInteractable(false);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    CloudGameResult::UnderTransition([self, run] { CloseOpening<InspirationPanel>(self, run); });
}

void InspirationPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Raised before anything else is undone, so waiting routines and callbacks see that their
    // opening has ended.
    ++run_;
    // Moved into a local and cleared before the call, so the action cannot run twice even if it
    // leads back into this form.
    std::function<void()> finish = std::move(finishAction);
    finishAction = {};
    if (finish) finish();
    CloudGameForm::PlayBackgroundMusic();
    IGameMgr::Current().ChangeTimePauseState(false);
    ClearCircle();
    isOver = true;
    playing_ = false;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Rewards need evaluated_, so a form closed before its result was worked out grants nothing.
    if (gameType == ExtraGameType::CloudGame2 && evaluated_) {
        const Config::CloudGameRewardPart2* part = nullptr;
        try {
            // The stand point is turned into the end type by its number, so the two enums have to
            // stay aligned.
            part = ConfigDataMgr::GetCloudGameRewardPart2(
                static_cast<Config::GameEndType>(static_cast<int>(winSp)));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("InspirationPanel: ") + e.what() +
                               "; the game ends without rewards");
        }
        if (part) {
            const std::string guid = part->RoamEventGuid;
            if (player)
                player->GetCloudGameFixedReward(Config::RewardType::ExpIncSpeed, static_cast<float>(score),
                                                kCloudNumber);
            if (ResMgr::HasInstance()) ResMgr::Instance()->TriggerEventByGuid(guid, false);
        }
        // The win or the cool-down is kept even when the player quits right after.
        ProfileMgr::RequestSave();
    } else if (gameType == ExtraGameType::Normal && evaluated_ && player) {
        RushJobRewardInfoPara para(rewards);
        para.SetMissionSuccess(true);
        player->DealRewards(para);
    }
    rewards.clear();
    IsInCloudGame = false;
    // Runs last, after the rewards are dealt and the cloud flag is down, so the opener's action
    // finds the game fully ended.
    std::function<void()> action = std::move(closeAc);
    closeAc = {};
    if (action) action();
}

// Destroys the circles that still exist, newest first, and empties both lists so that no reference
// carries over into the next opening.
void InspirationPanel::ClearCircle() {
    for (auto it = circles.rbegin(); it != circles.rend(); ++it)
        if (ClickCircle* c = it->Get()) engine::GameObject::Destroy(c->gameObject());
    circles.clear();
    batchClickCircles.clear();
}

// The load handles are kept across openings, which spares later ones the loading, and are given
// back only here.
void InspirationPanel::OnRelease() {
    if (circleLoad_.IsValid()) circleLoad_.Release();
    if (resultLoad_.IsValid()) resultLoad_.Release();
    circleTemplate_.reset();
    resultTemplate_.reset();
    UIFormRoot::OnRelease();
}

// The raw pointers are valid only while the circles exist; callers should use them at once and not
// store them.
std::vector<ClickCircle*> InspirationPanel::LiveCircles() const {
    std::vector<ClickCircle*> out;
    for (const engine::Ref<ClickCircle>& circle : circles)
        if (ClickCircle* c = circle.Get()) out.push_back(c);
    return out;
}

}  // namespace Halvoran
