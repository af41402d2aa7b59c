/*
 * Runs one herb plot, with curLogic as the state that the drawing methods read: a herb there is
 * shown, null hides its widgets. Plant and PlantByLife both set curLogic and go through PlantHelp,
 * which draws the plot and starts listening to the herb's level; Harvest goes through
 * NormalHarvest to ShowEmpty, which undoes all of that. Loading the tag and blinking the marker
 * are tasks that outlast the call that starts them, so each keeps the counter value it began with
 * and gives up after a wait once the counter has moved on.
 */
#include "game/home/EarthArea.h"

#include <any>
#include <exception>
#include <stdexcept>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using CorvaneUtility::Runtime::RuntimeUtilities;
using Text = RuntimeUtilities::Text;

constexpr int kClickSound = 19;
constexpr const char* kPlantedKey = "[EarthArea.32dd96db669059dd7983ffd70634b0bc]";
constexpr const char* kAgeKey = "[EarthArea.40144c0148802d5e829e47e1ca16f51f]";
constexpr const char* kNoLifeKey = "[EarthArea.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kBagFullKey = "[EarthArea.1a0c8234e78729e1050e48b4fda6ee08]";
constexpr const char* kHarvestedKey = "[EarthArea.7e3ac15276244fa7238b9a235d2e9c3d]";

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const std::vector<Text::Arg>& args) {
    return GameText::Format("EarthArea", key, args);
}

}  // namespace

void EarthArea::Init() {
    icon = WidgetChild<engine::Image>(this, "Icon");
    timeRim = WidgetChild<engine::RectTransform>(this, "TimeRim");
    txtTime = WidgetChild<engine::Text>(this, "TimeRim/Time");
    qualityRim = WidgetChild<engine::Image>(this, "QualityRim");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    imgChooseTip = WidgetChild<engine::Image>(this, "ChooseTip");
    areaState = EarthAreaState::Empty;
    if (btnClickArea) {
        // The handler holds a Ref instead of this and does nothing when Get gives null.
        engine::Ref<EarthArea> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (EarthArea* area = self.Get()) area->OnClickArea();
        });
    }
    isStop = true;
    if (imgChooseTip) SetActive(imgChooseTip, false);
}

void EarthArea::OnClickArea() {
    PlaySound(kClickSound);
    Post("HomeWndChooseArea", std::any(this));
    ChangeChooseState(true);
    // curLogic alone picks the tip, so it must be up to date before a click: a planted plot asks
    // for harvesting, an empty one for planting.
    Post(curLogic ? "HomeWndShowHarvestTip" : "HomeWndShowPlantTip", std::any(this));
}

void EarthArea::ChangeChooseState(bool on) {
    if (!imgChooseTip) return;
    if (on) {
        SetActive(imgChooseTip, true);
        ChooseTipAni().Forget();
        return;
    }
    isStop = true;
    // The flag alone would not end an old blink: switched off and on again within 0.3 seconds,
    // isStop is false once more when the old loop wakes, and only the changed counter tells it to
    // leave.
    ++blinkRun_;
    engine::DOKill(imgChooseTip);
    SetActive(imgChooseTip, false);
}

void EarthArea::Plant(std::shared_ptr<HerbLogic> herb, bool showTip) {
    // The listener is removed through followed_, not curLogic, so the old herb is let go even
    // though curLogic is replaced next. A null herb is allowed and ends in ShowEmpty.
    StopFollowingHerb();
    curLogic = std::move(herb);
    PlantHelp(showTip);
}

// Draws the plot for the herb already in curLogic, so callers set that first; showTip adds only
// the news line.
void EarthArea::PlantHelp(bool showTip) {
    if (!curLogic) return ShowEmpty();
    areaState = EarthAreaState::Full;
    if (showTip) News(Fill(kPlantedKey, {curLogic->Name()}));
    if (icon) {
        SetActive(icon, true);
        curLogic->SetIconHelp(icon, {});
    }
    FollowHerb();
    SetTime();
    SetHerbTags().Forget();
    SetQualityRim();
}

// Tests come first and payment last, so each false return leaves the lifetime as it was. A player
// with exactly the cost may plant: 50 years against a cost of 50 passes and leaves 0.
bool EarthArea::PlantByLife(float cost) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    if (player->LifeTime() < cost) {
        Toast(GameText::GS(kNoLifeKey), true);
        return false;
    }
    // The row is drawn before paying: with no herb to plant nothing is taken.
    std::shared_ptr<Config::HerbData> row = ConfigDataMgr::GetHerbDataByCost(cost);
    if (!row) {
        engine::Log::Error("EarthArea: no herb can be planted for " + std::to_string(cost) + " years");
        return false;
    }
    player->SetLifeTime(player->LifeTime() - cost);
    auto herb = std::make_shared<HerbLogic>();
    herb->Init(*row);
    StopFollowingHerb();
    curLogic = herb;
    PlantHelp(true);
    player->AddHomeHerb(herb);
    return true;
}

// Called on planting and again by the level listener, so the label follows the herb's age while it
// grows.
void EarthArea::SetTime() {
    if (!timeRim) return;
    if (!curLogic) {
        SetActive(timeRim, false);
        return;
    }
    SetActive(timeRim, true);
    SetText(txtTime, Fill(kAgeKey, {curLogic->CurLv()}));
}

