/*
 * New pets are presented one at a time on a single card, with curIndex marking the place in the
 * kept list. SetAndShowPetInfo starts at the first pet, and each confirm either moves on and
 * redraws or closes the card. Game time and practice gains are switched back on only at that
 * close, so a player who has not confirmed the last pet has not yet released them.
 */
#include "game/home/GetPetTip.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/home/PetLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

void GetPetTip::Init() {
    txtTitle = WidgetChild<engine::Text>(this, "Rim/Title");
    txtEffect = WidgetChild<engine::Text>(this, "Rim/Effect");
    txtDescription = WidgetChild<engine::Text>(this, "Rim/Description");
    imgIcon = WidgetChild<engine::Image>(this, "Rim/Icon");
    btnConfirm = WidgetChild<engine::Button>(this, "Rim/Confirm");
    txtConfirm = WidgetChild<engine::Text>(this, "Rim/Confirm/Info");
    if (btnConfirm) btnConfirm->onClick().AddListener([this] { OnConfirm(); });
}

// The list is copied, so the caller may change its own while the card is open.
void GetPetTip::SetAndShowPetInfo(const std::vector<std::shared_ptr<PetLogic>>& newPets) {
    pets = newPets;
    curIndex = 0;
    if (!pets.empty()) ShowPet();
}

// curIndex must lie inside pets, as no check is made here; both callers make sure of it first. A
// null entry still gets a card, with the labels alone.
void GetPetTip::ShowPet() {
    const auto& pet = pets[static_cast<std::size_t>(curIndex)];
    SetWndState(true);
    const std::string name = pet ? pet->Name() : std::string();
    SetText(txtTitle, GameText::GS("[GetPetTip.8e0a0b69d3aae8d38584ecb7ad45160f]") + name);
    SetText(txtEffect,
            GameText::GS("[GetPetTip.59ce1b4ecdbbc217d0aed432b7d36621]") + (pet ? pet->GetEffectDesc() : ""));
    SetText(txtDescription,
            GameText::GS("[GetPetTip.150eef3553f63271a2a27a6d16911743]") + (pet ? pet->Description() : ""));
    if (pet && imgIcon) pet->SetIconHelp(imgIcon);
    // The button's text tells whether another pet follows: with three pets, indexes 0 and 1 give
    // true and index 2 gives false.
    const bool more = curIndex + 1 < static_cast<int>(pets.size());
    SetText(txtConfirm, GameText::GS(more ? "[GetPetTip.76ba11a2c0e734033be4e156edb21b68]"
                                          : "[GetPetTip.38cf16f2204ffab8a6e0187070558721]"));
}

void GetPetTip::OnConfirm() {
    PlaySound(LibSounds::NormalButton);
    // Adding one on the left, rather than subtracting from size(), keeps an empty list from
    // wrapping around; it simply closes the card.
    if (curIndex + 1 < static_cast<int>(pets.size())) {
        ++curIndex;
        ShowPet();
        return;
    }
    SetWndState(false);
    IGameMgr::Current().ChangeTimeState(TimeState::Normal);
    IGameMgr::Current().SetCanGetPracticeInc(true);
    // Clearing the list drops the card's shares in the pets.
    pets.clear();
    curIndex = 0;
}

}  // namespace Halvoran
