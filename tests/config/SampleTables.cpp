/*
 * Ties the sample table classes to their JSON text. Each Visit pairs a field name with the member
 * it fills, and the loader reads a row through it, which also decides which names count as
 * unknown. SampleSchema then says which class serves which ConfigType and which Ids must match
 * between tables.
 */
#include "tests/config/SampleTables.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"
#include "engine/io/Paths.h"

namespace config_tests {

// The base call must stay: it covers the shared item fields such as Id and Name, which would
// otherwise be reported as unknown.
void SampleItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Weight", Weight);
    Field(v, "Rate", Rate);
    Field(v, "Kind", Kind);
    Field(v, "BoxId", BoxId);
    Field(v, "UnlockIds", UnlockIds);
    Field(v, "Rewards", Rewards);
}

void SampleBoxData::Visit(FieldVisitor& v) {
    // Required makes a missing Id an error. The other fields may be left out and keep the value
    // from their declaration.
    Field(v, "Id", Id, Need::Required);
    Field(v, "BoxLv", BoxLv);
    Field(v, "Weight", Weight);
    Field(v, "Rewards", Rewards);
}

void SampleEnvConfig::Visit(FieldVisitor& v) {
    // BaseItemList is handled by the base class, so the table's own list is added after it.
    NormalBaseConfig::Visit(v);
    Field(v, "WeatherPowerParts", WeatherPowerParts);
}

void SampleEvent::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
}

void SampleTimedEvent::Visit(FieldVisitor& v) {
    // Id comes from the base row. Years is named only here, so it is an unknown field on a row
    // tagged SampleEvent.
    SampleEvent::Visit(v);
    Field(v, "Years", Years);
}

void SampleSharedConfig::Visit(FieldVisitor& v) {
    // The one required field at this level, so the smallest valid text for this table is an object
    // with just a Version.
    Field(v, "Version", Version, Need::Required);
    Field(v, "BigNumber", BigNumber);
    Field(v, "Precise", Precise);
    Field(v, "Motto", Motto);
    Field(v, "Span", Span);
    Field(v, "Enabled", Enabled);
    Field(v, "Flags", Flags);
    Field(v, "Words", Words);
    Field(v, "Rates", Rates);
    Field(v, "Qualities", Qualities);
    Field(v, "Buffs", Buffs);
    Field(v, "Specials", Specials);
    Field(v, "Offers", Offers);
    Field(v, "Affixes", Affixes);
    Field(v, "Templates", Templates);
    Field(v, "Ranges", Ranges);
    Field(v, "Names", Names);
    Field(v, "WeatherEffects", WeatherEffects);
    Field(v, "Boxes", Boxes);
    Field(v, "Events", Events);
}

const ConfigSchema& SampleSchema() {
    // Built on the first call and kept for the whole run, so references to it stay valid. A test
    // that wants an extra check adds it to a copy.
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        // The subtype names are the "$type" tags in the JSON. In the references, [] stands for
        // every element of a list, and the {0} marks a BoxId that names no row; UnlockIds has no
        // such exception, so a 0 there would have to exist in GiftConfig.
        s.Table<SampleItemConfig>(ConfigType::TalentConfig)
            .Table<SampleBoxConfig>(ConfigType::RewardBoxConfig)
            .Table<SampleBoxConfig>(ConfigType::GiftConfig)
            .Table<SampleEnvConfig>(ConfigType::EnvironmentConfig)
            .Table<SampleSharedConfig>(ConfigType::ShopConfig)
            .Subtype<SampleEvent, SampleEvent>("SampleEvent")
            .Subtype<SampleEvent, SampleTimedEvent>("SampleTimedEvent")
            .Refers(ConfigType::TalentConfig, "BaseItemList[].BoxId", ConfigType::RewardBoxConfig,
                    "BaseItemList[].Id", {0})
            .Refers(ConfigType::TalentConfig, "BaseItemList[].UnlockIds[]", ConfigType::GiftConfig,
                    "BaseItemList[].Id")
            .RequireKeys(ConfigType::RewardBoxConfig, "BaseItemList[].Id", {1, 3});
        return s;
    }();
    return schema;
}

std::string SampleFolder() {
    return engine::Paths::Join(engine::Paths::ContentDir(), "test/config");
}

}  // namespace config_tests
