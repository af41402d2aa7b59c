/*
 * Runs the bag's tabs, the rows of learnt manuals and the counter beside them. InitUI binds the
 * widgets, makes the learnt list the view of the gongfa tab and builds the tabs; a tab tap then
 * goes through ChangeBagButton, which sets curBagType, and SetLeftInfo picks the counter text from
 * it. Rows load asynchronously: SpawnLearntGongfaUI waits for the template, and
 * ClearLearntGongfaUIs raises generation so that rows still loading are dropped when they arrive.
 * The row widgets and their handles are added and cleared together, index for index.
 */
#include "game/cultivation/GongfaBagWnd.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BaseContent.h"
#include "game/battle/SkillInfoArea.h"
#include "game/battle/SkillLogic.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/ChangeBag.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/LearntGongfaUI.h"
#include "game/items/ItemSlot.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kGongfaLabelKey = "[GongfaBagWnd.1b9c899a11aaee04660c45268817dd32]";
constexpr const char* kXinfaLabelKey = "[GongfaBagWnd.2eb2c9fcb972b512b3bc2feabe4b74b7]";

}  // namespace

void GongfaBagWnd::InitUI() {
    bagContent = WidgetChild<engine::Transform>(this, "Scroll View/Viewport/Content");
    txtLeftNum = WidgetChild<engine::Text>(this, "ScrollRim/Left/LeftNum");
    txtLeftInfo = WidgetChild<engine::Text>(this, "ScrollRim/Left/LeftInfo");
    frontTrans = WidgetChild<engine::Transform>(this, "Front");
    backTrans = WidgetChild<engine::Transform>(this, "Back");
    learntGFView = WidgetChild<engine::Transform>(this, "ScrollRim/LearntGFView");
    // Only the gongfa tab gets a view here; the other tabs change the buttons and the counter but
    // show no list of their own.
    if (learntGFView) {
        bagGotScroll.emplace_back(ItemType::Gongfa, learntGFView);
        if (engine::GameObject* content = learntGFView->gameObject()->Find("Viewport/GongfaContent"))
            gotSkillContent = content->transform();
        else
            engine::Log::Error(
                "GongfaBagWnd: nothing to bind at \"ScrollRim/LearntGFView/Viewport/GongfaContent\"");
    }
    curBagType = ItemType::Gongfa;
    // Comes after the text and list bindings because it ends by selecting the gongfa tab, which
    // shows the learnt list and writes the counter at once.
    InitChangeBag();
    if (engine::GameObject* area = gameObject()->Find("ScrollRim/SkillInfoArea")) {
        skillInfoArea = GetOrAddComponect<SkillInfoArea>(area);
        skillInfoArea->Init();
    } else {
        engine::Log::Error("GongfaBagWnd: nothing to bind at \"ScrollRim/SkillInfoArea\"");
    }
    UIRoot::InitUI();
}

// Makes the tabs from a fixed table. A tab the layout lacks is logged and left out, and the others
// are still set up.
void GongfaBagWnd::InitChangeBag() {
    btnChangeBag.clear();
    const std::pair<const char*, ItemType> tabs[] = {{"Back/btnGongfa", ItemType::Gongfa},
                                                     {"Back/btnXinfa", ItemType::Xinfa},
                                                     {"Front/btnAll", ItemType::All},
                                                     {"Back/btnBox", ItemType::Box}};
    for (const auto& [path, type] : tabs) {
        engine::GameObject* child = gameObject()->Find(path);
        if (!child) {
            engine::Log::Error(std::string("GongfaBagWnd: no tab at \"") + path + "\"");
            continue;
        }
        auto* tab = GetOrAddComponect<ChangeBag>(child);
        // The lambda needs a plain variable, since C++17 does not let it capture a structured
        // binding; taken by value, it also outlives the loop.
        const ItemType tabType = type;
        tab->Init([this, tabType] { ChangeBagButton(tabType, ButtonState::Selected); }, frontTrans,
                  backTrans);
        btnChangeBag.emplace_back(type, tab);
    }
    ChangeBagButton(ItemType::Gongfa, ButtonState::Selected);
}

// Selects one tab and unselects the rest in a single pass, switching each tab's view with it. The
// given state goes only to the matching tab, and curBagType changes only if such a tab was bound.
void GongfaBagWnd::ChangeBagButton(ItemType type, ButtonState state) {
    auto viewOf = [this](ItemType t) -> engine::Transform* {
        for (const auto& [viewType, view] : bagGotScroll)
            if (viewType == t) return view;
        return nullptr;
    };
    for (const auto& [tabType, tab] : btnChangeBag) {
        engine::Transform* view = viewOf(tabType);
        if (tabType == type) {
            tab->ChangeState(state);
            curBagType = type;
            if (view) SetActive(view, true);
        } else {
            tab->ChangeState(ButtonState::UnSelected);
            if (view) SetActive(view, false);
        }
    }
    // Has to come last, as the counter depends on the new curBagType.
    SetLeftInfo();
}

