/*
 * Runs a barter between the player and one partner: one item of the player's is laid against the
 * partner's offer, and a factor depending on favour decides whether the partner agrees. OnOpen
 * takes the partner and ResetPanel fills the form; LoadPlayerItems, ShowTransactionItemInfo and
 * ChooseShown then lead to RefreshPlayerItemSlot, which sets playerItem. TransactionItemWithNPC
 * judges that item and swaps the two. The open panels form a stack that the background button
 * unwinds. Cards load asynchronously into two parallel lists, and a generation count discards
 * those that arrive after a reset.
 */
#include "game/shop/TransactionPanel.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/OfferingEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemEnumTypes.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/items/TransactionItemPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "TransactionPanel";
constexpr const char* kNothingOfferedKey = "[TransactionPanelLogic.57622fc30bf4c980e48f3e55051bcb5f]";
constexpr const char* kNoOfferKey = "[TransactionPanelLogic.1425077b99a8916487995bf0fce60358]";
constexpr const char* kRelationKey = "[TransactionPanelLogic.8bd93b740b415d183684ecb9a712d8aa]";
constexpr const char* kFavorKey = "[TransactionPanelLogic.391e0c69fb76bfa91e6c10441284dbe4]";
constexpr const char* kOfferKey = "[TransactionPanelLogic.351dbb71891248633768906523f34f39]";
constexpr const char* kWithdrawKey = "[TransactionItemInfo.5a0aa493cc3cb77aad104caa91c56ad1]";
constexpr const char* kChooseKey = "[TransactionItemInfo.153fa67a7fb6ada66a1fcccabbbfab72]";
// Six cards of 110 with gaps of 20 make a row 760 wide; LayOutCards steps 130 between card centres
// in both directions.
constexpr float kCard = 110;
constexpr float kCardSpace = 20;
constexpr int kColumns = 6;

void ShowSprite(engine::Image* image, const std::string& name) {
    if (ResMgr* res = ResMgr::Instance(); res && image) res->SetSpriteHelp(image, name);
}

template <typename C>
C* ChildOf(engine::GameObject* go, const char* path) {
    engine::GameObject* child = go ? go->Find(path) : nullptr;
    return child ? child->GetComponent<C>() : nullptr;
}

// A character who is not a partner counts as favour 0, for which FavorFactor gives exactly 1.
float FavorOf(const NpcLogic& npc) {
    const auto* partner = dynamic_cast<const PartnerLogic*>(&npc);
    return partner ? partner->Favorability() : 0.0f;
}

// Refuses a null item, a type the slots do not let the player sell, and equipment that IsRefine
// reports as refined. LoadPlayerItems uses this to decide which items get a card.
bool Tradable(const std::shared_ptr<ItemLogic>& item) {
    if (!item || !PlayerItemSlot::JudgeCanSell(item->Type())) return false;
    const auto* equip = dynamic_cast<const EquipItemLogic*>(item.get());
    return !(equip && equip->IsRefine());
}

}  // namespace

// ------------------------------------------------------------------ details

bool TransactionItemInfo::Init() {
    engine::GameObject* go = gameObject();
    txtName = ChildOf<engine::Text>(go, "Name");
    txtQuality = ChildOf<engine::Text>(go, "Quality");
    txtDescription = ChildOf<engine::Text>(go, "Description");
    txtYears = ChildOf<engine::Text>(go, "Years");
    txtCost = ChildOf<engine::Text>(go, "Cost");
    quaRim = ChildOf<engine::Image>(go, "QuaRim");
    icon = ChildOf<engine::Image>(go, "QuaRim/Icon");
    btnChoose = ChildOf<engine::Button>(go, "Choose");
    txtChoose = ChildOf<engine::Text>(go, "Choose/ChooseText");
    // Years and Cost are left out of the test, so a form without them still passes and those two
    // pointers can be null.
    if (!txtName || !txtQuality || !txtDescription || !quaRim || !icon || !btnChoose || !txtChoose) {
        engine::Log::Error(
            "TransactionItemInfo: the details lack one of Name, Quality, Description, QuaRim, "
            "QuaRim/Icon, Choose or Choose/ChooseText");
        return false;
    }
    return true;
}

