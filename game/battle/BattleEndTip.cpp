/*
 * Shows how a fight ended and passes control back to whoever opened the tip. OnOpen takes the end
 * type, the finish action and the reward icons from a BattleEndPara, switches to the matching page
 * and locks the hide button for a moment. Hiding closes the form, and OnClose then runs the stored
 * action, so the caller's follow-up hangs on the close and not on the click. Reward icons load on
 * their own and may arrive after the page is already visible.
 */
#include "game/battle/BattleEndTip.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/UiPost.h"
#include "game/rewards/RewardImg.h"

namespace Halvoran {

namespace {

using Config::BattleEndType;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kRewardImgTemplate = "ui/RewardImg.json";
constexpr int kHideSound = 17;

// Waits in real time, so a paused or sped-up game does not change the delay. The button is held by
// a Ref because it may be gone when the wait ends; Get then gives null and nothing is touched.
engine::Routine EnableAfterASecond(engine::Ref<engine::Button> button) {
    co_yield engine::WaitForSecondsRealtime(1.0f);
    if (engine::Button* b = button.Get()) b->SetInteractable(true);
}

}  // namespace

void BattleEndTip::RegisterType() {
    UIFormType::Register<BattleEndTip>();
}

void BattleEndTip::InstallField() {
    UIFormRoot::InstallField();
    Bind(winRewardContent, "Win/RewardContent");
    Bind(m_HideButton, "Hide");
    Bind(m_LoseRectTransform, "Lose");
    Bind(m_DrawRectTransform, "Draw");
    Bind(m_WinRectTransform, "Win");
    Bind(m_WinTitleImage, "Win/WinTitle");
    Bind(m_LoseTitleImage, "Lose/LoseTitle");
    Bind(m_DrawTitleImage, "Draw/DrawTitle");
}

void BattleEndTip::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    if (m_HideButton) m_HideButton->onClick().AddListener([this] { OnHideClick(); });
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetLocalizedSprite(m_WinTitleImage, "Tip_ZhanDouShengLi1", true);
        res->SetLocalizedSprite(m_LoseTitleImage, "Tip_ZhanDouShiBai1", true);
        res->SetLocalizedSprite(m_DrawTitleImage, "Tip_ZhanDouJieShu", true);
    }
}

// The finish action is not called here: closing the form leads to OnClose, which runs it.
void BattleEndTip::OnHideClick() {
    PlaySound(kHideSound);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<BattleEndTip>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void BattleEndTip::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    BattleEndType type = BattleEndType::Draw;
    if (const auto* para = std::any_cast<BattleEndPara>(&userData)) {
        // An empty action does not replace the one already stored.
        if (para->FinishAc()) finishClickAction = para->FinishAc();
        type = para->EndType();
        if (type == BattleEndType::Win) {
            // Icons of an earlier win go first.
            ClearRewardImgs();
            // Each icon is its own forgotten task, so opening does not wait for the template to
            // load.
            for (const auto& reward : para->RewardInfo()) SpawnRewardImg(reward.RimLv, reward.Icon).Forget();
        }
    } else {
        engine::Log::Error("BattleEndTip: opened without how the battle ended; the draw page shows");
    }
    ShowPage(type);
    if (m_HideButton) {
        // An earlier opening leaves the button enabled, so it has to be disabled again each time.
        m_HideButton->SetInteractable(false);
        CoroutineManager::Run("BattleEnd", EnableAfterASecond(engine::Ref<engine::Button>(m_HideButton)));
    }
    PushBackKey(*this, &BattleEndTip::OnHideClick);
}

void BattleEndTip::ShowPage(BattleEndType type) {
    // Any value but a win or a loss shows the draw page.
    if (type != BattleEndType::Win && type != BattleEndType::Lose) type = BattleEndType::Draw;
    shownPage = type;
    // A page that was not bound is skipped, so the other pages still switch.
    auto show = [](engine::RectTransform* page, bool on) {
        if (page) page->gameObject()->SetActive(on);
    };
    show(m_WinRectTransform, type == BattleEndType::Win);
    show(m_LoseRectTransform, type == BattleEndType::Lose);
    show(m_DrawRectTransform, type == BattleEndType::Draw);
}

void BattleEndTip::ClearRewardImgs() {
    if (!winRewardContent) return;
    for (engine::GameObject* child : winRewardContent->gameObject()->Children())
        engine::GameObject::Destroy(child);
}

// Makes one icon under the win page's content and gives it its level and sprite. Without that
// content no icon is made.
engine::Task<> BattleEndTip::SpawnRewardImg(int32_t lv, std::shared_ptr<engine::Sprite> sprite) {
    std::weak_ptr<UIBase> self = weak_from_this();
    if (!winRewardContent) co_return;
    auto handle = UITemplateLoader::Instantiate(kRewardImgTemplate, winRewardContent->gameObject());
    engine::GameObject* made = co_await handle;
    // The form may have been closed and destroyed during the wait. The weak reference is tested
    // first because IsDestroyed reads the form itself, which must still exist for that.
    if (self.expired() || IsDestroyed()) co_return;
    if (!made) {
        engine::Log::Error("BattleEndTip: no reward icon could be made from " +
                           std::string(kRewardImgTemplate));
        co_return;
    }
    GetOrAddComponect<RewardImg>(made)->Init(lv, std::move(sprite));
}

void BattleEndTip::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // The action is moved out before it runs, so a second close finds nothing to run, and an
    // action stored while this one runs is not wiped afterwards.
    auto action = std::exchange(finishClickAction, {});
    if (action) action();
}

}  // namespace Halvoran
