#pragma once
// The deck of the coming card battle as the deck choice builds it: six slots packed from the front, at
// least one body card among the first three before the battle can begin.
#include <memory>
#include <string>
#include <vector>

namespace Halvoran {

class CardLogic;

class DeckChoice {
public:
    static constexpr int kSlots = 6;
    static constexpr int kLeadSlots = 3;

    // How the begin button answers.
    enum class Begin { Refused, Confirm, Start };

    void Clear() { slots_.assign(kSlots, nullptr); }
    // Into the first empty slot; a full deck answers with its tip (the card stays in the list).
    std::string Add(std::shared_ptr<CardLogic> card);
    // Out of the deck; the cards behind move forward.
    void Remove(const std::shared_ptr<CardLogic>& card);
    int Count() const;
    // Refused (with the tip) without a body card among the first three; a deck of five or fewer asks first.
    Begin CanBegin(std::string& tip) const;
    // The chosen cards in deck order.
    std::vector<std::shared_ptr<CardLogic>> Cards() const;
    const std::vector<std::shared_ptr<CardLogic>>& Slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<CardLogic>> slots_ = std::vector<std::shared_ptr<CardLogic>>(kSlots);
};

}  // namespace Halvoran
