/*
 * Shows a card for each facility of the player's sect, with the build points left, and lets the
 * player raise a facility or reset them all. The panel loads the cards one after another and ties
 * each to its facility's level signal. A tap on a card's button runs the upgrade checks, the
 * facility changes its own level, and the signal brings the change back to the card, which fades
 * to the new look. Build points reach the panel through a signal of the sect in the same way.
 * Loading and fades can outlast the form or a card, so their later steps first check that it is
 * still there.
 */
#include "game/sect/SectFacilityPanel.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FacilityGradeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectHallPanel.h"
#include "game/sect/SectInfoDetail.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::SectFacilityType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kBuildPointsKey = "[SectFacilityPanelLogic.258cfd1140bbe6281f35e00c1ce49192]";
constexpr const char* kNothingToResetKey = "[SectFacilityPanelLogic.d3c169977d0cf98c7fea5b2895f226ef]";
constexpr const char* kNoPointsKey = "[SectFacilityUI.f4fe170009372be5754f7af7c6dc79f0]";
constexpr const char* kLeaderOnlyKey = "[SectFacilityUI.b26104ce817b726bb8488b096518ab4f]";
constexpr const char* kAboveHallKey = "[SectFacilityUI.9981bd570a47d4eeeed6e206a20e9fc7]";
constexpr const char* kUpgradedKey = "[SectFacilityUI.06d5887f1fc36c0cd51c6f9d3fbbabc3]";
constexpr const char* kTopKey = "[SectFacilityUI.ae63e6c9d38cf32879fd0cf5b807fb26]";
constexpr const char* kWho = "SectFacilityPanel";
constexpr float kFade = 0.5f;

// Sprite names count levels from 0: a type of value 1 at level 3 gives "house_1_2".
std::string HouseSprite(const SectFacilityLogic& f) {
    return "house_" + std::to_string(static_cast<int>(f.Type())) + "_" + std::to_string(f.Level() - 1);
}

}  // namespace

// ------------------------------------------------------------------ card

FacilityUpgrade SectFacilityUI::TryUpgrade(SectFacilityLogic& f) {
    // The first check that fails decides the answer: points, then the player's post, then the
    // hall's level. Nothing is changed before f.Upgrade(). A missing player or sect is answered
    // like a lack of points.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!player || !sect) return FacilityUpgrade::NotEnoughPoints;
    // The cost is looked up with the facility's present level, and a missing row refuses the
    // upgrade.
    const Config::FacilityGradeConfig* row =
        ConfigDataMgr::GetLevelConfigByIdAndAimLevel(f.Type(), f.Level());
    if (!row || sect->SectBuildPoints() < row->Consume) return FacilityUpgrade::NotEnoughPoints;
    if (player->SectPosition() != Config::SectPosition::SectLeader) return FacilityUpgrade::LeaderOnly;
    const auto& all = sect->SectFacilities();
    // The level compared with the hall is that of the sect's own facility of this type; f's level
    // serves only when the sect lists none.
    int own = f.Level();
    for (const auto& g : all)
        if (g && g->Type() == f.Type()) own = g->Level();
    // The hall is taken to be the first entry of the sect's list, so that order matters. With a
    // hall at level 2, another facility may go from 1 to 2 but is refused at 2; the hall itself is
    // exempt. If the first entry is missing, hall equals own and every type but the hall is
    // refused.
    const int hall = !all.empty() && all.front() ? all.front()->Level() : own;
    if (own >= hall && f.Type() != SectFacilityType::SectHall) return FacilityUpgrade::AboveHall;
    f.Upgrade();
    // The level is read after the upgrade: going from 3 to 4 answers TopReached, from 1 to 2
    // Upgraded.
    return f.Level() >= SectFacilityLogic::kMaxLevel ? FacilityUpgrade::TopReached
                                                     : FacilityUpgrade::Upgraded;
}