// Stores the item before the null test, so a null one empties the details' logic and leaves the
// texts as they were. offer is the item the player has laid out at present.
void TransactionItemInfo::Show(const TransactionItemPara& para, const std::shared_ptr<ItemLogic>& offer) {
    curLogic = para.item;
    if (!curLogic) return;
    SetActive(btnChoose, para.isPlayerItem);
    // The label follows the same comparison ChooseShown makes: the item already on offer reads as
    // withdraw, and another as choose. The partner's item has no button at all.
    if (para.isPlayerItem) SetText(txtChoose, GameText::GS(curLogic == offer ? kWithdrawKey : kChooseKey));
    SetText(txtName, curLogic->Name());
    SetText(txtQuality,
            ItemEnum::GetItemQualityName(curLogic->Quality()) + ItemEnum::GetItemName(curLogic->Type()));
    std::string description;
    if (curLogic->Type() == ItemType::Samsara || curLogic->Type() == ItemType::Herb)
        description = curLogic->GetDescription();
    else if (curLogic->Type() == ItemType::Xinfa)
        description =
            GameText::Format("TransactionItemInfo", ConfigDataMgr::GetXinfaDescByQuality(curLogic->Quality()),
                             {curLogic->Name()});
    else
        description = curLogic->Description();
    SetText(txtDescription, description);
    curLogic->SetIconHelp(icon, {});
    ShowSprite(quaRim, "ItemRim_" + std::to_string(static_cast<int>(curLogic->Quality())));
}

// ------------------------------------------------------------------ form

void TransactionPanel::RegisterType() {
    UIFormType::Register<TransactionPanel>();
}

// The base class is installed first, then the paths are looked up; they have to match the object
// names in the form.
void TransactionPanel::InstallField() {
    UIFormRoot::InstallField();
    BindObject(m_Rim, "Rim");
    Bind(m_NameText, "Rim/Name");
    Bind(m_RelationshipsText, "Rim/Relationship");
    Bind(m_FavorabilityText, "Rim/Favorability");
    Bind(m_RecentGetText, "Rim/RecentGet");
    Bind(m_HeadIconImage, "Rim/Head");
    Bind(m_TransactionButton, "Rim/Trade");
    Bind(m_BkgMaskButton, "BkgMask");
    BindObject(m_PlayerItemPanel, "PlayerItemPanel");
    Bind(m_PlayerItemContent, "PlayerItemPanel/Viewport/Content");
    BindObject(m_ItemInfo, "ItemInfo");
}

void TransactionPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    const auto& success =
        ConfigDataMgr::GetTransactionWordsByReusltType(Config::TransactionResultType::Success);
    const auto& failed = ConfigDataMgr::GetTransactionWordsByReusltType(Config::TransactionResultType::Faild);
    successWordsList = success;
    failedWordsList = failed;
    m_TransactionButton->onClick().AddListener([this] { TransactionItemWithNPC(); });
    // Steps back one level at a time: with the details open over the list, the first click hides
    // the details, the second the list, and the third leaves the form.
    m_BkgMaskButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        if (!rectTransformsStack.empty())
            HideTop();
        else
            BackToSocial();
    });
    engine::GameObject* npcCard = m_Rim->Find("NPCItem");
    engine::GameObject* playerCard = m_Rim->Find("PlayerItem");
    m_NPCItemSlot = npcCard ? npcCard->AddComponent<PlayerItemSlot>() : nullptr;
    m_PlayerItemSlot = playerCard ? playerCard->AddComponent<PlayerItemSlot>() : nullptr;
    if (!m_NPCItemSlot || !m_NPCItemSlot->Init(UseScope::TransactionItem) || !m_PlayerItemSlot ||
        !m_PlayerItemSlot->Init(UseScope::TransactionItem))
        engine::Log::Error("TransactionPanel: the form lacks its cards Rim/NPCItem and Rim/PlayerItem");
    m_ItemInfoTransactionItemInfo = m_ItemInfo->AddComponent<TransactionItemInfo>();
    // btnChoose may be null when Init fails, so the listener is added only after it succeeds.
    if (m_ItemInfoTransactionItemInfo->Init())
        m_ItemInfoTransactionItemInfo->btnChoose->onClick().AddListener([this] { ChooseShown(); });
    // These names are the contract with whoever posts the messages, and each payload has to be of
    // the type the receiving method takes.
    RegisterUIMessageReceiver("TransactionPanelLoadPlayerItems",
                              MessageReceiver::Of(this, &TransactionPanel::LoadPlayerItems));
    RegisterUIMessageReceiver("TransactionPanelShowTransactionItemInfo",
                              MessageReceiver::Of(this, &TransactionPanel::ShowTransactionItemInfo));
    RegisterUIMessageReceiver("TransactionPanelRefreshPlayerItemSlot",
                              MessageReceiver::Of(this, &TransactionPanel::RefreshPlayerItemSlot));
}

void TransactionPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    curNPC = nullptr;
    // any_cast matches the exact type held, so a shared_ptr to NpcLogic does not pass as one to
    // CharacterLogic and both are tried. With anything else curNPC stays null, the partner's texts
    // are not filled, and trading does nothing.
    if (const auto* character = std::any_cast<std::shared_ptr<CharacterLogic>>(&userData))
        curNPC = std::dynamic_pointer_cast<NpcLogic>(*character);
    else if (const auto* npc = std::any_cast<std::shared_ptr<NpcLogic>>(&userData))
        curNPC = *npc;
    // Paired with the opposite call in OnClose; the two must stay balanced or the time pause would
    // outlast the form.
    IGameMgr::Current().ChangeTimePauseState(true);
    ResetPanel();
    if (auto* rect = engine::RectTransform::Of(m_Rim)) {
        rect->SetLocalScale({0.3f, 0.3f, 1});
        engine::DOScale(rect, 1.0f, 0.2f);
    }
}

void TransactionPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    // The item outlives the form, so its mark has to be removed here if the player leaves without
    // trading. After a completed trade playerItem is already null.
    if (playerItem) playerItem->SetIsOnTransaction<ItemLogic>(false);
    ClearCards();
}

// Returns the form to its opening state: the last offer is unmarked and forgotten, the partner's
// details are written, both side panels are hidden and the cards dropped. Without a partner the
// earlier texts stay.
void TransactionPanel::ResetPanel() {
    if (playerItem) playerItem->SetIsOnTransaction<ItemLogic>(false);
    playerItem = nullptr;
    if (curNPC) {
        SetText(m_NameText, curNPC->Name());
        SetText(m_RelationshipsText,
                GameText::Format(kWho, kRelationKey,
                                 {ItemEnum::GetRelationshipName(curNPC->RelationshipType())}));
        SetText(m_FavorabilityText,
                GameText::Format(kWho, kFavorKey, {ConfigDataMgr::GetFavorNameByValue(FavorOf(*curNPC))}));
        const auto& offer = curNPC->TransactionItem();
        SetText(m_RecentGetText,
                GameText::Format(kWho, kOfferKey, {offer ? offer->Name() : std::string("---")}));
        // Sex value 1 and head symbol 12 give the sprite name "HeadPicture_1_12".
        ShowSprite(m_HeadIconImage, "HeadPicture_" +
                                        std::to_string(static_cast<int>(curNPC->CharacterSex())) + "_" +
                                        std::to_string(curNPC->HeadSymbol()));
        if (m_NPCItemSlot) m_NPCItemSlot->RefreshInfo(offer, false, ItemBelongCharacter::NPC);
    }
    for (engine::GameObject* panel : {m_PlayerItemPanel, m_ItemInfo}) SetActive(panel, false);
    // The stack can be emptied directly, without HideTop, because both panels that go on it have
    // just been hidden.
    rectTransformsStack.clear();
    ClearCards();
    if (m_PlayerItemSlot) m_PlayerItemSlot->RefreshInfo(nullptr, true, ItemBelongCharacter::Player);
}

