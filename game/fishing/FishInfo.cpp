/*
 * Shows one fish in a form and carries out its sale or meal, and fills the handbook card of a fish
 * kind. A click closes the form first and then asks for confirmation; the answer runs a static
 * method that owns the fish through a shared pointer, so it doesn't depend on the form still being
 * there. Both confirmed actions depend on the player still holding that fish, and afterwards post
 * UI messages so that other views redraw. The handbook card has no kept fish to show, so it builds
 * one from the table row for its name and icon.
 */
#include "game/fishing/FishInfo.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/mainui/ConfirmPanel.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "FishInfo";
constexpr const char* kQualityKey = "[FishEndTipUIGroupLogic.e77559e13aae70f6c2a527a846a90446]";

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// A plain number as the game prints floats: no trailing zeros, at most two decimals.
std::string Plain(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // The point stops the stripping of zeros, so whole numbers keep theirs: 100 prints as
    // "100.00", becomes "100." and then "100", while 12.50 becomes "12.5".
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void FishInfo::RegisterType() {
    UIFormType::Register<FishInfo>();
}

void FishInfo::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_QuaRimImage, "Rim/QuaRim");
    Bind(m_IconImage, "Rim/QuaRim/Icon");
    Bind(m_NameText, "Rim/Name");
    Bind(m_SizeText, "Rim/Size");
    Bind(m_DescText, "Rim/Desc");
    Bind(m_SellButton, "Rim/Sell");
    Bind(m_UseButton, "Rim/Use");
    Bind(m_BkgButton, "Bkg");
    Bind(m_PriceText, "Rim/Price");
}

void FishInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The listeners get a weak pointer, so the buttons don't keep their own form alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_SellButton->onClick().AddListener(WhileLive<FishInfo>(self, [](FishInfo& f) { f.SellClick(); }));
    m_UseButton->onClick().AddListener(WhileLive<FishInfo>(self, [](FishInfo& f) { f.UseClick(); }));
    m_BkgButton->onClick().AddListener(WhileLive<FishInfo>(self, [](FishInfo& f) { f.BkgClick(); }));
}

void FishInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for another payload; the fish and the two buttons
    // then stay as they were.
    if (const auto* para = std::any_cast<FishInfoPara>(&userData)) {
        ShowFish(para->Logic());
        const bool lake = para->InfoType() == FishInfoType::LakePearl;
        // The place decides the action: one of the two buttons shows, eating for the lake pearl
        // and selling otherwise.
        SetActive(m_UseButton, lake);
        SetActive(m_SellButton, !lake);
    }
    PushBackKey(*this, &FishInfo::BkgClick);
}

