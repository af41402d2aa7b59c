/*
 * Shows one pet and lets the player act on it. RefreshPetInfo puts the pet in curPetLogic and
 * redraws the form, whether the pet comes from OnOpen, the UI message or the drop-down; the
 * smaller refreshes then redraw single parts from that field after a button's action. InstallField
 * has to run before OnInit, which uses the bound widgets without testing them. Opening pauses game
 * time and closing releases it. Feeding trades the player's life time for pet experience, while
 * heart and carry changes also sort the player's pets and rebuild the list.
 */
#include "game/home/PetInfoPanel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PetEnums.h"
#include "config/tables/PetMoodData.h"
#include "config/tables/PetPersonalityData.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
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
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/MoodLogic.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::UIFormType;
using namespace BagCommon;

// These are lookup keys, not display text. The feed cost and the two walking refusals take an
// argument and go through Fill; the others are fetched with GameText::GS. The level text is put
// before its number and the highest-level text after the pet's name, so their translations have to
// read well in that position.
constexpr const char* kLvKey = "[PetInfoPanelLogic.922092c3910f287c3ff8f9a6575519cc]";
constexpr const char* kWalkingKey = "[PetInfoPanelLogic.7f3f7b6d005ede5d717fb5e282f721fb]";
constexpr const char* kAtHomeKey = "[PetInfoPanelLogic.cff0261097985e01d85496945937219e]";
constexpr const char* kHomelessKey = "[PetInfoPanelLogic.e9a5933bbea7443cddf2317cb65c6c6b]";
constexpr const char* kNoPetKey = "[PetInfoPanelLogic.d81bb206a889656035b929cd8bb1ef10]";
constexpr const char* kCarryKey = "[PetInfoPanelLogic.89b51609b8355926ee92c98693bcc2f0]";
constexpr const char* kPutDownKey = "[PetInfoPanelLogic.f8371870c72f6cd72c3e4b02d1c17d75]";
constexpr const char* kFeedCostKey = "[PetInfoPanelLogic.4948e20edfcb8377ae1a68dacf381c7b]";
constexpr const char* kFeedWalkingKey = "[PetInfoPanelLogic.f5981e3bea6d6397b9ffc8ed77b8b1b2]";
constexpr const char* kMaxLvKey = "[PetInfoPanelLogic.20f2a80b05a96b7aa16ad8b3c443d378]";
constexpr const char* kNoLifeKey = "[PetInfoPanelLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kFreeWalkingKey = "[PetInfoPanelLogic.94054d6be9bbf16a44e34179035730fb]";
constexpr const char* kFreeAskKey = "[PetInfoPanelLogic.133834c16e889c50f0d0b7747e8afc8d]";

std::string Fill(const char* key,
                 const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    return GameText::Format("PetInfoPanel", key, args);
}

// Does nothing when the image or the resource manager is missing, so callers can pass the result
// of a component lookup straight in.
void SpriteOn(engine::Image* image, const std::string& name) {
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetSpriteHelp(image, name);
}

std::string FixedZero(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

void PetInfoPanel::RegisterType() {
    UIFormType::Register<PetInfoPanel>();
}

// The price grows with the experience limit, and the added 1 keeps feeding from being free at a
// limit of 0. A limit of 100 costs 11. Feed charges this same figure and RefreshFeedCost displays
// it, so the label and the charge stay in step.
double PetInfoPanel::FeedCost(const PetLogic& pet) {
    return pet.ExpLimit() / 10 + 1;
}

void PetInfoPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ReturnButton, "Rim/Return");
    Bind(m_LvText, "Rim/IconRim/Lv");
    Bind(m_IconImage, "Rim/IconRim/Icon");
    Bind(m_ExpBarImage, "Rim/ExpBar/Fill");
    Bind(m_FeedButton, "Rim/Buttons/Feed");
    Bind(m_FreeButton, "Rim/Buttons/Free");
    Bind(m_WalkButton, "Rim/Buttons/Walk");
    Bind(m_MoodText, "Rim/Mood");
    Bind(m_DescText, "Rim/Description");
    Bind(m_StateText, "Rim/State");
    Bind(m_ProgressText, "Rim/ExpBar/Progress");
    Bind(m_ChangeNameButton, "Rim/ChangeName");
    Bind(m_CarryButton, "Rim/Buttons/Carry");
    // The button and the image are two components of one object, hence the same path twice: one
    // takes the click, the other shows the mark.
    Bind(m_HeartButton, "Rim/IconRim/Heart");
    Bind(m_HeartImage, "Rim/IconRim/Heart");
    Bind(m_PersonalityText, "Rim/PersonalityBkg/Personality");
    Bind(m_MoodPartRectTransform, "MoodPart");
    Bind(m_MoodBarImage, "MoodPart/Rim/MoodBar/Fill");
    BindWidget(m_LowMoodInfo, "MoodPart/Rim/Low");
    BindWidget(m_LowestMoodInfo, "MoodPart/Rim/Lowest");
    BindWidget(m_HighMoodInfo, "MoodPart/Rim/High");
    BindWidget(m_HighestMoodInfo, "MoodPart/Rim/Highest");
    Bind(m_PersonalityBkgButton, "Rim/PersonalityBkg");
    Bind(m_CarryText, "Rim/Buttons/Carry/Text");
    Bind(m_MoodPartButton, "MoodPart");
    // The layout has to hold children named Entry0 up to Entry followed by kEntryLines - 1, since
    // the name is built from the array index.
    for (int i = 0; i < kEntryLines; ++i)
        BindWidget(petEntryInfos[static_cast<std::size_t>(i)], "Rim/Entries/Entry" + std::to_string(i));
    Bind(m_FeedCostText, "Rim/FeedCost");
    Bind(m_PetDropDown, "Rim/PetDropDown");
}

void PetInfoPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    for (auto* line : petEntryInfos) line->Init();
    // Ties each card to its fixed mood level. OpenMoodPart later compares a card's curLv with the
    // pet's level to mark the current one.
    m_LowestMoodInfo->Init(Config::MoodLevel::Lowest);
    m_LowMoodInfo->Init(Config::MoodLevel::Low);
    m_HighMoodInfo->Init(Config::MoodLevel::High);
    m_HighestMoodInfo->Init(Config::MoodLevel::Highest);
    m_ReturnButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<PetInfoPanel>();
    });
    m_FeedButton->onClick().AddListener([this] { Feed(); });
    m_FreeButton->onClick().AddListener([this] { FreePet(); });
    m_WalkButton->onClick().AddListener([this] { WalkPet(); });
    m_HeartButton->onClick().AddListener([this] { ChangeHeart(); });
    m_CarryButton->onClick().AddListener([this] { ChangeCarry(); });
    m_PersonalityBkgButton->onClick().AddListener([this] { OpenMoodPart(); });
    // This button sits on the very object it hides, so a click on the mood part closes it again.
    m_MoodPartButton->onClick().AddListener([this] { SetActive(m_MoodPartRectTransform, false); });
    m_PetDropDown->onValueChanged().AddListener([this](int index) { OnDropDown(index); });
    RegisterUIMessageReceiver("PetInfoPanelRefreshPetInfo",
                              MessageReceiver::Of(this, &PetInfoPanel::RefreshPetInfo));
    // The list's marks, loaded once; the list is filled again when they arrive.
    if (ResMgr* res = ResMgr::Instance()) {
        // The loads may finish after the form is gone. A weak pointer neither keeps the form alive
        // nor leaves the callback with a dangling this.
        std::weak_ptr<UIBase> self = weak_from_this();
        // The loop value doubles as the slot in heartSprites_: 0 for the unmarked picture, 1 for
        // the marked one. RefreshDropDown picks by the same numbers, so the two must change
        // together.
        for (int marked = 0; marked < 2; ++marked)
            res->SetSpriteHelp(marked ? "AiXin" : "HeiXin",
                               [self, marked](const std::shared_ptr<engine::Sprite>& sprite) {
                                   auto form = LiveForm<PetInfoPanel>(self);
                                   if (!form) return;
                                   form->heartSprites_[static_cast<std::size_t>(marked)] = sprite;
                                   form->RefreshDropDown();
                               },
                               {});
    }
}

void PetInfoPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // OnClose passes false to undo this, so the two calls have to stay paired.
    IGameMgr::Current().ChangeTimePauseState(true);
    SetActive(m_MoodPartRectTransform, false);
    // The pointer form of any_cast gives null on a different type instead of throwing, so opening
    // the form without a pet shows the empty state.
    const auto* pet = std::any_cast<std::shared_ptr<PetLogic>>(&userData);
    RefreshPetInfo(pet ? *pet : nullptr);
    // Comes after RefreshPetInfo because the list preselects the row of curPetLogic.
    RefreshDropDown();
    RefreshFeedCost();
}

void PetInfoPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
}

