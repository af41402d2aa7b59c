// Advancing a learnt art: its cost, growth of its entries, new extra entries and qi deviation.
#include <algorithm>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/model/EntryData.h"
#include "config/tables/EntryLvData.h"
#include "config/tables/EntryLvUpData.h"
#include "config/tables/ExtraEntryTemplateData.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::AttributeType;

constexpr const char* kMaxLvKey = "[XinfaLogic.94799bf87862b77a71ed4c2b548f8014]";
constexpr const char* kNoExpKey = "[XinfaLogic.94b8af96ca02656d30bd172e124d4f8b]";
constexpr const char* kAdvancedKey = "[XinfaLogic.c4a7cb02c22a5cd7c5bac6a0b28003fd]";
// Qi deviation threatens an Evil art from this advance level on, with this chance per advance.
constexpr int32_t kDeviationLv = 9;
constexpr float kDeviationRate = 0.1f;

}  // namespace

// A refusal changes nothing: the level limit is checked before the exp, and an exp balance exactly
// equal to the need is enough. The need is read before the level rises, so the player pays for the
// step being taken and not for the one after it.
void XinfaLogic::AdvanceXinfa(bool showTip) {
    if (highLv >= ConfigDataMgr::GetXinfaMaxUpgradeLv()) {
        if (showTip) Toast(GameText::Format("XinfaLogic", kMaxLvKey, {GetName()}), false);
        return;
    }
    const auto& player = PlayerLogic::Current();
    const double need = GetHighAdvanceNeed();
    if (!player || need > player->Exp()) {
        if (showTip) Toast(GameText::GS(kNoExpKey), false);
        return;
    }
    player->SetExp(player->Exp() - need);
    XinfaAdvance();
    // XinfaAdvance has already raised highLv, so the toast names the level just reached.
    if (showTip) Toast(GameText::Format("XinfaLogic", kAdvancedKey, {GetName(), highLv}), true);
    // The icon band depends on the advance level, so a step such as 3 to 4 or 7 to 8 needs another
    // sprite.
    LoadIconByPath();
    Post("AirBagRefreshSlotInfo");
}