void FishInfo::ShowFish(const std::shared_ptr<FishLogic>& fish) {
    // Stored before the null check, so a null fish also clears the previous one, and SellClick and
    // UseClick then stop after closing the form.
    curLogic = fish;
    if (!fish) return;
    if (auto* rim = ConfigDataMgr::GetFishQuaRimByQua(fish->FishQuality()); rim && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(m_QuaRimImage, rim, {});
    // The bag icon comes from an asynchronous load, so it can still be null here.
    if (fish->HeadIcon()) SetSprite(m_IconImage, fish->HeadIcon());
    SetText(m_NameText, fish->Name());
    SetText(m_SizeText, GameText::Format(kWho, kSizeKey, {OneDecimal(fish->Size())}));
    SetText(m_DescText, fish->Description());
    // This is the fish's own worth, scaled by its size; the fish shop's sale of chosen fish uses a
    // price per quality instead.
    SetText(m_PriceText, GameText::Format(kWho, kPriceKey, {Plain(fish->GetEvalutionValue(false))}));
}

void FishInfo::BkgClick() {
    PlaySound(19);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FishInfo>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

bool FishInfo::SellConfirmed(const std::shared_ptr<FishLogic>& fish) {
    // Sell looks the fish up in the player's list again, so a second confirm fails here and posts
    // nothing.
    if (!fish || !fish->Sell(true)) return false;
    Post("LakePearlRefreshInfo");
    // The fish has already left the player's list, so the message carries the pointer itself to
    // say which one is meant.
    Post("LakePearlRemoveSwimmingFish", std::any(fish));
    Post("FishShopRefreshFishInfo");
    return true;
}

bool FishInfo::EatConfirmed(const std::shared_ptr<FishLogic>& fish) {
    // Checked here as well as in Use, because Use returns nothing: without this test the toast
    // would announce a meal that did not happen.
    if (!fish || !fish->IsHeld()) {
        engine::Log::Warning("FishInfo: the fish is no longer kept; nothing is eaten");
        return false;
    }
    const std::string effect = fish->GetEffectInfo();
    Toast(GameText::Format(kWho, kEatenKey, {fish->Name(), effect}), true);
    fish->Use();
    Post("LakePearlRefreshInfo");
    Post("LakePearlRemoveSwimmingFish", std::any(fish));
    Post("FishingPanelRefreshCapacityInfo");
    return true;
}

void FishInfo::SellClick() {
    PlaySound(19);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FishInfo>();
    std::shared_ptr<FishLogic> fish = curLogic;
    if (!fish) return;
    // This amount is for the question; Sell works out the payment again when the player confirms.
    const std::string value = GameMgr::GetValueChineseString(fish->GetEvalutionValue(false), true, 2);
    ConfirmPanel::Ask(GameText::Format(kWho, kSellAskKey, {value, fish->Name()}),
                      [fish] { SellConfirmed(fish); });
}

void FishInfo::UseClick() {
    PlaySound(19);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FishInfo>();
    // The copy goes into the confirm's callback and keeps the fish alive until the answer, even if
    // the player's list drops it meanwhile.
    std::shared_ptr<FishLogic> fish = curLogic;
    if (!fish) return;
    ConfirmPanel::Ask(GameText::Format(kWho, kEatAskKey, {fish->Name()}), [fish] { EatConfirmed(fish); });
}

namespace ItemManualNS {

void FishManualInfoUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_BkgButton, "Bkg");
    Bind(m_IconImage, "Rim/Icon");
    Bind(m_NameText, "Rim/Name");
    Bind(m_QualityText, "Rim/Quality");
    Bind(m_SizeText, "Rim/Size");
    Bind(m_DescText, "Rim/Desc");
}

void FishManualInfoUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_BkgButton->onClick().AddListener([this] { Close({}, [] {}); });
    // The card starts hidden.
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

void FishManualInfoUIGroup::OnOpen(const std::any& userData) {
    // The payload must hold exactly an int32_t; another integer type gives null and the card keeps
    // its content.
    if (const auto* id = std::any_cast<int32_t>(&userData)) RefreshInfo(*id);
}

void FishManualInfoUIGroup::RefreshInfo(int32_t id) {
    auto row = ConfigDataMgr::GetFishDataById(id);
    // An unknown id leaves the card and shownId on the previous kind.
    if (!row) return;
    shownId = id;
    auto fish = std::make_shared<FishLogic>();
    engine::Ref<engine::Image> icon(m_IconImage);
    // Init also draws a random size, which the card ignores: it shows the range of the kind
    // instead.
    fish->Init(*row);
    // Holding the fish in the member keeps it alive after this method returns; FishLogic drops
    // sprites that arrive for a fish already gone.
    shown = fish;
    m_NameText->SetText(fish->Name());
    m_QualityText->SetText(GameText::Format(
        "FishManualInfoUIGroup", kQualityKey,
        {FishLogic::GetFishQuaColor(row->Quality), FishLogic::GetFishQuaName(row->Quality)}));
    // An average of 3.5 with a deviation of 0.5 gives "3" and "4".
    m_SizeText->SetText(
        GameText::Format("FishManualInfoUIGroup", kRangeKey,
                         {Plain(row->AverageSize - row->DifValue), Plain(row->AverageSize + row->DifValue)}));
    m_DescText->SetText(row->Description);
    // The icon may arrive after the card's image is gone, so the callback goes through the Ref and
    // not the raw pointer.
    fish->SetIconHelp(m_IconImage, [icon] {
        if (engine::Image* i = icon.Get()) i->SetNativeSize();
    });
}

}  // namespace ItemManualNS

}  // namespace Halvoran
