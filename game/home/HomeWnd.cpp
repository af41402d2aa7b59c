/*
 * Shows a character's home and runs its plots, reiki and pet corner. Opening the window or a
 * refresh message brings a HomeLogic to RefreshInfo, which first lets RefreshEarth rebuild the
 * plots if the equipment changed and then fills the texts. CreateEarthArea makes the plots
 * asynchronously and LayOutHerbs gives them their herbs at the end. earthRun_ numbers the
 * rebuilds, so a run that was overtaken drops out. Messages and button clicks work on the same
 * curHomeLogic, character, earthAreas and curChooseArea.
 */
#include "game/home/HomeWnd.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HomeLevelConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/OpenMode.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/home/AreaInfo.h"
#include "game/home/EarthArea.h"
#include "game/home/EarthAreaPara.h"
#include "game/home/FurnacePanel.h"
#include "game/home/HarvestTip.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/HomePara.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/home/PlantTip.h"
#include "game/home/ReikiLvLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/Bubble.h"
#include "game/mainui/ConfirmInputPanel.h"
#include "game/mainui/ConfirmInputPara.h"
#include "game/mainui/PanelStatePara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::OpenMode;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr int kClickSound = 19;
constexpr const char* kNameEndKey = "[HomeWndLogic.f0adc8727986deae99c888bb843bde21]";
// Indexed by reiki quality 0 to 4; a quality outside that range takes kOtherQualityKey.
constexpr std::array<const char*, 5> kQualityKeys{
    "[HomeWndLogic.777fda6c519cd062e6d8414e96a4605e]", "[HomeWndLogic.2f9ca81c1120e2e6c4e252855fae634b]",
    "[HomeWndLogic.2a04072f758502e03b8446218f8ebc13]", "[HomeWndLogic.ae7fe32139c7a72d0269dccee5c215be]",
    "[HomeWndLogic.448fc1a998dfddd27ff008c33ec7c327]"};
constexpr const char* kOtherQualityKey = "[HomeWndLogic.5d4184e39640548acbdf5d6c008b3592]";
constexpr const char* kCurReikiKey = "[HomeWndLogic.3b07ad17536c9e44b0b7bc89325e60a2]";
constexpr const char* kTopLevelKey = "[HomeWndLogic.c9122c3cf5fd7c82ff895f3c582c14d2]";
constexpr const char* kUpgradeNeedKey = "[HomeWndLogic.750138c78f5200922018ea1c85f1683c]";
constexpr const char* kCostEffectKey = "[HomeWndLogic.afe923b913706d43adf3842627747b90]";
constexpr const char* kGrowEffectKey = "[HomeWndLogic.0d357d8e5afa51e6fbe1ad66d5396194]";
constexpr const char* kAddReikiAskKey = "[HomeWndLogic.8709c52fce83ec02362a9ba6f16063e8]";
constexpr const char* kNoLifeKey = "[HomeWndLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kReikiAddedKey = "[HomeWndLogic.c07b34dfbeb39adf29ab43f44ed82405]";
constexpr const char* kPetWalkingKey = "[HomeWndLogic.615aab0f9ce70928a08df1279ff8db2f]";
constexpr const char* kPetHarvestKey = "[HomeWndLogic.b5dcf219021ef1a0284d0887adf038fc]";
constexpr const char* kPetQuestion = "？";

// Plot ids 1 to 9 in order, a three by three field seen as a diamond: within a row of three each
// plot lies (170, 110) further, and each next row starts (170, -110) from the last. Id 5 is the
// centre.
constexpr std::array<engine::Vector2, 9> kPositions{
    {{-340, 0}, {-170, 110}, {0, 220}, {-170, -110}, {0, 0}, {170, 110}, {0, -220}, {170, -110}, {340, 0}}};

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const std::vector<Text::Arg>& args) {
    return GameText::Format("HomeWnd", key, args);
}

// What one addition must reach to raise the reiki quality: the level row of that id, halves to even.
double UpgradeNeedOf(int32_t quality) {
    // Whole numbers are compared, so a need of 99.6 asks for 100 and one of 100.5 also for 100.
    const Config::ReikiLvData* row = ConfigDataMgr::GetQiLvDataById(quality);
    return row ? std::nearbyint(row->UpgradeNeed) : 0;
}

}  // namespace

