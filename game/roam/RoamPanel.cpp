/*
 * Runs two scrolling maps in one form: a normal map that grows downward in batches, and a duel map
 * that climbs one building at a time. Opening data picks the map, and messages then drive
 * building, dialogue, choices and resets. The builders are coroutines that wait for template
 * objects, so after a wait they check that the form still lives and that its reset counter, mapRun
 * or apoRun, is the one they began with. A reset bumps the counter before freeing objects, which
 * makes a build under way release its late object and stop. Normal builds also take turns.
 */
#include "game/roam/RoamPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/RoamBuildingData.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/battle/ApoAttrRim.h"
#include "game/battle/ApoItemPanel.h"
#include "game/battle/ApoPath.h"
#include "game/battle/ApoRewardTip.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/items/BatchUsePanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

using Config::ApoAttrType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kWho = "RoamPanel";
constexpr const char* kStepKey = "[RoamPanelLogic.f89ecca2a6365121610b46f237a6935d]";
constexpr const char* kRankKey = "[RoamPanel.Apotheosis.193065107e0212a1b4d1d472093b1d8c]";
// The guide needs strictly more learnt arts than this, so the third one is the first that can
// start it.
constexpr int kSacrificeGuideArts = 2;

constexpr const char* kTile = "RoamMapBkg";
constexpr float kPathWidth = 504;
constexpr float kYuanSuSize = 160;
constexpr int kYuanSuLooks = 5;

// A decoration piece of the map (path, background tile, element) under parent, showing the sprite.
engine::GameObject* MakePiece(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                              const std::string& sprite) {
    // Without a parent no object is made, and callers record nothing, so their list sizes keep
    // matching the pieces that exist.
    if (!parent) return nullptr;
    engine::GameObject* go = engine::CreateUIObject(name, parent->gameObject());
    auto* rect = engine::RectTransform::Of(go);
    // Anchored to the top centre, so x is measured from the middle and a more negative y lies
    // further down the map.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetSizeDelta(size);
    auto* img = go->AddComponent<engine::Image>();
    // Decoration must not catch pointer events, or it could block clicks meant for the buildings.
    img->SetRaycastTarget(false);
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(img, sprite);
    return go;
}

// Runs mid behind the transition form. With no UI manager there is nothing to cover the change, so
// mid runs at once and callers get their work done either way.
void Transition(std::function<void()> mid) {
    if (!CoreHotFix::UI) {
        if (mid) mid();
        return;
    }
    TransitionsPara para;
    para.SetMidAction(std::move(mid));
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

}  // namespace

bool RoamPanel::IsInRoam = false;

void RoamPanel::RegisterType() {
    UIFormType::Register<RoamPanel>();
}

// Binds fields by their path in the form's object tree, so renaming or moving a node there means
// changing its path here. The dialogue and choice groups take this form as parent once they are
// bound.
void RoamPanel::InstallField() {
    UIFormRoot::InstallField();
    BindObject(m_NormalBkg, "NormalBkg");
    BindObject(m_NormalMap, "NormalMap");
    Bind(m_NormalScrollRect, "NormalMap");
    Bind(m_ContentRect, "NormalMap/Viewport/Content");
    Bind(m_BkgHolderRect, "NormalMap/Viewport/Content/BkgHolder");
    Bind(m_BaseBkgRect, "NormalMap/Viewport/Content/BkgHolder/BaseBkg");
    Bind(m_PathAreaRect, "NormalMap/Viewport/Content/PathArea");
    Bind(m_BasePathRect, "NormalMap/Viewport/Content/PathArea/BasePath");
    Bind(m_YuanSuAreaRect, "NormalMap/Viewport/Content/YuanSuArea");
    Bind(m_BuildingAreaRect, "NormalMap/Viewport/Content/BuildingArea");
    BindObject(m_ApoBkg, "ApoBkg");
    BindObject(m_ApoMap, "ApoMap");
    Bind(m_ApoScrollRect, "ApoMap");
    Bind(m_ApoContentRect, "ApoMap/Viewport/Content");
    Bind(m_ApoPathAreaRect, "ApoMap/Viewport/Content/ApoPathArea");
    Bind(m_ApoBuildingAreaRect, "ApoMap/Viewport/Content/ApoBuildingArea");
    Bind(m_StepText, "Top/Step");
    Bind(m_ReturnButton, "Top/Return");
    Bind(m_ApoReturnButton, "Top/ApoReturn");
    BindObject(m_ApoInfo, "ApoInfo");
    Bind(m_RankText, "ApoInfo/Rank");
    Bind(m_HpFillImage, "ApoInfo/Hp/Fill");
    Bind(m_HpText, "ApoInfo/Hp/Text");
    Bind(m_ExpFillImage, "ApoInfo/Exp/Fill");
    BindWidget(m_LvIcon, "ApoInfo/LvIcon");
    Bind(m_HeadImage, "ApoInfo/Head");
    BindGroup(m_RoamDialogUIGroup, "DialogPanel");
    m_RoamDialogUIGroup->BindParent(this);
    BindGroup(m_RoamChoosePanelUIGroup, "ChoosePanel");
    m_RoamChoosePanelUIGroup->BindParent(this);
}

