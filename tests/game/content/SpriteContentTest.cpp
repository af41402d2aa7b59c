// The shipped sprites: every sprite name the game builds, from its tables and its own rules, is an
// address of the content catalog that loads as a sprite, and every listed sprite decodes.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/ApoEquipConfig.h"
#include "config/tables/ApoEquipData.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishData.h"
#include "config/tables/FishQuaData.h"
#include "config/tables/FishToolConfig.h"
#include "config/tables/FishToolData.h"
#include "config/tables/FishToolTypeData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/LastAffixConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "config/tables/RewardBoxData.h"
#include "config/tables/SuperEquipConfig.h"
#include "config/tables/TalentConfig.h"
#include "config/tables/TalentItemData.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeData.h"
#include "config/tables/TreeEnums.h"
#include "engine/content/Catalog.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResMgr.h"
#include "game/cards/CardLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/home/TreePanelEnums.h"
#include "game/mainui/ChangeIconAni.h"
#include "game/mainui/DeathTip.h"
#include "game/mainui/ProcessPara.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using json = nlohmann::json;
using Config::EnumNamesOf;

std::string ContentPath(const std::string& rel) {
    return engine::Paths::Join(engine::Paths::ContentDir(), rel);
}

const engine::Catalog& Shipped() {
    static const engine::Catalog catalog = [] {
        std::vector<std::string> errors;
        auto loaded = engine::Catalog::Load(ContentPath("catalog.json"), errors);
        EXPECT_TRUE(loaded) << ::testing::PrintToString(errors);
        return loaded ? *loaded : engine::Catalog();
    }();
    return catalog;
}

// What a load of `key` as a sprite would stumble on; empty when it finds one.
std::string Problem(const std::string& key) {
    const engine::Catalog& catalog = Shipped();
    for (int index : catalog.Locate(key)) {
        const engine::CatalogEntry& e = catalog.entries()[static_cast<std::size_t>(index)];
        if (e.type != "Sprite") continue;
        if (!engine::File::Exists(ContentPath(e.file))) return key + ": file " + e.file + " is missing";
        return {};
    }
    return key + ": no sprite in the catalog";
}

std::vector<std::string> Problems(const std::set<std::string>& keys) {
    std::vector<std::string> out;
    for (const std::string& key : keys)
        if (std::string p = Problem(key); !p.empty()) out.push_back(p);
    return out;
}

template <typename E>
int CountOf() {
    return static_cast<int>(EnumNamesOf(E{}).Names().size());
}

class SpriteContentTest : public game_test_support::GameTest {
protected:
    void TearDown() override {
        ConfigDataMgr::UnloadAll();
        GameTest::TearDown();
    }

    // The game's own tables, as the portrait and book rules read them.
    static void LoadTables() {
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(ContentPath("config"), errors))
            << ::testing::PrintToString(errors);
    }
};

