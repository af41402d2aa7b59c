/*
 * Runs the four things a player can use in a sect's fairyland: a cushion that gives experience, a
 * statue that takes offerings, a pot that gives treasure and a spot where one herb grows. The
 * first three share a single cool-down stored on the player; each checks it before starting and
 * sets it, with its own length, once it has acted. The herb spot ignores that cool-down and is
 * governed by curLogic, which is null when nothing is planted. Clicks, dialogs, animations and
 * template loading can finish after a widget has gone, so their callbacks hold an engine::Ref and
 * test it before use.
 */
#include "game/sect/FairylandSpots.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/CornucopiaData.h"
#include "config/tables/CushionPracticeData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/OfferingEnums.h"
#include "config/tables/SectFairylandConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/events/SacrificeParas.h"
#include "game/events/SacrificeWnd.h"
#include "game/home/HarvestTip.h"
#include "game/home/HerbLogic.h"
#include "game/home/PlantTip.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::ConsumableType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
using BagCommon::PlaySound;
using BagCommon::Post;
using BagCommon::Toast;

constexpr const char* kCushionCoolingKey = "[Cushion.58e6f1b0ad865abf68d888d4399b6e87]";
constexpr const char* kCushionConfirmKey = "[Cushion.e13f07e6138984bac1299b4dc0b7f6fa]";
constexpr const char* kPractisedKey = "[Cushion.285b046cff7407493e1f201bdc050b0f]";
constexpr const char* kNoOutcomeKey = "[Cushion.4e255c076ba53fb372a83ef81dc615c0]";
constexpr const char* kStatueCoolingKey = "[Statue.1cb20122455438093773d3abbbe5b41b]";
constexpr const char* kCornucopiaCoolingKey = "[Cornucopia.5f0a22a5fff8258c30bb25b8c21e1c2f]";
constexpr const char* kBagFullKey = "[Cornucopia.6bb4b08375f70e309dc93b5d85747952]";
constexpr const char* kDefaultTreasureKey = "[Cornucopia.bec5fcad93e1be41812a0f209796f02c]";
constexpr const char* kNoTreasureKey = "[Cornucopia.1c53bae494624eed6bf5552193876103]";
constexpr const char* kGrowingKey = "[Shtm.814565e5e739e333ed6a5db05d0a8589]";
constexpr const char* kNoLifeKey = "[Shtm.21ac277fe017fe511df436f16ab2a837]";
constexpr const char* kPlantedKey = "[Shtm.44ddb24ca766d3697bcc89d409aa8ee8]";
constexpr const char* kAgeKey = "[Shtm.839bd0687ac04a2edaecc4d0a1f39247]";
constexpr const char* kHarvestedKey = "[Shtm.48ec8520a40b0816f15cf7e7e0fb5919]";
constexpr const char* kNoHerbKey = "[Shtm.bb600fe3bc276a7df42334cecba3a526]";

constexpr const char* kPracticeTip = "Tip_DianJiXiuLian";
constexpr const char* kStatueTitle = "Tip_YuMingYunBoYi";
constexpr const char* kCornucopiaTip = "Tip_NaQuCaiBao";
constexpr const char* kCornucopiaEmpty = "jubaopen_kong";
constexpr const char* kCornucopiaFull = "jubaopen_man";

// A button missing from the widget is skipped, so the rest of the set-up still runs.
void Wire(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

// Binds a method to a widget without owning it. The Ref is resolved at call time, so a click or
// dialog answer that comes after the widget has gone does nothing.
template <typename T>
std::function<void()> Call(T* widget, void (T::*method)()) {
    engine::Ref<T> self(widget);
    return [self, method] {
        if (T* w = self.Get()) (w->*method)();
    };
}

void LocalizedSprite(engine::Image* image, const char* name) {
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetLocalizedSprite(image, name, true);
}

double CdOf(Config::SectFairylandType type) {
    return ConfigDataMgr::GetCdTimeBySFType(type);
}

// The list is taken by value and the player pointer is copied because this coroutine outlives the
// caller's scope: its own frame must keep both alive across each wait. One grant is finished
// before the next begins, in list order, and an empty list ends at once.
engine::Task<> GrantInOrder(std::vector<std::shared_ptr<RewardLogic>> rewards) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    for (const auto& reward : rewards) {
        engine::Task<> grant = reward->GetReward(player.get(), false, false, true, nullptr);
        co_await grant;
    }
}

}  // namespace

