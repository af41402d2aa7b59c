/*
 * Runs the herb refining screen: two chosen herbs are turned into one elixir, or into nothing when
 * the success draw fails. List entries and slots report through named UI messages, which fill or
 * empty the two slots and keep the entry markers in step. A refining settles its result, spends
 * the herbs and starts the animation in one go; the ending merely reveals what was already
 * decided. The flag isDefine holds from that start until the panel is reset, so it also covers the
 * time the result is on show. Two run counters, herbRun_ and defineRun_, let late coroutines
 * notice that they are outdated.
 */
#include "game/home/FurnacePanel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/HomeLevelConfigs.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/archery/BowFragEventController.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/FurnaceWidgets.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kThirdHerbKey = "[FurnacePanelLogic.e41697b700456e5be0b8477fe3eac0ed]";
constexpr const char* kYearsKey = "[FurnacePanelLogic.ea81a5cabb4a7e310fd64e4f40818dab]";
constexpr const char* kNoRowRatesKey = "[FurnacePanelLogic.1538d80dd504d878a194c9086ac8fa22]";
constexpr const char* kRatesKey = "[FurnacePanelLogic.982d6a02182c730aa124ca5c25633cdd]";
constexpr const char* kMissingHerbKey = "[FurnacePanelLogic.fe4f224d2203f2874f90bff63e3e4dae]";
constexpr const char* kBagFullKey = "[FurnacePanelLogic.c5cc5e9959673f107bd1d459ded45fac]";
constexpr const char* kNoElixirKey = "[FurnacePanelLogic.3f0c1e6b2a9d4c7e8b5a6d1f0e2c9b7a]";
constexpr const char* kHerbTemplate = "ui/ChooseHerb.json";
// In seconds. It also times the title and m_AddImage fading back in on a reset.
constexpr float kFadeOut = 0.2f;

void Notify(const std::string& key, bool note) {
    Toast(GameText::GS(key), note);
}

// The pointer is borrowed from the slot, so it is good only while the slot or someone else holds
// the herb. A missing slot and an empty one both give null.
HerbLogic* HerbIn(const ReadyHerbSlot* slot) {
    return slot ? slot->curLogic.get() : nullptr;
}

}  // namespace

void FurnacePanel::RegisterType() {
    UIFormType::Register<FurnacePanel>();
}

void FurnacePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BackButton, "Bkg/Rim/Back");
    Bind(m_RefineButton, "Bkg/Rim/Icon/Refine");
    Bind(m_BagContentRectTransform, "Bkg/Rim/BagSView/Viewport/BagContent");
    BindWidget(m_LeftSlotReadyHerbSlot, "Bkg/Rim/LeftSlot");
    BindWidget(m_RightSlotReadyHerbSlot, "Bkg/Rim/RightSlot");
    Bind(m_YearsText, "Bkg/Rim/Years");
    Bind(m_RatesText, "Bkg/Rim/Rates");
    Bind(m_SmogRectTransform, "Bkg/Rim/Smog");
    Bind(m_RefineInfoImage, "Bkg/Rim/Icon/Refine/RefineInfo");
    Bind(m_DefineLightRectTransform, "Bkg/Rim/DefineLight");
    BindWidget(m_FinishInfoRefineFinishInfo, "Bkg/Rim/FinishInfo");
    Bind(m_AddImage, "Bkg/Rim/Add");
    Bind(m_IconLImage, "Bkg/Rim/Alchemy_FX/Icon_L/IconL");
    Bind(m_IconRImage, "Bkg/Rim/Alchemy_FX/Icon_R/IconR");
    Bind(m_EleLImage, "Bkg/Rim/Alchemy_FX/Icon_L/EleL");
    Bind(m_EleRImage, "Bkg/Rim/Alchemy_FX/Icon_R/EleR");
    Bind(m_AsDanImage, "Bkg/Rim/Alchemy_FX/AsDan");
    Bind(m_Alchemy_FXAnimator, "Bkg/Rim/Alchemy_FX");
    Bind(m_TitleInfoText, "Bkg/Rim/TitleInfo");
}

void FurnacePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_LeftSlotReadyHerbSlot->Init();
    m_RightSlotReadyHerbSlot->Init();
    chooseHerbs.clear();
    m_BackButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<FurnacePanel>();
        // The stack only hears that the form closed; the back key pops its own entry.
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    // One button has two jobs. While isDefine is set, a click clears the finished result;
    // otherwise it starts a refining. The button is locked during the animation, so a click cannot
    // cut that short.
    m_RefineButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        if (isDefine)
            ResetDefineInfo();
        else
            StartRefine();
    });
    // These handlers are reached by message name, so a name changed here must also change wherever
    // it is posted.
    RegisterUIMessageReceiver("FurnacePanelRefreshTotalYear",
                              MessageReceiver::Of(this, &FurnacePanel::RefreshTotalYear));
    RegisterUIMessageReceiver("FurnacePanelCancelChooseHerb",
                              MessageReceiver::Of(this, &FurnacePanel::CancelChooseHerb));
    RegisterUIMessageReceiver("FurnacePanelChooseHerb", MessageReceiver::Of(this, &FurnacePanel::ChooseHerb));
    RegisterUIMessageReceiver("FurnacePanelRemoveHerbFromSlot",
                              MessageReceiver::Of(this, &FurnacePanel::RemoveHerbFromSlot));
    RegisterUIMessageReceiver("FurnacePanelDefineOver", MessageReceiver::Of(this, &FurnacePanel::DefineOver));
    isDefine = false;
    m_FinishInfoRefineFinishInfo->Init();
    // Get-or-add avoids a second helper on the animator object if one is already there.
    if (m_Alchemy_FXAnimator) GetOrAddComponect<FurnacePanelHelp>(m_Alchemy_FXAnimator->gameObject());
}

// The slots are emptied before the list is rebuilt, because the rebuild takes its markers from
// them. The time pause switched on here is switched off again in OnClose, so the two calls must
// stay paired.
void FurnacePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    m_LeftSlotReadyHerbSlot->SetHerb(nullptr);
    m_RightSlotReadyHerbSlot->SetHerb(nullptr);
    RereshHerb();
    RefreshRates();
    RefreshTotalYear();
    IGameMgr::Current().ChangeTimePauseState(true);
    ResetDefineInfo();
    PushBackKey(*this, &FurnacePanel::m_BackButton);
}

void FurnacePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    // A fallback still waiting from an unfinished refining finds its number outdated and does
    // nothing.
    ++defineRun_;
}

// Raising herbRun_ first makes a rebuild that is still waiting for a template stop when it
// resumes. Otherwise both would append to chooseHerbs and herbs would show twice.
void FurnacePanel::RereshHerb() {
    if (IsDestroyed()) return;
    RefreshHerbAsync(++herbRun_).Forget();
}

