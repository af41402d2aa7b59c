/*
 * Runs a visit to the secret area, from the paid entry through searching and taming to handing
 * over the caught pets. Enter charges the player and leads to StartFind; FindPetAni plays the
 * search and ShowCatchPet brings in a creature. Operate plays an action's animation and
 * ApplyOperate then changes the creature, which may stay, run off or be caught. The creature at
 * hand is curPetLogic, and caught ones wait in tamedPets until OverChoose turns them into owned
 * pets and restarts the cooldown. Raising findRun_ cancels older searches and delayed steps, which
 * compare the value they started with.
 */
#include "game/home/FindPetPanel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/PetItemData.h"
#include "config/tables/SectEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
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
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/home/PetLogic.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kCoolingKey = "[FindPetPanel.cee2b036cbda63dfdcb78f530a3f20ce]";
constexpr const char* kTooManyKey = "[FindPetPanel.afdb3ef539d9bc75ba36eac1b86ea96c]";
constexpr const char* kNoMoneyKey = "[FindPetPanel.d4a216b1e3d05cf15cc4e61f02f9d70d]";
constexpr const char* kSearchStartKey = "[FindPetPanel.768a6b48b26957ef755be80603a28a98]";
constexpr const char* kSearchingKey = "[FindPetPanel.118e26c08938a24dc07ec803fe8a4d29]";
constexpr const char* kNothingFoundKey = "[FindPetPanel.b7b65fe33fed11784b777c46408a03ef]";
constexpr const char* kNameKey = "[FindPetPanel.45ad6ea44e015269293385f444d83472]";
constexpr const char* kNoUsesKey = "[FindPetPanel.12c950140511afafac63c16835e87bdf]";
constexpr const char* kFeedKey = "[FindPetPanel.6dfd1442688343ea4bc19f2bd811f114]";
constexpr const char* kFightLossKey = "[FindPetPanel.8fbbb33d400675a8aa656f0b3606f148]";
constexpr const char* kFightEvenKey = "[FindPetPanel.58a941461690d9639c3ea7a8e0dfc7af]";
constexpr const char* kFightGainKey = "[FindPetPanel.95f9c112ddb348ca6f270b3dad8daf93]";
constexpr const char* kLureGainKey = "[FindPetPanel.790d1a94f99a990d13541b1cf24235c9]";
constexpr const char* kLureLossKey = "[FindPetPanel.5403e8d1b09de9110878678fb7f1a5fd]";
constexpr const char* kLureEvenKey = "[FindPetPanel.5099050d659c34547b2f9e8aaba4ffd3]";
constexpr const char* kRunOffKey = "[FindPetPanel.03c66842d98f789f9270b5bf09cfe818]";
constexpr const char* kCaughtKey = "[FindPetPanel.2fb783d05e8c82b4cbb2c6cd07f16a44]";
constexpr const char* kNotTameHeadKey = "[FindPetPanel.b9553d583121a58d6b35b81f4c2bbb54]";
constexpr const char* kNotTameTailKey = "[FindPetPanel.8ff4debbd0993531b1b989e44533a269]";
constexpr const char* kEmptyHandedKey = "[FindPetPanel.cb59f317554168b2bdd8a33242702aef]";
constexpr const char* kCdEntryKey = "[FindPetPanel.c149a28f8ce4bc1cb71b6eef2a6d0061]";
constexpr const char* kCdBarKey = "[FindPetPanel.745ce99ecb775d21dc83ee106b6b8147]";
constexpr const char* kReadyKey = "[FindPetPanel.f9552c045c29427f7041c5b047f9d62e]";
constexpr const char* kReadyNewsKey = "[FindPetPanel.aac9fb800be2ef9598583b8a054d5abc]";
constexpr const char* kTitleKey = "[FindPetPanelLogic.2df0216c6d981f7b2355c21aa7acb6b2]";
constexpr const char* kOpenReadyKey = "[FindPetPanelLogic.f9552c045c29427f7041c5b047f9d62e]";
constexpr const char* kOpenCoolingKey = "[FindPetPanelLogic.c149a28f8ce4bc1cb71b6eef2a6d0061]";

