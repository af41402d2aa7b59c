/*
 * Drives one row that offers a sect to join. Init finds the widgets, takes the given sect or makes
 * one, paints it and, for a new one, stores it with the player. RefreshInfo copies the sect's free
 * places and recruiting time into the row and starts RefreshPlace, whose steps lower these copies,
 * slide the shown number and write the values back to the stored candidate. A click goes to
 * JoinIn, which asks IsSuit first, then joins and posts messages so that other windows can redraw.
 */
#include "game/sect/PreviousSectUI.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <sstream>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/PlayedTime.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectUIParam.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kStandPointNeedKey = "[PreviousSectUI.e85c0e5a24c01e6f09fad58dd19f59bb]";
constexpr const char* kHighLvNeedKey = "[PreviousSectUI.bbbe854edab131edff136986fe8e8502]";
constexpr const char* kPlacesPrefixKey = "[PreviousSectUI.c8ae65a053ccbde7029f743fc7e4a5e3]";
constexpr const char* kPlacesFormatKey = "[PreviousSectUI.ff85cb5c5ffe7927f94e3a2623bac5c0]";
constexpr const char* kNoPlacesKey = "[PreviousSectUI.c9d892f32997019f9c3ea6b720d8a868]";
constexpr const char* kNoPlaceTipKey = "[PreviousSectUI.d6e2b2377d6fc2bb7211dd0e738137ab]";
constexpr const char* kLvLowTipKey = "[PreviousSectUI.ff966affbd046bce96a475d7087142bf]";
constexpr const char* kStandPointTipKey = "[PreviousSectUI.a73704684c850dc7ddf1fddf9600ac92]";
constexpr const char* kJoinNewsKey = "[PreviousSectUI.0c5f797aacde83fd3419808fd796fe76]";

// As the number reads: whole counts without decimals.
std::string NumberText(float value) {
    // The stream's default format drops trailing zeros: 12 reads 12 and 12.5 reads 12.5.
    std::ostringstream out;
    out << value;
    return out.str();
}

void SetSpriteByName(engine::Image* image, const std::string& name) {
    ResMgr* res = ResMgr::Instance();
    if (res && image) res->SetSpriteHelp(image, name);
}

}  // namespace

// The order matters: RefreshInfo writes to the widgets found by InitComponent and reads the sect
// set by RefreshSect, and SaveSectInfo stores that same sect.
void PreviousSectUI::Init(bool isDetached, bool isNewSect, std::shared_ptr<SectLogic> tmpLogic) {
    InitComponent();
    RefreshSect(isDetached, isNewSect, std::move(tmpLogic));
    RefreshInfo();
    SaveSectInfo(isNewSect);
}

void PreviousSectUI::InitComponent() {
    // Read before the lookups overwrite it: a button found by an earlier call already has its
    // listener, and a second one would run JoinIn twice per click.
    const bool bound = btnJoinIn != nullptr;
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    imgBkg = WidgetChild<engine::Image>(this, "Bkg");
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtLv = WidgetChild<engine::Text>(this, "LvRim/Lv");
    txtDesc = WidgetChild<engine::Text>(this, "Desc");
    btnJoinIn = WidgetChild<engine::Button>(this, "JoinIn");
    txtHighLvNeed = WidgetChild<engine::Text>(this, "HighLvNeed");
    txtStandPointNeed = WidgetChild<engine::Text>(this, "StandPointNeed");
    txtPlaces = WidgetChild<engine::Text>(this, "Places");
    if (!btnJoinIn || bound) return;
    engine::Ref<PreviousSectUI> self(this);
    btnJoinIn->onClick().AddListener([self] {
        PlaySound(LibSounds::NormalButton);
        if (PreviousSectUI* row = self.Get()) row->JoinIn();
    });
}

// A new sect is made from isDetached and ignores tmpLogic; otherwise tmpLogic is taken as it is,
// and null leaves the row without a sect, which RefreshInfo reports.
void PreviousSectUI::RefreshSect(bool isDetached, bool isNewSect, std::shared_ptr<SectLogic> tmpLogic) {
    if (isNewSect) {
        logic = std::make_shared<SectLogic>();
        logic->Init(isDetached);
    } else {
        logic = std::move(tmpLogic);
    }
}

