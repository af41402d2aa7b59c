#pragma once
// The gongfa bag: four tabs (gongfa, xinfa, all, boxes), the manuals not learnt yet in item slots, the
// list of learnt manuals and the count of skills held against skills allowed, and the skill detail area.
// Its host fills the item slots and spawns the learnt rows.
#include <memory>
#include <utility>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class ChangeBag;
class GongfaLogic;
class ItemSlot;
class ItemSlotLogic;
class LearntGongfaUI;
class SkillInfoArea;
class SkillLogic;
class SkillUI;
enum class ButtonState : int;

class GongfaBagWnd : public UIRoot {
public:
    static constexpr const char* kLearntTemplate = "ui/LearntGongfaUI.json";
    static constexpr float kRowSpace = 12;

    std::vector<LearntGongfaUI*>& LearntGongfaUis() { return learntGongfaUis; }
    std::vector<std::shared_ptr<ItemSlotLogic>>& SlotLogics() { return slotLogics; }
    std::vector<SkillUI*>& SkillUis() { return skillUis; }
    std::vector<ItemSlot*>& ItemSlots() { return itemSlots; }
    Config::ItemType CurBagType() const { return curBagType; }
    // The tabs in the order they were entered.
    const std::vector<std::pair<Config::ItemType, ChangeBag*>>& BtnChangeBag() const { return btnChangeBag; }

    engine::Transform* bagContent = nullptr;
    engine::Text* txtLeftNum = nullptr;
    engine::Text* txtLeftInfo = nullptr;
    engine::Transform* frontTrans = nullptr;
    engine::Transform* backTrans = nullptr;
    engine::Transform* learntGFView = nullptr;
    engine::Transform* gotSkillContent = nullptr;
    SkillInfoArea* skillInfoArea = nullptr;

    void InitUI() override;
    void InitChangeBag();
    void ChangeBagButton(Config::ItemType type, ButtonState state);
    void SetLeftInfo();
    bool HasEmptySlot(int count) const;
    engine::Task<> SpawnLearntGongfaUI(std::shared_ptr<GongfaLogic> logic);
    void ShowSkillInfo(const std::shared_ptr<SkillLogic>& logic);
    // Takes the learnt rows down (the host rebuilds them when the bag opens again).
    void ClearLearntGongfaUIs();

private:
    std::vector<ItemSlot*> itemSlots;
    std::vector<std::pair<Config::ItemType, ChangeBag*>> btnChangeBag;
    std::vector<std::pair<Config::ItemType, engine::Transform*>> bagGotScroll;
    std::vector<SkillUI*> skillUis;
    Config::ItemType curBagType = Config::ItemType::Gongfa;
    std::vector<std::shared_ptr<ItemSlotLogic>> slotLogics;
    std::vector<LearntGongfaUI*> learntGongfaUis;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> rowHandles;
    int generation = 0;
};

}  // namespace Halvoran