void PetInfoPanel::RefreshPetInfo(const std::shared_ptr<PetLogic>& pet) {
    // A refresh can also come in as a UI message, so one that reaches a destroyed form is dropped
    // before any widget is touched.
    if (IsDestroyed()) return;
    // Set before any drawing, because the partial refreshes below read this field and not the
    // parameter.
    curPetLogic = pet;
    // The empty state is written out in full and returns early. RefreshEntries reads curPetLogic
    // without a test, so it must not be reached without a pet, and the bar is set to 0 directly
    // because there is no limit to divide by.
    if (!pet) {
        for (engine::Text* t : {m_LvText, m_DescText, m_MoodText, m_StateText}) SetText(t, "");
        SetActive(m_IconImage, false);
        SetText(m_ProgressText, "0/0");
        if (m_ExpBarImage) m_ExpBarImage->SetFillAmount(0);
        for (auto* line : petEntryInfos) line->Show(nullptr, true);
        SetText(m_PersonalityText, GameText::GS(kNoPetKey));
        SpriteOn(m_HeartImage, "HeiXin");
        SpriteOn(m_CarryButton ? m_CarryButton->gameObject()->GetComponent<engine::Image>() : nullptr,
                 "Btn_Black_Small");
        SetText(m_CarryText, GameText::GS(kCarryKey));
        SetText(m_FeedCostText, "");
        return;
    }
    // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1 and a stored 4 as 5.
    SetText(m_LvText, GameText::GS(kLvKey) + std::to_string(pet->Lv() + 1));
    SetActive(m_IconImage, true);
    pet->SetIconHelp(m_IconImage);
    RefreshExp();
    RefreshEntries();
    SetText(m_DescText, pet->Description());
    const auto& mood = pet->CurMoodLogic();
    SetText(m_MoodText, mood ? mood->Name() + "\n" + mood->Desc() : std::string());
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Walking is tested first, so a pet out on a walk reads as walking whether or not the player
    // has a home. Only a pet that stays in depends on the home, and without a player it counts as
    // homeless.
    const char* state = pet->IsWalk()                   ? kWalkingKey
                        : player && player->HomeLogic() ? kAtHomeKey
                                                        : kHomelessKey;
    SetText(m_StateText, GameText::GS(state));
    RefreshHeart();
    SetText(m_PersonalityText, pet->PersonalityName());
    RefreshCarry();
    RefreshFeedCost();
}

void PetInfoPanel::RefreshExp() {
    if (!curPetLogic) return;
    // Below the highest feeding level, 25 experience of 50 reads "25/50" and fills half the bar.
    // From that level on the numbers give way to "MAX" and a full bar, at the same bound where
    // Feed refuses.
    if (curPetLogic->Lv() < kMaxFeedLv) {
        SetText(m_ProgressText, FixedZero(curPetLogic->Exp()) + "/" + FixedZero(curPetLogic->ExpLimit()));
        if (m_ExpBarImage)
            m_ExpBarImage->SetFillAmount(static_cast<float>(curPetLogic->Exp() / curPetLogic->ExpLimit()));
    } else {
        SetText(m_ProgressText, "MAX");
        if (m_ExpBarImage) m_ExpBarImage->SetFillAmount(1);
    }
}

void PetInfoPanel::RefreshEntries() {
    std::size_t line = 0;
    auto fill = [&](const std::vector<std::shared_ptr<EntryLogic>>& entries, bool fixed) {
        for (const auto& entry : entries)
            if (entry && line < petEntryInfos.size()) petEntryInfos[line++]->Show(entry.get(), fixed);
    };
    fill(curPetLogic->PetEntries(), true);
    fill(curPetLogic->ExtraEntries(), false);
    // Lines left over are cleared, or they would keep the text of the pet shown before.
    for (; line < petEntryInfos.size(); ++line) petEntryInfos[line]->Show(nullptr, true);
}

void PetInfoPanel::RefreshHeart() {
    SpriteOn(m_HeartImage, curPetLogic && curPetLogic->HasHeartSymbol() ? "AiXin" : "HeiXin");
}

void PetInfoPanel::RefreshCarry() {
    // Reads the state back from the pet, so after ChangeCarry the button shows what was really set
    // and not what the click asked for.
    const bool carried = curPetLogic && curPetLogic->IsCarried();
    SpriteOn(m_CarryButton ? m_CarryButton->gameObject()->GetComponent<engine::Image>() : nullptr,
             carried ? "Btn_Red_Small" : "Btn_Black_Small");
    SetText(m_CarryText, GameText::GS(carried ? kPutDownKey : kCarryKey));
}

void PetInfoPanel::RefreshFeedCost() {
    if (!curPetLogic) return;
    SetText(m_FeedCostText, Fill(kFeedCostKey, {FeedCost(*curPetLogic)}));
}

void PetInfoPanel::RefreshDropDown() {
    if (!m_PetDropDown) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::vector<engine::Dropdown::OptionData> options;
    int chosen = 0;
    if (player) {
        const auto& pets = player->Pets();
        for (std::size_t i = 0; i < pets.size(); ++i) {
            if (!pets[i]) continue;
            // Taken before the option is added, so the size is the index this row is about to get:
            // with two options already in the list, the shown pet becomes row 2.
            if (pets[i] == curPetLogic) chosen = static_cast<int>(options.size());
            engine::Dropdown::OptionData option;
            option.text = pets[i]->Name();
            option.image = heartSprites_[pets[i]->HasHeartSymbol() ? 1 : 0];
            options.push_back(std::move(option));
        }
    }
    m_PetDropDown->SetOptions(std::move(options));
    // Setting the value must not notify, because OnDropDown would answer by switching the shown
    // pet while the list is only being redrawn.
    m_PetDropDown->SetValueWithoutNotify(chosen);
    m_PetDropDown->RefreshShownValue();
}