void HomeWnd::RegisterType() {
    UIFormType::Register<HomeWnd>();
}

engine::Vector2 HomeWnd::PositionOf(int32_t id) {
    // An id outside 1 to 9 lands on the centre, the same spot as plot 5.
    if (id < 1 || id > static_cast<int32_t>(kPositions.size())) return {0, 0};
    return kPositions[static_cast<std::size_t>(id - 1)];
}

EarthArea* HomeWnd::CurChooseArea() const {
    return curChooseArea.Get();
}

void HomeWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_EarthRectTransform, "Earth");
    Bind(m_NameText, "TitleNameBkg/Name");
    Bind(m_QualityText, "TitleBkg/Quality");
    Bind(m_CurReikiText, "ReikiInfo/CurReiki");
    Bind(m_UpgradeReikiNeedText, "ReikiInfo/UpgradeReikiNeed");
    Bind(m_AddReikiButton, "ReikiInfo/AddReiki");
    BindWidget(m_AreaInfoAreaInfo, "AreaInfo");
    Bind(m_EnterFurnaceButton, "EnterFurnace");
    Bind(m_CostEffectText, "TitleBkg/CostEffect");
    Bind(m_GrowEffectText, "TitleBkg/GrowEffect");
    BindWidget(m_PlantTipPlantTip, "PlantTip");
    BindWidget(m_HarvestTipHarvestTip, "HarvestTip");
    // The same object is bound as rect and as image: the rect hides the whole corner, the image
    // only the pet's picture.
    Bind(m_HomePetRectTransform, "HomePet");
    Bind(m_HomePetImage, "HomePet");
    BindWidget(m_HomePetTipHomePetTip, "HomePet/HomePetTip");
    Bind(m_HomePetAreaButton, "HomePet/HomePetArea");
    Bind(m_WalkTipRectTransform, "HomePet/WalkTip");
}

// Widgets are initialised before they are hidden and before RefreshInfo or a message can reach
// them. A player who already has a home gets the plots started here, without waiting for OnOpen to
// show the window.
void HomeWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    m_AreaInfoAreaInfo->Init();
    m_PlantTipPlantTip->Init(PlantTipType::Home);
    m_HarvestTipHarvestTip->Init(PlantTipType::Home);
    m_HomePetTipHomePetTip->Init();
    SetActive(m_HomePetTipHomePetTip->gameObject(), false);
    SetActive(m_PlantTipPlantTip->gameObject(), false);
    SetActive(m_HarvestTipHarvestTip->gameObject(), false);
    m_AddReikiButton->onClick().AddListener([this] { OnAddReikiClick(); });
    m_EnterFurnaceButton->onClick().AddListener([this] { OnEnterFurnaceClick(); });
    m_HomePetAreaButton->onClick().AddListener([this] { OnPetAreaClick(); });
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current(); player && player->HomeLogic()) {
        character = player;
        RefreshInfo(player->HomeLogic());
    }
    RegisterUIMessageReceiver("HomeWndSetQualityRim", MessageReceiver::Of(this, &HomeWnd::SetHerbQualityRim));
    RegisterUIMessageReceiver("HomeWndRefreshEarthArea",
                              MessageReceiver::Of(this, &HomeWnd::RefreshEarthArea));
    RegisterUIMessageReceiver("HomeWndShowPlantTip", MessageReceiver::Of(this, &HomeWnd::OnShowPlantTip));
    RegisterUIMessageReceiver("HomeWndShowHarvestTip", MessageReceiver::Of(this, &HomeWnd::OnShowHarvestTip));
    RegisterUIMessageReceiver("HomeWndChooseArea", MessageReceiver::Of(this, &HomeWnd::OnChooseArea));
    RegisterUIMessageReceiver("HomeWndCancelChooseArea",
                              MessageReceiver::Of(this, &HomeWnd::CancelChooseArea));
    RegisterUIMessageReceiver("HomeWndRefreshPetIcon", MessageReceiver::Of(this, &HomeWnd::RefreshPetIcon));
    RegisterUIMessageReceiver("HomeWndRefreshInfo", MessageReceiver::Of(this, &HomeWnd::OnRefreshInfo));
    RegisterUIMessageReceiver("HomeWndRandHarvest", MessageReceiver::Of(this, &HomeWnd::RandHarvest));
    RegisterUIMessageReceiver("HomeWndResetCurHomeLogic",
                              MessageReceiver::Of(this, &HomeWnd::ResetCurHomeLogic));
    RegisterUIMessageReceiver("AreaInfoShow", MessageReceiver::Of(this, &HomeWnd::OnAreaInfoShow));
    RegisterUIMessageReceiver("HomeWndCreateEarthArea",
                              MessageReceiver::Of(this, &HomeWnd::OnCreateEarthArea));
}