// Sets up what outlives a single opening: button listeners, message receivers and the fixed sizes.
// The first-open flag raised here makes the first normal build start a new trip.
void RoamPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    isFirstOpen = true;
    m_ReturnButton->onClick().AddListener([this] { OnReturn(); });
    m_ApoReturnButton->onClick().AddListener([this] { OnApoReturn(); });
    // The payload casts use the pointer form of any_cast, which gives null for another type, so a
    // message with the wrong payload is ignored instead of throwing.
    RegisterUIMessageReceiver("RoamPanelCreateRoamBuilding", MessageReceiver([this](const std::any& p) {
                                  if (const auto* para = std::any_cast<RoamBuildPara>(&p))
                                      CreateRoamBuilding(*para).Forget();
                              }));
    RegisterUIMessageReceiver("RoamPanelShowRoamDialog", MessageReceiver([this](const std::any& p) {
                                  if (const auto* para = std::any_cast<RoamDialogPara>(&p))
                                      ShowRoamDialog(*para);
                              }));
    RegisterUIMessageReceiver(
        "RoamPanelShowRoamChoosePanel", MessageReceiver([this](const std::any& p) {
            // The payload has to be exactly this shared pointer type; a raw pointer or a pointer
            // to const would not match.
            if (const auto* e = std::any_cast<std::shared_ptr<Config::RoamEventData>>(&p))
                ShowRoamChoosePanel(*e);
        }));
    RegisterUIMessageReceiver("RoamPanelCloseRoamChoosePanel",
                              MessageReceiver([this](const std::any&) { CloseRoamChoosePanel(); }));
    RegisterUIMessageReceiver("RoamPanelChangeSort", MessageReceiver([this](const std::any& p) {
                                  if (const auto* order = std::any_cast<int>(&p)) ChangeSort(*order);
                              }));
    RegisterUIMessageReceiver("RoamPanelResetMap", MessageReceiver([this](const std::any&) { ResetMap(); }));
    RegisterUIMessageReceiver("RoamPanelResetApoBuilding",
                              MessageReceiver([this](const std::any&) { ResetApoBuilding(); }));
    // The map, not each building, answers the next-batch ask: one batch per message.
    RegisterUIMessageReceiver("RoamBuildingCreateNextBatchBuildings",
                              MessageReceiver([this](const std::any&) { CreateNextBatchBuildings(); }));
    RegisterUIMessageReceiver("RoamPanelCreateApotheosisBuilding",
                              MessageReceiver([this](const std::any&) { OnCreateApotheosisBuilding(); }));
    RegisterUIMessageReceiver("RoamPanelUnlockAni",
                              MessageReceiver([this](const std::any&) { UnlockAni(); }));
    RegisterUIMessageReceiver("RoamPanelResetStep",
                              MessageReceiver([this](const std::any&) { ResetStep(); }));
    RegisterUIMessageReceiver("RoamPanelRefreshAttrInfo",
                              MessageReceiver([this](const std::any&) { RefreshAttrInfo(); }));
    RegisterUIMessageReceiver("RoamPanelRecoverApoHp",
                              MessageReceiver([this](const std::any&) { RecoverApoHp(); }));
    m_ApoContentRect->SetSizeDelta({1080, kMapHeight});
    m_LvIcon->Init();
}

