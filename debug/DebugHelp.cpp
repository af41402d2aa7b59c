/*
 * Runs a testers' panel whose buttons, dropdowns and input fields act directly on the running
 * game: the player, the bag, the sect, battles, cards and saved preferences. InstallField binds
 * the controls kept as members, which has to happen before OnInit calls its Init methods, because
 * some of them fill dropdowns at once. The Init methods attach handlers, mostly to buttons found
 * by name, and a handler reads its input and fetches the current player at the moment of the
 * click. Handlers commonly do nothing when an object they need is absent, and some post a message
 * so that another panel updates itself or does the work.
 */
#include "debug/DebugHelp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/ApoEquipConfig.h"
#include "config/tables/CardEnums.h"
#include "config/tables/CardItemData.h"
#include "config/tables/CardLevelPart.h"
#include "config/tables/CardSkillItemData.h"
#include "config/tables/FishToolData.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/RelationshipType.h"
#include "config/tables/RoamEventConfig.h"
#include "config/tables/SectEnums.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/ads/AdsComponent.h"
#include "framework/ads/AdsPlatform.h"
#include "framework/core/CoreMain.h"
#include "framework/core/build/BuildConfiguration.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/archery/BowFragEventController.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleTypes.h"
#include "game/cards/CardBattle.h"
#include "game/cards/CardLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/character/NpcLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/MaterialLogic.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/platform/AdConfig.h"
#include "game/player/CloudGameTable.h"
#include "game/player/PlayerCardBattle.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

using Config::RelationshipType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

