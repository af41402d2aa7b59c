/*
 * Runs the window that shows manuals still in the bag as a grid of slots and the learnt ones as
 * rows. Opening it pauses time and calls RefreshBag, which clears both halves, starts FillSlots
 * for the grid and asks GongfaBagWnd for one row per learnt manual. The grid fills one template at
 * a time and may still be loading when it is cleared or the panel goes away, so run_ numbers each
 * fill and an outdated one stops. SpawnLearntGongfa moves a single manual from grid to rows
 * without a rebuild.
 */
#include "game/cultivation/GongfaPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/cultivation/GongfaBagWnd.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/GongfaUI.h"
#include "game/items/ItemSlot.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

// The pitch of the grid in both directions; slot positions and the content height are both worked
// out from it.
constexpr float kCell = 180;

}  // namespace

void GongfaPanel::RegisterType() {
    UIFormType::Register<GongfaPanel>();
}

// Collects the manuals among the player's items. The cast drops null entries and items of another
// class filed under the same type; no player or no such list gives an empty result.
std::vector<std::shared_ptr<GongfaLogic>> GongfaPanel::BagGongfa() {
    std::vector<std::shared_ptr<GongfaLogic>> found;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return found;
    auto list = player->GotItems().find(ItemType::Gongfa);
    if (list == player->GotItems().end()) return found;
    for (const auto& item : list->second)
        if (auto gongfa = std::dynamic_pointer_cast<GongfaLogic>(item)) found.push_back(gongfa);
    return found;
}

// Must run before OnInit and OnOpen, which use the two bound members without a null test.
void GongfaPanel::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_GongfaBagWnd, "GongfaBagWnd");
    Bind(m_CloseButton, "Close");
}

void GongfaPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        CloseSelf();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    // Lets code that has no pointer to this panel report a learnt manual by message name.
    RegisterUIMessageReceiver("GongfaPanelSpawnLearntGongfa",
                              MessageReceiver::Of(this, &GongfaPanel::SpawnLearntGongfa));
}

void GongfaPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    PushBackKey(*this, &GongfaPanel::m_CloseButton);
    // Paired with the false in OnClose, so time stands still just while the panel is open.
    IGameMgr::Current().ChangeTimePauseState(true);
    m_GongfaBagWnd->SetWndState(true);
    RefreshBag();
}

void GongfaPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Lifted as soon as the base call returns, without waiting for closeComplete.
    IGameMgr::Current().ChangeTimePauseState(false);
}

void GongfaPanel::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<GongfaPanel>();
}

void GongfaPanel::RefreshBag() {
    // Has to come before FillSlots, because it advances run_ and the new fill must carry the new
    // number.
    ClearSlots();
    m_GongfaBagWnd->ClearLearntGongfaUIs();
    FillSlots(run_).Forget();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::shared_ptr<GongfaLogic> last;
    if (player)
        for (const auto& gongfa : player->GotGongfaLogics()) {
            if (!gongfa) continue;
            m_GongfaBagWnd->SpawnLearntGongfaUI(gongfa).Forget();
            last = gongfa;
        }
    // Opens the detail area on the last learnt manual in the player's list, or passes null when
    // there is none.
    m_GongfaBagWnd->ShowSkillInfo(last ? last->CurSkillLogic() : nullptr);
    m_GongfaBagWnd->SetLeftInfo();
}

// Blanks the slot that held the manual, forgets its book widget, then adds a learnt row and shows
// the skill. The other slots stay where they are, so a gap remains until the next RefreshBag.
void GongfaPanel::SpawnLearntGongfa(const std::shared_ptr<GongfaLogic>& logic) {
    if (!logic || IsDestroyed()) return;
    for (ItemSlot* slot : m_GongfaBagWnd->ItemSlots())
        if (slot && slot->SlotLogic() && slot->SlotLogic()->CurLogic() == logic)
            slot->Refresh(nullptr, false, true);
    // Null entries are swept out in the same pass. This only drops the pointers; it destroys no
    // widget.
    gongfaUis.erase(std::remove_if(gongfaUis.begin(), gongfaUis.end(),
                                   [&](GongfaUI* ui) { return !ui || ui->CurLogic() == logic; }),
                    gongfaUis.end());
    m_GongfaBagWnd->SpawnLearntGongfaUI(logic).Forget();
    m_GongfaBagWnd->ShowSkillInfo(logic->CurSkillLogic());
}

