/*
 * Builds a list of rows to choose an art from and reports the chosen one when the list closes.
 * RefreshChooseInfo makes the rows one after another from a template; a tap on a row only posts a
 * message carrying the row, and the highlight moves when Choose is called in answer. Finish is the
 * shared way out for both buttons and passes on whatever row Choose stored last. Rows can also be
 * filled and cleared on their own through SetChooseInfo.
 */
#include "game/cultivation/ChooseXinfaPanel.h"

#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BaseContent.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/LearnPara.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kEmptyNameKey = "[ChooseXinfaUI.0e81e69557d012db5f229e15a94d1d31]";
constexpr const char* kEmptyQualityKey = "[ChooseXinfaUI.bd68a803990a973ca39e2e6383d91642]";
constexpr const char* kQualityEndKey = "[ChooseXinfaUI.2eb2c9fcb972b512b3bc2feabe4b74b7]";
constexpr const char* kClearedKey = "[ChooseXinfaUI.8acb8d81fb11eb3a483f7c94d4f50674]";

// Logs the missing path and returns null, so a layout without this child still loads; users of the
// result have to cope with null.
engine::Transform* ChildTransform(engine::Component* widget, const char* path) {
    engine::GameObject* child = widget->gameObject()->Find(path);
    if (!child) engine::Log::Error(widget->gameObject()->name() + ": nothing to bind at \"" + path + "\"");
    return child ? child->transform() : nullptr;
}

// Gives the enum value's name, which RefreshInfo uses as the end of a sprite name, so renaming a
// StandPoint value also changes which sprite is looked up.
std::string SpName(StandPoint sp) {
    return std::string(EnumNamesOf(StandPoint{}).NameOf(static_cast<int>(sp)));
}

}  // namespace

// ---- a row ----

void ChooseXinfaUI::Init() {
    txtName = WidgetChild<engine::Text>(this, "InfoRim/Name");
    imgRim = WidgetChild<engine::Image>(this, "Rim/Quality");
    mark = ChildTransform(this, "Rim/Mark");
    imgBook = WidgetChild<engine::Image>(this, "Rim/Book");
    lightTrans = ChildTransform(this, "Light");
    btnClick = WidgetChild<engine::Button>(this, "ClickArea");
    txtQuality = WidgetChild<engine::Text>(this, "InfoRim/Quality");
    imgInfoRim = WidgetChild<engine::Image>(this, "InfoRim");
    txtChooseInfo = WidgetChild<engine::Text>(this, "InfoRim/ChooseInfo");
    txtSpInfo = WidgetChild<engine::Text>(this, "Rim/SpRim/SpInfo");
    imgChooseTip = WidgetChild<engine::Image>(this, "Rim/SpRim/ChooseTip");
    if (btnClick)
        btnClick->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            // Sends the row itself as a raw pointer inside the any, so a receiver has to cast to
            // exactly ChooseXinfaUI*.
            BagCommon::Post("ChooseXinfaPanelChoose", std::any(this));
        });
}

std::string ChooseXinfaUI::GetXinfaInfo(const XinfaLogic& logic) {
    return logic.GetName() + "-" + logic.ExtraName();
}

std::string ChooseXinfaUI::GetXinfaQualityName(const XinfaLogic& logic) {
    return ItemEnum::GetItemQualityName(logic.Quality()) + GameText::GS(kQualityEndKey);
}

std::string ChooseXinfaUI::GetSpInfo(StandPoint sp) {
    switch (sp) {
        case StandPoint::Justice:
            return GameText::GS("[ChooseXinfaUI.0f756c3fad32e4bf2d50357afceaf678]");
        case StandPoint::Evil:
            return GameText::GS("[ChooseXinfaUI.c01ba2a5c9678f5df9e562700d6d0b99]");
        default:
            return GameText::GS("[ChooseXinfaUI.aed1dfbc31703955e64806b799b67645]");
    }
}

// Splits the stand points the same way as GetSpInfo, with every value other than Justice and Evil
// sharing the default, so text and colour stay matched.
std::string ChooseXinfaUI::GetSPColor(StandPoint sp) {
    switch (sp) {
        case StandPoint::Justice:
            return "#B4EAFF";
        case StandPoint::Evil:
            return "#D54745";
        default:
            return "#FFFFFF";
    }
}

// Fills the row from an art, or shows it as an empty place when logic is null. The level matters
// only for the empty place, where it picks the practice level name, so callers with an art can
// pass 0.
void ChooseXinfaUI::RefreshInfo(const std::shared_ptr<XinfaLogic>& logic, int lv) {
    curLogic = logic;
    SetActive(mark, !logic);
    SetActive(imgBook, static_cast<bool>(logic));
    auto* rect = engine::RectTransform::Of(gameObject());
    // Without a resource manager the rim sprites are skipped, while the texts and the size are
    // still set.
    const bool sprites = ResMgr::HasInstance();
    if (!logic) {
        SetActive(imgRim, false);
        SetText(txtName, GameText::GS(kEmptyNameKey));
        SetText(txtQuality, GameText::Format("ChooseXinfaUI", kEmptyQualityKey,
                                             {ConfigDataMgr::GetPracticeLvNameByLv(lv, 0)}));
        // An empty place is 750 wide and an art 300; both branches set the width, so a row can
        // switch from one to the other.
        if (rect) rect->SetSizeDelta({kEmptyWidth, kHeight});
        return;
    }
    const StandPoint sp = logic->XinfaStandPoint();
    if (sprites && imgInfoRim) ResMgr::Instance()->SetSpriteHelp(imgInfoRim, "XinfaSpRim_" + SpName(sp));
    if (sprites && imgRim)
        ResMgr::Instance()->SetSpriteHelp(
            imgRim, "XinfaQuality_" + std::to_string(static_cast<int>(logic->Quality())));
    // Needed when the row showed an empty place before, since that branch hides the rim.
    SetActive(imgRim, true);
    if (rect) rect->SetSizeDelta({kArtWidth, kHeight});
    if (imgBook && logic->Icon()) SetSprite(imgBook, logic->Icon());
    SetText(txtName, GetXinfaInfo(*logic));
    SetText(txtQuality, GetXinfaQualityName(*logic));
    SetText(txtSpInfo, GetSpInfo(sp));
    SetColorByHtmlStr(txtSpInfo, GetSPColor(sp));
}

