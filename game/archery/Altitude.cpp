/*
 * Runs the stone tablet form where bow fragments are gathered and, once all seven are held,
 * equipment is cast into arrows towards 15 and the archery game is started. Opening pauses game
 * time and scales the panel in, and only then are the fragments built one after another. Choosing
 * items changes a running total through UI messages; a cast moves that total into the player's
 * arrow count, removes the items and posts a message that refreshes the main panel. Two counters,
 * run_ for the form and castRun_ for the casting group, let loads and tweens started earlier
 * notice that they are stale. The confirmation resets the arrow count to zero, closes the form and
 * opens the archery panel.
 */
#include "game/archery/Altitude.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BowFragData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/archery/CastItemPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "Altitude";
constexpr const char* kFragTemplate = "ui/BowFrag.json";
constexpr const char* kSlotTemplate = "ui/PlayerItemSlot.json";
constexpr float kSlotSpace = 20;
constexpr float kSlotTop = 20;
constexpr int kCloseSound = 17;

// Rounds halves upward: 2.4 gives "2" and 2.5 gives "3". The floor does the rounding, and lround
// then only converts a value that is already whole.
std::string Whole(float v) {
    return std::to_string(static_cast<int>(std::lround(std::floor(v + 0.5f))));
}

std::string Of15(float v) {
    return "(" + Whole(v) + "/15)";
}

}  // namespace

void Altitude::RegisterType() {
    UIFormType::Register<Altitude>();
}

// The fraction is rounded up before the limit applies, so a value of 3.2 gives 4 arrows and a
// value of 20 gives 15.
int Altitude::ArrowsOf(ItemLogic& item) {
    return static_cast<int>(std::min(15.0f, std::ceil(item.GetEvalutionArrorValue())));
}

// Walks each list of the bag except the samsara one and keeps what is really an EquipItemLogic and
// not refined. The result is a separate vector of shared pointers, so LoadPlayerItems can go on
// iterating it across its awaits even if the bag changes meanwhile. Without a player it is empty.
std::vector<std::shared_ptr<ItemLogic>> Altitude::CastableItems() {
    std::vector<std::shared_ptr<ItemLogic>> items;
    const auto& player = PlayerLogic::Current();
    if (!player) return items;
    for (auto& [type, list] : player->GotItems()) {
        if (type == Config::ItemType::Samsara) continue;
        for (const auto& item : list) {
            auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item);
            if (equip && !equip->IsRefine()) items.push_back(item);
        }
    }
    return items;
}

// Looks only into the list stored under Equip and stops at the first match, which makes it cheap
// enough to ask before opening the casting group and again after a cast. No player or no such list
// counts as nothing to cast.
bool Altitude::JudgeHasCanCastArrorEquips() {
    const auto& player = PlayerLogic::Current();
    if (!player) return false;
    auto& bag = player->GotItems();
    auto it = bag.find(Config::ItemType::Equip);
    if (it == bag.end()) return false;
    for (const auto& item : it->second) {
        auto equip = std::dynamic_pointer_cast<EquipItemLogic>(item);
        if (equip && equip->Type() != Config::ItemType::Samsara && !equip->IsRefine()) return true;
    }
    return false;
}

// The smallest of the three limits wins, and the result is never negative. Opened with 10 arrows,
// the cap is 5; a first cast of 3 makes 13. If 4 more are then chosen in the same opening, the cap
// still says 5 but the room is only 2, so 2 are added and the count ends at 15.
float Altitude::CastGain(float alreadyCast, float chosen, int capAtOpening) {
    const float room = std::max(0.0f, kArrowGoal - alreadyCast);
    return std::max(0.0f, std::min({static_cast<float>(capAtOpening), chosen, room}));
}

// Valid ids run from 0 to 6. For any other id x and y stay untouched and the result is false, so
// the caller leaves the piece where its template put it.
bool Altitude::FragmentPlace(int id, float& x, float& y) {
    static constexpr float kPlaces[kFragments][2] = {{-160, 255}, {225, 225},   {-265, 37}, {33, 0},
                                                     {275, -164}, {-260, -271}, {33, -251}};
    if (id < 0 || id >= kFragments) return false;
    x = kPlaces[id][0];
    y = kPlaces[id][1];
    return true;
}

