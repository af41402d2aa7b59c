/*
 * Runs the mission board: it draws offers, makes their cards, books running missions, keeps their
 * tokens and times the rush jobs. OnInit either makes saved missions again through LoadCards or
 * draws new ones through DrawBatch, and it registers the messages by which cards and tokens reach
 * the board. The player holds the ids and this window the cards, so dropping an offer touches
 * both. Cards, tokens and rush jobs are made by tasks that wait; meanwhile the window may close,
 * the tab change or the board be cleared, so a task has to look again before it goes on.
 */
#include "game/missions/MissionWnd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionData.h"
#include "config/tables/RushJobData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/PlayedTime.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/WndName.h"
#include "game/missions/GetMissionRewardPara.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/missions/RushJobUI.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::MissionType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kRushTimeKey = "[MissionWndLogic.238ae09232b030f4f8af008f023ff40c]";
constexpr const char* kRefreshTimeKey = "[MissionWndLogic.568037cd33541b48a3b2decd7d7bf99c]";
constexpr const char* kCanDoKey = "[MissionWndLogic.32e446d7e0e0b12384c924d263014b32]";
constexpr const char* kCardTemplate = "ui/MissionUI.json";
constexpr const char* kRushTemplate = "ui/RushJobUI.json";
constexpr const char* kRushJobKey = "[MissionWndLogic.2bee3c657edb1b6d2d8abe7bf5a27178]";

void Save() {
    if (ProfileMgr* profile = ProfileMgr::Instance()) profile->Save();
}

bool Running(const MissionLogic& m) {
    // A finished mission counts too: it waits to be claimed, so a refresh must not take its card.
    return m.IsDoing() || m.IsFinished();
}

// Removes the first entry of id from the list.
void Forget(std::vector<int32_t>& ids, int32_t id) {
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
}

}  // namespace

void MissionWnd::RegisterType() {
    UIFormType::Register<MissionWnd>();
}

// The tab buttons and the ad button are used in OnInit without a check, so their paths must match
// the form's objects.
void MissionWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CanDoNumText, "MissionPanel/Rim/CanDoNum");
    Bind(m_RefreshTimeText, "MissionPanel/Rim/RefreshTime");
    Bind(m_DoAreaRectTransform, "DoArea");
    Bind(m_ReadyAreaRectTransform, "ReadyArea");
    Bind(m_NormalMissionButton, "MissionPanel/Rim/NormalMission");
    Bind(m_RushMissionButton, "MissionPanel/Rim/RushMission");
    Bind(m_SectMissionButton, "MissionPanel/Rim/SectMission");
    Bind(m_ContentRectTransform, "MissionPanel/Rim/MissionView/Viewport/Content");
    Bind(m_RushJobDescText, "MissionPanel/Rim/RushJobDesc");
    Bind(m_ADRefreshButton, "MissionPanel/Rim/ADRefresh");
}

void MissionWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    curHarmonicsUis.clear();
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    // With saved missions to make again, the board is loaded once and the flag dropped; new offers
    // are drawn as well only when NeedRefreshMission is set. Without the flag the window starts
    // with a fresh draw.
    if (player && player->NeedLoadMission()) {
        LoadMission();
        player->SetNeedLoadMission(false);
        if (player->SectLogic()) ShowSectTab(true);
        if (player->NeedRefreshMission()) RefreshMission();
    } else {
        RefreshMission();
    }
    RefreshTextTime();
    RefreshCanDoNum();
    // Signals, clicks and the routine may fire after the window is gone, so they hold a weak
    // pointer and look the window up each time instead of keeping this.
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto alive = [weak]() -> MissionWnd* { return LiveForm<MissionWnd>(weak).get(); };
    if (player) {
        canDoLink_.Connect(player->OnMissionCanDo, [alive] {
            if (MissionWnd* self = alive()) self->RefreshCanDoNum();
        });
        // Each signal counts as one second for the rush jobs, since RefreshRushJobTime takes 1
        // from their time.
        refreshTimeLink_.Connect(player->OnRefreshTime, [alive] {
            if (MissionWnd* self = alive()) {
                self->RefreshTextTime();
                self->RefreshRushJobTime();
            }
        });
    }
    changeButtonDic[MissionType::Normal] = m_NormalMissionButton;
    changeButtonDic[MissionType::Sect] = m_SectMissionButton;
    auto tab = [alive](engine::Button* button, MissionType type) {
        button->onClick().AddListener([alive, type] {
            PlaySound(LibSounds::NormalButton);
            if (MissionWnd* self = alive()) self->ChangeBtnState(type);
        });
    };
    tab(m_NormalMissionButton, MissionType::Normal);
    tab(m_SectMissionButton, MissionType::Sect);
    tab(m_RushMissionButton, MissionType::RushJob);
    m_ADRefreshButton->onClick().AddListener([alive] {
        PlaySound(LibSounds::NormalButton);
        if (MissionWnd* self = alive()) self->RefreshByVideo();
    });
    curMissionType = MissionType::Normal;
    CoroutineManager::Run(kRoutineKey, RushJobRoutine(weak));
    RegisterUIMessageReceiver("MissionWndRefreshMission",
                              MessageReceiver::Of(this, &MissionWnd::RefreshMission));
    RegisterUIMessageReceiver("MissionWndRefreshMissionByType",
                              MessageReceiver::Of(this, &MissionWnd::RefreshMissionByType));
    RegisterUIMessageReceiver("MissionWndClearMission", MessageReceiver::Of(this, &MissionWnd::ClearMission));
    RegisterUIMessageReceiver("MissionWndDealMissionPassed",
                              MessageReceiver::Of(this, &MissionWnd::DealMissionPassed));
    RegisterUIMessageReceiver("MissionWndSpawnHarmonics",
                              MessageReceiver::Of(this, &MissionWnd::SpawnHarmonics));
    RegisterUIMessageReceiver("MissionWndFlyToReadyArea",
                              MessageReceiver::Of(this, &MissionWnd::FlyToReadyArea));
    RegisterUIMessageReceiver("MissionWndGetMissionReward",
                              MessageReceiver::Of(this, &MissionWnd::GetMissionReward));
    RegisterUIMessageReceiver("MissionWndRemoveNewMission",
                              MessageReceiver::Of(this, &MissionWnd::RemoveNewMission));
    RegisterUIMessageReceiver("MissionWndRemoveReadyTrans",
                              MessageReceiver::Of(this, &MissionWnd::RemoveReadyTrans));
    RegisterUIMessageReceiver("MissionWndSetTipState", MessageReceiver::Of(this, &MissionWnd::SetTipState));
    RegisterUIMessageReceiver("MissionWndRefreshCanDoNum",
                              MessageReceiver::Of(this, &MissionWnd::RefreshCanDoNum));
    RegisterUIMessageReceiver("MissionWndRefreshCanDoTip",
                              MessageReceiver::Of(this, &MissionWnd::RefreshCanDoTip));
    RegisterUIMessageReceiver("MissionWndRebuildContent",
                              MessageReceiver::Of(this, &MissionWnd::RebuildContent));
    RegisterUIMessageReceiver("MissionWndChangeBtnState",
                              MessageReceiver::Of(this, &MissionWnd::ChangeBtnState));
    RegisterUIMessageReceiver("MissionWndHideSectBtnOnDefect",
                              MessageReceiver::Of(this, &MissionWnd::HideSectBtnOnDefect));
    RegisterUIMessageReceiver("MissionWndClearSectMissionOnDefect",
                              MessageReceiver::Of(this, &MissionWnd::ClearSectMissionOnDefect));
    RegisterUIMessageReceiver("MissionWndRemoveRushJob",
                              MessageReceiver::Of(this, &MissionWnd::RemoveRushJob));
    RegisterUIMessageReceiver("MissionWndRefreshTextTime",
                              MessageReceiver::Of(this, &MissionWnd::RefreshTextTime));
    // Not a plain redraw: each post takes 1 from the time of each job.
    RegisterUIMessageReceiver("MissionWndRefreshRushJobTime",
                              MessageReceiver::Of(this, &MissionWnd::RefreshRushJobTime));
}

void MissionWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Only a bool of false closes the window again; with no data or another type the cast gives
    // null and it stays open.
    const bool* show = std::any_cast<bool>(&userData);
    if (show && !*show && CoreHotFix::UI) CoreHotFix::UI->Close<MissionWnd>();
}

void MissionWnd::OnRelease() {
    canDoLink_.Drop();
    refreshTimeLink_.Drop();
    CoroutineManager::StopAll(kRoutineKey);
    UIFormRoot::OnRelease();
}

// Any type but Sect gives the normal list, so RushJob must be sorted out before the call.
std::vector<MissionUINew*>& MissionWnd::Cards(MissionType type) {
    return type == MissionType::Sect ? sectMissions : normalMissions;
}

// ------------------------------------------------------------------ offers

void MissionWnd::ClearMission(const MissionType& type) {
    if (type != MissionType::Normal && type != MissionType::Sect) return;
    // A batch notes this number when it starts and compares it after each card. If it noted 3 and
    // a clear made it 4 meanwhile, the new card is thrown away instead of joining a board it was
    // not drawn for. The number goes up even when there is no card to remove, because a batch may
    // still be making one.
    ++clears_[type == MissionType::Sect ? 1 : 0];
    std::vector<MissionUINew*>& cards = Cards(type);
    // Backwards, so that an erase does not shift the cards still to be looked at. A card leaves
    // the list before it is destroyed, so the list holds no pointer to a dead card.
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
        MissionUINew* card = cards[i];
        if (card && card->Logic() && Running(*card->Logic())) continue;
        cards.erase(cards.begin() + i);
        if (card) card->DestroySelf();
    }
}

void MissionWnd::RefreshMission() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    ClearMission(MissionType::Normal);
    ClearMission(MissionType::Sect);
    // Ids whose mission is not in the doing map belonged to offers that are now dropped. They go
    // before the draw, so that the player's lists hold only booked missions when the new offers
    // are added.
    std::erase_if(player->CurNormalMissionIds(),
                  [&](int32_t id) { return !player->DoingMission().contains(id); });
    std::erase_if(player->CurSectMissionIds(),
                  [&](int32_t id) { return !player->DoingSectMission().contains(id); });
    // The clears above come first: each batch reads the count as they left it, so only older
    // batches are replaced. Both run side by side, and the sect one ends at once without a sect.
    DrawBatch(MissionType::Normal, player->MissionReserve()).Forget();
    DrawBatch(MissionType::Sect, player->SectMissionReserve()).Forget();
    player->SetNeedRefreshMission(false);
    Save();
}

void MissionWnd::RefreshMissionByType(const MissionType& type) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    // For RushJob nothing happens here: ClearMission returns and no batch is drawn.
    ClearMission(type);
    if (type == MissionType::Sect)
        std::erase_if(player->CurSectMissionIds(),
                      [&](int32_t id) { return !player->DoingSectMission().contains(id); });
    if (type == MissionType::Normal || type == MissionType::Sect)
        DrawBatch(type, type == MissionType::Sect ? player->SectMissionReserve() : player->MissionReserve())
            .Forget();
}