constexpr const char* kEmojiTemplate = "ui/PetEmoji.json";
// Food, role and shadow start to one side and slide to x 0 at their own height; cloud and hand
// start in the middle and only fade or shake.
constexpr engine::Vector2 kFoodStart{-750, 170};
constexpr engine::Vector2 kRoleStart{-810, 266};
constexpr engine::Vector2 kCloudStart{0, 226};
constexpr engine::Vector2 kHandStart{0, 175};
constexpr engine::Vector2 kShadowStart{880, -85};
constexpr engine::Vector2 kShadowEnd{0, -85};

std::string Fill(const char* key,
                 const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    return GameText::Format("FindPetPanel", key, args);
}

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? engine::RectTransform::Of(c->gameObject()) : nullptr;
}

void Place(engine::Component* c, engine::Vector2 at) {
    if (auto* rect = RectOf(c)) rect->SetAnchoredPosition(at);
}

// The price is 0 without a player or a sect, so callers need no check of their own.
double EntryPrice() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player && player->SectLogic() ? player->SectLogic()->GetEnterSectetAreaCost() : 0;
}

}  // namespace

std::string PetEmoji::SpriteName(PetEmojiType type) {
    switch (type) {
        case PetEmojiType::Angry:
            return "Angry";
        case PetEmojiType::Happy:
            return "Happy";
        case PetEmojiType::Disappointed:
            return "Disappointed";
        default:
            return "Normal";
    }
}

void PetEmoji::Init(PetEmojiType type) {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) image = gameObject()->AddComponent<engine::Image>();
    if (ResMgr::Instance()) ResMgr::Instance()->SetSpriteHelp(image, SpriteName(type));
    // The emoji starts at no size and pops up to full scale. It takes 0.3 seconds to grow, 1 to
    // stand and 0.3 to fade, then destroys its own object after 1.6 seconds, so nobody has to keep
    // track of it.
    transform()->SetLocalScale({0, 0, 1});
    engine::GameObject* self = gameObject();
    engine::Tween::Sequence()
        .Append(engine::DOScale(transform(), 1, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(1)
        .Append(engine::DOFade(image, 0, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback([self] { engine::GameObject::Destroy(self); })
        .SetUpdate(true);
}

void FindPetPanel::RegisterType() {
    UIFormType::Register<FindPetPanel>();
}

void FindPetPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_EntryRectTransform, "Entry");
    // The background image sits on the same node as the entry's rect, so both fields bind to one
    // path.
    Bind(m_EntryBkgImage, "Entry");
    Bind(m_TitleText, "Entry/QuaRim/Title");
    Bind(m_QuaRimRectTransform, "Entry/QuaRim");
    Bind(m_CdText, "Entry/CdText");
    Bind(m_EnterButton, "Entry/Enter");
    Bind(m_EntryBackButton, "Entry/Back");
    Bind(m_FindPartRectTransform, "FindPart");
    Bind(m_SearchAniRectTransform, "FindPart/SearchAni");
    Bind(m_SearchText, "FindPart/SearchAni/Text");
    Bind(m_PetPartRectTransform, "FindPart/PetPart");
    Bind(m_PetNameText, "FindPart/PetPart/Name");
    Bind(m_TameBarImage, "FindPart/PetPart/TameBar/Fill");
    Bind(m_EmojiAnchorRectTransform, "FindPart/PetPart/EmojiAnchor");
    Bind(m_ShadowRectTransform, "FindPart/PetPart/Shadow");
    // The icon is a child of the shadow, so moving the shadow alone brings the whole creature in.
    Bind(m_PetIconImage, "FindPart/PetPart/Shadow/Icon");
    Bind(m_FoodImage, "FindPart/PetPart/Food");
    Bind(m_RoleImage, "FindPart/PetPart/Role");
    Bind(m_CloudImage, "FindPart/PetPart/Cloud");
    Bind(m_HandImage, "FindPart/PetPart/Hand");
    Bind(m_ButtonPartRectTransform, "FindPart/ButtonPart");
    Bind(m_FeedButton, "FindPart/ButtonPart/Feed");
    Bind(m_FightButton, "FindPart/ButtonPart/Fight");
    Bind(m_ChangeButton, "FindPart/ButtonPart/Change");
    Bind(m_AbductButton, "FindPart/ButtonPart/Abduct");
    Bind(m_CatchButton, "FindPart/ButtonPart/Catch");
    Bind(m_FindBackButton, "FindPart/Back");
    Bind(m_FeedCountText, "FindPart/ButtonPart/Feed/Count");
    Bind(m_FightCountText, "FindPart/ButtonPart/Fight/Count");
    Bind(m_AbductCountText, "FindPart/ButtonPart/Abduct/Count");
}

void FindPetPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_EnterButton->onClick().AddListener([this] { Enter(); });
    m_EntryBackButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<FindPetPanel>();
    });
    m_FindBackButton->onClick().AddListener([this] { FindBack(); });
    // The init capture op = op copies the structured binding, which C++17 does not let a lambda
    // capture by its plain name.
    for (auto [button, op] : {std::pair{m_FeedButton, FindPetOperate::Feed},
                              {m_FightButton, FindPetOperate::Fight},
                              {m_ChangeButton, FindPetOperate::Change},
                              {m_AbductButton, FindPetOperate::Abduct},
                              {m_CatchButton, FindPetOperate::Catch}})
        button->onClick().AddListener([this, op = op] { Operate(op); });
    RegisterUIMessageReceiver("FindPetPanelRefreshCdTime",
                              MessageReceiver::Of(this, &FindPetPanel::RefreshCdTime));
    // The pool is drawn here and again when the cooldown runs out, not on opening. Creatures met
    // during a visit are taken out of it and stay out until the next draw.
    RefreshCanFoundPets();
}

