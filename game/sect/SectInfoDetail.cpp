/*
 * Shows the player's sect with its level, progress and stand point shares, and leads on to the
 * build and facility forms. A refresh writes the plain texts, connects three sect signals and then
 * fires them, so the first values and later changes pass through the same handlers. The share rims
 * load one after another in a coroutine, and a build number ends a run that a newer refresh or a
 * close has overtaken. The form takes the hall's place: it closes the hall when it opens and
 * brings it back when it closes.
 */
#include "game/sect/SectInfoDetail.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectBuildPanel.h"
#include "game/sect/SectFacilityPanel.h"
#include "game/sect/SectHallPanel.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SpRateRim.h"

namespace Halvoran {
namespace {

using Config::SectLv;
using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kCurLevelKey = "[SectInfoDetailLogic.6ed45a59eb27a7e3a959b8050c119245]";
constexpr const char* kContributionDescKey = "[SectInfoDetailLogic.404b40c61f83f61ee858bb2c017716b2]";
constexpr const char* kNormalSuffixKey = "[SectInfoDetailLogic.8cf1d9a7fe1c448bfc62d83e812c63f7]";
constexpr const char* kDetachedSuffixKey = "[SectInfoDetailLogic.e4e71c10b2b86cde46760f3f297bec13]";
constexpr const char* kWho = "SectInfoDetail";

}  // namespace

// Casting drops fractions, so Evil takes what the other two leave and the three add up to 100.
// With Justice and Normal at 0.333 each, both give 33 and Evil gets 34, not 33. Without a player
// the other rates are 0 and Evil shows 100. The result keeps the order of the sect's map.
std::vector<std::pair<StandPoint, int>> SectInfoDetail::RatePercents(const SectLogic& sect) {
    std::vector<std::pair<StandPoint, int>> out;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const auto& dic = sect.SectStandPointDic();
    auto rate = [&](StandPoint sp) {
        const float r = player ? player->GetStandPointRate(sp, &dic) : 0.0f;
        return static_cast<int>(100.0f * r);
    };
    for (const auto& entry : dic) {
        const StandPoint sp = entry.first;
        out.emplace_back(sp, sp == StandPoint::Evil
                                 ? 100 - rate(StandPoint::Justice) - rate(StandPoint::Normal)
                                 : rate(sp));
    }
    return out;
}

void SectInfoDetail::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_SectInfoDetailMaskButton, "SectInfoDetailMask");
    Bind(m_SectAttrDetailText, "SectAttr/SectAttrDetail");
    Bind(m_SectImgImage, "LeftSectImg/SectImg");
    Bind(m_SectLvText, "LeftSectImg/SectLv");
    Bind(m_SectAttrText, "SectAttr/SectAttr");
    Bind(m_SectNameText, "SectAttr/SectName");
    Bind(m_SectStandPointRectTransform, "SectStandPoint");
    Bind(m_BuildBtnButton, "SectLevelUp/BuildBtn");
    Bind(m_CurLevelText, "SectLevelUp/CurLevel");
    Bind(m_ContributionDescText, "SectLevelUp/ContributionDesc");
    Bind(m_FacilityBtnButton, "SectLevelUp/FacilityBtn");
    Bind(m_BuildResourceTipRectTransform, "SectLevelUp/FacilityBtn/BuildResourceTip");
    Bind(m_CountFillImage, "SectLevelUp/SectLevelSlider/CountFill");
    Bind(m_CloseButton, "Close");
    Bind(m_TitleImage, "Title");
}

void SectInfoDetail::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_BuildBtnButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<SectBuildPanel>(OpenMode::Cover);
    });
    m_FacilityBtnButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<SectFacilityPanel>(OpenMode::Cover);
    });
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectInfoDetail>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    m_SectInfoDetailMaskButton->onClick().AddListener([] {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectInfoDetail>();
    });
    RegisterUIMessageReceiver("SectInfoDetailRefreshSectInfoDetail",
                              MessageReceiver::Of(this, &SectInfoDetail::RefreshSectInfoDetail));
    RegisterUIMessageReceiver("SectInfoDetailRefreshStandPoint",
                              MessageReceiver::Of(this, &SectInfoDetail::RefreshStandPoint));
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
}

void SectInfoDetail::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    RefreshSectInfoDetail();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SectHallPanel>();
    PushBackKey(*this, &SectInfoDetail::m_CloseButton, BackKeyClick::Listeners);
}

// Runs at close as well as before each reconnect, so a closed form no longer follows the sect.
void SectInfoDetail::Unsubscribe() {
    buildLink_.Drop();
    detailsLink_.Drop();
    lvLink_.Drop();
}

// Raising the number tells a coroutine that is still waiting for a template that its run is over.
// The list holds raw pointers, so it must be emptied along with the objects.
void SectInfoDetail::ClearRims() {
    ++rimBuild_;
    for (SpRateRim* rim : spRateRimList)
        if (rim) engine::GameObject::Destroy(rim->gameObject());
    spRateRimList.clear();
}

