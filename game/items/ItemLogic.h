#pragma once
// The shared model of almost every countable or ownable game object: bag items and also skills, sects,
// cards, fish and talents share its identity, naming, icon, count and use protocol. Saved with its plain
// fields; the icon is never saved and comes back through Init or SetIconHelp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/items/ItemBelongCharacter.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
class AssetReferenceSpriteAsset;
class ItemData;
enum class ItemType : int;
enum class ItemQuality : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class ItemLogic : public std::enable_shared_from_this<ItemLogic> {
public:
    ItemLogic() = default;
    virtual ~ItemLogic() = default;

    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    std::string Name() const { return GetName(); }
    void SetName(std::string value) { name = std::move(value); }
    // The stored description, with the triggered-effect suffix for an equipment whose effect fired.
    std::string Description() const;
    void SetDescription(std::string value) { description = std::move(value); }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    void SetIcon(std::shared_ptr<engine::Sprite> value) { icon = std::move(value); }
    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }
    Config::ItemType Type() const { return type; }
    void SetType(Config::ItemType value) { type = value; }
    Config::ItemQuality Quality() const { return quality; }
    void SetQuality(Config::ItemQuality value) { quality = value; }
    float EvaHelpValue() const { return evaHelpValue; }
    void SetEvaHelpValue(float value) { evaHelpValue = value; }
    bool IsOnSale() const { return isOnSale; }
    void SetIsOnSale(bool value) { isOnSale = value; }
    bool IsBatchAbandonChoosed() const { return isBatchAbandonChoosed; }
    void SetIsBatchAbandonChoosed(bool value) { isBatchAbandonChoosed = value; }
    bool IsBatchSale() const { return isBatchSale; }
    void SetIsBatchSale(bool value) { isBatchSale = value; }
    bool CanTransaction() const { return canTransaction; }
    void SetCanTransaction(bool value) { canTransaction = value; }
    ItemBelongCharacter Belongs() const { return belongs; }
    bool IsOnTransaction() const { return isOnTransaction; }
    bool IsNewGetFromAuction() const { return isNewGetFromAuction; }
    int32_t CanCastArrorCount() const { return canCastArrorCount; }
    void SetCanCastArrorCount(int32_t value) { canCastArrorCount = value; }
    int32_t RealCastArrorCount() const { return realCastArrorCount; }
    void SetRealCastArrorCount(int32_t value) { realCastArrorCount = value; }

    virtual std::string GetName() const;
    virtual void Init(const Config::ItemData& data);
    // Worth in money, or in sect contribution when isCon.
    virtual float GetEvalutionValue(bool isCon);
    virtual void Use();
    virtual engine::Task<> Use(bool isBatchUse);
    // Rebuilds after a load what saves do not keep; here the icon of the item's row.
    virtual void Load();
    virtual std::string GetQualityDesc();
    virtual std::string GetDescription();
    virtual void Abandon();
    // Arrows the item is worth when cast.
    virtual float GetEvalutionArrorValue();

    // The configuration row of this item by type and id; null for kinds without a row.
    std::shared_ptr<const Config::ItemData> GetCurItemData() const;
    // Shows the icon in img through the shared sprite cache, then runs cb (where the kind calls it).
    void SetIconHelp(engine::Image* img, std::function<void()> cb);

    ItemLogic& SetIsNewGetFromAuction(bool value);
    // Chained setters returning this item as T; std::bad_cast (logged) when it is not a T.
    template <typename T>
    T& SetBelongs(ItemBelongCharacter value) {
        T& self = As<T>("SetBelongs");
        belongs = value;
        return self;
    }
    template <typename T>
    T& SetIsOnTransaction(bool value) {
        T& self = As<T>("SetIsOnTransaction");
        isOnTransaction = value;
        return self;
    }

    virtual void Serialize(engine::save::Archive& ar);

protected:
    int32_t id = 0;
    std::string name;
    std::string description;
    std::shared_ptr<engine::Sprite> icon;
    int32_t count = 1;
    Config::ItemType type{};
    Config::ItemQuality quality{};
    float evaHelpValue = 0;
    bool isOnSale = false;
    bool isBatchAbandonChoosed = false;
    bool isBatchSale = false;
    bool canTransaction = false;
    ItemBelongCharacter belongs = ItemBelongCharacter::Player;
    bool isOnTransaction = false;
    bool isNewGetFromAuction = false;
    int32_t canCastArrorCount = 0;
    int32_t realCastArrorCount = 0;

    // Starts loading the sprite into icon; nothing for an empty reference.
    void LoadIcon(const Config::AssetReferenceSpriteAsset& asset);

private:
    template <typename T>
    T& As(const char* operation) {
        if (T* self = dynamic_cast<T*>(this)) return *self;
        ThrowNotA(operation, typeid(T));
    }
    [[noreturn]] void ThrowNotA(const char* operation, const std::type_info& wanted) const;
    // Expires with the item, so an icon arriving after it is gone is dropped.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Halvoran
