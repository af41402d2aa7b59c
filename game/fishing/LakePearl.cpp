/*
 * Shows the player's unsold fish twice, as a scrolling grid of slots and as pictures drifting
 * across a pond, and both views start from KeptFish. RefreshInfo trims or refreshes the existing
 * slots at once and leaves missing ones to FillSlots, which loads them one after another;
 * BuildSwimmers loads the pond again at each successful opening. Both loaders suspend while a
 * template loads, so they look the form up again before touching it. Slots pair by index with
 * slotHandles, and swimmers with swimmerObjects, so each pair of lists must grow and shrink
 * together.
 */
#include "game/fishing/LakePearl.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/fishing/FishInfo.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/items/ItemManual.h"
#include "game/items/ManualType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "LakePearl";
constexpr float kSlotWidth = 190;
constexpr float kSlotHeight = 180;
constexpr int kColumns = 5;

}  // namespace

// ------------------------------------------------------------------ fish slot

bool FishSlot::Init(const std::shared_ptr<FishLogic>& fish, bool isShop) {
    // A slot lacking a part is refused before the fish is set or the click is hooked, so the
    // caller can simply discard it.
    engine::GameObject* go = gameObject();
    engine::GameObject* iconGo = go->Find("ItemIcon");
    icon = iconGo ? iconGo->GetComponent<engine::Image>() : nullptr;
    chooseTip = go->Find("ChooseTip");
    auto* button = go->GetComponent<engine::Button>();
    if (!icon || !chooseTip || !button || !go->GetComponent<engine::Image>()) {
        engine::Log::Error("FishSlot: the slot lacks ItemIcon, ChooseTip, its image or its button");
        return false;
    }
    isInShop = isShop;
    SetChooseState(false);
    RefreshInfo(fish);
    // Init can run again on the same slot; without this flag each run would add a listener, and in
    // the shop two listeners would choose the fish and drop it again on a single tap.
    if (!hooked) {
        hooked = true;
        engine::Ref<FishSlot> self(this);
        button->onClick().AddListener([self] {
            if (FishSlot* slot = self.Get()) slot->Click();
        });
    }
    return true;
}

void FishSlot::RefreshInfo(const std::shared_ptr<FishLogic>& fish) {
    logic = fish;
    // A null fish leaves the old picture standing, but logic is already empty, so Click ignores
    // the slot.
    if (!fish) return;
    if (icon) icon->SetSprite(fish->HeadIcon());
    auto* rim = gameObject()->GetComponent<engine::Image>();
    ResMgr* res = ResMgr::Instance();
    // Slots are reused for other fish, so a quality without a frame clears the sprite; otherwise
    // the previous fish's frame would stay.
    if (auto* asset = ConfigDataMgr::GetFishQuaRimByQua(fish->FishQuality()); asset && res && rim)
        res->SetSpriteHelp(rim, asset, {});
    else if (rim)
        rim->SetSprite(nullptr);
}

void FishSlot::SetChooseState(bool state) {
    isChosen = state;
    if (chooseTip) chooseTip->SetActive(state);
}

void FishSlot::Click() {
    if (!logic) return;
    if (isInShop) {
        // The state flips before the message is chosen, so a tap on an unchosen fish posts the add
        // message and the next tap the remove message.
        SetChooseState(!isChosen);
        Post(isChosen ? "FishShopAddChosenFish" : "FishShopRemoveChosenFish", std::any(logic));
        return;
    }
    PlaySound(19);
    if (CoreHotFix::UI)
        CoreHotFix::UI->Open<FishInfo>(
            OpenMode::Cover, std::any(FishInfoPara().SetLogic(logic).SetInfoType(FishInfoType::LakePearl)));
}

// ------------------------------------------------------------------ swimming fish

void FishInPearl::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    engine::GameObject* go = EngineObject();
    image = go ? go->GetComponent<engine::Image>() : nullptr;
    rect = go ? engine::RectTransform::Of(go) : nullptr;
    // isLeft is the side the fish sets out from: true mirrors the picture with x scale -1 and
    // sends it to the right edge. The starting point is random across the pond, whichever side was
    // drawn.
    isLeft = engine::Random::value() < 0.5f;
    if (rect) {
        rect->SetLocalScale({isLeft ? -1.0f : 1.0f, 1, 1});
        rect->SetAnchoredPosition({static_cast<float>(engine::Random::Range(-1050, 1050)),
                                   static_cast<float>(engine::Random::Range(-450, 550))});
    }
    if (const auto* fish = std::any_cast<std::shared_ptr<FishLogic>>(&userData); fish && *fish)
        SetIcon(*fish);
    // The routine gets a raw pointer to this swimmer and goes by the engine object to know when to
    // stop. Whoever drops a swimmer must therefore destroy its object too, as BuildSwimmers and
    // RemoveSwimmingFish do.
    CoroutineManager::Run(AutoSwim(engine::Ref<engine::GameObject>(go), this));
}

void FishInPearl::OnOpen(const std::any&) {
    Swim();
}

