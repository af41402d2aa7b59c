#pragma once
// The offering window, one of the main windows: the temple and secret-area entries, the player's lucky
// times and the buffs offerings granted since the window was made. It holds the offering rules as its
// messages, which the temple, the secret area and the sect statue send.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class BuffLogic;
class JudgeSacrificePara;
class SacrificeBuffLogic;
class SacrificeBuffUI;
class SacrificePara;
class SacrificeTypePara;

class SacrificeWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 8000;
    static constexpr float kRowGap = 20;
    static constexpr int kLuckyAdTimes = 3;

    static void RegisterType();

    std::vector<std::shared_ptr<BuffLogic>> eventBuffs;
    engine::Button* m_TempleButton = nullptr;
    engine::Button* m_SecretAreaButton = nullptr;
    engine::Button* m_GetLuckyButton = nullptr;
    engine::RectTransform* m_BuffContentRectTransform = nullptr;
    engine::Text* m_LuckyTimesText = nullptr;
    engine::Image* m_TitleImage = nullptr;
    std::vector<SacrificeBuffUI*> buffUis;

    const std::vector<std::shared_ptr<BuffLogic>>& EventBuffs() const { return eventBuffs; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // The messages.
    void JudgeSacrifice(const JudgeSacrificePara& para);
    void Sacrifice(const SacrificeTypePara& para);
    void GetSacrificeReward(const SacrificePara& para);
    void AddEventBuff(const std::shared_ptr<SacrificeBuffLogic>& buff);
    void RemoveEventBuff(const std::shared_ptr<SacrificeBuffLogic>& buff);

    // The entry buttons: cool-down and bag checks, then the place's form.
    void EnterTemple();
    void EnterSecretArea();
    void GetLucky();
    void ShowLuckyTimes(int times);

private:
    bool CanEnter();
    engine::Task<> AddBuffRow(std::shared_ptr<SacrificeBuffLogic> buff);
    void RemoveBuffRow(SacrificeBuffUI* row, const std::shared_ptr<SacrificeBuffLogic>& buff);
    // Rows from the top, kRowGap apart and above the first; the list grows to fit, with a bottom margin
    // when asked.
    void StackRows(bool bottomMargin);
    void OnLuckyWatched();

    SignalLink luckyLink_;
};

}  // namespace Halvoran