namespace FairylandRules {

// Returns true when the action must stop, having already shown the toast, so callers simply
// return. Exactly 0 counts as ready. With no player it returns false, which means only that
// nothing is cooling; callers still have to check for the player themselves.
bool Cooling(const char* toastKey) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || player->SectFairylandCd() <= 0) return false;
    Toast(GameText::GS(toastKey));
    return true;
}

// The comparison is strict: at a rate of 0.3 a draw of 0.29 grants and a draw of 0.3 does not. A
// rate of 0 therefore grants nothing for any draw from 0 upwards.
bool Granted(float rate, float draw) {
    return draw < rate;
}

// Rounds down, so the price is a whole number. If the share were 0.5, a holding of 101 would cost
// 50.
double OfferingCost(double value) {
    return std::floor(value * static_cast<double>(kOfferedShare));
}

}  // namespace FairylandRules

// ------------------------------------------------------------------ cushion

void Cushion::Init() {
    btnPractce = WidgetChild<engine::Button>(this, "Practice");
    imgTip = WidgetChild<engine::Image>(this, "Practice/Tip");
    LocalizedSprite(imgTip, kPracticeTip);
    Wire(btnPractce, Call(this, &Cushion::OnClickPractice));
}

// The cool-down is checked before the question is asked, so a player who has to wait sees the
// toast and no dialog. PracticeClick runs only as the dialog's answer.
void Cushion::OnClickPractice() {
    PlaySound(LibSounds::NormalButton);
    if (FairylandRules::Cooling(kCushionCoolingKey)) return;
    ConfirmPanel::Ask(GameText::GS(kCushionConfirmKey), Call(this, &Cushion::PracticeClick));
}

void Cushion::PracticeClick() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const Config::CushionPracticeData* outcome = ConfigDataMgr::GetRandCushionPractice();
    if (!outcome) {
        // Nothing to practise: the cool-down is not spent either.
        engine::Log::Error("Cushion: the fairyland table has no practice outcome");
        Toast(GameText::GS(kNoOutcomeKey));
        return;
    }
    practiceId = outcome->Id;
    // The gain is the player's current experience speed times the years drawn: a speed of 20 and 3
    // years add 60. The toast below names the years, not the experience.
    player->AddExp(player->GetCurValue(Config::AttributeType::ExpIncSpeed) * outcome->PracticeYear);
    player->SetSectFairylandCd(CdOf(Config::SectFairylandType::Cushion));
    Toast(GameText::Format("Cushion", kPractisedKey, {outcome->PracticeYear}));
}

// ------------------------------------------------------------------ statue

void Statue::Init() {
    btnClick = WidgetChild<engine::Button>(this, "Click");
    chooseBkg = WidgetChild<engine::Button>(this, "ChooseBkg");
    btnChooseLife = WidgetChild<engine::Button>(this, "ChooseBkg/Life");
    btnChooseMoney = WidgetChild<engine::Button>(this, "ChooseBkg/Money");
    imgTitle = WidgetChild<engine::Image>(this, "Click/Title");
    LocalizedSprite(imgTitle, kStatueTitle);
    // The offering form answers the statue's messages; made now, shown never.
    if (CoreHotFix::UI) CoreHotFix::UI->Load<SacrificeWnd>();
    Wire(btnClick, Call(this, &Statue::OnClickStatue));
    engine::Ref<Statue> self(this);
    // The backdrop is the parent of the Life and Money buttons, so hiding it takes both away and
    // serves as the way to back out without offering.
    Wire(chooseBkg, [self] {
        PlaySound(LibSounds::NormalButton);
        if (Statue* statue = self.Get(); statue && statue->chooseBkg)
            statue->SetActive(statue->chooseBkg, false);
    });
    Wire(btnChooseLife, Call(this, &Statue::ChooseLifeClick));
    Wire(btnChooseMoney, Call(this, &Statue::ChooseMoneyClick));
    // Hidden from the start; OnClickStatue brings it up.
    if (chooseBkg) SetActive(chooseBkg, false);
}

