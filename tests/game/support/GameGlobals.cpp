/*
 * Finds process-wide state that a test left behind, reports it as that test's failure and clears
 * it so the next test starts clean. One ordered table describes each piece of state by how to see
 * that it is set and how to put it back; both the report and the reset walk that table. Fixtures
 * built on GameTest reset it in their tear-down, and a listener checks again after each test has
 * ended. Managers that live on world objects have no reset of their own and go when the world is
 * reset. The listener covers only tests that run after InstallGlobalsGuard.
 */
#include "tests/game/support/GameGlobals.h"

#include <functional>
#include <memory>

#include "config/model/IConfigQueryContext.h"
#include "config/tables/ICardMakerContext.h"
#include "config/tables/IEventQueryContext.h"
#include "config/tables/IGrowthQueryContext.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/IRoamQueryContext.h"
#include "config/tables/ISamsaraQueryContext.h"
#include "engine/core/World.h"
#include "framework/audio/AudioController.h"
#include "framework/core/CenterHotFixComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/LoginController.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/RegisteredForms.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/ClickEffectController.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/WndMgr.h"
#include "framework/ui/setting/SettingHooks.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/GameSpeed.h"
#include "game/archery/ArcheryPanel.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/character/CharacterMgr.h"
#include "game/cloudgame/CloudGameDaoGuangEffect.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/common/DebugTools.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/items/AbandonItemInfo.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/ItemInfo.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ChooseSavePanel.h"
#include "game/missions/FesDragonBoatPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/Mail.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/sect/SectChallengePanel.h"

