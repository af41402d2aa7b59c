/*
 * Keeps an elixir's age, quality and effects in step: the age gives the quality, and the quality
 * picks the buffs and rewards from the table row. Whatever changes the age must therefore set the
 * quality and then call SetEffect, in that order. Loading rebuilds the effects from the row as
 * well.
 */
#include "game/home/ElixirLogic.h"

#include <algorithm>
#include <any>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/ElixirConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/BuffLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

void ElixirLogic::Init(const Config::ElixirData& row, float age) {
    ItemLogic::Init(row);
    eleTypes = row.ElementTypes;
    // The floor comes before the quality lookup, so an age of 0.4 is rated as 1 year.
    years = std::max(age, 1.0f);
    quality = ConfigDataMgr::GetHerbQualityByYear(years);
    SetEffect(&row);
    type = Config::ItemType::Elixir;
}

bool ElixirLogic::Init(float min, float max) {
    std::shared_ptr<Config::ElixirData> row = ConfigDataMgr::GetRandElixirData();
    if (!row) {
        engine::Log::Error("ElixirLogic: the elixir table has no elixir to draw");
        return false;
    }
    Init(*row, engine::Random::Range(min, max));
    return true;
}

void ElixirLogic::SetElixirQuaByExtraYear(float extraYears) {
    // A negative extra makes the elixir younger, but not below 1: 5 years with -10 stores 1.
    years = std::max(years + extraYears, 1.0f);
    quality = ConfigDataMgr::GetHerbQualityByYear(years);
    std::shared_ptr<Config::ElixirData> row = ConfigDataMgr::GetElixirDataById(id);
    SetEffect(row.get());
}

void ElixirLogic::SetEffect(const Config::ElixirData* row) {
    // Both lists are emptied first, so a repeated call replaces the effects instead of adding to
    // them; a missing row or quality leaves the elixir without effects.
    buffs.clear();
    rewards.clear();
    if (!row) return;
    auto effects = std::find_if(row->EffectDatas.begin(), row->EffectDatas.end(),
                                [this](const Config::ElixirEffectData& e) { return e.Quality == quality; });
    if (effects == row->EffectDatas.end()) return;
    BuildEffects(effects->Buffs, effects->RewardDatas, buffs, rewards);
}

// With no character nothing is applied, yet the tip is still shown.
void ElixirLogic::TakeEffect(CharacterLogic* character) {
    if (character) {
        for (const auto& buff : buffs)
            if (buff) buff->TakeEffect(character, true);
        for (const auto& reward : rewards)
            if (reward) reward->GetReward(character, false, false, true, nullptr).Forget();
    }
    const std::string info = GetEffectInfo();
    TipPara tip;
    if (info.empty())
        tip.SetInfo(GameText::GS("[ElixirLogic.1d13f714d8ab568711a72320179a7cc5]"));
    else
        tip.SetInfo(GameText::GS("[ElixirLogic.82b591ee30f9b1dfd1cb7d1f4818f4dd]") + Name() +
                    GameText::GS("[ElixirLogic.02574cf1bf7233a660821549d649fdf4]") + info);
    Post("TipPanelShowTip", std::any(tip));
}

void ElixirLogic::Use() {
    // The effects are applied before the base class handles the use of the item.
    TakeEffect(PlayerLogic::Current().get());
    ItemLogic::Use();
}

std::string ElixirLogic::GetEffectInfo() const {
    return JoinEffectDescs(buffs, rewards);
}

float ElixirLogic::GetEvalutionValue(bool isCon) {
    return evaHelpValue * ConfigDataMgr::GetItemCostByYears(years, isCon);
}

void ElixirLogic::Load() {
    ItemLogic::Load();
    std::shared_ptr<Config::ElixirData> row = ConfigDataMgr::GetElixirDataById(id);
    // This replaces the buffs read from the save with ones built from the current table; when the
    // row no longer exists, the effects end up empty.
    SetEffect(row.get());
}

void ElixirLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("eleTypes", eleTypes);
    ar.Field("buffs", buffs);
    ar.Field("years", years);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ElixirLogic, "ElixirLogic")