void PreviousSectUI::RefreshInfo() {
    if (!logic) {
        engine::Log::Error("PreviousSectUI: a candidate row without a sect shows nothing");
        return;
    }
    // The count-down works on these copies; UpdateCurSectUIParams carries them back after each
    // step.
    placeCount = logic->PlaceCount();
    curTime = logic->RecruitTime();

    SetSpriteByName(imgBkg, std::string("OptionPanel_") + (logic->IsDetached() ? "1" : "0"));
    SetSpriteByName(imgIcon, "SectLevel_" + std::to_string(static_cast<int>(logic->SectLv())));
    SetText(txtName, logic->Name());
    SetText(txtLv, ItemEnum::GetSectLv(logic->SectLv()));
    SetText(txtDesc, logic->Description());

    SetText(txtStandPointNeed, GameText::Format("PreviousSectUI", kStandPointNeedKey,
                                                {ItemEnum::GetStandPointLv(logic->SectStandPoint())}));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int cloudLv = player ? player->CloudLv() : 0;
    SetText(txtHighLvNeed,
            GameText::Format("PreviousSectUI", kHighLvNeedKey,
                             {ConfigDataMgr::GetPracticeLvNameByLv(logic->HighLvNeed(), cloudLv)}));
    RefreshConditionInfo();
    SetText(txtPlaces, GameText::GS(kPlacesPrefixKey) + NumberText(placeCount));

    // A second showing restarts the count-down rather than running two.
    if (placeRoutine.IsRunning()) engine::Routines::Stop(placeRoutine);
    placeRoutine =
        CoroutineManager::Run(SectLogic::kRoutineKey, RefreshPlace(engine::Ref<PreviousSectUI>(this)));
}

void PreviousSectUI::RefreshConditionInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player) return;
    if (txtHighLvNeed)
        SetColorByHtmlStr(txtHighLvNeed, player->HighLv() < logic->HighLvNeed() ? kUnmetColor : kMetColor);
    if (txtStandPointNeed)
        SetColorByHtmlStr(txtStandPointNeed, JudgeStandPointSuit() ? kMetColor : kUnmetColor);
}

void PreviousSectUI::SetSectDesc(const std::string& desc) {
    if (!logic) return;
    logic->SetDescription(desc);
    SetText(txtDesc, desc);
}

bool PreviousSectUI::JudgeStandPointSuit() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player) return false;
    const Config::StandPoint mine = player->GetCurStandPoint(nullptr);
    const Config::StandPoint theirs = logic->SectStandPoint();
    // Normal on either side fits with anything, so a Justice player may join a Justice or a Normal
    // sect but not an Evil one.
    return theirs == mine || theirs == Config::StandPoint::Normal || mine == Config::StandPoint::Normal;
}

// The checks run in the order places, level, stand point and stop at the first that fails, so one
// click shows one toast. Without a sect or a player it refuses with no toast.
bool PreviousSectUI::IsSuit() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player) return false;
    if (placeCount < 1) {
        Toast(GameText::GS(kNoPlaceTipKey));
        return false;
    }
    if (player->HighLv() < logic->HighLvNeed()) {
        Toast(GameText::Format("PreviousSectUI", kLvLowTipKey, {logic->Name()}));
        return false;
    }
    if (!JudgeStandPointSuit()) {
        Toast(GameText::Format("PreviousSectUI", kStandPointTipKey, {logic->Name()}));
        return false;
    }
    return true;
}

void PreviousSectUI::JoinIn() {
    // Held here: the sect window may clear this row while it hears of the join.
    std::shared_ptr<SectLogic> sect = logic;
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!sect) return;
    if (!player) {
        engine::Log::Error("PreviousSectUI: no player to join " + sect->Name());
        return;
    }
    if (!IsSuit()) return;
    // The join comes before the messages and the save, so that receivers and the saved profile see
    // the player after it; CurFairylandType is likewise read afterwards.
    sect->JoinOrDefect(true, *player);
    Post("SectWndChangeInfo", std::any(true));
    Post("SectWndRefreshInfo");
    News(GameText::GS(kJoinNewsKey) + sect->Name());
    Post("SectFairylandRefresh", std::any(player->CurFairylandType()));
    Post("MissionWndRefreshMissionByType", std::any(Config::MissionType::Sect));
    ProfileMgr::Instance()->Save();
    GuidePanel::Request(GuideType::InSect);
}