void FishInPearl::SetIcon(const std::shared_ptr<FishLogic>& fish) {
    curlogic = fish;
    if (!image || !fish) return;
    if (fish->Icon()) image->SetSprite(fish->Icon());
    image->SetNativeSize();
}

void FishInPearl::Swim() {
    if (!EngineObject() || !rect) return;
    // AutoSwim calls again every few seconds and OnOpen calls once as well, so the previous move
    // is dropped first; two tweens would fight over the position.
    engine::DOKill(rect);
    const float y = static_cast<float>(engine::Random::Range(-450, 550));
    rect->SetLocalScale({isLeft ? -1.0f : 1.0f, 1, 1});
    const bool toRight = isLeft;
    engine::Ref<engine::GameObject> go(EngineObject());
    engine::DOAnchorPos(rect, {toRight ? 1050.0f : -1050.0f, y}, kSwimSeconds)
        .SetUpdate(true)
        .OnComplete([this, go, toRight] {
            // The side turns only when a crossing completes. A fish with isLeft true swims to x
            // 1050, gets isLeft false here, and the next Swim heads for -1050. The object is
            // tested before the swimmer is written, as in AutoSwim.
            if (!go.Get()) return;
            isLeft = !toRight;
        });
}

engine::Routine FishInPearl::AutoSwim(engine::Ref<engine::GameObject> go, FishInPearl* self) {
    co_yield engine::WaitForSecondsRealtime(0.01f);
    while (true) {
        if (!go.Get()) {
            // The object went: the fish stops for good.
            co_return;
        }
        // The shortest pause equals kSwimSeconds, so a crossing has about its full time before the
        // next Swim replaces it.
        const int pause = engine::Random::Range(7, 12);
        self->Swim();
        co_yield engine::WaitForSecondsRealtime(static_cast<float>(pause));
    }
}

// ------------------------------------------------------------------ form

void LakePearl::RegisterType() {
    UIFormType::Register<LakePearl>();
}

// Builds a new list on every call, empty without a player. Slot i stands for entry i, so the order
// here is the order on screen.
std::vector<std::shared_ptr<FishLogic>> LakePearl::KeptFish() {
    std::vector<std::shared_ptr<FishLogic>> kept;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return kept;
    for (const auto& fish : player->Fishes())
        if (fish && !fish->IsOnSale()) kept.push_back(fish);
    return kept;
}

std::vector<std::shared_ptr<FishInPearl>> LakePearl::Swimmers() const {
    return fishInPearls;
}

void LakePearl::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ContentRect, "Rim/DownPart/Scroll View/Viewport/Content");
    Bind(m_LvInfoText, "Rim/DownPart/LvInfo");
    Bind(m_CapacityInfoText, "Rim/DownPart/CapacityInfo");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_ViewAreaRect, "Rim/View/ViewArea");
    Bind(m_FishManualButton, "Rim/FishManual");
}

void LakePearl::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        PlaySound(17);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<LakePearl>();
    });
    m_FishManualButton->onClick().AddListener([] {
        PlaySound(19);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<ItemManual>(OpenMode::Cover, std::any(ManualType::Fish));
    });
    // RefreshInfo touches the texts and slots but not the pond, so a fish that leaves the pearl
    // needs the second message as well to stop swimming.
    RegisterUIMessageReceiver("LakePearlRefreshInfo", MessageReceiver::Of(this, &LakePearl::RefreshInfo));
    RegisterUIMessageReceiver("LakePearlRemoveSwimmingFish",
                              MessageReceiver::Of(this, &LakePearl::RemoveSwimmingFish));
}

void LakePearl::OnOpen(const std::any& userData) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->LakePearl()) {
        engine::Log::Warning("LakePearl: the player has no lake pearl; the form closes");
        // The base opening still runs before the form asks to be closed, but no slots, swimmers or
        // back key are set up.
        UIFormRoot::OnOpen(userData);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<LakePearl>();
        return;
    }
    UIFormRoot::OnOpen(userData);
    RefreshInfo();
    // Raising the generation makes a build still waiting from an earlier opening give up at its
    // next check.
    BuildSwimmers(++swimmerGeneration_).Forget();
    PushBackKey(*this, &LakePearl::m_CloseButton);
}

void LakePearl::RefreshTexts() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !player->LakePearl()) return;
    SetText(m_LvInfoText, player->LakePearl()->Name());
    SetText(m_CapacityInfoText,
            GameText::Format(kWho, kCapacityKey,
                             {static_cast<int>(KeptFish().size()), player->LakePearl()->Capacity()}));
}