namespace {

// These are lookup keys and not texts: GS turns each into the text to show at the time of use. The
// text of kYearsKey also serves as a pattern for Format, which puts the years where it has {0}.
constexpr const char* kYearsKey = "[DebugHelpLogic.e3d145032b060eca4799821edc79460f]";
constexpr const char* kNoSectKey = "[DebugHelpLogic.b8b98859e41f1907be0da79c7bfdc2ad]";
constexpr const char* kSectTopKey = "[DebugHelpLogic.33785d7c4dd9c281a8d9859d8c113108]";
constexpr const char* kNoFesMissionKey = "[DebugHelpLogic.1e8b6b343e77a6c655f19949e48d6b37]";
constexpr const char* kGreatEventUndoKey = "[DebugHelpLogic.e425a1159d4650ee17bb280a7e25e3da]";
constexpr const char* kAllBowFragsKey = "[DebugHelpLogic.6b06b5c5452d69408e3518f500c342c3]";
constexpr const char* kResetBowFragsKey = "[DebugHelpLogic.752cf62e82507246082f3bd12eb59d6d]";
constexpr const char* kCardWinKey = "[DebugHelpLogic.28a817fa9e2ac230040aecb49ad15e10]";
constexpr const char* kApoTopKey = "[DebugHelpLogic.5a0643fb476df535164675cf564eb83d]";
constexpr const char* kAimApoEventKey = "[DebugHelpLogic.fa6734233da3bbd2499458339810e5ac]";
constexpr const char* kCancelApoEventKey = "[DebugHelpLogic.7ffe4325e18ad502a35779a30bc1d9ac]";
constexpr const char* kCreationOnlyKey = "[DebugHelpLogic.4c619d9ecde18dbcf57ee461dd32f309]";

std::string GS(const std::string& key) {
    return GameText::GS(key);
}

// Replaces the first {0} only, so "a {0} b" with "5" gives "a 5 b". A pattern without the mark
// comes back unchanged and the value is dropped.
std::string Format(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// A whole number as the panel writes it: no decimals for whole values.
std::string Number(double v) {
    // The bound keeps the cast within the range of long long; below it 12.0 is written as "12".
    // Larger values take the path below.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    // to_string writes six decimals, so 2.5 arrives as "2.500000" and loses its trailing zeros.
    // The dot stops the loop, which keeps it from eating the zeros of the whole part.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // A tiny value such as 0.0000001 has become "0." by now, and dropping the dot leaves "0".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The message carries a TipPara by value inside the any, so a receiver has to cast to exactly that
// type.
void ShowToast(const std::string& text, bool noted) {
    TipPara para;
    para.SetInfo(text).SetNeedNote(noted);
    Post("TipPanelShowTip", std::any(para));
}

// Asked for anew at each use and not stored, because the panel is already open at the title page.
// Callers have to be ready for null.
std::shared_ptr<PlayerLogic> Player() {
    return PlayerLogic::Current();
}

// A control that could not be bound reads as empty text, which ParseDecimal and ParseWhole both
// refuse.
std::string FieldText(engine::InputField* field) {
    return field ? field->text() : std::string();
}

// The player's sect, or the toast that there is none.
std::shared_ptr<SectLogic> SectOrToast() {
    const auto player = Player();
    // Having no player at all ends silently; the toast is for a player without a sect. Callers
    // only need to stop on null.
    if (!player) return nullptr;
    if (!player->SectLogic()) {
        ShowToast(GS(kNoSectKey), true);
        return nullptr;
    }
    return player->SectLogic();
}

// The refresh message follows the adding, so that the bag redraws its slots with the new item
// already in it.
void GiveToBag(const std::shared_ptr<ItemLogic>& item) {
    const auto player = Player();
    if (!player || !item) return;
    player->AddItem(item, false, true, true);
    Post("AirBagRefreshSlotInfo");
}

// An equipment row as a new item, worn as every equipment put into the bag.
std::shared_ptr<EquipItemLogic> MakeEquip(const Config::EquipItemData& row) {
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(row);
    return equip;
}

// An id without a row gives nothing, which is why the callers may pass a dropdown position or a
// random number straight in.
void GiveSuperEquip(int id) {
    const auto player = Player();
    const auto row = ConfigDataMgr::GetSuperEquipById(id);
    if (!player || !row) return;
    auto equip = MakeEquip(*row);
    // The player gets the item before its effect starts. TakeEffect is given a raw pointer, and
    // the shared pointer held in this function keeps the player alive during the call.
    player->GetSuperEquip(equip);
    equip->TakeEffect(player.get(), true);
}

// A card of the default pack, of the spawned character's type or the one given (with only the given skill),
// into the account's collection. Tables that cannot make one are logged and give nothing.
void GiveCard(Config::CardType type, const std::shared_ptr<Config::CardSkillItemData>& skill = nullptr) {
    // The card goes to GeneralInfoLogic and not to the player, so this instance is the only thing
    // that has to exist.
    if (!GeneralInfoLogic::HasInstance()) return;
    auto card = std::make_shared<CardLogic>();
    // Both the drawing of the row and the card's Init stand inside the try. The card is added only
    // after both have succeeded, so a half-made one never reaches the collection.
    try {
        auto row =
            ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, type, false, Config::CardLevel::Fan);
        if (!row) return;
        if (skill) {
            // The drawn skills are replaced as a whole, and the type is set to the chosen one so
            // that the card and its skill belong together.
            row->CardSkillDatas = {skill};
            row->Type = type;
        }
        card->Init(*row, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DebugHelp: no card made: ") + e.what());
        return;
    }
    GeneralInfoLogic::Instance()->AddCard(card);
}

// A dropdown's options, all at once, the first one shown.
void Fill(engine::Dropdown* dropdown, const std::vector<std::string>& names) {
    // Clearing first makes a refill replace the old options instead of adding to them, which
    // ChooseCardType relies on. The dropdown has to be bound, as it is used without a test.
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->RefreshShownValue();
}

// The `Name` of every row of a table, in table order.
template <typename Table>
std::vector<std::string> RowNames(const Table& table) {
    // A missing table gives an empty list. Null rows are left out, so a position in the dropdown
    // equals the row's place in the table as long as no row is null.
    std::vector<std::string> names;
    if (table)
        for (const auto& row : table->BaseItemList)
            if (row) names.push_back(row->Name);
    return names;
}

}  // namespace

// -1 means that no event is aimed at; other values are positions in the event dropdown. Being
// static, the choice does not belong to a single form instance.
int DebugHelp::AimApoEvent = -1;

// RegisterAll calls this before it installs the step that opens the form by its name.
void DebugHelp::RegisterType() {
    UIFormType::Register<DebugHelp>();
}

// The number is written to value only on success, so a caller's default survives bad input. Signs
// are left to the callers: "-3" is accepted here, and ChangeSpeed and ChangeYears refuse it
// themselves.
bool DebugHelp::ParseDecimal(const std::string& text, double& value) {
    // strtod would skip leading blanks; the field takes the number alone.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must use up the whole text, so "12x" fails. strtod also accepts "inf" and "nan"
    // and turns "1e999" into infinity, and the finite test turns these away.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool DebugHelp::ParseWhole(const std::string& text, int& value) {
    int v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus but no plus, so the plus is stepped over and "+12" reads as 12.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // "1.5" stops at the dot and fails the end test, while "99999999999" does not fit an int and
    // comes back with an error code. In both cases value keeps what it held.
    if (text.empty() || ec != std::errc() || ptr != last) return false;
    value = v;
    return true;
}

// Looks for the control below the kContent path. A missing object or component is logged and gives
// null, which On passes over, so a control absent from the template costs its own function and not
// the rest of the panel.
template <typename C>
C* DebugHelp::Control(const char* name) const {
    engine::GameObject* root = this->EngineObject();
    engine::GameObject* child = root ? root->Find(std::string(kContent) + name) : nullptr;
    C* found = child ? child->GetComponent<C>() : nullptr;
    if (!found) engine::Log::Error(std::string("DebugHelp: no control ") + name + " in the panel's template");
    return found;
}

void DebugHelp::On(engine::Button* button, std::function<void(DebugHelp&)> action) {
    if (!button) return;
    // The listener holds the form weakly, since a strong pointer would let a button's listener
    // keep the form alive. The form must already be owned by a shared pointer here; otherwise this
    // stays empty and clicks do nothing.
    std::weak_ptr<UIBase> self = weak_from_this();
    button->onClick().AddListener([self, action = std::move(action)] {
        // The form may be gone by the time of the click, or marked destroyed while something still
        // holds it; the action runs in neither case. The cast is needed because the weak pointer
        // is to the base class.
        if (auto form = std::dynamic_pointer_cast<DebugHelp>(self.lock()))
            if (!form->IsDestroyed()) action(*form);
    });
}

void DebugHelp::On(const char* name, std::function<void(DebugHelp&)> action) {
    On(Control<engine::Button>(name), std::move(action));
}

// The paths have to match the object names in the panel's template. Only controls needed as
// members are bound here; plain buttons are looked up by name when their handler is attached.
void DebugHelp::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_btnDebugButton, "btnDebug");
    Bind(m_DebugPanelRectTransform, "DebugPanel");
    Bind(m_ClickCountText, "DebugPanel/ClickCount");
    Bind(m_ClickSpeedInputField, "DebugPanel/ClickSpeed");
    Bind(m_RefreshClickSpeedButton, "DebugPanel/ClickSpeed/RefreshClickSpeed");
    Bind(m_SpeedUpInputField, "DebugPanel/SpeedUp");
    Bind(m_RefreshSpeedButton, "DebugPanel/SpeedUp/RefreshSpeed");
    Bind(m_SpeedUpYearsInputField, "DebugPanel/SpeedUpYears");
    Bind(m_RefreshYearButton, "DebugPanel/SpeedUpYears/RefreshYear");
    Bind(m_VersionText, "DebugPanel/Version");
    Bind(m_ContentRectTransform, "DebugPanel/ScrollView/Viewport/Content");
    // The controls of the scroll list share this prefix, the same one that Control puts before its
    // names.
    const std::string c = kContent;
    Bind(m_BoxLvDropdownDropdown, c + "BoxLvDropdown");
    Bind(m_SEquipIdDropdown, c + "SEquipId");
    Bind(m_NormalEquipIdDropdown, c + "NormalEquipId");
    Bind(m_ApoEquipIdDropdown, c + "ApoEquipId");
    Bind(m_ApoEventIdDropdown, c + "ApoEventId");
    Bind(m_AimCardTypeDropdown, c + "AimCardType");
    Bind(m_AimSkillIdDropdown, c + "AimSkillId");
    Bind(m_SectEventIdInputInputField, c + "SectEventIdInput");
    Bind(m_CloudLvInputInputField, c + "CloudLvInput");
}