namespace game_test_support {
namespace {

namespace Config = Halvoran::Config;
namespace Runtime = Corvane::Framework::Runtime;
using namespace Halvoran;

// One entry of the table. The name is what a failure message shows. As an aggregate with cache
// last and defaulted, an entry can leave that field out and then counts as a leak when set.
struct Global {
    std::string name;
    // Asked after every test and again before each reset, so it must only look: entries use
    // HasInstance or a comparison and never a call that would create the thing.
    std::function<bool()> isSet;
    std::function<void()> reset;  // none for what goes with the world
    // A cache the code fills on first use: emptied after every test without failing it, as no test can keep
    // from filling it.
    bool cache = false;
};

// A template because the hooks have different signatures; all it needs is a conversion to bool and
// assignment from {}.
template <typename F>
Global Hook(std::string name, F& hook) {
    // The lambda captures the hook by reference and so sees its value at the time of asking. This
    // requires a hook that lives as long as the table, which the static ones passed here do.
    return {std::move(name), [&hook] { return static_cast<bool>(hook); }, [&hook] { hook = {}; }};
}

// Fits only flags that rest at false; one that rests at true would be reported after every test
// and reset to the wrong value.
Global Flag(std::string name, bool& flag) {
    return {std::move(name), [&flag] { return flag; }, [&flag] { flag = false; }};
}

// Takes the pointer itself by reference, so the reset changes the global and not a copy. It only
// sets null and deletes nothing: the object stays with whoever owns it.
template <typename T>
Global Pointer(std::string name, T*& pointer) {
    return {std::move(name), [&pointer] { return pointer != nullptr; }, [&pointer] { pointer = nullptr; }};
}

// The context type cannot be deduced from the argument, so callers name it. The lambdas capture
// nothing, as the state is reached through the type's static functions.
template <typename Context>
Global QueryContext(std::string name) {
    return {std::move(name), [] { return Context::Current() != nullptr; }, [] { Context::Install(nullptr); }};
}

// A manager lives on an object of the world and goes with it (a fixture's end resets the world).
template <typename T>
Global Singleton(std::string name) {
    // The empty reset is the mark of a world-bound entry: ResetGlobals passes over it, and the
    // guard answers it with a reset of the whole world.
    return {std::move(name), [] { return T::HasInstance(); }, {}};
}

// Finds the manager that Current() falls back to when none is installed. It installs null, reads
// Current(), and puts the earlier state back. The static local makes this happen once; later calls
// return the remembered pointer and leave the installation untouched.
IGameMgr* BuiltInGameMgr() {
    static IGameMgr* const builtIn = [] {
        IGameMgr* installed = &IGameMgr::Current();
        IGameMgr::Install(nullptr);
        IGameMgr* plain = &IGameMgr::Current();
        // If the first and second readings agree, nothing had been installed, and null goes back
        // in. Installing the built-in pointer explicitly would turn the fallback into an installed
        // manager.
        IGameMgr::Install(installed == plain ? nullptr : installed);
        return plain;
    }();
    return builtIn;
}

// True when at least one step is filled in, so a partly installed set counts as left over as well.
// A step added to the struct has to be added here, or a leak of it goes unseen.
bool AnyStep(const CenterHotFixComponent::Steps& s) {
    return s.initGameManager || s.initAchieve || s.openForm || s.reportLoadingFinished || s.loadAllSaveSlots;
}

// In reset order: the player and the account record first (their ends may still reach the managers),
// the world last.
const std::vector<Global>& Globals() {
    // Built on the first call and shared afterwards. Both reports and resets follow this order, so
    // where a new entry is placed decides when it is cleared.
    static const std::vector<Global> globals = {
        {"PlayerLogic::Current", [] { return PlayerLogic::Current() != nullptr; },
         [] { PlayerLogic::SetCurrent(nullptr); }},
        {"GeneralInfoLogic::Instance", [] { return GeneralInfoLogic::HasInstance(); },
         [] { GeneralInfoLogic::SetInstance(nullptr); }},

        {"DebugTools::Enabled", [] { return DebugTools::Enabled(); }, [] { DebugTools::SetEnabled(false); }},
        Flag("GameMgr::IsLoaded", GameMgr::IsLoaded),
        Flag("GameMgr::Inited", GameMgr::Inited),
        Flag("GameMgr::JumpExpInc", GameMgr::JumpExpInc),
        Flag("ItemInfo::IsGift", ItemInfo::IsGift),
        {"ItemInfo::GiftTarget", [] { return !ItemInfo::GiftTarget.expired(); },
         [] { ItemInfo::GiftTarget.reset(); }},
        Flag("AbandonItemInfo::IsBatchAbandon", AbandonItemInfo::IsBatchAbandon),
        Flag("BatchUsePanel::IsInRoam", BatchUsePanel::IsInRoam),
        Flag("PlayerItemSlot::IsSaleBatch", PlayerItemSlot::IsSaleBatch),
        Flag("MonsterFightPanel::IsInCloudGame", MonsterFightPanel::IsInCloudGame),
        Flag("CloudGame_5::IsInCloudGame", CloudGame_5::IsInCloudGame),
        // Class-wide values a game leaves for the next one.
        {"CloudGame_5::GameTimeIsOver", [] { return CloudGame_5::GameTimeIsOver; },
         [] { CloudGame_5::GameTimeIsOver = false; }, true},
        {"CloudGame_5::AimReturnPos",
         [] { return CloudGame_5::AimReturnPos.x != 0 || CloudGame_5::AimReturnPos.y != 0; },
         [] { CloudGame_5::AimReturnPos = {}; }, true},
        Flag("RewardBoxTip::IsArcheryOver", RewardBoxTip::IsArcheryOver),
        {"ArcheryPanel::IsInArchery", [] { return ArcheryPanel::IsInArchery || ArcheryPanel::AimCount != 0; },
         [] {
             // Either value alone makes the entry count as set, so the reset has to clear both;
             // with AimCount left at 2, say, it would still be set afterwards.
             ArcheryPanel::IsInArchery = false;
             ArcheryPanel::AimCount = 0;
         },
         true},
        Flag("SectChallengePanel::HasPlayer", SectChallengePanel::HasPlayer),
        Flag("ChooseSavePanel::adInited", ChooseSavePanel::adInited),
        Flag("CloudGameDaoGuangEffect::dg_0PlayOver", CloudGameDaoGuangEffect::dg_0PlayOver),
        Flag("CloudGameDaoGuangEffect::dg_1PlayOver", CloudGameDaoGuangEffect::dg_1PlayOver),
        {"FesDragonBoatPanel::ChoosedXianLiao", [] { return !FesDragonBoatPanel::ChoosedXianLiao.empty(); },
         [] { FesDragonBoatPanel::ChoosedXianLiao.clear(); }},
        {"FesDragonBoatPanel::Equip", [] { return FesDragonBoatPanel::Equip != nullptr; },
         [] { FesDragonBoatPanel::Equip.reset(); }},
        {"ADMgr::AdCdDic",
         [] {
             // An entry whose remaining value is 0 is no leftover, so a test may leave types in
             // the map as long as none is still running.
             for (const auto& [type, left] : ADMgr::AdCdDic())
                 if (left != 0) return true;
             return false;
         },
         [] { ADMgr::AdCdDic().clear(); }},
        {"Mail's account and recipients",
         [] { return !Mail::Addressees().empty() || !Mail::UserName().empty() || Mail::HasPassword(); },
         [] {
             // Recipients, user name and password are checked together, and any one of them marks
             // the entry as set, so all three are emptied.
             Mail::ClearAddAddressee();
             Mail::SetUserName("");
             Mail::SetPassword("");
         }},
        // The number suffixes, made on first use.
        {"GameMgr::numberSuffixes", [] { return !GameMgr::numberSuffixes.empty(); },
         [] { GameMgr::numberSuffixes.clear(); }, true},

        Hook("GameMgrHooks::networkNow", GameMgrHooks::networkNow),
        Hook("GameMgrHooks::refreshNetworkTime", GameMgrHooks::refreshNetworkTime),
        Hook("GameMgrHooks::hasInternet", GameMgrHooks::hasInternet),
        Hook("SettingHooks::SaveGame", SettingHooks::SaveGame),
        Hook("SettingHooks::ShowTip", SettingHooks::ShowTip),
        Hook("SettingHooks::OpenConfirm", SettingHooks::OpenConfirm),
        Hook("SettingHooks::OpenFeedBack", SettingHooks::OpenFeedBack),
        Hook("SettingHooks::VuskUserId", SettingHooks::VuskUserId),
        Hook("SettingHooks::ReturnToTitle", SettingHooks::ReturnToTitle),
        Hook("AudioController::InFightHook", AudioController::InFightHook),
        Hook("AudioController::InBattleHook", AudioController::InBattleHook),
        {"CenterHotFixComponent::InstalledSteps",
         [] { return AnyStep(CenterHotFixComponent::InstalledSteps()); },
         [] { CenterHotFixComponent::InstallSteps({}); }},
        {"GameSpeed provider", [] { return GameSpeed::HasProvider(); }, [] { GameSpeed::SetProvider({}); }},

        QueryContext<Config::IConfigQueryContext>("IConfigQueryContext"),
        QueryContext<Config::IMissionQueryContext>("IMissionQueryContext"),
        QueryContext<Config::ISamsaraQueryContext>("ISamsaraQueryContext"),
        QueryContext<Config::IRoamQueryContext>("IRoamQueryContext"),
        QueryContext<Config::IGrowthQueryContext>("IGrowthQueryContext"),
        QueryContext<Config::IEventQueryContext>("IEventQueryContext"),
        QueryContext<Config::ICardMakerContext>("ICardMakerContext"),

        {"IGameMgr installed", [] { return &IGameMgr::Current() != BuiltInGameMgr(); },
         [] { IGameMgr::Install(nullptr); }},
        {"registered form classes", [] { return !Runtime::HotFix::UI::RegisteredFormNames().empty(); },
         [] {
             for (const std::string& name : Runtime::HotFix::UI::RegisteredFormNames())
                 Runtime::HotFix::UI::UIFormType::Unregister(name);
         }},
        Pointer("CoreHotFix::UI", Runtime::HotFix::CoreHotFix::UI),
        Pointer("CoreMain::Ads", Runtime::CoreMain::Ads),
        Pointer("CoreMain::Audio", Runtime::CoreMain::Audio),
        Pointer("CoreMain::Splash", Runtime::CoreMain::Splash),
        Pointer("CoreMain::Loc", Runtime::CoreMain::Loc),
        Pointer("CoreMain::Save", Runtime::CoreMain::Save),
        Pointer("CoreMain::Setting", Runtime::CoreMain::Setting),
        {"CoreMain::m_SendUIMessage listeners",
         [] { return Runtime::CoreMain::m_SendUIMessage.listenerCount() > 0; },
         [] { Runtime::CoreMain::m_SendUIMessage.RemoveAllListeners(); }},

        Singleton<GameMgr>("GameMgr instance"),
        Singleton<BattleMgr>("BattleMgr instance"),
        Singleton<RandEventMgr>("RandEventMgr instance"),
        Singleton<ProfileMgr>("ProfileMgr instance"),
        Singleton<ADMgr>("ADMgr instance"),
        Singleton<CharacterMgr>("CharacterMgr instance"),
        Singleton<ResMgr>("ResMgr instance"),
        Singleton<WndMgr>("WndMgr instance"),
        Singleton<ClickEffectController>("ClickEffectController instance"),
        Singleton<CoroutineManager>("CoroutineManager instance"),
        Singleton<LoginController>("LoginController instance"),
    };
    return globals;
}

// Runs after each test, with or without a fixture from here. The report comes before the reset,
// which would otherwise wipe out the evidence, and the reset follows even on failure, so one leak
// is charged to one test and not to all that come after it.
class GlobalsGuard : public ::testing::EmptyTestEventListener {
    // The fixture's end and its destructor have run: what stands now leaks into the next test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const std::string& name : GlobalsLeftSet())
            ADD_FAILURE() << name << " is still set after the test: the test must put it back, or use a "
                          << "fixture that does (game_test_support::GameTest)";
        ResetGlobals();
        // Once ResetGlobals has run, the only entries of interest here are those without a reset,
        // the managers on world objects. One world reset removes them all together, so the loop
        // stops at the first one found.
        for (const Global& g : Globals())
            if (!g.reset && g.isSet()) {
                engine::World::Reset();
                break;
            }
    }
};

}  // namespace

