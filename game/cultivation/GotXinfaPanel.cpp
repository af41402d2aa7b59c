/*
 * Runs the player's learning of arts and keeps the rows, the count and the study button in step
 * with it. A study goes from ConfirmLearnXinfa through an animation to StudyDone, which takes the
 * price and has LearnXinfaByQua draw an art for the static LearnXinfa. That one changes the
 * learner and posts a message, which brings the art back to the panel as a row. A book skips the
 * draw and spawns its row directly. Rows arrive asynchronously, so the player's list can be ahead
 * of them.
 */
#include "game/cultivation/GotXinfaPanel.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/WidgetChild.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/LearnPara.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaUI.h"
#include "game/cultivation/XinfaViews.h"
#include "game/items/ItemSlot.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamPanel.h"

namespace Halvoran {

namespace {

using Config::ItemQuality;
using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kLearnLabelKey = "[GotXinfaPanel.1ab25e2c547da49c90624aa7297b0b10]";
constexpr const char* kCooldownKey = "[GotXinfaPanel.ee6998babc1511c9216f682c0a367fa8]";
constexpr const char* kNoRoomKey = "[GotXinfaPanel.8823fba7d0a07ec8ee404bc6b75d04b1]";
constexpr const char* kExtraNameKey = "[GotXinfaPanel.5f5a3a16195d913c0b51e834d5c6ed1f]";
constexpr const char* kLearntKey = "[GotXinfaPanel.6b703bdbf4f1ddfe154d7826b02894fe]";

// With more arts than this the sacrifice guide may start.
constexpr std::size_t kSacrificeGuideArts = 2;

void Save() {
    ProfileMgr::RequestSave();
}

void LearntToast(const XinfaLogic& art) {
    TipPara para;
    para.SetTipType(TipType::News).SetInfo(GameText::GS(kLearntKey) + art.ExtraName() + art.GetName());
    BagCommon::Post("TipPanelShowTip", std::any(para));
}

}  // namespace

// Without a player only the ending remains, so the result can still be used as a name part.
std::string GotXinfaPanel::StudiedExtraName() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return (player ? player->LastName() : std::string()) + GameText::GS(kExtraNameKey);
}

// With 3 left of 12 the fill is (12 - 3) / 12 = 0.75. A limit of 0 counts as 1, which avoids a
// division by zero and gives a full 1 when nothing is left.
float GotXinfaPanel::CooldownFill(float left, float limit) {
    const float l = std::max(limit, 1.0f);
    return (l - left) / l;
}

// Binds the widgets first, then hooks up messages and signals, and loads the rows last. The order
// matters: SpawnLearntXinfa gives up at once without learntContent, and the handlers write to the
// texts and the art view. The button listener is added without clearing older ones, so a second
// call would make one click act twice.
void GotXinfaPanel::Init() {
    learntXinfaUis.clear();
    if (auto* content = gameObject()->Find("Viewport/XinfaContent")) learntContent = content->transform();
    btnLearnXinfa = WidgetChild<engine::Button>(this, "BtnLearnXinfa");
    txtLearnCost = WidgetChild<engine::Text>(this, "BtnLearnXinfa/CostRim/LearnCost");
    txtLeftXinfaCount = WidgetChild<engine::Text>(this, "Left/Count");
    if (auto* marker = gameObject()->Find("BtnLearnXinfa/Tip")) tip = marker->transform();
    imgProcess = WidgetChild<engine::Image>(this, "BtnLearnXinfa/Process");
    if (engine::GameObject* area = gameObject()->Find("XinfaInfoArea")) {
        infoArea = GetOrAddComponect<XinfaInfoArea>(area);
        infoArea->Init();
        // The art view starts with no art; each row that arrives then shows its own through
        // ShowArt.
        infoArea->Show(nullptr);
    } else {
        engine::Log::Error("GotXinfaPanel: nothing to bind at \"XinfaInfoArea\"");
    }
    if (btnLearnXinfa)
        btnLearnXinfa->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            LearnXinfaClick();
        });
    isUpgradeLow = false;
    RegisterMessages();
    Subscribe();
    SetText(txtLearnCost, GameText::GS(kLearnLabelKey));
    SetXinfaCount();
    LoadXinfa();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The part up to here works without a player; the fill, the cost label and the marker need
    // one.
    if (!player) return;
    if (imgProcess) imgProcess->SetFillAmount(CooldownFill(player->LearnCD(), player->LearnCdLimit()));
    RefreshLearnCost();
    if (player->JudgeCanLearnXinfa(false)) SetActive(tip, true);
}

