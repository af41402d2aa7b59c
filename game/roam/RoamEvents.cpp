// The event choice group and the talk group of the roaming map, with the effects an option runs.
#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ApoBattleData.h"
#include "config/tables/ApoRewardOptionData.h"
#include "config/tables/DialogOptionEffectData.h"
#include "config/tables/EventOptionEffectData.h"
#include "config/tables/GetRewardOptionEffectData.h"
#include "config/tables/HawkerShopOptionEffectData.h"
#include "config/tables/RoamAddFriend.h"
#include "config/tables/RoamBattle.h"
#include "config/tables/RoamDance.h"
#include "config/tables/RoamEventData.h"
#include "config/tables/RoamFish.h"
#include "config/tables/RoamInspiration.h"
#include "config/tables/RoamMonsterBat.h"
#include "config/tables/TownTicketOptionEffectData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/tasks/Detached.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/battle/ApoBattleWnd.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoRewardTip.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/events/Event.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/RandEventMgr.h"
#include "game/fishing/DancePanel.h"
#include "game/fishing/FishShop.h"
#include "game/fishing/FishingPanel.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/RoamPanel.h"
#include "game/shop/ShopUICloseFinishAcPara.h"

namespace Halvoran::RoamPanelNS {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

using Config::RelationshipType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kWho = "RoamChoosePanelUIGroup";
// The bracketed strings are lookup keys that go through GameText::GS or GameText::Format before
// display. The two battle texts further down are literal strings, shown as they stand.
constexpr const char* kTicketKey = "[RoamChoosePanelUIGroupLogic.c9b4dcf94fcf6851d1c50d12b670ad97]";
constexpr const char* kNoTicketKey = "[RoamChoosePanelUIGroupLogic.b3f636f30a7dd9895aa3dbc0b1a25d4f]";
constexpr const char* kRefillAskKey = "[RoamChoosePanelUIGroupLogic.ca22da4603aa5e3d1e815d30c78b6908]";
constexpr const char* kRefillCancelKey = "[RoamChoosePanelUIGroupLogic.cf8acdb319885e55e9a90fa6645c37dc]";
constexpr const char* kRefillConfirmKey = "[RoamChoosePanelUIGroupLogic.2ad8cb9439386447c85799db7b928132]";
constexpr const char* kRefilledKey = "[RoamChoosePanelUIGroupLogic.80f63ff9c97f7b436856481db5d57f6f]";
constexpr const char* kRewardKey = "[RoamChoosePanelUIGroupLogic.b22f3e02b1ca12a24818636ac57de9e7]";
constexpr const char* kNothingKey = "[RoamChoosePanelUIGroupLogic.209727db89ab9ca74f751880dda5ef96]";
constexpr const char* kBattleRewardText = "获得奖励:";
constexpr const char* kBattleNothingText = "真背，啥也没得到！";
constexpr float kEquipOfferChance = 0.15f;

// Both arguments are shared pointers taken by value, so the coroutine's own copies keep the reward
// and the player alive until GetReward is done. References would dangle here, because Grant
// returns without waiting.
engine::Task<> GrantKept(std::shared_ptr<RewardLogic> reward, std::shared_ptr<PlayerLogic> player) {
    co_await reward->GetReward(player.get(), false, false, true, nullptr);
}

// Appends the reward's description plus a comma to the caller's text, so a caller that shows the
// list strips the last comma. The payout itself is started and not awaited, so it may still be
// under way when this returns.
std::shared_ptr<RewardLogic> Grant(const Config::RewardData& row, std::string& text) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    auto reward = std::make_shared<RewardLogic>();
    reward->Init(row, Config::StandPoint::Normal);
    text += reward->GetRewardDesc(false, 0) + ",";
    if (player) GrantKept(reward, player).Forget();
    return reward;
}

void ApplyBuffs(const std::vector<Config::BuffData>& rows) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    for (const auto& row : rows) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(row);
        buff->TakeEffect(player.get(), true);
    }
}

void CloseMap() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<RoamPanel>();
}

// Tolerates a null component and one without a game object, so callers can pass widgets that were
// not bound.
void Show(engine::Component* c, bool shown) {
    if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}

// Only Apotheosis has its own game type; any other roam type counts as Normal.
ExtraGameType GameTypeOf(RoamType t) {
    return t == RoamType::Apotheosis ? ExtraGameType::Apotheosis : ExtraGameType::Normal;
}

