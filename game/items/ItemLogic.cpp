/*
 * Supplies the default behaviour that item kinds inherit: filling an item from its configuration
 * row, using up its count, finding that row again and showing its icon. Init copies the row's text
 * and starts an asynchronous icon load, so the icon can still be null for a while afterwards. The
 * row itself is not kept; GetCurItemData looks it up again from type and id, and both Load and
 * SetIconHelp depend on that, so these two fields must be right before either is called. Checked
 * casts to derived classes pick the cases that type alone cannot settle.
 */
#include "game/items/ItemLogic.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ItemData.h"
#include "config/tables/CardItemData.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/RewardBoxData.h"
#include "config/tables/TalentItemData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/resources/ResMgr.h"
#include "game/cards/CardLogic.h"
#include "game/common/GameText.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {

namespace {

// Falls back to the raw type name when demangling fails. The result is copied into a string before
// the buffer is released, because __cxa_demangle allocates it with malloc; freeing null is
// harmless.
std::string Demangle(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return text;
}

}  // namespace

// The suffix is added to a copy on each read, so the stored description stays plain and repeated
// calls do not pile up suffixes.
std::string ItemLogic::Description() const {
    auto* equip = dynamic_cast<const EquipItemLogic*>(this);
    if (equip && equip->HasTriggerSpEffect())
        return description + GameText::GS("[ItemLogic.fbb466978609014a9ae33cbb2d70f2f5]");
    return description;
}

std::string ItemLogic::GetName() const {
    return name;
}

// Leaves count, type and quality alone, so they must be set separately.
void ItemLogic::Init(const Config::ItemData& data) {
    id = data.Id;
    name = data.Name;
    description = data.Description;
    LoadIcon(data.IconAsset);
    // Rolled once per Init, between 0.85 and 1.15, and saved with the item, so a reload keeps the
    // same roll.
    evaHelpValue = engine::Random::Range(0.85f, 1.15f);
    isOnSale = false;
    isBatchAbandonChoosed = false;
    canTransaction = false;
    isOnTransaction = false;
    belongs = ItemBelongCharacter::Player;
}

float ItemLogic::GetEvalutionValue(bool) {
    return 1;
}

// Takes one from the stack with no lower bound: a count of 1 becomes 0, and another call would
// make it -1.
void ItemLogic::Use() {
    --count;
}

engine::Task<> ItemLogic::Use(bool) {
    --count;
    co_return;
}

void ItemLogic::LoadIcon(const Config::AssetReferenceSpriteAsset& asset) {
    if (!asset.RuntimeKeyIsValid() || asset.AssetGUID().empty()) return;
    auto handle = engine::Content::LoadAssetAsync<engine::Sprite>(asset.AssetGUID());
    std::weak_ptr<const bool> alive = alive_;
    // The load may finish after the item is destroyed, so the callback tests the weak token before
    // it touches any member. A failed or empty result leaves the current icon in place.
    handle.OnCompleted(
        [this, alive](const engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>& done) {
            if (alive.expired() || !done.IsValid()) return;
            if (const std::shared_ptr<engine::Sprite>& sprite = done.Result()) icon = sprite;
        });
}

void ItemLogic::Load() {
    // Icons are never saved: the row's icon comes back as at Init.
    if (icon) return;
    if (std::shared_ptr<const Config::ItemData> row = GetCurItemData()) LoadIcon(row->IconAsset);
}

std::string ItemLogic::GetQualityDesc() {
    return ItemEnum::GetItemQualityName(quality);
}

std::string ItemLogic::GetDescription() {
    return Description();
}

// Empties the whole stack at once; the object itself lives on until its owners release it.
void ItemLogic::Abandon() {
    count = 0;
}

float ItemLogic::GetEvalutionArrorValue() {
    return 0;
}

