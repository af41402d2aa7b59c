/*
 * Shows learnt arts as rows beside a detail view and carries out advancing and forgetting. A
 * tapped row marks itself and posts its art for the view, which fills its texts from it. Advancing
 * is done by the view directly on the shared art, followed by a redraw, a save and messages to the
 * panel. Forgetting is only posted by the view; the row's Forget charges the lifetime, ends the
 * effect and removes the art from the player.
 */
#include "game/cultivation/XinfaViews.h"

#include <any>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EntryType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kNameLineKey = "[XinfaInfoArea.e5cfc1a58f3037d8e588ad14d24cf59a]";
constexpr const char* kNeedLineKey = "[XinfaInfoArea.f0353789e0222d85ca3d2aa4b809fcbe]";
constexpr const char* kDeviationKey = "[XinfaInfoArea.63a11b743bf2cd7124eb520aa3a870ab]";
constexpr const char* kForgetKey = "[XinfaInfoArea.6643b2eac02577aac1c040decc137ec6]";

// The deviation risk starts above this level.
constexpr int32_t kDeviationLv = 7;
// Forgetting costs this share of the lifetime left, in single precision as always reckoned.
constexpr float kForgetLifeShare = 0.2f;

void Save() {
    ProfileMgr::RequestSave();
}

// Sends the exp left to the practice window; without a current player nothing is sent.
void PostExp() {
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        BagCommon::Post("PracticeWndShowUpButton", std::any(player->Exp()));
}

}  // namespace

// ---- the art view ----

void XinfaInfoArea::Init() {
    // Call once per view: the listeners below are added, not replaced, so a second call would make
    // one click act twice.
    txtName = WidgetChild<engine::Text>(this, "Name");
    btnUpgrade = WidgetChild<engine::Button>(this, "Upgrade");
    btnForget = WidgetChild<engine::Button>(this, "Forget");
    txtCost = WidgetChild<engine::Text>(this, "Upgrade/Cost");
    txtMain = WidgetChild<engine::Text>(this, "Main");
    txtVice = WidgetChild<engine::Text>(this, "Vice/Scroll View/Viewport/ViceText");
    if (btnUpgrade) btnUpgrade->onClick().AddListener([this] { AdvanceClick(); });
    if (btnForget) btnForget->onClick().AddListener([this] { ForgetClick(); });
}

void XinfaInfoArea::Show(const std::shared_ptr<XinfaLogic>& logic) {
    // Sent before curLogic changes because the message must carry the old art. Showing the same
    // art again, as after an advance, leaves its row marked.
    if (curLogic && curLogic != logic) BagCommon::Post("GotXinfaPanelHideXinfaChooseTip", std::any(curLogic));
    curLogic = logic;
    if (!curLogic) {
        SetActive(gameObject(), false);
        return;
    }
    // At the highest level the advance button is hidden.
    SetActive(btnUpgrade, curLogic->HighLv() < ConfigDataMgr::GetXinfaMaxUpgradeLv());
    SetActive(gameObject(), true);
    SetText(txtName, GameText::Format("XinfaInfoArea", kNameLineKey,
                                      {curLogic->ExtraName() + curLogic->GetName(), curLogic->HighLv()}));
    const auto& main = curLogic->BaseEntryLogic();
    SetText(txtMain, main ? curLogic->GetEntryDesc(*main, Config::EntryType::Main, false) : std::string());
    const std::string a = curLogic->GetViceEntryDesc(false);
    const std::string b = curLogic->GetExtraAndSpEntryDesc(false);
    // The line break goes in only when both texts have content, so a lone text gets no blank line.
    SetText(txtVice, !a.empty() && !b.empty() ? a + "\n" + b : a + b);
    SetText(txtCost,
            GameText::Format("XinfaInfoArea", kNeedLineKey,
                             {GameMgr::GetValueChineseString(curLogic->GetHighAdvanceNeed(), true, 2)}));
}

