#pragma once
// One card of the planting choice: the kind's name and healthy picture, what its reward cycle brings, and
// a mark while it is the picked card. Clicking it tells the window.
#include <cstdint>
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct TreeData;
}

namespace Halvoran {

class PreTree : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::RectTransform* chosenSymbol = nullptr;
    engine::Image* rimImage = nullptr;
    engine::Button* button = nullptr;

    int32_t CurTreeId() const { return curTreeId; }
    bool IsChosen() const { return isChosen; }
    const std::string& CurName() const { return curName; }
    const std::string& EffectInfo() const { return effectInfo; }

    // Binds "Name", "Icon", "ChosenSymbol" and the card's click; false (logged) when one is missing.
    bool Init();
    void RefreshInfo(const Config::TreeData& row);
    void SetChosen(bool chosen);
    void OnClickCard();

private:
    int32_t curTreeId = 0;
    bool isChosen = false;
    std::string curName;
    std::string effectInfo;
};

}  // namespace Halvoran
