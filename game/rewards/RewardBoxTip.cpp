/*
 * Fills a scroll list with reward rows and handles the button that dismisses it. OnOpen empties
 * the list through ClearTip and starts FillRows, which loads the row templates one at a time and
 * can still be waiting when the form is cleared, reopened or destroyed. The run_ counter ties
 * these together: FillRows compares its own number with run_ after every wait and gives up when
 * they differ. tipItems and rowHandles_ grow in step, so one index names the same row in both.
 */
#include "game/rewards/RewardBoxTip.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RoamEventConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/UiPost.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardTipItem.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kRowTemplate = "ui/RewardTip.json";
constexpr float kRowSpace = 10;
constexpr float kRowTop = 20;

// The archery event follows the tip of the apotheosis battle that set IsArcheryOver.
void TriggerArcheryEvent() {
    // An exception is logged and ends here, so OnOverClick still reaches its last call, which
    // resets the exit state.
    try {
        auto table = ConfigDataMgr::GetApoEventConfig();
        if (!table || table->BowFragSysEventGuid.empty()) {
            engine::Log::Error("RewardBoxTip: no archery event to follow the battle's rewards");
            return;
        }
        if (ResMgr* res = ResMgr::Instance()) res->TriggerEventByGuid(table->BowFragSysEventGuid, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RewardBoxTip: the archery event failed: ") + e.what());
    }
}

}  // namespace

void RewardBoxTip::RegisterType() {
    UIFormType::Register<RewardBoxTip>();
}

void RewardBoxTip::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ContentRect, "TipBkg/Scroll View/Viewport/Content");
    Bind(m_OverButton, "TipBkg/Over");
}

void RewardBoxTip::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    tipItems.clear();
    m_OverButton->onClick().AddListener([this] { OnOverClick(); });
}

void RewardBoxTip::OnOverClick() {
    PlaySound(LibSounds::NormalButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<RewardBoxTip>();
    const auto& player = PlayerLogic::Current();
    // The flag is cleared before the event is started, so one battle starts it at most once, even
    // if the start fails. When the player's conditions do not hold, the flag stays set for a later
    // click.
    if (player && player->HasTriggerGreatEvent() && !player->HasTriggerArchery() && IsArcheryOver) {
        IsArcheryOver = false;
        TriggerArcheryEvent();
    }
    IGameMgr::Current().ResetPreCanExitGameState(true, false);
}

void RewardBoxTip::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ClearTip();
    // The pointer form of any_cast yields null unless userData holds exactly a RecordList; the tip
    // then opens with no rows instead of throwing.
    if (const auto* list = std::any_cast<RecordList>(&userData)) RefreshTipInfo(*list);
    PushBackKey(*this, &RewardBoxTip::m_OverButton, BackKeyClick::Listeners);
}

void RewardBoxTip::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (const auto& player = PlayerLogic::Current()) player->ResetBoxRealRewards();
}

void RewardBoxTip::ClearTip() {
    ++run_;
    // Releasing a valid handle removes its row, so DestroySelf is kept for rows without one. Doing
    // both would take the same row down twice.
    for (std::size_t i = tipItems.size(); i-- > 0;) {
        if (i < rowHandles_.size() && rowHandles_[i].IsValid())
            rowHandles_[i].Release();
        else if (RewardTipItem* item = tipItems[i].Get())
            item->DestroySelf();
    }
    tipItems.clear();
    rowHandles_.clear();
    if (m_ContentRect) {
        engine::Vector2 size = m_ContentRect->sizeDelta();
        m_ContentRect->SetSizeDelta({size.x, 0});
    }
}

void RewardBoxTip::RefreshTipInfo(RecordList list) {
    // The list moves into the task and run_ is passed by value, so later changes to either do not
    // reach this filling. ClearTip has to come first, or new rows join the old ones under the same
    // run number.
    FillRows(std::move(list), run_).Forget();
}

engine::Task<> RewardBoxTip::FillRows(RecordList list, int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    if (!m_ContentRect) co_return;
    engine::Ref<engine::GameObject> content(m_ContentRect->gameObject());
    for (const auto& record : list) {
        auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
        engine::GameObject* row = co_await handle;
        // The wait may outlast the form. The weak pointer is tested first because the checks after
        // it read members, which is valid only while the form exists. A row that arrives too late
        // is released here, since ClearTip never saw its handle.
        if (self.expired() || IsDestroyed() || run != run_ || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        if (!row) {
            engine::Log::Error("RewardBoxTip: no row for the reward \"" +
                               (record ? record->RewardName() : std::string()) + "\"");
            if (handle.IsValid()) handle.Release();
            continue;
        }
        RewardTipItem* item = GetOrAddComponect<RewardTipItem>(row);
        if (record) item->Init(*record);
        // A null record still gets its row, left without Init. Both lists are extended together
        // with no wait between, so ClearTip cannot find them out of step.
        tipItems.emplace_back(item);
        rowHandles_.push_back(handle);
        BaseContent::AddItemToContent(engine::RectTransform::Of(row), m_ContentRect, kRowSpace, kRowTop,
                                      true);
    }
}

}  // namespace Halvoran
