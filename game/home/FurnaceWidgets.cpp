/*
 * The furnace's widgets draw herbs and results on child objects they look up by path in Init, so
 * Init has to run before anything is shown. They never call the furnace panel: a click is posted
 * as a named message with the herb attached, and the panel answers by calling back into SetHerb,
 * SetChoose or ShowInfo. Whether a slot or list entry reacts to a click depends on its curLogic,
 * which is null while it holds no herb. The two animation listeners turn named animation events
 * into a callback or a message.
 */
#include "game/home/FurnaceWidgets.h"

#include <any>
#include <cmath>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/tables/HomeEnums.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kFailTipKey = "[RefineFinishInfo.ba353f6587c3441f97fd06fc79541be7]";
constexpr const char* kSuccessTipKey = "[RefineFinishInfo.2585bb54c487a242b3dd5d18eb2368e2]";
constexpr const char* kYearsKey = "[RefineFinishInfo.005998013d01d1a92648302788078b31]";
constexpr float kFade = 0.1f;

void SetSpriteByName(engine::Image* image, const std::string& name) {
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetSpriteHelp(image, name);
}

// The picture of a herb's first element on the image; false when the herb has none.
bool ShowFirstElement(HerbLogic& herb, engine::Image* image) {
    // This check has to come first, because front() on an empty list is undefined.
    if (herb.Eles().empty()) return false;
    const Config::ElementType element = herb.Eles().front();
    // The element's enum name doubles as the name of its sprite, so renaming an enum entry also
    // changes which picture is asked for.
    SetSpriteByName(image, std::string(Config::EnumNamesOf(element).NameOf(static_cast<int>(element))));
    return true;
}

}  // namespace

void ReadyHerbSlot::Init() {
    button = WidgetChild<engine::Button>(this, "");
    imgRim = WidgetChild<engine::Image>(this, "");
    imgEle = WidgetChild<engine::Image>(this, "Ele");
    iconLight = WidgetChild<engine::RectTransform>(this, "IconLight");
    imgIcon = WidgetChild<engine::Image>(this, "IconLight/Icon");
    imgRefineEle = WidgetChild<engine::Image>(this, "RefineEle");
    if (imgRefineEle) refineEleAnimator = imgRefineEle->gameObject()->GetComponent<engine::Animator>();
    if (button) button->onClick().AddListener([this] { OnClick(); });
}

// A click on a filled slot hands the herb back. The message goes out before SetHerb(nullptr),
// since that call clears curLogic and the herb could no longer be named. An empty slot only plays
// the sound.
void ReadyHerbSlot::OnClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!curLogic) return;
    BagCommon::Post("FurnacePanelCancelChooseHerb", std::any(curLogic));
    SetHerb(nullptr);
}

void ReadyHerbSlot::SetHerb(std::shared_ptr<HerbLogic> herb) {
    curLogic = std::move(herb);
    if (curLogic) {
        SetActive(iconLight, true);
        if (imgIcon) curLogic->SetIconHelp(imgIcon, {});
        SetSpriteByName(imgRim, BagCommon::RimName(static_cast<int>(curLogic->Quality())));
        const bool hasEle = ShowFirstElement(*curLogic, imgEle);
        // The refine light gets the same element picture now, while its visibility is left alone.
        ShowFirstElement(*curLogic, imgRefineEle);
        SetActive(imgEle, hasEle);
    } else {
        SetActive(imgEle, false);
        SetActive(iconLight, false);
        // The alphas return to 1 so that the next herb put here is not drawn with a faded icon.
        SetSpriteAlpha(imgEle, 1);
        SetSpriteAlpha(imgIcon, 1);
        SetSpriteByName(imgRim, "ItemRim_None");
    }
    // Posted last, once curLogic holds its new value, so that a recount reads the slot as it now
    // stands.
    BagCommon::Post("FurnacePanelRefreshTotalYear");
}

// SetHerb(nullptr) also posts the recount, so resetting both slots asks for it twice.
void ReadyHerbSlot::ResetState() {
    SetActive(imgRefineEle, false);
    SetSpriteAlpha(imgRefineEle, 0);
    SetHerb(nullptr);
    if (imgRim) engine::DOFade(imgRim, 1, 0.2f);
}

