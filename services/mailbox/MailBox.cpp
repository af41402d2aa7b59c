/*
 * Shows the mails as a list of cells and one mail in a detail form, and pays out their rewards.
 * The shared state is the record from MailMgr: cells and the detail form look up a mail's state
 * there by id, and a change is written there before the list is rebuilt. A clicked cell marks its
 * mail read and opens the detail form with a copy of the mail and its reward. Rewards are taken
 * there singly, or together from the list; both ways also note the mail's id on the current
 * player, if there is one, and ask for a save.
 */
#include "services/mailbox/MailBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/CellTemplate.h"
#include "game/player/PlayerLogic.h"
#include "services/mailbox/MailMgr.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kDaysKey = "[MailItemUI.5e25f76206ed870752cb36551b9f3a9a]";
constexpr const char* kRefreshMessage = "MailBoxRefreshMailStateById";
constexpr const char* kGrantMessage = "MailBoxGetAimMailRewardByMailInfo";
const engine::Color kUnreadTitle{0, 0, 0, 1};
const engine::Color kReadTitle{0.43f, 0.43f, 0.42f, 1};

template <typename C>
C* ChildComponent(engine::GameObject* root, const char* path) {
    // A missing child or component is logged and gives null, so a changed layout leaves one part
    // blank; the cell's methods therefore test these pointers before use.
    engine::GameObject* child = root->Find(path);
    C* found = child ? child->GetComponent<C>() : nullptr;
    if (!found) engine::Log::Error(std::string("mail cell: no ") + path + " on " + root->name());
    return found;
}

void SetSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    ResMgr* res = ResMgr::Instance();
    if (name.empty() || !res) {
        // Cells are filled again for other mails, so an empty name must clear the picture, or the
        // one of the mail before would stay.
        image->SetSprite(nullptr);
        return;
    }
    res->SetSpriteHelp(image, name);
}

}  // namespace

void ShowMailRewardIcon(const MailReward& reward, engine::Image* rim, engine::Image* icon) {
    SetSprite(rim, reward.RimSprite());
    if (reward.HasIcon()) SetSprite(icon, reward.IconSprite());
}

// ------------------------------------------------------------------ cells

int32_t MailItemUI::DaysSince(int64_t createLocalTicks, int64_t nowLocalTicks) {
    // Both times must be local ticks, or the zone offset would shift the count. 47 hours give 1
    // day; a mail dated 12 hours ahead gives 0.
    return static_cast<int32_t>((nowLocalTicks - createLocalTicks) / engine::DateTime::kTicksPerDay);
}

void MailItemUI::Initialize() {
    engine::GameObject* go = gameObject();
    txtDate = ChildComponent<engine::Text>(go, "Rim/Date");
    txtTitle = ChildComponent<engine::Text>(go, "Rim/Title");
    btnClickArea = ChildComponent<engine::Button>(go, "Rim/ClickArea");
    imgReadMailState = ChildComponent<engine::Image>(go, "Rim/ReadState");
    rectAward = ChildComponent<engine::RectTransform>(go, "Rim/Award");
    imgAwardQuality = ChildComponent<engine::Image>(go, "Rim/Award/AwardRim");
    imgAwardIcon = ChildComponent<engine::Image>(go, "Rim/Award/AwardIcon");
    if (btnClickArea) {
        // The listener holds a Ref and tests it on each click, so it does nothing once the Ref
        // gives null.
        engine::Ref<MailItemUI> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (MailItemUI* cell = self.Get()) {
                PlaySound(LibSounds::NormalButton);
                cell->ShowMailInfo();
            }
        });
    }
}

