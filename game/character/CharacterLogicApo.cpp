// The duel state of a character: its duel level and numbers, items, experience, rank, and the buff and
// special-effect bookkeeping the duel drives.
#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoBattleArgs.h"
#include "config/tables/ApoBattleNoteData.h"
#include "config/tables/ApoEquipData.h"
#include "config/tables/ProfessionData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/ApoEquipLogic.h"
#include "game/battle/ApoSpeEffectLogic.h"
#include "game/battle/ApoStealPara.h"
#include "game/character/ApoBuffLogic.h"
#include "game/character/ApoSpecialBuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::ApoAttrType;
using Config::ApoBattleParaType;
using Config::ApoBuffDurationType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

constexpr int kPlayerMaxItemKinds = 8;
// AddApoExp stops raising the level here; experience earned at the top level keeps adding up.
constexpr int kTopApoLv = 11;
constexpr int kResetRank = 999;

float Square(int x) {
    return static_cast<float>(x * x);
}

std::shared_ptr<ApoEquipLogic> MakeItem(const Config::ApoEquipData& row) {
    auto logic = std::make_shared<ApoEquipLogic>();
    logic->Init(row);
    return logic;
}

bool IsPlayerCharacter(const CharacterLogic* c) {
    return dynamic_cast<const PlayerLogic*>(c) != nullptr;
}

}  // namespace

// Caps the value at the effective limit, additions included, but not at zero: ApoHurt tests for HP
// at or below zero afterwards. Listeners get the capped HP together with the limit.
void CharacterLogic::SetApoHp(float v) {
    const float limit = GetApoRealAttr(ApoAttrType::HpLimit);
    apoHp = std::min(v, limit);
    OnApoHp.Invoke(apoHp, limit);
}

// The level must be stored before the numbers are rebuilt, since both the formulas and the rival
// factor in GetApoFluValueHelp read apoLv.
void CharacterLogic::SetApoLv(int32_t v) {
    apoLv = v;
    SetApoAttrByApoLv();
}

// Rolls the numbers afresh on each call, so the same level can give different results. Level 1 has
// bases of 50 attack, 12 defence, 310 HP limit and 55 experience speed before the profession bonus
// and the roll. The experience limit is not rolled: 17 * 1 + 150 = 167.
void CharacterLogic::SetApoAttrByApoLv() {
    const int L = apoLv;
    const Config::ProfessionData* pro =
        profession ? ConfigDataMgr::GetProfessionDataById(profession->Id()) : nullptr;
    // The profession's own number gains its duel bonus.
    auto withPro = [&](float base, int proId) {
        if (!pro || profession->Id() != proId) return base;
        return std::ceil(base * (1 + pro->ApoAdd / 100));
    };
    apoAtk = GetApoFluValueHelp(withPro(5 * Square(L + 1) + 30, 0));
    apoDef = GetApoFluValueHelp(3 * Square(L + 1));
    // The old limit has to be read before apoHpLimit is overwritten, because current HP keeps its
    // share of the limit: 100 HP of 200 becomes 150 when the new limit is 300.
    const float oldLimit = GetApoRealAttr(ApoAttrType::HpLimit);
    apoHpLimit = GetApoFluValueHelp(withPro(15 * Square(L + 1) + 250, 1));
    const float newLimit = GetApoRealAttr(ApoAttrType::HpLimit);
    // A character without a duel HP limit yet (never reset) starts at full HP.
    SetApoHp(oldLimit > 0 ? apoHp / oldLimit * newLimit : newLimit);
    apoExpSpeed = GetApoFluValueHelp(withPro(35.0f * static_cast<float>(L) + 20, 2));
    apoExpLimit = 17 * Square(L) + 150;
}

// The player's factor is 0.95 to 1.05 at every level. For others it grows by 0.02 a level, from
// 0.94 to 0.98 at level 1 up to 1.14 to 1.18 at level 11.
float CharacterLogic::GetApoFluValueHelp(float baseValue) const {
    // Rivals lie above their nominal numbers as their level grows.
    const float factor = IsPlayerCharacter(this)
                             ? engine::Random::Range(0.95f, 1.05f)
                             : engine::Random::Range(0.92f, 0.96f) + 0.02f * static_cast<float>(apoLv);
    return std::ceil(baseValue * factor);
}