void ChooseHerb::Init() {
    button = WidgetChild<engine::Button>(this, "");
    imgRim = WidgetChild<engine::Image>(this, "");
    iconLight = WidgetChild<engine::RectTransform>(this, "IconLight");
    imgIcon = WidgetChild<engine::Image>(this, "IconLight/Icon");
    imgElement = WidgetChild<engine::Image>(this, "Element");
    chooseTip = WidgetChild<engine::RectTransform>(this, "ChooseTip");
    SetChoose(false);
    if (button) button->onClick().AddListener([this] { OnClick(); });
}

// A null herb leaves the old pictures in place but makes the entry deaf to clicks.
void ChooseHerb::Show(std::shared_ptr<HerbLogic> herb) {
    curLogic = std::move(herb);
    if (!curLogic) return;
    if (imgIcon) curLogic->SetIconHelp(imgIcon, {});
    SetActive(imgElement, ShowFirstElement(*curLogic, imgElement));
    SetSpriteByName(imgRim, BagCommon::RimName(static_cast<int>(curLogic->Quality())));
}

// Nothing is posted here, so the panel can mark or unmark an entry without setting off another
// choose message.
void ChooseHerb::SetChoose(bool choose) {
    isChoose = choose;
    SetActive(chooseTip, choose);
}

// isChoose picks the message: a marked entry asks to leave its slot, an unmarked one asks to enter
// one. The flag is not flipped here; that is left to whoever handles the message.
void ChooseHerb::OnClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!curLogic) return;
    BagCommon::Post(isChoose ? "FurnacePanelRemoveHerbFromSlot" : "FurnacePanelChooseHerb",
                    std::any(curLogic));
}

void RefineFinishInfo::Init() {
    imgIcon = WidgetChild<engine::Image>(this, "ElixirIcon");
    txtName = WidgetChild<engine::Text>(this, "ElixirName");
    txtYears = WidgetChild<engine::Text>(this, "ElixirYears");
    txtOverTip = WidgetChild<engine::Text>(this, "OverTip");
    // The icon's starting position is kept so that HideInfo can put it back.
    if (auto* rect = imgIcon ? engine::RectTransform::Of(imgIcon->gameObject()) : nullptr)
        prePos = rect->anchoredPosition();
}

// A success without an elixir is shown as a failure, which keeps the code below the early return
// free to use the elixir.
void RefineFinishInfo::ShowInfo(bool success, const std::shared_ptr<ElixirLogic>& elixir, double years) {
    SetActive(gameObject(), true);
    if (!success || !elixir) {
        SetActive(imgIcon, false);
        SetText(txtName, "");
        SetText(txtYears, "");
        SetText(txtOverTip, GameText::GS(kFailTipKey));
        if (txtOverTip) engine::DOFade(txtOverTip, 1, kFade);
        return;
    }
    // The made elixir's picture shows with its name: the player sees what went into the bag.
    SetActive(imgIcon, true);
    if (imgIcon) {
        elixir->SetIconHelp(imgIcon, {});
        engine::DOFade(imgIcon, 1, kFade);
    }
    SetText(txtOverTip, GameText::GS(kSuccessTipKey));
    SetText(txtName, elixir->Name());
    // Years are rounded up to whole ones: 12.2 is shown as 13, and 12 stays 12.
    SetText(txtYears, GameText::Format("RefineFinishInfo", kYearsKey, {std::ceil(years)}));
    for (engine::Text* t : {txtName, txtYears, txtOverTip})
        if (t) engine::DOFade(t, 1, kFade);
}

void RefineFinishInfo::HideInfo() {
    for (engine::Text* t : {txtName, txtYears, txtOverTip})
        if (t) engine::DOFade(t, 0, kFade);
    if (imgIcon) {
        engine::DOFade(imgIcon, 0, kFade);
        if (auto* rect = engine::RectTransform::Of(imgIcon->gameObject())) rect->SetAnchoredPosition(prePos);
    }
    SetActive(gameObject(), false);
}

// The light hides itself before finish runs, so anything the callback shows or hides comes after.
// False tells the sender that the event was not handled here.
bool RefineEle::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "RefineOver") return false;
    SetActive(gameObject(), false);
    if (finish) finish();
    return true;
}

bool FurnacePanelHelp::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "DefineOver") return false;
    BagCommon::Post("FurnacePanelDefineOver");
    return true;
}

}  // namespace Halvoran