void SectFacilityUI::Init(std::shared_ptr<SectFacilityLogic> logic) {
    // Read before the fields are filled: a second Init on the same card looks up its widgets again
    // but must not add a second listener, or one tap would try to upgrade twice.
    const bool bound = btnUpGrade != nullptr;
    imgFacilityIcon = WidgetChild<engine::Image>(this, "FacilityIcon/FacilityLvIcon");
    canvasGroupIcon = WidgetChild<engine::CanvasGroup>(this, "FacilityIcon/FacilityLvIcon");
    canvasAttr = WidgetChild<engine::CanvasGroup>(this, "FacilityIcon/FacilityNameBkg/FacilityLv");
    txtFacilityName = WidgetChild<engine::Text>(this, "FacilityIcon/FacilityNameBkg/FacilityName");
    txtFacilityLv = WidgetChild<engine::Text>(this, "FacilityIcon/FacilityNameBkg/FacilityLv");
    txtFacilityTitle = WidgetChild<engine::Text>(this, "FacilityTitle");
    txtFacilityDesc = WidgetChild<engine::Text>(this, "FacilityTitle/Desc");
    transFacilityEffect = WidgetChild<engine::RectTransform>(this, "FacilityEffect");
    btnUpGrade = WidgetChild<engine::Button>(this, "UpGrade");
    txtUpGrade = WidgetChild<engine::Text>(this, "UpGrade/Text");
    facilityLogic = std::move(logic);
    if (!btnUpGrade || bound) return;
    engine::Ref<SectFacilityUI> self(this);
    // The card and its facility are looked up at the tap, so a facility bound later by SetOnLevel
    // is the one upgraded.
    btnUpGrade->onClick().AddListener([self] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        SectFacilityUI* card = self.Get();
        if (card && card->facilityLogic) card->FacilityUpgradeHelp(*card->facilityLogic);
    });
}

void SectFacilityUI::Unsubscribe() {
    levelLink_.Drop();
}

// The sect also holds the facility, which can therefore outlive the card; the link is dropped so
// that its signal no longer calls here.
void SectFacilityUI::OnDestroy() {
    Unsubscribe();
    UIRoot::OnDestroy();
}

// Ties the card to a facility in place of the one before; null leaves it tied to none. The widgets
// must have been found by Init, because the card is redrawn before this returns.
void SectFacilityUI::SetOnLevel(std::shared_ptr<SectFacilityLogic> logic) {
    Unsubscribe();
    facilityLogic = std::move(logic);
    if (!facilityLogic) return;
    engine::Ref<SectFacilityUI> self(this);
    levelLink_.Connect(facilityLogic->OnLevel, [self](int32_t level) {
        if (SectFacilityUI* card = self.Get()) card->OnLevel(level);
    });
    // Raises the signal with the unchanged level so that the new link draws the card at once.
    // Other listeners of this facility are called too.
    facilityLogic->OnLevel.Invoke(facilityLogic->Level());
}

// Fills the card at once, without fades. Name and title are set only here, since OnLevel redraws
// just the parts that depend on the level.
void SectFacilityUI::SetFacilityUIInfo(const SectFacilityLogic& logic) {
    if (txtFacilityName) txtFacilityName->SetText(logic.Name());
    if (txtFacilityTitle) txtFacilityTitle->SetText(logic.Title());
    if (txtFacilityDesc) txtFacilityDesc->SetText(logic.EffectDesc());
    if (btnUpGrade) btnUpGrade->gameObject()->SetActive(logic.Level() < SectFacilityLogic::kMaxLevel);
    if (ResMgr* res = ResMgr::Instance(); res && imgFacilityIcon)
        res->SetSpriteHelp(imgFacilityIcon, HouseSprite(logic));
    if (txtFacilityLv) txtFacilityLv->SetText(logic.LevelDesc());
}