void GotXinfaPanel::RegisterMessages() {
    RegisterUIMessageReceiver("GotXinfaPanelSetXinfaCount",
                              MessageReceiver::Of(this, &GotXinfaPanel::SetXinfaCount));
    RegisterUIMessageReceiver("GotXinfaPanelForgetXinfa",
                              MessageReceiver::Of(this, &GotXinfaPanel::ForgetXinfa));
    RegisterUIMessageReceiver("GotXinfaPanelRefreshXinfaInfo",
                              MessageReceiver::Of(this, &GotXinfaPanel::RefreshXinfaInfo));
    RegisterUIMessageReceiver("GotXinfaPanelSpawnLearntXinfa",
                              MessageReceiver::Of(this, &GotXinfaPanel::SpawnMessage));
    RegisterUIMessageReceiver("GotXinfaPanelLearnXinfaByQua",
                              MessageReceiver::Of(this, &GotXinfaPanel::LearnXinfaByQua));
    RegisterUIMessageReceiver("GotXinfaPanelHideXinfaChooseTip",
                              MessageReceiver::Of(this, &GotXinfaPanel::HideXinfaChooseTip));
    // LearnXinfa is overloaded, so the typed pointer picks the version for a book widget; the bare
    // name would be ambiguous here.
    void (GotXinfaPanel::*learnBook)(XinfaUI* const&) = &GotXinfaPanel::LearnXinfa;
    RegisterUIMessageReceiver("GotXinfaPanelLearnXinfa", MessageReceiver::Of(this, learnBook));
    RegisterUIMessageReceiver("GotXinfaPanelConfirmLearnXinfa",
                              MessageReceiver::Of(this, &GotXinfaPanel::ConfirmLearnXinfa));
    RegisterUIMessageReceiver("GotXinfaPanelRefreshTimeInfo",
                              MessageReceiver::Of(this, &GotXinfaPanel::RefreshTimeInfo));
    // Goes to ShowArt rather than straight to the art view, so that the matching row gets its mark
    // as well.
    RegisterUIMessageReceiver("XinfaInfoAreaShow", MessageReceiver::Of(this, &GotXinfaPanel::ShowArt));
}

// Listens to the player who is current at this call. Each handler holds a Ref instead of the bare
// panel, so a signal that fires after the panel is gone does nothing.
void GotXinfaPanel::Subscribe() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    engine::Ref<GotXinfaPanel> self(this);
    // Adds a listener and stores the step that undoes it, which keeps the two paired for
    // OnDestroy.
    auto follow = [this](auto& signal, auto handler) {
        const int id = signal.AddListener(handler);
        std::weak_ptr<void> life = signal.lifetime();
        // The signal is held by reference and belongs to the player, who may go before the panel
        // does. The weak lifetime tells whether the signal still exists before the reference is
        // used.
        unsubscribe_.push_back([&signal, id, life] {
            if (!life.expired()) signal.RemoveListener(id);
        });
    };
    follow(player->OnLifeTimeLimit, [self] {
        if (GotXinfaPanel* p = self.Get()) p->OnLearnCost();
    });
    follow(player->OnExpLimit, [self](double) {
        if (GotXinfaPanel* p = self.Get()) p->OnLearnCost();
    });
    follow(player->OnLinggenLv, [self](int) {
        if (GotXinfaPanel* p = self.Get()) p->SetXinfaCount();
    });
}