// Chooses the map from the opening data. Opened without such data, the form keeps its last type,
// and only a normal map is then rebuilt, with default parameters.
void RoamPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().ChangeTimePauseState(true);
    if (const auto* para = std::any_cast<RoamBuildPara>(&userData)) {
        curRoamType = para->curType;
        if (curRoamType == RoamType::Apotheosis) {
            IsInRoam = false;
            // Closing clears the normal map only, so a duel climb survives a close and is
            // continued here unless a reset is asked for.
            if (para->needReset) {
                // What an earlier run left behind goes first, so no old building stays clickable.
                ResetApoBuilding();
                // The step count must be zero before the first building is made, since creating it
                // already counts as step one.
                ResetStep();
                CreateApotheosisBuilding(false).Forget();
            }
            if (CoreHotFix::UI) CoreHotFix::UI->Open<ApoItemPanel>(OpenMode::Cover);
            RefreshAttrInfo();
        } else {
            IsInRoam = true;
            CreateRoamBuilding(*para).Forget();
        }
        SetPanelStateByType(curRoamType);
    } else if (curRoamType == RoamType::Normal) {
        CreateRoamBuilding(RoamBuildPara{}).Forget();
    }
    // A choice left open by an earlier visit must not show over the map that is opening.
    CloseRoamChoosePanel();
    if (const auto& player = PlayerLogic::Current()) {
        // The link is made anew at each opening because the current player can differ. It reports
        // later values, so the label is filled once by hand just below.
        pointsLink.Connect(player->OnRoamPoints, [this](int p) { OnRoamPoints(p); });
        OnRoamPoints(player->RoamPoints());
    }
    BatchUsePanel::IsInRoam = true;
    GameMgr::EventLogByEventType(EventLogType::OpenRoamPage);
    PushBackKey(*this, &RoamPanel::m_ReturnButton);
}

// Undoes what opening set up: the time pause, the batch-use flag, the points link and the helper
// forms. The player's stored buildings are left alone, so the next opening can place them again.
void RoamPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    ResetMap();
    IGameMgr::Current().ChangeTimePauseState(false);
    BatchUsePanel::IsInRoam = false;
    pointsLink.Drop();
    if (CoreHotFix::UI) {
        CoreHotFix::UI->Close<ApoItemPanel>();
        CoreHotFix::UI->Close<ApoRewardTip>();
    }
    UIFormRoot::OnClose(userData, closeComplete);
}