// Resets what the last visit left behind, since the same form can be opened again: the creature,
// the caught list, the action lock, the use counts and any images still moving.
void FindPetPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    infos.clear();
    tamedPets.clear();
    DropPet();
    isShowInteract = false;
    // Only these three actions are limited; Change and Catch have no count.
    for (FindPetOperate op : {FindPetOperate::Feed, FindPetOperate::Fight, FindPetOperate::Abduct})
        operateCount[op] = kUsesPerVisit;
    RefreshCounts();
    ResetInteractImages();
    SetActive(m_FindPartRectTransform, false);
    SetActive(m_EntryRectTransform, true);
    RefreshEntry();
    PushBackKey(*this, &FindPetPanel::m_EntryBackButton);
}

void FindPetPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // A search or action still waiting sees the changed counter and stops, so nothing is applied
    // to a closed panel.
    ++findRun_;
    isShowInteract = false;
    // Time is resumed here because every way out goes through closing, while Enter is what paused
    // it.
    IGameMgr::Current().ChangeTimePauseState(false);
}

// A missing player, sect or secret area leaves the pool empty, and FindPetAni treats an empty pool
// as a search that finds nothing.
void FindPetPanel::RefreshCanFoundPets() {
    canFoundIds.clear();
    poolBuilt_ = true;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->SectLogic()) return;
    const auto area =
        player->SectLogic()->GetSectFacilityInfoByType(Config::SectFacilityType::SectSecretArea);
    if (!area) return;
    try {
        for (const auto& row : ConfigDataMgr::GetPetsIdsByFairylandLv(area->Level()))
            if (row) canFoundIds.push_back(row->Id);
    } catch (const std::exception& e) {
        // A broken table leaves the pool empty: searches fail rather than show a creature of no row.
        engine::Log::Error(std::string("FindPetPanel: the secret area's pool could not be drawn: ") +
                           e.what());
        // The failure may come after some ids were added, so the partial list is dropped too.
        canFoundIds.clear();
    }
}