// Handlers are added and never removed, so this should run once per form. A second run would make
// each click act twice, and a button that flips a state would undo itself.
void DebugHelp::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    // Over every form, so the toggle is always within reach.
    PinSortingOrder(kSortingOrder);
    On(m_btnDebugButton, [](DebugHelp& f) { f.Toggle(); });
    InitBattles();
    On("SetDebugger", [](DebugHelp&) {
        // The framework's overlay of logs and windows, where this build has one.
        engine::GameObject* framework = engine::GameObject::FindByName("CorvaneFramework");
        engine::GameObject* debugger = framework ? framework->Find("Debugger") : nullptr;
        if (debugger) debugger->SetActive(!debugger->activeSelf());
    });
    InitConsumables();
    InitClick();
    InitSpeedUp();
    InitChangeGetInc();
    InitChangeTime();
    InitContinueLife();
    InitElixirAndHerb();
    InitExpLimit();
    InitInspiration();
    InitTransitions();
    InitMaterial();
    InitSectContribution();
    InitAudio();
    InitBag();
    InitRenown();
    InitChangeSurvive();
    InitFindPet();
    InitGetEquip();
    InitGetAd();
    InitDeletePrefsData();
    InitAddFriendExp();
    InitClearFriends();
    InitCreateRewardBox();
    InitGetSectDetails();
    InitTriggerSectEvent();
    InitGetSectBuildPoints();
    InitBecomeSectLeader();
    InitRoamDialog();
    InitFishing();
    InitResetRoamMap();
    InitGetCanRoamTime();
    InitRefreshNPCTransaction();
    InitRefreshDBMissionDaily();
    InitDebugRefreshTalent();
    SetText(m_VersionText, "v. " + engine::Application::version());
    InitApoPart();
    On("GetTrophy", [](DebugHelp&) {
        if (GeneralInfoLogic::HasInstance()) GeneralInfoLogic::Instance()->GetTrophy(50);
    });
    InitGotBowFrag();
    InitGreatEvent();
    InitGetAllBowFrag();
    InitArriveApoTopNext();
    InitCloudGame();
    InitCardRelatived();
    InitPayingRole();
    InitCopySave();
}

// An unbound panel counts as hidden.
bool DebugHelp::PanelShown() const {
    return m_DebugPanelRectTransform && m_DebugPanelRectTransform->gameObject()->activeSelf();
}

// The click count is read only when the panel is being shown, so the number is a snapshot and does
// not rise while the panel stays open. Without a player the text is left as it was.
void DebugHelp::Toggle() {
    engine::GameObject* panel = m_DebugPanelRectTransform->gameObject();
    const bool show = !panel->activeSelf();
    SetActive(panel, show);
    if (!show) return;
    if (const auto player = Player()) SetText(m_ClickCountText, std::to_string(player->ClickCount()));
}

// ---- the frame: click, speed, years ----

void DebugHelp::SetClickSpeed() {
    double v = 0;
    const auto player = Player();
    // Blank or malformed text leaves the rate alone. Any finite number is passed on, zero and
    // negative ones included.
    if (!player || !ParseDecimal(FieldText(m_ClickSpeedInputField), v)) return;
    player->SetClickRate(static_cast<float>(v));
}

void DebugHelp::ChangeSpeed() {
    double v = 0;
    // Zero is accepted and a negative speed is refused. The text is parsed before the instance is
    // looked at, and a failure of either ends without a toast.
    if (!ParseDecimal(FieldText(m_SpeedUpInputField), v) || v < 0 || !GameMgr::HasInstance()) return;
    GameMgr::Instance()->ChangeSpeedUp(static_cast<float>(v));
}

void DebugHelp::ChangeYears() {
    double years = 0;
    const auto player = Player();
    if (!player || !ParseDecimal(FieldText(m_SpeedUpYearsInputField), years) || years < 0) return;
    player->RefreshAttrByYear(static_cast<float>(years), false);
    // Number keeps the toast short: 10 years appear as "10" and 2.5 years as "2.5".
    ShowToast(Format(GS(kYearsKey), Number(years)), true);
}

// This only switches on; a second click does not switch it off again.
void DebugHelp::ChangeGetInc() {
    if (GameMgr::HasInstance()) GameMgr::Instance()->SetCanGetPracticeInc(true);
}

// Sets the life time to the current limit and leaves the limit itself unchanged.
void DebugHelp::ContinueLife() {
    if (const auto player = Player()) player->SetLifeTime(player->LifeTimeLimit());
}

// Types other than Money are dropped silently, so a button for another type needs its own branch
// here first.
void DebugHelp::AddConsumables(Config::ConsumableType type, double value) {
    const auto player = Player();
    if (!player || type != Config::ConsumableType::Money) return;
    player->AddMoney(value);
}

void DebugHelp::InitConsumables() {
    On("btnGetMoney", [](DebugHelp& f) { f.AddConsumables(Config::ConsumableType::Money, 10000000); });
}

void DebugHelp::InitClick() {
    isFirstPracticeTip = false;
    On(m_RefreshClickSpeedButton, [](DebugHelp& f) { f.SetClickSpeed(); });
    On("btnChangePraTip", [](DebugHelp& f) { f.isFirstPracticeTip = !f.isFirstPracticeTip; });
}

void DebugHelp::InitSpeedUp() {
    On(m_RefreshSpeedButton, [](DebugHelp& f) { f.ChangeSpeed(); });
    On(m_RefreshYearButton, [](DebugHelp& f) { f.ChangeYears(); });
}

void DebugHelp::InitChangeGetInc() {
    On("btnChangeGetInc", [](DebugHelp& f) { f.ChangeGetInc(); });
}

// Sets one fixed state, so repeated clicks change nothing further.
void DebugHelp::InitChangeTime() {
    On("btnChangeTime", [](DebugHelp&) {
        if (GameMgr::HasInstance()) GameMgr::Instance()->ChangeTimeState(TimeState::Normal);
    });
}

