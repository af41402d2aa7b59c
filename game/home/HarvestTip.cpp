/*
 * A pop-up is placed by a home plot or a fairyland spot, filled from the herb growing there, and
 * kept current through the herb's age and limit events. The type given to Init decides for good
 * whether the plot or the spot is read, so the matching Show must be used. Showing runs in a fixed
 * order: drop the old herb's listeners, set the target, fill the texts, then listen to the new
 * herb. Hiding and destroying both drop the listeners again.
 */
#include "game/home/HarvestTip.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include "config/tables/HomeEnums.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/home/EarthArea.h"
#include "game/home/HerbLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/FairylandSpots.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::CoreMain;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr int kClickSound = 19;
constexpr const char* kBagFullKey = "[HarvestTip.c5cc5e9959673f107bd1d459ded45fac]";
constexpr const char* kYearsKey = "[HarvestTip.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kElementKey = "[HarvestTip.24d67862f87f439db7ca957aecb77cce]";
constexpr const char* kValueKey = "[HarvestTip.3d3aff928429cd409746a2bc9651d7ad]";
constexpr const char* kValueEndKey = "[HarvestTip.9c41898568fd50d0ed8b84a9842ef616]";
constexpr const char* kLimitTitleKey = "[HarvestTip.b446de20d1737e01ab5641e1caaff9ef]";
constexpr const char* kGrowTitleKey = "[HarvestTip.5be2ca8b04e8b83d196f0f9731418d0c]";
constexpr const char* kLimitRim = "HarvestTipRim_0";
constexpr const char* kGrowRim = "HarvestTipRim_1";

// Fill and OnLv share this, so the value reads the same on opening and after each change of age.
std::string ValueText(HerbLogic& herb) {
    return GameText::GS(kValueKey) + Text::Format("{0:0}", herb.GetEvalutionValue(false)) +
           GameText::GS(kValueEndKey);
}

}  // namespace

void HarvestTip::Init(PlantTipType type) {
    type_ = type;
    rimGo = WidgetChild<engine::RectTransform>(this, "Rim");
    txtTitle = WidgetChild<engine::Text>(this, "Rim/Title");
    txtName = WidgetChild<engine::Text>(this, "Rim/Name");
    txtYears = WidgetChild<engine::Text>(this, "Rim/Years");
    txtElement = WidgetChild<engine::Text>(this, "Rim/Element");
    imgEleIcon = WidgetChild<engine::Image>(this, "Rim/Element/EleIcon");
    txtValue = WidgetChild<engine::Text>(this, "Rim/Value");
    txtDesc = WidgetChild<engine::Text>(this, "Rim/Desc");
    btnHarvest = WidgetChild<engine::Button>(this, "Rim/Harvest");
    arrow = ArrowTipAni::OfChild(*this, kArrowBounce);
    curArea = nullptr;
    if (btnHarvest) {
        // The listener holds a Ref instead of a bare pointer and looks the tip up at the moment of
        // the click, so a destroyed tip is skipped.
        engine::Ref<HarvestTip> self(this);
        btnHarvest->onClick().AddListener([self] {
            if (HarvestTip* tip = self.Get()) tip->OnClickHarvest();
        });
    }
}

// Room in the bag is checked before the plot is touched, so a full bag leaves the herb growing and
// the tip open, with a message to the player. Having no player counts as having no room.
void HarvestTip::OnClickHarvest() {
    PlaySound(kClickSound);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->JudgeHasEnoughSlot(1)) {
        if (HotFix::CoreHotFix::UI)
            HotFix::CoreHotFix::UI->SendUIMessage(
                "TipPanelShowTip", std::any(TipPara().SetInfo(GameText::GS(kBagFullKey)).SetNeedNote(false)));
        return;
    }
    if (type_ == PlantTipType::Home) {
        if (EarthArea* area = curArea.Get()) area->Harvest();
    } else if (Shtm* spot = curShtm.Get()) {
        spot->Harvest();
    }
    Hide();
}

// The tip sits 110 below the plot and is kept within 300 of the middle sideways: a plot at (420,
// 50) gives (420, -60), clamped to (300, -60).
void HarvestTip::Show(EarthArea* area) {
    if (!area) return;
    engine::Vector2 at = area->curPosition + kAreaOffset;
    at.x = std::clamp(at.x, -kMaxX, kMaxX);
    // This must come before the new target is followed. Follow overwrites the stored listener ids,
    // and the previous herb's listeners could then no longer be removed.
    StopFollowing();
    curArea = area;
    ShowAt(at);
}

// A spot's tip sits 140 above it and is not clamped sideways. Without a rect the spot counts as
// standing at the origin, which gives (0, 140).
void HarvestTip::Show(Shtm* spot) {
    if (!spot) return;
    const auto* rect = engine::RectTransform::Of(spot->gameObject());
    StopFollowing();
    curShtm = spot;
    ShowAt((rect ? rect->anchoredPosition() : engine::Vector2{}) + kSpotOffset);
}