// The level here is the one before the advance, while XinfaAdvance tests the one after it. Level 8
// is the first above 7, and its advance reaches 9, where the deviation roll begins; the two limits
// have to move together. A main entry at or below zero cannot deviate again, so no question is
// asked.
bool XinfaInfoArea::NeedsDeviationConfirm(const XinfaLogic& logic) {
    const auto& main = logic.BaseEntryLogic();
    return logic.XinfaStandPoint() == StandPoint::Evil && logic.HighLv() > kDeviationLv && main &&
           main->GetRealValue() > 0;
}

void XinfaInfoArea::AdvanceClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!curLogic) return;
    if (!NeedsDeviationConfirm(*curLogic)) {
        ConfirmAdvance();
        return;
    }
    // The view may be gone by the time the question is answered, so the callback reaches it
    // through a Ref.
    engine::Ref<XinfaInfoArea> self(this);
    ConfirmPanel::Ask(GameText::GS(kDeviationKey), [self] {
        if (XinfaInfoArea* area = self.Get()) area->ConfirmAdvance();
    });
}

void XinfaInfoArea::ConfirmAdvance() {
    if (!curLogic) return;
    // The local copy keeps the art alive and the argument steady while Show assigns curLogic.
    std::shared_ptr<XinfaLogic> art = curLogic;
    art->AdvanceXinfa(true);
    // AdvanceXinfa does not report a refusal, so the redraw, the save and the messages follow
    // either way. They come after the advance so that they carry the new level and the exp left.
    Show(art);
    Save();
    BagCommon::Post("GotXinfaPanelRefreshXinfaInfo", std::any(art));
    PostExp();
}

void XinfaInfoArea::ForgetClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!curLogic) return;
    engine::Ref<XinfaInfoArea> self(this);
    ConfirmPanel::Ask(GameText::GS(kForgetKey), [self] {
        if (XinfaInfoArea* area = self.Get()) area->ForgetXinfa();
    });
}

void XinfaInfoArea::ForgetXinfa() {
    if (!curLogic) return;
    // Keeps the art alive through both messages and past the reset of curLogic.
    std::shared_ptr<XinfaLogic> art = curLogic;
    // The forget message goes out before the count message, since the count has to follow the
    // removal.
    BagCommon::Post("GotXinfaPanelForgetXinfa", std::any(art));
    BagCommon::Post("GotXinfaPanelSetXinfaCount");
    // The row is gone already: nothing is left to drop its mark.
    curLogic.reset();
    Show(nullptr);
    Save();
}

// ---- a learnt row ----

std::string LearntXinfaUI::StandPointWordKey(StandPoint sp) {
    switch (sp) {
        case StandPoint::Justice:
            return "[LearntXinfaUI.0f756c3fad32e4bf2d50357afceaf678]";
        case StandPoint::Evil:
            return "[LearntXinfaUI.c01ba2a5c9678f5df9e562700d6d0b99]";
        default:
            return "[LearntXinfaUI.aed1dfbc31703955e64806b799b67645]";
    }
}

// Must stay in step with StandPointWordKey: both name Justice and Evil and let every other value
// share the default, here white.
const char* LearntXinfaUI::StandPointColor(StandPoint sp) {
    switch (sp) {
        case StandPoint::Justice:
            return "#B4EAFF";
        case StandPoint::Evil:
            return "#FF4000";
        default:
            return "#FFFFFF";
    }
}

double LearntXinfaUI::LifeAfterForget(double lifeTime) {
    // The single-precision share is slightly more than 0.2, which the rounding up makes visible: a
    // lifetime of 100 loses 21 and leaves 79, where a double 0.2 would leave 80. A lifetime of 7
    // loses 2 and leaves 5, and a lifetime of 1 drops to 0.
    return lifeTime - std::ceil(lifeTime * static_cast<double>(kForgetLifeShare));
}