bool Statue::ChoiceShown() const {
    return chooseBkg && chooseBkg->gameObject()->activeSelf();
}

void Statue::OnClickStatue() {
    PlaySound(LibSounds::NormalButton);
    if (FairylandRules::Cooling(kStatueCoolingKey)) return;
    if (chooseBkg) SetActive(chooseBkg, true);
}

void Statue::ChooseLifeClick() {
    Choose(ConsumableType::Life);
}

void Statue::ChooseMoneyClick() {
    Choose(ConsumableType::Money);
}

// An offering takes three steps: the sacrifice form judges whether the player can afford it, the
// animation plays, and its finish action calls Offer. Nothing is paid before that last step. Both
// callbacks carry the type and a Ref, because the statue may be gone by the time either one runs.
void Statue::Choose(ConsumableType type) {
    PlaySound(LibSounds::NormalButton);
    engine::Ref<Statue> self(this);
    auto answer = [self, type](bool affordable) {
        // Refused: the sacrifice form has said why and the choice stays up.
        if (!affordable || !CoreHotFix::UI) return;
        CoreHotFix::UI->Open<ProcessAni>(
            OpenMode::Cover,
            std::any(ProcessPara().SetAniType(ProcessAniType::Sacrifice).SetFinishAction([self, type] {
                if (Statue* statue = self.Get()) statue->Offer(type);
            })));
    };
    // The verdict comes back through the callback because the form is reached by message name and
    // returns nothing here. This is why Init loads that form beforehand.
    Post("SacrificeWndJudgeSacrifice", std::any(JudgeSacrificePara().SetConType(type).SetFinish(answer)));
}

// The price is worked out from what the player holds now, after the animation, not from the amount
// held when the offer was judged. With a share of 0.5 and 101 money, 50 is taken and 51 remains.
void Statue::Offer(ConsumableType type) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const bool life = type == ConsumableType::Life;
    if (life)
        player->SetLifeTime(player->LifeTime() - FairylandRules::OfferingCost(player->LifeTime()));
    else
        player->SetMoney(player->Money() - FairylandRules::OfferingCost(player->Money()));
    player->SetSectFairylandCd(CdOf(Config::SectFairylandType::Statue));
    // The reward follows from what was given: life asks for the SecretArea kind and money for the
    // Temple kind. The good-luck flag is set only while the player has good-rate times left.
    Post("SacrificeWndGetSacrificeReward",
         std::any(SacrificePara()
                      .SetType(life ? Config::SacrificeType::SecretArea : Config::SacrificeType::Temple)
                      .SetIsSect(true)
                      .SetGoodRate(player->GoodRate())
                      .SetIsGood(player->GoodRateTimes() > 0)));
    // The choice stayed up through the judging and the animation; it goes away only once the
    // offering has been made.
    if (chooseBkg) SetActive(chooseBkg, false);
}

// ------------------------------------------------------------------ cornucopia

void Cornucopia::Init() {
    btnClick = WidgetChild<engine::Button>(this, "Click");
    imgTip = WidgetChild<engine::Image>(this, "Click/Tip");
    LocalizedSprite(imgTip, kCornucopiaTip);
    Wire(btnClick, Call(this, &Cornucopia::OnClickCornucopia));
}

void Cornucopia::OnClickCornucopia() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // The bag comes first: a full bag is told even while the spot cools down.
    if (!player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return;
    }
    TakeTreasure();
}

// Undoes the empty picture that TakeTreasure leaves behind.
void Cornucopia::ResetIcon() {
    ShowPot(kCornucopiaFull);
}

// The pot's picture sits on the click button's own object, so it is looked up there. A missing
// button or image leaves the picture as it is.
void Cornucopia::ShowPot(const char* sprite) {
    auto* image = btnClick ? btnClick->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetSpriteHelp(image, sprite);
}