// The graph from the cache, else loaded and cached under its own GUID; it runs as the event manager runs a
// built event, once, and only when its entry holds. Without a graph, or when its entry fails, the choice
// stays open: nothing else hands back.
engine::Detached RunEventGraph(std::string guid) {
    ResMgr* res = ResMgr::HasInstance() ? ResMgr::Instance() : nullptr;
    if (!res) co_return;
    std::shared_ptr<NodeEditor::EventNodeViewAsset> asset;
    auto hit = res->EventAssetsCache().find(guid);
    if (hit != res->EventAssetsCache().end()) {
        asset = hit->second;
    } else {
        // The manager may be destroyed while the load is awaited, so the raw pointer must not be
        // used across the wait. It is read back from the reference afterwards and tested before
        // the cache is touched.
        engine::Ref<ResMgr> self(res);
        ResMgr::EventAssetHandle handle = co_await res->LoadRoamEventByGuid(guid);
        res = self.Get();
        if (!res) co_return;
        if (handle.IsValid() && handle.Result()) {
            asset = handle.Result();
            // The key is the asset's own GUID text, so a later lookup finds the entry only when
            // the option row spells the GUID the same way. If another load of the same graph
            // finished first, emplace leaves that entry in place and this run simply uses its own
            // asset.
            res->EventAssetsCache().emplace(asset->AssetGuid.ToString(), asset);
        }
    }
    if (!asset) {
        engine::Log::Error("RoamChoosePanelUIGroup: the event graph " + guid +
                           " is not in the event library");
        co_return;
    }
    std::shared_ptr<NodeEditor::Event> event;
    // Creating the event can throw on a bad graph. Nobody awaits this coroutine, so the error is
    // logged here rather than left to escape.
    try {
        event = NodeEditor::Event::Create(asset);
    } catch (const std::exception& e) {
        engine::Log::Error("RoamChoosePanelUIGroup: the event graph " + guid + " cannot start: " + e.what());
        co_return;
    }
    if (!event->CheckEntry()) {
        event->Reset();
        engine::Log::Debug("RoamChoosePanelUIGroup: the entry of the event graph " + guid + " does not hold");
        co_return;
    }
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->OccurEventByEvent(std::move(event)).Forget();
}

}  // namespace

// ---- the choice group ----

void RoamChoosePanelUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_TitleText, "Rim/Title");
    Bind(m_DescText, "Rim/Desc");
    Bind(m_EventPicImage, "Rim/EventPic");
    Bind(m_LeftButton, "Rim/LeftBtn");
    // Bound to the same path as the button: this is the Image on the button's own object, which
    // SetOptionInfo tints.
    Bind(m_LeftButtonImage, "Rim/LeftBtn");
    Bind(m_LeftInfoText, "Rim/LeftBtn/Info");
    Bind(m_LeftUpInfoText, "Rim/LeftUpInfo");
    Bind(m_LeftIconImage, "Rim/LeftIcon");
    Bind(m_RightButton, "Rim/RightBtn");
    Bind(m_RightInfoText, "Rim/RightBtn/Info");
    Bind(m_RightUpInfoText, "Rim/RightUpInfo");
    Bind(m_RightIconImage, "Rim/RightIcon");
}

void RoamChoosePanelUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    rewardInfo.clear();
    m_LeftButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        ChooseOption(ConfirmButtonType::LeftBtn);
    });
    m_RightButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        ChooseOption(ConfirmButtonType::RightBtn);
    });
    curOptionEffectIndex = 0;
    // Lets code that holds no callback, such as an event graph, hand control back by message.
    // Effects run from RunEffect mostly use the closure from NextOfThisEvent instead.
    RegisterUIMessageReceiver("RoamChoosePanelUIGroupTakeNextOptionEffect",
                              MessageReceiver([this](const std::any&) { OnHandBack(); }));
    RegisterUIMessageReceiver("RoamChoosePanelUIGroupRefreshIcon", MessageReceiver([this](const std::any& p) {
                                  // The pointer form of any_cast gives null on another type
                                  // instead of throwing, so a message with a different payload is
                                  // ignored. The sender must post exactly a
                                  // shared_ptr<RoamBuildingLogic>; a pointer to a derived type
                                  // would not match.
                                  if (const auto* l = std::any_cast<std::shared_ptr<RoamBuildingLogic>>(&p))
                                      RefreshIcon(*l);
                              }));
}

void RoamChoosePanelUIGroup::OnOpen(const std::any& userData) {
    UiGroupRoot::OnOpen(userData);
    if (const auto* e = std::any_cast<std::shared_ptr<Config::RoamEventData>>(&userData))
        RefreshRoamEventInfo(*e);
}

// Starts a new event on the group. Raising eventRun and clearing running makes callbacks still
// held by the previous event's panels harmless. A null event stops after the reset, so taps then
// find no option to run.
void RoamChoosePanelUIGroup::RefreshRoamEventInfo(const std::shared_ptr<Config::RoamEventData>& event) {
    ++eventRun;
    running = false;
    curOption = nullptr;
    // Holding the event also keeps its option rows alive, which matters because curOptionDataDic
    // and curOption store raw pointers into event->OptionDatas.
    curEventData = event;
    curOptionDataDic.clear();
    if (!event) return;
    m_DescText->SetText(event->Desc);
    // Both sides start hidden and SetOptionInfo shows the ones in use, so an event with a single
    // option leaves the other button out of sight.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             m_LeftButton, m_RightButton, m_LeftUpInfoText, m_RightUpInfoText})
        Show(c, false);
    // The first option for a button wins. Options for left, left and right give two entries, and
    // the second left one is skipped.
    for (const auto& option : event->OptionDatas) {
        const bool taken = std::any_of(curOptionDataDic.begin(), curOptionDataDic.end(),
                                       [&](const auto& e) { return e.first == option.ConfirmBtnType; });
        if (taken) continue;
        curOptionDataDic.emplace_back(option.ConfirmBtnType, &option);
        SetOptionInfo(option.ConfirmBtnType, option.OptionType);
    }
}

