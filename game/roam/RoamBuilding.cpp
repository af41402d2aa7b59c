/*
 * Shows one building of the roaming map and carries out a visit to it. OnInit takes the building
 * from its parameter and passes it to RefreshInfo, which sets name and greyness at once and the
 * rest of the look when the row's picture has arrived. A click runs through OnIconClick to
 * ClickArea, which makes its refusal checks before it draws an event and changes the player or the
 * building. The building object is shared with whoever passed it in, so a visit marked here is
 * seen there too.
 */
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/RoamBuildingData.h"
#include "config/tables/RoamEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/archery/BowFragEventController.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/RoamPanel.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kWho = "RoamBuilding";
constexpr const char* kNoPointsKey = "[RoamBuildingLogic.5da6f869d2b6805bb9c92f647d91abb1]";
constexpr const char* kVisitedKey = "[RoamBuildingLogic.caf80278ce2453209e5a0b1bbb0188c9]";
constexpr const char* kBagFullKey = "[RoamBuildingLogic.4d2a6f38ea9f556f1abc0c97a3593b5c]";
constexpr const char* kSceneCostKey = "[RoamBuildingLogic.eccce591edbbbe24a2f7bb7c15e3bba3]";
constexpr const char* kCostKey = "[RoamBuildingLogic.79085793350956a2dca25a17073bfd7c]";
constexpr int kBowFragment = 5;

// A failed lookup is logged and comes back as null, so callers test the row instead of catching.
// The type decides whether the Apotheosis form of the query is made.
std::shared_ptr<Config::RoamBuildingData> RowOf(const RoamBuildingLogic& l, RoamType t) {
    try {
        return ConfigDataMgr::GetAimRoamBuildingById(l.Id(), t == RoamType::Apotheosis);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RoamBuilding: ") + e.what());
        return nullptr;
    }
}

}  // namespace

void RoamBuilding::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_IconButton, "Icon");
    Bind(m_IconImage, "Icon");
    Bind(m_IconRect, "Icon");
    Bind(m_NameText, "Icon/NameBkg/Name");
    BindObject(m_LockRing0, "LockRing0");
    BindObject(m_LockRing1, "LockRing1");
}

void RoamBuilding::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_IconButton->onClick().AddListener([this] { OnIconClick(); });
    // The pointer form of any_cast gives null for a parameter of another type; the widget then has
    // no building and a click only makes its sound.
    if (const auto* para = std::any_cast<RoamBuildingPara>(&userData)) {
        roamType = para->curType;
        isLast = para->isLast;
        RefreshInfo(para->curLogic);
    }
}

void RoamBuilding::RefreshInfo(std::shared_ptr<RoamBuildingLogic> l) {
    logic = std::move(l);
    if (!logic) return;
    m_NameText->SetText(logic->Name());
    SetGray(logic->HasRoamed());
    auto row = RowOf(*logic, roamType);
    ResMgr* res = ResMgr::Instance();
    if (!row || !res) return;
    // Only the latest look counts: a picture of an earlier RefreshInfo that arrives late changes nothing.
    const int look = ++lookRun;
    // The weak pointer lets the widget go away while the picture loads; the captured row stays
    // alive as long as the callback does.
    std::weak_ptr<UIBase> self = weak_from_this();
    res->SetSpriteHelp(m_IconImage, &row->IconAsset, [self, row, look] {
        auto widget = LiveForm<RoamBuilding>(self);
        if (widget && widget->lookRun == look) widget->ShowRowLook(*row);
    });
}

