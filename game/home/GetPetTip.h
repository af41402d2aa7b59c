#pragma once
// The card of the toast form that presents newly got pets one by one; its confirm button shows the
// next pet and, after the last, hides the card and lets game time run again. Each pet shows its name,
// effect, description and picture.
#include <memory>
#include <vector>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class PetLogic;

class GetPetTip : public UIRoot {
public:
    engine::Text* txtTitle = nullptr;
    engine::Text* txtEffect = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnConfirm = nullptr;
    engine::Text* txtConfirm = nullptr;
    std::vector<std::shared_ptr<PetLogic>> pets;
    int curIndex = 0;

    void Init();
    // Keeps the list and shows its first pet; an empty list shows nothing.
    void SetAndShowPetInfo(const std::vector<std::shared_ptr<PetLogic>>& newPets);

private:
    void ShowPet();
    void OnConfirm();
};

}  // namespace Halvoran