// The stand point text and the choose tip both sit under Rim/SpRim, so one is hidden whenever the
// other shows.
void ChooseXinfaUI::ChangeChooseState(bool state) {
    isChosen = state;
    SetActive(lightTrans, state);
    SetActive(txtChooseInfo, state);
    SetActive(imgChooseTip, state);
    SetActive(txtSpInfo, !state);
}

void ChooseXinfaUI::SetChooseInfo(const std::shared_ptr<XinfaLogic>& logic) {
    if (logic) {
        RefreshInfo(logic, 0);
    } else {
        // Clearing is not the same as RefreshInfo with null: the row keeps its width and rim, gets
        // neutral sprites and a blank name, and shows no practice level.
        curLogic.reset();
        SetActive(mark, true);
        SetActive(imgBook, false);
        if (ResMgr::HasInstance()) {
            if (imgInfoRim) ResMgr::Instance()->SetSpriteHelp(imgInfoRim, "XinfaSpRim_Normal");
            if (imgRim) ResMgr::Instance()->SetSpriteHelp(imgRim, "XinfaQuality_0");
        }
        SetText(txtName, "");
        SetText(txtQuality, GameText::GS(kClearedKey));
    }
    SetActive(imgChooseTip, false);
    SetActive(txtChooseInfo, false);
}

void ChooseXinfaUI::GetXinfa() {
    LearnXinfaPara para;
    // The art goes to the player who is current at the time of this call, not when the row was
    // filled.
    para.SetXinfaLogic(curLogic).SetShowTip(false).SetSpawn(false).SetAim(PlayerLogic::Current());
    GotXinfaPanel::LearnXinfa(para);
}

// Takes the whole game object, this component included. The panel's list and its current choice
// are plain pointers that this call does not clear, so the row must not be used through them
// afterwards.
void ChooseXinfaUI::Destroy() {
    engine::GameObject::Destroy(gameObject());
}

// ---- the list ----

void ChooseXinfaPanel::Init(std::function<void(ChooseXinfaUI*)> closeAc) {
    btnBkg = WidgetChild<engine::Button>(this, "Bkg");
    xinfaContent = ChildTransform(this, "Rim/ScrollView/Viewport/Content");
    btnConfirmChoose = WidgetChild<engine::Button>(this, "Rim/ConfirmChoose");
    closeAc_ = std::move(closeAc);
    if (btnBkg) btnBkg->onClick().AddListener([this] { Finish(); });
    if (btnConfirmChoose)
        btnConfirmChoose->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            Finish();
        });
    isInit = true;
}

// Hides the panel before calling the host. The current choice is kept, so closing again without a
// new choice hands over the same row.
void ChooseXinfaPanel::Finish() {
    SetActive(gameObject(), false);
    if (closeAc_) closeAc_(curChooseXinfaUi);
}

// The list is taken by value because the coroutine goes on after the caller has returned; a
// reference could outlive the caller's vector.
engine::Task<> ChooseXinfaPanel::RefreshChooseInfo(std::vector<std::shared_ptr<XinfaLogic>> logics) {
    if (!chooseUis.empty() || logics.empty() || !xinfaContent) co_return;
    // The panel and its content can be destroyed while a row is loading, so both are held through
    // Ref and looked up again after each wait.
    engine::Ref<ChooseXinfaPanel> self(this);
    engine::Ref<engine::GameObject> content(xinfaContent->gameObject());
    for (const auto& logic : logics) {
        auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        ChooseXinfaPanel* panel = self.Get();
        // Stops at the first failure and keeps the rows already made. If the row did load but the
        // panel or content is gone, the handle is released so the instance is not left behind.
        if (!panel || !content.Get() || !go) {
            if (!go)
                engine::Log::Error(std::string("ChooseXinfaPanel: the row template \"") + kRowTemplate +
                                   "\" could not be made");
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // The number is the count of rows before this one is added, so the first row is Choice0.
        go->SetName("Choice" + std::to_string(panel->chooseUis.size()));
        auto* row = panel->GetOrAddComponect<ChooseXinfaUI>(go);
        row->Init();
        row->RefreshInfo(logic, 0);
        panel->chooseUis.push_back(row);
        BaseContent::AddItemToContent(engine::RectTransform::Of(go), engine::RectTransform::Of(content.Get()),
                                      kRowSpace, kTop, true);
    }
    ChooseXinfaPanel* panel = self.Get();
    if (panel && panel->chooseUis.empty()) panel->SetActive(panel->gameObject(), false);
}

void ChooseXinfaPanel::Choose(ChooseXinfaUI* ui) {
    // The old row is switched off before the new one is switched on, so choosing the same row
    // twice leaves it lit. Null just clears the choice.
    if (curChooseXinfaUi) curChooseXinfaUi->ChangeChooseState(false);
    curChooseXinfaUi = ui;
    if (ui) ui->ChangeChooseState(true);
}

}  // namespace Halvoran
