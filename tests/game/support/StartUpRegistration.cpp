/*
 * Takes a snapshot of the process-wide slots, lets the game's start-up registration fill them, and
 * writes the snapshot back on destruction. The reading is done by the field initializers of Saved,
 * the writing by the destructor, and the two lists have to match slot by slot: a slot that the
 * registration fills but that is not listed in both keeps the game's value for the tests that
 * follow. Objects that overlap must go in the reverse order of their making, or the older state is
 * overwritten by the newer one's snapshot.
 */
#include "tests/game/support/StartUpRegistration.h"

#include <vector>

#include "config/model/IConfigQueryContext.h"
#include "config/tables/ICardMakerContext.h"
#include "config/tables/IEventQueryContext.h"
#include "config/tables/IGrowthQueryContext.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/IRoamQueryContext.h"
#include "config/tables/ISamsaraQueryContext.h"
#include "framework/audio/AudioController.h"
#include "framework/core/CenterHotFixComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/setting/SettingHooks.h"
#include "framework/utilities/GameSpeed.h"
#include "game/core/GameMgr.h"

namespace game_test_support {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
namespace Config = Halvoran::Config;

// Making one is the snapshot, since each field reads its slot in its own initializer. The context
// and runtime pointers are held without ownership, so what was installed before must still be
// alive when it is put back.
struct StartUpRegistration::Saved {
    std::vector<const UIFormType*> forms = UIFormType::RegisteredForTests();
    Config::IConfigQueryContext* query = Config::IConfigQueryContext::Current();
    Config::IMissionQueryContext* missions = Config::IMissionQueryContext::Current();
    Config::ISamsaraQueryContext* samsara = Config::ISamsaraQueryContext::Current();
    Config::IRoamQueryContext* roam = Config::IRoamQueryContext::Current();
    Config::IGrowthQueryContext* growth = Config::IGrowthQueryContext::Current();
    Config::IEventQueryContext* battleEvents = Config::IEventQueryContext::Current();
    Config::ICardMakerContext* cards = Config::ICardMakerContext::Current();
    Halvoran::IEventRuntime* events = Halvoran::ResMgr::EventRuntime();
    // Hooks are kept as copies of the callable, so replacing the slot does not touch the saved
    // one; an empty hook is saved and restored as empty.
    std::function<bool()> inFight = Halvoran::AudioController::InFightHook;
    std::function<bool()> inBattle = Halvoran::AudioController::InBattleHook;
    decltype(Halvoran::SettingHooks::SaveGame) saveGame = Halvoran::SettingHooks::SaveGame;
    decltype(Halvoran::SettingHooks::ShowTip) showTip = Halvoran::SettingHooks::ShowTip;
    decltype(Halvoran::SettingHooks::OpenConfirm) openConfirm = Halvoran::SettingHooks::OpenConfirm;
    decltype(Halvoran::SettingHooks::OpenFeedBack) openFeedBack = Halvoran::SettingHooks::OpenFeedBack;
    decltype(Halvoran::SettingHooks::VuskUserId) vuskUserId = Halvoran::SettingHooks::VuskUserId;
    decltype(Halvoran::SettingHooks::ReturnToTitle) returnToTitle = Halvoran::SettingHooks::ReturnToTitle;
    Halvoran::CenterHotFixComponent::Steps steps = Halvoran::CenterHotFixComponent::InstalledSteps();
};

// The member initializer runs before the body, so the slots are read before the registration
// overwrites them. The other way round, the destructor would put the game's own entries back.
StartUpRegistration::StartUpRegistration() : saved_(std::make_unique<Saved>()) {
    Halvoran::GameMgr::RegisterStartUp();
}

// Defined here because destroying the unique_ptr needs the complete Saved. The values are moved
// out, which is fine as the snapshot dies with this object.
StartUpRegistration::~StartUpRegistration() {
    Saved& s = *saved_;
    UIFormType::ResetRegistryForTests(std::move(s.forms));
    Config::IConfigQueryContext::Install(s.query);
    Config::IMissionQueryContext::Install(s.missions);
    Config::ISamsaraQueryContext::Install(s.samsara);
    Config::IRoamQueryContext::Install(s.roam);
    Config::IGrowthQueryContext::Install(s.growth);
    Config::IEventQueryContext::Install(s.battleEvents);
    Config::ICardMakerContext::Install(s.cards);
    Halvoran::ResMgr::SetEventRuntime(s.events);
    Halvoran::AudioController::InFightHook = std::move(s.inFight);
    Halvoran::AudioController::InBattleHook = std::move(s.inBattle);
    Halvoran::SettingHooks::SaveGame = std::move(s.saveGame);
    Halvoran::SettingHooks::ShowTip = std::move(s.showTip);
    Halvoran::SettingHooks::OpenConfirm = std::move(s.openConfirm);
    Halvoran::SettingHooks::OpenFeedBack = std::move(s.openFeedBack);
    Halvoran::SettingHooks::VuskUserId = std::move(s.vuskUserId);
    Halvoran::SettingHooks::ReturnToTitle = std::move(s.returnToTitle);
    Halvoran::CenterHotFixComponent::InstallSteps(std::move(s.steps));
    // Saved holds no game-speed provider, so this slot is emptied rather than restored: one set
    // before this object was made is gone as well.
    Halvoran::GameSpeed::SetProvider({});
}

}  // namespace game_test_support