engine::Task<> MissionWnd::DrawBatch(MissionType type, int count) {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    Config::StandPoint sp = player->GetCurStandPoint(nullptr);
    if (type == MissionType::Sect) {
        // Sect offers follow the sect's stand point, not the player's own, and without a sect none
        // are drawn.
        if (!player->SectLogic()) co_return;
        sp = player->SectLogic()->SectStandPoint();
        ShowSectTab(true);
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    const int clears = clears_[type == MissionType::Sect ? 1 : 0];
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Config::MissionData> row =
            ConfigDataMgr::GetRandMissionDataByPlayer(type, sp, player->CloudLv());
        // count is an upper limit: with 5 asked for and a null row on the fourth draw, 3 cards are
        // made and saved.
        if (!row) break;
        auto mission = std::make_shared<MissionLogic>();
        mission->Init(*row, type);
        // On the offer before the card is awaited: a batch running beside this one cannot draw it too.
        player->AddMission(mission->Id(), type == MissionType::Normal);
        MissionUINew* card = co_await MakeCard(mission);
        // weak is asked first, because IsDestroyed may not be called on a window that is already
        // freed. MakeCard also answers null in that case, and this return keeps it from being
        // taken for a failed template.
        if (weak.expired() || IsDestroyed()) co_return;
        std::vector<int32_t>& ids =
            type == MissionType::Normal ? player->CurNormalMissionIds() : player->CurSectMissionIds();
        if (!card) {
            // The id was added before the card was made; without a card nobody could start the
            // mission, so it is taken off again. The loop stops instead of trying the same
            // template for the next row, and what was made so far is still saved.
            Forget(ids, mission->Id());
            break;
        }
        if (clears_[type == MissionType::Sect ? 1 : 0] != clears) {
            // A refresh cleared the board while this card was made, and took the offered ids with it: its
            // own batch replaces this one.
            card->DestroySelf();
            co_return;
        }
        Cards(type).push_back(card);
        if (curMissionType != type) card->ChangeShowState(false);
    }
    Save();
}

engine::Task<MissionUINew*> MissionWnd::MakeCard(std::shared_ptr<MissionLogic> mission) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The content is held by a Ref because it may be destroyed while the template loads; a bare
    // pointer would not show that.
    engine::Ref<engine::GameObject> content(m_ContentRectTransform ? m_ContentRectTransform->gameObject()
                                                                   : nullptr);
    auto handle = UITemplateLoader::Instantiate(kCardTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto self = LiveForm<MissionWnd>(weak);
    if (!self || !content.Get() || !go) {
        if (!go) engine::Log::Error("MissionWnd: the card template \"MissionUI\" could not be made");
        // Made too late, the object has no board to stand on, so the handle gives it back. Only a
        // missing object is logged; a closed window is no error.
        if (handle.IsValid()) handle.Release();
        co_return nullptr;
    }
    go->SetAsFirstSibling();
    go->SetName(mission->MissionType() == MissionType::Sect ? "SectCard" : "NormalCard");
    auto* card = go->AddComponent<MissionUINew>();
    card->Init();
    card->RefreshInfo(std::move(mission));
    co_return card;
}

void MissionWnd::LoadMission() {
    LoadCards(MissionType::Normal).Forget();
}

engine::Task<> MissionWnd::LoadCards(MissionType type) {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // A copy: a claim or a refresh may change the list while cards are made.
    const std::vector<int32_t> ids =
        type == MissionType::Normal ? player->CurNormalMissionIds() : player->CurSectMissionIds();
    for (int32_t id : ids) {
        std::shared_ptr<MissionLogic> mission = MissionLogic::Recreate(id, type, *player);
        if (!mission) continue;
        MissionUINew* card = co_await MakeCard(mission);
        if (weak.expired() || IsDestroyed()) co_return;
        if (!card) continue;
        // RefreshInfo has only filled the texts; Load shows the parts that fit a running, finished
        // or offered mission.
        card->Load();
        Cards(type).push_back(card);
        if (curMissionType != type) card->ChangeShowState(false);
        if (!Running(*mission)) continue;
        if (type == MissionType::Normal) {
            // The same two calls as in SpawnHarmonics, but without a save for each card. A
            // finished mission gets a token as well, since Running covers it.
            SpawnToken(mission).Forget();
            player->DoMission(id, true, mission->NeedHarmonicCount());
        } else {
            // The sect window makes the token and counts the cost, once.
            Post("SectWndSpawnHarmonics", std::any(mission));
        }
    }
    // Reached after the last normal card; the inner call has type Sect, which ends the chain.
    if (type == MissionType::Normal && player->SectLogic()) co_await LoadCards(MissionType::Sect);
}

