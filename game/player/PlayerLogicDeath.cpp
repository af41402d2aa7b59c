// The end of a life: death, ascension and the samsara item, the return to the title scene, what the next
// life carries over, and the two revival effects.
#include <algorithm>
#include <any>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/EventEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Coroutine.h"
#include "game/battle/BattleMgr.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardRole.h"
#include "game/character/AttributePara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/Loading.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Coroutine = CorvaneUtility::Runtime::RuntimeUtilities::Coroutine;

namespace {

constexpr const char* kSamsaraTipKey = "[PlayerLogic.Samsara.17d72675b503c7bed1feb2f63afd2045]";
constexpr int32_t kPhoenixEquipId = 72;
constexpr int32_t kBlockMadEquipId = 83;
constexpr float kAscensionPracticeRate = 6;
constexpr int kGreatEventChance = 30;
constexpr int32_t kTopCloudLv = 9;

void Toast(const std::string& info, TipType type, bool needNote, std::function<void()> finish = {}) {
    TipPara para;
    para.SetTipType(type).SetInfo(info).SetNeedNote(needNote);
    // An empty finish function is not handed on, so the tip carries a finish action only when
    // there is something to run.
    if (finish) para.SetFinishAction(std::move(finish));
    Post("TipPanelShowTip", std::any(para));
}

void Save() {
    ProfileMgr::RequestSave();
}

void StartGame() {
    GameMgr::Instance()->StartGame();
}

// The owning pointer of the player; null for one no shared pointer holds.
std::shared_ptr<PlayerLogic> Owned(PlayerLogic& player) {
    // Callbacks that must keep the player alive capture this pointer; casting the raw reference
    // instead would give them no ownership.
    return std::static_pointer_cast<PlayerLogic>(player.weak_from_this().lock());
}

// Random events stop and every timed routine ends: nothing may touch the life any more.
void FreezeLife() {
    RandEventMgr::Instance()->SetDontTriggerEvent(true);
    Coroutine::StopAllCo();
}

}  // namespace

// Qualities 1 to 4 count as themselves and others as 0: 3 gives 3, 5 gives 0.
int PlayerLogic::GetSummaryNumByQua(int qua) {
    return qua >= 1 && qua <= 4 ? qua : 0;
}

void PlayerLogic::SetIsAscension(bool v) {
    isAscension = v;
    engine::Log::Debug(std::string("IsAscension is ：") + (v ? "True" : "False"));
}

// Dying in battle only ends that battle as a loss. The samsara is started by NaturalDead and
// Ascension, not from here.
void PlayerLogic::Dead() {
    CharacterLogic::Dead();
    if (BattleMgr::HasInstance()) BattleMgr::Instance()->BattleEnd(Config::BattleEndType::Lose);
}

void PlayerLogic::NaturalDead(bool isInitiative) {
    CharacterLogic::NaturalDead(isInitiative);
    BeginSamsara(false, true, GameText::GS(kSamsaraTipKey));
}

void PlayerLogic::Ascension() {
    BeginSamsara(true, false, std::string());
}

// The mean summary value of the learnt arts; with none the previous value stays.
static void TakeSummary(PlayerLogic& player, float& summaryNum) {
    auto& arts = player.LearntXinfas();
    if (arts.empty()) return;
    // A null entry adds nothing to the sum but still counts in the divisor: values 4 and 2 plus
    // one null give 6 / 3 = 2.
    double sum = 0;
    for (const auto& art : arts)
        if (art) sum += PlayerLogic::GetSummaryNumByQua(static_cast<int>(art->Quality()));
    summaryNum = static_cast<float>(sum / static_cast<double>(arts.size()));
}