// Applies the flat addition first and the percentage to the sum: 100 with 20 flat and 50 percent
// gives (100 + 20) * 1.5 = 180. Types without a case here, such as Hp, return 0.
float CharacterLogic::GetApoRealAttr(ApoAttrType type) const {
    float v = 0;
    switch (type) {
        case ApoAttrType::Atk:
            v = apoAtk;
            break;
        case ApoAttrType::Def:
            v = apoDef;
            break;
        case ApoAttrType::ExpSpeed:
            v = apoExpSpeed;
            break;
        case ApoAttrType::HpLimit:
            v = apoHpLimit;
            break;
        default:
            return 0;
    }
    auto it = apoAttrAddition.find(type);
    if (it != apoAttrAddition.end() && it->second.size() >= 2)
        v = (v + it->second[0]) * (1 + it->second[1] / 100);
    return std::ceil(v);
}

// A dead character takes no more damage. A killing blow can leave HP below zero, so it is set to
// exactly 0 before the flag goes up; listeners hear both values.
void CharacterLogic::ApoHurt(float value) {
    if (isApoDead) return;
    SetApoHp(apoHp - value);
    if (apoHp <= 0) {
        SetApoHp(0);
        isApoDead = true;
    }
}

void CharacterLogic::ApoDead() {
    isApoDead = true;
}

// The additions are cleared before SetApoLv so that the level 1 limit is computed without them.
// SetApoLv carries over the old share of HP, so a separate SetApoHp follows to fill it up.
void CharacterLogic::ResetApoAttr() {
    apoAttrAddition.clear();
    apoBuffLogics.clear();
    apoSpecialBuffLogics.clear();
    apoItems.clear();
    isApoDead = false;
    apoRank = kResetRank;
    SetApoLv(1);
    apoExp = 0;
    SetApoHp(GetApoRealAttr(ApoAttrType::HpLimit));
    faintCount = 1;
    winTimes = 0;
    apoRankLv = kResetRank;
}

// An item already held in a positive count is not stacked: the call ends with no tip and no
// effect. The limit of eight kinds binds the player alone, so rivals can hold more.
void CharacterLogic::AddApoItem(int id, int count, bool showTip) {
    auto held = apoItems.find(id);
    if (held != apoItems.end() && held->second > 0) return;
    if (held == apoItems.end() && IsPlayerCharacter(this)) {
        const auto kinds =
            std::count_if(apoItems.begin(), apoItems.end(), [](const auto& e) { return e.second > 0; });
        if (kinds >= kPlayerMaxItemKinds) {
            if (showTip) Toast(GameText::GS("[CharacterLogic.Apotheosis.dde06745aeb3c25e9923b21129e25f48]"));
            return;
        }
    }
    if (held != apoItems.end())
        held->second += count;
    else
        apoItems[id] = count;
    ApoItemTakeEffectHelp(id, count);
    if (!showTip) return;
    if (auto row = ConfigDataMgr::GetApoEquipDataById(id))
        Toast(Text::Format(GameText::GS("[CharacterLogic.Apotheosis.9665d5400dbca308f3eb5c97c3089609]"),
                           count, row->Name));
}

void CharacterLogic::ApoItemTakeEffectHelp(int id, int count) {
    auto row = ConfigDataMgr::GetApoEquipDataById(id);
    if (!row) return;
    MakeItem(*row)->TakeEffectOnGot(*this, count);
}

// Uses at most what is held: asking for 5 with 2 held uses 2 and drops the entry. The effect runs
// first and the count is lowered last.
void CharacterLogic::UseApoItem(int id, int count) {
    auto held = apoItems.find(id);
    if (held == apoItems.end()) return;
    const int n = std::min(held->second, count);
    auto row = ConfigDataMgr::GetApoEquipDataById(id);
    if (n > 0 && row) {
        // Buff items are not spent by use: the call returns before the count is lowered.
        if (row->EquipType == Config::EquipType::Buff) {
            if (IsPlayerCharacter(this))
                Toast(GameText::GS("[CharacterLogic.Apotheosis.2f8b36524251726ce7dd21acb957098d]"));
            return;
        }
        auto logic = MakeItem(*row);
        logic->TakeEffect(*this, n);
        auto note = ConfigDataMgr::GetRandApoBattleNoteData(
            {ApoBattleParaType::ItemValue, ApoBattleParaType::ItemName, ApoBattleParaType::ItemUser});
        if (note && !note->Args.empty()) {
            std::vector<Text::Arg> args;
            for (const auto& arg : note->Args) {
                auto* battle = dynamic_cast<const Config::ApoBattleArgs*>(arg.get());
                args.emplace_back(battle ? GetParaValueHelp(battle->ParaType, *logic) : std::string());
            }
            // A note whose text cannot be formatted with its arguments is logged and dropped, so
            // the item is still deducted below.
            try {
                Post("ApoBattleWndCreateNote", std::any(Text::Format(note->Info, args)));
            } catch (const std::exception& e) {
                engine::Log::Error("ApoBattleNoteConfig row " + std::to_string(note->Id) + ": " + e.what());
            }
        }
        if (!IsPlayerCharacter(this)) {
            ApoStealPara para;
            para.SetCharacter(shared_from_this()).SetId(id);
            Post("ApoBattleWndStealItem", std::any(para));
        }
    }
    // The effects above may have changed the held items.
    held = apoItems.find(id);
    if (held == apoItems.end()) return;
    held->second -= n;
    if (held->second <= 0) apoItems.erase(held);
}