// Picks the buildings to place, waits for its turn, then places them one after another. Each way
// out after the running count is raised lowers it once if the form still lives, and marks the turn
// as done, or later builds would wait for it forever.
engine::Task<> RoamPanel::CreateRoamBuilding(RoamBuildPara para) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    std::vector<std::shared_ptr<RoamBuildingLogic>> list;
    // The first build after init goes before both flags in para: it clears the stored trip, so the
    // list fetched next is a fresh draw.
    if (isFirstOpen) {
        player->ClearRoamBuilding();
        list = GetHasRoamedBuildLogics();
        isFirstOpen = false;
    } else if (para.isNewRoamBuild) {
        list = CreateRandomBuildLogics(para.addCount, true, false);
    } else {
        if (para.needReset) player->ClearRoamBuilding();
        // A copy: the stored list grows while the buildings are placed.
        list = GetHasRoamedBuildLogics();
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    // Remembered before the first wait; a different value later means the map was reset in
    // between.
    const int run = mapRun;
    ++buildsRunning;
    // Builds take turns: a batch asked for while a rebuild still places its buildings comes after them, so
    // the map's order stays the stored order.
    const int turn = nextBuildTurn++;
    while (true) {
        auto form = LiveForm<RoamPanel>(self);
        if (!form || form->mapRun != run) {
            if (form) {
                --form->buildsRunning;
                // max keeps the mark from going back. If a reset has already moved it to 3, a
                // stale build with turn 1 must not pull it down to 2.
                form->buildTurnDone = std::max(form->buildTurnDone, turn + 1);
            }
            co_return;
        }
        // Turn 0 passes at once with the mark at 0, while turn 1 waits frame by frame until turn 0
        // has finished and set the mark to 1.
        if (form->buildTurnDone >= turn) break;
        co_await engine::NextFrame();
    }
    for (const auto& logic : list) {
        auto handle =
            engine::Content::InstantiateAsync(RoamBuilding::kTemplate, m_BuildingAreaRect->gameObject());
        // Waiting for each object before asking for the next keeps placement in list order,
        // however long a load takes.
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<RoamPanel>(self);
        // A map closed or reset meanwhile takes nothing more.
        if (!form || form->mapRun != run) {
            if (go) engine::Content::ReleaseInstance(go);
            if (form) {
                --form->buildsRunning;
                form->buildTurnDone = std::max(form->buildTurnDone, turn + 1);
            }
            co_return;
        }
        if (!go) {
            engine::Log::Error(std::string("RoamPanel: the building template \"") + RoamBuilding::kTemplate +
                               "\" could not be made");
            // A failed object is skipped without leaving a gap, because the next index comes from
            // the number of buildings placed.
            continue;
        }
        const int n = static_cast<int>(form->buildings.size());
        go->SetName("Building" + std::to_string(n));
        auto* rect = engine::RectTransform::Of(go);
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        // Even indexes go right and odd ones left. Building 0 sits at y -282 - 591 = -873 and
        // building 4 at -282 - 2955 + 76 = -3161. The drift of 76 per four buildings makes four
        // steps equal 2288, the height of one background tile, so the pattern stays in line with
        // the tiles.
        rect->SetAnchoredPosition(
            {n % 2 == 0 ? kBuildingX : -kBuildingX,
             kBuildingTop - kBuildingStep * static_cast<float>(n + 1) + kDrift * static_cast<float>(n / 4)});
        auto widget = std::make_shared<RoamBuilding>();
        widget->BindEngineObject(go);
        widget->OnInit(std::any(RoamBuildingPara().SetLogic(logic).SetType(RoamType::Normal)));
        // The shared pointer keeps the widget alive; the raw pointer in the next list only refers
        // to it, so both lists must be filled and cleared together.
        form->buildingWidgets.push_back(widget);
        form->buildings.push_back(widget.get());
        form->buildingObjects.push_back(go);
        form->CreatePath();
        // One extra tile for each full group of four: 3 buildings need none, 4 to 7 need one and 8
        // need two.
        if (form->mapBkgs.size() < form->buildings.size() / 4) form->CreateBkg();
        // A fresh trip is stored while the list holds 0, 1 and 2 entries, and a batch through its
        // add count. Rebuilding three or more stored buildings with no add count stores nothing
        // twice.
        if (player->RoamBuildings().size() < kFirstCount || para.addCount > 0) player->AddRoamBuilding(logic);
    }
    auto form = LiveForm<RoamPanel>(self);
    if (!form) co_return;
    --form->buildsRunning;
    form->buildTurnDone = std::max(form->buildTurnDone, turn + 1);
    if (form->mapRun != run) co_return;
    // Elements come after the loop because their height depends on how many paths have been laid.
    form->CreateYuansu(static_cast<int>(form->buildings.size()));
}

// Turns random config rows into building logic. The result can be shorter than count, since null
// rows are skipped and a failed query is logged and gives back what was made so far.
std::vector<std::shared_ptr<RoamBuildingLogic>> RoamPanel::CreateRandomBuildLogics(int count, bool canDup,
                                                                                   bool isApo) {
    std::vector<std::shared_ptr<RoamBuildingLogic>> made;
    try {
        auto rows = ConfigDataMgr::GetRandRoamBuilding(count, canDup, isApo);
        if (!rows) return made;
        for (const auto& row : *rows) {
            if (!row) continue;
            auto logic = std::make_shared<RoamBuildingLogic>();
            logic->Init(*row, RoamType::Normal);
            made.push_back(logic);
        }
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RoamPanel: ") + e.what());
    }
    return made;
}