void FindPetPanel::RefreshEntry() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(m_TitleText, ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv()) +
                             GameText::GS(kTitleKey));
    SetActive(m_TitleText, true);
    // A cooldown of 0 or less opens the entry; the button, text, background and height all follow
    // this one value.
    const bool ready = player->FindPetCd() <= 0;
    if (ready) {
        SetText(m_CdText, player->SectLogic()
                              ? Fill(kOpenReadyKey, {GameMgr::GetValueChineseString(EntryPrice(), true, 2)})
                              : std::string());
    } else {
        SetText(m_CdText, Fill(kOpenCoolingKey, {player->FindPetCd()}));
    }
    SetActive(m_EnterButton, ready);
    if (ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(m_EntryBkgImage, std::string(ready ? "EventBkgRim" : "FindPetRim"));
    if (m_EntryRectTransform) m_EntryRectTransform->SetSizeDelta({1054, ready ? 1000.0f : 916.0f});
}

// Handles the message about a changed cooldown. While time is left it only rewrites the two texts;
// once it is over it announces that, draws a new pool and rebuilds the entry with its button.
void FindPetPanel::RefreshCdTime() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->FindPetCd() > 0) {
        SetText(m_CdText, Fill(kCdEntryKey, {player->FindPetCd()}));
        Post("ChangePanelSetFindPetCd", std::any(Fill(kCdBarKey, {player->FindPetCd()})));
        return;
    }
    SetText(m_CdText, Fill(kReadyKey, {GameMgr::GetValueChineseString(EntryPrice(), true, 2)}));
    News(GameText::GS(kReadyNewsKey));
    Post("ChangePanelSetFindPetCd", std::any(std::string()));
    RefreshCanFoundPets();
    RefreshEntry();
}

// Cooldown, number of pets and money are tested in that order, and nothing is paused or paid until
// all three pass.
void FindPetPanel::Enter() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->FindPetCd() > 0) {
        Toast(GameText::GS(kCoolingKey));
        return;
    }
    // The comparison is strict, so a player who owns exactly kEntryPetLimit pets may still enter.
    if (static_cast<int>(player->Pets().size()) > kEntryPetLimit) {
        Toast(GameText::GS(kTooManyKey));
        return;
    }
    // The price is read once, so the amount tested is the amount taken.
    const double price = EntryPrice();
    if (!player->JudgeConsumablesNeed(Config::ConsumableType::Money, price)) {
        Toast(GameText::GS(kNoMoneyKey));
        return;
    }
    IGameMgr::Current().ChangeTimePauseState(true);
    player->SetMoney(player->Money() - price);
    SetActive(m_EntryRectTransform, false);
    findSuccessRate = 1;
    // The catch-pet guide comes first once; one that cannot open starts the search at once.
    std::weak_ptr<UIBase> self = weak_from_this();
    GuidePanel::Request(GuideType::CatchPet, [self] {
        if (auto form = LiveForm<FindPetPanel>(self)) form->StartFind();
    });
}

// Each new search takes the next counter value and so ends the one before; the creature at hand is
// given up first.
void FindPetPanel::StartFind() {
    DropPet();
    FindPetAni(++findRun_).Forget();
}