std::string CharacterLogic::GetParaValueHelp(ApoBattleParaType type, const ApoEquipLogic& logic) const {
    switch (type) {
        case ApoBattleParaType::ItemValue:
            return logic.GetRewardDesc();
        case ApoBattleParaType::ItemName:
            return logic.Name();
        case ApoBattleParaType::ItemUser:
            return Name();
        default:
            return "";
    }
}

void CharacterLogic::RemoveApoItem(int id, int count) {
    auto held = apoItems.find(id);
    if (held == apoItems.end()) return;
    held->second -= count;
    if (held->second <= 0) apoItems.erase(held);
}

// Drops the whole stack and first reverses its buffs and special effects, passing false and the
// count held. The count is copied and the entry erased by id because the effects run in between
// and could change apoItems.
void CharacterLogic::ClearApoItemById(int id) {
    auto held = apoItems.find(id);
    if (held == apoItems.end()) return;
    const int c = held->second;
    auto row = c > 0 ? ConfigDataMgr::GetApoEquipDataById(id) : nullptr;
    if (row) {
        for (const auto& buffRow : row->BuffData) {
            auto buff = std::make_shared<ApoBuffLogic>();
            buff->Init(buffRow);
            buff->TakeEffect(*this, false, c);
        }
        for (const auto& effectRow : row->SpeEffectDatas) {
            ApoSpeEffectLogic effect;
            effect.Init(effectRow);
            effect.TakeEffect(*this, false, c);
        }
        // Special effects are only in force during a fight; between fights there is nothing to take
        // off, and what would fall to nothing or below is no effect at all.
        for (auto it = apoSpeEffectAddition.begin(); it != apoSpeEffectAddition.end();)
            it = it->second <= 0 ? apoSpeEffectAddition.erase(it) : std::next(it);
    }
    apoItems.erase(id);
}

// Each level gained rebuilds apoExpLimit, so the next pass compares with the higher limit. With
// 400 at level 1: 400 - 167 leaves 233, 233 - 218 leaves 15, and the character stands at level 3.
void CharacterLogic::AddApoExp(float value) {
    apoExp += value;
    while (apoExp >= apoExpLimit && apoLv < kTopApoLv) {
        apoExp -= apoExpLimit;
        SetApoLv(apoLv + 1);
    }
    if (IsPlayerCharacter(this)) Post("RoamPanelRefreshAttrInfo");
}

// The speed is read once, before any level is gained, so the whole batch counts at the speed of
// the starting level.
void CharacterLogic::AddApoExpByTimes(int times) {
    AddApoExp(apoExpSpeed * static_cast<float>(times));
}

// From 999 each call takes off 260 to 279, so three calls leave 162 to 219 and the fourth reaches
// 2. A rank below 100 goes straight to 2.
void CharacterLogic::ChangeRank() {
    apoRank = apoRank >= 100 ? std::max(2, apoRank - engine::Random::Range(260, 280)) : 2;
}