void GotXinfaPanel::OnDestroy() {
    // The stored steps run before the base class tears down, and the list is cleared so that none
    // can run twice.
    for (auto& drop : unsubscribe_) drop();
    unsubscribe_.clear();
    UIRoot::OnDestroy();
}

// Shows held against allowed, such as "3/5". It reads the player's list and not the rows, so it is
// right even while rows are still being made.
void GotXinfaPanel::SetXinfaCount() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(txtLeftXinfaCount, std::to_string(player->LearntXinfas().size()) + "/" +
                                   std::to_string(player->GetCanLearnXinfaCount()));
}

void GotXinfaPanel::LoadXinfa() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // A copy: rows arrive later, and the list may change meanwhile.
    const std::vector<std::shared_ptr<XinfaLogic>> arts(player->LearntXinfas().begin(),
                                                        player->LearntXinfas().end());
    for (const auto& art : arts) {
        if (!art) continue;
        art->Load();
        // Passing true marks the row as loaded, so the player's learn count does not rise each
        // time the panel is set up.
        SpawnLearntXinfa(art, true).Forget();
    }
}

void GotXinfaPanel::LearnXinfaClick() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<LearnXinfaPanel>(OpenMode::Cover);
}

// Checks whether a study may start and plays its animation; nothing is charged or learnt until
// StudyDone. A paid study must pass the full check, a free one only the check for room.
void GotXinfaPanel::ConfirmLearnXinfa(const LearnPara& lPara) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (lPara.NeedCost()) {
        if (!player->JudgeCanLearnXinfa(true)) return;
    } else if (!player->JudgeCanLearnMore()) {
        BagCommon::Toast(GameText::GS(kNoRoomKey));
        return;
    }
    if (!CoreHotFix::UI) return;
    engine::Ref<GotXinfaPanel> self(this);
    // Copied out of lPara, which is only a reference and may be gone when the animation ends.
    const bool paid = lPara.NeedCost();
    std::function<void()> extra = lPara.ExtraAc();
    ProcessPara para;
    // If the panel is destroyed while the animation plays, StudyDone does not run: no price is
    // taken and no art is learnt.
    para.SetAniType(ProcessAniType::LearnBook).SetFinishAction([self, paid, extra] {
        if (GotXinfaPanel* panel = self.Get()) panel->StudyDone(paid, extra);
    });
    CoreHotFix::UI->Open<ProcessAni>(OpenMode::Cover, std::any(para));
}

// The steps depend on their order: the price is taken before the next one is worked out, the art
// is learnt before the cool-down starts, and extra runs after the save has been requested.
void GotXinfaPanel::StudyDone(bool paid, const std::function<void()>& extra) {
    const std::shared_ptr<PlayerLogic>& learner = PlayerLogic::Current();
    if (!learner) return;
    if (CoreHotFix::UI) CoreHotFix::UI->Close<LearnXinfaPanel>();
    if (paid) {
        // Both costs are read before RefreshLearnXinfaCost, so the player pays the price that
        // stood when the animation ended, not that of the next study.
        learner->SetLifeTime(learner->LifeTime() - learner->GetLearnXinfaCostLife());
        learner->SetExp(learner->Exp() - learner->LearnCost());
        learner->RefreshLearnXinfaCost();
    }
    LearnXinfaByQua();
    learner->StartLearnCooldown();
    // Has to follow StartLearnCooldown, since the label shows the time left only while the
    // cool-down runs.
    RefreshLearnCost();
    // LearnXinfa has already asked for a save, but before the cool-down began; this request comes
    // after it.
    Save();
    BagCommon::Post("PracticeWndShowUpButton", std::any(learner->Exp()));
    if (extra) extra();
}