// Fills one side from the option already stored for that button, so the entry must be in
// curOptionDataDic before the call. The icons and the event picture are shared by both sides, so
// with options of different types the one handled last decides what is shown.
void RoamChoosePanelUIGroup::SetOptionInfo(ConfirmButtonType button, RoamEventOptionType optionType) {
    const Config::RoamEventOptionData* option = nullptr;
    for (const auto& [b, o] : curOptionDataDic)
        if (b == button) option = o;
    if (!option) return;
    const bool choose = optionType == RoamEventOptionType::Choose;
    Show(m_LeftIconImage, choose);
    Show(m_RightIconImage, choose);
    Show(m_EventPicImage, !choose);
    const bool right = button == ConfirmButtonType::RightBtn;
    Show(right ? static_cast<engine::Component*>(m_RightButton) : m_LeftButton, true);
    engine::Text* up = right ? m_RightUpInfoText : m_LeftUpInfoText;
    Show(up, !option->UpInfo.empty());
    up->SetText(option->UpInfo);
    (right ? m_RightInfoText : m_LeftInfoText)->SetText(option->OptionInfo);
    if (!right)
        m_LeftButtonImage->SetColor(choose ? engine::Color{0, 0, 0, 1}
                                           : engine::Color{0.7137255f, 0.38431373f, 0.38431373f, 1});
}

