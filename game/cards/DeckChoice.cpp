/*
 * Keeps the deck as a fixed row of slots in which a null pointer means empty. Add fills the first
 * gap and Remove closes gaps, so cards stay packed at the front, and CanBegin judges the lead
 * cards by that order.
 */
#include "game/cards/DeckChoice.h"

#include <algorithm>

#include "game/cards/CardLogic.h"
#include "game/common/GameText.h"

namespace Halvoran {
namespace {

constexpr const char* kDeckFullKey = "[ChooseCardPanelLogic.d3a9732be8da193e64aee0581fa7f248]";
constexpr const char* kNeedTiXiuKey = "[ChooseCardPanelLogic.96bd98bb05b3c4776ed0bd1157a36f1a]";

}  // namespace

std::string DeckChoice::Add(std::shared_ptr<CardLogic> card) {
    // Searching from the front keeps the deck packed, and an empty answer means the card went in.
    auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free == slots_.end()) return GameText::GS(kDeckFullKey);
    *free = std::move(card);
    return {};
}

// Compares pointers, not card values. From A, B, C, removing A leaves B, C and four empty slots.
void DeckChoice::Remove(const std::shared_ptr<CardLogic>& card) {
    if (!card) return;
    std::vector<std::shared_ptr<CardLogic>> kept;
    for (const auto& c : slots_)
        if (c && c != card) kept.push_back(c);
    // Pads with nulls back to six, since Add looks for a null slot to fill.
    kept.resize(kSlots);
    slots_ = std::move(kept);
}

int DeckChoice::Count() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& c) { return c != nullptr; }));
}

DeckChoice::Begin DeckChoice::CanBegin(std::string& tip) const {
    bool body = false;
    int looked = 0;
    for (const auto& c : slots_) {
        if (!c) continue;
        // Counts occupied slots only, so a body card in fourth place does not help and the answer
        // is Refused.
        if (looked++ >= kLeadSlots) break;
        body = body || c->CurCardtype() == CardType::TiXiu;
    }
    if (!body) {
        tip = GameText::GS(kNeedTiXiuKey);
        return Begin::Refused;
    }
    return Count() == kSlots ? Begin::Start : Begin::Confirm;
}

std::vector<std::shared_ptr<CardLogic>> DeckChoice::Cards() const {
    std::vector<std::shared_ptr<CardLogic>> out;
    for (const auto& c : slots_)
        if (c) out.push_back(c);
    return out;
}

}  // namespace Halvoran