// Shared end of a life for natural death and ascension. It settles everything the next life will
// read from this one, saves, and only then leaves for the title scene, either directly or once the
// tip is confirmed. CreateNextLife later copies the values set here.
void PlayerLogic::BeginSamsara(bool isAsc, bool showTip, const std::string& tipInfo) {
    // Comes first, so no random event or timed routine changes the life while its closing values
    // are being recorded.
    FreezeLife();
    SetIsAscension(isAsc);
    SetIsInSamsara(true);
    if (SamsaraLogic()) SamsaraLogic()->SetCurSamsaraCount(SamsaraLogic()->CurSamsaraCount() + 1);
    hasSummary = isAsc;
    isReSamsara = false;
    // Level and names are recorded on the ended life itself; the names are handed to the next life
    // by CreateNextLife.
    preHighestLv = HighLv();
    preFirstName = FirstName();
    preLastName = LastName();
    if (isAsc) {
        // Ascension adds to the rate already held: 6 becomes 12. A plain death below replaces it
        // instead.
        practiceRate += kAscensionPracticeRate;
        SetCloudLv(CloudLv() + 1);
        hasGotSEquip = false;
        RefreshAppearSEquipId();
        // The level was raised just above, so the first ascension, from 0 to 1, logs nothing and
        // the second is the first to be logged.
        if (CloudLv() > 1) GameMgr::EventLogByEventType(EventLogType::UpCloudLv);
    } else {
        // Replaces the earned rate by one taken from the level: HighLv 12 gives 6, and 9 or lower
        // gives 0.
        practiceRate = std::max(0.0f, 2.0f * static_cast<float>(HighLv()) - 18.0f);
    }
    TakeSummary(*this, summaryNum);
    // Saved before the tip shows, so quitting with the tip still open does not lose the ended
    // state.
    Save();
    if (showTip) {
        // The tip holds only a weak pointer: it does not keep the life alive, and confirming does
        // nothing if the life is already gone.
        std::weak_ptr<CharacterLogic> weak = weak_from_this();
        Toast(tipInfo, TipType::Confirm, true, [weak] {
            if (auto self = weak.lock()) static_cast<PlayerLogic&>(*self).ChangeToBegin(StartGame);
        });
    } else {
        ChangeToBegin(StartGame);
    }
}

// Steps back one ascension: the newest super equipment loses its effect and leaves the list, the
// cloud level drops by one and the practice rate by six, neither below 0. Clearing isAscension
// while setting isReSamsara makes CreateNextLife keep the lowered cloud level without making a
// card of this life.
void PlayerLogic::ReSamsara() {
    if (!superEquip.empty()) {
        auto last = superEquip.back();
        // The effect has to come off before the pop, while the list still holds the item.
        if (last) last->TakeEffect(this, false);
        superEquip.pop_back();
    }
    if (CloudLv() > 0) SetCloudLv(CloudLv() - 1);
    FreezeLife();
    SetIsAscension(false);
    SetIsInSamsara(true);
    if (SamsaraLogic()) SamsaraLogic()->SetCurSamsaraCount(SamsaraLogic()->CurSamsaraCount() + 1);
    preFirstName = FirstName();
    preLastName = LastName();
    hasSummary = true;
    preHighestLv = HighLv();
    practiceRate = std::max(0.0f, practiceRate - kAscensionPracticeRate);
    isReSamsara = true;
    TakeSummary(*this, summaryNum);
    Save();
    std::weak_ptr<CharacterLogic> weak = weak_from_this();
    Toast(GameText::GS(kSamsaraTipKey), TipType::Confirm, true, [weak] {
        if (auto self = weak.lock()) static_cast<PlayerLogic&>(*self).ChangeToBegin(StartGame);
    });
}

// Offers one more chance through an ad before the death becomes final. The ad's callbacks run
// later and hold an owning pointer, so a player that no shared pointer owns is left unchanged.
void PlayerLogic::DeadBySunBird(ADType aDType, bool isInitiative, const std::string& tip) {
    auto self = Owned(*this);
    if (!self) return;
    auto die = [self, tip] {
        self->CharacterLogic::NaturalDead(true);
        self->BeginSamsara(false, true, tip);
    };
    // A death the player chose, or one with no revivals left, skips the offer.
    if (isInitiative || ReLifeCount() <= 0) {
        die();
        return;
    }
    // The clouds cover the screen while the action runs.
    auto transition = [](std::function<void()> action) {
        if (HotFix::CoreHotFix::UI)
            HotFix::CoreHotFix::UI->Open<TransitionsPanel>(HotFix::UI::OpenMode::Cover,
                                                           std::any(std::move(action)));
        else
            action();
    };
    auto watched = [self, transition] {
        transition([self] {
            // Revival refills the lifetime to its limit and spends one revival: a count of 2
            // becomes 1. The save comes after all three changes, so they are stored together.
            self->SetLifeTime(self->LifeTimeLimit());
            self->SetReLifeCount(self->ReLifeCount() - 1);
            self->SetIsDead(false);
            Save();
            Post("ArcheryPanelResetArcheryPanel");
        });
    };
    auto cancelled = [self, transition, tip] {
        transition([self, tip] {
            self->CharacterLogic::NaturalDead(true);
            FormsByName::Close("PlayerLogic", "ArcheryPanel");
            // Cleared before BeginSamsara, because that call saves and the next life later reads
            // this flag.
            self->SetHasTriggerArchery(false);
            self->BeginSamsara(false, true, tip);
        });
    };
    ADMgr::OfferAd(AdPara()
                       .SetType(aDType)
                       .SetConfirmInfo(GameText::GS("[PlayerLogic.Samsara.a85b2337d4fe3cbc19cd3df4280d8a04]"))
                       .SetCancelInfo(GameText::GS("[PlayerLogic.Samsara.e29341ea6fb3b8225d039d94a4b04b20]"))
                       .SetConfirm(watched)
                       .SetCancel(cancelled));
}