// Picks a picture number from the building's id: 0 gives 4, 1 gives 0 or 1, 2 gives 2 or 3, and
// other ids give 0. Range excludes its upper bound. A building with id 2 that draws 3 therefore
// gets the sprite TuPian_1_3.
void RoamChoosePanelUIGroup::RefreshIcon(const std::shared_ptr<RoamBuildingLogic>& l) {
    if (!l) return;
    m_TitleText->SetText(l->Name());
    int number = 0;
    switch (l->Id()) {
        case 0:
            number = 4;
            break;
        case 1:
            number = engine::Random::Range(0, 2);
            break;
        case 2:
            number = engine::Random::Range(2, 4);
            break;
        default:
            number = 0;
    }
    if (ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(m_EventPicImage, "TuPian_1_" + std::to_string(number));
}

void RoamChoosePanelUIGroup::ChooseOption(ConfirmButtonType button) {
    const Config::RoamEventOptionData* option = nullptr;
    for (const auto& [b, o] : curOptionDataDic)
        if (b == button) option = o;
    // One choice per event: a second tap while its effects run does nothing.
    if (!option || running) return;
    // The index, the option and the running flag must be set before the first effect starts,
    // because an effect may hand back at once and the hand-back is dropped while running is false.
    curOptionEffectIndex = 0;
    curOption = option;
    running = true;
    // Must come before the first effect, since RunEffect reads roamEventNPC for the talk, the
    // friendship and the battle.
    CreateCharacterAhead(curOption->Options);
    TakeOptionEffectByIndex(0).Forget();
}

// Only the first effect decides whether a character is spawned. Later effects of the same option
// share that character, so a talk followed by a battle is with the same one. Any other first kind
// leaves roamEventNPC as it was.
void RoamChoosePanelUIGroup::CreateCharacterAhead(
    const std::vector<std::shared_ptr<Config::OptionEffectData>>& effects) {
    if (effects.empty() || !effects.front()) return;
    const RoamOptionType t = effects.front()->OptionType;
    if (t == RoamOptionType::Dialog || t == RoamOptionType::AddFriend || t == RoamOptionType::Battle)
        roamEventNPC = CreateNpcByOptionType(t);
}

// Range excludes its upper bound, so the second spawn argument is 0 or 1 for a friend and 3 or 4
// for an enemy. The friend result is tested for null before use, and RunEffect does its own test
// before a friendship or a battle.
std::shared_ptr<CharacterLogic> RoamChoosePanelUIGroup::CreateNpcByOptionType(RoamOptionType type) {
    if (type == RoamOptionType::Dialog || type == RoamOptionType::AddFriend) {
        auto npc = CharacterMgr::SpawnCharacter(RelationshipType::Friend, engine::Random::Range(0, 2), -1);
        if (npc) npc->SetRelationshipType(RelationshipType::Friend);
        return npc;
    }
    if (type == RoamOptionType::Battle)
        return CharacterMgr::SpawnCharacter(RelationshipType::Enemy, engine::Random::Range(3, 5), -1);
    return std::make_shared<CharacterLogic>();
}

// Builds the callback an effect calls when it is done. It holds the form weakly, so a panel that
// keeps the callback does not keep this group alive, and it remembers the run number. A callback
// made in run 7 does nothing once ContinueRoam or a new event has moved the counter to 8.
std::function<void()> RoamChoosePanelUIGroup::NextOfThisEvent() {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = eventRun;
    return [self, run] {
        auto group = LiveForm<RoamChoosePanelUIGroup>(self);
        // A hand-back after its event (or its trip) has ended changes nothing.
        if (!group || group->eventRun != run || !group->running) {
            engine::Log::Debug("RoamChoosePanelUIGroup: a late hand-back is dropped");
            return;
        }
        group->TakeNextOptionEffect();
    };
}

// The message carries no run number, so running is the one thing that can be tested here, while
// the closures from NextOfThisEvent test both.
void RoamChoosePanelUIGroup::OnHandBack() {
    if (!running) {
        engine::Log::Debug("RoamChoosePanelUIGroup: a hand-back with no event under way is dropped");
        return;
    }
    TakeNextOptionEffect();
}

// Runs the effect at the index, where an index equal to the number of effects means the option is
// finished. An option without effects ends the event straight away.
engine::Task<> RoamChoosePanelUIGroup::TakeOptionEffectByIndex(int index) {
    if (!curOption || curOption->Options.empty()) {
        ContinueRoam();
        co_return;
    }
    if (index >= static_cast<int>(curOption->Options.size())) {
        // Some effects close the map for their own panel, so it is opened again with the current
        // roam type before ContinueRoam posts messages to it.
        FormsByName::Open(kWho, "RoamPanel", std::any(RoamBuildPara().SetRoamType(curRoamType)));
        ContinueRoam();
        co_return;
    }
    const auto& effect = curOption->Options[index];
    if (!effect) {
        engine::Log::Error("RoamChoosePanelUIGroup: an option holds an empty effect");
        co_return;
    }
    // The callers drop this task with Forget, so an exception from an effect is caught and logged
    // here instead of being lost with the task.
    try {
        RunEffect(*effect);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RoamChoosePanelUIGroup: ") + e.what());
    }
}

// Tests the effect against one config type after another and starts the matching one. An effect
// must call next once when it is finished: some do so right here, others pass it to a panel as its
// close action or finish callback. A second call for the same effect would skip the one after it.
bool RoamChoosePanelUIGroup::RunEffect(const Config::OptionEffectData& effect) {
    const std::function<void()> next = NextOfThisEvent();
    const auto& player = PlayerLogic::Current();
    // A copy, so a callback that captures it keeps the character alive even if roamEventNPC is
    // replaced in the meantime.
    std::shared_ptr<CharacterLogic> npc = roamEventNPC;
    if (const auto* d = dynamic_cast<const Config::DialogOptionEffectData*>(&effect)) {
        RoamDialogPara para;
        para.SetDialogWords(d->Words);
        DialogRole leftRole;
        if (player)
            leftRole.SetSex(static_cast<int>(player->CharacterSex()))
                .SetName(player->Name())
                .SetHeadSymbol(player->HeadSymbol());
        DialogRole rightRole;
        if (npc)
            rightRole.SetSex(static_cast<int>(npc->CharacterSex()))
                .SetName(npc->Name())
                .SetHeadSymbol(npc->HeadSymbol());
        para.SetLeftRole(leftRole).SetRightRole(rightRole);
        // The callback stores the address of the row's reward list, not a copy, so the config row
        // has to outlive the talk. The battle branches do the same with their end data.
        const auto* rewards = &d->Rewards;
        const int count = d->Count;
        // Runs when the last line has been tapped away. The rewards are granted before next,
        // because next may start another effect or end the event.
        para.SetFinish([rewards, count, next] {
            GetRewardByRewardConfig(rewards, count);
            next();
        });
        Post("RoamPanelShowRoamDialog", std::any(para));
        return true;
    }
    if (const auto* t = dynamic_cast<const Config::TownTicketOptionEffectData*>(&effect)) {
        std::string tip = GameText::Format(kWho, kTicketKey, {t->Cost});
        // Having exactly kTicketMoney is enough; without a current player the payment fails.
        const bool paid = player && player->Money() >= kTicketMoney;
        if (paid) {
            player->AddMoney(-kTicketMoney);
        } else {
            tip = GameText::GS(kNoTicketKey);
        }
        Toast(tip);
        // A failed payment does not go on to the next effect: ContinueRoam ends the event, so the
        // option's remaining effects are not run.
        if (paid)
            next();
        else
            ContinueRoam();
        return true;
    }
    if (const auto* r = dynamic_cast<const Config::GetRewardOptionEffectData*>(&effect)) {
        GetRewardByRewardConfig(&r->Rewards, r->Count);
        next();
        return true;
    }
    if (dynamic_cast<const Config::RoamAddFriend*>(&effect)) {
        if (!npc || !player) return false;
        // The tip resumes time when tapped; the map keeps it paused while it stays open.
        auto after = [next] {
            if (CoreHotFix::UI && CoreHotFix::UI->Get<RoamPanel>())
                IGameMgr::Current().ChangeTimePauseState(true);
            next();
        };
        CharacterMgr::AddRelationship(npc, player, npc->RelationshipType(), true, after, false);
        return true;
    }
    if (const auto* h = dynamic_cast<const Config::HawkerShopOptionEffectData*>(&effect)) {
        // The choice panel is closed before the shop covers the screen. The event resumes through
        // the shop's close action.
        Post("RoamPanelCloseRoamChoosePanel");
        ShopUICloseFinishAcPara para;
        // FishCoinShp opens the shop as Fish; any other hawker shop type opens it as Roam.
        para.SetShopType(h->ShopType == Config::HawkerShopType::FishCoinShp ? Config::ShopType::Fish
                                                                            : Config::ShopType::Roam);
        para.SetCloseAc(next);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<FishShop>(OpenMode::Cover, std::any(para));
        return true;
    }
    if (dynamic_cast<const Config::RoamFish*>(&effect)) {
        // The panel opens from the transition's middle action. Unlike the battles, fishing and
        // dancing leave the map open beneath their panel.
        SetTransitionsEffect([next] {
            BaseUICloseFinishAcPara para;
            para.SetCloseAc(next);
            if (CoreHotFix::UI) CoreHotFix::UI->Open<FishingPanel>(OpenMode::Cover, std::any(para));
        });
        return true;
    }
    if (const auto* b = dynamic_cast<const Config::RoamBattle*>(&effect)) {
        if (!npc) return false;
        BattleMgr* mgr = BattleMgr::Instance();
        // A battle that cannot begin now leaves the map as it is and goes on.
        if (!mgr || !mgr->CanBeginBattle()) {
            engine::Log::Debug("RoamChoosePanelUIGroup: no battle can begin now, the event goes on");
            next();
            return true;
        }
        const auto* ends = &b->BattleEndDatas;
        const int count = b->Count;
        SetTransitionsEffect([npc, ends, count, next] {
            CloseMap();
            Post("BattleWndDestroyAllRoleUI");
            BattleMgr* m = BattleMgr::Instance();
            if (!m) return;
            // Takes two callbacks: the first settles rewards and buffs for the way the battle
            // ended, the second is the plain hand-back. An end type with no entry in the list
            // gives nothing, yet the hand-back is still passed on separately.
            m->StartBattleWithCharacter(
                PlayerLogic::Current(), npc, BattleHelpType::Click,
                [ends, count](Config::BattleEndType type) {
                    auto it = std::find_if(ends->begin(), ends->end(),
                                           [type](const auto& e) { return e.Type == type; });
                    if (it == ends->end()) return;
                    if (!it->Rewards.empty()) {
                        std::string text;
                        int granted = 0;
                        for (const auto& row : it->Rewards) {
                            if (engine::Random::value() > row.Rate) continue;
                            if (granted > count) return;
                            Grant(row, text);
                            ++granted;
                        }
                        if (!text.empty()) text.pop_back();
                        Toast(granted > 0 ? std::string(kBattleRewardText) + text : kBattleNothingText);
                    }
                    ApplyBuffs(it->Buffs);
                },
                next);
        });
        return true;
    }
    if (dynamic_cast<const Config::RoamMonsterBat*>(&effect)) {
        // Worked out now because the transition callback does not capture this group and so cannot
        // read curRoamType later. The next two branches do the same.
        const ExtraGameType type = GameTypeOf(curRoamType);
        SetTransitionsEffect([type, next] {
            CloseMap();
            ExtraGameClosePara para;
            para.SetGameType(type);
            para.SetCloseAc(next);
            if (CoreHotFix::UI) CoreHotFix::UI->Open<MonsterFightPanel>(OpenMode::Cover, std::any(para));
        });
        return true;
    }
    if (const auto* i = dynamic_cast<const Config::RoamInspiration*>(&effect)) {
        // These rewards are granted before the panel opens, so they do not depend on how the panel
        // ends. The dance branch works the same way.
        if (i->IsApo) GetApoRewardHelp(&i->ApoRewardData);
        const ExtraGameType type = GameTypeOf(curRoamType);
        SetTransitionsEffect([type, next] {
            CloseMap();
            ExtraGameClosePara para;
            para.SetGameType(type);
            para.SetCloseAc(next);
            // A form that cannot open must not hold the encounter up.
            if (!FormsByName::Open(kWho, "InspirationPanel", std::any(para)) && next) next();
        });
        return true;
    }
    if (const auto* d = dynamic_cast<const Config::RoamDance*>(&effect)) {
        if (d->IsApo) GetApoRewardHelp(&d->ApoRewardData);
        const ExtraGameType type = GameTypeOf(curRoamType);
        SetTransitionsEffect([type, next] {
            ExtraGameClosePara para;
            para.SetGameType(type);
            para.SetCloseAc(next);
            if (CoreHotFix::UI) CoreHotFix::UI->Open<DancePanel>(OpenMode::Cover, std::any(para));
        });
        return true;
    }
    if (const auto* a = dynamic_cast<const Config::ApoRewardOptionData*>(&effect)) {
        GetApoReward(*a);
        next();
        return true;
    }
    if (const auto* a = dynamic_cast<const Config::ApoBattleData*>(&effect)) {
        const auto* ends = &a->BattleEndDatas;
        std::weak_ptr<UIBase> self = weak_from_this();
        SetTransitionsEffect([ends, next, self] {
            CloseMap();
            // Rewards and buffs need an entry for the end type, but next is called either way, so
            // the event goes on after an end that is not listed. Each row of the matching entry is
            // granted without a chance roll.
            ApoBattleWnd::EndAction end = [ends, next, self](Config::BattleEndType type) {
                auto it = std::find_if(ends->begin(), ends->end(),
                                       [type](const auto& e) { return e.Type == type; });
                if (it != ends->end()) {
                    std::string text;
                    for (const auto& row : it->Rewards) Grant(row, text);
                    ApplyBuffs(it->Buffs);
                    // GetApoRewardHelp adds lines to this group's rewardInfo, so it needs the form
                    // to be alive; the grants and buffs above do not.
                    if (auto group = LiveForm<RoamChoosePanelUIGroup>(self))
                        group->GetApoRewardHelp(&it->ApoRewardData);
                }
                next();
            };
            if (CoreHotFix::UI) CoreHotFix::UI->Open<ApoBattleWnd>(OpenMode::Cover, std::any(end));
        });
        return true;
    }
    if (const auto* e = dynamic_cast<const Config::EventOptionEffectData*>(&effect)) {
        // The graph hands back itself, through its TakeNextRoamEvent result.
        RunEventGraph(e->RoamEventGuid);
        return true;
    }
    engine::Log::Error("RoamChoosePanelUIGroup: an effect of no known kind");
    return false;
}

// Opens the map again and moves to the following effect. With two effects, the first hand-back
// raises the index from 0 to 1 and runs the second. The next one raises it from 1 to 2, which
// TakeOptionEffectByIndex treats as the end and passes to ContinueRoam.
void RoamChoosePanelUIGroup::TakeNextOptionEffect() {
    FormsByName::Open(kWho, "RoamPanel", std::any(RoamBuildPara().SetRoamType(curRoamType)));
    if (!curOption) return;
    if (!curOption->Options.empty() &&
        curOptionEffectIndex <= static_cast<int>(curOption->Options.size()) - 1) {
        // Raised before the effect starts, because an effect that finishes at once comes back into
        // this method and must find the new index. The index may reach the number of effects, one
        // past the last.
        ++curOptionEffectIndex;
        TakeOptionEffectByIndex(curOptionEffectIndex).Forget();
        return;
    }
    running = false;
    Close({}, {});
    if (curRoamType == RoamType::Normal) {
        Post("RoamBuildingCreateNextBatchBuildings");
        return;
    }
    Post("RoamPanelRecoverApoHp");
    Post("RoamPanelCreateApotheosisBuilding");
    Post("RoamPanelUnlockAni");
    if (const auto& player = PlayerLogic::Current()) player->AddApoExpByTimes(1);
    if (!rewardInfo.empty()) {
        ApoRewardTip::Show(rewardInfo);
        rewardInfo.clear();
    }
}

// Ends the event and moves the trip on. Clearing running and raising eventRun come first, so
// callbacks still held by panels of this event are dropped from here on.
void RoamChoosePanelUIGroup::ContinueRoam() {
    running = false;
    ++eventRun;
    Post("RoamPanelCloseRoamChoosePanel");
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    if (curRoamType == RoamType::Normal) {
        // While points remain, a normal trip goes straight on to the next batch of buildings. At
        // zero the player is asked whether to refill by an ad.
        if (player->RoamPoints() > 0) {
            Post("RoamBuildingCreateNextBatchBuildings");
            return;
        }
        // Declining ends the trip as the return does, so that the sacrifice guide can still start.
        auto leave = [] {
            SetTransitionsEffect([] {
                CloseMap();
                RoamPanel::IsInRoam = false;
                const auto& p = PlayerLogic::Current();
                // The guide starts only when the player has learnt at least three.
                if (p && p->LearntXinfas().size() > 2) p->StartSacrificeGuide();
            });
        };
        ConfirmPara para;
        para.SetIsRoamAd(true)
            .SetConfirmInfo(GameText::GS(kRefillAskKey))
            .SetCancelBtnInfo(GameText::GS(kRefillCancelKey))
            .SetConfirmBtnInfo(GameText::GS(kRefillConfirmKey))
            .SetCancelAction(leave)
            .SetConfirmAction([leave] {
                ADMgr::OfferAd(AdPara().SetType(ADType::RoamPoints).SetCancel(leave).SetConfirm([] {
                    if (const auto& p = PlayerLogic::Current()) p->SetRoamPoints(PlayerLogic::kMaxRoamPoints);
                    Post("RoamBuildingCreateNextBatchBuildings");
                    Toast(GameText::GS(kRefilledKey));
                }));
            });
        ConfirmPanel::Ask(para);
        return;
    }
    Post("RoamPanelRecoverApoHp");
    Post("RoamPanelCreateApotheosisBuilding");
    Post("RoamPanelUnlockAni");
    player->AddApoExpByTimes(1);
    ADMgr* ads = ADMgr::Instance();
    // The random draw comes last, so it is made only when the player has offers left, the ad
    // manager exists and no speed-up ad is showing. A shown offer uses up one of the player's
    // count.
    if (player->AdGetPropCount() > 0 && ads && !ads->IsShowSpeedUpAd() &&
        engine::Random::value() < kEquipOfferChance) {
        ads->ShowAdEquip();
        player->SetAdGetPropCount(player->AdGetPropCount() - 1);
    }
    // rewardInfo gathers lines over the effects of an event. It is shown here in one tip and then
    // cleared, so the lines do not turn up again after the next event.
    if (!rewardInfo.empty()) {
        ApoRewardTip::Show(rewardInfo);
        rewardInfo.clear();
    }
}

// Hands the action to the transition panel as its middle action. Without a UI manager the action
// runs at once, so the event does not stall waiting for a transition.
void RoamChoosePanelUIGroup::SetTransitionsEffect(std::function<void()> action) {
    if (!CoreHotFix::UI) {
        if (action) action();
        return;
    }
    TransitionsPara para;
    para.SetMidAction(std::move(action));
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

// Rolls each row in order and grants those whose draw does not exceed Rate: at Rate 0.3 a draw of
// 0.25 grants and 0.5 does not. A totalCount of zero or less means no limit. With a limit of 2,
// the third row that passes its roll ends the loop. A null or empty list returns without a tip and
// without closing the choice panel.
void RoamChoosePanelUIGroup::GetRewardByRewardConfig(const std::vector<Config::RewardData>* rewards,
                                                     int totalCount) {
    if (!rewards || rewards->empty()) return;
    std::string text;
    int granted = 0;
    for (const auto& row : *rewards) {
        if (engine::Random::value() > row.Rate) continue;
        if (totalCount > 0 && granted >= totalCount) break;
        Grant(row, text);
        ++granted;
    }
    if (granted > 0) {
        // Removes the comma that Grant leaves after the last description. At least one row was
        // granted here, so the text is not empty.
        text.pop_back();
        Toast(GameText::GS(kRewardKey) + text);
    } else {
        TipPara tip;
        tip.SetInfo(GameText::GS(kNothingKey));
        Post("TipPanelShowTip", std::any(tip));
    }
    Post("RoamPanelCloseRoamChoosePanel");
}

// The line break goes in front of each line but the first, so the finished text has none at either
// end.
void RoamChoosePanelUIGroup::AppendRewardInfo(const std::string& line) {
    if (!rewardInfo.empty()) rewardInfo += "\n";
    rewardInfo += line;
}

// Draws up to Count rewards at random from a pool of row indices. With CanDup the pool never
// shrinks and exactly Count draws are made. Without it each drawn index leaves the pool, so Count
// 3 over two rows gives both rows once and then stops.
void RoamChoosePanelUIGroup::GetApoReward(const Config::ApoRewardOptionData& data) {
    if (data.Count <= 0 || data.Rewards.empty()) return;
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(data.Rewards.size()); ++i) pool.push_back(i);
    int taken = 0;
    while (taken < data.Count && !pool.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        ApoRewardLogic reward;
        reward.Init(data.Rewards[pool[at]]);
        reward.GetReward(*player, 1);
        ++taken;
        // Erased only after pool[at] has been used, since erasing shifts the later indices down by
        // one.
        if (!data.CanDup) pool.erase(pool.begin() + at);
        // Only attribute rewards are listed in the closing tip; others are granted without a line.
        if (reward.IsAttr()) AppendRewardInfo(reward.GetDesc());
    }
}

// Grants each row once, with no draw and no limit, unlike GetApoReward. A null list or a missing
// player does nothing.
void RoamChoosePanelUIGroup::GetApoRewardHelp(const std::vector<Config::ApoRewardData>* rows) {
    if (!rows) return;
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    for (const auto& row : *rows) {
        ApoRewardLogic reward;
        reward.Init(row);
        reward.GetReward(*player, 1);
        if (reward.IsAttr()) AppendRewardInfo(reward.GetDesc());
    }
}

// ---- the talk group ----

void RoamDialogUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    BindObject(m_Bkg, "Bkg");
    Bind(m_LeftImage, "Left");
    Bind(m_RightImage, "Right");
    Bind(m_NameText, "Rim/Name");
    Bind(m_InfoText, "Rim/Info");
    Bind(m_ClickAreaButton, "Rim");
    BindWidget(m_Arrow, "Rim/Arrow");
}

void RoamDialogUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_ClickAreaButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        ShowRoamDialog();
    });
    isShowInfoAni = false;
    isLeft = false;
    curIndex = 0;
    if (m_Arrow) m_Arrow->Init(kArrowDistance);
}

void RoamDialogUIGroup::SetBkgShown(bool shown) {
    if (m_Bkg) m_Bkg->SetActive(shown);
}

// Takes over the roles, the finish callback and the index before SetInfo, because SetInfo starts
// the first line at once and that reads them. A payload of another type leaves the group as it
// was.
void RoamDialogUIGroup::OnOpen(const std::any& userData) {
    UiGroupRoot::OnOpen(userData);
    const auto* para = std::any_cast<RoamDialogPara>(&userData);
    if (!para) return;
    left = para->LeftRole();
    right = para->RightRole();
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetSpriteHelp(m_LeftImage,
                           "JueSe" + std::to_string(left.Sex()) + "_" + std::to_string(left.HeadSymbol()));
        // The right picture is loaded only for a named role, so a talk without a named partner
        // keeps the picture it had.
        if (!right.Name().empty())
            res->SetSpriteHelp(m_RightImage, "JueSe" + std::to_string(right.Sex()) + "_" +
                                                 std::to_string(right.HeadSymbol()));
    }
    finishAc = para->Finish();
    curIndex = 0;
    ResetRole();
    if (m_Arrow) m_Arrow->ArrowMove();
    SetInfo(para->roamEventWords);
}