void LearntXinfaUI::Init(std::shared_ptr<Halvoran::XinfaLogic> logic) {
    txtName = WidgetChild<engine::Text>(this, "Name");
    iconRim = WidgetChild<engine::Image>(this, "IconRim/QuaRim");
    iconMain = WidgetChild<engine::Image>(this, "IconRim/Main");
    txtDesc = WidgetChild<engine::Text>(this, "Desc");
    // Without a "Tip" child txtTip stays null and the row never counts as chosen.
    if (auto* tip = gameObject()->Find("Tip")) txtTip = tip->transform();
    txtStandPoint = WidgetChild<engine::Text>(this, "IconRim/StandPoint/Text");
    imgBkg = WidgetChild<engine::Image>(this, "Bkg");
    xinfaLogic = std::move(logic);
    SetInfo();
    if (auto* tap = WidgetChild<engine::Button>(this, "")) tap->onClick().AddListener([this] { Tap(); });
}

// Reads everything afresh from the art and adds no listeners, so it can be called again whenever
// the art has changed.
void LearntXinfaUI::SetInfo() {
    if (!xinfaLogic) return;
    SetText(txtName, xinfaLogic->ExtraName() + xinfaLogic->GetName());
    SetSPTextColor();
    // The enum's name becomes part of the sprite name, as in "XinfaSpRim_Justice", so renaming a
    // stand point also needs a renamed sprite.
    const std::string sp(EnumNamesOf(StandPoint{}).NameOf(static_cast<int>(xinfaLogic->XinfaStandPoint())));
    if (ResMgr::HasInstance()) {
        if (imgBkg) ResMgr::Instance()->SetSpriteHelp(imgBkg, "XinfaSpRim_" + sp);
        if (iconRim)
            ResMgr::Instance()->SetSpriteHelp(
                iconRim, "XinfaQuality_" + std::to_string(static_cast<int>(xinfaLogic->Quality())));
        if (iconMain) ResMgr::Instance()->SetSpriteHelp(iconMain, xinfaLogic->GetIconPath());
    }
    const std::string main = xinfaLogic->GetMainEntryDesc(true);
    SetText(txtDesc, main + (main.empty() ? "" : "\n") + xinfaLogic->GetEntraEntryDesc(true));
}

void LearntXinfaUI::SetSPTextColor() {
    if (!xinfaLogic) return;
    SetText(txtStandPoint, GameText::GS(StandPointWordKey(xinfaLogic->XinfaStandPoint())));
    SetColorByHtmlStr(txtStandPoint, StandPointColor(xinfaLogic->XinfaStandPoint()));
}

// The active flag of the tip object is the only record of the selection; SetTip writes it and this
// reads it.
bool LearntXinfaUI::IsChoose() const {
    return txtTip && txtTip->gameObject()->activeSelf();
}

void LearntXinfaUI::SetTip(bool state) {
    SetActive(txtTip, state);
}

void LearntXinfaUI::Tap() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    // A row already chosen ignores further taps, so the view is not filled again for the same art.
    if (IsChoose()) return;
    // Only this row's mark is set here. The mark of the row chosen before is dropped through the
    // message XinfaInfoArea::Show posts when the art changes.
    SetTip(true);
    BagCommon::Post("XinfaInfoAreaShow", std::any(xinfaLogic));
}

void LearntXinfaUI::Forget() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && xinfaLogic) {
        // The fifth is reckoned while the art is still in effect. Taking the effect off first
        // could change the lifetime it is reckoned from.
        player->SetLifeTime(LifeAfterForget(player->LifeTime()));
        // Ends the effect that was applied when the art was learnt; it has to happen once, and
        // before the player's list lets go of the art.
        xinfaLogic->TakeEffect(false, player.get());
        player->LearntXinfas().Remove(xinfaLogic);
    }
    // The row goes even when there was no player or no art to act on.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Halvoran