void DebugHelp::InitContinueLife() {
    On("ContinueLife", [](DebugHelp& f) { f.ContinueLife(); });
    // Flips the lock by reading the player's present state, so it stays right when something else
    // has changed the lock in between.
    On("LockLife", [](DebugHelp&) {
        if (const auto player = Player()) player->SetIsLockLife(!player->IsLockLife());
    });
}

void DebugHelp::InitExpLimit() {
    On("RefreshExpLimit", [](DebugHelp&) {
        if (const auto player = Player()) player->SetExpLimit();
    });
}

void DebugHelp::InitRenown() {
    On("GetRenown", [](DebugHelp&) {
        // Adds to what the player has: 250 becomes 1250.
        if (const auto player = Player()) player->SetRenown(player->Renown() + 1000);
    });
}

// Both flags start as on by assumption; the state of the audio source is not read.
void DebugHelp::InitAudio() {
    hasBgm = true;
    hasClickAudio = true;
    // The flag is the state that counts: it is flipped first and then applied to the source. The
    // source is looked up on the main camera at each click, and without one only the flag changes.
    On("ChangeBgm", [](DebugHelp& f) {
        f.hasBgm = !f.hasBgm;
        engine::Camera* camera = engine::Camera::main();
        auto* music = camera ? camera->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
        if (music) music->SetEnabled(f.hasBgm);
    });
    On("ChangeClickAudio", [](DebugHelp& f) { f.hasClickAudio = !f.hasClickAudio; });
}

// Clears every stored preference and not just those of this panel, without asking for
// confirmation.
void DebugHelp::InitDeletePrefsData() {
    On("DeletePrefs", [](DebugHelp&) {
        engine::PlayerPrefs::DeleteAll();
        engine::Log::Debug("the preferences were cleared");
    });
}

void DebugHelp::InitCopySave() {
    // The layout's save button: the current life saved at once.
    On("SaveGame", [](DebugHelp&) {
        // The profile is saved only while there is a player, as there is no current life to store
        // otherwise.
        if (Player() && ProfileMgr::HasInstance()) ProfileMgr::Instance()->Save();
    });
}

// ---- battles ----

void DebugHelp::InitBattles() {
    // Makes the click handler for one battle type. The type is captured by value, because the
    // parameter is gone long before the click comes.
    auto battle = [](BattleHelpType type) {
        return [type](DebugHelp&) {
            // The battle manager is made on its first battle, as a battle event makes it.
            BattleMgr* battles = Player() ? BattleMgr::Instance() : nullptr;
            // The practice level is drawn at the click, so starting the same battle type again can
            // bring another level.
            if (battles) battles->BeginBattleByTypeAndLv(type, ConfigDataMgr::GetRandPracticeLv());
        };
    };
    On("btnCombo", battle(BattleHelpType::Combo));
    On("btnPress", battle(BattleHelpType::Press));
    On("btnDance", battle(BattleHelpType::Dance));
    On("btnClick", battle(BattleHelpType::Click));
    // This button and the next only post a message; the change itself is left to whoever receives
    // it.
    On("btnAddSkill", [](DebugHelp&) { Post("BattleWndSpawnSkillUIRand"); });
    On("btnRemoveSkill", [](DebugHelp&) { Post("BattleWndRemoveAllSkill"); });
    On("btnSpawnEquip", [](DebugHelp&) {
        const auto player = Player();
        if (!player || !GameMgr::HasInstance()) return;
        // The equipment is made before the refresh is posted, so the redrawn slots include it.
        GameMgr::Instance()->SpawnRandEquip(player.get());
        Post("AirBagRefreshSlotInfo");
    });
    On("btnRemoveEquip", [](DebugHelp&) {
        if (const auto player = Player(); player && GameMgr::HasInstance())
            GameMgr::Instance()->RemoveAllEquip(player.get());
    });
    // Friend and partner are added through the same call and differ only in the relationship type.
    On("btnAddFriend", [](DebugHelp&) {
        if (Player() && GameMgr::HasInstance())
            GameMgr::Instance()->AddPartner(nullptr, RelationshipType::Friend);
    });
    On("btnAddPartner", [](DebugHelp&) {
        if (Player() && GameMgr::HasInstance())
            GameMgr::Instance()->AddPartner(nullptr, RelationshipType::Partner);
    });
    On("btnRemovePartner", [](DebugHelp&) {
        // Clears partners alone; friends have a separate button, attached in InitClearFriends.
        if (const auto player = Player()) player->ClearRelationship(RelationshipType::Partner);
    });
    On("btnAddPet", [](DebugHelp&) {
        if (Player() && GameMgr::HasInstance()) GameMgr::Instance()->GetPet();
    });
    On("btnRemovePet", [](DebugHelp&) {
        if (Player() && GameMgr::HasInstance()) GameMgr::Instance()->RemovePet();
    });
}

// ---- items ----

void DebugHelp::AddRandHerb() {
    const auto player = Player();
    const auto row = ConfigDataMgr::GetRandHerbData();
    if (!player || !row) return;
    // One row is drawn and used for all five ages, so a click gives the same kind of herb from 50
    // to 70000 years. Each age needs its own object, because the items are passed as shared
    // pointers and a reused one would end with the last age everywhere.
    for (float years : {50.0f, 500.0f, 5000.0f, 30000.0f, 70000.0f}) {
        auto herb = std::make_shared<HerbLogic>();
        herb->Init(*row);
        herb->SetHerbByYear(years);
        player->AddItem(herb, false, true, true);
    }
}

void DebugHelp::AddRandElixir() {
    const auto player = Player();
    // As with the herbs, one row serves the whole set. Here the years go into Init, and GiveToBag
    // refreshes the slots after each of the four.
    const auto row = ConfigDataMgr::GetRandElixirData();
    if (!player || !row) return;
    for (float years : {1500.0f, 15000.0f, 150000.0f, 1500000.0f}) {
        auto elixir = std::make_shared<ElixirLogic>();
        elixir->Init(*row, years);
        GiveToBag(elixir);
    }
}

void DebugHelp::GetRandXinfaByStandPoint(Config::StandPoint sp) {
    if (!Player()) return;
    auto art = std::make_shared<XinfaLogic>();
    // The upper bound is exclusive, as the index drawn in InitGotBowFrag also relies on, so the
    // quality is one of the values 0 to 4.
    art->Init(static_cast<Config::ItemQuality>(engine::Random::Range(0, 5)), sp, "");
    GiveToBag(art);
}

