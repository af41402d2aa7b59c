#pragma once
// The lake pearl form: the fish the player keeps, as a row of fish slots and as fish swimming across the
// pond, with the pearl's level and how full it is. Fish on sale are neither listed nor swimming.
#include <any>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class FishLogic;

// One fish in a list: its picture in the quality's frame. In the fish shop a tap chooses it for sale,
// elsewhere it opens the fish view.
class FishSlot : public UIRoot {
public:
    engine::Image* icon = nullptr;
    engine::GameObject* chooseTip = nullptr;

    const std::shared_ptr<FishLogic>& Logic() const { return logic; }
    bool IsChosen() const { return isChosen; }
    bool IsInShop() const { return isInShop; }

    // False (logged) when the slot lacks "ItemIcon", "ChooseTip", its image or button.
    bool Init(const std::shared_ptr<FishLogic>& fish, bool isShop);
    void RefreshInfo(const std::shared_ptr<FishLogic>& fish);
    void SetChooseState(bool state);
    void Click();

private:
    std::shared_ptr<FishLogic> logic;
    bool isChosen = false;
    bool isInShop = false;
    bool hooked = false;
};

class LakePearl;

// A fish swimming across the pond, side to side, until its object goes.
class FishInPearl : public UiGroupRoot {
public:
    static constexpr float kSwimSeconds = 7;

    const std::shared_ptr<FishLogic>& CurLogic() const { return curlogic; }
    bool IsLeft() const { return isLeft; }

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SetIcon(const std::shared_ptr<FishLogic>& fish);
    void Swim();

private:
    static engine::Routine AutoSwim(engine::Ref<engine::GameObject> go, FishInPearl* self);
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
    bool isLeft = false;
    std::shared_ptr<FishLogic> curlogic;
};

class LakePearl : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12850;
    static constexpr const char* kSlotTemplate = "FishSlot";
    static constexpr const char* kSwimmerTemplate = "FishInPearl";
    static constexpr const char* kCapacityKey = "[LakePearlLogic.c9d2ca8d2ecc34cb1480c4f59dafdf88]";

    static void RegisterType();
    // The player's fish not on sale, in list order.
    static std::vector<std::shared_ptr<FishLogic>> KeptFish();

    engine::RectTransform* m_ContentRect = nullptr;
    engine::Text* m_LvInfoText = nullptr;
    engine::Text* m_CapacityInfoText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_ViewAreaRect = nullptr;
    engine::Button* m_FishManualButton = nullptr;

    const std::vector<FishSlot*>& FishSlots() const { return fishSlots; }
    std::vector<std::shared_ptr<FishInPearl>> Swimmers() const;
    bool IsBuilding() const { return filling_ || swimmersBuilding_; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void RefreshInfo();
    void RemoveSwimmingFish(const std::shared_ptr<FishLogic>& fish);

private:
    engine::Task<> FillSlots();
    engine::Task<> BuildSwimmers(int generation);
    void RefreshTexts();

    std::vector<FishSlot*> fishSlots;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> slotHandles;
    std::vector<std::shared_ptr<FishInPearl>> fishInPearls;
    std::vector<engine::Ref<engine::GameObject>> swimmerObjects;
    bool filling_ = false;
    bool swimmersBuilding_ = false;
    int swimmerGeneration_ = 0;
};

}  // namespace Halvoran
