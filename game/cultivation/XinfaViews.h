#pragma once
// The views of learnt arts inside the learnt-arts panel: a row per art (LearntXinfaUI; a tap selects it)
// and the art view (XinfaInfoArea: every entry, the advance need, advancing and forgetting).
#include <memory>
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {
namespace Config {
enum class StandPoint : int;
}

class XinfaLogic;

class XinfaInfoArea : public UIRoot {
public:
    void Init();
    // None hides the view; another art than the one shown drops the old row's selection mark.
    void Show(const std::shared_ptr<XinfaLogic>& logic);
    void ConfirmAdvance();
    void ForgetXinfa();
    const std::shared_ptr<XinfaLogic>& CurLogic() const { return curLogic; }
    // An Evil art past level 7 whose main entry still gives something risks qi deviation.
    static bool NeedsDeviationConfirm(const XinfaLogic& logic);

private:
    void AdvanceClick();
    void ForgetClick();

    engine::Text* txtName = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Button* btnForget = nullptr;
    engine::Text* txtCost = nullptr;
    std::shared_ptr<XinfaLogic> curLogic;
    engine::Text* txtMain = nullptr;
    engine::Text* txtVice = nullptr;
};

class LearntXinfaUI : public UIRoot {
public:
    void Init(std::shared_ptr<Halvoran::XinfaLogic> logic);
    void SetInfo();
    bool IsChoose() const;
    void SetTip(bool state);
    void SetSPTextColor();
    // Costs a fifth of the lifetime left, takes the art off the player and out of the list, and destroys
    // the row.
    void Forget();
    const std::shared_ptr<Halvoran::XinfaLogic>& XinfaLogic() const { return xinfaLogic; }

    // The stand point's word and colour on a row.
    static std::string StandPointWordKey(Config::StandPoint sp);
    static const char* StandPointColor(Config::StandPoint sp);
    // What forgetting leaves of a lifetime: a fifth (single precision, rounded up) is taken.
    static double LifeAfterForget(double lifeTime);

private:
    void Tap();

    engine::Text* txtName = nullptr;
    std::shared_ptr<Halvoran::XinfaLogic> xinfaLogic;
    engine::Image* iconRim = nullptr;
    engine::Image* iconMain = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Transform* txtTip = nullptr;
    engine::Text* txtStandPoint = nullptr;
    engine::Image* imgBkg = nullptr;
};

}  // namespace Halvoran