void DebugHelp::InitElixirAndHerb() {
    On("GetElixir", [](DebugHelp& f) { f.AddRandElixir(); });
    On("CreateHerb", [](DebugHelp& f) { f.AddRandHerb(); });
    On("GetNormalXinfa", [](DebugHelp& f) { f.GetRandXinfaByStandPoint(Config::StandPoint::Normal); });
    On("GetEvilXinfa", [](DebugHelp& f) { f.GetRandXinfaByStandPoint(Config::StandPoint::Evil); });
    On("GetJusticeXinfa", [](DebugHelp& f) { f.GetRandXinfaByStandPoint(Config::StandPoint::Justice); });
}

void DebugHelp::InitMaterial() {
    On("GetMaterial", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // The list for the player's current HighLv decides what is given, in exactly the counts it
        // asks for. A need of 3 becomes one item with count 3.
        const auto* needs = ConfigDataMgr::GetUpgradeMaterial(player->HighLv());
        if (!needs) return;
        for (const Config::UpgradeMaterial& need : *needs) {
            // A herb need is met by a random herb aged to the required years, while any other need
            // names its material by id.
            if (need.IsHerb) {
                const auto row = ConfigDataMgr::GetRandHerbData();
                // A missing row skips this one need; the remaining ones are still handed out.
                if (!row) continue;
                auto herb = std::make_shared<HerbLogic>();
                herb->Init(*row);
                herb->SetHerbByYear(need.HerbYears);
                herb->SetCount(need.NeedCount);
                GiveToBag(herb);
            } else if (const auto row = ConfigDataMgr::GetMaterialById(need.MaterialId)) {
                auto material = std::make_shared<MaterialLogic>();
                material->Init(*row);
                material->SetCount(need.NeedCount);
                GiveToBag(material);
            }
        }
    });
}

void DebugHelp::InitBag() {
    On("ClearBag", [](DebugHelp&) { Post("AirBagClearCurBag"); });
}

void DebugHelp::InitCreateRewardBox() {
    On("CreateBox", [](DebugHelp& f) {
        if (!Player()) return;
        // The dropdown position is used directly as the enum value, so the options must stand in
        // the order of RewardBoxLv, starting at 0. No code here fills them; they come from the
        // panel's template.
        const auto level = static_cast<Config::RewardBoxLv>(f.m_BoxLvDropdownDropdown->value());
        const auto row = ConfigDataMgr::GetRewardBoxDataByLv(level, false);
        if (!row) return;
        auto box = std::make_shared<RewardBoxLogic>();
        box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
        GiveToBag(box);
    });
}

// CreateAimSEquip uses the chosen position as the equipment's id, so the names have to come in id
// order from 0.
void DebugHelp::InitSEquipId() {
    Fill(m_SEquipIdDropdown, ConfigDataMgr::GetAllSuperEquipNames());
}

// GetAimEquip looks the equipment up by the position chosen here, so this list has to follow the
// ids as well.
void DebugHelp::InitNormalEquip() {
    Fill(m_NormalEquipIdDropdown, ConfigDataMgr::GetAllNormalEquipNames());
}

void DebugHelp::InitApoEquipId() {
    Fill(m_ApoEquipIdDropdown, RowNames(ConfigDataMgr::GetApoEquipConfig()));
}

void DebugHelp::InitGetEquip() {
    InitSEquipId();
    InitNormalEquip();
    On("SuperEquip", [](DebugHelp&) {
        // The ids are taken to run from 0 to one below the number of names: with 12 names the draw
        // is 0 to 11. With none, nothing is drawn.
        const int count = static_cast<int>(ConfigDataMgr::GetAllSuperEquipNames().size());
        if (count > 0) GiveSuperEquip(engine::Random::Range(0, count));
    });
    On("CreateAimSEquip", [](DebugHelp& f) { GiveSuperEquip(f.m_SEquipIdDropdown->value()); });
    On("GetAimEquip", [](DebugHelp& f) {
        const auto player = Player();
        const auto row = ConfigDataMgr::GetEquipDataById(f.m_NormalEquipIdDropdown->value());
        if (player && row) player->AddItem(MakeEquip(*row), false, true, true);
    });
}

void DebugHelp::InitApoPart() {
    InitApoEquipId();
    On("CreateApoEquip", [](DebugHelp& f) {
        // The position in the dropdown is passed as the item's id, with a count of 1.
        if (const auto player = Player()) player->AddApoItem(f.m_ApoEquipIdDropdown->value(), 1, false);
    });
    Fill(m_ApoEventIdDropdown, RowNames(ConfigDataMgr::GetApoEventConfig()));
    On("TriggerAimApoEvent", [](DebugHelp& f) {
        // Stores only the choice and starts no event itself. The toast appends the position, so
        // the fourth option shows its text followed by 3.
        AimApoEvent = f.m_ApoEventIdDropdown->value();
        ShowToast(GS(kAimApoEventKey) + std::to_string(AimApoEvent), false);
    });
    On("CancelTriggerAimApoEvent", [](DebugHelp&) {
        // Goes back to the starting value, which stands for no aimed event.
        AimApoEvent = -1;
        ShowToast(GS(kCancelApoEventKey), false);
    });
}

void DebugHelp::InitArriveApoTopNext() {
    On("ArriveApoTop", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // Sets a fixed rank instead of adding to the present one, so further clicks leave it the
        // same.
        player->SetApoRank(2);
        ShowToast(GS(kApoTopKey), false);
    });
}

// ---- friends and trade ----

void DebugHelp::InitAddFriendExp() {
    On("AddFrientExp", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        auto& relations = player->Relationships();
        // find is used because indexing would create an empty friend list as a side effect. The
        // next line then rules out a missing list, an empty one and a null first friend before
        // anything is dereferenced.
        const auto it = relations.find(RelationshipType::Friend);
        if (it == relations.end() || it->second.empty() || !it->second.front()) return;
        CharacterLogic& first = *it->second.front();
        // Only the first friend is changed. Experience of 5 becomes 5000, while 0 stays 0.
        first.SetExp(first.Exp() * 1000);
        // The added 1 lets a speed of 0 grow as well: (0 + 1) * 1000 gives 1000, and a speed of 2
        // becomes 3000.
        first.SetExpIncSpeed((first.ExpIncSpeed() + 1) * 1000);
    });
}

