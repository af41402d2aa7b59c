#pragma once
// A duel item made for one action (obtaining, using, abandoning, starting a fight) from its row; the
// lasting state (ids and counts) stays on the character.
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/ApoEnums.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct ApoEquipData;
}

namespace Halvoran {

class ApoBuffLogic;
class ApoRewardLogic;
class ApoSpecialBuffLogic;
class ApoSpeEffectLogic;
class CharacterLogic;

class ApoEquipLogic : public ItemLogic {
public:
    ApoEquipLogic();
    ~ApoEquipLogic() override;

    std::vector<Config::EquipTag>& EquipTags() { return equipTags; }
    Config::EquipType EquipType() const { return equipType; }
    std::vector<std::shared_ptr<ApoRewardLogic>>& Rewards() { return rewards; }
    std::vector<std::shared_ptr<ApoBuffLogic>>& Buffs() { return buffs; }
    std::vector<Config::ApoItemType>& ItemTypes() { return itemTypes; }
    std::vector<std::shared_ptr<ApoBuffLogic>>& UsedBuffs() { return usedBuffs; }
    std::vector<std::shared_ptr<ApoSpeEffectLogic>>& SpeEffects() { return speEffects; }
    std::vector<std::shared_ptr<ApoSpecialBuffLogic>>& SpeBuffLogics() { return speBuffLogics; }

    using ItemLogic::Init;
    void Init(const Config::ApoEquipData& data);
    // Held buffs on, scaled by times.
    void TakeEffectOnGot(CharacterLogic& c, int times);
    // One use, times over: rewards, use-buffs, then the special buffs once.
    void TakeEffect(CharacterLogic& c, int times);
    // Special effects on, scaled by times.
    void SpecialTakeEffect(CharacterLogic& c, int times);
    std::string GetRewardDesc() const;

private:
    std::vector<Config::EquipTag> equipTags;
    Config::EquipType equipType = Config::EquipType::Usable;
    std::vector<std::shared_ptr<ApoRewardLogic>> rewards;
    std::vector<std::shared_ptr<ApoBuffLogic>> buffs;
    std::vector<Config::ApoItemType> itemTypes;
    std::vector<std::shared_ptr<ApoBuffLogic>> usedBuffs;
    std::vector<std::shared_ptr<ApoSpeEffectLogic>> speEffects;
    std::vector<std::shared_ptr<ApoSpecialBuffLogic>> speBuffLogics;
};

}  // namespace Halvoran
