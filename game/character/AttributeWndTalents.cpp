// The character window's talent tags and the detail panel a tag (or a super-equipment button) opens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/cultivation/TalentInfoPanel.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/TalentTag.h"
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

// Null until SpawnDetailInfoPanel has stored a panel, so also while one is still loading.
TalentInfoPanel* AttributeWnd::DetailInfoPanel() const {
    return detailInfoPanel.Get();
}

// Rebuilds the row from scratch: the old tags are released first, so a null character simply
// leaves the row empty.
void AttributeWnd::CreateTalentTags(const std::shared_ptr<CharacterLogic>& c) {
    // The test comes before the decrement, which keeps the unsigned index valid: two handles are
    // visited as 1, then 0, and an empty list not at all.
    for (std::size_t i = talentTagHandles.size(); i-- > 0;)
        if (talentTagHandles[i].IsValid()) talentTagHandles[i].Release();
    talentTagHandles.clear();
    talentTags.clear();
    if (!c) return;
    std::vector<std::shared_ptr<TalentItemLogic>> talents;
    // Null talents are dropped here because SpawnTalentTags passes each entry on unchecked.
    for (const auto& talent : c->Talents())
        if (talent) talents.push_back(talent);
    if (!talents.empty()) SpawnTalentTags(std::move(talents)).Forget();
}

// The list is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once CreateTalentTags returned.
engine::Task<> AttributeWnd::SpawnTalentTags(std::vector<std::shared_ptr<TalentItemLogic>> talents) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> row(m_TalentShowRect->gameObject());
    for (const auto& talent : talents) {
        auto handle = UITemplateLoader::Instantiate(kTalentTagTemplate, row.Get());
        engine::GameObject* go = co_await handle;
        // The window may have gone during the wait, so from here on its members are reached
        // through form, not through this.
        auto form = LiveForm<AttributeWnd>(self);
        if (!form || !row.Get() || !go) {
            if (!go)
                engine::Log::Error(std::string("AttributeWnd: the talent tag template \"") +
                                   kTalentTagTemplate + "\" could not be made");
            // The handle is not in talentTagHandles yet, so nothing else would release it. Tags
            // made in earlier rounds stay.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // The count is read before the push, so the first tag is TalentTag0.
        go->SetName("TalentTag" + std::to_string(form->talentTags.size()));
        auto* tag = go->AddComponent<TalentTag>();
        tag->Init(talent);
        tag->RefreshTalent(talent);
        form->talentTags.push_back(tag);
        form->talentTagHandles.push_back(handle);
    }
}

void AttributeWnd::ShowOrHideTalentInfoPanel(const std::shared_ptr<HasSameAttrItemLogic>& item) {
    if (!item || detailInfoLoading || detailInfoPanel.Get()) return;
    // A handle can be left from an earlier panel that no longer exists; release it before a new
    // one overwrites it.
    if (detailInfoHandle.IsValid()) detailInfoHandle.Release();
    // Set before the spawn starts, since a second request during the load would otherwise make a
    // second panel.
    detailInfoLoading = true;
    SpawnDetailInfoPanel(item).Forget();
}

engine::Task<> AttributeWnd::SpawnDetailInfoPanel(std::shared_ptr<HasSameAttrItemLogic> item) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> area(m_TalentInfoRect->gameObject());
    auto handle = UITemplateLoader::Instantiate(kTalentInfoTemplate, area.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<AttributeWnd>(self);
    if (!form || !area.Get() || !go) {
        if (!go)
            engine::Log::Error(std::string("AttributeWnd: the detail panel template \"") +
                               kTalentInfoTemplate + "\" could not be made");
        if (handle.IsValid()) handle.Release();
        // Without this reset a failed load would block every later request.
        if (form) form->detailInfoLoading = false;
        co_return;
    }
    go->SetName("TalentInfoPanel");
    auto* panel = go->AddComponent<TalentInfoPanel>();
    panel->Init(item);
    panel->RefreshTalent(item);
    form->detailInfoPanel = panel;
    // Kept so that the next ShowOrHideTalentInfoPanel can release it.
    form->detailInfoHandle = handle;
    form->detailInfoLoading = false;
}

}  // namespace Halvoran