// Gives null when the row is absent or the query fails, so callers must check before using it.
std::shared_ptr<RoamBuildingLogic> RoamPanel::CreateAimBuildingLogic(int id, bool isApo) {
    try {
        auto row = ConfigDataMgr::GetAimRoamBuildingById(id, isApo);
        if (!row) return nullptr;
        auto logic = std::make_shared<RoamBuildingLogic>();
        logic->Init(*row, RoamType::Normal);
        return logic;
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RoamPanel: ") + e.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<RoamBuildingLogic>> RoamPanel::GetHasRoamedBuildLogics() {
    // The height is set again here because a reset drops the tiles without resizing the content.
    // With no tiles it is 2364, and with two it is 2364 + 4576 = 6940.
    m_ContentRect->SetSizeDelta({kMapWidth, kMapHeight + kTileStep * static_cast<float>(mapBkgs.size())});
    const auto& player = PlayerLogic::Current();
    if (player && !player->RoamBuildings().empty()) return player->RoamBuildings();
    // Nothing is stored yet at this point; the new buildings reach the player as they are placed.
    return CreateRandomBuildLogics(kFirstCount, true, false);
}

// Adds the path for the building just placed, with the two pictures taking turns. Path 1 sits at y
// -591 and path 4 at 76 - 2364 = -2288, using the same step and drift as the buildings.
void RoamPanel::CreatePath() {
    const int p = static_cast<int>(paths.size()) + 1;
    engine::GameObject* go = MakePiece("Path" + std::to_string(p), m_PathAreaRect,
                                       {kPathWidth, kBuildingStep}, p % 2 == 1 ? "RoamPath_1" : "RoamPath_0");
    if (!go) return;
    engine::RectTransform::Of(go)->SetAnchoredPosition(
        {0, kDrift * static_cast<float>(p / 4) - kBuildingStep * static_cast<float>(p)});
    paths.push_back(go);
}

void RoamPanel::CreateBkg() {
    const int t = static_cast<int>(mapBkgs.size());
    engine::GameObject* go =
        MakePiece("Bkg" + std::to_string(t), m_BkgHolderRect, {kMapWidth, kTileStep}, kTile);
    if (!go) return;
    engine::RectTransform::Of(go)->SetAnchoredPosition({0, -3470 - kTileStep * static_cast<float>(t)});
    mapBkgs.push_back(go);
    // The content grows with each tile, so the scroll view can reach the buildings on it.
    m_ContentRect->SetSizeDelta({kMapWidth, kMapHeight + kTileStep * static_cast<float>(mapBkgs.size())});
}

void RoamPanel::CreateYuansu(int count) {
    for (int i = 0; i < count; ++i) {
        const int s = static_cast<int>(paths.size());
        const int e = static_cast<int>(yuanSu.size());
        engine::GameObject* go =
            MakePiece("YuanSu" + std::to_string(e), m_YuanSuAreaRect, {kYuanSuSize, kYuanSuSize},
                      "YuanSu_" + std::to_string(engine::Random::Range(0, kYuanSuLooks)));
        if (!go) return;
        // Odd numbers go right and even ones left, the reverse of the buildings, so an element
        // faces the building with the same index.
        engine::RectTransform::Of(go)->SetAnchoredPosition(
            {e % 2 == 1 ? kBuildingX : -kBuildingX,
             -295.5f - kBuildingStep * static_cast<float>(e + 1) + kDrift * static_cast<float>(s / 4)});
        yuanSu.push_back(go);
    }
}

// Empties the normal map but leaves the player's stored trip. Calling it on an empty map is
// harmless, which matters because the return path resets once itself and again through closing.
void RoamPanel::ResetMap() {
    ++mapRun;
    // Builds of the earlier map no longer hold the turn.
    buildTurnDone = nextBuildTurn;
    for (auto* list : {&mapBkgs, &paths, &yuanSu})
        for (engine::GameObject* go : *list) engine::GameObject::Destroy(go);
    mapBkgs.clear();
    paths.clear();
    yuanSu.clear();
    // Buildings came from the content loader and go back to it, unlike the plain UI objects
    // destroyed above.
    for (engine::GameObject* go : buildingObjects) engine::Content::ReleaseInstance(go);
    buildingObjects.clear();
    buildings.clear();
    buildingWidgets.clear();
}

// Any type other than normal shows the duel set. Just one return button is active at a time, since
// each leaves its map differently.
void RoamPanel::SetPanelStateByType(RoamType type) {
    const bool normal = type == RoamType::Normal;
    SetActive(m_NormalMap, normal);
    SetActive(m_NormalBkg, normal);
    SetActive(m_ApoMap, !normal);
    SetActive(m_ApoBkg, !normal);
    SetActive(m_ApoInfo, !normal);
    SetActive(m_StepText, normal);
    SetActive(m_ApoReturnButton, !normal);
    SetActive(m_ReturnButton, normal);
}

void RoamPanel::ShowRoamDialog(const RoamDialogPara& para) {
    // The talk takes the place of the choice, so the two groups are not open together.
    CloseRoamChoosePanel();
    m_RoamDialogUIGroup->SetBkgShown(curRoamType == RoamType::Apotheosis);
    m_RoamDialogUIGroup->Open(std::any(para));
}

void RoamPanel::ShowRoamChoosePanel(const std::shared_ptr<Config::RoamEventData>& event) {
    // Asked for with no event (the testers' panel can), there is nothing to choose: nothing shows.
    if (!event) return;
    m_RoamChoosePanelUIGroup->SetCurRoamType(curRoamType);
    m_RoamChoosePanelUIGroup->Open(std::any(event));
}

void RoamPanel::CloseRoamChoosePanel() {
    m_RoamChoosePanelUIGroup->Close({}, {});
}

void RoamPanel::OnRoamPoints(int points) {
    SetText(m_StepText, GameText::Format(kWho, kStepKey, {points}));
}

void RoamPanel::ChangeSort(int order) {
    if (auto* canvas = EngineObject() ? EngineObject()->GetComponent<engine::Canvas>() : nullptr)
        canvas->SetSortingOrder(order);
    engine::Log::Debug("Set RoamPanle SortOrder : " + std::to_string(order));
}

// Looks at the player's stored trip, not at the widgets on the map, so a single unvisited building
// holds the batch back. Null entries do not count as unvisited.
void RoamPanel::CreateNextBatchBuildings() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    for (const auto& b : player->RoamBuildings())
        if (b && !b->HasRoamed()) return;
    CreateRoamBuilding(RoamBuildPara().SetIsNewRoamBuild(true).SetAddCount(kBatchCount)).Forget();
}