// Empties the grid and every list that points into it, so no pointer to a released slot is left
// behind. Raising run_ first tells a fill still waiting on a template to give up.
void GongfaPanel::ClearSlots() {
    ++run_;
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    handles.clear();
    gongfaUis.clear();
    m_GongfaBagWnd->ItemSlots().clear();
    m_GongfaBagWnd->SlotLogics().clear();
}

engine::Task<> GongfaPanel::FillSlots(int run) {
    engine::Transform* contentTrans = m_GongfaBagWnd->bagContent;
    if (!contentTrans) co_return;
    // The panel can be destroyed during a wait, so after each co_await it is looked up again
    // through this weak pointer before any member is touched.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(contentTrans->gameObject());
    // A copy of the list, so index i stays valid and the books stay alive even if the player's
    // items change during a wait.
    const auto books = BagGongfa();
    // Rounds up to full rows. If kColumns were 4 and kMinSlots at most 10, then 10 books would
    // give (10 + 3) / 4 = 3 rows, or 12 slots.
    const int rows = (std::max<int>(kMinSlots, static_cast<int>(books.size())) + kColumns - 1) / kColumns;
    const int count = rows * kColumns;
    for (int i = 0; i < count; ++i) {
        auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<GongfaPanel>(self);
        // This slot is not in handles yet, so ClearSlots could not have released it and the fill
        // does so itself.
        if (!form || run != form->run_ || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* slot = go ? go->AddComponent<ItemSlot>() : nullptr;
        if (!slot || !slot->Init(i)) {
            engine::Log::Error(std::string("GongfaPanel: the slot template \"") + kSlotTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // From here on ClearSlots is responsible for releasing the slot.
        form->handles.push_back(handle);
        go->SetName("Slot" + std::to_string(i));
        // Centres the columns on x = 0 and puts rows downwards after a margin of 10. With 4
        // columns x would be -270, -90, 90 and 270; the first row sits at y = -100 and the second
        // at -280.
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({(static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell,
                                       -(static_cast<float>(i / kColumns) + 0.5f) * kCell - 10});
        auto record = std::make_shared<ItemSlotLogic>();
        record->Init();
        slot->SetSlotLogic(record);
        const std::shared_ptr<GongfaLogic> book = i < static_cast<int>(books.size()) ? books[i] : nullptr;
        // Slots past the last book are refreshed with null and stay as empty places, which fills
        // the final row.
        slot->Refresh(book, false, true);
        m_GongfaBagWnd->ItemSlots().push_back(slot);
        m_GongfaBagWnd->SlotLogics().push_back(record);
        if (!book) continue;
        auto bookHandle = UITemplateLoader::Instantiate(kGongfaTemplate, go);
        engine::GameObject* bookGo = co_await bookHandle;
        // The second wait needs the same check again, since the panel may have closed or been
        // refreshed while the book loaded.
        form = LiveForm<GongfaPanel>(self);
        if (!form || run != form->run_) {
            if (bookHandle.IsValid()) bookHandle.Release();
            co_return;
        }
        if (!bookGo) {
            engine::Log::Error(std::string("GongfaPanel: the manual template \"") + kGongfaTemplate +
                               "\" could not be made");
            // A book that cannot be made costs only its own picture; the fill goes on with the
            // next slot, whereas a failed slot ends it.
            continue;
        }
        bookGo->SetName("GongfaUI");
        auto* ui = form->GetOrAddComponect<GongfaUI>(bookGo);
        ui->Init(book);
        ui->SetSlot(slot);
        form->gongfaUis.push_back(ui);
    }
    // The extra 20 is the top margin of 10 plus the same below the last row: 3 rows give 3 * 180 +
    // 20 = 560.
    if (auto* rect = engine::RectTransform::Of(content.Get()))
        rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(rows) * kCell + 20});
}

}  // namespace Halvoran