TEST_F(SpriteContentTest, QualityRimsOfEveryQualityAndTheEmptySlot) {
    std::set<std::string> names{"ItemRim_None"};
    for (int q = 0; q < CountOf<Config::ItemQuality>(); ++q) names.insert("ItemRim_" + std::to_string(q));
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

TEST_F(SpriteContentTest, RewardIconsOfEveryKindStandPointAndBoxLevel) {
    std::set<std::string> names;
    for (int type = 0; type < CountOf<Config::RewardType>(); ++type)
        for (int sp = 0; sp < CountOf<Config::StandPoint>(); ++sp)
            for (int lv = 0; lv < CountOf<Config::RewardBoxLv>(); ++lv) {
                RewardLogic reward;
                reward.SetRewardType(static_cast<Config::RewardType>(type));
                reward.SetStandPoint(static_cast<Config::StandPoint>(sp));
                reward.SetBoxLv(lv);
                if (std::string icon = reward.GetIconPath(); !icon.empty()) names.insert(icon);
            }
    ASSERT_GT(names.size(), 10u);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// Every head a character can be drawn with: all heads below the account's portrait count, and the
// heads of the paid roles. Needs the tables loaded.
std::set<int> DrawableHeads() {
    std::set<int> heads;
    for (int n = 0; n < GeneralInfoLogic().RoleCount(); ++n) heads.insert(n);
    auto paying = ConfigDataMgr::GetConfig<Config::PayingRoleConfig>();
    EXPECT_TRUE(paying);
    if (paying)
        for (const auto& row : paying->BaseItemList) heads.insert(row->RoleNum);
    return heads;
}

// Portraits and card pictures of both sexes for every drawable head.
TEST_F(SpriteContentTest, PortraitsAndRolePicturesOfEveryDrawableHead) {
    LoadTables();
    const std::set<int> heads = DrawableHeads();

    std::set<std::string> names;
    for (Config::SexType sex : {Config::SexType::Female, Config::SexType::Male})
        for (int head : heads) {
            CharacterLogic character;
            character.SetCharacterSex(sex);
            character.SetHeadSymbol(head);
            names.insert(DeathTip::HeadPictureName(character));
            names.insert(CardLogic::PortraitName(character));
        }
    EXPECT_EQ(names.size(), heads.size() * 4);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// Books of every icon family the last affixes give (0 for an art without one), in all four bands.
TEST_F(SpriteContentTest, BookIconsOfEveryFamilyAndBand) {
    LoadTables();
    auto last = ConfigDataMgr::GetLastAffixConfig();
    ASSERT_TRUE(last);
    std::set<int> families{0};
    for (const auto& affix : last->LastAffixDatas) families.insert(affix.IconId);
    std::set<std::string> names{"SamsaraBook"};
    for (int family : families)
        for (int band = 0; band < 4; ++band)
            names.insert("Xinfa_" + std::to_string(family) + "_" + std::to_string(band));
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

TEST_F(SpriteContentTest, BothFramesOfEveryProcessIcon) {
    auto* ani = engine::GameObject::Create("Icon")->AddComponent<ChangeIconAni>();
    std::set<std::string> names;
    for (ProcessAniType type : {ProcessAniType::FindSect, ProcessAniType::LearnBook,
                                ProcessAniType::Sacrifice, ProcessAniType::Eat}) {
        ani->StartAni(type);
        ASSERT_EQ(ani->icons.size(), 2u);
        names.insert(ani->icons.begin(), ani->icons.end());
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// The main window's runner wears the player's own portrait number, so every drawable head runs.
TEST_F(SpriteContentTest, RunningFiguresOfBothSexesForEveryDrawableHead) {
    LoadTables();
    const std::set<int> heads = DrawableHeads();
    std::set<std::string> names;
    for (Config::SexType sex : {Config::SexType::Female, Config::SexType::Male})
        for (int head : heads)
            names.insert("RunCharacter_" + std::to_string(static_cast<int>(sex)) + "_" +
                         std::to_string(head));
    EXPECT_EQ(names.size(), heads.size() * 2);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// Every weather row names its small icon and its background, and the main window's own rule for
// the icon ("TianQi_" and the id) finds a picture for every id the weather draw can give.
TEST_F(SpriteContentTest, WeatherIconAndBackgroundOfEveryEnvironmentRow) {
    LoadTables();
    auto table = ConfigDataMgr::GetEnvironmentConfig();
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->BaseItemList.empty());
    std::set<std::string> names;
    std::vector<std::string> unnamed;
    for (const auto& row : table->BaseItemList) {
        ASSERT_TRUE(row);
        names.insert("TianQi_" + std::to_string(row->Id));
        if (row->Icon.empty())
            unnamed.push_back("row " + std::to_string(row->Id) + ": no Icon");
        else
            names.insert(row->Icon);
        if (row->IconAsset.AssetGUID().empty())
            unnamed.push_back("row " + std::to_string(row->Id) + ": no IconAsset");
        else
            names.insert(row->IconAsset.AssetGUID());
    }
    EXPECT_EQ(unnamed, std::vector<std::string>{});
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// Every tree of both language sets names its seedling, healthy and weak pictures, the navigation bar
// can tell a weak tree from a healthy one, and each reference finds a sprite.
TEST_F(SpriteContentTest, SeedlingHealthyAndWeakIconOfEveryTreeRow) {
    for (const char* folder : {"config", "config-foreign"}) {
        SCOPED_TRACE(folder);
        ConfigDataMgr::UnloadAll();
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(ContentPath(folder), errors))
            << ::testing::PrintToString(errors);
        auto table = ConfigDataMgr::GetTreeConfig();
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->BaseItemList.empty());
        std::set<std::string> names;
        std::vector<std::string> faults;
        for (const auto& row : table->BaseItemList) {
            ASSERT_TRUE(row);
            const std::string id = "row " + std::to_string(row->Id);
            const std::pair<const char*, const Config::AssetReferenceSpriteAsset*> icons[] = {
                {"SeedlingIconAsset", &row->SeedlingIconAsset},
                {"HealthyIconAsset", &row->HealthyIconAsset},
                {"WeakIconAsset", &row->WeakIconAsset}};
            for (const auto& [field, ref] : icons) {
                if (ref->AssetGUID().empty())
                    faults.push_back(id + ": no " + field);
                else if (!ref->RuntimeKeyIsValid())
                    faults.push_back(id + ": " + field + " is not a sprite reference");
                else
                    names.insert(ref->AssetGUID());
            }
            if (!row->HealthyIconAsset.AssetGUID().empty() &&
                row->HealthyIconAsset.AssetGUID() == row->WeakIconAsset.AssetGUID())
                faults.push_back(id + ": the weak picture is the healthy one");
        }
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_EQ(Problems(names), std::vector<std::string>{});
    }
}

using Rows = std::vector<std::pair<int, const Config::AssetReferenceSpriteAsset*>>;

// Each row's id and icon reference of one of a table's row lists.
template <typename Table, typename Owner, typename List>
Rows IconsOf(const std::shared_ptr<Table>& table, List Owner::*rows) {
    Rows out;
    if (table)
        for (const auto& row : (*table).*rows) out.emplace_back(row->Id, &row->IconAsset);
    return out;
}

// Every row of the tables whose icon the game shows straight from the row (talent tags, reward boxes,
// fish, equipment, herbs, elixirs, materials, super equipment, duel items, fish quality rims and fishing-tool
// frames) names a sprite reference that finds a sprite, in both language sets.
TEST_F(SpriteContentTest, IconOfEveryTalentRewardBoxFishAndItemRow) {
    const std::pair<const char*, std::function<Rows()>> tables[] = {
        {"TalentConfig",
         [] { return IconsOf(ConfigDataMgr::GetTalentConfig(), &Config::TalentConfig::Talents); }},
        {"RewardBoxConfig",
         [] { return IconsOf(ConfigDataMgr::GetRewardBoxConfig(), &Config::RewardBoxConfig::BaseItemList); }},
        {"FishConfig",
         [] { return IconsOf(ConfigDataMgr::GetFishConfig(), &Config::FishConfig::BaseItemList); }},
        {"EquipConfig",
         [] { return IconsOf(ConfigDataMgr::GetEquipConfig(), &Config::EquipConfig::EquipItamDatas); }},
        {"HerbConfig",
         [] { return IconsOf(ConfigDataMgr::GetHerbConfig(), &Config::HerbConfig::BaseItemList); }},
        {"ElixirConfig",
         [] { return IconsOf(ConfigDataMgr::GetElixirConfig(), &Config::ElixirConfig::BaseItemList); }},
        {"MaterialConfig",
         [] { return IconsOf(ConfigDataMgr::GetMaterialConfig(), &Config::MaterialConfig::BaseItemList); }},
        {"SuperEquipConfig",
         [] {
             return IconsOf(ConfigDataMgr::GetSuperEquipConfig(), &Config::SuperEquipConfig::BaseItemList);
         }},
        {"ApoEquipConfig",
         [] { return IconsOf(ConfigDataMgr::GetApoEquipConfig(), &Config::ApoEquipConfig::BaseItemList); }},
        // The bag picture of each fish, each quality band's rim (by band) and each tool level's frame (by
        // tool and level).
        {"FishConfig IconInBag",
         [] {
             Rows out;
             for (const auto& fish : ConfigDataMgr::GetFishConfig()->BaseItemList)
                 out.emplace_back(fish->Id, &fish->IconInBag);
             return out;
         }},
        {"FishConfig QuaDatas",
         [] {
             Rows out;
             for (const auto& band : ConfigDataMgr::GetFishConfig()->QuaDatas)
                 out.emplace_back(static_cast<int>(band.Quality), &band.Icon);
             return out;
         }},
        {"FishToolConfig",
         [] {
             Rows out;
             for (const auto& tool : ConfigDataMgr::GetFishToolConfig()->BaseItemList)
                 for (const auto& level : tool->ToolDatas)
                     out.emplace_back(static_cast<int>(tool->ToolType) * 100 + level->Lv, &level->RimIcon);
             return out;
         }},
    };
    for (const char* folder : {"config", "config-foreign"}) {
        SCOPED_TRACE(folder);
        ConfigDataMgr::UnloadAll();
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(ContentPath(folder), errors))
            << ::testing::PrintToString(errors);
        for (const auto& [table, rowsOf] : tables) {
            SCOPED_TRACE(table);
            const Rows rows = rowsOf();
            EXPECT_FALSE(rows.empty());
            std::set<std::string> names;
            std::vector<std::string> faults;
            for (const auto& [id, ref] : rows) {
                const std::string where = "row " + std::to_string(id);
                if (ref->AssetGUID().empty())
                    faults.push_back(where + ": no IconAsset");
                else if (!ref->RuntimeKeyIsValid())
                    faults.push_back(where + ": IconAsset is not a sprite reference");
                else
                    names.insert(ref->AssetGUID());
            }
            EXPECT_EQ(faults, std::vector<std::string>{});
            EXPECT_EQ(Problems(names), std::vector<std::string>{});
        }
    }
}

// The talent tag and the detail panel ask the talent itself for its icon: every shipped talent's arrives.
TEST_F(SpriteContentTest, EveryTalentsIconArrivesThroughTheTalent) {
    LoadTables();
    testing_support::TempDir data;
    engine::Paths::SetDataDir(data.path());
    engine::Content::Reset();
    auto init = engine::Content::Initialize();
    for (int i = 0; i < 600 && !init.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    std::vector<int> blank;
    for (const auto& row : ConfigDataMgr::GetTalentConfig()->Talents) {
        auto talent = std::make_shared<TalentItemLogic>();
        talent->Init(*row);
        auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        bool arrived = false;
        talent->SetIconHelp(image, [&] { arrived = true; });
        for (int i = 0; i < 600 && !arrived; ++i) Frames(1);
        if (!image->sprite()) blank.push_back(row->Id);
    }
    EXPECT_EQ(blank, std::vector<int>{});
    engine::Content::Reset();
}

// Pictures set through the language switch exist in both variants, plain and localized.
TEST_F(SpriteContentTest, LocalizedPicturesInEveryLanguageVariant) {
    std::set<std::string> names;
    for (const char* base : {"BiaoTi_ChooseSave", "Btn_ChuanGongShi", "OffLine_MianBan", "BiaoTi_Tree"})
        for (bool needLoc : {false, true}) names.insert(ResMgr::LocalizedSpritePath(base, needLoc));
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// The slot tiles, level badges and quality frames the forms name, for every band and quality.
TEST_F(SpriteContentTest, SlotTilesBadgesAndQualityFrames) {
    std::set<std::string> names{"HeadBkg_Red", "HeadBkg_White", "Head_Unknown", "Tree_0_0"};
    for (int band = 0; band < 4; ++band) names.insert("LvIcon_" + std::to_string(band));
    const auto& qualities = EnumNamesOf(Config::ItemQuality{});
    for (int q = 0; q < CountOf<Config::ItemQuality>(); ++q) {
        names.insert("TalentRim_" + std::to_string(q));
        names.insert("XinfaQuality_" + std::to_string(q));
        names.insert("LV_" + std::string(qualities.NameOf(q)));
    }
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// The three layers of the main window and the two decor pictures of the navigation bar, for every
// landscape: the starting one and the six the mountain change draws from.
TEST_F(SpriteContentTest, MountainLayersAndDecorOfEveryLandscape) {
    std::set<std::string> names;
    for (const char* kind : {"Normal", "Chun", "Xia", "Qiu", "Dong", "HuoShan", "Zi"})
        for (const char* prefix : {"shan1_", "shan2_", "shan3_", "shan_", "qianduan_"})
            names.insert(std::string(prefix) + kind);
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(Problems(names), std::vector<std::string>{});
}

// The faces of the navigation bar, the shortcut row above the notes and the settings button, by the
// names their templates give; each is square so it keeps its shape in its square slot.
TEST_F(SpriteContentTest, IconsOfTheBarTheShortcutRowAndTheSettingsButton) {
    const std::vector<std::string> names{
        "NavIcon_Practice", "NavIcon_Main",  "NavIcon_Mission", "NavIcon_Sect", "NavIcon_Social",
        "UpBtn_Shop",       "UpBtn_Home",    "UpBtn_Sacrifice", "UpBtn_Hang",   "UpBtn_PetInfo",
        "UpBtn_Tree",       "UpBtn_Archery", "Btn_Setting"};
    EXPECT_EQ(Problems({names.begin(), names.end()}), std::vector<std::string>{});
    for (const std::string& name : names) {
        for (int index : Shipped().Locate(name)) {
            const engine::CatalogEntry& e = Shipped().entries()[static_cast<std::size_t>(index)];
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(engine::File::ReadAll(ContentPath(e.file), bytes)) << e.file;
            auto texture = engine::Texture2D::FromPngBytes(bytes, e.file);
            ASSERT_TRUE(texture) << e.file;
            EXPECT_EQ(texture->width(), texture->height()) << name;
        }
    }
}

// Width and height of the picture a sprite name loads; (0, 0) when it does not decode.
std::pair<int, int> SizeOf(const std::string& name) {
    for (int index : Shipped().Locate(name)) {
        const engine::CatalogEntry& e = Shipped().entries()[static_cast<std::size_t>(index)];
        if (e.type != "Sprite") continue;
        std::vector<uint8_t> bytes;
        if (!engine::File::ReadAll(ContentPath(e.file), bytes)) return {0, 0};
        auto texture = engine::Texture2D::FromPngBytes(bytes, e.file);
        if (!texture) return {0, 0};
        return {texture->width(), texture->height()};
    }
    return {0, 0};
}

// The home window's element tags and harvest tips, the tree window's top bands, choice cards and state
// badges, and the sect candidate rows with their rank badges, by the names those forms build from their
// enums. Tags and badges are drawn into square slots, so a wide one would come out squashed.
TEST_F(SpriteContentTest, PicturesOfTheHomeAndTreeWindowsAndTheSectRows) {
    std::set<std::string> square;
    const auto& elements = EnumNamesOf(Config::ElementType{});
    for (int e = 0; e < CountOf<Config::ElementType>(); ++e) square.insert(std::string(elements.NameOf(e)));
    const auto& states = EnumNamesOf(Config::TreeStateType{});
    for (int t = 0; t < CountOf<Config::TreeStateType>(); ++t)
        square.insert("TreeState_" + std::string(states.NameOf(t)));
    for (int lv = 0; lv < CountOf<Config::SectLv>(); ++lv) square.insert("SectLevel_" + std::to_string(lv));
    EXPECT_EQ(square.size(), 5u + 8u + 5u);

    std::set<std::string> names = square;
    for (TreePanelState state : {TreePanelState::TreeInfo, TreePanelState::Bury})
        names.insert("TreeTopRim_" + std::to_string(static_cast<int>(state)));
    for (const char* prefix : {"HarvestTipRim_", "OptionPanel_", "PreTreeRim_"})
        for (int look : {0, 1}) names.insert(prefix + std::to_string(look));
    EXPECT_EQ(Problems(names), std::vector<std::string>{});

    for (const std::string& name : square) {
        const auto [w, h] = SizeOf(name);
        EXPECT_GT(w, 0) << name;
        EXPECT_EQ(w, h) << name;
    }
}

// Sprite references of table rows (by GUID) and sprite names of form templates, wherever they are set.
class SpriteReferenceTest : public ::testing::TestWithParam<const char*> {};

void CollectReferences(const json& node, const std::set<std::string>& keys, std::set<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (keys.count(it.key()) && it->is_string() && !it->get<std::string>().empty())
                out.insert(it->get<std::string>());
            CollectReferences(*it, keys, out);
        }
    } else if (node.is_array()) {
        for (const json& child : node) CollectReferences(child, keys, out);
    }
}

TEST_P(SpriteReferenceTest, EveryReferenceResolves) {
    const std::string folder = GetParam();
    // Template images name sprites by "sprite"; table rows by their sprite-reference fields.
    const std::set<std::string> keys =
        folder == "ui" ? std::set<std::string>{"sprite"}
                       : std::set<std::string>{"IconAsset",        "Icon",         "WholeBody",
                                               "RimIcon",          "PartIcon",     "MainIcon",
                                               "IconBkg",          "IconInBag",    "SeedlingIconAsset",
                                               "HealthyIconAsset", "WeakIconAsset"};
    std::vector<std::string> files = engine::File::ListFiles(ContentPath(folder));
    ASSERT_FALSE(files.empty()) << folder;
    std::vector<std::string> problems;
    for (const std::string& file : files) {
        std::string text;
        ASSERT_TRUE(engine::File::ReadText(ContentPath(folder + "/" + file), text)) << file;
        json root = json::parse(text, nullptr, false);
        if (root.is_discarded()) continue;  // not ours to judge here
        std::set<std::string> refs;
        CollectReferences(root, keys, refs);
        for (const std::string& p : Problems(refs)) problems.push_back(folder + "/" + file + ": " + p);
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Folders, SpriteReferenceTest, ::testing::Values("config", "config-foreign", "ui"));

// The cache keeps a preloaded sprite under its asset name and a requested one under its address: the
// two must agree, and the picture must decode at a size a 1080 by 1920 screen can use.
TEST(SpriteCatalogTest, EverySpriteDecodesAndIsNamedByItsAddress) {
    int sprites = 0;
    for (const engine::CatalogEntry& e : Shipped().entries()) {
        if (e.type != "Sprite") continue;
        ++sprites;
        EXPECT_EQ(e.Name(), e.address) << e.file;
        EXPECT_TRUE(e.HasLabel("Sprite")) << e.address;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(engine::File::ReadAll(ContentPath(e.file), bytes)) << e.file;
        auto texture = engine::Texture2D::FromPngBytes(bytes, e.file);
        ASSERT_TRUE(texture) << e.file;
        EXPECT_GT(texture->width(), 0) << e.file;
        EXPECT_LE(texture->width(), 1080) << e.file;
        EXPECT_LE(texture->height(), 1920) << e.file;
    }
    EXPECT_GT(sprites, 0);
}

// The way the game asks for one: by name through the content system, on a later frame.
TEST_F(SpriteContentTest, ASpriteLoadsByItsNameThroughTheContentSystem) {
    testing_support::TempDir data;
    engine::Paths::SetDataDir(data.path());
    engine::Content::Reset();
    auto init = engine::Content::Initialize();
    for (int i = 0; i < 600 && !init.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(init.IsCompletedSuccessfully());

    auto load = engine::Content::LoadAssetAsync<engine::Sprite>("HeadPicture_1_32");
    for (int i = 0; i < 600 && !load.IsDone(); ++i) Frames(1);
    ASSERT_TRUE(load.Result());
    EXPECT_EQ(load.Result()->name(), "HeadPicture_1_32");
    load.Release();
    engine::Content::Reset();
}

}  // namespace
}  // namespace Halvoran