void MissionWnd::DealMissionPassed() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    const engine::DateTime now = GameMgr::Instance()->LoadMissionHelpDate();
    auto catchUp = [&](std::vector<MissionUINew*>& cards, const auto& doing) {
        if (cards.empty()) return;
        for (const auto& [id, start] : doing) {
            // A doing id without a card is passed over: its row may be gone, or its card may still
            // be in the making.
            auto at = std::find_if(cards.begin(), cards.end(), [id = id](MissionUINew* c) {
                return c && c->Logic() && c->Logic()->Id() == id;
            });
            // Each return to the game runs one; the first one ran when the card was made.
            if (at != cards.end()) (*at)->Logic()->CatchUp(start, now);
        }
    };
    catchUp(normalMissions, player->DoingMission());
    catchUp(sectMissions, player->DoingSectMission());
}

// ------------------------------------------------------------------ running and claiming

void MissionWnd::SpawnHarmonics(const std::shared_ptr<MissionLogic>& mission) {
    if (!mission) return;
    // The token is made in the background; booking the run and saving do not wait for it.
    SpawnToken(mission).Forget();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->DoMission(mission->Id(), true, mission->NeedHarmonicCount());
    Save();
}

engine::Task<> MissionWnd::SpawnToken(std::shared_ptr<MissionLogic> mission) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto alive = [weak] { return LiveForm<MissionWnd>(weak) != nullptr; };
    engine::GameObject* area = m_DoAreaRectTransform ? m_DoAreaRectTransform->gameObject() : nullptr;
    HarmonicsUI* token = co_await HarmonicsUI::Spawn(area, alive, "MissionWnd", kTokenStartX, kTokenMinY,
                                                     kTokenMaxY, std::move(mission));
    auto self = LiveForm<MissionWnd>(weak);
    if (token && self) self->curHarmonicsUis.push_back(token);
}

float MissionWnd::FreeReadyX(const std::vector<float>& finishedXs) {
    return HarmonicsUI::FreeReadyX(kReadyStartX, kReadyStep, finishedXs);
}

void MissionWnd::FlyToReadyArea(HarmonicsUI* const& token) {
    if (HarmonicsUI::FlyToReady(token, curHarmonicsUis, m_ReadyAreaRectTransform, kReadyStartX, kReadyStep))
        RefreshCanDoNum();
}

void MissionWnd::GetMissionReward(const GetMissionRewardPara& para) {
    if (!para.Logic || (para.Type != MissionType::Normal && para.Type != MissionType::Sect)) return;
    // Leaves the loop with the call, because the claim removes the card from the list being
    // walked. Missions are compared by pointer, so of two with the same id only the one meant is
    // claimed.
    for (MissionUINew* card : Cards(para.Type))
        if (card && card->Logic() == para.Logic) return card->GetMissionReward();
}

void MissionWnd::RemoveNewMission(const std::shared_ptr<MissionLogic>& mission) {
    if (!mission ||
        (mission->MissionType() != MissionType::Normal && mission->MissionType() != MissionType::Sect))
        return;
    std::vector<MissionUINew*>& cards = Cards(mission->MissionType());
    auto at =
        std::find_if(cards.begin(), cards.end(), [&](MissionUINew* c) { return c && c->Logic() == mission; });
    if (at == cards.end()) return;
    MissionUINew* card = *at;
    cards.erase(at);
    card->DestroySelf();
}

void MissionWnd::RemoveReadyTrans(const std::shared_ptr<MissionLogic>& mission) {
    HarmonicsUI::TakeOut(curHarmonicsUis, mission, true);
}

void MissionWnd::SetTipState(const bool& state) {
    // True is ignored, and false hides the tip only when no finished mission is left. With two
    // finished tokens and one taken out, the other still holds it, so the claimed token must be
    // gone from the list before this is called.
    if (state) return;
    const bool anyFinished = std::any_of(curHarmonicsUis.begin(), curHarmonicsUis.end(), [](HarmonicsUI* t) {
        return t && t->Logic() && t->Logic()->IsFinished();
    });
    if (!anyFinished) Post("ChangePanelHideTip", std::any(WndName::MissionWnd));
}

// ------------------------------------------------------------------ tabs and texts