engine::Task<> FindPetPanel::FindPetAni(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Gives the panel only if it is still live and this is still the newest search. It has to be
    // asked again after each wait, because both can change meanwhile.
    auto alive = [self, run]() -> std::shared_ptr<FindPetPanel> {
        auto form = LiveForm<FindPetPanel>(self);
        return form && form->findRun_ == run ? form : nullptr;
    };
    // The result is settled before the animation plays. A pool with creatures gives rate 1, an
    // empty one rate 0, and no roll is below 0.
    findSuccessRate = canFoundIds.empty() ? 0.0f : 1.0f;
    const bool success = engine::Random::value() < findSuccessRate;
    SetActive(m_FindPartRectTransform, true);
    SetActive(m_SearchAniRectTransform, true);
    SetActive(m_ButtonPartRectTransform, false);
    SetActive(m_ShadowRectTransform, false);
    SetActive(m_PetPartRectTransform, false);
    SetText(m_SearchText, GameText::GS(kSearchStartKey));
    // Every step takes 0.3 off d whatever the speed, which shortens only the real wait. With d at
    // 1.0 it goes 0.7, 0.4, 0.1, -0.2: four steps, 1.2 seconds at speed 1 and 0.6 at speed 2.
    double d = engine::Random::Range(0.7f, 1.5f);
    int dots = 1;
    while (d > 0) {
        const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
        // The lower bound keeps a speed of 0 from dividing by zero. The wait is in real time
        // because Enter has paused the game.
        co_await engine::DelayRealtime(0.3 / std::max(speed, 0.01f));
        auto form = alive();
        if (!form) co_return;
        d -= 0.3;
        // The dots run from 1 to 6 and start over; the first text shown has 2, since the count
        // moves on before it is used.
        dots = dots % 6 + 1;
        std::string text = GameText::GS(kSearchingKey);
        text.append(static_cast<std::size_t>(dots), '.');
        form->SetText(form->m_SearchText, text);
    }
    auto form = alive();
    if (!form) co_return;
    if (success) {
        form->SetActive(form->m_SearchAniRectTransform, false);
        form->SetActive(form->m_ButtonPartRectTransform, true);
        form->ShowCatchPet();
        co_return;
    }
    Toast(GameText::GS(kNothingFoundKey));
    // Running out of creatures after some were caught ends the visit the normal way, so that the
    // caught ones are handed over.
    if (!form->tamedPets.empty()) {
        form->OverChoose();
        co_return;
    }
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FindPetPanel>();
    // form is a shared pointer, so the panel is still there for this call after Close.
    form->RestartCd();
}

void FindPetPanel::ShowCatchPet() {
    if (canFoundIds.empty()) return;
    const int at = engine::Random::Range(0, static_cast<int>(canFoundIds.size()));
    const int32_t rowId = canFoundIds[static_cast<std::size_t>(at)];
    // The drawn entry leaves the pool, so changing the creature or searching again does not bring
    // the same entry back.
    canFoundIds.erase(canFoundIds.begin() + at);
    auto pet = std::make_shared<CatchPetLogic>();
    std::weak_ptr<UIBase> self = weak_from_this();
    pet->OnCurTameValue = [self] {
        if (auto form = LiveForm<FindPetPanel>(self)) form->ShowTame();
    };
    // The row that failed is already out of the pool, so searching again cannot get stuck on it:
    // the pool shrinks with each failure until the search finds nothing.
    if (!pet->Init(rowId)) {
        StartFind();
        return;
    }
    // The creature becomes current only after Init. Should Init raise the tameness callback,
    // ShowTame would still see no creature and draw an empty bar, so the bar is drawn again at the
    // end.
    curPetLogic = pet;
    SetActive(m_PetPartRectTransform, true);
    SetText(m_PetNameText, GameText::GS(kNameKey) + pet->Name());
    SetActive(m_PetIconImage, true);
    pet->SetIconHelp(m_PetIconImage);
    SetActive(m_ShadowRectTransform, true);
    if (m_ShadowRectTransform) {
        // A slide still running from the last creature is stopped before the shadow is put back at
        // its start on the right.
        engine::DOKill(m_ShadowRectTransform);
        m_ShadowRectTransform->SetAnchoredPosition(kShadowStart);
        engine::DOAnchorPos(m_ShadowRectTransform, kShadowEnd, 0.7f)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true);
        // AfterCatch fades this same icon to 0, so without the reset the next creature would be
        // invisible.
        if (m_PetIconImage) m_PetIconImage->SetAlpha(1);
    }
    ShowTame();
}

void FindPetPanel::ShowTame() {
    const float tame = curPetLogic ? curPetLogic->CurTameValue() : 0;
    // The divisor is at least 1, so a creature that needs no tameness does not divide by zero. A
    // tameness of 60 out of 100 fills 0.6 of the bar.
    const float need = curPetLogic ? std::max(curPetLogic->TameValue(), 1.0f) : 1.0f;
    if (m_TameBarImage) m_TameBarImage->SetFillAmount(tame / need);
    // The button appears above 99, not at it: 99 keeps it hidden while 99.5 from a lure shows it.
    // ApplyOperate tests the same limit, so the two must change together.
    SetActive(m_CatchButton, curPetLogic && tame > 99);
}