// Expects the target to be set and no herb to be followed. Without a herb, the refresh hides the
// tip and nothing is followed.
void HarvestTip::ShowAt(engine::Vector2 at) {
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->SetAnchoredPosition(at);
    if (arrow) arrow->ArrowMove();
    if (type_ == PlantTipType::Home)
        RefreshInfo(curArea.Get());
    else
        RefreshInfo(curShtm.Get());
    if (std::shared_ptr<HerbLogic> herb = CurHerb()) {
        Follow(herb);
        // The events only tell of later changes, so the current age and limit are put in by hand
        // once.
        OnLv(herb->CurLv());
        OnLimit(herb->IsLimit());
    }
    if (rimGo) GameMgr::DoFadeImgAndTxtInChildren(rimGo->gameObject(), 1, kFadeSeconds);
}

void HarvestTip::RefreshInfo(EarthArea* area) {
    curArea = area;
    Fill();
}

void HarvestTip::RefreshInfo(Shtm* spot) {
    curShtm = spot;
    // The limit is judged anew from the herb's age, not taken from the stored flag. JudgeIsLimit
    // also fires the herb's own OnLimit, so a tip already following hears it there as well.
    if (std::shared_ptr<HerbLogic> herb = CurHerb()) OnLimit(herb->JudgeIsLimit());
    Fill();
}

// Reads the herb afresh on each call. A target that is gone or bare hides the whole tip.
void HarvestTip::Fill() {
    std::shared_ptr<HerbLogic> herb = CurHerb();
    if (!herb) {
        SetActive(gameObject(), false);
        return;
    }
    SetText(txtName, herb->Name());
    SetText(txtYears, GameMgr::GetValueChineseString(herb->CurLv(), true, 2) + GameText::GS(kYearsKey));
    if (txtElement) {
        if (herb->Eles().empty()) {
            // The element icon is a child of this text, so hiding the text hides both.
            SetActive(txtElement, false);
        } else {
            const Config::ElementType element = herb->Eles().front();
            SetActive(txtElement, true);
            if (imgEleIcon && ResMgr::Instance())
                ResMgr::Instance()->SetSpriteHelp(
                    imgEleIcon, std::string(Config::EnumNamesOf(element).NameOf(static_cast<int>(element))));
            SetText(txtElement, ItemEnum::GetElementTypeName(element) + GameText::GS(kElementKey));
        }
    }
    SetText(txtValue, ValueText(*herb));
    SetText(txtDesc, herb->GetDescription());
    // Activated last, when the texts already belong to the new herb.
    SetActive(gameObject(), true);
}

// The herb stores its new age before it fires the event, so the value computed here already
// matches the age passed in.
void HarvestTip::OnLv(double age) {
    SetText(txtYears, GameMgr::GetValueChineseString(age, true, 2) + GameText::GS(kYearsKey));
    if (std::shared_ptr<HerbLogic> herb = CurHerb()) SetText(txtValue, ValueText(*herb));
}

void HarvestTip::OnLimit(bool isLimit) {
    SetText(txtTitle, GameText::GS(isLimit ? kLimitTitleKey : kGrowTitleKey));
    if (auto* rim = rimGo ? rimGo->gameObject()->GetComponent<engine::Image>() : nullptr;
        rim && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(rim, isLimit ? kLimitRim : kGrowRim);
}

// Listening ends here too, so a herb that goes on growing does not rewrite a hidden tip. The
// message lets the home window drop its chosen plot.
void HarvestTip::Hide() {
    if (arrow) arrow->StopMove();
    StopFollowing();
    SetActive(gameObject(), false);
    Post("HomeWndCancelChooseArea");
}

void HarvestTip::Update() {
    if (!gameObject()->activeInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return;
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // The button is recognised by its object name, which must stay the same as the last part of
    // the path in Init; otherwise a press on it would hide the tip. A press with nothing selected
    // hides it as well.
    if (!selected || selected->name() != "Harvest") Hide();
}

void HarvestTip::OnDestroy() {
    // Listeners go before the base class tears the widget down.
    StopFollowing();
    UIRoot::OnDestroy();
}

void HarvestTip::Follow(const std::shared_ptr<HerbLogic>& herb) {
    engine::Ref<HarvestTip> self(this);
    lvListener_ = herb->OnLv.AddListener([self](double age) {
        if (HarvestTip* tip = self.Get()) tip->OnLv(age);
    });
    limitListener_ = herb->OnLimit.AddListener([self](bool isLimit) {
        if (HarvestTip* tip = self.Get()) tip->OnLimit(isLimit);
    });
    // Held weakly, so an open tip does not keep a harvested herb alive.
    followed_ = herb;
}

// A herb that has died took its listeners with it, so only a living one is asked to remove them. A
// second call finds followed_ empty and changes nothing.
void HarvestTip::StopFollowing() {
    if (auto herb = followed_.lock()) {
        herb->OnLv.RemoveListener(lvListener_);
        herb->OnLimit.RemoveListener(limitListener_);
    }
    followed_.reset();
    lvListener_ = limitListener_ = 0;
}

// Looked up on each call instead of being cached, so a plot that was harvested or destroyed
// meanwhile gives null.
std::shared_ptr<HerbLogic> HarvestTip::CurHerb() const {
    if (type_ != PlantTipType::Home) {
        Shtm* spot = curShtm.Get();
        return spot ? spot->CurLogic() : nullptr;
    }
    EarthArea* area = curArea.Get();
    return area ? area->curLogic : nullptr;
}

}  // namespace Halvoran