void HomeWnd::OnOpen(const std::any& userData) {
    // The pointer form of any_cast gives null for missing or other data, which then counts as
    // nothing to show instead of throwing.
    const auto* para = std::any_cast<HomePara>(&userData);
    bool shown = false;
    if (para && para->IsShow()) {
        character = para->CurLogic();
        if (character && character->HomeLogic()) {
            const std::shared_ptr<HomeLogic> home = character->HomeLogic();
            UIFormRoot::OnOpen(userData);
            RefreshEarth(home);
            RefreshInfo(home);
            RefreshPetIcon();
            Post("AreaInfoShow");
            shown = true;
        }
    }
    // Built only, or nothing to show: the plots and handlers stay, the window goes.
    if (!shown) CloseSelf();
    // Reached on both paths, so a window that was only built also leaves the game free to exit.
    IGameMgr::Current().SetCanExitGame(true);
}

void HomeWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (EarthArea* area = curChooseArea.Get()) area->ChangeChooseState(false);
    Post("ChangePanelSetPanelState", std::any(PanelStatePara()));
}

void HomeWnd::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<HomeWnd>();
}

void HomeWnd::OnRefreshInfo(const std::shared_ptr<HomeLogic>& home) {
    RefreshInfo(home);
}

void HomeWnd::RefreshInfo(const std::shared_ptr<HomeLogic>& home) {
    // Must come before curHomeLogic changes: RefreshEarth compares the new home's equipment with
    // that of the one shown so far, and after the assignment the two would always match and the
    // plots would never be rebuilt.
    RefreshEarth(home);
    curHomeLogic = home;
    // With no home the texts keep what they last showed, but curHomeLogic is already cleared, so
    // AddReiki refuses.
    if (!home) return;
    SetText(m_NameText, home->Name() + GameText::GS(kNameEndKey));
    const int32_t quality = home->ReikiQuality();
    SetText(m_QualityText, GameText::GS(quality >= 0 && quality < static_cast<int32_t>(kQualityKeys.size())
                                            ? kQualityKeys[static_cast<std::size_t>(quality)]
                                            : kOtherQualityKey));
    // Reiki is a double fed by float table values: two decimals keep their float tail off the screen.
    SetText(m_CurReikiText, Fill(kCurReikiKey, {Text::Format("{0:0.##}", home->CurReiki())}));
    const std::shared_ptr<ReikiLvLogic>& level = home->ReikiLvLogic();
    const int32_t levelId = level ? level->Id() : 0;
    if (ConfigDataMgr::JudgeIsQiLvLimit(levelId))
        SetText(m_UpgradeReikiNeedText, GameText::GS(kTopLevelKey));
    else
        SetText(m_UpgradeReikiNeedText,
                Fill(kUpgradeNeedKey,
                     {GameMgr::GetValueChineseString(level ? level->UpgradeNeed() : 0, true, 2)}));
    SetText(m_CostEffectText,
            Fill(kCostEffectKey, {Text::Format("{0:0.##}", level ? level->CostQiPerYear() : 0.0)}));
    // An empty home shows a fixed +1. With reiki the level's yearly gathering is shown: 3 gives
    // "+3", while -2 brings its own sign and gives "-2".
    std::string grow = "+1";
    if (home->CurReiki() > 0) {
        const float gather = level ? level->GatherQiPerYear() : 0;
        grow = (gather > 0 ? "+" : "") + Text::Format("{0:0}", gather);
    }
    SetText(m_GrowEffectText, Fill(kGrowEffectKey, {grow}));
}