// Ends the trip for good: the map is closed and the stored buildings are cleared, so the next one
// is drawn anew.
void RoamPanel::OnReturn() {
    BagCommon::PlaySound(LibSounds::CloseButton);
    // Nothing is captured, because the form may be gone when this runs; it is looked up again
    // instead.
    Transition([] {
        if (CoreHotFix::UI) {
            // Resetting before the stored trip is cleared also stops builds under way, which would
            // otherwise go on adding buildings to the cleared list.
            if (auto* form = CoreHotFix::UI->Get<RoamPanel>()) form->ResetMap();
            CoreHotFix::UI->Close<RoamPanel>();
        }
        IsInRoam = false;
        if (const auto& player = PlayerLogic::Current()) {
            player->ClearRoamBuilding();
            const auto& guides = player->FinishGuides();
            if (player->LearntXinfas().size() > kSacrificeGuideArts &&
                std::find(guides.begin(), guides.end(), GuideType::FindSacrifice) == guides.end())
                player->StartSacrificeGuide();
        }
    });
}

// ---- the duel map ----

void RoamPanel::RefreshAttrInfo() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    static const ApoAttrType kRows[] = {ApoAttrType::Atk, ApoAttrType::Def, ApoAttrType::ExpSpeed};
    static const char* kRowNames[] = {"ApoInfo/Atk", "ApoInfo/Def", "ApoInfo/ExpSpeed"};
    // The rows are bound to one character, so they are rebuilt only when the player changes. An
    // expired owner locks to null and counts as a change.
    if (attrOwner.lock() != player) {
        attrOwner = player;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* row = EngineObject() ? EngineObject()->Find(kRowNames[i]) : nullptr;
            // Dropped before the lookup result is checked, so a missing row leaves null, which the
            // refresh loop skips, and not a row bound to the old player.
            m_AttrInfos[i].reset();
            if (!row) continue;
            auto info = std::make_shared<ApoAttrInfo>();
            info->BindEngineObject(row);
            info->OnInit(std::any(std::shared_ptr<CharacterLogic>(player)));
            m_AttrInfos[i] = info;
        }
    }
    for (int i = 0; i < 3; ++i)
        if (m_AttrInfos[i]) m_AttrInfos[i]->RefreshInfo(kRows[i]);
    SetText(m_RankText, GameText::Format(kWho, kRankKey, {player->ApoRankLv()}));
    const float limit = player->GetApoRealAttr(ApoAttrType::HpLimit);
    // The floor of 1 keeps a zero limit from causing a division by zero; the experience bar below
    // does the same.
    m_HpFillImage->SetFillAmount(player->ApoHp() / std::max(1.f, limit));
    SetText(m_HpText, Text::Format("{0:0}/{1:0}", {player->ApoHp(), limit}));
    // Levels count from 1 and the icon from 0, so level 1 asks for index 0.
    m_LvIcon->RefreshInfo(player->ApoLv() - 1);
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_HeadImage, "HeadPicture_" +
                                            std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                                            std::to_string(player->HeadSymbol()));
    m_ExpFillImage->SetFillAmount(player->ApoExp() / std::max(player->ApoExpLimit(), 1.f));
}