void Cornucopia::TakeTreasure() {
    if (FairylandRules::Cooling(kCornucopiaCoolingKey)) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The sect's grade selects which treasure rows can be drawn, so a player without a sect gets
    // nothing and spends no cool-down.
    if (!player || !player->SectLogic()) return;
    const Config::SectLv lv = player->SectLogic()->SectLv();
    std::shared_ptr<Config::CornucopiaData> row = ConfigDataMgr::GetRandCornucopiaData(lv);
    if (!row) {
        // Nothing to take: the cool-down is not spent either.
        engine::Log::Error("Cornucopia: no treasure serves sect grade " +
                           std::to_string(static_cast<int>(lv)));
        Toast(GameText::GS(kNoTreasureKey));
        return;
    }
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    for (const Config::RewardData& item : row->RewardItems) {
        // Each item has its own draw, so one visit may give none, some or all of them. With rates
        // 0.3 and 0.8 and draws of 0.5 each, only the second is granted.
        if (!FairylandRules::Granted(item.Rate, engine::Random::value())) continue;
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(item, Config::StandPoint::Normal);
        rewards.push_back(std::move(reward));
    }
    // Started and not waited for: the buffs, toast and cool-down below do not depend on the grants
    // being finished. The list is moved into the task, which owns it from here on.
    GrantInOrder(std::move(rewards)).Forget();
    // Buffs take no draw: every one in the row takes effect, even when no item was granted.
    for (const auto& data : row->RewardBuffs) {
        auto buff = std::make_shared<SacrificeBuffLogic>();
        buff->Init(data, Config::SacrificeRewardType::Nothing, "");
        buff->TakeEffect(player.get(), true);
    }
    // The row's own text wins; the default line is used only when that text is empty.
    Toast(row->Desc.empty() ? GameText::GS(kDefaultTreasureKey) : row->Desc);
    player->SetSectFairylandCd(CdOf(Config::SectFairylandType::Cornucopia));
    ShowPot(kCornucopiaEmpty);
}

// ------------------------------------------------------------------ herb spot

engine::Task<> Shtm::Init() {
    timeRim = WidgetChild<engine::RectTransform>(this, "TimeRim");
    txtTime = WidgetChild<engine::Text>(this, "TimeRim/Time");
    qualityRim = WidgetChild<engine::Image>(this, "QualityRim");
    btnQuadripod = WidgetChild<engine::Button>(this, "Quadripod");
    imgHerb = WidgetChild<engine::Image>(this, "Area/Herb");
    Wire(btnQuadripod, Call(this, &Shtm::ClickQuadripod));
    engine::Ref<Shtm> self(this);
    // The herb picture answers clicks only if its object carries a Button. The harvest tip is made
    // last in this method, so a click before then finds no tip and does nothing more than play the
    // sound.
    if (auto* herbButton = imgHerb ? imgHerb->gameObject()->GetComponent<engine::Button>() : nullptr)
        Wire(herbButton, [self] {
            PlaySound(LibSounds::NormalButton);
            Shtm* spot = self.Get();
            if (spot && spot->curHarvestTip.Get()) spot->curHarvestTip->Show(spot);
        });
    if (imgHerb) SetActive(imgHerb, false);
    // With nothing planted, these two calls hide the time and quality rims.
    SetTime();
    SetQualityRim();
    // Everything up to here needs no loading. Past each co_await the widget may have been
    // destroyed, so no member may be touched until self has been tested again.
    engine::GameObject* host = gameObject();
    auto plant = UITemplateLoader::Instantiate(kPlantTipTemplate, host);
    engine::GameObject* plantGo = co_await plant;
    // With the spot gone, nobody is left to use the new object, so it is destroyed here. The same
    // is done after the second wait.
    if (!self.Get()) {
        if (plantGo) engine::GameObject::Destroy(plantGo);
        co_return;
    }
    if (plantGo) {
        PlantTip* tip = plantGo->AddComponent<PlantTip>();
        tip->Init(PlantTipType::SectFairyLand);
        plantGo->SetActive(false);
        self->curPlantTip = tip;
    } else {
        // A failed template is logged and the method carries on, so losing the planting tip does
        // not also cost the harvest tip.
        engine::Log::Error(std::string("Shtm: the template \"") + kPlantTipTemplate + "\" could not be made");
    }
    auto harvest = UITemplateLoader::Instantiate(kHarvestTipTemplate, host);
    engine::GameObject* harvestGo = co_await harvest;
    if (!self.Get()) {
        if (harvestGo) engine::GameObject::Destroy(harvestGo);
        co_return;
    }
    if (harvestGo) {
        HarvestTip* tip = harvestGo->AddComponent<HarvestTip>();
        tip->Init(PlantTipType::SectFairyLand);
        if (auto* canvas = harvestGo->GetComponent<engine::Canvas>()) {
            // Gives the tip a sorting order of its own instead of the one it would take from its
            // parent canvas.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(kHarvestTipOrder);
        }
        harvestGo->SetActive(false);
        self->curHarvestTip = tip;
    } else {
        engine::Log::Error(std::string("Shtm: the template \"") + kHarvestTipTemplate +
                           "\" could not be made");
    }
}