engine::Task<> FurnacePanel::RefreshHerbAsync(int run) {
    // A weak reference, since the form may be destroyed while a template loads. The check below
    // gives the form back only if it still lives and this run is the latest.
    std::weak_ptr<UIBase> self = weak_from_this();
    auto alive = [self, run]() -> std::shared_ptr<FurnacePanel> {
        auto form = LiveForm<FurnacePanel>(self);
        return form && form->herbRun_ == run ? form : nullptr;
    };
    // The task is started with Forget, so no caller waits for it; failures are logged here.
    try {
        for (auto it = chooseHerbs.rbegin(); it != chooseHerbs.rend(); ++it)
            if (*it) engine::GameObject::Destroy((*it)->gameObject());
        chooseHerbs.clear();
        // A separate list of shared pointers is taken because the player's items can change during
        // the waits below, which would upset a loop running directly over them.
        std::vector<std::shared_ptr<HerbLogic>> herbs;
        if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
            auto list = player->GotItems().find(Config::ItemType::Herb);
            if (list != player->GotItems().end())
                for (const auto& item : list->second)
                    if (auto herb = std::dynamic_pointer_cast<HerbLogic>(item)) herbs.push_back(herb);
        }
        for (const auto& herb : herbs) {
            auto form = alive();
            if (!form) co_return;
            auto handle =
                UITemplateLoader::Instantiate(kHerbTemplate, form->m_BagContentRectTransform->gameObject());
            // The strong reference is dropped before the wait, so this coroutine does not keep a
            // closing form alive. It is taken again, with the run number checked, once the
            // template is there.
            form.reset();
            engine::GameObject* go = co_await handle;
            form = alive();
            if (!form || !go) {
                // An outdated run has no list to put the new object in, so it must destroy it
                // itself.
                if (go) engine::GameObject::Destroy(go);
                co_return;
            }
            // The number is the list size before the entry is added, so names start at Herb0.
            go->SetName("Herb" + std::to_string(form->chooseHerbs.size()));
            auto* entry = go->AddComponent<::Halvoran::ChooseHerb>();
            entry->Init();
            entry->Show(herb);
            // A herb already in a slot keeps its marker across a rebuild.
            entry->SetChoose(HerbIn(form->m_LeftSlotReadyHerbSlot) == herb.get() ||
                             HerbIn(form->m_RightSlotReadyHerbSlot) == herb.get());
            form->chooseHerbs.push_back(entry);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FurnacePanel: the herb list could not be built: ") + e.what());
    }
}

::Halvoran::ChooseHerb* FurnacePanel::EntryOf(const std::shared_ptr<HerbLogic>& herb, bool chosen) const {
    // Matches the herb object itself together with its marker state. The result is null if the
    // marker is already as wanted, or if a rebuild has not reached that herb yet, so callers must
    // test it.
    for (auto* entry : chooseHerbs)
        if (entry && entry->curLogic == herb && entry->isChoose == chosen) return entry;
    return nullptr;
}

// Fills the left slot first, then the right. Nothing may change while isDefine is set, as the
// result has been settled by then.
void FurnacePanel::ChooseHerb(const std::shared_ptr<HerbLogic>& herb) {
    if (isDefine || !herb) return;
    if (!m_LeftSlotReadyHerbSlot->IsEmpty() && !m_RightSlotReadyHerbSlot->IsEmpty()) {
        Notify(kThirdHerbKey, true);
        return;
    }
    // A missing entry does not stop the choice: the slot is filled anyway, and a running rebuild
    // sets the marker from the slots when it creates the entry.
    if (auto* entry = EntryOf(herb, false)) entry->SetChoose(true);
    if (m_LeftSlotReadyHerbSlot->IsEmpty())
        m_LeftSlotReadyHerbSlot->SetHerb(herb);
    else
        m_RightSlotReadyHerbSlot->SetHerb(herb);
}

// Clears just the marker and leaves the slots alone; RemoveHerbFromSlot is the one that does both.
void FurnacePanel::CancelChooseHerb(const std::shared_ptr<HerbLogic>& herb) {
    if (auto* entry = EntryOf(herb, true)) entry->SetChoose(false);
}

void FurnacePanel::RemoveHerbFromSlot(const std::shared_ptr<HerbLogic>& herb) {
    if (isDefine || !herb) return;
    if (auto* entry = EntryOf(herb, true)) entry->SetChoose(false);
    if (m_LeftSlotReadyHerbSlot->curLogic == herb)
        m_LeftSlotReadyHerbSlot->SetHerb(nullptr);
    else if (m_RightSlotReadyHerbSlot->curLogic == herb)
        m_RightSlotReadyHerbSlot->SetHerb(nullptr);
}