// The paths must match the object names in the form's layout, and the listeners and refreshes
// below use these pointers. An empty path binds a component of the form's own root. Cast and
// CastOver are each bound twice because two different components on the same object are needed.
void Altitude::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgButton, "Bkg");
    Bind(m_AltitudeCanvasGroup, "");
    Bind(m_MainPanelRectTransform, "MainPanel");
    Bind(m_BowFragmentCanvasGroup, "MainPanel/Bow/BowFragment");
    Bind(m_ShiBanRectTransform, "MainPanel/Bow/BowFragment/ShiBan");
    Bind(m_BowCompleteCanvasGroup, "MainPanel/Bow/BowComplete");
    Bind(m_BowFragTipText, "MainPanel/Bow/BowFragTip");
    Bind(m_ClueCanvasGroup, "MainPanel/Clue");
    Bind(m_ClueTipText, "MainPanel/Clue/Tip/ClueTip");
    Bind(m_CastCanvasGroup, "MainPanel/Cast");
    Bind(m_CastRectTransform, "MainPanel/Cast");
    Bind(m_ProcessTextText, "MainPanel/Cast/ProcessText");
    Bind(m_ContinueCastButton, "MainPanel/Cast/ContinueCast");
    Bind(m_CastOverButton, "MainPanel/CastOver");
    Bind(m_CastOverImage, "MainPanel/CastOver");
    Bind(m_CastArrorPanelCloseButton, "CastArrorPanel/Rim/CastArrorPanelClose");
    Bind(m_ReadyButton, "ConfirmCastPanel/Rim/Ready");
    Bind(m_NotReadyButton, "ConfirmCastPanel/Rim/NotReady");
    BindObject(m_CastArrorPanel, "CastArrorPanel");
    Bind(m_CastButton, "CastArrorPanel/Rim/Cast");
    Bind(m_ProcessTipText, "CastArrorPanel/Rim/ProcessTip");
    Bind(m_ProcessText, "CastArrorPanel/Rim/Process");
    Bind(m_CountFillImage, "CastArrorPanel/Rim/CastSlider/CountFill");
    Bind(m_PlayerItemContentRectTransform, "CastArrorPanel/Rim/PlayerItemPanel/Viewport/PlayerItemContent");
    BindObject(m_ConfirmCastPanel, "ConfirmCastPanel");
}

void Altitude::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Fragments already held now count as seen, so they appear at once. Only ids that join the
    // player's list later are missing here and get the fade-in of MakeFragments.
    if (const auto& player = PlayerLogic::Current())
        gotBowFragsList.assign(player->GotBowFragIDList().begin(), player->GotBowFragIDList().end());
    m_BkgButton->onClick().AddListener([this] {
        PlaySound(kCloseSound);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<Altitude>();
    });
    m_ContinueCastButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        ContinueCast();
    });
    m_CastArrorPanelCloseButton->onClick().AddListener([this] {
        PlaySound(kCloseSound);
        CloseCastPanel();
    });
    m_CastOverButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        OpenConfirm();
    });
    m_ReadyButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        Ready();
    });
    m_NotReadyButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        SetActive(m_ConfirmCastPanel, false);
    });
    m_CastButton->onClick().AddListener([this] { CastArror(); });
    // These messages are how the rest of the game and this form's own tweens reach it. The first
    // is posted when a new fragment has finished fading in with the set complete, and the third
    // after each cast.
    RegisterUIMessageReceiver("AltitudeAfterGotAllBowFrags",
                              MessageReceiver([this](const std::any&) { AfterGotAllBowFrags(); }));
    RegisterUIMessageReceiver("AltitudeClearBowFrags",
                              MessageReceiver([this](const std::any&) { ClearBowFrags(); }));
    RegisterUIMessageReceiver("AltitudeRefreshCastProcessText",
                              MessageReceiver::Of(this, &Altitude::OnRefreshCastProcessText));
    RegisterUIMessageReceiver("CastArrorPanelUIGroupRefreshProcessText",
                              MessageReceiver::Of(this, &Altitude::OnRefreshProcessText));
}