void Shtm::ClickQuadripod() {
    PlaySound(LibSounds::NormalButton);
    // One herb at a time: while one grows, the player gets a toast and the planting tip is not
    // shown.
    if (curLogic) {
        Toast(GameText::GS(kGrowingKey));
        return;
    }
    if (PlantTip* tip = curPlantTip.Get()) tip->Show(this);
}

// Returns true only when a herb was really planted; every refusal comes before the payment and
// leaves the lifetime and the spot as they were. The years are both the price and the key by which
// the herb is drawn. Paying the whole remainder is allowed: 10 years left and a price of 10 passes
// and leaves 0.
bool Shtm::PlantByLife(float years) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    if (curLogic) return false;
    if (player->LifeTime() < years) {
        Toast(GameText::GS(kNoLifeKey));
        return false;
    }
    // The row is drawn before paying: with no herb to plant nothing is taken.
    std::shared_ptr<Config::HerbData> row = ConfigDataMgr::GetHerbDataByCost(years);
    if (!row) {
        engine::Log::Error("Shtm: no herb can be planted for " + std::to_string(years) + " years");
        Toast(GameText::GS(kNoHerbKey));
        return false;
    }
    player->SetLifeTime(player->LifeTime() - years);
    auto herb = std::make_shared<HerbLogic>();
    herb->Init(*row);
    // Set before the display calls below, since Follow, SetTime, SetQualityRim and SetHerbTags all
    // read curLogic and treat null as an empty spot.
    curLogic = herb;
    if (imgHerb) {
        SetActive(imgHerb, true);
        herb->SetIconHelp(imgHerb, {});
    }
    Toast(GameText::Format("Shtm", kPlantedKey, {herb->Name()}));
    Follow();
    SetTime();
    SetQualityRim();
    SetHerbTags().Forget();
    // The player shares this same herb object with the spot. It is handed over before the save, so
    // the profile is written with the herb already in place.
    player->SetShtmHerb(herb);
    if (ProfileMgr* profile = ProfileMgr::Instance()) profile->Save();
    return true;
}

// Puts an existing herb back on the spot, with no payment, toast or save. A null herb means there
// is nothing to restore, and the spot is left alone.
void Shtm::LoadHerb(std::shared_ptr<HerbLogic> herb) {
    if (!herb) return;
    herb->Load();
    curLogic = std::move(herb);
    if (imgHerb) {
        SetActive(imgHerb, true);
        curLogic->SetIconHelp(imgHerb, {});
    }
    SetHerbTags().Forget();
    Follow();
    // Stands in for a direct SetTime call: the listener that Follow has just added receives the
    // current level and fills in the age text. Called before Follow, it would not reach this spot.
    curLogic->OnLv.Invoke(curLogic->CurLv());
    SetQualityRim();
}

// The argument is there so the level event can call this; the level shown is read from the herb
// itself, so calls with and without a fresh value give the same text.
void Shtm::SetTime(double) {
    if (!timeRim) return;
    SetActive(timeRim, curLogic != nullptr);
    if (curLogic) SetText(txtTime, GameText::Format("Shtm", kAgeKey, {curLogic->CurLv()}));
}

void Shtm::SetQualityRim() {
    if (!qualityRim) return;
    SetActive(qualityRim, curLogic != nullptr);
    if (curLogic) qualityRim->SetColor(GameMgr::GetColorByQuality(curLogic->Quality()));
}