void HomeWnd::RefreshEarth(const std::shared_ptr<HomeLogic>& home) {
    if (!home) return;
    // The same equipment means the same plots, so ordinary text refreshes leave them standing. An
    // id of -1 means no equipment has been set and there is nothing to look up.
    if ((curHomeLogic && home->EquipId() == curHomeLogic->EquipId()) || home->EquipId() == -1) return;
    const std::vector<int32_t>* ids = nullptr;
    // The player's refined equipment carries its own plot ids and comes first; the config row of
    // the home's equipment is used only when no refined piece is found.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        for (const auto& equip : player->EquipLogics())
            if (equip && equip->IsRefine()) {
                ids = &equip->AreaIds();
                break;
            }
    }
    // Declared out here because ids may point into this row, which has to live until the rebuild
    // has been started below.
    std::shared_ptr<Config::EquipItemData> row;
    if (!ids) {
        row = ConfigDataMgr::GetSuperEquipById(home->EquipId());
        if (!row) return;
        ids = &row->AreaIds;
    }
    RefreshEarthArea(EarthAreaPara().SetEquipId(home->EquipId()).SetIds(ids));
}

void HomeWnd::RefreshEarthArea(const EarthAreaPara& para) {
    // Raised before the new run starts, so that run takes the new number while one still waiting
    // for a template holds the old number and stops at its next check.
    ++earthRun_;
    DestroyEarthAreas();
    CreateEarthArea(para.Ids()).Forget();
    // Notes the equipment on the shown home, so the next RefreshEarth for it finds the ids equal
    // and does not build the plots again.
    if (curHomeLogic) curHomeLogic->SetEquipId(para.EquipId());
}

void HomeWnd::DestroyEarthAreas() {
    // The chosen plot is unmarked and let go first, so the selection does not outlast the plots
    // being destroyed. Refs whose plot is already gone are skipped in the loop.
    if (EarthArea* chosen = curChooseArea.Get()) chosen->ChangeChooseState(false);
    curChooseArea = nullptr;
    for (std::size_t i = earthAreas.size(); i-- > 0;)
        if (EarthArea* area = earthAreas[i].Get()) {
            area->ShowEmpty();
            engine::GameObject::Destroy(area->gameObject());
        }
    earthAreas.clear();
}

// The ids are taken by value because the coroutine goes on after its caller has returned, when the
// caller's list may be gone. Since it is started with Forget, nobody awaits its outcome, so
// exceptions are caught and logged here.
engine::Task<> HomeWnd::CreateEarthArea(std::vector<int32_t> ids) {
    // Walking kCreateOrder instead of ids fixes the order of the plots whatever order the ids come
    // in, and LayOutHerbs pairs plots and herbs by that order. Repeats in ids add nothing, and an
    // id that kCreateOrder lacks gets no plot.
    std::vector<int32_t> kept;
    for (int32_t id : kCreateOrder)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) kept.push_back(id);
    if (kept.empty()) co_return;
    // Only the weak reference, the run number and the parent Ref are relied on after a wait,
    // because the window may be closed or the field rebuilt meanwhile.
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = earthRun_;
    engine::Ref<engine::GameObject> earth(m_EarthRectTransform->gameObject());
    try {
        for (int32_t id : kept) {
            auto handle = UITemplateLoader::Instantiate(kEarthAreaTemplate, earth.Get());
            engine::GameObject* go = co_await handle;
            // Checked anew after each template: the form must still be alive, this run must be the
            // latest and the parent must exist. Otherwise the fresh object belongs to no one and
            // is destroyed here.
            auto form = LiveForm<HomeWnd>(self);
            if (!form || form->earthRun_ != run || !earth.Get()) {
                // A rebuild owns the plots now.
                if (go) engine::GameObject::Destroy(go);
                co_return;
            }
            if (!go) {
                engine::Log::Error(std::string("HomeWnd: the plot template \"") + kEarthAreaTemplate +
                                   "\" could not be made");
                continue;
            }
            const engine::Vector2 at = PositionOf(id);
            if (auto* rect = engine::RectTransform::Of(go)) rect->SetAnchoredPosition(at);
            auto* area = form->GetOrAddComponect<EarthArea>(go);
            area->curPosition = at;
            area->Init();
            form->earthAreas.emplace_back(area);
        }
        auto form = LiveForm<HomeWnd>(self);
        // Herbs are laid out once, after the last plot, and only by the run that is still current.
        if (form && form->earthRun_ == run) form->LayOutHerbs();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("HomeWnd: the plots could not be made: ") + e.what());
    }
}

