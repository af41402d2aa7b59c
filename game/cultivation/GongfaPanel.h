#pragma once
// The form that hosts the gongfa bag: it lays the player's unlearnt manuals into item slots (a manual
// widget on each), spawns a learnt row for every manual whose skill the player holds and shows the last
// learnt skill in the detail area. It pauses time while open.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Halvoran {

class GongfaBagWnd;
class GongfaLogic;
class GongfaUI;

class GongfaPanel : public UIFormRoot {
public:
    static constexpr const char* kSlotTemplate = "ui/ItemSlot.json";
    static constexpr const char* kGongfaTemplate = "ui/GongfaUI.json";
    static constexpr int kColumns = 4;
    static constexpr int kMinSlots = 8;
    // Above the status rim, the navigation bar and the bag; below the tooltip overlay and the toasts.
    static constexpr int kSortingOrder = 12000;

    static void RegisterType();

    GongfaBagWnd* m_GongfaBagWnd = nullptr;
    engine::Button* m_CloseButton = nullptr;

    const std::vector<GongfaUI*>& GongfaUis() const { return gongfaUis; }
    // The manuals of the player's bag that are not learnt yet, in bag order.
    static std::vector<std::shared_ptr<GongfaLogic>> BagGongfa();

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Rebuilds the slots and the learnt rows from the player.
    void RefreshBag();
    // A manual was learnt from its widget: its slot shows empty, its row joins the learnt list.
    void SpawnLearntGongfa(const std::shared_ptr<GongfaLogic>& logic);

private:
    engine::Task<> FillSlots(int run);
    void ClearSlots();
    void CloseSelf();

    std::vector<GongfaUI*> gongfaUis;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    int run_ = 0;
};

}  // namespace Halvoran