void SectInfoDetail::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (CoreHotFix::UI) {
        // False switches on the members button, which the hall turned off when it opened this
        // form.
        CoreHotFix::UI->SendUIMessage("SectHallPanelEnableAimButton", std::any(false));
        // True tells the hall's OnOpen not to add another back key entry.
        CoreHotFix::UI->Open<SectHallPanel>(OpenMode::Cover, std::any(true));
    }
    // Also stops a rim still loading from being added to the closed form.
    ClearRims();
    Unsubscribe();
}

void SectInfoDetail::RefreshSectInfoDetail() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    SetText(m_SectNameText, sect->Name());
    SetText(m_SectAttrDetailText, sect->GetSectEntryInfo());
    RefreshStandPoint();
    // One subscription each, whichever way the form was refreshed.
    Unsubscribe();
    // The handlers hold the form weakly, so a signal that outlives it finds no form and does
    // nothing.
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return LiveForm<SectInfoDetail>(weak); };
    buildLink_.Connect(sect->OnBuildPoints, [self](int32_t v) {
        if (auto f = self()) f->OnBuildPoints(v);
    });
    detailsLink_.Connect(sect->OnSectDetails, [self](double v) {
        if (auto f = self()) f->OnSectDetails(v);
    });
    lvLink_.Connect(sect->OnSectLv, [self](SectLv lv) {
        if (auto f = self()) f->OnSectLv(lv);
    });
    // Firing must follow connecting, or the form would miss its first values. Other listeners of
    // these signals run as well.
    sect->OnBuildPoints.Invoke(sect->SectBuildPoints());
    sect->OnSectDetails.Invoke(sect->SectDetails());
    sect->OnSectLv.Invoke(sect->SectLv());
}

void SectInfoDetail::RefreshStandPoint() {
    RefreshStandPointAsync().Forget();
}

engine::Task<> SectInfoDetail::RefreshStandPointAsync() {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) co_return;
    ClearRims();
    // Must be read after ClearRims, which raises the number; an earlier value would make this run
    // discard its own first rim.
    const int build = rimBuild_;
    SetText(m_SectAttrText, SectBuildPanel::StandPointLine(*sect, kNormalSuffixKey, kDetachedSuffixKey));
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The shares are worked out once, before the first load. Each rim is awaited before the next
    // is requested, so rims appear in the order of the list.
    for (const auto& [sp, percent] : RatePercents(*sect)) {
        // The container may be destroyed during the load, so it is held by a Ref and tested again
        // afterwards.
        engine::Ref<engine::GameObject> box(
            m_SectStandPointRectTransform ? m_SectStandPointRectTransform->gameObject() : nullptr);
        auto handle = UITemplateLoader::Instantiate(kRimTemplate, box.Get());
        engine::GameObject* go = co_await handle;
        auto self = LiveForm<SectInfoDetail>(weak);
        // Ends the whole run, not just this rim. If run 5 is waiting when a refresh starts run 6,
        // its template arrives to find 5 unequal to 6, is destroyed, and run 6 alone draws the
        // set.
        if (!self || !box.Get() || !go || build != self->rimBuild_) {
            if (!go)
                engine::Log::Error(std::string("SectInfoDetail: the template \"") + kRimTemplate +
                                   "\" could not be made");
            else if (self && build != self->rimBuild_)
                engine::GameObject::Destroy(go);
            co_return;
        }
        auto* rim = go->AddComponent<SpRateRim>();
        rim->Init();
        rim->SetInfo(sp, percent);
        // Listing the rim lets the next ClearRims destroy it.
        self->spRateRimList.push_back(rim);
    }
}

// The sprite name ends in the number behind the enum value, so a level with value 3 uses
// SectLevel_3.
void SectInfoDetail::OnSectLv(SectLv lv) {
    if (ResMgr* res = ResMgr::Instance(); res && m_SectImgImage)
        res->SetSpriteHelp(m_SectImgImage, "SectLevel_" + std::to_string(static_cast<int>(lv)));
    const std::string name = ItemEnum::GetSectLv(lv);
    SetText(m_SectLvText, name);
    SetText(m_CurLevelText, GameText::Format(kWho, kCurLevelKey, {name}));
    SetText(m_ContributionDescText, GameText::GS(kContributionDescKey));
    // The amount needed depends on the level, so the bar is worked out again even when the details
    // stay the same.
    if (std::shared_ptr<SectLogic> sect = PlayerSect()) OnSectDetails(sect->SectDetails());
}

void SectInfoDetail::OnBuildPoints(int32_t value) {
    SetActive(m_BuildResourceTipRectTransform, value > 0);
}

// Level One always shows a full bar and asks for no next amount. At other levels, 250 details with
// 1000 needed fill 0.25 of it.
void SectInfoDetail::OnSectDetails(double value) {
    std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect || !m_CountFillImage) return;
    m_CountFillImage->SetFillAmount(
        sect->SectLv() == SectLv::One
            ? 1.0f
            : static_cast<float>(value / SectLogic::GetUpGradeNextLevelDetails(sect->SectLv())));
}

}  // namespace Halvoran