// Names come back in table order. Caches are left out here but not in ResetGlobals, so they are
// emptied without failing the test.
std::vector<std::string> GlobalsLeftSet() {
    std::vector<std::string> names;
    for (const Global& g : Globals())
        if (!g.cache && g.isSet()) names.push_back(g.name);
    return names;
}

void ResetGlobals() {
    // isSet is asked when an entry's turn comes, after the earlier resets have had their effect.
    // Something already cleared is not cleared again, so calling this from a tear-down and once
    // more from the guard does no harm.
    for (const Global& g : Globals())
        if (g.reset && g.isSet()) g.reset();
}

// To be called once, before the tests run; a second call would add a second guard. The built-in
// manager is looked up first, so that its brief swap of the installed one does not happen in the
// middle of a test. GoogleTest owns the appended listener and delivers end events in reverse
// order, so the guard's failures are counted before the default printer reports the result.
void InstallGlobalsGuard() {
    BuiltInGameMgr();
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalsGuard);
}

// The globals go first, while the world and its managers still stand, since the end of the player
// or the account may still reach them. The base tear-down then takes the world. A derived fixture
// that overrides this should do its own work first and call this last.
void GameTest::TearDown() {
    ResetGlobals();
    WorldTest::TearDown();
}

}  // namespace game_test_support