void PreviousSectUI::SaveSectInfo(bool isNewSect) {
    if (!isNewSect || !logic) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("PreviousSectUI: no player to keep the candidate " + logic->Name());
        return;
    }
    auto entry = std::make_shared<SectUIParam>();
    // The entry shares the row's sect instead of copying it, which is what lets
    // UpdateCurSectUIParams find it again by pointer.
    entry->SetSectLogic(logic);
    player->SectUIParams().push_back(std::move(entry));
}

void PreviousSectUI::UpdateCurSectUIParams() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player) return;
    auto& entries = player->SectUIParams();
    // The entry holding this very sect first: two candidates made in the same clock tick share an id.
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const auto& entry) { return entry && entry->Logic() == logic; });
    // The id is the fallback for a stored entry that holds another object for the same sect; with
    // no match by either, the step is not stored.
    if (found == entries.end())
        found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry && entry->Logic() && entry->Logic()->SectId() == logic->SectId();
        });
    if (found == entries.end()) return;
    (*found)->Logic()->SetRecruitTime(curTime);
    (*found)->Logic()->SetPlaceCount(placeCount);
}

// One step takes one unit of time and a random whole number of places around perCount. With 60
// places and 20 units left perCount is 3, the draw lies between 1 and 5, and 4.7 becomes 4,
// leaving 56. At perCount 1 the draw may be negative and is raised to 0, so the places do not
// grow.
void PreviousSectUI::StepPlace(float perCount) {
    const float start = placeCount;
    curTime -= 1;
    if (curTime > 0) {
        float r = engine::Random::Range(perCount - 2, perCount + 2);
        r = std::max(std::floor(r), 0.0f);
        // A step that would leave one place or fewer is skipped, so a count above 1 stays above 1
        // until the time is up; then it drops to 0 at once.
        if (placeCount > r + 1) placeCount -= r;
    } else {
        placeCount = 0;
    }
    // The earlier slide is stopped first, else two tweens would write the same text.
    placeTween.Kill();
    engine::Ref<PreviousSectUI> self(this);
    // Real time, as the count-down itself: a paused game still sees its places go.
    placeTween = engine::Tween::ToFloat(start, placeCount, kShowSeconds, [self](float shown) {
                     if (PreviousSectUI* row = self.Get()) row->ShowPlaces(shown);
                 }).SetUpdate(true);
    UpdateCurSectUIParams();
}

// Static and given a Ref, so the routine can notice that the row has gone during a wait. With no
// time left it ends before the division below, which would otherwise divide by 0.
engine::Routine PreviousSectUI::RefreshPlace(engine::Ref<PreviousSectUI> row) {
    PreviousSectUI* self = row.Get();
    if (!self || self->curTime <= 0) co_return;
    // The pace is fixed at the start: later steps use the same average even after the random draws
    // have moved the count off it.
    const float perCount = self->placeCount / self->curTime;
    while (true) {
        co_yield WaitPlayed(kStepSeconds);
        // The row may have been destroyed during the wait, so the pointer is fetched anew.
        self = row.Get();
        if (!self) co_return;
        self->StepPlace(perCount);
        if (self->curTime <= 0) co_return;
    }
}

// Rounds up, so 3.2 left reads 4 and the text for no places appears once the value has reached 0.
void PreviousSectUI::ShowPlaces(float shown) {
    if (shown > 0)
        SetText(txtPlaces,
                GameText::Format("PreviousSectUI", kPlacesFormatKey, {static_cast<int>(std::ceil(shown))}));
    else
        SetText(txtPlaces, GameText::GS(kNoPlacesKey));
}

void PreviousSectUI::OnDestroy() {
    UIRoot::OnDestroy();
    // The tween and the routine are run outside the row, so its end does not stop them by itself.
    placeTween.Kill();
    if (placeRoutine.IsRunning()) engine::Routines::Stop(placeRoutine);
}

}  // namespace Halvoran