std::shared_ptr<const Config::ItemData> ItemLogic::GetCurItemData() const {
    switch (type) {
        case Config::ItemType::Box:
            return ConfigDataMgr::GetRewardBoxDataById(id);
        case Config::ItemType::Herb:
            return ConfigDataMgr::GetHerbDataById(id);
        case Config::ItemType::Elixir:
            return ConfigDataMgr::GetElixirDataById(id);
        case Config::ItemType::Equip: {
            // Equipment is spread over two tables, and only the derived class knows which one
            // holds this id. An item typed as Equip that is not an EquipItemLogic gets null.
            auto* equip = dynamic_cast<const EquipItemLogic*>(this);
            if (!equip) return nullptr;
            if (equip->IsSuperEquip()) return ConfigDataMgr::GetSuperEquipById(id);
            return ConfigDataMgr::GetEquipDataById(id);
        }
        case Config::ItemType::Material:
            return ConfigDataMgr::GetMaterialById(id);
        case Config::ItemType::Fish:
            return ConfigDataMgr::GetFishDataById(id);
        case Config::ItemType::Card:
            return ConfigDataMgr::GetAimCardDataById(id);
        default:
            return nullptr;
    }
}

// Named sprites are tried first, then the row's icon. The callback is handed on only in the row
// case; the other branches and early returns drop it, so callers cannot rely on it running.
void ItemLogic::SetIconHelp(engine::Image* img, std::function<void()> cb) {
    try {
        ResMgr* res = ResMgr::Instance();
        if (!res) return;
        if (auto* xinfa = dynamic_cast<XinfaLogic*>(this)) {
            // Icon id 12 with last number 3 asks for "Xinfa_12_3".
            res->SetSpriteHelp(img, "Xinfa_" + std::to_string(xinfa->IconId()) + "_" +
                                        std::to_string(xinfa->GetIconLastNum()));
            return;
        }
        if (dynamic_cast<SamsaraLogic*>(this)) {
            res->SetSpriteHelp(img, std::string("SamsaraBook"));
            return;
        }
        if (auto* card = dynamic_cast<CardLogic*>(this)) {
            res->SetSpriteHelp(img, card->RoleIamgePath());
            return;
        }
        // A talent has no item-table row: its icon is named by its own talent row.
        std::shared_ptr<const Config::ItemData> data =
            dynamic_cast<TalentItemLogic*>(this) ? ConfigDataMgr::GetTalentById(id) : GetCurItemData();
        if (!data || data->IconAsset.AssetGUID().empty()) return;
        res->SetSpriteHelp(img, &data->IconAsset, std::move(cb));
    } catch (const std::exception& e) {
        engine::Log::Error("ItemLogic.SetIconHelp " + std::to_string(id) + ": " + e.what());
    }
}

ItemLogic& ItemLogic::SetIsNewGetFromAuction(bool value) {
    isNewGetFromAuction = value;
    return *this;
}

// Logs the item's id and both type names first, since bad_cast carries none of them. The chained
// setters cast before they assign, so a failed call leaves the field unchanged.
void ItemLogic::ThrowNotA(const char* operation, const std::type_info& wanted) const {
    engine::Log::Error(std::string("ItemLogic.") + operation + ": item " + std::to_string(id) + " is a " +
                       Demangle(typeid(*this)) + ", not a " + Demangle(wanted));
    throw std::bad_cast();
}

void ItemLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("name", name);
    ar.Field("description", description);
    ar.Field("count", count);
    ar.Field("type", type);
    ar.Field("quality", quality);
    ar.Field("evaHelpValue", evaHelpValue);
    ar.Field("isOnSale", isOnSale);
    ar.Field("isBatchAbandonChoosed", isBatchAbandonChoosed);
    ar.Field("isBatchSale", isBatchSale);
    ar.Field("canTransaction", canTransaction);
    ar.Field("belongs", belongs);
    ar.Field("isOnTransaction", isOnTransaction);
    ar.Field("isNewGetFromAuction", isNewGetFromAuction);
    ar.Field("canCastArrorCount", canCastArrorCount);
    ar.Field("realCastArrorCount", realCastArrorCount);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ItemLogic, "ItemLogic")