void Altitude::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // From here on, callbacks and loads that captured an earlier run number no longer match and
    // drop out.
    ++run_;
    IsInAltitude = true;
    IGameMgr::Current().ChangeTimePauseState(true);
    CanAddEquipToCast = true;
    SetActive(m_CastArrorPanel, false);
    SetActive(m_ConfirmCastPanel, false);
    m_AltitudeCanvasGroup->SetAlpha(0);
    engine::DOFade(m_AltitudeCanvasGroup, 1, 0.2f).SetEase(engine::Ease::Linear);
    m_MainPanelRectTransform->SetLocalScale({0.3f, 0.3f, 1});
    // Fragments are made only after the panel has reached full size. The callback holds a weak
    // pointer and the run number, so a form that was released, closed or reopened during the 0.2
    // seconds is not filled by the old tween.
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    engine::DOScale(m_MainPanelRectTransform, 1.0f, 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            if (auto form = LiveForm<Altitude>(self); form && form->run_ == run) form->RefreshBowFrags();
        });
    const auto& player = PlayerLogic::Current();
    const int held = player ? static_cast<int>(player->GotBowFragIDList().size()) : 0;
    // Both lists must be full before the complete bow shows at once. With seven held but only six
    // seen, the tablet is shown first, so that the last piece can fade in and AfterGotAllBowFrags
    // can play the change.
    ShowComplete(static_cast<int>(gotBowFragsList.size()) > 6 && held > 6);
    RefreshCastProcessText(true);
    RefreshClueText();
    PushBackKey(*this, &Altitude::m_BkgButton);
}

// Raising run_ first makes a fragment load still waiting give up instead of adding pieces to a
// closed form. The fragments are destroyed here because the next opening builds them anew, while
// gotBowFragsList stays, so pieces already seen do not fade in again.
void Altitude::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    IsInAltitude = false;
    IGameMgr::Current().ChangeTimePauseState(false);
    for (engine::GameObject* frag : bowFrags) engine::GameObject::Destroy(frag);
    bowFrags.clear();
    CloseCastPanel();
}

// The flag is static and outlives the form, so it is cleared here as well, whether or not a close
// came before.
void Altitude::OnRelease() {
    IsInAltitude = false;
    UIFormRoot::OnRelease();
}

// Switches between the two faces of the form without any animation. The alphas only change what is
// visible, so the continue button is also switched off while the tablet shows, and
// AfterGotAllBowFrags has to switch it on itself.
void Altitude::ShowComplete(bool complete) {
    m_BowFragmentCanvasGroup->SetAlpha(complete ? 0 : 1);
    m_ClueCanvasGroup->SetAlpha(complete ? 0 : 1);
    m_BowCompleteCanvasGroup->SetAlpha(complete ? 1 : 0);
    m_CastCanvasGroup->SetAlpha(complete ? 1 : 0);
    SetActive(m_ContinueCastButton, complete);
}

void Altitude::RefreshBowFrags() {
    MakeFragments(run_).Forget();
}