// ------------------------------------------------------------------ the list and the details

void TransactionPanel::Push(engine::GameObject* panel) {
    // A panel sits on the stack at most once; pushing it again keeps its old place, so HideTop
    // never has to hide the same panel twice.
    if (!OnStack(panel)) rectTransformsStack.push_back(panel);
}

bool TransactionPanel::OnStack(engine::GameObject* panel) const {
    return std::find(rectTransformsStack.begin(), rectTransformsStack.end(), panel) !=
           rectTransformsStack.end();
}

void TransactionPanel::HideTop() {
    if (rectTransformsStack.empty()) return;
    engine::GameObject* top = rectTransformsStack.back();
    rectTransformsStack.pop_back();
    SetActive(top, false);
}

// Shows the player's list in place of the details. If the list is already open and again is false,
// its present cards are kept; otherwise the items are walked and those without a card get one.
void TransactionPanel::LoadPlayerItems(const bool& again) {
    SetActive(m_ItemInfo, false);
    // The details are popped only when on top, so that the stack does not go on listing a panel
    // that was just hidden.
    if (!rectTransformsStack.empty() && rectTransformsStack.back() == m_ItemInfo)
        rectTransformsStack.pop_back();
    SetActive(m_PlayerItemPanel, true);
    if (OnStack(m_PlayerItemPanel) && !again) return;
    Push(m_PlayerItemPanel);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    for (const auto& [type, items] : player->GotItems()) {
        if (type == ItemType::Samsara) continue;
        for (const auto& item : items) {
            // The item on offer is shown on the player's own card and is left out of the list.
            if (!Tradable(item) || item == playerItem) continue;
            item->SetIsOnTransaction<ItemLogic>(false);
            const bool carded =
                std::any_of(playerItemSlotList.begin(), playerItemSlotList.end(),
                            [&item](PlayerItemSlot* card) { return card && card->Logic() == item; });
            if (!carded) AddCard(item);
        }
    }
}

void TransactionPanel::ShowTransactionItemInfo(const TransactionItemPara& para) {
    if (!para.item) return;
    SetActive(m_ItemInfo, true);
    Push(m_ItemInfo);
    m_ItemInfoTransactionItemInfo->Show(para, playerItem);
    if (auto* rect = engine::RectTransform::Of(m_ItemInfo)) {
        // Places the details by where the item was clicked: posX 500 gives x = 256 and posX 200
        // gives -256, both at y = -525. The partner's item and the player's current offer override
        // this with fixed places at y = 500, on opposite sides.
        float x = para.posX > 440 ? 256.0f : -256.0f;
        float y = -525.0f;
        if (!para.isPlayerItem)
            x = 265, y = 500;
        else if (para.item == playerItem)
            x = -265, y = 500;
        rect->SetAnchoredPosition({x, y});
    }
}

void TransactionPanel::ChooseShown() {
    PlaySound(LibSounds::NormalButton);
    // A copy of the pointer, so the comparison and the calls below do not depend on what the
    // details hold afterwards.
    std::shared_ptr<ItemLogic> item = m_ItemInfoTransactionItemInfo->CurLogic();
    if (!item) return;
    if (item == playerItem) {
        m_ItemInfoTransactionItemInfo->ClearLogic();
        // The order matters. playerItem is still set here, so LoadPlayerItems skips it, and
        // RefreshPlayerItemSlot then adds its one card. The other way round, the new card could
        // still be loading when the list is walked, and the item would get a second one.
        LoadPlayerItems(true);
        RefreshPlayerItemSlot(nullptr);
        return;
    }
    item->SetIsOnTransaction<ItemLogic>(true);
    RefreshPlayerItemSlot(item);
}

