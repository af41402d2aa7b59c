/*
 * Drives a pop-up with two planting buttons. A Show overload stores its target and slides the
 * buttons up; a click passes a cost in years to that target and then hides the tip, as does a
 * press elsewhere. The type given to Init picks which stored target a click uses, so the Show
 * overload called later has to match it. isHide ties the parts together: Update ignores presses
 * while it is set, and the end of the hide animation checks it before switching the object off.
 */
#include "game/home/PlantTip.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/home/EarthArea.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/sect/FairylandSpots.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;

constexpr int kClickSound = 19;

}  // namespace

// Run it once per tip, since each call adds another click listener to both buttons.
void PlantTip::Init(PlantTipType type) {
    type_ = type;
    normalPlant = WidgetChild<engine::RectTransform>(this, "NormalPlant");
    occultPlant = WidgetChild<engine::RectTransform>(this, "OccultPlant");
    btnNormalPlant = WidgetChild<engine::Button>(this, "NormalPlant");
    btnOccultPlant = WidgetChild<engine::Button>(this, "OccultPlant");
    arrow = ArrowTipAni::OfChild(*this, kArrowBounce);
    isHide = false;
    curArea = nullptr;
    engine::Ref<PlantTip> self(this);
    auto wire = [self](engine::Button* button, float cost) {
        if (!button) return;
        button->onClick().AddListener([self, cost] {
            PlantTip* tip = self.Get();
            if (!tip) return;
            PlaySound(kClickSound);
            // Planting comes before Hide, which clears both targets; the other way round
            // PlantByLife would find nothing to plant on.
            tip->PlantByLife(tip->type_, cost);
            tip->Hide();
        });
    };
    wire(btnNormalPlant, kNormalCost);
    wire(btnOccultPlant, kOccultCost);
}

// A null area changes nothing, so an earlier target stays. A plot at (300, 200) puts the tip at
// (300, 84).
void PlantTip::Show(EarthArea* area) {
    if (!area) return;
    curArea = area;
    ShowAt(area->curPosition + kAreaOffset, kNormalRestY, kOccultRestY);
}

void PlantTip::Show(Shtm* spot) {
    if (!spot) return;
    curShtm = spot;
    // A spot without a rectangle counts as standing at the origin, which puts the tip at (0, 100).
    const auto* rect = engine::RectTransform::Of(spot->gameObject());
    ShowAt((rect ? rect->anchoredPosition() : engine::Vector2{}) + kSpotOffset, kSpotNormalY, kSpotOccultY);
}

void PlantTip::ShowAt(engine::Vector2 at, float normalY, float occultY) {
    // Cleared first, so that a hide animation still under way finds the flag down and does not
    // switch the reopened tip off.
    isHide = false;
    SetActive(gameObject(), true);
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->SetAnchoredPosition(at);
    if (normalPlant) normalPlant->SetAnchoredPosition({0, normalY});
    if (occultPlant) occultPlant->SetAnchoredPosition({0, occultY});
    ShowAni();
    if (arrow) arrow->ArrowMove();
}

void PlantTip::Hide() {
    curArea = nullptr;
    curShtm = nullptr;
    // Must be set before HideAni, whose final step deactivates the tip just when this flag is up,
    // and may run at once.
    isHide = true;
    if (arrow) arrow->StopMove();
    HideAni();
    Post("HomeWndCancelChooseArea");
}

void PlantTip::PlantByLife(PlantTipType type, float cost) {
    if (type == PlantTipType::Home) {
        if (EarthArea* area = curArea.Get()) area->PlantByLife(cost);
    } else if (Shtm* spot = curShtm.Get()) {
        spot->PlantByLife(cost);
    }
}

void PlantTip::Update() {
    // A press on either button is left to its click listener; hiding here already would drop the
    // target that the listener needs.
    if (isHide || !gameObject()->activeInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return;
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || (selected->name() != "NormalPlant" && selected->name() != "OccultPlant")) Hide();
}

// Stops earlier slides so that two tweens never pull at one button. The end heights are the same
// for both hosts: 211 + 20 = 231 and 116 + 20 = 136.
void PlantTip::ShowAni() {
    normalPlantTween.Kill();
    occultPlantTween.Kill();
    if (normalPlant) {
        normalPlantTween = engine::DOAnchorPosY(normalPlant, kNormalRestY + kSlide, kMoveSeconds)
                               .SetEase(engine::Ease::Linear);
        GameMgr::DoFadeImgAndTxtInChildren(normalPlant->gameObject(), 1, kMoveSeconds);
    }
    if (occultPlant) {
        occultPlantTween = engine::DOAnchorPosY(occultPlant, kOccultRestY + kSlide, kMoveSeconds)
                               .SetEase(engine::Ease::Linear);
        GameMgr::DoFadeImgAndTxtInChildren(occultPlant->gameObject(), 1, kMoveSeconds);
    }
}

void PlantTip::HideAni() {
    normalPlantTween.Kill();
    occultPlantTween.Kill();
    if (normalPlant) {
        normalPlantTween =
            engine::DOAnchorPosY(normalPlant, kNormalRestY, kMoveSeconds).SetEase(engine::Ease::Linear);
        GameMgr::DoFadeImgAndTxtInChildren(normalPlant->gameObject(), 0, kMoveSeconds);
    }
    engine::Ref<PlantTip> self(this);
    auto deactivate = [self] {
        // A show that came after this hide keeps the tip up.
        if (PlantTip* tip = self.Get(); tip && tip->isHide) tip->SetActive(tip->gameObject(), false);
    };
    // Both slides last equally long, so the second one alone carries the deactivation; without
    // that button nothing would trigger it, and it runs immediately.
    if (!occultPlant) return deactivate();
    occultPlantTween = engine::DOAnchorPosY(occultPlant, kOccultRestY, kMoveSeconds)
                           .SetEase(engine::Ease::Linear)
                           .OnComplete(deactivate);
    GameMgr::DoFadeImgAndTxtInChildren(occultPlant->gameObject(), 0, kMoveSeconds);
}

}  // namespace Halvoran