engine::Task<> Shtm::SetHerbTags() {
    // Each call takes a new number, even when there is no herb, so a harvest also outdates a tag
    // still loading. Planting takes run 1 and harvesting run 2; when the tag from run 1 arrives, 1
    // no longer equals 2 and it is destroyed instead of appearing on an empty spot.
    const int run = ++tagRun_;
    ClearTags();
    if (!curLogic || curLogic->Eles().empty()) co_return;
    // Only the herb's first element gets a tag, even if it has several.
    const Config::ElementType element = curLogic->Eles().front();
    engine::Ref<Shtm> self(this);
    try {
        auto handle = UITemplateLoader::Instantiate(kHerbTagTemplate, gameObject());
        engine::GameObject* go = co_await handle;
        Shtm* spot = self.Get();
        if (!go) {
            engine::Log::Error(std::string("Shtm: the tag template \"") + kHerbTagTemplate +
                               "\" could not be made");
            co_return;
        }
        if (!spot || spot->tagRun_ != run) {
            // A later planting or harvest owns the tags now.
            engine::GameObject::Destroy(go);
            co_return;
        }
        // The sprite is looked up by the element's enum name, so renaming an enum entry would also
        // change which picture is asked for.
        if (auto* image = go->GetComponent<engine::Image>(); image && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(
                image, std::string(Config::EnumNamesOf(element).NameOf(static_cast<int>(element))));
        if (auto* rect = engine::RectTransform::Of(go)) {
            rect->SetSizeDelta({kTagSize, kTagSize});
            rect->SetAnchoredPosition({kTagX, kTagY});
        }
        spot->herbTags.emplace_back(go);
    } catch (const std::exception& e) {
        // Callers start this task with Forget and never look at its result, so a failure is caught
        // and logged here. The herb itself is unaffected; it merely lacks its tag.
        engine::Log::Error(std::string("Shtm: the herb tag failed: ") + e.what());
    }
}

void Shtm::Harvest() {
    if (!curLogic) return;
    // Keeps the herb alive to the end of the method, after both the spot and the player have let
    // go of it.
    std::shared_ptr<HerbLogic> herb = curLogic;
    // The name and level are read before Harvest is called on the herb, so the toast shows them as
    // they stood when the player picked it.
    Toast(GameText::Format("Shtm", kHarvestedKey, {herb->Name(), herb->CurLv()}));
    herb->Harvest();
    StopFollowing();
    curLogic = nullptr;
    // The player's reference has to go too, or the harvested herb would still count as the one
    // planted here.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->SetShtmHerb(nullptr);
    if (imgHerb) SetActive(imgHerb, false);
    // With curLogic now null, these calls clear the display: both rims are hidden and the tags
    // removed, and no new tag is loaded.
    SetQualityRim();
    SetTime();
    SetHerbTags().Forget();
    if (const auto& account = GeneralInfoLogic::Instance()) account->AddHarvestCount();
}

void Shtm::OnDestroy() {
    // The player may hold the herb longer than this widget lives, so the listener is taken off
    // rather than left on the herb's event.
    StopFollowing();
    UIRoot::OnDestroy();
}

void Shtm::Follow() {
    // Dropping the old listener first means that following twice never leaves two listeners on one
    // herb.
    StopFollowing();
    if (!curLogic) return;
    engine::Ref<Shtm> self(this);
    lvListener_ = curLogic->OnLv.AddListener([self](double lv) {
        if (Shtm* spot = self.Get()) spot->SetTime(lv);
    });
    // Held weakly, so remembering which herb carries the listener does not prolong that herb's
    // life.
    followed_ = curLogic;
}

// Can be called at any time and repeatedly: with nothing followed, or the herb already gone, the
// lock gives null and only the fields are reset. It works from followed_ rather than curLogic, so
// the listener comes off the herb it was added to even if curLogic has changed since.
void Shtm::StopFollowing() {
    if (auto herb = followed_.lock()) herb->OnLv.RemoveListener(lvListener_);
    followed_.reset();
    lvListener_ = 0;
}

void Shtm::ClearTags() {
    // A tag whose object has already been destroyed resolves to null and is skipped; the list is
    // emptied either way.
    for (auto& tag : herbTags)
        if (engine::GameObject* go = tag.Get()) engine::GameObject::Destroy(go);
    herbTags.clear();
}

}  // namespace Halvoran
