// The notes log of the navigation bar: one line per note, the newest on top.
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/mainui/ChangePanel.h"
#include "game/mainui/NotePara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kAgePrefixKey = "[ChangePanelLogic.26710fc79079861872213e17070b38a5]";
// Lines start this far above the content's bottom edge.
constexpr float kNoteMargin = 20;

// For a dated note the text receives TotalLifeTime as argument 0 (0.0 without a player) and the
// note as argument 1. A malformed text falls back to the bare note, so the exception cannot end
// MakeNotes before the note is stored.
std::string NoteText(const NotePara& para) {
    if (!para.needYear) return para.info;
    const auto& player = PlayerLogic::Current();
    const std::string format = GameText::GS(kAgePrefixKey);
    try {
        return TextFormat::Format(format, player ? player->TotalLifeTime() : 0.0, para.info);
    } catch (const std::invalid_argument&) {
        engine::Log::Error(std::string("ChangePanel: the text of ") + kAgePrefixKey + " is no format");
        return para.info;
    }
}

}  // namespace

engine::Task<> ChangePanel::MakeNotes(NotePara para) {
    std::weak_ptr<UIBase> self = weak_from_this();
    const std::string text = NoteText(para);
    // Stored before the wait, so notes follows the order in which calls start even if their lines
    // finish loading in another order.
    notes.push_back(text);
    engine::Ref<engine::RectTransform> content(m_ContentRectTransform);
    engine::GameObject* line =
        co_await engine::Content::InstantiateAsync(kNoteTemplate, content ? content->gameObject() : nullptr);
    // The form may have gone during the wait, so self is tested before any member is touched.
    // Until it is attached, the new line belongs to this coroutine and must be released here.
    if (self.expired() || IsDestroyed() || !content) {
        if (line) engine::Content::ReleaseInstance(line);
        co_return;
    }
    if (!line) {
        engine::Log::Error(std::string("ChangePanel: the note line \"") + kNoteTemplate +
                           "\" could not be made");
        co_return;
    }
    engine::Text* label = line->GetComponent<engine::Text>();
    if (!label) label = line->GetComponentInChildren<engine::Text>();
    if (label)
        label->SetText(text);
    else
        engine::Log::Error(std::string("ChangePanel: the note line \"") + kNoteTemplate + "\" has no text");
    // Read before the line is added, because a taller content changes the normalized position and
    // would hide whether the reader was at the top.
    const float position = m_NotePanelScrollRect ? m_NotePanelScrollRect->verticalNormalizedPosition() : 1.0f;
    auto* rect = engine::RectTransform::Of(line);
    BaseContent::AddItemToContent(rect, content.Get(), 0, kNoteMargin, false);
    // Only a reader at the top, where the newest lines are, is kept there.
    if (position > 0.98f) SetNoteScroll();
    noteTrans.emplace_back(rect);
    if (const auto& player = PlayerLogic::Current()) player->AddNote(text);
}

void ChangePanel::SetNoteScroll() {
    if (m_NotePanelScrollRect) m_NotePanelScrollRect->SetVerticalNormalizedPosition(1);
}

// Lays out again the lines that still exist; entries whose object has been destroyed yield null
// and are left out of the sizing.
void ChangePanel::RefreshNotePanel() {
    if (!m_ContentRectTransform) return;
    std::vector<engine::RectTransform*> lines;
    for (const auto& line : noteTrans)
        if (engine::RectTransform* rect = line.Get()) lines.push_back(rect);
    BaseContent::SetSize(lines, m_ContentRectTransform, 0, false, kNoteMargin);
}

}  // namespace Halvoran