void DebugHelp::InitClearFriends() {
    On("ClearFriends", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        auto& relations = player->Relationships();
        const auto it = relations.find(RelationshipType::Friend);
        // Removes the whole friend entry from the map and leaves the other relationship types
        // untouched.
        if (it != relations.end() && !it->second.empty()) relations.erase(RelationshipType::Friend);
    });
}

void DebugHelp::InitRefreshNPCTransaction() {
    On("RefreshNPCTransaction", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // Walks the lists of all relationship types. The cast passes over null entries and
        // characters that are not NpcLogic, since only the latter class has this cooldown set
        // here.
        for (auto& [type, list] : player->Relationships())
            for (const auto& character : list)
                if (auto npc = std::dynamic_pointer_cast<NpcLogic>(character))
                    npc->SetTransactionItemRefreshCD(0);
    });
}

// ---- the sect ----

void DebugHelp::InitSectContribution() {
    On("GetContribution", [](DebugHelp&) {
        // Adds on top of the present contribution: 500 becomes 10500.
        if (const auto player = Player()) player->SetSectContribution(player->SectContribution() + 10000);
    });
}

void DebugHelp::InitGetSectDetails() {
    On("GetSectDetails", [](DebugHelp&) {
        const auto sect = SectOrToast();
        if (!sect) return;
        // One is the upper end of the levels here and not the lowest. From it on there is no next
        // level to ask for, so the handler stops with a toast before the lookup below.
        if (sect->SectLv() >= Config::SectLv::One) {
            ShowToast(GS(kSectTopKey), true);
            return;
        }
        // Replaces the sect's details with those of the next level, so a click advances the sect
        // by one level.
        sect->SetSectDetails(SectLogic::GetUpGradeNextLevelDetails(sect->SectLv()));
    });
}

void DebugHelp::InitTriggerSectEvent() {
    On("TriggerSectEvent", [](DebugHelp& f) {
        // The sect is looked up before the text is parsed, so its absence is reported even when
        // the id is bad. An unreadable id, such as "7a", ends without a toast.
        const auto sect = SectOrToast();
        int id = 0;
        if (!sect || !ParseWhole(FieldText(f.m_SectEventIdInputInputField), id)) return;
        sect->TakeEffectNewSectEvent(std::make_shared<SectEventRecordPara>(id), true);
    });
}

void DebugHelp::InitGetSectBuildPoints() {
    On("GetBuildPoint", [](DebugHelp&) {
        if (const auto sect = SectOrToast()) sect->SetSectBuildPoints(sect->SectBuildPoints() + 100);
    });
}

void DebugHelp::InitBecomeSectLeader() {
    On("GetSectLeader", [](DebugHelp&) {
        // Called for its toast and its test; the sect itself is not needed.
        if (!SectOrToast()) return;
        // The player needs no test of its own, because a sect was found through that same player
        // just above.
        Player()->SetSectPosition(Config::SectPosition::SectLeader);
    });
}

// ---- roaming, fishing, festivals ----

void DebugHelp::InitRoamDialog() {
    On("RoamDialog", [](DebugHelp&) {
        // The any is not empty: it holds a null pointer of this exact type, so a receiver can cast
        // it and find that no event was given.
        Post("RoamPanelShowRoamChoosePanel", std::any(std::shared_ptr<Config::RoamEventData>()));
    });
}

void DebugHelp::InitResetRoamMap() {
    On("ResetRoamMap", [](DebugHelp&) { Post("RoamPanelResetMap"); });
}

void DebugHelp::InitGetCanRoamTime() {
    On("GetCanRoamTime", [](DebugHelp&) {
        // Sets the value and does not add to it, so repeated clicks stay at 3.
        if (const auto player = Player()) player->SetCanRoamTime(3);
    });
}

void DebugHelp::InitFishing() {
    On("StartFishing", [](DebugHelp&) { FormsByName::Open("DebugHelp", "FishingPanel"); });
    On("GetFishCoin", [](DebugHelp&) {
        if (const auto player = Player()) player->AddFishCoin(100000);
    });
    On("UpgradeFishTool", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // Asks for the row one level above the present one, level 5 for a pole at 4. Without such
        // a row the pole keeps its level. The line is handled separately, so a pole that cannot
        // rise does not hold it back.
        if (const auto pole =
                ConfigDataMgr::GetFishToolData(Config::FishToolType::Pole, player->PoleLv() + 1))
            player->SetPoleLv(pole->Lv);
        if (const auto line =
                ConfigDataMgr::GetFishToolData(Config::FishToolType::Line, player->LineLv() + 1))
            player->SetLineLv(line->Lv);
    });
}

void DebugHelp::InitRefreshDBMissionDaily() {
    On("FesRefreshMisDaily", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // The panel is closed before the missions are renewed, so it does not stay open on the old
        // ones. Without a UI only the closing is skipped.
        if (CoreHotFix::UI) FormsByName::Close("DebugHelp", "FesDragonBoatPanel");
        player->CreateOrRefreshDBMissionDaily();
    });
    On("GetZongZi", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // The count is raised before the refresh, so that the daily missions are refreshed against
        // the new number.
        player->SetGotZongZiCount(player->GotZongZiCount() + 5);
        player->RefreshFesDailyMission();
    });
    On("FinishFesDBMission", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // Finishes one mission per click, the first that is below its requirement. With progress 3
        // of 3, 1 of 5 and 0 of 2, the first click completes the second mission and the next click
        // the third.
        for (const auto& mission : player->FesDBMission()) {
            if (!mission || mission->MissionProcessValue() >= mission->MissionRequireValue()) continue;
            mission->SetMissionProcessValue(mission->MissionRequireValue());
            // Follows the change of the value, so that the finish state is worked out from the
            // full progress.
            mission->RefreshMissionFinishState();
            return;
        }
        // Reached only when no mission in the list was left to finish.
        ShowToast(GS(kNoFesMissionKey), false);
    });
}