void MailItemUI::UpdateContent(const MailRecord& itemData) {
    auto& record = MailMgr::Instance().CurClientMailData();
    mailId = itemData.Id;
    // The record's own copy of the mail wins over the list's item, which serves only when the
    // record has no mail with this id.
    const MailRecord* found = record.FindMail(mailId);
    curMailInfo = found ? *found : itemData;
    if (auto state = record.StateOf(mailId)) curMailState = *state;
    // The network clock is turned to local time to match the creation ticks. This must precede the
    // refresh below, which prints the count.
    curMailTimeSpan =
        DaysSince(curMailInfo.CreateDateTimeTicks(), GameMgr::NetworkNow().ToLocalTime().Ticks());
    RefreshCurMailLocalInfo();
}

void MailItemUI::SetRewardIcon() {
    reward = MailReward::Read(curMailInfo.ExtraInfo, "MailItemUI");
    ShowMailRewardIcon(reward, imgAwardQuality, imgAwardIcon);
}

void MailItemUI::RefreshCurMailLocalInfo() {
    if (txtDate) txtDate->SetText(GameText::Format("MailItemUI", kDaysKey, {curMailTimeSpan}));
    if (txtTitle) txtTitle->SetText(curMailInfo.Title);
    SetRewardIcon();
    const bool received = curMailState == EnumMailReadState::Received;
    if (!received && curMailState != EnumMailReadState::Read && curMailState != EnumMailReadState::GotReward)
        return;
    // Received gets the unread look; Read and GotReward share the read look and differ in the
    // award, which is hidden after GotReward. SetActive gets true for the other two, so a reused
    // cell shows its award again.
    SetSprite(imgReadMailState, received ? "WeiDU" : "YiDu");
    if (rectAward) rectAward->gameObject()->SetActive(curMailState != EnumMailReadState::GotReward);
    if (txtTitle) txtTitle->SetColor(received ? kUnreadTitle : kReadTitle);
}

void MailItemUI::ShowMailInfo() {
    MailItemInfoPara para;
    para.SetMailInfo(curMailInfo).SetReward(reward);
    // The state is not put into para, which keeps its default Received; the form takes the state
    // from the record when it opens. ReadMail therefore runs before Open, and before Post, so that
    // both the form and the rebuilt list see its effect.
    MailMgr::Instance().CurClientMailData().ReadMail(mailId);
    if (CoreHotFix::UI) CoreHotFix::UI->Open<MailInfo>(OpenMode::Cover, std::any(para));
    Post(kRefreshMessage);
}

// ------------------------------------------------------------------ the list

void MailBox::RegisterType() {
    UIFormType::Register<MailBox>();
}

void MailBox::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgButton, "Bkg");
    Bind(m_QuickDeleteButton, "Rim/QuickDelete");
    Bind(m_CloseButton, "Close");
    Bind(m_MailContentRectTransform, "Rim/ItemsPartPart/Viewport/MailContent");
    BindWidget(m_ItemsPartPartMailItemSView, "Rim/ItemsPartPart");
}

void MailBox::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    UseCellTemplate<MailItemUI>(*m_ItemsPartPartMailItemSView, "MailItemUI");
    RegisterUIMessageReceiver(kRefreshMessage,
                              MessageReceiver([this](const std::any&) { ReCreateMailItems(); }));
    RegisterUIMessageReceiver(kGrantMessage, MessageReceiver::Of(this, &MailBox::GetAimMailRewardByMailInfo));
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<MailBox>();
    });
    m_QuickDeleteButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        CollectAll();
    });
}

void MailBox::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Pairs with the false in OnClose; an open without its close would leave the pause on.
    IGameMgr::Current().ChangeTimePauseState(true);
    ReCreateMailItems();
}

void MailBox::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
}

void MailBox::ReCreateMailItems() {
    // Just the mails are passed; each cell looks up its own state in the record, so a state change
    // shows once the cells are filled again.
    m_ItemsPartPartMailItemSView->UpdateData(MailMgr::Instance().CurClientMailData().ReceivedMails);
}

void MailBox::GetAimMailRewardByMailInfo(const MailRecord& itemData) {
    // The reward is read anew from the mail's text. Nothing is marked in the record here;
    // CollectAll does that after the call.
    const MailReward reward = MailReward::Read(itemData.ExtraInfo, "MailBox");
    if (!reward.Grant()) return;
    Toast(reward.ToastText("MailBoxLogic", kRewardKey), true);
}