// Builds the pieces strictly one by one, waiting for each template. After each wait the form is
// looked up again through the weak pointer, because it may have been closed or released in the
// meantime; this must not be touched after that point, only form.
engine::Task<> Altitude::MakeFragments(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    const auto& player = PlayerLogic::Current();
    if (!player || !m_ShiBanRectTransform) co_return;
    // A copy, because the player's list may change while the loop is suspended in an await.
    const std::vector<int32_t> ids = player->GotBowFragIDList();
    // Tells whether the whole set is held during this pass, not whether the current id is the last
    // in the list.
    const bool isLastFrag = static_cast<int>(ids.size()) == kFragments;
    engine::Ref<engine::GameObject> holder(m_ShiBanRectTransform->gameObject());
    for (int id : ids) {
        auto handle = UITemplateLoader::Instantiate(kFragTemplate, holder.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<Altitude>(self);
        if (!form || form->run_ != run || !go) co_return;
        const bool seen = std::find(form->gotBowFragsList.begin(), form->gotBowFragsList.end(), id) !=
                          form->gotBowFragsList.end();
        // Marked as seen before the fade starts, not after it. If the form is closed during the
        // fade, the next opening shows the piece at once, and with seven pieces it goes straight
        // to the complete bow.
        if (!seen) form->gotBowFragsList.push_back(id);
        go->SetName("BowFrag" + std::to_string(id));
        auto* rect = engine::RectTransform::Of(go);
        float x = 0, y = 0;
        if (rect && FragmentPlace(id, x, y)) rect->SetAnchoredPosition({x, y});
        auto* image = go->GetComponent<engine::Image>();
        if (image) {
            // Ids count from 0 but sprite names from 1, so id 0 uses "ShiBan_1".
            if (ResMgr* res = ResMgr::Instance())
                res->SetSpriteHelp(image, "ShiBan_" + std::to_string(id + 1));
            // A new piece starts fully transparent; otherwise it would flash up before its delayed
            // fade begins.
            image->SetColor({1, 1, 1, seen ? 1.0f : 0.0f});
            if (!seen) {
                // A piece found while the form was closed fades in; the seventh then turns the tablet into
                // the bow.
                engine::DOFade(image, 1, 0.5f)
                    .SetDelay(0.2f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([isLastFrag] {
                        if (isLastFrag) Post("AltitudeAfterGotAllBowFrags");
                    });
            }
        }
        // OnClose destroys what is in this list, so each piece placed on the tablet has to be
        // entered.
        form->bowFrags.push_back(go);
    }
}

// Three parallel chains each wait half a second, fade out for one second and then fade in for
// another, about 2.5 seconds in all. Tablet gives way to bow and clue to casting, while the tip
// text fades out and back in. Each second half checks the run number, so closing midway leaves the
// groups to ShowComplete at the next opening.
void Altitude::AfterGotAllBowFrags() {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    engine::DOFade(m_BowFragTipText, 0, 1)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            if (auto f = LiveForm<Altitude>(self); f && f->run_ == run)
                engine::DOFade(f->m_BowFragTipText, 1, 1).SetEase(engine::Ease::Linear);
        });
    engine::DOFade(m_BowFragmentCanvasGroup, 0, 1)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            if (auto f = LiveForm<Altitude>(self); f && f->run_ == run)
                engine::DOFade(f->m_BowCompleteCanvasGroup, 1, 1).SetEase(engine::Ease::Linear);
        });
    engine::DOFade(m_ClueCanvasGroup, 0, 1)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            auto f = LiveForm<Altitude>(self);
            if (!f || f->run_ != run) return;
            engine::DOFade(f->m_CastCanvasGroup, 1, 1).SetEase(engine::Ease::Linear);
            // Activated only now, as ShowComplete kept it off while the tablet was visible.
            f->SetActive(f->m_ContinueCastButton, true);
        });
}

// With all seven held there is nothing left to hint at, so only the tip changes and the clue keeps
// its text. Otherwise a clue for a piece not yet held is drawn at random on each call.
void Altitude::RefreshClueText() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    const int held = static_cast<int>(player->GotBowFragIDList().size());
    if (held > 6) {
        SetText(m_BowFragTipText, GameText::GS(kAllFoundKey));
        return;
    }
    // The lookup may throw or find no row. Either way the clue stays as it was and the found count
    // below is still written.
    try {
        if (auto row = ConfigDataMgr::GetRandomFragDataPlayerNotGot()) SetText(m_ClueTipText, row->ClueTip);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Altitude: ") + e.what());
    }
    SetText(m_BowFragTipText, GameText::Format(kWho, kFoundCountKey, {held}));
}

// isOpen separates the two occasions: true when the form opens, which sets the final state
// silently, and false after a cast, which brings toasts, closes the casting group and fades the
// result in.
void Altitude::RefreshCastProcessText(bool isOpen) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // Does not return after closing the group, because the arrow count on the main panel must
    // still be brought up to date below.
    if (!isOpen && !JudgeHasCanCastArrorEquips()) {
        Toast(GameText::GS(kNoMoreEquipKey));
        CloseCastPanel();
    }
    if (player->CastArrorCount() >= kArrowGoal) {
        SetActive(m_CastRectTransform, false);
        // The image and the button that opens the confirmation sit on the same object, so showing
        // one also makes the other available.
        SetActive(m_CastOverImage, true);
        if (isOpen) {
            m_CastOverImage->SetColor({1, 1, 1, 1});
        } else {
            Toast(GameText::GS(kGoalReachedKey));
            CloseCastPanel();
            m_CastOverImage->SetColor({1, 1, 1, 0});
            engine::DOFade(m_CastOverImage, 1, 0.2f).SetEase(engine::Ease::Linear);
        }
        return;
    }
    SetActive(m_CastRectTransform, true);
    m_CastOverImage->SetColor({1, 1, 1, 0});
    SetActive(m_CastOverImage, false);
    SetText(m_ProcessTextText, Of15(player->CastArrorCount()));
}