// ---- character creation ----

void DebugHelp::InitDebugRefreshTalent() {
    On("DebugRefreshTalent", [](DebugHelp&) { Post("BeginWndDebugRefreshTalent"); });
}

void DebugHelp::InitPayingRole() {
    On("RefreshPayingRole", [](DebugHelp&) {
        // The message below is meant for the character creation form, so while that form is closed
        // the tester gets a toast instead.
        if (!FormsByName::IsOpen("BeginWnd")) {
            ShowToast(GS(kCreationOnlyKey), false);
            return;
        }
        Post("BeginWndDebugRefreshRandomPayingRole", std::any(false));
    });
}

// ---- bow fragments ----

void DebugHelp::InitGotBowFrag() {
    On("GotBowFrag", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        auto& got = player->GotBowFragIDList();
        // The ids run from 0 to 6, so seven entries mean a full set. The button then offers to
        // start over instead of giving another fragment.
        if (got.size() >= 7) {
            // The confirmation may be answered much later, so it holds the player weakly and does
            // nothing if that player is gone by then.
            std::weak_ptr<PlayerLogic> weak = player;
            ConfirmPara para;
            para.SetConfirmInfo(GS(kResetBowFragsKey)).SetConfirmAction([weak] {
                const auto p = weak.lock();
                if (!p) return;
                // The list and the count are reset before the message goes out, so that a receiver
                // finds the cleared state.
                p->GotBowFragIDList().clear();
                p->SetCastArrorCount(0);
                Post("AltitudeClearBowFrags");
            });
            FormsByName::Open("DebugHelp", "ConfirmPanel", std::any(para));
            return;
        }
        // Collects the ids not yet owned: with 0, 2 and 5 in the list, 1, 3, 4 and 6 remain.
        // Drawing from these means that one draw is enough and no fragment comes twice.
        std::vector<int> left;
        for (int id = 0; id <= 6; ++id)
            if (std::find(got.begin(), got.end(), id) == got.end()) left.push_back(id);
        // The controller is made on its first use, as every raiser of a fragment makes it.
        BowFragEventController* made = BowFragEventController::Instance();
        // An empty list would leave nothing to index below, and without a controller there is no
        // pool to take a record from.
        if (left.empty() || !made) return;
        const int id = left[engine::Random::Range(0, static_cast<int>(left.size()))];
        BowFragEventController& controller = *made;
        // The record is borrowed from the controller's pool. It has to go back once the event has
        // been triggered, so a new early exit between here and the return would keep it from the
        // pool.
        auto record = controller.BowFragEventParaPool().Get();
        record->SetBowFragID(id);
        if (id == 1 || id == 2) record->SetItemQua(Config::ItemQuality::White);
        controller.TriggerBowFragEventHelp(*record, true);
        // Comes last, since the trigger works on the record by reference and the pool may hand it
        // out again after this.
        controller.BowFragEventParaPool().Return(record);
    });
}

void DebugHelp::InitGetAllBowFrag() {
    On("GetAllBowFrag", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        auto& got = player->GotBowFragIDList();
        // Appends only what is missing, so owned ids keep their place and none is doubled: a list
        // of 3 becomes 3, 0, 1, 2, 4, 5, 6. With all seven present, GotBowFrag then offers its
        // reset.
        for (int id = 0; id <= 6; ++id)
            if (std::find(got.begin(), got.end(), id) == got.end()) got.push_back(id);
        ShowToast(GS(kAllBowFragsKey), false);
    });
}

// ---- the great event ----

void DebugHelp::InitGreatEvent() {
    On("GreatEvent", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // The button works in two directions: an unset flag is set at once, while a set one is
        // taken back only after a confirmation.
        if (!player->HasTriggerGreatEvent()) {
            player->SetHasTriggerGreatEvent(true);
            return;
        }
        std::weak_ptr<PlayerLogic> weak = player;
        ConfirmPara para;
        para.SetConfirmInfo(GS(kGreatEventUndoKey)).SetConfirmAction([weak] {
            if (const auto p = weak.lock()) {
                // Undoing the event takes back the archery flag as well, which the two buttons
                // below can set separately.
                p->SetHasTriggerGreatEvent(false);
                p->SetHasTriggerArchery(false);
            }
        });
        FormsByName::Open("DebugHelp", "ConfirmPanel", std::any(para));
    });
    // Makes the handlers of both archery buttons. Both mark the archery event as triggered, and
    // only with reopen is the finished mark removed as well, so that an event already completed
    // counts as open again.
    auto archery = [](bool reopen) {
        return [reopen](DebugHelp&) {
            const auto player = Player();
            if (!player) return;
            Post("MainWndChangeEnv", std::any(4));
            // The flags are set before the refresh message and before the save, so that both work
            // with the new state.
            player->SetHasTriggerArchery(true);
            if (reopen) player->SetHasFinishedArcheryEvent(false);
            Post("ChangePanelRefreshArcheryEnter", std::any(false));
            if (ProfileMgr::HasInstance()) ProfileMgr::Instance()->Save();
        };
    };
    On("TriggerJYYR", archery(false));
    On("OpenArcheryEnter", archery(true));
}

// ---- cloud games ----

bool DebugHelp::OpenCloudGameOfLevel(int cloudLevel) {
    // An empty function means that no cloud game belongs to the level. The test has to come before
    // the transition is started.
    std::function<void()> open = CloudGameTable::Opener(cloudLevel);
    // Any other level plays no transition either.
    if (!open || !CoreHotFix::UI) return false;
    // The opener is handed over and not called here, and it must not be used after the move. The
    // result true says only that the transition was started.
    CloudGameTable::CoverWithClouds(std::move(open));
    return true;
}