void FindPetPanel::DropPet() {
    // A caught creature lives on in tamedPets; without its callback it can no longer redraw the
    // bar, which belongs to the next creature.
    if (curPetLogic) curPetLogic->OnCurTameValue = nullptr;
    curPetLogic.reset();
    SetActive(m_CatchButton, false);
}

void FindPetPanel::RefreshCounts() {
    auto show = [this](engine::Text* text, FindPetOperate op) {
        SetText(text, std::to_string(operateCount[op]) + "/" + std::to_string(kUsesPerVisit));
    };
    show(m_FeedCountText, FindPetOperate::Feed);
    show(m_FightCountText, FindPetOperate::Fight);
    show(m_AbductCountText, FindPetOperate::Abduct);
}

// Puts the four action images back to their hidden start, so an action begins the same way even if
// the last animation was cut short.
void FindPetPanel::ResetInteractImages() {
    for (auto [image, at] : {std::pair{m_FoodImage, kFoodStart},
                             {m_RoleImage, kRoleStart},
                             {m_CloudImage, kCloudStart},
                             {m_HandImage, kHandStart}}) {
        if (!image) continue;
        // The fade runs on the image and the movement on its rect, so both targets have to be
        // stopped.
        engine::DOKill(image);
        engine::DOKill(RectOf(image));
        Place(image, at);
        SetActive(image, false);
    }
}

