// The end story of the main archery game: the sun-birds falling and the prize, or the loss told touch by
// touch and the death by the angry sun-bird.
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ArcheryUnlockPart.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/archery/ArcheryPanel.h"
#include "game/archery/ArcheryRules.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::ArcheryPanelNS {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "ArcheryEndPanelUIGroup";

void White(engine::Image* image) {
    if (image) image->SetColor({1, 1, 1, 1});
}

// Linear fade that first kills whatever tween still runs on the group, so that an older fade does
// not pull its alpha the other way. The tweener is returned so that callers can hang the next beat
// on OnComplete.
engine::Tweener Fade(engine::CanvasGroup* g, float to, float seconds) {
    engine::DOKill(g);
    return engine::DOFade(g, to, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

// ---- a falling sun-bird ----

void FallSunBird::Init(int tmpId) {
    hasFallen = false;
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    SetPosDirRotate(tmpId);
    Fall();
    watching = true;
}

void FallSunBird::SetPosDirRotate(int id) {
    engine::Vector2 pos;
    float rotation = 0;
    if (!ArcheryRules::FallSunBirdPlace(id, pos, rotation)) return;
    engine::RectTransform::Ensure(gameObject())->SetAnchoredPosition(pos);
    transform()->SetLocalEulerZ(rotation);
}

void FallSunBird::Fall() {
    auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!body) {
        // The template gives the body its weight; without one the bird would hang in the sky for ever.
        engine::Log::Error("FallSunBird: the falling sun-bird has no body; it is given one");
        body = gameObject()->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(ArcheryRules::kUnit);
    }
    // One factor k scales both axes, so it changes the strength of the push but not its direction.
    // With k 0.5, x 40 and y -20 the force is (20, -10) times kUnit. The range of y is negative
    // throughout, so the push always has a downward part.
    const float k = engine::Random::Range(0.5f, 1.0f);
    const float x = engine::Random::Range(-50.0f, 50.0f);
    const float y = engine::Random::Range(-20.0f, -10.0f);
    body->AddForce({x * k * ArcheryRules::kUnit, y * k * ArcheryRules::kUnit});
}

bool FallSunBird::JudgeIsShootOver() {
    auto* rect = engine::RectTransform::Of(gameObject());
    return rect && ArcheryRules::OutOfField(rect->anchoredPosition());
}

void FallSunBird::Update() {
    if (!watching || !JudgeIsShootOver()) return;
    // Cleared before the fade begins: the bird is still outside the field during the half second
    // of fading, and each frame would otherwise start another fade.
    watching = false;
    // The group may destroy the bird while it fades, in OnClose or before a new flock, so the
    // callback holds a Ref that it tests and not the raw pointer.
    engine::Ref<FallSunBird> self(this);
    engine::DOFade(canvasGroup, 0, 0.5f).SetEase(engine::Ease::Linear).OnComplete([self] {
        FallSunBird* bird = self.Get();
        if (!bird) return;
        // Set before the post, because the receiver looks for birds that have not fallen; the last
        // bird could otherwise hold back the story by itself.
        bird->hasFallen = true;
        Post(ArcheryEndPanelUIGroup::kRefreshMessage);
        engine::GameObject::Destroy(bird->gameObject());
    });
}

// ---- the group ----

void ArcheryEndPanelUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_WinPanelRectTransform, "WinPanel");
    Bind(m_MainSunRectTransform, "WinPanel/Rim/MainSun");
    Bind(m_ShanCanvasGroup, "WinPanel/Shan");
    Bind(m_ShiJiCanvasGroup, "WinPanel/ShiJi");
    Bind(m_ChaoRenRectTransform, "WinPanel/ShiJi/ChaoRen");
    Bind(m_WinTalkCanvasGroup, "WinPanel/WinTalk");
    Bind(m_WinTalkImage, "WinPanel/WinTalk");
    Bind(m_WinTalkTextText, "WinPanel/WinTalk/WinTalkText");
    Bind(m_LosePanelRectTransform, "LosePanel");
    Bind(m_LosePanelShanCanvasGroup, "LosePanel/LosePanelShan");
    Bind(m_LosePanelKongDaiImage, "LosePanel/LosePanelKongDai");
    Bind(m_AngryBirdCanvasGroup, "LosePanel/AngryBird");
    Bind(m_LoseTalkCanvasGroup, "LosePanel/LoseTalk");
    Bind(m_LoseTalkImage, "LosePanel/LoseTalk");
    Bind(m_LoseTalkTextText, "LosePanel/LoseTalk/LoseTalkText");
    Bind(m_LoseEndMaskButton, "LosePanel/LoseEndMask");
}

void ArcheryEndPanelUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    RegisterUIMessageReceiver(
        kRefreshMessage, MessageReceiver::Of(this, &ArcheryEndPanelUIGroup::RefreshAllFallSunBirdsState));
    m_LoseEndMaskButton->onClick().AddListener([this] { RunLoseEndNextStep(); });
}

// Lets the player tap on, unless the story that asked for it has been closed or reopened since.
// Timers and tweens pass the run number they were started with, so a late one finds run_ changed
// and leaves the mask alone.
void ArcheryEndPanelUIGroup::MaskOn(int run) {
    if (run == run_) m_LoseEndMaskButton->gameObject()->SetActive(true);
}

void ArcheryEndPanelUIGroup::OnOpen(const std::any& userData) {
    // The pointer form of any_cast tests the type without throwing, so empty data or data of
    // another type counts as a loss.
    const bool win = std::any_cast<bool>(&userData) && std::any_cast<bool>(userData);
    // A new number makes the callbacks left over from an earlier opening stale; they compare their
    // own copy with run_ before they act.
    const int run = ++run_;
    storyStarted = false;
    CoroutineManager::StopSpecificCoroutine(kRoutineKey);
    if (win) {
        PlaySound(44);
        m_WinPanelRectTransform->gameObject()->SetActive(true);
        m_LosePanelRectTransform->gameObject()->SetActive(false);
        CreateFallSunBirds().Forget();
    } else {
        PlaySound(38);
        PlaySound(45);
        // The mask is the tap catcher: it stays off for the first 1.5 seconds, so a tap cannot
        // skip the opening line at once.
        m_LoseEndMaskButton->gameObject()->SetActive(false);
        curStep = 0;
        m_WinPanelRectTransform->gameObject()->SetActive(false);
        m_LosePanelRectTransform->gameObject()->SetActive(true);
        CoroutineManager::Run(kRoutineKey,
                              CoroutineManager::DelaySecondMethod(1.5f, [this, run] { MaskOn(run); }));
    }
    Post("ArcheryPanelRefreshLoseTalkArrowArrowTip", std::any(true));
    // The stories leave groups faded and texts changed, so the alphas, tints and texts of both
    // panels are put back here, whichever one is shown.
    m_ShanCanvasGroup->SetAlpha(0);
    m_ShiJiCanvasGroup->SetAlpha(0);
    m_LosePanelShanCanvasGroup->SetAlpha(1);
    m_AngryBirdCanvasGroup->SetAlpha(0);
    m_LoseTalkCanvasGroup->SetAlpha(1);
    m_WinTalkCanvasGroup->SetAlpha(1);
    White(m_LosePanelKongDaiImage);
    White(m_WinTalkImage);
    White(m_LoseTalkImage);
    m_WinTalkTextText->SetText(GameText::GS(kWinTalkKey));
    m_LoseTalkTextText->SetText(GameText::GS(kLoseTalkKey));
}

void ArcheryEndPanelUIGroup::OnClose(const std::any&) {
    // Moves the number on so that running fades and the loading of birds stop at their next check;
    // the keyed timer is stopped outright.
    ++run_;
    CoroutineManager::StopSpecificCoroutine(kRoutineKey);
    for (const auto& bird : fallSunBirds)
        if (FallSunBird* b = bird.Get()) engine::GameObject::Destroy(b->gameObject());
    fallSunBirds.clear();
}