void MissionWnd::ShowTab(MissionType type, bool show) {
    if (type == MissionType::RushJob) {
        for (RushJobUI* job : rushJobList)
            if (job) job->ChangeShowState(show);
        return;
    }
    for (MissionUINew* card : Cards(type))
        if (card) card->ChangeShowState(show);
}

void MissionWnd::ShowSectTab(bool show) {
    SetActive(m_SectMissionButton, show);
}

void MissionWnd::ChangeBtnState(const MissionType& type) {
    if (type == curMissionType) return;
    ResMgr* res = ResMgr::Instance();
    if (res) {
        // curMissionType still names the tab being left. It changes only after that tab has been
        // unmarked and hidden, and before RefreshTextTime, which picks its text by it.
        if (auto it = changeButtonDic.find(curMissionType); it != changeButtonDic.end() && it->second)
            res->SetSpriteHelp(it->second, kOtherTab);
        if (auto it = changeButtonDic.find(type); it != changeButtonDic.end() && it->second)
            res->SetSpriteHelp(it->second, kChosenTab);
    }
    ShowTab(curMissionType, false);
    ShowTab(type, true);
    const bool rush = type == MissionType::RushJob;
    if (rush) {
        // The text comes from the first job; with no job it is blanked, so no earlier description
        // stays.
        std::string desc;
        if (!rushJobList.empty() && rushJobList.front())
            if (auto row = ConfigDataMgr::GetRushJobDataByType(rushJobList.front()->CurType()))
                desc = row->Desc;
        SetText(m_RushJobDescText, desc);
    }
    SetActive(m_RushJobDescText, rush);
    SetActive(m_CanDoNumText, !rush);
    curMissionType = type;
    RefreshTextTime();
    SetActive(m_ADRefreshButton, !rush);
}

void MissionWnd::RefreshTextTime() {
    if (IsDestroyed()) return;
    if (curMissionType == MissionType::RushJob) {
        std::string text = GameText::GS(kRushTimeKey);
        if (!rushJobList.empty() && rushJobList.front())
            text += GameMgr::Sec_to_hms(rushJobList.front()->Duration());
        SetText(m_RefreshTimeText, text);
        return;
    }
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(m_RefreshTimeText,
            GameText::GS(kRefreshTimeKey) + GameMgr::Sec_to_hms(player->CurRefreshMissionTime()));
}

void MissionWnd::RefreshCanDoNum() {
    if (IsDestroyed()) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const int canDo = player->MissionCanDo();
    const int doing = player->CurDoingMissionCount();
    std::string text = GameText::GS(kCanDoKey);
    // With 5 in all and 3 busy this reads 2/5; with all 5 busy it reads 0/5 with the 0 in red.
    text += canDo == doing ? std::string("<color=#FF6161>0</color>") : std::to_string(canDo - doing);
    text += "/" + std::to_string(canDo);
    SetText(m_CanDoNumText, text);
}

void MissionWnd::RefreshCanDoTip() {
    // Cards on the hidden tab are coloured too, as ChangeBtnState does not do it when they are
    // shown.
    for (auto* list : {&normalMissions, &sectMissions})
        for (MissionUINew* card : *list)
            if (card) card->SetCanDoTip();
}

void MissionWnd::RebuildContent() {
    if (m_ContentRectTransform) LayoutUpdateImmediate(m_ContentRectTransform);
}

void MissionWnd::RefreshByVideo() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The refresh runs from the confirm callback, and the window may have closed by then.
    ADMgr::OfferAd(AdPara().SetType(ADType::RefreshMission).SetConfirm([weak] {
        if (auto self = LiveForm<MissionWnd>(weak)) self->RefreshMission();
    }));
}

// ------------------------------------------------------------------ rush jobs

bool MissionWnd::StepRushCd(float& cd) {
    // The countdown stands still while the game is not ready, is paused or already has a rush job.
    // Inited is asked first, before Instance is used.
    if (!GameMgr::Inited || GameMgr::Instance()->GetTimeState() == TimeState::Pause || !rushJobList.empty())
        return false;
    // True only below 0, so a cd of 2 takes three steps: 1, 0, -1.
    cd -= 1;
    return cd < 0;
}

