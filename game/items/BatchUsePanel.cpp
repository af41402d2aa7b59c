/*
 * Lets the player pick how many pieces of one stack to use and hands that number to a commit
 * action. The plus, minus and slider handlers meet in SetUseCount, which clamps the number and
 * raises OnUseCount; its listener SetUseCountText rewrites the text and snaps the slider.
 * OnConfirm closes the panel before it commits, so setUseCount and curItem have to outlive the
 * closing for the result toast. For reward boxes, ReSplicingBoxRewardDesc has to arrive before
 * ShowBatchUseTip, which reads the text it built.
 */
#include "game/items/BatchUsePanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/items/ItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"

namespace Halvoran {

bool BatchUsePanel::IsInRoam = false;

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using namespace BagCommon;

constexpr const char* kOwnKey = "[BatchUsePanelLogic.9be393d989b6bd15609b587efd9bae00]";
constexpr const char* kUseKey = "[BatchUsePanelLogic.a48f0e48888cd2ff6d52e6d8216ad4e4]";
constexpr const char* kChosenKey = "[BatchUsePanelLogic.5f672efc1625526304bc50493b5a81e3]";
constexpr const char* kNoneChosenKey = "[BatchUsePanelLogic.162d165e13a50797e70320411fc0d0ba]";
constexpr const char* kSpiritName = "[BatchUsePanelLogic.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kSpiritKey = "[BatchUsePanelLogic.5ad16ffbd37a8d368119d1c6e10f1e90]";
constexpr const char* kBoxTipKey = "[BatchUsePanelLogic.dc281e1ec8d72849d6bcda97c7e71c45]";
constexpr const char* kMaterialTipKey = "[BatchUsePanelLogic.c81e52f65fba1442e2f3b3040e3d9f9c]";

std::string Filled(const char* key,
                   const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    return GameText::Format("BatchUsePanel", key, args);
}

// Drops the last character of a UTF-8 text, whole.
void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte. The wide comma that ends a
    // reward entry is the bytes EF BC 8C: the loop passes 8C and BC, stops at EF, and all three
    // go. Cutting a single byte would leave broken UTF-8.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
}

}  // namespace

std::vector<float> BatchUsePanel::CalculateLevels(int count) {
    // The index is the count, so a stack of n gives n + 1 entries: 4 gives 0, 0.25, 0.5, 0.75, 1.
    // An empty stack gives the single level 0.
    std::vector<float> levels{0};
    if (count <= 0) return levels;
    const float step = 1.0f / static_cast<float>(count);
    float sum = 0;
    for (int i = 1; i < count; ++i) {
        sum += step;
        levels.push_back(sum);
    }
    levels.push_back(1);
    return levels;
}

int BatchUsePanel::CountForValue(const std::vector<float>& levels, float v, int count) {
    // Relies on ascending levels. With a stack of 4, v = 0.3 meets 0.5 as the first level above;
    // 0.25 is 0.05 away and 0.5 is 0.2 away, so the count is 1. At v = 1 no level is above and the
    // loop falls through to the full count.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] <= v) continue;
        if (i == 0) return 0;
        const int nearer = v - levels[i - 1] <= levels[i] - v ? static_cast<int>(i) - 1 : static_cast<int>(i);
        return nearer < count ? nearer : count;
    }
    return count;
}

void BatchUsePanel::RegisterType() {
    UIFormType::Register<BatchUsePanel>();
}

void BatchUsePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ConfirmButton, "Rim/Confirm");
    Bind(m_NameText, "Rim/Name");
    Bind(m_txtConfirmText, "Rim/Confirm/txtConfirm");
    Bind(m_IconBkgImage, "Rim/IconBkg");
    Bind(m_IconImage, "Rim/IconBkg/Icon");
    Bind(m_OwnCountsText, "Rim/OwnCounts");
    Bind(m_UseCountText, "Rim/CountSlider/UseCount");
    Bind(m_MinusButton, "Rim/Minus");
    Bind(m_PlusButton, "Rim/Plus");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_CountSliderSlider, "Rim/CountSlider");
}

void BatchUsePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    OnUseCount.AddListener([this](int count) { SetUseCountText(count); });
    m_PlusButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SetUseCount(setUseCount + 1);
    });
    m_MinusButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SetUseCount(setUseCount - 1);
    });
    m_CloseButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        CloseSelf();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    m_CountSliderSlider->onValueChanged().AddListener([this](float value) {
        // SetUseCountText moves the slider itself; without the flag that move could come back here
        // as if the player had dragged it and set the count again.
        if (!settingSlider) SetCurUseCount(value);
    });
    m_ConfirmButton->onClick().AddListener([this] { OnConfirm(); });
    RegisterUIMessageReceiver("BatchUsePanelReSplicingBoxRewardDesc",
                              MessageReceiver::Of(this, &BatchUsePanel::ReSplicingBoxRewardDesc));
    RegisterUIMessageReceiver("BatchUsePanelShowBatchUseTip",
                              MessageReceiver::Of(this, &BatchUsePanel::ShowBatchUseTip));
}

void BatchUsePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    PushBackKey(*this, &BatchUsePanel::m_CloseButton);
    const auto* para = std::any_cast<BatchUsePara>(&userData);
    // Without an item there is nothing to count, so the panel closes before it pauses time or
    // replaces curItem and confirmAc.
    if (!para || !para->Item) {
        CloseSelf();
        return;
    }
    IGameMgr::Current().ChangeTimePauseState(true);
    curItem = para->Item;
    confirmAc = para->OnCommit;
    RefreshItemInfo();
    CalculateLevelValue();
    SetUseCount(0);
    settingSlider = true;
    m_CountSliderSlider->SetValue(0);
    settingSlider = false;
}

void BatchUsePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Drops the action with whatever it captured. curItem stays, since ShowBatchUseTip needs it
    // after the closing.
    confirmAc = nullptr;
    if (!IsInRoam) IGameMgr::Current().ChangeTimePauseState(false);
}

void BatchUsePanel::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<BatchUsePanel>();
}

void BatchUsePanel::SetUseCount(int value) {
    // With a stack of 5, plus at 5 stays at 5 and minus at 0 stays at 0; without an item the count
    // is 0. OnUseCount is raised even when the number does not change, which puts the slider back
    // on its level after a small drag.
    const int most = curItem ? curItem->Count() : 0;
    setUseCount = value < 0 ? 0 : (value > most ? most : value);
    OnUseCount.Invoke(setUseCount);
}

void BatchUsePanel::RefreshItemInfo() {
    if (!curItem) return;
    SetText(m_NameText, curItem->Name());
    SetText(m_OwnCountsText, Filled(kOwnKey, {curItem->Count()}));
    SetText(m_UseCountText, Filled(kUseKey, {curItem->Count()}));
    int quality = static_cast<int>(curItem->Quality());
    // A reward box brings its own rim quality, which replaces the item's quality for the frame.
    if (auto* box = dynamic_cast<RewardBoxLogic*>(curItem.get())) quality = box->RimQuality();
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_IconBkgImage, RimName(quality));
    curItem->SetIconHelp(m_IconImage, {});
}

void BatchUsePanel::CalculateLevelValue() {
    valueLevel = CalculateLevels(curItem ? curItem->Count() : 0);
}

void BatchUsePanel::SetUseCountText(int count) {
    SetText(m_UseCountText, Filled(kChosenKey, {count, curItem ? curItem->Count() : 0}));
    if (setUseCount >= 0 && setUseCount < static_cast<int>(valueLevel.size())) {
        settingSlider = true;
        m_CountSliderSlider->SetValue(valueLevel[setUseCount]);
        settingSlider = false;
    }
}

void BatchUsePanel::SetCurUseCount(float sliderValue) {
    SetUseCount(GetCurUseCountByCurValue(sliderValue));
}

int BatchUsePanel::GetCurUseCountByCurValue(float value) const {
    return CountForValue(valueLevel, value, curItem ? curItem->Count() : 0);
}

void BatchUsePanel::OnConfirm() {
    PlaySound(LibSounds::NormalButton);
    if (setUseCount == 0) {
        Toast(GameText::GS(kNoneChosenKey));
        return;
    }
    // Copied first because OnClose empties confirmAc; calling the member after CloseSelf could
    // find nothing to run.
    auto commit = confirmAc;
    const int count = setUseCount;
    CloseSelf();
    if (commit) commit(count);
}

void BatchUsePanel::ReSplicingBoxRewardDesc(const std::vector<std::shared_ptr<RewardInfoPara>>& list) {
    resultTipInfo.clear();
    const std::string spirit = GameText::GS(kSpiritName);
    for (const auto& reward : list) {
        if (!reward) continue;
        if (reward->RewardName() == spirit)
            resultTipInfo += Filled(kSpiritKey, {reward->Count(), reward->RewardName()});
        else
            resultTipInfo += FillText("BatchUsePanel", "{0}x{1}，", {reward->RewardName(), reward->Count()});
    }
    // Takes off the wide comma left after a last entry of the pattern above; an empty list leaves
    // the text empty.
    DropLastCharacter(resultTipInfo);
}

void BatchUsePanel::ShowBatchUseTip(const int& realUseCount) {
    if (!curItem) return;
    // A box reports the count really used and the rewards gathered before; a material reports the
    // chosen count and its years times that count, so 10 years and 3 pieces give 30.
    std::string text;
    if (dynamic_cast<RewardBoxLogic*>(curItem.get()))
        text = Filled(kBoxTipKey, {realUseCount, curItem->Name(), resultTipInfo});
    else if (auto* material = dynamic_cast<MaterialLogic*>(curItem.get()))
        text = Filled(kMaterialTipKey, {setUseCount, curItem->Name(), material->Years() * setUseCount});
    Toast(text, true);
    // The item is let go only now; a second tip message for the same use returns at the top.
    curItem = nullptr;
}

}  // namespace Halvoran