void FindPetPanel::Operate(FindPetOperate op) {
    // Changing and catching act at once, even while another action is still being animated, and
    // use up nothing.
    if (op == FindPetOperate::Change || op == FindPetOperate::Catch) {
        ApplyOperate(op);
        return;
    }
    if (isShowInteract) return;
    if (operateCount[op] <= 0) {
        Toast(GameText::GS(kNoUsesKey));
        return;
    }
    PlaySound(LibSounds::NormalButton);
    // One limited action runs at a time; the flag is set here and cleared by apply below.
    isShowInteract = true;
    // The use is spent when the animation starts. If the player changes the creature before it
    // ends, the effect is dropped but the use is not given back.
    --operateCount[op];
    RefreshCounts();
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = findRun_;
    auto apply = [self, op, run] {
        auto form = LiveForm<FindPetPanel>(self);
        if (!form) return;
        // The lock is released before the counter is compared. Otherwise a search started during
        // the animation would leave the three limited buttons dead for the rest of the visit.
        form->isShowInteract = false;
        if (form->findRun_ == run) form->ApplyOperate(op);
    };
    ResetInteractImages();
    auto seq = engine::Tween::Sequence();
    if (op == FindPetOperate::Feed) {
        if (ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(m_FoodImage,
                                              "ShiWu_" + std::to_string(engine::Random::Range(0, 4)));
        SetActive(m_FoodImage, true);
        m_FoodImage->SetAlpha(1);
        // The food takes 0.5 seconds to arrive and works at that moment. The lock is open again
        // while it fades for another 0.2, so the next action may begin before the fade is over.
        seq.Append(engine::DOAnchorPos(RectOf(m_FoodImage), {0, kFoodStart.y}, 0.5f))
            .AppendCallback(apply)
            .Append(engine::DOFade(m_FoodImage, 0, 0.2f));
    } else if (op == FindPetOperate::Fight) {
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (player && ResMgr::Instance())
            ResMgr::Instance()->SetSpriteHelp(
                m_RoleImage, "JueSe" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                                 std::to_string(player->HeadSymbol()));
        SetActive(m_RoleImage, true);
        m_CloudImage->SetAlpha(0);
        engine::Image* role = m_RoleImage;
        engine::Image* cloud = m_CloudImage;
        // The role walks in, the cloud covers it and shakes, and the role is hidden behind the
        // cloud before that clears. The outcome comes last, after 0.5 + 0.2 + 1.2 + 0.2 = 2.1
        // seconds.
        seq.Append(engine::DOAnchorPos(RectOf(m_RoleImage), {0, kRoleStart.y}, 0.5f))
            .AppendCallback([this, cloud] { SetActive(cloud, true); })
            .Append(engine::DOFade(m_CloudImage, 1, 0.2f))
            .Append(engine::DOShakeRotation(m_CloudImage->transform(), 1.2f, 90, 10, 90))
            .AppendCallback([this, role] { SetActive(role, false); })
            .Append(engine::DOFade(m_CloudImage, 0, 0.2f))
            .AppendCallback([this, cloud] { SetActive(cloud, false); })
            .AppendCallback(apply);
    } else {
        SetActive(m_HandImage, true);
        m_HandImage->SetAlpha(0);
        engine::Image* hand = m_HandImage;
        // The hand fades in for 0.2 seconds and shakes for 0.5, so a lure takes effect after 0.7.
        seq.Append(engine::DOFade(m_HandImage, 1, 0.2f))
            .Append(engine::DOShakePosition(m_HandImage->transform(), 0.5f, 35, 10, 90)
                        .SetEase(engine::Ease::Linear))
            .AppendCallback([this, hand] { SetActive(hand, false); })
            .AppendCallback(apply);
    }
    // The animation must not depend on game time, which stands still during the visit.
    seq.SetUpdate(true);
}

void FindPetPanel::ApplyOperate(FindPetOperate op) {
    // The creature can be caught while another action is still animated. That action then arrives
    // with no creature and ends here.
    if (!curPetLogic) return;
    // This copy keeps the creature, and the name taken from it, alive after DropPet lets go of
    // curPetLogic; the messages below still use the name.
    const std::shared_ptr<CatchPetLogic> pet = curPetLogic;
    const std::string& name = pet->Name();
    std::string text;
    PetEmojiType emoji = PetEmojiType::Normal;
    switch (op) {
        case FindPetOperate::Feed:
            // Feeding is the sure way: always 20 more tameness, so five feedings take a creature
            // from 0 to 100. It also lowers the chance to run off at the next check, from the
            // default 0.2 to 0.05.
            pet->AddTameValue(20);
            pet->AddLeaveExtra(-0.15f);
            text = Fill(kFeedKey, {name});
            emoji = PetEmojiType::Happy;
            break;
        case FindPetOperate::Fight: {
            // The upper bound is not drawn for whole numbers, so a fight changes tameness by -50
            // to 89: the largest swing of the three actions, either way.
            const int b = engine::Random::Range(-50, 90);
            pet->AddTameValue(static_cast<float>(b));
            text = Fill(b < 0 ? kFightLossKey : b == 0 ? kFightEvenKey : kFightGainKey, {name});
            emoji = b < 0 ? PetEmojiType::Angry : b == 0 ? PetEmojiType::Normal : PetEmojiType::Disappointed;
            break;
        }
        case FindPetOperate::Abduct: {
            // A lure moves tameness by a fraction between -15 and 45, which is 15 on average, less
            // than a feeding gives.
            const float r = engine::Random::Range(-15.0f, 45.0f);
            pet->AddTameValue(r);
            text = Fill(r > 0 ? kLureGainKey : r < 0 ? kLureLossKey : kLureEvenKey, {name});
            emoji = r > 0 ? PetEmojiType::Happy : r < 0 ? PetEmojiType::Disappointed : PetEmojiType::Normal;
            break;
        }
        case FindPetOperate::Change:
            StartFind();
            // Changing and catching return from inside the switch, so neither gives the creature a
            // chance to run off.
            return;
        case FindPetOperate::Catch:
            if (pet->CurTameValue() > 99) {
                // The creature is stored before DropPet clears the current one. It is not yet an
                // owned pet; OverChoose makes it one.
                tamedPets.push_back(pet);
                DropPet();
                Toast(GameText::GS(kCaughtKey));
                ShowEmoji(PetEmojiType::Happy);
                AfterCatch();
            } else {
                Toast(GameText::GS(kNotTameHeadKey) + name + GameText::GS(kNotTameTailKey));
                DropPet();
            }
            return;
    }
    // The check follows the change in tameness, so the action itself can drive the creature away:
    // a fight of -50 at tameness 10 gives -40, below the limit of -30, and it flees whatever the
    // roll. The result text and emoji are then skipped and a new search begins.
    if (pet->JudgeLeave()) {
        Toast(Fill(kRunOffKey, {name}));
        DropPet();
        engine::Log::Debug("Pet Leave");
        StartFind();
        return;
    }
    Toast(text);
    ShowEmoji(emoji);
}

// Lets the caught creature fade for 1.6 seconds, then searches on or ends the visit. If the player
// leaves during the fade, the counter has changed and the step does nothing, so the visit is not
// ended twice.
void FindPetPanel::AfterCatch() {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = findRun_;
    auto next = [self, run] {
        auto form = LiveForm<FindPetPanel>(self);
        if (!form || form->findRun_ != run) return;
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        const int owned = player ? static_cast<int>(player->Pets().size()) : 0;
        // Caught creatures are not in the player's list yet, so both numbers are added: 3 owned
        // and 2 caught count as 5 against kMaxPets.
        if (static_cast<int>(form->tamedPets.size()) + owned < kMaxPets)
            form->StartFind();
        else
            form->OverChoose();
    };
    if (m_PetIconImage)
        engine::DOFade(m_PetIconImage, 0, 1.6f)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .OnComplete(next);
    else
        next();
}

// Ends the visit and turns the caught creatures into owned pets. With none caught it only closes,
// without a cooldown.
void FindPetPanel::OverChoose() {
    ++findRun_;
    SetActive(m_FindPartRectTransform, false);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FindPetPanel>();
    if (tamedPets.empty()) return;
    std::vector<std::shared_ptr<PetLogic>> pets;
    // The list can still be read after Close because OnClose leaves it alone; only opening or the
    // clear below empties it. GetPet hands each pet to the player, and an entry that gives none is
    // left out of the tip.
    for (const auto& caught : tamedPets)
        if (auto pet = caught ? caught->GetPet() : nullptr) pets.push_back(pet);
    tamedPets.clear();
    // The pets are handed over before this call, so the save it makes comes after they have joined
    // the player.
    RestartCd();
    if (!pets.empty()) Post("TipPanelShowTip", std::any(TipPara().SetTipType(TipType::GetPet).SetPet(pets)));
}

// Sets the cooldown to its full length and saves at once, so the wait is not left to a later save.
void FindPetPanel::RestartCd() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    player->SetFindPetCd(player->FindPetCdLimit());
    if (ProfileMgr::Instance()) ProfileMgr::Instance()->Save();
}

