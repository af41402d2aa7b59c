/*
 * Shows one entry of goods and passes the purchase on to it. OnOpen takes the entry out of the
 * user data and fills the texts and sprites from it; BuyClick checks for a free slot and then
 * calls the entry's Buy, which takes the payment and closes this form itself. The form keeps the
 * entry between the two calls, so an opening without one leaves nothing to buy.
 */
#include "game/shop/ShopItemInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/ShopItemLogic.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Config::ShopType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "ShopItemInfo";
constexpr const char* kCostKey = "[ShopItemInfoLogic.d257bc56da38834e835f8b28e3dfdc89]";
constexpr const char* kXinfaTypeKey = "[ShopItemInfoLogic.1065297a8f542ceb264f51297426408d]";
constexpr const char* kBagFullKey = "[ShopItemInfoLogic.c5cc5e9959673f107bd1d459ded45fac]";

// Does nothing without a resource manager or an image, so callers need no check of their own.
void ShowSprite(engine::Image* image, const std::string& name) {
    if (ResMgr* res = ResMgr::Instance(); res && image) res->SetSpriteHelp(image, name);
}

}  // namespace

void ShopItemInfo::RegisterType() {
    UIFormType::Register<ShopItemInfo>();
}

void ShopItemInfo::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgButton, "Bkg");
    Bind(m_QuaRimImage, "Rim/QuaRim");
    Bind(m_IconImage, "Rim/QuaRim/Icon");
    Bind(m_TitleText, "Rim/Title");
    Bind(m_QualityText, "Rim/Quality");
    Bind(m_CostText, "Rim/Cost");
    Bind(m_CoinImage, "Rim/Cost/Coin");
    Bind(m_TypeText, "Rim/TypeLine");
    Bind(m_DescText, "Rim/Desc");
    Bind(m_BuyButton, "Rim/Buy");
}

void ShopItemInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_BuyButton->onClick().AddListener([this] { BuyClick(); });
    m_BkgButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ShopItemInfo>();
    });
}

void ShopItemInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The user data must hold exactly a shared_ptr<ShopItemLogic>; with another type any_cast
    // gives null. The entry is then cleared too, so the goods of an earlier opening cannot be
    // bought by mistake.
    const auto* given = std::any_cast<std::shared_ptr<ShopItemLogic>>(&userData);
    entry = given ? *given : nullptr;
    if (!entry) {
        engine::Log::Error("ShopItemInfo: opened without an entry of goods");
        return;
    }
    SetText(m_TitleText, entry->GetTitle());
    SetText(m_CostText, GameText::Format(kWho, kCostKey, {static_cast<int>(entry->GetCost())}));
    SetText(m_QualityText, entry->GetQualityInfo(1));
    // Sect goods show the contribution icon and fish shop goods show YuBi; the other shop types
    // share the coin.
    ShowSprite(m_CoinImage, entry->ShopType() == ShopType::Sect   ? "Contribution"
                            : entry->ShopType() == ShopType::Fish ? "YuBi"
                                                                  : "Coin");
    const std::shared_ptr<ItemLogic>& logic = entry->CurLogic();
    const bool xinfa = entry->Type() == ItemType::Xinfa;
    // A xinfa gets the neutral rim 0 whatever its quality, so the rim does not give away what was
    // rolled. Other goods use the number of their quality, such as "XinfaQuality_2" for the value
    // 2.
    ShowSprite(m_QuaRimImage, xinfa || !logic
                                  ? std::string("XinfaQuality_0")
                                  : "XinfaQuality_" + std::to_string(static_cast<int>(logic->Quality())));
    if (xinfa) {
        ShowSprite(m_IconImage, "Xinfa_UnKnown");
        // If the item is not a XinfaLogic the cast gives null, and the line is formatted with
        // empty tags.
        auto* xinfaLogic = dynamic_cast<XinfaLogic*>(logic.get());
        SetText(m_TypeText,
                GameText::Format(kWho, kXinfaTypeKey, {xinfaLogic ? xinfaLogic->GetTags() : std::string()}));
    } else {
        if (logic) logic->SetIconHelp(m_IconImage, {});
        SetText(m_TypeText, ItemEnum::GetItemName(entry->Type()));
    }
    SetText(m_DescText, entry->Desc());
}

void ShopItemInfo::BuyClick() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!entry || !player) return;
    // With a full bag only the toast appears and the form stays open. Whether the player can pay
    // is left to Buy, which has its own toast for each currency.
    if (player->JudgeHasEnoughSlot(1)) {
        // Keeps the entry alive through the purchase, which closes this form.
        std::shared_ptr<ShopItemLogic> buying = entry;
        buying->Buy();
    } else {
        Toast(GameText::GS(kBagFullKey));
    }
}

}  // namespace Halvoran
