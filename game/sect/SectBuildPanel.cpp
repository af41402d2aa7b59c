/*
 * Runs the panel where coins, life or renown are given to the sect, its grade is raised and its
 * stand point is picked. One of three areas shows at a time: stand point, donation or promotion.
 * OnInit wires what lasts as long as the form; OnOpen calls Refresh, which links to the sect's
 * events and fires them once to paint the panel. The points event lands in OnSectDetails, which
 * moves the bar and swaps in the promotion area at the limit. A promotion leads back to the stand
 * point choice. Notes are cells built asynchronously as event records arrive.
 */
#include "game/sect/SectBuildPanel.h"

#include <sstream>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SectEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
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
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectHallPanel.h"
#include "game/sect/SectInfoDetail.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::SectLv;
using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kCoinTitleKey = "[SectBuildPanelLogic.18e9b41c897baa40edc467108efd75ad]";
constexpr const char* kQiTitleKey = "[SectBuildPanelLogic.4f37d6a46f097213584f011529e62937]";
constexpr const char* kRenownTitleKey = "[SectBuildPanelLogic.f9d52d136c04ba4d2c6b491873305874]";
constexpr const char* kPromotionBtnKey = "[SectBuildPanelLogic.e7853b7c51afdaa5b7423952c76fd8db]";
constexpr const char* kNormalSuffixKey = "[SectBuildPanelLogic.8cf1d9a7fe1c448bfc62d83e812c63f7]";
constexpr const char* kDetachedSuffixKey = "[SectBuildPanelLogic.e4e71c10b2b86cde46760f3f297bec13]";
constexpr const char* kPointsKey = "[SectBuildPanelLogic.da6eec10411009ec5cacf39c73005771]";
constexpr const char* kPromotionDescKey = "[SectBuildPanelLogic.1a713955ad7b5e4399867e15b226bd6e]";
constexpr const char* kPromotedKey = "[SectBuildPanelLogic.26d745d98409fd3876eea1ea6dadb1b6]";
constexpr const char* kDefaultStateKey = "[SectBuildPanelLogic.f887ae302405fd97caaf40b286dad171]";
constexpr const char* kNewEventKey = "[SectBuildPanelLogic.4e697bfad43d9fb80750e2fb34635ec2]";
constexpr const char* kThresholdKey = "[SectBuildPanelLogic.d805b65d2a6c509ecff5109f60bc2394]";
constexpr const char* kNoMoneyKey = "[SectBuildPanelLogic.d4a216b1e3d05cf15cc4e61f02f9d70d]";
constexpr const char* kNoLifeKey = "[SectBuildPanelLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kNoRenownKey = "[SectBuildPanelLogic.f6cf46098afe8281cbb27f9ba4251985]";
constexpr const char* kLeaderOnlyKey = "[SectBuildPanelLogic.26190cef717e7862430f066d589c7727]";
constexpr const char* kWho = "SectBuildPanel";
constexpr float kFade = 0.5f;

// Fifteen digits keep large values readable: 1234567 would print as 1.23457e+06 at the stream's
// default of six.
std::string Num(double v) {
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

// Active state and alpha are set together, so an area that was faded to 0 earlier is visible again
// when it is next shown.
void SetGroup(engine::RectTransform* area, engine::CanvasGroup* group, bool shown, float alpha) {
    if (area) area->gameObject()->SetActive(shown);
    if (group) group->SetAlpha(alpha);
}

const char* ColourTag(StandPoint sp) {
    switch (sp) {
        case StandPoint::Justice:
            return "<color=#55C0D5>";
        case StandPoint::Normal:
            return "<color=#000000>";
        case StandPoint::Evil:
            return "<color=#A3150E>";
        default:
            return "<color=#FFFFFF>";
    }
}

}  // namespace

void SectNoteCell::SetEventDesc(const std::string& text) {
    desc = text;
    if (engine::Text* own = gameObject()->GetComponent<engine::Text>()) own->SetText(text);
}

// The tag colours the stand point's name alone; grade and suffix follow after the closing tag. The
// caller passes both suffix keys, and IsDetached picks between them.
std::string SectBuildPanel::StandPointLine(const SectLogic& sect, const std::string& normalKey,
                                           const std::string& detachedKey) {
    return std::string(ColourTag(sect.SectStandPoint())) + ItemEnum::GetStandPointLv(sect.SectStandPoint()) +
           "</color> " + ItemEnum::GetSectLv(sect.SectLv()) +
           GameText::Format(kWho, sect.IsDetached() ? detachedKey : normalKey, {});
}

void SectBuildPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Close");
    Bind(m_ReturnButton, "Return");
    Bind(m_QiTypeButton, "Donate/DonateTypeContent/QiType");
    Bind(m_CoinTypeButton, "Donate/DonateTypeContent/CoinType");
    Bind(m_RenownTypeButton, "Donate/DonateTypeContent/RenownType");
    Bind(m_QiTypeTitleText, "Donate/DonateTypeContent/QiType/QiTypeTitle");
    Bind(m_CoinTypeTitleText, "Donate/DonateTypeContent/CoinType/CoinTypeTitle");
    Bind(m_RenownTypeTitleText, "Donate/DonateTypeContent/RenownType/RenownTypeTitle");
    Bind(m_NoteContentRectTransform, "SectEvent/Cotent/Scroll View/Viewport/NoteContent");
    Bind(m_SectIconImage, "SectImg/SectIcon");
    Bind(m_SectLvText, "SectImg/SectLv");
    Bind(m_SectNameText, "SectDetail/SectName");
    Bind(m_SectAttrText, "SectDetail/SectAttr");
    Bind(m_SectDetailInfoText, "SectDetail/SectDetailInfo");
    Bind(m_CountFillImage, "SectDetail/SectLevelSlider/CountFill");
    Bind(m_StateDescText, "SectDetail/State/StateDesc");
    Bind(m_DonateRectTransform, "Donate");
    Bind(m_DonateCanvasGroup, "Donate");
    Bind(m_PromotionAreaRectTransform, "PromotionArea");
    Bind(m_PromotionAreaCanvasGroup, "PromotionArea");
    Bind(m_PromotionDescText, "PromotionArea/PromotionDesc");
    Bind(m_PromotionButton, "PromotionArea/Promotion");
    Bind(m_PromotionBtnTextText, "PromotionArea/Promotion/PromotionBtnText");
    Bind(m_DevelopStandPointRectTransform, "DevelopStandPoint");
    Bind(m_DevelopStandPointCanvasGroup, "DevelopStandPoint");
    Bind(m_JusticeSectDevelopStandButton, "DevelopStandPoint/SelectStandPoint/JusticeSectDevelopStand");
    Bind(m_NormalDevelopStandButton, "DevelopStandPoint/SelectStandPoint/NormalDevelopStand");
    Bind(m_EvilDevelopStandButton, "DevelopStandPoint/SelectStandPoint/EvilDevelopStand");
    Bind(m_TitleImage, "Title");
}

void SectBuildPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return LiveForm<SectBuildPanel>(weak); };
    // Listens for the press, not the click, because AsyncMouseDown has to run while the button is
    // held. The handler keeps a weak link to the form and does nothing once it is gone.
    auto onDown = [this, self](engine::Button* button, SectDonateType type) {
        if (!button) return;
        OnClickDown(button->gameObject(), [self, type](engine::PointerEventData&) {
            auto form = self();
            if (!form) return;
            BagCommon::PlaySound(LibSounds::NormalButton);
            CoroutineManager::Run(kHoldKey, form->AsyncMouseDown(type));
        });
    };
    onDown(m_CoinTypeButton, SectDonateType::Coin);
    onDown(m_QiTypeButton, SectDonateType::Qi);
    onDown(m_RenownTypeButton, SectDonateType::Renown);
    m_PromotionButton->onClick().AddListener([this] { Promotion(); });
    m_JusticeSectDevelopStandButton->onClick().AddListener(
        [this] { DevelopStandPoint(StandPoint::Justice); });
    m_NormalDevelopStandButton->onClick().AddListener([this] { DevelopStandPoint(StandPoint::Normal); });
    m_EvilDevelopStandButton->onClick().AddListener([this] { DevelopStandPoint(StandPoint::Evil); });
    // Close leaves the sect view by closing three forms at once; Return below closes this one and
    // leaves the other two alone.
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (!CoreHotFix::UI) return;
        CoreHotFix::UI->Close<SectBuildPanel>();
        CoreHotFix::UI->Close<SectInfoDetail>();
        CoreHotFix::UI->Close<SectHallPanel>();
    });
    m_ReturnButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectBuildPanel>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    // A player without a sect gets no link here; InitNotePadAsync makes it when told of a new
    // sect.
    if (std::shared_ptr<SectLogic> sect = PlayerSect()) WatchNewRecords(sect);
    RegisterUIMessageReceiver("SectBuildPanelInitNotePad",
                              MessageReceiver::Of(this, &SectBuildPanel::InitNotePad));
    RegisterUIMessageReceiver("SectBuildPanelResetPanelUI",
                              MessageReceiver::Of(this, &SectBuildPanel::ResetPanelUI));
    InitNotePad(false);
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
    SetText(m_StateDescText, GameText::Format(kWho, kDefaultStateKey, {}));
}

void SectBuildPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Held off while the panel is open; OnClose sets it back, so the two calls must stay paired.
    IGameMgr::Current().SetCanGetPracticeInc(false);
    Refresh();
    PushBackKey(*this, &SectBuildPanel::m_ReturnButton, BackKeyClick::Listeners);
}

void SectBuildPanel::WatchNewRecords(const std::shared_ptr<SectLogic>& sect) {
    // Held weakly: the sect outlives a destroyed form.
    std::weak_ptr<UIBase> weak = weak_from_this();
    addLink_.Connect(sect->SectEventRecordList().AddAction,
                     [weak](const std::shared_ptr<SectEventRecordPara>& r) {
                         if (auto form = LiveForm<SectBuildPanel>(weak))
                             form->OnSectEventRecordListAddAction(r);
                     });
    addSubscribed_ = sect;
}

// Drops the three links that Refresh makes at each opening. addLink_ stays, since OnInit sets it
// and a reopening through Refresh would not restore it.
void SectBuildPanel::Unsubscribe() {
    lvLink_.Drop();
    detailsLink_.Drop();
    removeLink_.Drop();
}

void SectBuildPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().SetCanGetPracticeInc(true);
    Unsubscribe();
    // Leaves the donation area showing, because at the next opening Refresh switches areas just
    // for a missing stand point or a full bar.
    ResetPanelUI();
}

// Area 0 is the stand point choice, 1 donation and 2 promotion. One is turned on at full alpha and
// the others are turned off at 0, so a caller that wants a fade-in must set the alpha to 0 after
// this call.
void SectBuildPanel::ShowArea(int area) {
    SetGroup(m_DevelopStandPointRectTransform, m_DevelopStandPointCanvasGroup, area == 0,
             area == 0 ? 1.0f : 0.0f);
    SetGroup(m_DonateRectTransform, m_DonateCanvasGroup, area == 1, area == 1 ? 1.0f : 0.0f);
    SetGroup(m_PromotionAreaRectTransform, m_PromotionAreaCanvasGroup, area == 2, area == 2 ? 1.0f : 0.0f);
}

// Reads the answer from the objects' active flags instead of a stored number; donation is the
// fallback when neither of the others is on.
int SectBuildPanel::ShownArea() const {
    if (m_DevelopStandPointRectTransform && m_DevelopStandPointRectTransform->gameObject()->activeSelf())
        return 0;
    if (m_PromotionAreaRectTransform && m_PromotionAreaRectTransform->gameObject()->activeSelf()) return 2;
    return 1;
}

void SectBuildPanel::Refresh() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    Unsubscribe();
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return LiveForm<SectBuildPanel>(weak); };
    lvLink_.Connect(sect->OnSectLv, [self](SectLv lv) {
        if (auto form = self()) form->OnSectLv(lv);
    });
    detailsLink_.Connect(sect->OnSectDetails, [self](double v) {
        if (auto form = self()) form->OnSectDetails(v);
    });
    removeLink_.Connect(sect->SectEventRecordList().RemoveAction,
                        [self](const std::shared_ptr<SectEventRecordPara>& r) {
                            if (auto form = self()) form->OnSectEventRecordListRemoveAction(r);
                        });
    // Fired by hand to paint the panel with the present values. This has to come before the area
    // choice, which reads the curDetails and curDetailsLimit that OnSectDetails sets. Whoever else
    // listens to these events is called too.
    sect->OnSectLv.Invoke(sect->SectLv());
    sect->OnSectDetails.Invoke(sect->SectDetails());
    // A stand point still to be chosen comes before a promotion, even with the bar full; if
    // neither applies, the area shown stays as it was.
    if (!sect->UpGradeStandPointChoosed())
        ShowArea(0);
    else if (curDetails >= curDetailsLimit)
        ShowArea(2);
    SetText(m_SectNameText, sect->Name());
    ResetDonateConsumeText();
}