void HomeWnd::LayOutHerbs() {
    // Plot i shows herb i. A plot beyond the end of the list, or whose entry is null, is shown
    // empty, as are all plots when there is no player.
    std::vector<std::shared_ptr<HerbLogic>>* herbs = HomeHerbs();
    for (std::size_t i = 0; i < earthAreas.size(); ++i) {
        EarthArea* area = earthAreas[i].Get();
        if (!area) continue;
        if (herbs && i < herbs->size() && (*herbs)[i])
            area->Plant((*herbs)[i], false);
        else
            area->ShowEmpty();
    }
}

std::vector<std::shared_ptr<HerbLogic>>* HomeWnd::HomeHerbs() const {
    // Herbs belong to a player, not to every character: if the shown character is none, or is no
    // player, the current player's herbs are used. The result is null only when there is no
    // current player either.
    auto* player = dynamic_cast<PlayerLogic*>(character.get());
    if (!player) player = PlayerLogic::Current().get();
    return player ? &player->HomeHerbs() : nullptr;
}

// Unlike RefreshEarthArea this neither destroys the standing plots nor starts a new run number, so
// the new plots are added behind those already in earthAreas.
void HomeWnd::OnCreateEarthArea(const std::vector<int32_t>& ids) {
    CreateEarthArea(ids).Forget();
}

void HomeWnd::RandHarvest() {
    // Only plots with a herb take part in the draw, so the pet never picks an empty one; with
    // nothing planted there is no harvest and no toast.
    std::vector<EarthArea*> planted;
    for (const auto& ref : earthAreas)
        if (EarthArea* area = ref.Get(); area && area->curLogic) planted.push_back(area);
    if (planted.empty()) return;
    EarthArea* area =
        planted[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(planted.size())))];
    // Copied before the harvest, so the toast does not depend on the plot still holding its herb
    // afterwards.
    const std::string herbName = area->curLogic->Name();
    area->NormalHarvest();
    std::string petName;
    if (character && !character->Pets().empty() && character->Pets().front())
        petName = character->Pets().front()->Name();
    Toast(Fill(kPetHarvestKey, {petName, herbName}), true);
}

void HomeWnd::AddReiki(float amount) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!curHomeLogic) {
        // No home shown: paying lifetime would buy nothing.
        engine::Log::Error("HomeWnd: no home to add reiki to");
        return;
    }
    // Only whole units are traded: 12.7 pays 12 of lifetime for 12 reiki.
    const double n = std::floor(static_cast<double>(amount));
    // Some lifetime must remain: paying 12 is refused with exactly 12 left, while 12.5 leaves 0.5.
    if (player->LifeTime() <= n) {
        Toast(GameText::GS(kNoLifeKey), false);
        return;
    }
    Toast(Fill(kReikiAddedKey, {n}), false);
    player->SetLifeTime(player->LifeTime() - n);
    const std::shared_ptr<HomeLogic> home = curHomeLogic;
    home->SetCurReiki(home->CurReiki() + n);
    const int32_t quality = home->ReikiQuality();
    // This one addition has to meet the need by itself; reiki already held does not count. With a
    // need of 100, adding 60 twice raises nothing and adding 100 once does. However large the
    // addition, quality rises by one step, and not at all above kHighestRisingQuality.
    if (quality <= kHighestRisingQuality && n >= UpgradeNeedOf(quality)) home->SetReikiQuality(quality + 1);
    RefreshInfo(home);
}

void HomeWnd::RefreshPetIcon() {
    if (!character) return;
    auto& pets = character->Pets();
    // Only the first pet has a place in the corner; without one the whole corner goes, including
    // its tip and button.
    if (pets.empty() || !pets.front()) {
        SetActive(m_HomePetRectTransform, false);
        return;
    }
    SetActive(m_HomePetRectTransform, true);
    const std::shared_ptr<PetLogic>& pet = pets.front();
    if (pet->IsWalk()) {
        // The image sits on the corner itself, so it is switched off rather than hidden with it.
        m_HomePetImage->SetEnabled(false);
        SetActive(m_WalkTipRectTransform, true);
    } else {
        m_HomePetImage->SetEnabled(true);
        pet->SetIconHelp(m_HomePetImage);
        SetActive(m_WalkTipRectTransform, false);
    }
}