void MailBox::CollectAll() {
    auto& record = MailMgr::Instance().CurClientMailData();
    // The ids are gathered first because ReadMail and GotReward work on the same record, and
    // changing MailStates while looping over it could break the iteration.
    std::vector<int64_t> ids;
    for (const auto& [id, state] : record.MailStates)
        if (state != EnumMailReadState::GotReward && state != EnumMailReadState::Deleted) ids.push_back(id);
    std::vector<int64_t>* taken = nullptr;
    if (auto player = PlayerLogic::Current()) taken = &player->MailGotRewardIds();
    for (int64_t id : ids) {
        const MailRecord* mail = record.FindMail(id);
        if (!mail) continue;
        const MailRecord copy = *mail;
        GetAimMailRewardByMailInfo(copy);
        record.ReadMail(id);
        record.GotReward(id);
        // Kept on the player too, so a second start does not offer the reward again.
        if (taken) taken->push_back(id);
    }
    if (taken && !ids.empty()) ProfileMgr::RequestSave();
    ReCreateMailItems();
}

// ------------------------------------------------------------------ the detail form

void MailInfo::RegisterType() {
    UIFormType::Register<MailInfo>();
}

void MailInfo::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TitileText, "Rim/Titile");
    Bind(m_ContentInfoText, "Rim/ContentSV/Scroll View/Viewport/ContentInfo");
    Bind(m_GetButton, "Rim/Get");
    Bind(m_GetTextText, "Rim/Get/GetText");
    Bind(m_RewardRimImage, "Rim/RewardRim");
    Bind(m_RewardIconImage, "Rim/RewardRim/RewardIcon");
    Bind(m_BkgButton, "Bkg");
    Bind(m_CloseButton, "Close");
}

void MailInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_GetButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        GetClick();
    });
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<MailInfo>();
    });
}

void MailInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing; the form then
    // keeps the mail it held before. The type must match what ShowMailInfo passes.
    if (const auto* para = std::any_cast<MailItemInfoPara>(&userData)) {
        mailInfoData = para->MailInfo();
        curMailState = para->CurMailState();
        reward = para->Reward();
    }
    RefreshMailInfo();
}

void MailInfo::RefreshMailInfo() {
    // Set before the state is looked up, so that a form opened earlier for a taken mail gets its
    // normal button text back.
    SetText(m_GetTextText, GameText::GS(kGetKey));
    if (auto state = MailMgr::Instance().CurClientMailData().StateOf(mailInfoData.Id)) curMailState = *state;
    if (curMailState == EnumMailReadState::GotReward) SetText(m_GetTextText, GameText::GS(kTakenKey));
    ShowMailRewardIcon(reward, m_RewardRimImage, m_RewardIconImage);
    SetText(m_TitileText, mailInfoData.Title);
    SetText(m_ContentInfoText, mailInfoData.Content);
}

void MailInfo::GetClick() {
    // Guards against a second payout, since Grant itself keeps no memory of being called.
    if (curMailState == EnumMailReadState::GotReward) {
        Toast(GameText::GS(kTakenKey), false);
        return;
    }
    GetExtraReward();
    MailMgr::Instance().CurClientMailData().GotReward(mailInfoData.Id);
    if (auto player = PlayerLogic::Current()) {
        player->MailGotRewardIds().push_back(mailInfoData.Id);
        ProfileMgr::RequestSave();
    }
    Post(kRefreshMessage);
    // The form's own copy is set too, so the next click ends at the check above without a new
    // lookup.
    curMailState = EnumMailReadState::GotReward;
    SetText(m_GetTextText, GameText::GS(kTakenKey));
}

void MailInfo::GetExtraReward() {
    if (!reward.Grant()) return;
    Toast(reward.ToastText("MailInfoLogic", kRewardKey), true);
}

}  // namespace Halvoran