// Shows the plain sum of both levels, rounded down once at the end, with an empty slot counting as
// 0. The refining itself uses TotalYears, which also applies the rate, so the elixir's age can
// differ from this number.
void FurnacePanel::RefreshTotalYear() {
    double years = 0;
    for (const HerbLogic* herb : {HerbIn(m_LeftSlotReadyHerbSlot), HerbIn(m_RightSlotReadyHerbSlot)})
        if (herb) years += herb->CurLv();
    SetText(m_YearsText, GameText::Format("FurnacePanel", kYearsKey, {std::floor(years)}));
}

// Shows the range the rate is drawn from, each end capped at 100. With a refine rate of 30 and a
// row from 40 to 80, the text gets 70 and 100, as 110 is cut. Without a row for the level, a text
// with the level alone is used.
void FurnacePanel::RefreshRates() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const std::string level = ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv());
    const Config::FurnaceData* row = ConfigDataMgr::GetFurnaceDateByLv(player->HighLv());
    if (!row) {
        SetText(m_RatesText, GameText::Format("FurnacePanel", kNoRowRatesKey, {level}));
        return;
    }
    const double refine = player->GetCurValue(Config::AttributeType::RefineRate);
    SetText(m_RatesText, GameText::Format("FurnacePanel", kRatesKey,
                                          {level, std::min(refine + std::floor(row->MinRate), 100.0),
                                           std::min(refine + std::floor(row->MaxRate), 100.0)}));
}

// The result is a percentage and may exceed 100; TotalYears does the limiting. Without a row the
// base is 1.
double FurnacePanel::DrawRate(const Config::FurnaceData* row, double refineRate) {
    const double p = row ? engine::Random::Range(row->MinRate, row->MaxRate) : 1.0;
    return p + refineRate;
}

// The left herb counts one more than its level, and a missing left herb counts 1. Levels 10 and 20
// at a rate of 50 give 0.5 * 31 = 15.5, so 15. The result can be 0: levels 1 and 1 at a rate of 1
// give 0.03, rounded down.
double FurnacePanel::TotalYears(const HerbLogic* left, const HerbLogic* right, double ratePercent) {
    const double p = std::clamp(ratePercent, 1.0, 100.0) / 100.0;
    const double s = (left ? left->CurLv() + 1.0 : 1.0) + (right ? right->CurLv() : 0.0);
    return std::floor(p * s);
}

// Draws a new rate on each call, so two calls can disagree; StartRefine calls it once and passes
// the value on. It reads the slots, so it must run before they are emptied.
double FurnacePanel::GetTotalYears() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int level = player ? player->HighLv() : 0;
    const double refine = player ? player->GetCurValue(Config::AttributeType::RefineRate) : 0;
    return TotalYears(HerbIn(m_LeftSlotReadyHerbSlot), HerbIn(m_RightSlotReadyHerbSlot),
                      DrawRate(ConfigDataMgr::GetFurnaceDateByLv(level), refine));
}

// Takes the first element of each herb, left before right. A herb that is null or has no element
// is skipped, so the list holds none, one or two entries.
std::vector<Config::ElementType> FurnacePanel::RefineElements(const HerbLogic* left, const HerbLogic* right) {
    std::vector<Config::ElementType> elements;
    for (const HerbLogic* herb : {left, right})
        if (herb && !const_cast<HerbLogic*>(herb)->Eles().empty())
            elements.push_back(const_cast<HerbLogic*>(herb)->Eles().front());
    return elements;
}