void RoamDialogUIGroup::OnClose(const std::any& userData) {
    UiGroupRoot::OnClose(userData);
    if (m_Arrow) m_Arrow->StopMove();
    curIndex = 0;
}

// Puts the pictures in the state where the right side speaks: right white, left grey, isLeft
// false. The right picture has an x scale of -1, which mirrors it to face the left one, and later
// scaling must keep that sign.
void RoamDialogUIGroup::ResetRole() {
    isLeft = false;
    m_RightImage->SetColor(engine::Color{1, 1, 1, 1});
    m_RightImage->transform()->SetLocalScale({-1, 1, 1});
    m_LeftImage->SetColor(engine::Color{0.36862746f, 0.36862746f, 0.36862746f, 1});
    m_LeftImage->transform()->SetLocalScale({1, 1, 1});
}

// With no words, ShowRoamDialog finds nothing to speak, closes the group and runs the finish
// callback straight away.
void RoamDialogUIGroup::SetInfo(const std::vector<Config::SocialWords>& words) {
    dialogs.clear();
    for (const auto& w : words) {
        BaseDialogLogic line;
        line.Init(w.Words, w.IsLeftRole);
        dialogs.push_back(line);
    }
    ShowRoamDialog();
    // Forced past the same-speaker test. When the right side speaks first, isLeft is already false
    // from ResetRole and the call in SpeakWords returns early, so without this the right picture
    // would stay at its small size.
    if (!dialogs.empty()) ChangeRoleAni(dialogs.front().IsLeft(), false);
}