// Quality depends on the player's level, the stand point on the player's own leanings: the larger
// a leaning, the more weight its stand point has in the draw.
void GotXinfaPanel::LearnXinfaByQua() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const ItemQuality quality = ConfigDataMgr::GetRandLearnXFQuaByLv(player->HighLv());
    auto& dic = player->StandPointDic();
    // The order of the weights must match kByIndex, because the draw returns a position. With Evil
    // 1, Normal 2 and Justice 1, position 1 means Normal.
    const std::vector<float> weights{static_cast<float>(dic[StandPoint::Evil]),
                                     static_cast<float>(dic[StandPoint::Normal]),
                                     static_cast<float>(dic[StandPoint::Justice])};
    static constexpr StandPoint kByIndex[] = {StandPoint::Evil, StandPoint::Normal, StandPoint::Justice};
    const int at = GameMgr::RandValueBaseWeightHelp(weights);
    auto art = std::make_shared<XinfaLogic>();
    // The clamp keeps a position outside 0 to 2 from reading past the table: -1 becomes Evil, 3
    // becomes Justice.
    art->Init(quality, kByIndex[std::clamp(at, 0, 2)], StudiedExtraName());
    LearnXinfaPara para;
    para.SetXinfaLogic(art).SetShowTip(true).SetSpawn(true).SetAim(player);
    LearnXinfa(para);
}

// Static, so an art can be learnt without a panel at hand and by characters other than the player.
// The learner must be given; there is no falling back to the current player.
void GotXinfaPanel::LearnXinfa(const LearnXinfaPara& learnPara) {
    const std::shared_ptr<PlayerLogic>& current = PlayerLogic::Current();
    std::shared_ptr<CharacterLogic> aim = learnPara.Aim();
    if (!aim) {
        engine::Log::Error("GotXinfaPanel: an art to learn without anyone to learn it");
        return;
    }
    std::shared_ptr<XinfaLogic> art = learnPara.Logic();
    if (!art) {
        // With no art given, one is made from the current player's level, always with the Normal
        // stand point. Without a current player its quality is White.
        art = std::make_shared<XinfaLogic>();
        art->Init(current ? ConfigDataMgr::GetRandLearnXFQuaByLv(current->HighLv()) : ItemQuality::White,
                  StandPoint::Normal, StudiedExtraName());
    }
    aim->LearntXinfas().Add(art);
    art->TakeEffect(true, current.get());
    // Only the current player's arts get a row. The message leads to SpawnMessage, which stands in
    // for the panel this static method does not have.
    if (learnPara.Spawn() && aim == current) BagCommon::Post("GotXinfaPanelSpawnLearntXinfa", std::any(art));
    if (learnPara.ShowTip()) LearntToast(*art);
    // The record, the event log and the guide concern players only; for another character the cast
    // gives null and the block is skipped.
    if (auto* player = dynamic_cast<PlayerLogic*>(aim.get())) {
        // The record only rises: at 5 with 4 arts held it stays 5, with 6 held it becomes 6.
        player->SetLearnXinfaMaxCount(
            std::max(player->LearnXinfaMaxCount(), static_cast<int32_t>(player->LearntXinfas().size())));
        GameMgr::EventLogByEventType(EventLogType::LearnXinfa);
        // Not while roaming: the guide would switch the screens under the roam map.
        if (player->LearntXinfas().size() > kSacrificeGuideArts && !RoamPanel::IsInRoam)
            player->StartSacrificeGuide();
    }
    Save();
}

// Works on the current player and spawns the row directly, without the message the other overload
// posts. A widget without an art yields a White one of the Normal stand point with no extra name.
void GotXinfaPanel::LearnXinfa(XinfaUI* const& ui) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!ui || !player) return;
    std::shared_ptr<XinfaLogic> art = ui->Xinfa();
    if (!art) {
        art = std::make_shared<XinfaLogic>();
        art->Init(ItemQuality::White, StandPoint::Normal, "");
    }
    // The art joins the list before its row is requested, because the finished row refreshes the
    // count from that list.
    player->LearntXinfas().Add(art);
    art->TakeEffect(true, player.get());
    SpawnLearntXinfa(art, false).Forget();
    if (ItemSlot* slot = ui->Slot())
        if (slot->SlotLogic()) slot->SlotLogic()->ChangeSlotState(SlotState::Empty);
    LearntToast(*art);
    // Comes last, since the slot is reached through the widget.
    engine::GameObject::Destroy(ui->gameObject());
}