// The checks come before anything is spent, so an early return leaves herbs and bag as they were.
// Past them the herbs are used up whether the draw succeeds or not.
void FurnacePanel::StartRefine() {
    finishElixir.reset();
    finishYear = 0;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (m_LeftSlotReadyHerbSlot->IsEmpty() || m_RightSlotReadyHerbSlot->IsEmpty()) {
        Notify(kMissingHerbKey, false);
        return;
    }
    if (!player->JudgeHasEnoughSlot(1)) {
        Notify(kBagFullKey, false);
        return;
    }
    // Own references keep both herbs alive to the end of the method, although the slots let go of
    // them further down.
    const std::shared_ptr<HerbLogic> left = m_LeftSlotReadyHerbSlot->curLogic;
    const std::shared_ptr<HerbLogic> right = m_RightSlotReadyHerbSlot->curLogic;
    std::shared_ptr<ElixirLogic> elixir;
    double age = 1;
    // The chance is in percent. A draw at or above it leaves the elixir null and the age at 1,
    // which the later steps treat as a failed refining.
    if (engine::Random::Range(0.0f, 100.0f) < kSuccessChance) {
        std::shared_ptr<Config::ElixirData> row;
        try {
            row = ConfigDataMgr::GetElixirDataByEle(RefineElements(left.get(), right.get()));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("FurnacePanel: ") + e.what());
        }
        // A table without any elixir row is a data fault: nothing is spent on a refining that cannot end.
        if (!row) {
            engine::Log::Error("FurnacePanel: no elixir row to refine into; the herbs are kept");
            Notify(kNoElixirKey, false);
            return;
        }
        // TotalYears may round down to 0, so the age is raised to at least 1.
        age = std::max(GetTotalYears(), 1.0);
        elixir = std::make_shared<ElixirLogic>();
        elixir->Init(*row, static_cast<float>(age));
        BowFragEventController::Raise(BowFragEventController::kElixirFrag, elixir->Quality());
        if (m_IconLImage) left->SetIconHelp(m_IconLImage, {});
        if (m_IconRImage) right->SetIconHelp(m_IconRImage, {});
        if (!left->Eles().empty() && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(
                m_EleLImage, std::string(Config::EnumNamesOf(left->Eles().front())
                                             .NameOf(static_cast<int>(left->Eles().front()))));
        if (!right->Eles().empty() && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(
                m_EleRImage, std::string(Config::EnumNamesOf(right->Eles().front())
                                             .NameOf(static_cast<int>(right->Eles().front()))));
        if (m_AsDanImage) elixir->SetIconHelp(m_AsDanImage, {});
        // The elixir is handed over now and not when the animation ends, so closing the panel
        // halfway does not lose it.
        player->AddItem(elixir, false, true, true);
        Post("AirBagRefreshSlotInfo");
    }
    // Must come before the animator starts: DefineOver ignores an ending that arrives while
    // isDefine is still false.
    DefineAni(elixir, age);
    if (m_Alchemy_FXAnimator) {
        SetActive(m_Alchemy_FXAnimator->gameObject(), true);
        SetActive(m_AsDanImage, false);
        // Starts the first state of the first layer from time 0, so a repeated refining plays from
        // the beginning.
        const auto& controller = m_Alchemy_FXAnimator->controller();
        if (controller && !controller->layers.empty() && !controller->layers.front().states.empty())
            m_Alchemy_FXAnimator->Play(controller->layers.front().states.front().name, 0, 0);
    }
    // The herbs are spent after their levels, elements and icons have been read for the result.
    left->CostHerb();
    right->CostHerb();
    m_LeftSlotReadyHerbSlot->SetHerb(nullptr);
    m_RightSlotReadyHerbSlot->SetHerb(nullptr);
    // Runs after the slots are emptied, so the new entries come up unmarked.
    RereshHerb();
    Post("AirBagRefreshSlotInfo");
    // Failed refinings that spent their herbs are counted too.
    if (const auto& record = GeneralInfoLogic::Instance()) record->AddFurnaceCount();
}

// Stores the result for DefineOver and locks the panel: the button goes dead and isDefine blocks
// changes to the slots. ResetDefineInfo undoes the fades and the hidden slots.
void FurnacePanel::DefineAni(std::shared_ptr<ElixirLogic> elixir, double age) {
    finishElixir = std::move(elixir);
    finishYear = age;
    m_RefineButton->SetInteractable(false);
    isDefine = true;
    for (engine::Text* t : {m_YearsText, m_RatesText, m_TitleInfoText})
        if (t) engine::DOFade(t, 0, kFadeOut);
    for (engine::Image* i : {m_RefineInfoImage, m_AddImage})
        if (i) engine::DOFade(i, 0, kFadeOut);
    SetActive(m_LeftSlotReadyHerbSlot, false);
    SetActive(m_RightSlotReadyHerbSlot, false);
    // The new number outdates any earlier fallback and is the one this fallback must still find
    // after its wait.
    DefineFallback(++defineRun_).Forget();
}

// Ends the refining if no animation event arrives in time, as the button would otherwise stay
// locked. A normal ending, a reset, a close or a newer refining changes defineRun_ and makes the
// wait end without effect.
engine::Task<> FurnacePanel::DefineFallback(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    co_await engine::DelayRealtime(kDefineFallbackSeconds);
    auto form = LiveForm<FurnacePanel>(self);
    if (!form || form->defineRun_ != run) co_return;
    engine::Log::Warning("FurnacePanel: the alchemy animation never ended; the furnace frees itself");
    form->DefineOver();
}

// Reveals the stored result. It leaves isDefine set on purpose, so that the next click on the
// button resets the panel instead of refining again.
void FurnacePanel::DefineOver() {
    if (!isDefine) return;
    // One ending per refining, whichever comes first: the animation's event or the fallback.
    ++defineRun_;
    SetActive(m_AsDanImage, finishElixir != nullptr);
    if (m_RefineInfoImage) {
        // The tween may finish after the form has gone, so its callback holds a weak reference.
        // The button unlocks once the image is visible again.
        std::weak_ptr<UIBase> self = weak_from_this();
        engine::DOFade(m_RefineInfoImage, 1, 0.1f).OnComplete([self] {
            if (auto form = LiveForm<FurnacePanel>(self)) form->m_RefineButton->SetInteractable(true);
        });
    } else {
        // With no image there is no fade to wait for, so the button is unlocked at once.
        m_RefineButton->SetInteractable(true);
    }
    // A null elixir tells the finish view that the refining failed.
    m_FinishInfoRefineFinishInfo->ShowInfo(finishElixir != nullptr, finishElixir, finishYear);
}

// Brings the panel back to choosing herbs, both on opening and when a shown result is clicked
// away. It also has to work when no refining came before, so it sets each state outright rather
// than reversing the last one.
void FurnacePanel::ResetDefineInfo() {
    if (ResMgr::Instance()) ResMgr::Instance()->SetLocalizedSprite(m_RefineInfoImage, "LianDanWenZi", true);
    SetSpriteAlpha(m_RefineInfoImage, 1);
    isDefine = false;
    // Stops a fallback from an earlier refining from ending the next one too soon.
    ++defineRun_;
    if (m_DefineLightRectTransform) m_DefineLightRectTransform->SetSizeDelta({385, 0});
    m_FinishInfoRefineFinishInfo->HideInfo();
    m_LeftSlotReadyHerbSlot->ResetState();
    m_RightSlotReadyHerbSlot->ResetState();
    if (m_TitleInfoText) engine::DOFade(m_TitleInfoText, 1, kFadeOut);
    if (m_AddImage) engine::DOFade(m_AddImage, 1, kFadeOut);
    if (m_Alchemy_FXAnimator) SetActive(m_Alchemy_FXAnimator->gameObject(), false);
    for (engine::Text* t : {m_RatesText, m_YearsText})
        if (t) t->SetAlpha(1);
    SetActive(m_LeftSlotReadyHerbSlot, true);
    SetActive(m_RightSlotReadyHerbSlot, true);
    m_RefineButton->SetInteractable(true);
}

}  // namespace Halvoran