void SectBuildPanel::ResetDonateConsumeText() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    auto& cost = sect->DonateConsume();
    auto title = [&](engine::Text* t, const char* key, SectDonateType type) {
        // A type without an entry counts as costing 0, as it does in DonateByType.
        SetText(t, GameText::Format(kWho, key, {cost.contains(type) ? cost[type] : 0.0}));
    };
    title(m_CoinTypeTitleText, kCoinTitleKey, SectDonateType::Coin);
    title(m_QiTypeTitleText, kQiTitleKey, SectDonateType::Qi);
    title(m_RenownTypeTitleText, kRenownTitleKey, SectDonateType::Renown);
}

void SectBuildPanel::OnSectLv(SectLv lv) {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    if (ResMgr* res = ResMgr::Instance(); res && m_SectIconImage)
        res->SetSpriteHelp(m_SectIconImage, "SectLevel_" + std::to_string(static_cast<int>(lv)));
    SetText(m_SectLvText, ItemEnum::GetSectLv(lv));
    // One is the highest grade and has no next, so the name stays blank; for the others the next
    // grade is the present value plus 1.
    const std::string next =
        lv == SectLv::One ? "" : ItemEnum::GetSectLv(static_cast<SectLv>(static_cast<int>(lv) + 1));
    SetText(m_PromotionBtnTextText, GameText::Format(kWho, kPromotionBtnKey, {next}));
    SetText(m_SectAttrText, StandPointLine(*sect, kNormalSuffixKey, kDetachedSuffixKey));
}

// Runs on the sect's points event. With 150 points and a limit of 600 the bar fills to 0.25 and
// the text gets 150 and 600. At grade One there is no limit to reach: curDetailsLimit becomes
// kTopLimit, the bar is full and the limit reads as --.
void SectBuildPanel::OnSectDetails(double value) {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    curDetails = value;
    curDetailsLimit = SectLogic::GetUpGradeNextLevelDetails(sect->SectLv());
    // All three are needed: a grade above, enough points and a stand point already chosen. 600
    // points at a limit of 600 are enough.
    if (sect->SectLv() != SectLv::One && value >= curDetailsLimit && sect->UpGradeStandPointChoosed()) {
        sect->SetCanPromote(true);
        // The fade starts just when donation is showing, so later point changes do not replay it
        // once the promotion area is up.
        if (ShownArea() == 1 && m_DonateCanvasGroup) {
            std::weak_ptr<UIBase> weak = weak_from_this();
            engine::DOFade(m_DonateCanvasGroup, 0, kFade).OnComplete([weak] {
                auto form = LiveForm<SectBuildPanel>(weak);
                if (!form) return;
                form->ShowArea(2);
                // ShowArea has set the alpha to 1, so it is put back to 0 for the fade to have
                // something to show.
                form->m_PromotionAreaCanvasGroup->SetAlpha(0);
                engine::DOFade(form->m_PromotionAreaCanvasGroup, 1, kFade);
            });
        }
    }
    float fill = 1;
    if (sect->SectLv() == SectLv::One)
        curDetailsLimit = kTopLimit;
    else
        fill = static_cast<float>(value) / static_cast<float>(curDetailsLimit);
    if (m_CountFillImage) m_CountFillImage->SetFillAmount(fill);
    SetText(m_SectDetailInfoText,
            GameText::Format(
                kWho, kPointsKey,
                {Num(value), curDetailsLimit == kTopLimit ? std::string("--") : Num(curDetailsLimit)}));
    SetText(m_PromotionDescText, GameText::GS(kPromotionDescKey));
}

// Runs from press to release. The timer adds perUpTime per pass, and from 0.2 on each pass donates
// once; with a step of 0.1, say, that begins at the second pass. The release donates once more, so
// a short tap that ends before 0.2 makes exactly one attempt.
engine::Routine SectBuildPanel::AsyncMouseDown(SectDonateType type) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    std::shared_ptr<SectLogic> start = PlayerSect();
    // Kept so that the gain of the whole press can be recorded as one sum at the end.
    const double startPoints = start ? start->SectDetails() : 0;
    float timer = 0;
    while (engine::Input::GetMouseButton(0)) {
        timer += perUpTime;
        if (timer >= 0.2f) {
            // Looked up on each donating pass, because the form may go away while the button is
            // held.
            auto form = LiveForm<SectBuildPanel>(weak);
            if (!form) co_return;
            form->DonateByType(type);
        }
        // Real time keeps the repeat rate the same when the game's time scale changes.
        co_yield engine::WaitForSecondsRealtime(perUpTime);
    }
    auto form = LiveForm<SectBuildPanel>(weak);
    if (!form) co_return;
    form->DonateByType(type);
    ProfileMgr::RequestSave();
    if (std::shared_ptr<SectLogic> sect = PlayerSect()) {
        const double delta = sect->SectDetails() - startPoints;
        std::ostringstream line;
        line << "宗门捐献记录 ：" << static_cast<long long>(delta);
        engine::Log::Debug(line.str());
        if (const auto& record = GeneralInfoLogic::Instance()) record->AddDetails(delta);
    }
}

