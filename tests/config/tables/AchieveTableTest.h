#pragma once
// The fixture of the achievement, card and festival queries: the group's tables, a fake card maker that
// hands out characters of known professions, and the character templates the card makers pick from.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigStore.h"
#include "config/tables/AchieveTables.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/ICardMakerContext.h"
#include "config/tables/ICardRole.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

struct FakeCardRole : Halvoran::Config::ICardRole {
    std::string name = "林青";
    int32_t professionId = 1;
    int32_t cloudLv = 2;
    int32_t highLv = 7;
    Halvoran::Config::SexType sex = Halvoran::Config::SexType::Male;
    int32_t headSymbol = 12;

    std::string Name() const override { return name; }
    int32_t ProfessionId() const override { return professionId; }
    int32_t CloudLv() const override { return cloudLv; }
    int32_t HighLv() const override { return highLv; }
    Halvoran::Config::SexType Sex() const override { return sex; }
    int32_t HeadSymbol() const override { return headSymbol; }
};

// Spawns a copy of `next` for every template and notes the templates asked for.
class FakeCardMaker : public Halvoran::Config::ICardMakerContext {
public:
    FakeCardMaker() { Install(this); }
    ~FakeCardMaker() override {
        if (Current() == this) Install(nullptr);
    }
    FakeCardMaker(const FakeCardMaker&) = delete;
    FakeCardMaker& operator=(const FakeCardMaker&) = delete;

    std::unique_ptr<Halvoran::Config::ICardRole> SpawnCharacter(
        const Halvoran::Config::CharacterTemplateData& data) override {
        templates.push_back(data.Id);
        return std::make_unique<FakeCardRole>(next);
    }

    FakeCardRole next;
    std::vector<int32_t> templates;
};

class AchieveTableTest : public TableGroupTest<&Halvoran::Config::RegisterAchieveTables> {
protected:
    // Character templates of these ids, straight into the store.
    static void RegisterTemplates(const std::vector<int32_t>& ids) {
        auto table = std::make_shared<CharacterTemplateConfig>();
        for (int32_t id : ids) {
            CharacterTemplateData row;
            row.Id = id;
            table->Datas.push_back(row);
        }
        ConfigStore::Register(ConfigType::CharacterTemplateConfig, table);
    }

    FakeCardMaker maker;
};

}  // namespace config_tests
