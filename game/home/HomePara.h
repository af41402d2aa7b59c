#pragma once
// What the home window is opened with: whose home it shows, and whether it shows itself or is only
// being built (a saved life builds it hidden so its plots and message handlers exist while closed).
#include <memory>

namespace Halvoran {

class CharacterLogic;

class HomePara {
public:
    HomePara() = default;

    const std::shared_ptr<CharacterLogic>& CurLogic() const { return curLogic; }
    bool IsShow() const { return isShow; }

    HomePara& SetLogic(std::shared_ptr<CharacterLogic> character) {
        curLogic = std::move(character);
        return *this;
    }
    HomePara& SetIsShow(bool flag) {
        isShow = flag;
        return *this;
    }

private:
    std::shared_ptr<CharacterLogic> curLogic;
    bool isShow = true;
};

}  // namespace Halvoran