// Asks in turn whether the bar is full and whether the player has enough, and each refusal ends
// with its own toast. A balance equal to the cost is enough. The sect's own DonateByType is called
// last, so a refused donation changes neither the sect nor the player.
void SectBuildPanel::DonateByType(SectDonateType type) {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!player || !sect) return;
    if (curDetails >= curDetailsLimit) {
        Toast(GameText::GS(kThresholdKey));
        return;
    }
    auto& costs = sect->DonateConsume();
    const double cost = costs.contains(type) ? costs[type] : 0;
    const double have = type == SectDonateType::Coin ? player->Money()
                        : type == SectDonateType::Qi ? player->LifeTime()
                                                     : player->Renown();
    if (have < cost) {
        Toast(GameText::GS(type == SectDonateType::Coin ? kNoMoneyKey
                           : type == SectDonateType::Qi ? kNoLifeKey
                                                        : kNoRenownKey));
        return;
    }
    sect->DonateByType(type, *player);
}

// Passes the choice to the sect at once, then fades the choice area out. Half a second later the
// points decide what follows: a bar already full goes straight to promotion, otherwise donation
// fades in.
void SectBuildPanel::DevelopStandPoint(StandPoint standPoint) {
    BagCommon::PlaySound(LibSounds::NormalButton);
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    sect->DevelopStandPoint(standPoint);
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::DOFade(m_DevelopStandPointCanvasGroup, 0, kFade).OnComplete([weak] {
        auto form = LiveForm<SectBuildPanel>(weak);
        if (!form) return;
        if (form->curDetails >= form->curDetailsLimit) {
            form->ShowArea(2);
            return;
        }
        form->ShowArea(1);
        form->m_DonateCanvasGroup->SetAlpha(0);
        engine::DOFade(form->m_DonateCanvasGroup, 1, kFade);
    });
    Post("SectWndRefreshInfo");
    Post("SectInfoDetailRefreshSectInfoDetail");
    ProfileMgr::RequestSave();
}

// Lets the leader alone raise the grade, then plays the change: 0.5 s out, 0.5 s in with the
// promoted text, a 0.5 s pause, 1 s out, and the stand point area in over 1 s, 3.5 s in all. The
// sect is called at the start and does not wait for the fades.
void SectBuildPanel::Promotion() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!player || !sect) return;
    if (player->SectPosition() != Config::SectPosition::SectLeader) {
        Toast(GameText::GS(kLeaderOnlyKey));
        return;
    }
    // Blocks a second click while the area fades out, which would promote twice. It is made
    // clickable again as soon as the button is hidden, ready for when it is next shown.
    m_PromotionButton->SetInteractable(false);
    // The limit handed over is the one for the grade being left, as the argument is read before
    // the sect changes.
    sect->Promotion(curDetailsLimit);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return LiveForm<SectBuildPanel>(weak); };
    engine::DOFade(m_PromotionAreaCanvasGroup, 0, kFade).OnComplete([self] {
        auto form = self();
        if (!form) return;
        form->SetActive(form->m_PromotionButton, false);
        form->m_PromotionButton->SetInteractable(true);
        form->SetText(form->m_PromotionDescText, GameText::Format(kWho, kPromotedKey, {}));
        engine::DOFade(form->m_PromotionAreaCanvasGroup, 1, kFade).OnComplete([self] {
            auto form = self();
            if (!form) return;
            engine::DOFade(form->m_PromotionAreaCanvasGroup, 0, 1).SetDelay(0.5f).OnComplete([self] {
                auto form = self();
                if (!form) return;
                form->SetActive(form->m_PromotionButton, true);
                form->ShowArea(0);
                form->m_DevelopStandPointCanvasGroup->SetAlpha(0);
                engine::DOFade(form->m_DevelopStandPointCanvasGroup, 1, 1);
            });
        });
    });
    Post("SectInfoDetailRefreshSectInfoDetail");
    ResetDonateConsumeText();
    ProfileMgr::RequestSave();
}