void FindPetPanel::FindBack() {
    PlaySound(LibSounds::CloseButton);
    // Leaving with caught creatures keeps them. Leaving with none still starts the cooldown, and
    // the entry price is not returned.
    if (!tamedPets.empty()) {
        OverChoose();
        return;
    }
    ++findRun_;
    Toast(GameText::GS(kEmptyHandedKey));
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FindPetPanel>();
    RestartCd();
}

void FindPetPanel::ShowEmoji(PetEmojiType type) {
    // MakeEmoji uses the anchor without a check of its own, so it must be tested here.
    if (!m_EmojiAnchorRectTransform) return;
    MakeEmoji(type).Forget();
}

engine::Task<> FindPetPanel::MakeEmoji(PetEmojiType type) {
    std::weak_ptr<UIBase> self = weak_from_this();
    try {
        auto handle = UITemplateLoader::Instantiate(kEmojiTemplate, m_EmojiAnchorRectTransform->gameObject());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<FindPetPanel>(self);
        if (!go) co_return;
        // The panel may have gone while the template loaded, and the new object would then be left
        // without an owner. No search counter is compared, so an emoji may still appear after the
        // creature has changed.
        if (!form) {
            engine::GameObject::Destroy(go);
            co_return;
        }
        go->AddComponent<PetEmoji>()->Init(type);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FindPetPanel: the emoji could not be shown: ") + e.what());
    }
}

}  // namespace Halvoran