// Finds the plot by the herb object itself, not by its kind, so a second herb of the same name is
// left alone. The check on curLogic keeps a null herb from matching an empty plot.
void HomeWnd::SetHerbQualityRim(const std::shared_ptr<HerbLogic>& herb) {
    for (const auto& ref : earthAreas)
        if (EarthArea* area = ref.Get(); area && area->curLogic && area->curLogic == herb) {
            area->SetQualityRim();
            return;
        }
}

void HomeWnd::OnChooseArea(EarthArea* const& area) {
    ChooseArea(area);
}

// Unmarks the previous plot and remembers the new one, but does not mark it. Choosing the same
// plot again unmarks it too, so a mark set before this call would be undone.
void HomeWnd::ChooseArea(EarthArea* area) {
    if (EarthArea* previous = curChooseArea.Get()) previous->ChangeChooseState(false);
    curChooseArea = area;
}

void HomeWnd::CancelChooseArea() {
    if (EarthArea* area = curChooseArea.Get()) area->ChangeChooseState(false);
    curChooseArea = nullptr;
}

// With no home remembered, the next RefreshEarth rebuilds the plots even for the same equipment
// id, and AddReiki refuses until RefreshInfo brings a home.
void HomeWnd::ResetCurHomeLogic() {
    curHomeLogic = nullptr;
}

void HomeWnd::OnShowPlantTip(EarthArea* const& area) {
    if (area) m_PlantTipPlantTip->Show(area);
}

void HomeWnd::OnShowHarvestTip(EarthArea* const& area) {
    if (area) m_HarvestTipHarvestTip->Show(area);
}

void HomeWnd::OnAreaInfoShow(const std::any& para) {
    // The payload has to be exactly an EarthArea*. OnOpen posts this message without one, which
    // gives null here and shows the panel with no plot.
    EarthArea* const* area = std::any_cast<EarthArea*>(&para);
    m_AreaInfoAreaInfo->Show(area ? *area : nullptr);
}

void HomeWnd::OnAddReikiClick() {
    PlaySound(kClickSound);
    if (!CoreHotFix::UI) return;
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmInputPara para;
    // The callback holds the window weakly: if it is gone by the time the amount is confirmed, no
    // lifetime is spent.
    para.SetInfo(GameText::GS(kAddReikiAskKey)).SetFinishAc([self](float amount) {
        if (auto form = LiveForm<HomeWnd>(self)) form->AddReiki(amount);
    });
    CoreHotFix::UI->Open<ConfirmInputPanel>(OpenMode::Cover, std::any(para));
}

void HomeWnd::OnEnterFurnaceClick() {
    PlaySound(kClickSound);
    if (CoreHotFix::UI) CoreHotFix::UI->Open<FurnacePanel>(OpenMode::Cover);
}

void HomeWnd::OnPetAreaClick() {
    PlaySound(kClickSound);
    if (!character || character->Pets().empty() || !character->Pets().front()) return;
    const std::shared_ptr<PetLogic>& pet = character->Pets().front();
    // A pet out walking answers with a toast giving its name and WalkCd; tip and bubble are only
    // for a pet at home.
    if (pet->IsWalk()) {
        Toast(Fill(kPetWalkingKey, {pet->Name(), pet->WalkCd()}), false);
        return;
    }
    m_HomePetTipHomePetTip->Show(pet);
    MakePetBubble().Forget();
}

engine::Task<> HomeWnd::MakePetBubble() {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> corner(m_HomePetRectTransform->gameObject());
    try {
        auto handle = UITemplateLoader::Instantiate(kBubbleTemplate, corner.Get());
        engine::GameObject* go = co_await handle;
        if (!go) {
            engine::Log::Error(std::string("HomeWnd: the bubble template \"") + kBubbleTemplate +
                               "\" could not be made");
            co_return;
        }
        // The window may have gone while the template loaded; the bubble then has no owner and is
        // destroyed.
        auto form = LiveForm<HomeWnd>(self);
        if (!form || !corner.Get()) {
            engine::GameObject::Destroy(go);
            co_return;
        }
        // An x scale of -1 mirrors the bubble left to right.
        go->transform()->SetLocalScale({-1, 1, 1});
        if (auto* rect = engine::RectTransform::Of(go)) rect->SetAnchoredPosition(kBubblePosition);
        form->GetOrAddComponect<Bubble>(go)->Init(TalkRoleType::Left, kPetQuestion, false, {});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("HomeWnd: the pet bubble failed: ") + e.what());
    }
}

}  // namespace Halvoran