void RoamBuilding::ShowRowLook(const Config::RoamBuildingData& row) {
    const bool apo = row.RoamType == RoamType::Apotheosis;
    m_LockRing0->SetActive(apo);
    m_LockRing1->SetActive(apo);
    m_IconRect->SetSizeDelta(apo ? engine::Vector2{400, 400} : engine::Vector2{504, 564});
    // The upper end is exclusive, so the picture is ApoBuilding_0, _1 or _2, drawn anew each time
    // the row's look is shown.
    if (apo && row.IsRandIcon && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(m_IconImage,
                                          "ApoBuilding_" + std::to_string(engine::Random::Range(0, 3)));
    // The last building's own look comes after the row's, whichever picture arrived first.
    if (isLast) ShowLastLook();
}

void RoamBuilding::ShowLastLook() {
    m_LockRing0->SetActive(false);
    m_LockRing1->SetActive(false);
    if (ResMgr* res = ResMgr::Instance()) {
        engine::Image* icon = m_IconImage;
        // The native size comes from the sprite, so it is taken only after the sprite is in; it
        // replaces the size set from the row.
        res->SetSpriteHelp(kLastIcon, icon, [icon] { icon->SetNativeSize(); });
    }
}

void RoamBuilding::SetGray(bool gray) {
    ResMgr* res = ResMgr::Instance();
    m_IconImage->SetMaterial(gray && res ? res->GetMaterial("Gray") : nullptr);
}

void RoamBuilding::OnIconClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const auto& player = PlayerLogic::Current();
    if (!player || !logic) return;
    // Only normal roaming needs points: at 0 or below the click ends here, whereas an Apotheosis
    // building goes on to ClickArea.
    if (roamType == RoamType::Normal && player->RoamPoints() <= 0) {
        Toast(GameText::GS(kNoPointsKey));
        return;
    }
    ClickArea(logic);
}

void RoamBuilding::ClickArea(const std::shared_ptr<RoamBuildingLogic>& l) {
    const auto& player = PlayerLogic::Current();
    if (!player || !l) return;
    const bool isApo = roamType == RoamType::Apotheosis;
    auto row = RowOf(*l, roamType);
    if (l->HasRoamed()) {
        Toast(GameText::GS(kVisitedKey));
        return;
    }
    // Asked before the draw, so a full bag leaves the building unvisited and the points unspent.
    if (l->Type() == RoamBuildType::HeavenPool && !player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return;
    }
    // A missing row, or one without event ids, skips the draw and still counts as a visit.
    if (row && !row->RoamEventIds.empty()) {
        std::shared_ptr<Config::RoamEventData> event;
        try {
            const int pro = player->Profession() ? player->Profession()->Id() : 0;
            event = ConfigDataMgr::GetRandRoamEventByPro(row.get(), pro, isApo, player->FoundApoEvent());
        } catch (const Config::ConfigQueryError& e) {
            // The event stays null, so a failed query ends the visit like a draw that found
            // nothing.
            engine::Log::Error(std::string("RoamBuilding: ") + e.what());
        }
        // None the player may meet: the visit changes nothing.
        if (!event) return;
        engine::Log::Debug("RoamBuilding: " + l->Name() + " meets the event " + std::to_string(event->Id));
        player->AddFoundApoEvent(event->Id);
        Post("RoamChoosePanelUIGroupRefreshIcon", std::any(l));
        Post("RoamPanelShowRoamChoosePanel", std::any(event));
    }
    l->SetHasRoamed(true);
    SetGray(true);
    // An Apotheosis visit costs no points and leaves the building count and the bow fragment event
    // alone.
    if (!isApo) {
        // A negative cost gives points: with 5 points and a cost of -3 the player ends at 8, and
        // the toast shows 3.
        player->SetRoamPoints(player->RoamPoints() - l->Consume());
        const int shown = l->Consume() < 0 ? -l->Consume() : l->Consume();
        Toast(GameText::Format(kWho, l->Type() == RoamBuildType::Scene ? kSceneCostKey : kCostKey, {shown}));
        if (GeneralInfoLogic::Instance()) GeneralInfoLogic::Instance()->AddBuildingCount();
        BowFragEventController::Raise(kBowFragment);
    }
    BagCommon::PlaySound(LibSounds::Step);
}

void RoamBuilding::UnlockAni() {
    for (engine::GameObject* ring : {m_LockRing0, m_LockRing1}) {
        // Rings that ShowRowLook or ShowLastLook switched off are skipped. The others grow to 1.3
        // while fading out, and stay active afterwards, merely transparent.
        if (!ring || !ring->activeSelf()) continue;
        auto* rect = engine::RectTransform::Of(ring);
        engine::DOScale(rect, 1.3f, 0.7f).SetEase(engine::Ease::OutExpo);
        if (auto* img = ring->GetComponent<engine::Image>())
            engine::DOFade(img, 0.f, 0.7f).SetEase(engine::Ease::OutExpo);
    }
}

}  // namespace Halvoran