// Each opening of the group starts with an empty choice. The equipment check comes first, so a
// refusal leaves the state as it was.
void Altitude::ContinueCast() {
    if (!JudgeHasCanCastArrorEquips()) {
        Toast(GameText::GS(kNoEquipKey));
        return;
    }
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // Must come before LoadPlayerItems is started, which receives the new number; a load left from
    // an earlier opening then stops at its next check.
    ++castRun_;
    choosedItems.clear();
    CanAddEquipToCast = true;
    curCastProcessValue = 0;
    SetActive(m_CastArrorPanel, true);
    // The cap is taken once per opening of the group; see CastArror for why a second cast cannot overshoot.
    curCanCastMaxArrorCount = kArrowGoal - static_cast<int>(player->CastArrorCount());
    SetActive(m_ProcessTipText, false);
    LoadPlayerItems(castRun_).Forget();
    // Called after the total is reset, so the bar starts from the arrows already cast: with 6 of
    // them it fills to 6/15, or 0.4.
    RefreshCastArrorProcessBar();
}

// Adds one slot per castable item, each after its template has loaded. castRun_ is checked instead
// of run_, so closing just the casting group is enough to end the load.
engine::Task<> Altitude::LoadPlayerItems(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    if (!m_PlayerItemContentRectTransform) co_return;
    engine::Ref<engine::GameObject> content(m_PlayerItemContentRectTransform->gameObject());
    for (const auto& item : CastableItems()) {
        auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<Altitude>(self);
        if (!form || form->castRun_ != run || !go) co_return;
        auto* slot = go->AddComponent<PlayerItemSlot>();
        // A slot that cannot be initialised ends the whole listing, since the following items
        // would use the same template.
        if (!slot || !slot->Init(UseScope::CastArror)) {
            engine::Log::Error(std::string("Altitude: the item slot \"") + kSlotTemplate +
                               "\" could not be made");
            co_return;
        }
        slot->RefreshInfo(item, false, ItemBelongCharacter::Player);
        go->SetName("Slot" + std::to_string(form->playerItemSlotList.size()));
        form->playerItemSlotList.push_back(slot);
        BaseContent::AddItemToContent(engine::RectTransform::Of(go), form->m_PlayerItemContentRectTransform,
                                      kSlotSpace, kSlotTop, true);
    }
}

// Drops the choice without using up any item, as items leave the bag only in CastArror. It is
// called from the close button, after a cast and from OnClose, and calling it on a group already
// closed does no harm: the lists are simply empty.
void Altitude::CloseCastPanel() {
    ++castRun_;
    for (PlayerItemSlot* slot : playerItemSlotList)
        if (slot) engine::GameObject::Destroy(slot->gameObject());
    playerItemSlotList.clear();
    choosedItems.clear();
    curCastProcessValue = 0;
    if (m_PlayerItemContentRectTransform) {
        // Only the height is reset; the width belongs to the layout and is kept.
        const engine::Vector2 size = m_PlayerItemContentRectTransform->sizeDelta();
        m_PlayerItemContentRectTransform->SetSizeDelta({size.x, 0});
    }
    SetActive(m_CastArrorPanel, false);
}

void Altitude::OpenConfirm() {
    SetActive(m_ConfirmCastPanel, true);
}

// A payload that is not a bool is treated as false, so it is handled like a refresh after a cast.
// The pointer form of any_cast yields null on a mismatch instead of throwing.
void Altitude::OnRefreshCastProcessText(const std::any& para) {
    const bool* isOpen = std::any_cast<bool>(&para);
    RefreshCastProcessText(isOpen ? *isOpen : false);
}

void Altitude::OnRefreshProcessText(const std::any& para) {
    if (const CastItemPara* item = std::any_cast<CastItemPara>(&para)) RefreshProcessText(*item);
}