// Runs when a life time or experience signal fires. During a cool-down the label holds the time
// left, which must not be overwritten.
void GotXinfaPanel::OnLearnCost() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && !player->IsLearnCD()) SetText(txtLearnCost, GameText::GS(kLearnLabelKey));
}

void GotXinfaPanel::RefreshLearnCost() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(txtLearnCost, player->IsLearnCD()
                              ? GameText::Format("GotXinfaPanel", kCooldownKey, {player->LearnCD()})
                              : GameText::GS(kLearnLabelKey));
}

// Brings the button up to date with the cool-down: a finished one gets the plain label and a full
// fill, a running one the time left and a fill that glides on.
void GotXinfaPanel::RefreshTimeInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    if (!player->IsLearnCD()) {
        SetText(txtLearnCost, GameText::GS(kLearnLabelKey));
        if (player->JudgeCanLearnXinfa(false)) SetActive(tip, true);
        if (imgProcess) {
            // A tween still running would overwrite the full fill on its next step, so it is
            // stopped first.
            engine::Tween::Kill(imgProcess);
            imgProcess->SetFillAmount(1);
        }
        return;
    }
    SetText(txtLearnCost, GameText::Format("GotXinfaPanel", kCooldownKey, {player->LearnCD()}));
    if (!imgProcess) return;
    const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
    // Finds the earlier tween because each is given imgProcess as its target below. Without this,
    // two tweens would drive the same fill.
    engine::Tween::Kill(imgProcess);
    // The glide lasts 2 / speed: 2 seconds at speed 1, 0.5 at speed 4. The floor of 0.01 prevents
    // a division by zero and limits the glide to 200 seconds.
    engine::DOFillAmount(imgProcess, CooldownFill(player->LearnCD(), player->LearnCdLimit()),
                         2 / std::max(speed, 0.01f))
        .SetEase(engine::Ease::Linear)
        .SetTarget(imgProcess);
}