void SectFacilityUI::OnLevel(int32_t level) {
    // The fade callbacks hold this copy, so the facility stays alive and the same until they end,
    // even if the card is tied to another one meanwhile.
    std::shared_ptr<SectFacilityLogic> f = facilityLogic;
    if (!f) return;
    Post("SectWndSectRefreshSectLvInSectWndPanelByPara", std::any(f));
    if (txtFacilityLv) txtFacilityLv->SetText(f->LevelDesc());
    // Setting a level puts the first grade's text into the facility, so the text for this level
    // has to replace it here.
    f->SetEffectDesc(ConfigDataMgr::GetSectFacilityLevelDesc(f->Type(), level));
    if (txtFacilityDesc) txtFacilityDesc->SetText(f->EffectDesc());
    // Locked until the fades are over, so that a second tap cannot start another upgrade in the
    // middle of them.
    if (btnUpGrade) btnUpGrade->SetInteractable(false);
    engine::Ref<SectFacilityUI> self(this);
    // Runs when the old look has faded out: the house sprite is swapped while it cannot be seen,
    // then icon and level text fade in again.
    auto back = [self, f] {
        SectFacilityUI* card = self.Get();
        if (!card) return;
        if (ResMgr* res = ResMgr::Instance(); res && card->imgFacilityIcon)
            res->SetSpriteHelp(card->imgFacilityIcon, HouseSprite(*f));
        if (card->canvasGroupIcon) engine::DOFade(card->canvasGroupIcon, 1, kFade);
        auto done = [self, f] {
            SectFacilityUI* c = self.Get();
            if (!c || !c->btnUpGrade) return;
            c->btnUpGrade->SetInteractable(true);
            c->btnUpGrade->gameObject()->SetActive(f->Level() < SectFacilityLogic::kMaxLevel);
        };
        // Without a level text to fade, the last step runs directly; otherwise the button would
        // stay locked.
        if (card->canvasAttr)
            engine::DOFade(card->canvasAttr, 1, kFade).OnComplete(done);
        else
            done();
    };
    if (canvasGroupIcon) engine::DOFade(canvasGroupIcon, 0, kFade);
    // The level text's fade times the swap for the icon too, which works because both last kFade.
    if (canvasAttr)
        engine::DOFade(canvasAttr, 0, kFade).OnComplete(back);
    else
        back();
}

void SectFacilityUI::FacilityUpgradeHelp(SectFacilityLogic& f) {
    // The tip for missing points is the default, so that case has nothing to set below.
    std::string tip = GameText::Format(kWho, kNoPointsKey, {});
    switch (TryUpgrade(f)) {
        case FacilityUpgrade::NotEnoughPoints:
            break;
        case FacilityUpgrade::LeaderOnly:
            tip = GameText::GS(kLeaderOnlyKey);
            break;
        case FacilityUpgrade::AboveHall:
            tip = GameText::Format(kWho, kAboveHallKey, {});
            break;
        case FacilityUpgrade::TopReached:
            tip = GameText::Format(kWho, kTopKey, {f.Name()});
            // Hidden right away, without waiting for the end of the fades, where OnLevel hides it
            // as well.
            if (btnUpGrade) btnUpGrade->gameObject()->SetActive(false);
            break;
        case FacilityUpgrade::Upgraded:
            // The upgrade is done by now, so LevelDesc names the level just reached.
            tip = GameText::Format(kWho, kUpgradedKey, {f.Name(), f.LevelDesc()});
            break;
    }
    Toast(tip);
}

// ------------------------------------------------------------------ panel

void SectFacilityPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ReturnButton, "Return");
    Bind(m_FacilitiesRectTransform, "ScrollView/Viewport/Facilities");
    Bind(m_CloseButton, "Close");
    Bind(m_BuildPointsText, "BuildPoints/BuildPoints");
    Bind(m_ResetBuildPointButton, "ResetBuildPoint");
    Bind(m_TitleImage, "Title");
}

void SectFacilityPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ReturnButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectFacilityPanel>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    // Return closes only this panel, while Close also shuts the sect info and hall forms.
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (!CoreHotFix::UI) return;
        CoreHotFix::UI->Close<SectFacilityPanel>();
        CoreHotFix::UI->Close<SectInfoDetail>();
        CoreHotFix::UI->Close<SectHallPanel>();
    });
    PushBackKey(*this, &SectFacilityPanel::m_CloseButton, BackKeyClick::Listeners);
    m_ResetBuildPointButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        std::shared_ptr<SectLogic> sect = PlayerSect();
        // One facility above level 1 is enough: levels 1, 1, 2, 1 offer the reset, while all at 1
        // only bring the tip.
        bool raised = false;
        if (sect)
            for (const auto& f : sect->SectFacilities()) raised = raised || (f && f->Level() > 1);
        if (raised)
            ResetBuildPoints();
        else
            Toast(GameText::GS(kNothingToResetKey));
    });
    // Not waited for: the rest of the setup goes on while the cards load, so messages can arrive
    // before all of them exist.
    InitFacilitiesUI().Forget();
    SetOnBuildPoints();
    RegisterUIMessageReceiver("SectFacilityPanelRefreshSectFacility",
                              MessageReceiver::Of(this, &SectFacilityPanel::RefreshSectFacility));
    RegisterUIMessageReceiver("SectFacilityPanelSetOnBuildPoints",
                              MessageReceiver::Of(this, &SectFacilityPanel::SetOnBuildPoints));
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
}

void SectFacilityPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Switched off while the panel is open; OnClose must switch it on again.
    IGameMgr::Current().SetCanGetPracticeInc(false);
    PushBackKey(*this, &SectFacilityPanel::m_ReturnButton, BackKeyClick::Listeners);
}

void SectFacilityPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().SetCanGetPracticeInc(true);
}

engine::Task<> SectFacilityPanel::InitFacilitiesUI() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) co_return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // A copy, so changes to the sect's list during the waits below cannot upset the loop.
    const std::vector<std::shared_ptr<SectFacilityLogic>> facilities = sect->SectFacilities();
    for (const auto& f : facilities) {
        if (!f) continue;
        // Binds the facility to the current player and applies its level's effect again; with
        // isOldSave false the null owner is not used.
        f->Init(f->Type(), f->Level(), false, nullptr);
        engine::Ref<engine::GameObject> box(
            m_FacilitiesRectTransform ? m_FacilitiesRectTransform->gameObject() : nullptr);
        auto handle = UITemplateLoader::Instantiate(kCardTemplate, box.Get());
        engine::GameObject* go = co_await handle;
        // The form may have closed during the wait, so from here on its members are reached
        // through self, after the check.
        auto self = LiveForm<SectFacilityPanel>(weak);
        if (!self || !box.Get() || !go) {
            // Only a failed template is logged; a form closed in the meantime ends the loading
            // quietly.
            if (!go)
                engine::Log::Error(std::string("SectFacilityPanel: the template \"") + kCardTemplate +
                                   "\" could not be made");
            co_return;
        }
        go->SetName("Facility" + std::to_string(static_cast<int>(f->Type())));
        auto* card = go->AddComponent<SectFacilityUI>();
        // The order counts: Init finds the widgets, SetOnLevel draws into them and puts the
        // level's text into the facility, and SetFacilityUIInfo then shows that text.
        card->Init(f);
        card->SetOnLevel(f);
        card->SetFacilityUIInfo(*f);
        self->sectFacilityUIs.push_back(card);
    }
}

// Also runs on its message, which ties the panel to the sect the player has at that moment.
void SectFacilityPanel::SetOnBuildPoints() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    buildLink_.Connect(sect->OnBuildPoints, [weak](int32_t v) {
        if (auto form = LiveForm<SectFacilityPanel>(weak)) form->OnBuildPoints(v);
    });
    // Shows the present number at once instead of waiting for the next change.
    sect->OnBuildPoints.Invoke(sect->SectBuildPoints());
}

void SectFacilityPanel::OnBuildPoints(int32_t value) {
    SetText(m_BuildPointsText, GameText::Format(kWho, kBuildPointsKey, {value}));
}

void SectFacilityPanel::ResetFacilities(SectLogic& sect) {
    // The points are set outright, not added to what is left: a sect level of value 2 gives 6,
    // however many were spent. Each SetLevel below then redraws its card through the level signal.
    sect.SetSectBuildPoints(static_cast<int32_t>(sect.SectLv()) * 3);
    for (const auto& f : sect.SectFacilities())
        if (f) f->SetLevel(1);
}

void SectFacilityPanel::ResetBuildPoints() {
    // The reset itself waits in the confirm callback, which looks the sect up afresh when it runs.
    ADMgr::OfferAd(AdPara().SetType(ADType::ResetBuildPoint).SetConfirm([] {
        if (std::shared_ptr<SectLogic> sect = PlayerSect()) ResetFacilities(*sect);
    }));
}

// Cards and facilities are paired by position, so the list must be in the order the cards were
// built. With 2 of 4 cards loaded, a list of 4 changes nothing.
void SectFacilityPanel::RefreshSectFacility(const std::vector<std::shared_ptr<SectFacilityLogic>>& list) {
    if (list.empty() || sectFacilityUIs.size() < list.size()) return;
    for (size_t i = 0; i < list.size(); ++i)
        if (sectFacilityUIs[i]) sectFacilityUIs[i]->SetOnLevel(list[i]);
}

}  // namespace Halvoran
