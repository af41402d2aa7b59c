#pragma once
// Every character other than the player: the character model with a quality and the goods it offers
// in trade, which it rolls again when its cool-down runs out. A bare NpcLogic is what a save is read
// into; New() makes a character as generation starts it (first trade roll included).
#include <memory>

#include "config/model/ConfigEnums.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {

class ItemLogic;

class NpcLogic : public CharacterLogic {
public:
    NpcLogic() = default;
    ~NpcLogic() override;

    static std::shared_ptr<NpcLogic> New();

    Config::ItemQuality Quality() const { return quality; }
    void SetQuality(Config::ItemQuality v) { quality = v; }
    const std::shared_ptr<ItemLogic>& TransactionItem() const { return transactionItem; }
    // The dead offer nothing.
    void SetTransactionItem(std::shared_ptr<ItemLogic> v);
    float TransactionItemRefreshCD() const { return transactionItemRefreshCD; }
    void SetTransactionItemRefreshCD(float v) { transactionItemRefreshCD = v; }

    // Counts the trade cool-down down by year and rolls new goods when it runs out.
    void RefreshTransactionItem(float year);

    void Serialize(engine::save::Archive& ar) override;

protected:
    // The steps of a new character after the bare object exists (shared_from_this works here).
    virtual void InitNew();
    bool CanMeetTribulation() const override { return false; }

    template <typename T>
    static std::shared_ptr<T> MakeNew() {
        auto made = std::make_shared<T>();
        static_cast<NpcLogic&>(*made).InitNew();
        return made;
    }

private:
    // The goods of one roll; null when the rolled kind is not offered.
    static std::shared_ptr<ItemLogic> RollGoods();

    Config::ItemQuality quality = Config::ItemQuality::White;
    std::shared_ptr<ItemLogic> transactionItem;
    float transactionItemRefreshCD = 0;
};

}  // namespace Halvoran