// Makes one note cell, or gives null if the form, the content area or the new object is missing
// once the wait ends. The note is taken by value, since the caller's string may be gone by then.
engine::Task<SectNoteCell*> SectBuildPanel::MakeCell(std::string note) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::Ref<engine::GameObject> box(m_NoteContentRectTransform ? m_NoteContentRectTransform->gameObject()
                                                                   : nullptr);
    auto handle = UITemplateLoader::Instantiate(kNoteTemplate, box.Get());
    engine::GameObject* go = co_await handle;
    auto self = LiveForm<SectBuildPanel>(weak);
    if (!self || !box.Get() || !go) {
        if (!go)
            engine::Log::Error(std::string("SectBuildPanel: the template \"") + kNoteTemplate +
                               "\" could not be made");
        co_return nullptr;
    }
    auto* cell = go->AddComponent<SectNoteCell>();
    cell->SetEventDesc(note);
    // The newest cell goes to the top of the view but to the end of sectNoteCellList, so index 0
    // is the oldest note, shown lowest.
    go->SetAsFirstSibling();
    self->sectNoteCellList.push_back(cell);
    co_return cell;
}

void SectBuildPanel::InitNotePad(const bool& isNewSect) {
    InitNotePadAsync(isNewSect).Forget();
}

engine::Task<> SectBuildPanel::InitNotePadAsync(bool isNewSect) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (sect) {
        // A copy, because the sect's list may change while a cell is being made.
        const std::vector<std::string> notes = sect->SectNoteList();
        for (const std::string& note : notes) {
            if (weak.expired()) co_return;
            // Waiting for each cell before starting the next keeps the notes in their stored
            // order.
            co_await MakeCell(note);
        }
    }
    auto self = LiveForm<SectBuildPanel>(weak);
    if (!self || !isNewSect) co_return;
    self->SetText(self->m_StateDescText, GameText::Format(kWho, kDefaultStateKey, {}));
    sect = PlayerSect();
    // A watched sect that has been destroyed locks to null and so also counts as different.
    if (sect && sect != self->addSubscribed_.lock()) self->WatchNewRecords(sect);
    for (SectNoteCell* cell : self->sectNoteCellList)
        if (cell) engine::GameObject::Destroy(cell->gameObject());
    self->sectNoteCellList.clear();
}

// Shows the new event's state and puts its note on the pad. Below kMaxNoteCells it adds a cell for
// the last note; at the limit it makes none and rewrites the existing cells from the sect's list,
// cell i taking note i. If the list A, B, C has become B, C, D, three cells then read B, C, D.
void SectBuildPanel::OnSectEventRecordListAddAction(const std::shared_ptr<SectEventRecordPara>& record) {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect || !record) return;
    if (auto row = ConfigDataMgr::GetSectEventConfigById(record->ID()))
        SetText(m_StateDescText, GameText::Format(kWho, kNewEventKey, {row->State}));
    const std::vector<std::string>& notes = sect->SectNoteList();
    if (static_cast<int>(sectNoteCellList.size()) >= kMaxNoteCells) {
        // An older save may hold fewer notes than cells until its next trim: read only what exists.
        const size_t n = std::min(sectNoteCellList.size(), notes.size());
        for (size_t i = 0; i < n; ++i)
            if (sectNoteCellList[i]) sectNoteCellList[i]->SetEventDesc(notes[i]);
        return;
    }
    if (!notes.empty()) MakeCell(notes.back()).Forget();
}

// The state line falls back to the last record still held, without the wording for a new event, or
// to the default text when none is left. Which record was removed does not matter, so the
// parameter has no name.
void SectBuildPanel::OnSectEventRecordListRemoveAction(const std::shared_ptr<SectEventRecordPara>&) {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    auto& records = sect->SectEventRecordList();
    if (!records.empty() && records.back()) {
        if (auto row = ConfigDataMgr::GetSectEventConfigById(records.back()->ID()))
            SetText(m_StateDescText, row->State);
        return;
    }
    SetText(m_StateDescText, GameText::Format(kWho, kDefaultStateKey, {}));
}

void SectBuildPanel::ResetPanelUI() {
    ShowArea(1);
}

}  // namespace Halvoran