void LakePearl::RefreshInfo() {
    RefreshTexts();
    const auto kept = KeptFish();
    // Surplus slots go from the back, each with its handle; the remaining ones are then given
    // their new fish, so removing a fish from the middle moves the later ones up.
    while (fishSlots.size() > kept.size()) {
        fishSlots.pop_back();
        if (slotHandles.back().IsValid()) slotHandles.back().Release();
        slotHandles.pop_back();
    }
    for (std::size_t i = 0; i < fishSlots.size(); ++i) fishSlots[i]->RefreshInfo(kept[i]);
    // Rounds up to whole rows: 11 fish give (11 + 4) / 5 = 3 rows and a height of 3 * 180 + 20 =
    // 560, the 20 being a margin of 10 above and below.
    const int rows = (static_cast<int>(kept.size()) + kColumns - 1) / kColumns;
    m_ContentRect->SetSizeDelta({m_ContentRect->sizeDelta().x, rows * kSlotHeight + 20});
    // Only one fill runs at a time. A running one reads KeptFish again on every round, so it also
    // picks up fish added meanwhile.
    if (fishSlots.size() < kept.size() && !filling_) FillSlots().Forget();
}

engine::Task<> LakePearl::FillSlots() {
    filling_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ContentRect->gameObject());
    while (true) {
        auto form = LiveForm<LakePearl>(self);
        if (!form) co_return;
        const auto kept = KeptFish();
        if (form->fishSlots.size() >= kept.size()) break;
        auto handle =
            UITemplateLoader::Instantiate(std::string("ui/") + kSlotTemplate + ".json", content.Get());
        // The strong pointer is let go before the wait, so a pending load doesn't keep the form
        // alive; it is looked up anew afterwards.
        form.reset();
        engine::GameObject* go = co_await handle;
        form = LiveForm<LakePearl>(self);
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // The fish and the slots may both have changed during the wait, so the list and the index
        // are taken afresh.
        const auto now = KeptFish();
        const std::size_t index = form->fishSlots.size();
        auto* slot = go ? go->AddComponent<FishSlot>() : nullptr;
        if (!slot || index >= now.size() || !slot->Init(now[index], false)) {
            if (handle.IsValid()) handle.Release();
            if (!slot) engine::Log::Error("LakePearl: the fish slot template could not be made");
            // Ends the fill instead of trying again: the slot count hasn't grown, so a template
            // that keeps failing would loop forever.
            break;
        }
        go->SetName("Slot" + std::to_string(index));
        // Columns are centred on x 0 and rows go downwards. Index 7 is column 2 of row 1, so x is
        // (2 - 2) * 190 = 0 and y is -90 - 10 - 180 = -280.
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition(
                {(static_cast<float>(index % kColumns) - 2) * kSlotWidth,
                 -kSlotHeight / 2 - 10 - static_cast<float>(index / kColumns) * kSlotHeight});
        form->fishSlots.push_back(slot);
        form->slotHandles.push_back(handle);
    }
    if (auto form = LiveForm<LakePearl>(self)) form->filling_ = false;
}

engine::Task<> LakePearl::BuildSwimmers(int generation) {
    for (auto it = swimmerObjects.rbegin(); it != swimmerObjects.rend(); ++it)
        if (engine::GameObject* go = it->Get()) engine::GameObject::Destroy(go);
    swimmerObjects.clear();
    fishInPearls.clear();
    swimmersBuilding_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> area(m_ViewAreaRect->gameObject());
    const auto kept = KeptFish();
    for (const auto& fish : kept) {
        auto handle =
            UITemplateLoader::Instantiate(std::string("ui/") + kSwimmerTemplate + ".json", area.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<LakePearl>(self);
        // A newer build has already cleared the lists and owns swimmersBuilding_, so an outdated
        // one destroys just the object it received and leaves the flag alone.
        if (!form || !area.Get() || form->swimmerGeneration_ != generation) {
            if (go) engine::GameObject::Destroy(go);
            co_return;
        }
        // The loop walks a fixed list, so a failed load costs only that one fish its swimmer.
        if (!go) continue;
        auto swimmer = std::make_shared<FishInPearl>();
        try {
            // The object must be bound before OnInit, which takes the image and rect from it and
            // starts the swimming routine.
            swimmer->BindEngineObject(go);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("LakePearl: ") + e.what());
            engine::GameObject::Destroy(go);
            continue;
        }
        swimmer->BindParent(form.get());
        swimmer->OnInit(std::any(fish));
        swimmer->Open({});
        form->fishInPearls.push_back(swimmer);
        form->swimmerObjects.emplace_back(go);
    }
    if (auto form = LiveForm<LakePearl>(self); form && form->swimmerGeneration_ == generation)
        form->swimmersBuilding_ = false;
}

void LakePearl::RemoveSwimmingFish(const std::shared_ptr<FishLogic>& fish) {
    for (std::size_t i = 0; i < fishInPearls.size(); ++i) {
        // Fish are matched by identity, not by kind or quality, so of two alike only the very one
        // passed goes.
        if (fishInPearls[i]->CurLogic() != fish) continue;
        if (engine::GameObject* go = swimmerObjects[i].Get()) engine::GameObject::Destroy(go);
        fishInPearls.erase(fishInPearls.begin() + static_cast<std::ptrdiff_t>(i));
        swimmerObjects.erase(swimmerObjects.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace Halvoran