void RoamPanel::ResetStep() {
    apoSteps = 0;
    // How many path pieces lead to the last building; it is counted down as they finish and
    // refilled only here.
    lastPathCount = 3;
}

void RoamPanel::OnCreateApotheosisBuilding() {
    const auto& player = PlayerLogic::Current();
    // Tested before the new building is counted, so 5 here becomes step 6 of the cycle of seven.
    // With a rank level above 2, step 6 still comes but in the ordinary layout.
    const bool last = apoSteps % kApoCycle == 5 && player && player->ApoRankLv() <= 2;
    CreateApotheosisBuilding(last).Forget();
}

engine::Task<> RoamPanel::CreateApotheosisBuilding(bool last) {
    // Counted before anything can fail, so a building that cannot be made still uses up its step.
    ++apoSteps;
    // From a fresh start, steps 1 to 5 ask for row 0, step 6 for row 1, step 7 for row 0 again and
    // step 13 for row 1.
    const int id = last || apoSteps % kApoCycle == 6 ? 1 : 0;
    auto logic = CreateAimBuildingLogic(id, true);
    if (!logic) co_return;
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = apoRun;
    engine::GameObject* go = co_await engine::Content::InstantiateAsync(RoamBuilding::kTemplate,
                                                                        m_ApoBuildingAreaRect->gameObject());
    auto form = LiveForm<RoamPanel>(self);
    if (!form || form->apoRun != run) {
        if (go) engine::Content::ReleaseInstance(go);
        co_return;
    }
    if (!go) {
        engine::Log::Error("RoamPanel: the duel building could not be made");
        co_return;
    }
    const int n = static_cast<int>(form->apoBuildings.size());
    go->SetName("ApoBuilding" + std::to_string(n));
    auto* rect = engine::RectTransform::Of(go);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Measured upward from the bottom. Building 0 sits at 395 + 787 = 1182. The last one gets 790
    // more, which is two extra steps; as the sixth building it sits at 2370 + 1577 = 3947.
    const float y =
        last ? kApoStep * static_cast<float>(n + 1) + 1577 : kApoStep * static_cast<float>(n + 1) + 787;
    rect->SetAnchoredPosition({last ? 0.f : (n % 2 == 0 ? -kApoX : kApoX), y});
    auto widget = std::make_shared<RoamBuilding>();
    widget->BindEngineObject(go);
    widget->OnInit(
        std::any(RoamBuildingPara().SetLogic(logic).SetType(RoamType::Apotheosis).SetIsLast(last)));
    form->apoWidgets.push_back(widget);
    form->apoBuildings.push_back(widget.get());
    form->apoBuildingObjects.push_back(go);
    // The last building adds the same 790 to the content, 3154 against 2364, so there is as much
    // room above it as above the others.
    const float height =
        (last ? 3154.f : kMapHeight) + kApoStep * static_cast<float>(form->apoBuildings.size());
    form->m_ApoContentRect->SetSizeDelta({1080, height});
    // Must follow the resize, because the scroll target is worked out from the content height.
    form->ScrollApoTo(y, last ? 2.5f : 0.5f);
}

void RoamPanel::ScrollApoTo(float y, float seconds) {
    // The map's own height stands for the screen's: the map leaves room for the panels above and below it.
    const float screen = engine::RectTransform::Of(m_ApoScrollRect->gameObject())->sizeDelta().y;
    const float height = m_ApoContentRect->sizeDelta().y;
    // Aims one step below the building's centring point, as a share of the scrollable height from
    // the bottom. In a view 2364 high, building 2 at y 1972 with content 3549 gives (1972 - 1182 -
    // 395) / 1185, about 0.33. Building 0 would give -1 and is clamped to the bottom.
    const float target =
        std::clamp((y - screen * 0.5f - kApoStep) / std::max(1.f, height - screen), 0.f, 1.f);
    engine::ScrollRect* scroll = m_ApoScrollRect;
    engine::Tween::ToFloat(scroll->verticalNormalizedPosition(), target, seconds, [scroll](float v) {
        scroll->SetVerticalNormalizedPosition(v);
    }).SetTarget(scroll);
}