// Hp changes current HP at once and leaves no entry behind: 10 percent on 200 adds 20, up to the
// limit. Other types are summed, flat values in slot 0 and percentages in slot 1, and count
// whenever GetApoRealAttr is called.
void CharacterLogic::AddApoAttrAddition(ApoAttrType type, bool isPer, float value) {
    if (type == ApoAttrType::Hp) {
        SetApoHp(isPer ? apoHp * (1 + value / 100) : apoHp + value);
    } else {
        auto& entry = apoAttrAddition[type];
        entry.resize(2, 0.0f);
        entry[isPer ? 1 : 0] += value;
        // Passing the unchanged HP back lets SetApoHp cut it to a lowered limit. A raised limit
        // adds no HP.
        if (type == ApoAttrType::HpLimit && apoHp > GetApoRealAttr(ApoAttrType::HpLimit)) SetApoHp(apoHp);
    }
    Post("RoamPanelRefreshAttrInfo");
    Post("ApoBattleWndRefreshBothInfo");
}

// Ended buffs are collected first and switched off after the walk, because TakeEffect may change
// the list being walked. Ordinary buffs end when CurRound reaches Round, special ones when Round
// itself falls below 1.
void CharacterLogic::RefreshApoBuffRound(int r) {
    std::vector<std::shared_ptr<ApoBuffLogic>> ended;
    for (auto& buff : apoBuffLogics) {
        if (!buff || buff->DurationType() != ApoBuffDurationType::Round) continue;
        buff->RefreshRound(r);
        if (buff->CurRound() >= buff->Round()) ended.push_back(buff);
    }
    for (auto it = ended.rbegin(); it != ended.rend(); ++it) (*it)->TakeEffect(*this, false, 1);

    std::vector<std::shared_ptr<ApoSpecialBuffLogic>> endedSpecial;
    for (auto& buff : apoSpecialBuffLogics) {
        if (!buff || buff->DurationType() != ApoBuffDurationType::Round) continue;
        buff->RefreshRound(r);
        if (buff->Round() < 1) endedSpecial.push_back(buff);
    }
    for (auto it = endedSpecial.rbegin(); it != endedSpecial.rend(); ++it) (*it)->TakeEffect(*this, false);
}

// Walks backwards and checks the index again, since switching off one buff can shrink the list by
// more than one; the copied pointer keeps the buff alive meanwhile. Special buffs are dropped
// together with their sums, without a TakeEffect call.
void CharacterLogic::RemoveBuffAfterApoBattle() {
    for (int i = static_cast<int>(apoBuffLogics.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(apoBuffLogics.size())) continue;
        auto buff = apoBuffLogics[static_cast<std::size_t>(i)];
        if (buff && buff->RemoveAfterBattle()) buff->TakeEffect(*this, false, 1);
    }
    apoSpeBuffAttr.clear();
    apoSpecialBuffLogics.clear();
}

void CharacterLogic::AddApoSpeBuffValue(Config::ApoSpecialBuffType type, float value) {
    auto it = apoSpeBuffAttr.find(type);
    if (it == apoSpeBuffAttr.end()) {
        apoSpeBuffAttr[type] = value;
        return;
    }
    it->second += value;
    if (it->second < 1) apoSpeBuffAttr.erase(it);
}

void CharacterLogic::ApoSpeTakeEffect(Config::ApoSpeEffectType type, float value) {
    apoSpeEffectAddition[type] += value;
}

void CharacterLogic::ResetApoSpeEffect() {
    apoSpeEffectAddition.clear();
}

void CharacterLogic::ApoItemSpeTakeEffect() {
    for (const auto& [id, count] : apoItems)
        if (auto row = ConfigDataMgr::GetApoEquipDataById(id))
            MakeItem(*row)->SpecialTakeEffect(*this, count);
}

// Clearing first keeps the sums of an earlier fight from being counted again when the held items
// add theirs.
void CharacterLogic::ApoSpeEffectOnBattleBegin() {
    ResetApoSpeEffect();
    ApoItemSpeTakeEffect();
}

float CharacterLogic::GetApoSpeAttr(Config::ApoSpeEffectType type) const {
    auto it = apoSpeEffectAddition.find(type);
    return it == apoSpeEffectAddition.end() ? 0 : it->second;
}

// Draws among kinds, not pieces, so an item held five times is no likelier than one held once. If
// a Buff item is drawn, UseApoItem spends nothing.
void CharacterLogic::UseRandApoItem() {
    if (apoItems.empty()) return;
    std::vector<int32_t> ids;
    for (const auto& [id, count] : apoItems) ids.push_back(id);
    UseApoItem(ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))], 1);
}

// Counts pieces, not kinds: two of one item and one of another give 3.
int32_t CharacterLogic::GetApoItemCount() const {
    int32_t total = 0;
    for (const auto& [id, count] : apoItems) total += count;
    return total;
}

}  // namespace Halvoran