// Loads the birds one after another, each falling as soon as it is ready. The co_await can outlast
// the group, so from there on the code goes through the weak pointer and the copied run number,
// not through this.
engine::Task<> ArcheryEndPanelUIGroup::CreateFallSunBirds() {
    for (const auto& bird : fallSunBirds)
        if (FallSunBird* b = bird.Get()) engine::GameObject::Destroy(b->gameObject());
    fallSunBirds.clear();
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    engine::Ref<engine::GameObject> holder(m_MainSunRectTransform->gameObject());
    for (int i = 0; i < ArcheryRules::kFallSunBirds; ++i) {
        engine::GameObject* go = co_await UITemplateLoader::Instantiate(kFallSunBirdTemplate, holder.Get());
        auto group = LiveForm<ArcheryEndPanelUIGroup>(self);
        // Closed or reopened while the template loaded: this bird belongs to no current story, so
        // it is destroyed here rather than left in the sky, and the remaining ones are not made.
        if (!group || group->run_ != run) {
            if (go) engine::GameObject::Destroy(go);
            co_return;
        }
        if (!go) {
            engine::Log::Error(std::string("ArcheryEndPanelUIGroup: no falling sun-bird from \"") +
                               kFallSunBirdTemplate + "\"; the story cannot start");
            co_return;
        }
        auto* bird = go->GetComponent<FallSunBird>();
        if (!bird) bird = go->AddComponent<FallSunBird>();
        bird->Init(i);
        group->fallSunBirds.emplace_back(bird);
    }
}

// Starts the win story when no listed bird is still falling; one that has destroyed itself gives
// null and counts as fallen. Measured from then, Shan is full at 0.5 s and gone by 2.5 s, the
// second talk text shows from 0.5 s and is faded out by 2 s, ShiJi is in by 3 s, and ChaoRen then
// travels for 5 s, so the transition opens at about 8 s.
void ArcheryEndPanelUIGroup::RefreshAllFallSunBirdsState() {
    for (const auto& ref : fallSunBirds) {
        FallSunBird* bird = ref.Get();
        if (bird && !bird->HasFallen()) return;
    }
    // Further posts may arrive after the story has begun; without this flag each could begin the
    // tweens and, in the end, the grant again.
    if (storyStarted) return;
    storyStarted = true;
    const int run = run_;
    Fade(m_WinTalkCanvasGroup, 0, 0.5f).OnComplete([this, run] {
        if (run != run_) return;
        m_WinTalkTextText->SetText(GameText::GS(kWinTalk2Key));
        PlaySound(48);
    });
    Fade(m_ShanCanvasGroup, 1, 0.5f).OnComplete([this, run] {
        if (run != run_) return;
        engine::DOFade(m_WinTalkCanvasGroup, 1, 0.5f).SetEase(engine::Ease::Linear).OnComplete([this, run] {
            if (run != run_) return;
            engine::DOFade(m_WinTalkCanvasGroup, 0, 0.5f)
                .SetDelay(0.5f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, run] {
                    // The third text is put in while the bubble is at alpha 0, so the player does
                    // not see the words change; the fade that shows it starts 1 s after Shan is
                    // gone.
                    if (run == run_) m_WinTalkTextText->SetText(GameText::GS(kWinTalk3Key));
                });
        });
        engine::DOFade(m_ShanCanvasGroup, 0, 1)
            .SetDelay(1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, run] {
                if (run != run_) return;
                if (CoreMain::Audio) CoreMain::Audio->PlayMusic(engine::Random::Range(0, 2), 0.5f, 0.5f, 0);
                engine::DOFade(m_WinTalkCanvasGroup, 1, 0.5f).SetDelay(1).SetEase(engine::Ease::Linear);
                engine::DOFade(m_ShiJiCanvasGroup, 1, 0.5f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this, run] {
                        if (run != run_) return;
                        engine::DOAnchorPosX(m_ChaoRenRectTransform, 1640, 5)
                            .SetRelative(true)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([this, run] {
                                if (run != run_) return;
                                engine::Log::Debug("射日成功，获得奖励");
                                TransitionsPara para;
                                para.SetMidAction([] { GrantWin(); });
                                if (CoreHotFix::UI)
                                    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
                            });
                    });
            });
    });
}