void EarthArea::SetQualityRim() {
    if (!qualityRim) return;
    if (!curLogic) {
        SetActive(qualityRim, false);
        return;
    }
    SetActive(qualityRim, true);
    engine::Color colour = GameMgr::GetColorByQuality(curLogic->Quality());
    qualityRim->SetColor(colour);
}

engine::Task<> EarthArea::SetHerbTags() {
    // The counter moves before the early return below, so a tag still loading for the previous
    // herb is dropped even when the new herb has no element. Only the first element gets a tag.
    const int run = ++tagRun_;
    ClearTags();
    if (!curLogic || curLogic->Eles().empty()) co_return;
    const Config::ElementType element = curLogic->Eles().front();
    engine::Ref<EarthArea> self(this);
    try {
        auto handle = HotFix::UI::UITemplateLoader::Instantiate(kHerbTagTemplate, gameObject());
        engine::GameObject* go = co_await handle;
        EarthArea* area = self.Get();
        if (!go) {
            engine::Log::Error(std::string("EarthArea: the tag template \"") + kHerbTagTemplate +
                               "\" could not be made");
            co_return;
        }
        // The plot may be gone or replanted after the wait; the loaded object belongs to no list
        // yet, so it has to be destroyed here or it would stay on screen.
        if (!area || area->tagRun_ != run) {
            // A later planting or harvest owns the tags now.
            engine::GameObject::Destroy(go);
            co_return;
        }
        auto* image = go->GetComponent<engine::Image>();
        if (image && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(
                image, std::string(Config::EnumNamesOf(element).NameOf(static_cast<int>(element))));
        if (auto* rect = engine::RectTransform::Of(go)) {
            rect->SetSizeDelta({kTagSize, kTagSize});
            rect->SetAnchoredPosition(kTagPosition);
        }
        area->herbTags.emplace_back(go);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("EarthArea: the herb tag failed: ") + e.what());
    }
}

void EarthArea::Harvest() {
    if (!curLogic) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey), false);
        return;
    }
    // The message is built before NormalHarvest, which clears curLogic and with it the name and
    // level. The bag has been checked for one free slot by now.
    Toast(Fill(kHarvestedKey, {curLogic->Name(), curLogic->CurLv()}), true);
    NormalHarvest();
    if (const auto& account = GeneralInfoLogic::Instance()) account->AddHarvestCount();
}

void EarthArea::NormalHarvest() {
    if (!curLogic) return;
    // This copy keeps the herb alive while the player's list and curLogic both let go of it.
    std::shared_ptr<HerbLogic> herb = curLogic;
    herb->Harvest();
    StopFollowingHerb();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->RemoveHomeHerb(herb);
    curLogic = nullptr;
    ShowEmpty();
}

void EarthArea::ShowEmpty() {
    StopFollowingHerb();
    curLogic = nullptr;
    areaState = EarthAreaState::Empty;
    // Moving the counter makes a tag that is still loading destroy itself instead of appearing on
    // the empty plot.
    ++tagRun_;
    if (icon) SetActive(icon, false);
    if (timeRim) SetActive(timeRim, false);
    if (qualityRim) SetActive(qualityRim, false);
    ClearTags();
}

// Fades the marker in over 0.3 seconds, then out and in by turns, so a full blink takes 0.6. It
// runs until deselected, replaced by a newer blink, or left without its plot or image.
engine::Task<> EarthArea::ChooseTipAni() {
    const int run = ++blinkRun_;
    isStop = false;
    engine::Ref<EarthArea> self(this);
    try {
        // A fade left from an earlier blink would fight the new one over the same alpha.
        engine::DOKill(imgChooseTip);
        SetSpriteAlpha(imgChooseTip, 0);
        engine::DOFade(imgChooseTip, 1, kBlinkSeconds).SetEase(engine::Ease::Linear);
        // The first fade goes to 1, so the loop starts with 0; 1 - next then gives 1, 0, 1 and so
        // on.
        float next = 0;
        for (;;) {
            co_await engine::Delay(kBlinkSeconds);
            EarthArea* area = self.Get();
            if (!area || area->isStop || area->blinkRun_ != run || !area->imgChooseTip) co_return;
            engine::DOFade(area->imgChooseTip, next, kBlinkSeconds).SetEase(engine::Ease::Linear);
            next = 1 - next;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("EarthArea: the selection blink failed: ") + e.what());
    }
}

void EarthArea::OnDestroy() {
    StopFollowingHerb();
    UIRoot::OnDestroy();
}

void EarthArea::FollowHerb() {
    // Stopping first keeps at most one listener, even when the same herb is planted twice.
    StopFollowingHerb();
    if (!curLogic) return;
    engine::Ref<EarthArea> self(this);
    lvListener_ = curLogic->OnLv.AddListener([self](double) {
        if (EarthArea* area = self.Get()) area->SetTime();
    });
    followed_ = curLogic;
}

void EarthArea::StopFollowingHerb() {
    // The weak pointer covers a herb that died first: there is nothing left to remove then.
    // Further calls find followed_ empty and do nothing.
    if (auto herb = followed_.lock()) herb->OnLv.RemoveListener(lvListener_);
    followed_.reset();
    lvListener_ = 0;
}

void EarthArea::ClearTags() {
    for (auto& tag : herbTags)
        if (engine::GameObject* go = tag.Get()) engine::GameObject::Destroy(go);
    herbTags.clear();
}

}  // namespace Halvoran