// Handles one item being chosen or released. The total may go past what is still needed: with 12
// arrows cast, an item worth 6 makes it 6 although only 3 fit. CastGain and the texts cut the
// surplus.
void Altitude::RefreshProcessText(const CastItemPara& para) {
    const auto& player = PlayerLogic::Current();
    if (!player || !para.Item()) return;
    SetActive(m_ProcessTipText, true);
    ItemLogic& item = *para.Item();
    if (para.IsChoosed()) {
        // The count is stored on the item, and the branch for a released item reads it from there
        // instead of working it out again.
        item.SetCanCastArrorCount(ArrowsOf(item));
        if (curCastProcessValue < kArrowGoal)
            curCastProcessValue += static_cast<float>(item.CanCastArrorCount());
        choosedItems.push_back(para.Item());
    } else {
        curCastProcessValue -= static_cast<float>(item.CanCastArrorCount());
        std::erase(choosedItems, para.Item());
    }
    RefreshCastArrorProcessBar();
    // Counts both the arrows already cast and those chosen. With 10 cast, a choice worth 4 leaves
    // it true, and one worth 5 turns it false.
    CanAddEquipToCast = player->CastArrorCount() + curCastProcessValue < kArrowGoal;
}

// Shows the state as if the current choice were already cast. With 10 cast and 8 chosen, the text
// reads (15/15) and the tip names 5, the part that would really be added. Without a player the
// cast count is taken as 0.
void Altitude::RefreshCastArrorProcessBar() {
    const auto& player = PlayerLogic::Current();
    const float cast = player ? player->CastArrorCount() : 0;
    engine::DOFillAmount(m_CountFillImage, (cast + curCastProcessValue) / kArrowGoal, 0.5f)
        .SetEase(engine::Ease::Linear);
    SetText(m_ProcessText, Of15(std::min<float>(kArrowGoal, cast + curCastProcessValue)));
    SetText(m_ProcessTipText,
            GameText::Format(kWho, kCastTipKey,
                             {Whole(std::min<float>(kArrowGoal - cast, curCastProcessValue))}));
}

// Turns the chosen items into arrows. All of them are used up even when CastGain grants less than
// they are worth: with 12 arrows and a choice worth 8, the count rises by 3.
void Altitude::CastArror() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    if (choosedItems.empty()) {
        Toast(GameText::GS(kNothingChosenKey));
        return;
    }
    player->SetCastArrorCount(player->CastArrorCount() + CastGain(player->CastArrorCount(),
                                                                  curCastProcessValue,
                                                                  curCanCastMaxArrorCount));
    // choosedItems keeps shared ownership during the loop, so an item stays valid after leaving
    // the bag and can still be compared with the slots. It may be cleared only afterwards. Each
    // slot is destroyed and taken out of the list together, so CloseCastPanel does not meet it
    // again.
    for (const auto& item : choosedItems) {
        player->RemoveItem(item);
        auto slot = std::find_if(playerItemSlotList.begin(), playerItemSlotList.end(),
                                 [&item](PlayerItemSlot* s) { return s && s->Logic() == item; });
        if (slot != playerItemSlotList.end()) {
            engine::GameObject::Destroy((*slot)->gameObject());
            playerItemSlotList.erase(slot);
        }
    }
    choosedItems.clear();
    // Reset before the bar is refreshed, because the arrows are now in the player's count. With 10
    // plus 4 the bar would otherwise show 18 instead of 14.
    curCastProcessValue = 0;
    CanAddEquipToCast = player->CastArrorCount() < kArrowGoal;
    RefreshCastArrorProcessBar();
    Toast(GameText::GS(kCastDoneKey));
    // The false marks this as a refresh after a cast, so the main panel is updated and the group
    // closes if the goal is reached or no equipment is left.
    Post("AltitudeRefreshCastProcessText", std::any(false));
}

// Needs one free bag slot, and checks it before the arrows are spent. When the bag is full, the
// count stays and the confirmation remains open for another try.
void Altitude::Ready() {
    engine::Log::Debug("开始射日");
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return;
    }
    // The arrows are spent on starting the game, so the next visit begins casting from zero.
    player->SetCastArrorCount(0);
    SetActive(m_ConfirmCastPanel, false);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<Altitude>();
    FormsByName::Open(kWho, "ArcheryPanel", std::any(false));
}

}  // namespace Halvoran