// Runs as the middle action of the closing transition: closes the game form, gives the prize, then
// records the finish. Without a current player it stops after the closing, so nothing is given or
// saved.
void ArcheryEndPanelUIGroup::GrantWin() {
    ArcheryPanel* form = ArcheryPanel::Open();
    if (CoreHotFix::UI && form) CoreHotFix::UI->Close<ArcheryPanel>();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    std::shared_ptr<Config::EquipItemData> row;
    try {
        row = ConfigDataMgr::GetEquipDataById(kPrizeEquip);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ArcheryEndPanelUIGroup: the prize: ") + e.what());
    }
    if (!row) engine::Log::Error("ArcheryEndPanelUIGroup: there is no equipment 104 to give as the prize");
    // The slot check opens the bag offer itself when the bag is full; the prize is then not given.
    if (player->JudgeHasEnoughSlot(1) && row) {
        auto equip = std::make_shared<EquipItemLogic>();
        equip->Init(*row);
        player->AddItem(equip, false, true, true);
        Toast(GameText::GS(kPrizeKey), true);
    }
    std::vector<Config::ArcheryUnlockPart>* parts = nullptr;
    try {
        parts = &ConfigDataMgr::GetArcheryUnlockData();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ArcheryEndPanelUIGroup: the unlocks: ") + e.what());
    }
    // The unlock rows gate the finish as well: without them the event is not marked as finished
    // and no save is requested. The flag is set before the request so that the save can hold it. A
    // missing account skips only the unlocks.
    if (parts && !parts->empty()) {
        if (const auto& account = GeneralInfoLogic::Instance())
            for (const Config::ArcheryUnlockPart& part : *parts) {
                for (int32_t id : part.UnlockTalent) account->UnlockItem(UnlockItemType::Talent, id);
                for (int32_t id : part.UnlockEquip) account->UnlockItem(UnlockItemType::Equip, id);
            }
        player->SetHasFinishedArcheryEvent(true);
        ProfileMgr::RequestSave();
        Post("ChangePanelRefreshArcheryEnter", std::any(false));
        Post("MainWndChangeEnv", std::any(-1));
    }
    if (form && form->m_ArcheryEndPanelUIGroup) form->m_ArcheryEndPanelUIGroup->Close({}, [] {});
}

// Each tap plays one step of the loss: the first swaps the talk and returns the mask after 1 s,
// the second brings the angry bird and returns it after 3 s, the third kills the player.
void ArcheryEndPanelUIGroup::RunLoseEndNextStep() {
    // Off before the step runs, so a second tap cannot start the next step while this one still
    // fades. Step 2 does not turn it back on, as no step follows.
    m_LoseEndMaskButton->gameObject()->SetActive(false);
    const int run = run_;
    switch (curStep) {
        case 0:
            Fade(m_LoseTalkCanvasGroup, 0, 0.5f).OnComplete([this, run] {
                if (run != run_) return;
                m_LoseTalkTextText->SetText(GameText::GS(kLoseTalk2Key));
                Fade(m_LoseTalkCanvasGroup, 1, 0.5f).OnComplete([this, run] { MaskOn(run); });
            });
            break;
        case 1:
            Fade(m_LosePanelShanCanvasGroup, 0, 1);
            // The helper takes only a CanvasGroup, so for this image the kill and the linear fade
            // are written out.
            engine::DOKill(m_LosePanelKongDaiImage);
            engine::DOFade(m_LosePanelKongDaiImage, 0, 1)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, run] {
                    if (run != run_) return;
                    Fade(m_AngryBirdCanvasGroup, 1, 2).OnComplete([this, run] {
                        if (run != run_) return;
                        engine::Log::Debug("射日失败，被烧死");
                        MaskOn(run);
                    });
                });
            // Runs beside the fades above: the third text is fully shown at 2 s, while the mask
            // waits for the bird at 3 s, so the last tap comes after both.
            Fade(m_LoseTalkCanvasGroup, 0, 1).OnComplete([this, run] {
                if (run != run_) return;
                PlaySound(43);
                m_LoseTalkTextText->SetText(GameText::GS(kLoseTalk3Key));
                Fade(m_LoseTalkCanvasGroup, 1, 1);
            });
            break;
        case 2:
            if (const auto& player = PlayerLogic::Current())
                player->DeadBySunBird(ADType::ArcheryRestart, false, GameText::GS(kDeathTipKey));
            break;
        default:
            break;
    }
    ++curStep;
}

}  // namespace Halvoran::ArcheryPanelNS