void PetInfoPanel::OnDropDown(int index) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || index < 0 || index >= static_cast<int>(player->Pets().size())) return;
    RefreshPetInfo(player->Pets()[static_cast<std::size_t>(index)]);
}

void PetInfoPanel::Feed() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!curPetLogic || !player) return;
    if (curPetLogic->IsWalk()) {
        Toast(Fill(kFeedWalkingKey, {curPetLogic->Name()}), false);
        return;
    }
    if (curPetLogic->Lv() >= kMaxFeedLv) {
        Toast(curPetLogic->Name() + GameText::GS(kMaxLvKey), false);
        return;
    }
    const double cost = FeedCost(*curPetLogic);
    // Life time has to stay above 0 after paying, so having exactly the cost is refused: at a cost
    // of 11, a life time of 11 fails and 12 leaves 1.
    if (player->LifeTime() <= cost) {
        Toast(GameText::GS(kNoLifeKey), false);
        return;
    }
    // Paid before the experience is added, so whatever a level-up sets off already sees the
    // reduced life time.
    player->SetLifeTime(player->LifeTime() - cost);
    // Held: a level-up posts a refresh that may replace the shown pet.
    const std::shared_ptr<PetLogic> pet = curPetLogic;
    // Experience is rounded up while the charge is not: a cost of 11.5 takes 11.5 life time and
    // gives 12 experience.
    pet->AddExp(std::ceil(cost));
    RefreshExp();
    // A level-up can change the experience limit, and the price of the next feeding is worked out
    // from it.
    RefreshFeedCost();
}

void PetInfoPanel::FreePet() {
    PlaySound(LibSounds::NormalButton);
    if (!curPetLogic) return;
    if (curPetLogic->IsWalk()) {
        Toast(Fill(kFreeWalkingKey, {curPetLogic->Name()}), false);
        return;
    }
    // The question is answered later, when the form may show another pet. The copy keeps the pet
    // that was asked about alive and makes sure it is the one set free.
    std::shared_ptr<PetLogic> pet = curPetLogic;
    ConfirmPanel::Ask(GameText::GS(kFreeAskKey), [pet] {
        pet->Free();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<PetInfoPanel>();
    });
}

void PetInfoPanel::WalkPet() {
    PlaySound(LibSounds::NormalButton);
    // Nothing is redrawn here; the state line changes the next time RefreshPetInfo runs.
    if (curPetLogic) curPetLogic->Walk();
}

void PetInfoPanel::ChangeHeart() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!curPetLogic || !player) return;
    curPetLogic->SetHasHeartSymbol(!curPetLogic->HasHeartSymbol());
    RefreshHeart();
    // Sorting follows the change of mark, and the list is rebuilt last because its rows copy the
    // order and the marks of the player's pets.
    player->SortPets();
    RefreshDropDown();
}

void PetInfoPanel::ChangeCarry() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!curPetLogic || !player) return;
    player->ChangePetCarriedState(curPetLogic);
    // The carried state is changed before the sort, and the list is rebuilt after it so that its
    // rows match the new order.
    player->SortPets();
    RefreshCarry();
    RefreshDropDown();
}

void PetInfoPanel::OpenMoodPart() {
    PlaySound(LibSounds::NormalButton);
    if (!curPetLogic) return;
    SetActive(m_MoodPartRectTransform, true);
    // Without a personality row the four cards are shown with a null mood and the ids of 0 are not
    // looked up. The current level comes from the pet's mood value alone, so its card is still
    // marked.
    const auto personality = ConfigDataMgr::GetPetPersonalityDataById(curPetLogic->PersonalityId());
    const Config::MoodLevel current = ConfigDataMgr::GetMoodLevelByValue(curPetLogic->MoodValue());
    auto show = [&](MoodInfo* card, int32_t moodId) {
        const auto row = personality ? ConfigDataMgr::GetPetMoodDataById(moodId) : nullptr;
        card->Show(row.get(), card->curLv == current);
    };
    show(m_LowestMoodInfo, personality ? personality->LowestMood : 0);
    show(m_LowMoodInfo, personality ? personality->LowMood : 0);
    show(m_HighMoodInfo, personality ? personality->HighMood : 0);
    show(m_HighestMoodInfo, personality ? personality->HighestMood : 0);
    // Mood is measured against 100, so a value of 65 fills 0.65 of the bar.
    if (m_MoodBarImage) m_MoodBarImage->SetFillAmount(curPetLogic->MoodValue() / 100.0f);
}

}  // namespace Halvoran
