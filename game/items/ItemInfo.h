#pragma once
// The bag's detail panel of one item: name, quality and kind, description, icon in its quality rim, worth
// and age where they apply, and the buttons that act on it: use, abandon, give (in gift mode, to the
// character the character window shows), refine (equipment into the player's home) and rebirth.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class CharacterLogic;
class ItemLogic;
class MaterialLogic;
class RewardBoxLogic;
class RewardInfoPara;

class ItemInfo : public UIRoot {
public:
    using RecordList = std::vector<std::shared_ptr<RewardInfoPara>>;

    // Gift mode, one switch for every panel: on while the character window's gift chooser is up.
    static bool IsGift;
    // The character the character window shows, who receives a gift.
    static std::weak_ptr<CharacterLogic> GiftTarget;
    // Merges entries of one reward name: the first of each name keeps its place and takes the sum of the
    // counts; later ones are dropped.
    static RecordList DealRealReward(const RecordList& list);

    engine::Text* txtName = nullptr;
    engine::Text* txtQuality = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Button* btnAbandon = nullptr;
    engine::Button* btnUse = nullptr;
    engine::Button* btnGive = nullptr;
    engine::Button* btnSamsara = nullptr;
    engine::Text* txtSamsara = nullptr;
    engine::Button* btnRefine = nullptr;
    engine::Text* txtRefine = nullptr;
    engine::Text* txtYears = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Image* quaRim = nullptr;
    engine::Image* icon = nullptr;
    std::vector<int32_t>& GiftRecord() { return giftRecord; }

    const std::shared_ptr<ItemLogic>& CurLogic() const { return curLogic; }
    // Raised after a gift was given.
    engine::Signal<> OnGive;

    // Finds the children and binds the five buttons; false (logged) when one is missing.
    bool Init();
    void Show(const std::shared_ptr<ItemLogic>& logic);
    void Hide();
    bool IsShown() const;
    void RefreshSamsaraTime();
    void SetBtnState();
    void Abandon();
    void RefineEquip();
    void Use();
    engine::Task<> UseRewardBoxLogic(std::shared_ptr<RewardBoxLogic> box, int useCount, bool isBatchUse);
    void UseMaterialLogic(const std::shared_ptr<MaterialLogic>& item, int useCount, bool isBatchUse);
    void Give();
    void SamsaraClick();
    void ShowGetRewardInfo(const std::shared_ptr<RewardBoxLogic>&, bool) {}

    void OnClickAbandon();
    void OnClickUse();
    void OnClickGive();

private:
    void SetDescriptionHeight(float height);
    // Expires with the panel, so late dialog answers and box openings leave it alone.
    std::weak_ptr<bool> GuardToken() const { return alive_; }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::shared_ptr<ItemLogic> curLogic;
    std::vector<int32_t> giftRecord;
};

}  // namespace Halvoran
