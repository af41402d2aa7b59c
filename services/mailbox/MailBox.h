#pragma once
// The mailbox: the list of the current client's mails (MailBox) with one cell per mail (MailItemUI), and
// the detail form of one mail (MailInfo) where its reward is taken. Every state change goes through the
// mail record, which saves "mail.json"; a reward taken in the detail form is also kept on the player.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/widgets/RecycleListView.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/mainui/RecycleScrollView.h"
#include "services/mail/MailData.h"
#include "services/mailbox/MailReward.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

using CorvaneMail::Runtime::Data::EnumMailReadState;
using MailRecord = CorvaneMail::Runtime::Data::MailInfo;

class MailItemInfoPara {
public:
    const MailRecord& MailInfo() const { return mailInfo; }
    EnumMailReadState CurMailState() const { return curMailState; }
    const MailReward& Reward() const { return reward; }

    MailItemInfoPara& SetMailInfo(const MailRecord& info) {
        mailInfo = info;
        return *this;
    }
    MailItemInfoPara& SetCurMailState(EnumMailReadState state) {
        curMailState = state;
        return *this;
    }
    MailItemInfoPara& SetReward(const MailReward& value) {
        reward = value;
        return *this;
    }

private:
    MailRecord mailInfo;
    EnumMailReadState curMailState = EnumMailReadState::Received;
    MailReward reward;
};

// Shared by the list and the detail form: the rim and icon of a reward.
void ShowMailRewardIcon(const MailReward& reward, engine::Image* rim, engine::Image* icon);

class MailItemUI : public engine::ListViewCell<MailRecord, engine::ListViewContext> {
public:
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDate = nullptr;
    engine::Button* btnClickArea = nullptr;
    engine::Image* imgReadMailState = nullptr;
    engine::RectTransform* rectAward = nullptr;
    engine::Image* imgAwardQuality = nullptr;
    engine::Image* imgAwardIcon = nullptr;

    int64_t MailId() const { return mailId; }
    EnumMailReadState CurMailState() const { return curMailState; }
    int32_t CurMailTimeSpan() const { return curMailTimeSpan; }
    const MailReward& Reward() const { return reward; }

    // Whole days, cut toward zero, from the mail's making to now.
    static int32_t DaysSince(int64_t createLocalTicks, int64_t nowLocalTicks);

    void Initialize() override;
    void UpdateContent(const MailRecord& itemData) override;
    void ShowMailInfo();
    void RefreshCurMailLocalInfo();
    void SetRewardIcon();

private:
    int64_t mailId = 0;
    MailRecord curMailInfo;
    EnumMailReadState curMailState = EnumMailReadState::Received;
    int32_t curMailTimeSpan = 0;
    MailReward reward;
};

class MailItemSView : public RecycleScrollView<MailRecord, engine::ListViewContext> {};

class MailBox : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12910;
    static constexpr const char* kRewardKey = "[MailBoxLogic.f57a58d9f2828188b103d88537196577]";

    static void RegisterType();

    engine::Button* m_BkgButton = nullptr;
    engine::Button* m_QuickDeleteButton = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_MailContentRectTransform = nullptr;
    MailItemSView* m_ItemsPartPartMailItemSView = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ReCreateMailItems();
    void GetAimMailRewardByMailInfo(const MailRecord& itemData);
    // Takes every mail's reward not taken yet.
    void CollectAll();
};

class MailInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12911;
    static constexpr const char* kGetKey = "[MailInfoLogic.9c1b276b980d2d1706d63750240f1191]";
    static constexpr const char* kTakenKey = "[MailInfoLogic.0b7e8dce09482cc3cb14b1850e472550]";
    static constexpr const char* kRewardKey = "[MailInfoLogic.f57a58d9f2828188b103d88537196577]";

    static void RegisterType();

    engine::Text* m_TitileText = nullptr;
    engine::Text* m_ContentInfoText = nullptr;
    engine::Button* m_GetButton = nullptr;
    engine::Image* m_RewardIconImage = nullptr;
    engine::Text* m_GetTextText = nullptr;
    engine::Button* m_BkgButton = nullptr;
    engine::Image* m_RewardRimImage = nullptr;
    engine::Button* m_CloseButton = nullptr;

    EnumMailReadState CurMailState() const { return curMailState; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void RefreshMailInfo();
    void GetClick();
    void GetExtraReward();

private:
    MailRecord mailInfoData;
    EnumMailReadState curMailState = EnumMailReadState::Received;
    MailReward reward;
};

}  // namespace Halvoran
