/*
 * Holds the display data of one reward as values set through chained calls and read through plain
 * getters. The fields are independent except for the icon path and icon asset, where IsIconAsset
 * tells a reader which one to use.
 */
#pragma once
// One got-reward record: what a grant gave, as the reward displays show it.
#include <cstdint>
#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace engine {
class Sprite;
}
namespace engine::save {
class Archive;
}

namespace Halvoran {

class RewardInfoPara {
public:
    const std::string& RewardName() const { return rewardName; }
    Config::ItemType ItemType() const { return itemType; }
    // The count is ready-made text, so a display need not format it and a very large amount keeps
    // its digits.
    const std::string& Count() const { return count; }
    int32_t Quality() const { return quality; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    const std::string& IconPath() const { return iconPath; }
    bool IsIconAsset() const { return isIconAsset; }
    const Config::AssetReferenceSpriteAsset& IconAsset() const { return iconAsset; }
    const std::string& ExtraName() const { return extraName; }
    const std::string& RewardDesc() const { return rewardDesc; }

    RewardInfoPara& SetName(std::string value);
    RewardInfoPara& SetItemType(Config::ItemType value);
    RewardInfoPara& SetCount(std::string value);
    RewardInfoPara& SetQuality(int32_t value);
    RewardInfoPara& SetIcon(std::shared_ptr<engine::Sprite> value);
    RewardInfoPara& SetIconPath(std::string value);
    RewardInfoPara& SetIconAsset(Config::AssetReferenceSpriteAsset value);
    RewardInfoPara& SetExtraName(std::string value);
    RewardInfoPara& SetRewardDesc(std::string value);

    void Serialize(engine::save::Archive& ar);

private:
    std::string rewardName;
    Config::ItemType itemType = Config::ItemType::None;
    // A record whose maker sets no count stands for a single piece.
    std::string count = "1";
    int32_t quality = 0;
    // Setting a sprite directly leaves isIconAsset unchanged, and Serialize skips this field.
    std::shared_ptr<engine::Sprite> icon;
    std::string iconPath;
    Config::AssetReferenceSpriteAsset iconAsset;
    // False until SetIconAsset is called, so a new record refers to its path, which is still empty
    // at that point.
    bool isIconAsset = false;
    std::string extraName;
    std::string rewardDesc;
};

}  // namespace Halvoran