void RoamPanel::RecoverApoHp() {
    // No recovery on step 6 of the cycle, the one that uses row 1.
    if (apoSteps % kApoCycle == 6) return;
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // A tenth of the limit, rounded up: a limit of 105 gives 11.
    player->SetApoHp(player->ApoHp() + std::ceil(player->GetApoRealAttr(ApoAttrType::HpLimit) * 0.1f));
    RefreshAttrInfo();
    engine::Log::Debug("RecoverApoHp");
}

// Empties the duel map and shrinks its content again. The step count stays, so starting a new
// climb also takes ResetStep.
void RoamPanel::ResetApoBuilding() {
    // Comes first so that pending buildings, pending paths and path callbacks from this climb all
    // count as stale.
    ++apoRun;
    while (!apoBuildingObjects.empty()) {
        engine::Content::ReleaseInstance(apoBuildingObjects.back());
        apoBuildingObjects.pop_back();
    }
    while (!apoPaths.empty()) {
        engine::Content::ReleaseInstance(apoPaths.back());
        apoPaths.pop_back();
    }
    apoBuildings.clear();
    apoWidgets.clear();
    m_ApoContentRect->SetSizeDelta({1080, kMapHeight});
}

void RoamPanel::UnlockAni() {
    const auto& player = PlayerLogic::Current();
    // The longer path is drawn only at rank level 2 exactly, on step 6 of the cycle.
    DrawApoPath(apoSteps % kApoCycle == 6 && player && player->ApoRankLv() == 2).Forget();
}

// Draws one piece of path and, when it reports its end, either draws the next piece or unlocks the
// newest building.
engine::Task<> RoamPanel::DrawApoPath(bool toLast) {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = apoRun;
    engine::GameObject* go =
        co_await engine::Content::InstantiateAsync(ApoPath::kTemplate, m_ApoPathAreaRect->gameObject());
    auto form = LiveForm<RoamPanel>(self);
    if (!form || form->apoRun != run) {
        if (go) engine::Content::ReleaseInstance(go);
        co_return;
    }
    if (!go) {
        engine::Log::Error("RoamPanel: the duel path could not be made");
        co_return;
    }
    auto* rect = engine::RectTransform::Of(go);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // The list size before the piece is added serves as its index, so the first piece is placed as
    // number 0.
    ApoPath::Place(go, static_cast<int>(form->apoPaths.size()));
    form->apoPaths.push_back(go);
    // Holds a weak reference and the run number, so a path that ends after a close or a reset does
    // nothing.
    std::function<void()> finish = [self, run, toLast] {
        auto f = LiveForm<RoamPanel>(self);
        if (!f || f->apoRun != run) return;
        // The count is touched only on the way to the last building. From 3 it goes to 2 and 1,
        // drawing another piece each time, and at 0 falls through to the unlock, so three pieces
        // span the two extra steps as well.
        if (toLast && --f->lastPathCount > 0) {
            f->DrawApoPath(true).Forget();
            return;
        }
        if (!f->apoBuildings.empty()) f->apoBuildings.back()->UnlockAni();
    };
    auto path = std::make_shared<ApoPath>();
    path->BindEngineObject(go);
    path->OnInit(std::any(finish));
    // Keeps the path widget alive after this coroutine ends.
    form->apoPathWidgets.push_back(path);
}

void RoamPanel::OnApoReturn() {
    BagCommon::PlaySound(LibSounds::CloseButton);
    Transition([] {
        if (!CoreHotFix::UI) return;
        // Closing alone would leave the duel buildings in place, since OnClose resets only the
        // normal map.
        if (auto* form = CoreHotFix::UI->Get<RoamPanel>()) form->ResetApoBuilding();
        CoreHotFix::UI->Close<RoamPanel>();
        FormsByName::Open(kWho, "AirBag");
    });
}

}  // namespace Halvoran