// Each tap does one of three things: completes a line still being typed, starts the next line, or
// closes the talk after the last one. A line can therefore take two taps, one to finish the typing
// and one to move on.
void RoamDialogUIGroup::ShowRoamDialog() {
    if (isShowInfoAni) {
        isShowInfoAni = false;
        // The tween is stopped without completing, so its completion callback does not advance the
        // index. That is why the full text and the step to the next line are done by hand here.
        infoTween.Kill(false);
        m_InfoText->SetText(curIndex < static_cast<int>(dialogs.size()) ? dialogs[curIndex].Info()
                                                                        : "......");
        ++curIndex;
        return;
    }
    if (curIndex < static_cast<int>(dialogs.size())) {
        SpeakWords(dialogs[curIndex]);
        return;
    }
    // The callback is moved out and the member emptied before closing, so it can run only once. It
    // is called after Close because it may start another talk, which would store a new callback in
    // this group.
    std::function<void()> finish = std::move(finishAc);
    finishAc = {};
    Close({}, {});
    if (finish) finish();
}

// Types the line out over kTypeSeconds. The index moves on when the typing completes, so until
// then a tap still refers to this line.
void RoamDialogUIGroup::SpeakWords(const BaseDialogLogic& line) {
    isShowInfoAni = true;
    m_InfoText->SetText("");
    // The tween may outlast the form, so its callback holds the form weakly and does nothing if
    // the form is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    infoTween = engine::DOText(m_InfoText, line.Info(), kTypeSeconds, true)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        auto group = LiveForm<RoamDialogUIGroup>(self);
                        if (!group) return;
                        group->isShowInfoAni = false;
                        ++group->curIndex;
                    });
    m_NameText->SetText(line.IsLeft() ? left.Name() : right.Name());
    ChangeRoleAni(line.IsLeft(), true);
}