// Changes the player's offer, with null meaning none. The former offer goes back to the list, the
// new one's card leaves it, and a real choice closes the open panels.
void TransactionPanel::RefreshPlayerItemSlot(const std::shared_ptr<ItemLogic>& item) {
    if (playerItem && playerItem != item) {
        playerItem->SetIsOnTransaction<ItemLogic>(false);
        const bool carded =
            std::any_of(playerItemSlotList.begin(), playerItemSlotList.end(),
                        [this](PlayerItemSlot* card) { return card && card->Logic() == playerItem; });
        if (!carded) AddCard(playerItem);
    }
    for (std::size_t i = 0; item && i < playerItemSlotList.size(); ++i) {
        if (playerItemSlotList[i] && playerItemSlotList[i]->Logic() == item) {
            // The card and its handle share an index, so both lists lose the same entry before the
            // search stops.
            if (cardHandles[i].IsValid()) cardHandles[i].Release();
            playerItemSlotList.erase(playerItemSlotList.begin() + static_cast<std::ptrdiff_t>(i));
            cardHandles.erase(cardHandles.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    LayOutCards();
    if (item) {
        m_PlayerItemSlot->RefreshInfo(item, false, ItemBelongCharacter::Player);
        while (!rectTransformsStack.empty()) HideTop();
    } else {
        m_PlayerItemSlot->RefreshInfo(nullptr, true, ItemBelongCharacter::Player);
    }
    // Assigned last, because the steps above still compare against the former offer and return it
    // to the list.
    playerItem = item;
}

void TransactionPanel::ClearCards() {
    // Cards still loading see that the generation has moved on and release themselves instead of
    // joining the emptied list.
    ++cardGeneration;
    for (std::size_t i = cardHandles.size(); i-- > 0;)
        if (cardHandles[i].IsValid()) cardHandles[i].Release();
    cardHandles.clear();
    playerItemSlotList.clear();
}

void TransactionPanel::AddCard(const std::shared_ptr<ItemLogic>& item) {
    AddCardAsync(item, cardGeneration).Forget();
}

// Takes the item by value, so the card still gets the right one if playerItem changes during the
// load. After the wait it works through form, because the panel may have closed meanwhile.
engine::Task<> TransactionPanel::AddCardAsync(std::shared_ptr<ItemLogic> item, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_PlayerItemContent->gameObject());
    ++building;
    auto handle = UITemplateLoader::Instantiate(kCardTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<TransactionPanel>(self);
    // Counted off before the other tests, so an abandoned or failed card does not leave the count
    // too high.
    if (form) --form->building;
    if (!form || form->cardGeneration != generation || !content.Get()) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    auto* card = go ? go->AddComponent<PlayerItemSlot>() : nullptr;
    if (!card || !card->Init(UseScope::TransactionItem)) {
        engine::Log::Error(std::string("TransactionPanel: the card \"") + kCardTemplate +
                           "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    card->RefreshInfo(item, false, ItemBelongCharacter::Player);
    go->SetName("Card" + std::to_string(form->cardNames++));
    form->playerItemSlotList.push_back(card);
    form->cardHandles.push_back(handle);
    form->LayOutCards();
}

void TransactionPanel::LayOutCards() {
    for (std::size_t i = 0; i < playerItemSlotList.size(); ++i) {
        auto* rect =
            playerItemSlotList[i] ? engine::RectTransform::Of(playerItemSlotList[i]->gameObject()) : nullptr;
        if (!rect) continue;
        // The first column's centre: -(6 * 110 + 5 * 20) / 2 + 55 = -325. The card at index 7 is
        // in column 1 of row 1, at x = -195 and y = -205.
        const float left = -(kColumns * kCard + (kColumns - 1) * kCardSpace) / 2 + kCard / 2;
        rect->SetAnchoredPosition(
            {left + static_cast<float>(i % kColumns) * (kCard + kCardSpace),
             -kCardSpace - kCard / 2 - static_cast<float>(i / kColumns) * (kCard + kCardSpace)});
    }
    // The division is done on integers, rounding up, before the cast: 7 cards give 2 rows and a
    // height of 2 * 130 + 20 = 280.
    const float rows = static_cast<float>((playerItemSlotList.size() + kColumns - 1) / kColumns);
    m_PlayerItemContent->SetSizeDelta(
        {m_PlayerItemContent->sizeDelta().x, rows * (kCard + kCardSpace) + kCardSpace});
}

// ------------------------------------------------------------------ the trade

double TransactionPanel::FavorFactor(float f) {
    // Favour sets how much the player's item counts for. Below 0 it loses value, from 0 to 5 it
    // counts as it is, and above that the drawn range rises in steps; the upper bounds 5, 10 and
    // 15 belong to the lower band. A favour of 12 draws from 5 to 7.
    if (f < 0) return engine::Random::Range(0.3f, 0.6f);
    if (f <= 5) return 1;
    if (f <= 10) return engine::Random::Range(2.0f, 2.5f);
    if (f <= 15) return engine::Random::Range(5.0f, 7.0f);
    return engine::Random::Range(15.0f, 25.0f);
}

// The comparison is strict, so equal values are refused. A partner's item worth 300 against one
// worth 100 fails at a factor of 2.5, as 300 is not below 250, and passes at 6.
bool TransactionPanel::JudgeCanTransaction(double npcValue, double playerValue, double factor) {
    return npcValue < playerValue * factor;
}

void TransactionPanel::TransactionItemWithNPC() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !curNPC) return;
    if (!playerItem) {
        Toast(GameText::GS(kNothingOfferedKey));
        return;
    }
    // Holds a share of its own, so the item stays alive after SetTransactionItem replaces the
    // partner's offer below.
    std::shared_ptr<ItemLogic> theirs = curNPC->TransactionItem();
    // A partner whose offer went (traded away for a fish, or renewed to nothing) has nothing to swap.
    if (!theirs) {
        Toast(GameText::GS(kNoOfferKey));
        return;
    }
    // Drawn anew on each press, so outside the band from 0 to 5 the same two items can be refused
    // once and accepted the next time.
    const double factor = FavorFactor(FavorOf(*curNPC));
    const bool accepted =
        JudgeCanTransaction(theirs->GetEvalutionValue(false), playerItem->GetEvalutionValue(false), factor);
    const auto& words = accepted ? successWordsList : failedWordsList;
    // An empty word list gives an empty phrase, so no index is drawn and the toast shows the
    // partner's name alone.
    const std::string phrase =
        words.empty()
            ? std::string()
            : words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
    // A refusal moves nothing: both items stay laid out and the player can try again or choose
    // another.
    if (!accepted) {
        Toast(curNPC->Name() + phrase, true);
        return;
    }
    std::shared_ptr<ItemLogic> mine = playerItem;
    m_NPCItemSlot->RefreshInfo(mine, false, ItemBelongCharacter::NPC);
    m_PlayerItemSlot->RefreshInfo(theirs, false, ItemBelongCharacter::Player);
    // The mark is taken off before the item changes hands, so it does not go to the partner still
    // marked as being on offer.
    mine->SetIsOnTransaction<ItemLogic>(false);
    player->RemoveItem(mine);
    theirs->SetBelongs<ItemLogic>(ItemBelongCharacter::Player);
    player->AddItem(theirs, false, true, true);
    const ItemType given = mine->Type();
    mine->SetBelongs<ItemLogic>(ItemBelongCharacter::NPC);
    // A fish is not kept as the partner's next offer. The partner is left with nothing to swap,
    // which the null test on theirs answers at the next attempt.
    curNPC->SetTransactionItem(given == ItemType::Fish ? nullptr : mine);
    // Forgotten before the form closes, so OnClose and the next ResetPanel do not touch an item
    // that now belongs to the partner.
    playerItem = nullptr;
    Toast(curNPC->Name() + phrase, true);
    BackToSocial();
}

// Closes this form first and then opens SocialInfo on the group of trading partners. It serves
// both a finished trade and a click on the background with no panel open.
void TransactionPanel::BackToSocial() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<TransactionPanel>();
    FormsByName::Open(kWho, "SocialInfo", std::any(RelationshipGroup::TransactionPartner));
}

}  // namespace Halvoran