// Raises the level first, so every later test sees the level being reached. The carrier loses the
// old values before any entry changes and gets the new ones at the very end. Were the entries to
// grow while in effect, taking the effect off would subtract amounts that were never added.
void XinfaLogic::XinfaAdvance() {
    SetHighLv(highLv + 1);
    // An art nobody carries (a book, or one whose carrier is gone) only changes its own values.
    std::shared_ptr<CharacterLogic> carrier = CurEffectCharacter();
    if (carrier) TakeEffect(false, carrier.get());

    if (baseEntryLogic) {
        double v = GetLvUpValue(ConfigDataMgr::GetMainEntryLvDataByType(baseEntryLogic->AttrType()), 1,
                                baseEntryLogic->GetRealValue(false), 0);
        const auto& player = PlayerLogic::Current();
        const bool protectedForGood = player && player->BlockMadForever();
        // The advance from 8 to 9 is the first at risk, as highLv is already the new level. The
        // test for a positive v keeps an entry that has already turned from flipping back.
        // BlockMadOnce is called only when the roll hits, and v then keeps its sign.
        if (xinfaPoint == Config::StandPoint::Evil && v > 0 && highLv >= kDeviationLv && !protectedForGood) {
            if (engine::Random::value() < kDeviationRate) {
                if (player && player->CanBlockMadTime() > 0)
                    player->BlockMadOnce();
                else
                    v = -v;
            }
        }
        // The extra value holds the whole distance from the base value, not the gain of this step.
        // With a base value of 10, a grown 15 stores 5, and a deviated -15 stores -25.
        baseEntryLogic->SetExtraValue(v - baseEntryLogic->Value());
    }
    for (const auto& entry : viceEntryLogics) {
        if (!entry) continue;
        double v = GetLvUpValue(ConfigDataMgr::GetEntryLvDataByType(entry->AttrType()), 1,
                                entry->GetRealValue(false), 0);
        entry->SetExtraValue(v - entry->Value());
    }

    // A new entry of either kind only while the extra entries are below their limit.
    const auto belowLimit = [this] {
        return static_cast<int32_t>(extraEntryLogics.size()) < extraEntryLimit;
    };
    // The roll happens only when an attribute is left to draw and there is room. The drawn
    // attribute leaves viceAttrs, so that element cannot be drawn again.
    if (!viceAttrs.empty() && belowLimit() &&
        engine::Random::value() < ConfigDataMgr::GetAddViceEntryRate()) {
        const auto at =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(viceAttrs.size())));
        const AttributeType attr = viceAttrs[at];
        AddNewEntry(attr, true);
        viceAttrs.erase(viceAttrs.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // Runs between the two draws: a vice-type entry added just above can already grow in this
    // advance, while one added below starts at its base value.
    AdvanceExtraEntry();
    // The limit is tested again because the vice draw may have taken the last place: with a limit
    // of 2 and one entry before, nothing more is added here.
    if (belowLimit()) {
        // A level with a recorded attribute gives that attribute without a roll and leaves
        // extraAttrs alone. A fresh draw is recorded under its level for the same purpose.
        if (auto it = extraEntriesIds.find(highLv); it != extraEntriesIds.end()) {
            AddNewEntry(it->second, false);
        } else if (!extraAttrs.empty() && engine::Random::value() < ConfigDataMgr::GetAddExtraEntryRate()) {
            const auto at =
                static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(extraAttrs.size())));
            const AttributeType attr = extraAttrs[at];
            AddNewEntry(attr, false);
            extraEntriesIds[highLv] = attr;
            extraAttrs.erase(extraAttrs.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    if (carrier) TakeEffect(true, carrier.get());
}

// Both kinds land in extraEntryLogics, so both count towards its limit; isVice only chooses the
// config row. The limit is left to the caller.
void XinfaLogic::AddNewEntry(AttributeType attr, bool isVice) {
    extraEntryLogics.push_back(std::make_shared<EntryLogic>(ConfigDataMgr::GetEntryDataByType(attr, isVice)));
}

double XinfaLogic::GetLvUpValue(const Config::EntryLvUpData* data, int lv, double baseValue,
                                int digit) const {
    // Without a row, or without a step for this quality, the value comes back unchanged.
    if (!data) return baseValue;
    const auto& steps = data->EntryLvDatas;
    auto step = std::find_if(steps.begin(), steps.end(),
                             [this](const Config::EntryLvData& d) { return d.Quality == quality; });
    if (step == steps.end()) return baseValue;
    double v = baseValue;
    const double scale = std::pow(10.0, digit);
    // Each step rolls anew and builds on the result of the one before.
    for (int i = 0; i < lv; ++i) {
        const float r = engine::Random::Range(step->Min, step->Max);
        if (step->IsPercent) {
            const float factor = 1.0f + r / 100.0f;
            // Percent steps round down to a whole number whatever digit says. At 10 percent, 12
            // becomes 13 and 3 stays 3, while -12 becomes -14, so a deviated entry sinks further.
            v = std::floor(v * static_cast<double>(factor));
        } else {
            // A flat step with a positive roll moves away from zero, and zero counts as positive.
            // With digit 0 a roll of 2.7 turns 15 into 17 and -15 into -17; with digit 2 a roll of
            // 1.237 counts as 1.23.
            const double sign = v >= 0 ? 1 : -1;
            v = v + sign * std::floor(scale * static_cast<double>(r)) / scale;
        }
    }
    return v;
}

// One roll per entry decides: below 0.4 it gains its base value once, from there to 0.55 twice,
// otherwise nothing. Growth is linear, as the base value itself stays put: base 5 with extra 5
// goes to extra 10 or 15.
void XinfaLogic::AdvanceExtraEntry() {
    for (const auto& entry : extraEntryLogics) {
        if (!entry) continue;
        const float r = engine::Random::value();
        if (r < 0.4f)
            entry->SetExtraValue(entry->ExtraValue() + entry->Value());
        else if (r < 0.55f)
            entry->SetExtraValue(entry->ExtraValue() + 2 * entry->Value());
    }
}

// Looks for the range of exactly the current level and uses only its Min. A percent Min of 50
// turns 5 into 7, as 7.5 is rounded down.
double XinfaLogic::GetExtraLvUpValue(const Config::ExtraEntryTemplateData* data, double baseValue) const {
    if (!data) return baseValue;
    auto range = std::find_if(data->Ranges.begin(), data->Ranges.end(),
                              [this](const Config::ExtraTemplateRange& r) { return r.Lv == highLv; });
    if (range == data->Ranges.end()) return baseValue;
    const double v = range->IsPercent ? std::floor((range->Min / 100.0 + 1) * baseValue)
                                      : std::floor(range->Min + baseValue);
    // A result of zero would make an empty entry, so it becomes 1 or -1 at random.
    if (std::fabs(v) < 0.001) return engine::Random::value() > 0.5f ? 1 : -1;
    return v;
}

}  // namespace Halvoran
