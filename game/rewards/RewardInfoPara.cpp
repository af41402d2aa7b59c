/*
 * Implements the chained setters of a reward record and its saving. Each setter returns the record
 * itself, so a grant can build one in a single expression.
 */
#include "game/rewards/RewardInfoPara.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

RewardInfoPara& RewardInfoPara::SetName(std::string value) {
    rewardName = std::move(value);
    return *this;
}
RewardInfoPara& RewardInfoPara::SetItemType(Config::ItemType value) {
    itemType = value;
    return *this;
}
RewardInfoPara& RewardInfoPara::SetCount(std::string value) {
    count = std::move(value);
    return *this;
}
RewardInfoPara& RewardInfoPara::SetQuality(int32_t value) {
    quality = value;
    return *this;
}
RewardInfoPara& RewardInfoPara::SetIcon(std::shared_ptr<engine::Sprite> value) {
    icon = std::move(value);
    return *this;
}
// Path and asset compete for the display: the later setter decides the flag, while the other value
// stays stored.
RewardInfoPara& RewardInfoPara::SetIconPath(std::string value) {
    iconPath = std::move(value);
    isIconAsset = false;
    return *this;
}
RewardInfoPara& RewardInfoPara::SetIconAsset(Config::AssetReferenceSpriteAsset value) {
    iconAsset = std::move(value);
    isIconAsset = true;
    return *this;
}
RewardInfoPara& RewardInfoPara::SetExtraName(std::string value) {
    extraName = std::move(value);
    return *this;
}
RewardInfoPara& RewardInfoPara::SetRewardDesc(std::string value) {
    rewardDesc = std::move(value);
    return *this;
}

// The loaded sprite is not saved, so a record read back has only its path or asset to find the
// icon by.
void RewardInfoPara::Serialize(engine::save::Archive& ar) {
    ar.Field("rewardName", rewardName);
    ar.Field("itemType", itemType);
    ar.Field("count", count);
    ar.Field("quality", quality);
    ar.Field("iconPath", iconPath);
    // The asset reference is saved as its GUID alone. When writing, the local copy is all that is
    // needed; when reading, the reference is rebuilt from the GUID just read.
    std::string iconGuid = iconAsset.AssetGUID();
    ar.Field("iconAsset", iconGuid);
    if (ar.IsReading()) iconAsset = Config::AssetReferenceSpriteAsset(iconGuid);
    ar.Field("isIconAsset", isIconAsset);
    ar.Field("extraName", extraName);
    ar.Field("rewardDesc", rewardDesc);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RewardInfoPara, "RewardInfoPara")