engine::Routine MissionWnd::RushJobRoutine(std::weak_ptr<UIBase> weak) {
    float cd = ConfigDataMgr::GetRandRushJobCd();
    while (true) {
        co_yield WaitPlayed(kStepSeconds);
        // self is a strong pointer, made after the wait and dropped before the next one; held
        // across it, the routine would keep the window alive.
        auto self = LiveForm<MissionWnd>(weak);
        if (!self) co_return;
        if (!self->StepRushCd(cd)) continue;
        Toast(GameText::GS(kRushJobKey), true);
        Post("ChangePanelShowTip", std::any(WndName::MissionWnd));
        self->CreateRushJob().Forget();
        // Once the job is in the list, this cd waits for it to go.
        cd = ConfigDataMgr::GetRandRushJobCd();
    }
}

engine::Task<> MissionWnd::CreateRushJob() {
    SetActive(m_RushMissionButton, true);
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ContentRectTransform ? m_ContentRectTransform->gameObject()
                                                                   : nullptr);
    auto handle = UITemplateLoader::Instantiate(kRushTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto self = LiveForm<MissionWnd>(weak);
    if (!self || !content.Get() || !go) {
        if (!go) engine::Log::Error("MissionWnd: the rush-job template \"RushJobUI\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    const Config::RushJobType type = ItemEnum::GetRandomEnum<Config::RushJobType>(preRushJobType);
    preRushJobType = type;
    auto* job = go->AddComponent<RushJobUI>();
    job->Init(type);
    // After Init, because ChangeBtnState and RefreshTextTime read type and time from the first job
    // in the list.
    rushJobList.push_back(job);
    job->ChangeShowState(curMissionType == MissionType::RushJob);
}

void MissionWnd::RefreshRushJobTime() {
    for (int i = static_cast<int>(rushJobList.size()) - 1; i >= 0; --i) {
        RushJobUI* job = rushJobList[i];
        if (!job) continue;
        job->SetDuration(job->Duration() - 1);
        // job is a local copy, and that matters: RemoveRushJob takes a reference, so handed
        // rushJobList[i] it would no longer see this job after its own erase. A job at 2 lasts one
        // more step at 1 and goes at 0.
        if (job->Duration() < 1) RemoveRushJob(job);
    }
}

void MissionWnd::RemoveRushJob(RushJobUI* const& job) {
    auto at = std::find(rushJobList.begin(), rushJobList.end(), job);
    // A job already removed is ignored, so it is not destroyed twice.
    if (at == rushJobList.end()) return;
    rushJobList.erase(at);
    // With the last job the tab goes as well; a player standing on it is sent to the normal one,
    // since the button for it is hidden.
    if (rushJobList.empty()) {
        SetActive(m_RushMissionButton, false);
        if (curMissionType == MissionType::RushJob) ChangeBtnState(MissionType::Normal);
        Post("ChangePanelHideTip", std::any(WndName::MissionWnd));
    }
    if (job) engine::GameObject::Destroy(job->gameObject());
}

// ------------------------------------------------------------------ leaving the sect

void MissionWnd::HideSectBtnOnDefect() {
    // Leaves running and finished sect cards in place; ClearSectMissionOnDefect is what removes
    // those. It also raises the sect's clear count, so a batch still at work drops its next card.
    ClearMission(MissionType::Sect);
    ShowSectTab(false);
    ChangeBtnState(MissionType::Normal);
}

void MissionWnd::ClearSectMissionOnDefect() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!sectMissions.empty()) {
        // No Running check here: running and finished missions go too, with their ids and start
        // times.
        for (int i = static_cast<int>(sectMissions.size()) - 1; i >= 0; --i) {
            MissionUINew* card = sectMissions[i];
            sectMissions.erase(sectMissions.begin() + i);
            if (card) card->DestroySelf();
        }
        if (player) {
            player->CurSectMissionIds().clear();
            player->DoingSectMission().clear();
        }
    }
    // Comes after the doing map is emptied; earlier it would run with the dropped missions still
    // in it.
    if (player) player->RefreshCurDoingMissionCount();
}

}  // namespace Halvoran