// Closes the forms, covers the screen with the loading form and swaps scenes behind it. The forms
// are closed before the ownership check, so they go even when the method then returns early.
void PlayerLogic::ChangeToBegin(std::function<void()> extraAc) {
    if (auto* ui = HotFix::CoreHotFix::UI) {
        ui->CloseAll(false);
        ui->ReleaseAll(false);
    }
    auto self = Owned(*this);
    if (!self) return;
    auto* ui = HotFix::CoreHotFix::UI;
    if (!ui) {
        engine::Log::Error("PlayerLogic: no UI component to open the loading form with");
        return;
    }
    // The rest runs once the loading form covers the screen.
    std::function<void()> behind = [self, extraAc = std::move(extraAc)] {
        self->ClearAction();
        GameMgr::IsLoaded = true;
        // The ended life is set as the player save before the scene reloads, and extraAc waits
        // until the title UI has been shown.
        ProfileMgr::Instance()->SetPlayerSave(self);
        GameMgr::Instance()->ReloadScene(GameMgr::kMainScene, GameMgr::kBeginScene, [extraAc] {
            GameMgr::Instance()->ShowTitleUI();
            if (extraAc) extraAc();
        });
    };
    ui->Open<Loading>(HotFix::UI::OpenMode::Cover, std::any(std::move(behind)));
}

// One bag equipment of the id whose special effect has not fired yet, drawn at random; null when none.
static std::shared_ptr<EquipItemLogic> UnfiredEquip(PlayerLogic& player, int32_t id) {
    auto list = player.GotItems().find(Config::ItemType::Equip);
    // Looked up with find, so asking does not add an empty equipment list to the bag.
    if (list == player.GotItems().end()) return nullptr;
    std::vector<std::shared_ptr<EquipItemLogic>> found;
    for (const auto& item : list->second) {
        auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item);
        if (equip && equip->Id() == id && !equip->HasTriggerSpEffect()) found.push_back(equip);
    }
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

// Adds 30 percent to the experience speed and spends one nirvana. Both happen even when no unfired
// equipment is found; the tip and the save need one. Marking the item as fired keeps UnfiredEquip
// from drawing it again.
void PlayerLogic::Nirvana() {
    AttributePara para;
    para.SetCharacterAttrType(Config::CharacterAttrType::Equip)
        .SetAttrType(Config::AttributeType::ExpIncSpeed)
        .SetValue(30)
        .SetIsPer(true)
        .SetIsAdd(true);
    SetAttrByType(para);
    SetPhoenixNirvanaCount(PhoenixNirvanaCount() - 1);
    auto equip = UnfiredEquip(*this, kPhoenixEquipId);
    if (!equip) return;
    equip->SetHasTriggerSpEffect(true);
    Toast(GameText::GS("[PlayerLogic.Special.bd13adc3b03376503e3f4a679b942057]"), TipType::Normal, true);
    Save();
}

// Spends one block, stopping at 0, then marks one matching equipment as fired so that each item
// answers for a single block.
void PlayerLogic::BlockMadOnce() {
    SetCanBlockMadTime(std::max(0, CanBlockMadTime() - 1));
    auto equip = UnfiredEquip(*this, kBlockMadEquipId);
    if (!equip) return;
    equip->SetHasTriggerSpEffect(true);
    Toast(GameText::GS("[PlayerLogic.Special.6d9ab75a4dfa26cc4ec2df48722fcfd8]"), TipType::Normal, true);
    Save();
}

