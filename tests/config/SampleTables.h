#pragma once
// The small table classes that the config tests load from content/test/config/, registered under a
// few ConfigType values of their own choosing (SampleSchema). They use the shared rows, a tagged
// list of subclasses, a class shared by two values and every kind of field the reader knows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/BoxQuaRateData.h"
#include "config/model/BuffData.h"
#include "config/model/ConfigSchema.h"
#include "config/model/NormalBaseConfig.h"
#include "config/model/RangeData.h"
#include "config/model/RateNameData.h"
#include "config/model/RewardData.h"
#include "config/model/ShopItemPart.h"
#include "config/model/SpecialRewardData.h"
#include "config/model/WeatherEffectPart.h"
#include "config/model/WeatherPowerPart.h"
#include "config/model/XinfaAffixWithQua.h"
#include "config/model/XinfaData.h"

namespace config_tests {

using namespace Halvoran::Config;

struct SampleItemData : ItemData {
    int32_t Weight = 0;
    float Rate = 0;
    ItemQuality Kind = ItemQuality::White;
    int32_t BoxId = 0;
    std::vector<int32_t> UnlockIds;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v) override;
};

// TalentConfig in the sample set.
class SampleItemConfig : public BaseConfig<SampleItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::TalentConfig;
};

struct SampleBoxData {
    int32_t Id = 0;
    RewardBoxLv BoxLv = RewardBoxLv::Primary;
    float Weight = 0;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

// RewardBoxConfig and GiftConfig in the sample set: one class under two values.
class SampleBoxConfig : public NormalBaseConfig<SampleBoxData> {};

// EnvironmentConfig in the sample set: an empty BaseItemList and a list after it.
class SampleEnvConfig : public NormalBaseConfig<SampleBoxData> {
public:
    std::vector<WeatherPowerPart> WeatherPowerParts;
    void Visit(FieldVisitor& v) override;
};

struct SampleEvent {
    virtual ~SampleEvent() = default;
    int32_t Id = 0;
    virtual void Visit(FieldVisitor& v);
};

struct SampleTimedEvent : SampleEvent {
    float Years = 0;
    void Visit(FieldVisitor& v) override;
};

// ShopConfig in the sample set: a class of its own holding every shared row type, single values and
// a tagged list.
class SampleSharedConfig : public ConfigTable {
public:
    int32_t Version = 0;
    int64_t BigNumber = 0;
    double Precise = 0;
    std::string Motto;
    engine::Vector2 Span;
    bool Enabled = false;
    std::vector<bool> Flags;
    std::vector<std::string> Words;
    std::vector<float> Rates;
    std::vector<ItemQuality> Qualities;
    std::vector<BuffData> Buffs;
    std::vector<SpecialRewardData> Specials;
    std::vector<ShopItemPart> Offers;
    std::vector<XinfaAffixWithQua> Affixes;
    std::vector<std::shared_ptr<XinfaData>> Templates;
    std::vector<RangeData> Ranges;
    std::vector<RateNameData> Names;
    std::vector<WeatherEffectPart> WeatherEffects;
    std::vector<BoxQuaRateData> Boxes;
    std::vector<std::shared_ptr<SampleEvent>> Events;

    void Visit(FieldVisitor& v) override;
};

// The sample tables, their subclasses and their checks; the same object on every call.
const ConfigSchema& SampleSchema();
// content/test/config under the content folder.
std::string SampleFolder();

}  // namespace config_tests