// Makes one row and brings the panel up to date once it exists. The art is taken by value so that
// the coroutine keeps it alive across the wait.
engine::Task<> GotXinfaPanel::SpawnLearntXinfa(std::shared_ptr<XinfaLogic> logic, bool isLoad) {
    if (!logic || !learntContent) co_return;
    // The panel and the content can both be destroyed during the wait. After it the code goes
    // through these Refs and the checked pointer, not through this.
    engine::Ref<GotXinfaPanel> self(this);
    engine::Ref<engine::GameObject> content(learntContent->gameObject());
    auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    GotXinfaPanel* panel = self.Get();
    if (!panel || !content.Get() || !go) {
        if (!go)
            engine::Log::Error(std::string("GotXinfaPanel: the row template \"") + kRowTemplate +
                               "\" could not be made");
        // Nobody will use the instance, or there is none, so the handle is given back here.
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    // The callers in this panel Forget the task and do not look at its outcome, so a failure is
    // logged here.
    try {
        // The number is the count of rows at this moment and can recur: after Xinfa0 to Xinfa2,
        // forgetting one makes the next Xinfa2 again. Rows are therefore looked up by art, not by
        // name.
        go->SetName("Xinfa" + std::to_string(panel->learntXinfaUis.size()));
        auto* row = panel->GetOrAddComponect<LearntXinfaUI>(go);
        row->Init(logic);
        row->SetTip(false);
        // Puts the newest row on top, while the vector grows at its end; the two orders run
        // opposite ways.
        go->SetAsFirstSibling();
        panel->learntXinfaUis.push_back(row);
        // The row must be in the list by now, since FitContent adds up the heights of the listed
        // rows.
        panel->FitContent();
        panel->SetXinfaCount();
        panel->RefreshLearnCost();
        panel->SetActive(panel->tip, false);
        // Scrolls to the top, where the new row has just been placed.
        if (engine::GameObject* view = panel->gameObject()->Find("Viewport"))
            if (auto* scroll = view->GetComponent<engine::ScrollRect>())
                scroll->SetVerticalNormalizedPosition(1);
        // Also needs the row in the list: ShowArt finds it through RowOf and turns on the mark
        // that was cleared above.
        panel->ShowArt(logic);
        if (!isLoad)
            if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                player->SetLearnCount(player->LearnCount() + 1);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GotXinfaPanel: a learnt row failed: ") + e.what());
    }
}

// An art that comes by message counts as newly learnt, so its row raises the player's learn count.
void GotXinfaPanel::SpawnMessage(const std::shared_ptr<XinfaLogic>& logic) {
    SpawnLearntXinfa(logic, false).Forget();
}

void GotXinfaPanel::ShowArt(const std::shared_ptr<XinfaLogic>& logic) {
    if (!infoArea) return;
    infoArea->Show(logic);
    // The row shown carries the mark.
    if (LearntXinfaUI* row = RowOf(logic)) row->SetTip(true);
}

// Compares the art object itself, so two arts with the same name stay apart. Destroyed rows are
// passed over, as their pointers may still be listed. The result is null while an art's row is
// still being made, and callers must allow for that.
LearntXinfaUI* GotXinfaPanel::RowOf(const std::shared_ptr<XinfaLogic>& logic) const {
    for (LearntXinfaUI* row : learntXinfaUis)
        if (row && !row->IsDestroyed() && row->XinfaLogic() == logic) return row;
    return nullptr;
}

void GotXinfaPanel::HideXinfaChooseTip(const std::shared_ptr<XinfaLogic>& logic) {
    if (LearntXinfaUI* row = RowOf(logic)) row->SetTip(false);
}

void GotXinfaPanel::RefreshXinfaInfo(const std::shared_ptr<XinfaLogic>& logic) {
    if (LearntXinfaUI* row = RowOf(logic)) row->SetInfo();
}

// Without a row for the art nothing happens. Otherwise the row does its own part first and then
// leaves the list; the erase compares pointers only and does not touch the row again.
void GotXinfaPanel::ForgetXinfa(const std::shared_ptr<XinfaLogic>& logic) {
    LearntXinfaUI* row = RowOf(logic);
    if (!row) return;
    row->Forget();
    learntXinfaUis.erase(std::remove(learntXinfaUis.begin(), learntXinfaUis.end(), row),
                         learntXinfaUis.end());
    // After the erase, so that the content shrinks by the height of the row that left.
    FitContent();
    RefreshLearnCost();
}

// Sets the height of the scrolled content from the listed rows, so it has to run after every
// change to the list.
void GotXinfaPanel::FitContent() {
    auto* content = learntContent ? engine::RectTransform::Of(learntContent->gameObject()) : nullptr;
    auto* view = content
                     ? engine::RectTransform::Of(content->gameObject()->transform()->parent()->gameObject())
                     : nullptr;
    if (!content || !view) return;
    // Each row adds its height plus the space of 8, the last one too. Three rows of 100 make 324:
    // in a view of 500 the content gets 500, in a view of 300 it gets 324 and can scroll.
    float rows = 0;
    for (LearntXinfaUI* row : learntXinfaUis)
        if (auto* rect = row ? engine::RectTransform::Of(row->gameObject()) : nullptr)
            rows += rect->sizeDelta().y + kRowSpace;
    // The rows stack from the top; the content is never shorter than its view, so few rows stay at the top.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       std::max(rows, view->sizeDelta().y));
}

}  // namespace Halvoran