// The gongfa count is the number of rows on show, while the xinfa count comes straight from the
// player. Three rows with a limit of 5 read "3/5"; without a player the limit is 0. The other tabs
// blank both texts.
void GongfaBagWnd::SetLeftInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (curBagType == ItemType::Gongfa) {
        SetText(txtLeftInfo, GameText::GS(kGongfaLabelKey));
        SetText(txtLeftNum, std::to_string(learntGongfaUis.size()) + "/" +
                                std::to_string(player ? player->CanLearnSkill() : 0));
    } else if (curBagType == ItemType::Xinfa) {
        SetText(txtLeftInfo, GameText::GS(kXinfaLabelKey));
        SetText(txtLeftNum, std::to_string(player ? player->LearntXinfas().size() : 0) + "/" +
                                std::to_string(player ? player->GetCanLearnXinfaCount() : 0));
    } else {
        SetText(txtLeftInfo, "");
        SetText(txtLeftNum, "");
    }
}

// A slot that is null or has no record does not count as empty. With no slots at all the answer is
// false, even for a count of 0.
bool GongfaBagWnd::HasEmptySlot(int count) const {
    if (itemSlots.empty()) return false;
    const auto empty = std::count_if(itemSlots.begin(), itemSlots.end(), [](const ItemSlot* slot) {
        return slot && slot->SlotLogic() && slot->SlotLogic()->State() == SlotState::Empty;
    });
    return empty >= count;
}

engine::Task<> GongfaBagWnd::SpawnLearntGongfaUI(std::shared_ptr<GongfaLogic> logic) {
    if (!gotSkillContent) co_return;
    // The bag and its list can be destroyed while the template loads, so both are held through Ref
    // and looked up again after the wait, before any member is used.
    engine::Ref<GongfaBagWnd> self(this);
    engine::Ref<engine::GameObject> content(gotSkillContent->gameObject());
    const int run = generation;
    auto handle = UITemplateLoader::Instantiate(kLearntTemplate, content.Get());
    engine::GameObject* row = co_await handle;
    GongfaBagWnd* bag = self.Get();
    // A late row is released here because it is not in rowHandles yet, where ClearLearntGongfaUIs
    // would find it. A row started at generation 4 is dropped if a clear has since made it 5.
    if (!bag || !content.Get() || run != bag->generation) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    if (!row) {
        engine::Log::Error(std::string("GongfaBagWnd: the row template \"") + kLearntTemplate +
                           "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    // The number is taken before the row is added, so the first is "Learnt0"; rows are numbered in
    // the order their templates arrive.
    row->SetName("Learnt" + std::to_string(bag->learntGongfaUis.size()));
    auto* ui = bag->GetOrAddComponect<LearntGongfaUI>(row);
    bag->learntGongfaUis.push_back(ui);
    // The handle is kept because releasing it is how the row is taken down later.
    bag->rowHandles.push_back(handle);
    ui->Init();
    ui->RefreshInfo(logic ? logic->CurSkillLogic() : nullptr);
    BaseContent::AddItemToContent(engine::RectTransform::Of(row), engine::RectTransform::Of(content.Get()),
                                  kRowSpace, 0, true);
    // The row is in learntGongfaUis by now, so the gongfa count includes it.
    bag->SetLeftInfo();
}

void GongfaBagWnd::ShowSkillInfo(const std::shared_ptr<SkillLogic>& logic) {
    if (skillInfoArea) skillInfoArea->Show(logic);
}

void GongfaBagWnd::ClearLearntGongfaUIs() {
    // Makes every row still loading out of date, so none of them lands in the emptied list.
    ++generation;
    // Each row goes one way only: through its handle if that is valid, otherwise by destroying the
    // widget itself.
    for (std::size_t i = learntGongfaUis.size(); i-- > 0;) {
        if (i < rowHandles.size() && rowHandles[i].IsValid())
            rowHandles[i].Release();
        else if (learntGongfaUis[i])
            learntGongfaUis[i]->DestroySelf();
    }
    learntGongfaUis.clear();
    rowHandles.clear();
    // Drops the height the old rows took up and keeps the width.
    if (auto* rect = gotSkillContent ? engine::RectTransform::Of(gotSkillContent->gameObject()) : nullptr)
        rect->SetSizeDelta({rect->sizeDelta().x, 0});
    SetLeftInfo();
}

}  // namespace Halvoran