bool PlayerLogic::JudgeCanTriggerGreatEvent() const {
    if (CloudLv() <= 0 || HasTriggerGreatEvent()) return false;
    const float draw = engine::Random::Range(0.0f, 100.0f);
    // A draw of 29.9 passes and 30 does not. At the top cloud level the draw is ignored, though
    // the guards above still apply.
    return draw < kGreatEventChance || CloudLv() == kTopCloudLv;
}

// Builds a card from the life that just ascended. A missing row or an exception gives an empty
// list, so the next life starts without the card instead of failing.
std::vector<std::shared_ptr<CardLogic>> PlayerLogic::GetLastCloudSelfCards() const {
    try {
        CharacterCardRole role(*this);
        std::shared_ptr<Config::CardItemData> made =
            ConfigDataMgr::CreateAimRoleCard(Config::CardPackType::Default, role);
        if (!made) return {};
        made->CardHighLv = engine::Random::Range(6, 12);
        // BeginSamsara has already raised the level, so one is taken off again: a life that rose
        // from 3 to 4 leaves a card of level 3.
        made->CardCloudLv = std::max(0, CloudLv() - 1);
        auto card = std::make_shared<CardLogic>();
        card->Init(*made, true);
        return {card};
    } catch (const std::exception& e) {
        engine::Log::Error("PlayerLogic: no card of the ended life: " + std::string(e.what()));
        return {};
    }
}

// Builds the successor in a fixed order: copy what carries over, call Init, then set the flags
// that must hold whatever Init wrote. An ascended or stepped-back life passes on its cloud level
// and super equipment; after a plain death the level is 0 and the equipment stays behind.
std::shared_ptr<PlayerLogic> PlayerLogic::CreateNextLife() {
    const bool plain = !isAscension && !isReSamsara;
    if (plain) GameMgr::EventLogByEventType(EventLogType::ReBorn);
    std::vector<std::shared_ptr<CardLogic>> cards;
    // Made here, while the ended life is still the current player, and added to the account only
    // after Init.
    if (isAscension) cards = GetLastCloudSelfCards();

    auto next = std::make_shared<PlayerLogic>();
    // Init joins the new relatives to the current player, so the new life is current from here on.
    PlayerLogic::SetCurrent(next);
    next->needRefreshMission = true;
    next->SetCharacterSex(CharacterSex());
    next->SetHeadSymbol(HeadSymbol());
    next->preFirstName = preFirstName;
    next->preLastName = preLastName;
    if (SamsaraLogic()) SamsaraLogic()->SetCurSamsaraTime(SamsaraLogic()->SamsaraCdTime());
    next->SetSamsaraLogic(SamsaraLogic());
    next->summaryNum = summaryNum;
    next->SetIsSamsaraInited(true);
    next->SetCloudLv(plain ? 0 : CloudLv());
    next->SetMissionCanDo(2);
    next->FinishGuides() = FinishGuides();
    next->SetIsAscension(isAscension);
    next->hasSummary = hasSummary;
    next->practiceRate = practiceRate;
    next->SetSaveSymbol(SaveSymbol());
    next->SetProfession(Profession());
    if (!plain) {
        for (const auto& equip : superEquip) next->superEquip.push_back(equip);
        // An empty list is not copied, so the new life keeps its own initial value.
        if (!appearSEquipId.empty()) next->appearSEquipId = appearSEquipId;
    }
    next->SetTreeOverSamsara(treeLogic, unLockedTreeSlot, TreeItems(), treeNotes);
    next->Init();
    next->SetHasTriggerGreatEvent(HasTriggerGreatEvent());
    // Archery carries over only when it was both triggered and finished. Triggered but unfinished
    // gives false, and the next life starts with both flags cleared.
    const bool archery = HasTriggerArchery() && HasFinishedArcheryEvent();
    next->SetHasTriggerArchery(archery);
    next->SetHasFinishedArcheryEvent(archery);
    if (isAscension)
        for (auto& card : cards)
            if (card) GeneralInfoLogic::Instance()->AddCard(card);
    return next;
}

}  // namespace Halvoran