void DebugHelp::InitCloudGame() {
    On("CloudGame10", [](DebugHelp& f) {
        const std::string text = FieldText(f.m_CloudLvInputInputField);
        // An empty field means level 2. Other text has to be a whole number: "3" opens level 3,
        // and "abc" ends the handler instead of falling back to 2.
        int level = 2;
        if (!text.empty() && !ParseWhole(text, level)) return;
        // The result is ignored, so a level without a game passes without any message.
        OpenCloudGameOfLevel(level);
    });
    On("UpGradeCloudLv", [](DebugHelp&) {
        if (const auto player = Player()) player->BeginSamsara(true, false, "");
    });
    On("HidePauseUpgradeBtn", [](DebugHelp&) { Post("PracticeWndHidePauseUpgradeBtn"); });
    On("TriggerAimEvent", [](DebugHelp&) {
        // Only the first id of the list is triggered. The resource manager is not even asked for
        // when the list is empty.
        const auto guids = ConfigDataMgr::GetAimEventGuidList();
        ResMgr* res = guids.empty() ? nullptr : ResMgr::Instance();
        if (res) res->TriggerEventByGuid(guids.front(), false);
    });
}

void DebugHelp::InitInspiration() {
    On("Inspiration", [](DebugHelp&) { FormsByName::Open("DebugHelp", "InspirationPanel"); });
}

void DebugHelp::InitTransitions() {
    On("TransitionsCloud", [](DebugHelp&) {
        // The form is opened by its class here and not by name, which needs the UI component to
        // exist.
        if (CoreHotFix::UI) CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover);
    });
}

// ---- the survive game, pets ----

void DebugHelp::InitChangeSurvive() {
    On("ChangeSurvive", [](DebugHelp&) {
        if (const auto player = Player()) player->SetIsShowSurvive(!player->IsShowSurvive());
    });
}

void DebugHelp::InitFindPet() {
    // Only closes the form; nothing in this panel opens it.
    On("CloseFindPet", [](DebugHelp&) { FormsByName::Close("DebugHelp", "FindPetPanel"); });
}

// ---- advertising ----

void DebugHelp::InitGetAd() {
    On("GetAd", [](DebugHelp& f) {
        auto* build = CorvaneBuild::Runtime::BuildConfiguration::Instance();
        // Without a build configuration the settings for the market None are requested, and if
        // there are none the test below ends the handler.
        const auto config = AdConfig::Instance(build ? build->MarketPlatform
                                                     : CorvaneMarkets::Runtime::Market::MarketPlatform::None);
        auto* ads = Corvane::Framework::Runtime::CoreMain::Ads;
        if (!config || !ads) return;
        auto event = std::make_shared<AdsPlatform::Runtime::RewardVideoPlayEvent>();
        // The video can end after this form is gone, so the callback holds it weakly and a late
        // reward is then dropped.
        std::weak_ptr<UIBase> self = f.weak_from_this();
        event->Reward = [self](const std::string& placementId) {
            if (auto form = std::dynamic_pointer_cast<DebugHelp>(self.lock()))
                form->OnDebugReward(placementId);
        };
        // The callback is set before this call, so that it is in place however soon the reward
        // arrives.
        ads->ShowRewardVideo(config->RewardVideoId, event);
    });
}

// Writes a log line and nothing more: the player receives nothing and the placement id is ignored.
void DebugHelp::OnDebugReward(const std::string&) {
    engine::Log::Debug("调试广告播放完毕");
}

// ---- cards ----

void DebugHelp::ChooseCardType(int position) {
    // GetAimSkillCard uses the skill dropdown's position as an index into this list, so the two
    // have to be renewed together. Clearing first means that a type without level data ends with
    // both empty and not with the skills of the former type.
    cardSkills.clear();
    std::vector<std::string> names;
    if (const auto* part =
            ConfigDataMgr::GetAimCardLevelDataByCardType(static_cast<Config::CardType>(position))) {
        cardSkills = part->SkillItemDatas;
        for (const auto& skill : cardSkills)
            if (skill) names.push_back(skill->Name);
    }
    Fill(m_AimSkillIdDropdown, names);
}

void DebugHelp::InitCardRelatived() {
    // The position is later cast to CardType, so the names have to stand in the enum's order,
    // starting with the value 0.
    Fill(m_AimCardTypeDropdown, {ItemEnum::GetCardTypeName(Config::CardType::ShuXiu),
                                 ItemEnum::GetCardTypeName(Config::CardType::TiXiu),
                                 ItemEnum::GetCardTypeName(Config::CardType::QiXiu)});
    // The listener below hears only later changes, so the skills of the first type are filled in
    // by hand here.
    ChooseCardType(0);
    std::weak_ptr<UIBase> self = weak_from_this();
    // The listener receives the new position and passes it on, which refills the skill dropdown
    // for that type.
    m_AimCardTypeDropdown->onValueChanged().AddListener([self](int position) {
        if (auto form = std::dynamic_pointer_cast<DebugHelp>(self.lock())) form->ChooseCardType(position);
    });
    On("GetRandCard", [](DebugHelp&) { GiveCard(Config::CardType::None); });
    On("GetAimSkillCard", [](DebugHelp& f) {
        const int at = f.m_AimSkillIdDropdown->value();
        // Protects the index when the chosen type has no skills or the dropdown holds no valid
        // position; the click then gives no card.
        if (at < 0 || at >= static_cast<int>(f.cardSkills.size())) return;
        GiveCard(static_cast<Config::CardType>(f.m_AimCardTypeDropdown->value()), f.cardSkills[at]);
    });
    On("WinCardBattle", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // The streak is shared static state and is raised before it is passed on. After two wins
        // the player's record is updated with 3 for the currently chosen level type.
        CardBattleFieldState::OnceWinSuccessiveCount += 1;
        PlayerCardBattle::UpdateWinSuccessiveCount(*player, CardBattleFieldState::ChoosedBFLevelType,
                                                   CardBattleFieldState::OnceWinSuccessiveCount);
        ShowToast(GS(kCardWinKey), false);
        // Sent after the update, so that a receiver finds the new streak, and it names the level
        // type whose progress has changed.
        Post("CardBattleFieldUpdateWinCountProcess", std::any(CardBattleFieldState::ChoosedBFLevelType));
    });
    On("OpenCardBattleField", [](DebugHelp&) {
        const auto player = Player();
        if (!player) return;
        // Opens no form itself: it sets these two values on the player and leaves the rest to the
        // code that reads them.
        player->SetBFCD(0);
        player->SetBFLastTime(100);
    });
}

}  // namespace Halvoran
