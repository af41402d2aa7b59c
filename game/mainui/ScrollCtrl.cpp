/*
 * Looks up the note list once in Init, which has to run before GenerateCells, and hands each batch
 * of notes to it.
 */
#include "game/mainui/ScrollCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/mainui/NoteScrollView.h"

namespace Halvoran {

void ScrollCtrl::Init() {
    engine::GameObject* child = gameObject()->Find("Scroll View");
    noteScrollView = child ? child->GetComponent<NoteScrollView>() : nullptr;
    if (!noteScrollView) engine::Log::Error("ScrollCtrl: no note list under \"Scroll View\"");
}

void ScrollCtrl::GenerateCells(std::vector<std::string> notes) {
    if (!noteScrollView) {
        engine::Log::Error("ScrollCtrl: no note list to show the notes in");
        return;
    }
    noteScrollView->UpdateData(std::move(notes));
    // The data goes in before the scroll, so the bottom aimed at is that of the new list.
    noteScrollView->ScrolToBottom(0.3f, engine::Ease::Linear, NoteScrollView::Alignment::Middle);
}

}  // namespace Halvoran