// Brightens and enlarges the speaker and greys and shrinks the other side. With needJudge set, a
// line by the same speaker as before changes nothing, so the animation does not restart on every
// line.
void RoamDialogUIGroup::ChangeRoleAni(bool leftSpeaks, bool needJudge) {
    if (needJudge && leftSpeaks == isLeft) return;
    isLeft = leftSpeaks;
    const engine::Color grey{0.36862746f, 0.36862746f, 0.36862746f, 1};
    const engine::Color white{1, 1, 1, 1};
    engine::DOColor(m_LeftImage, leftSpeaks ? white : grey, kTurnSeconds);
    engine::DOColor(m_RightImage, leftSpeaks ? grey : white, kTurnSeconds);
    engine::DOScale(m_LeftImage->transform(),
                    leftSpeaks ? engine::Vector3{1.5f, 1.5f, 1.5f} : engine::Vector3{1, 1, 1}, kTurnSeconds);
    // The x scale stays negative in both states, -1 at rest and -1.5 when speaking, so that the
    // right picture remains mirrored.
    engine::DOScale(m_RightImage->transform(),
                    leftSpeaks ? engine::Vector3{-1, 1, 1} : engine::Vector3{-1.5f, 1.5f, 1.5f},
                    kTurnSeconds);
}

}  // namespace Halvoran::RoamPanelNS
