/*
 * Builds tip messages by chained calls: a setter stores its argument in a field and returns the
 * same object, so a sender can configure a temporary and post it in one expression. The setters
 * are independent, so their order is free and a repeated call replaces the earlier value.
 */
#include "game/common/TipPara.h"

#include "game/common/AuctionOverPara.h"

namespace Halvoran {

// Each tip starts with its own summary object, so auctionOver is non-null until SetAuctionOverPara
// replaces it. The header only forward-declares that type, so the construction has to live here.
TipPara::TipPara() : auctionOver(std::make_shared<AuctionOverPara>()) {}

TipPara& TipPara::SetTipType(TipType value) {
    type = value;
    return *this;
}
TipPara& TipPara::SetInfo(std::string value) {
    info = std::move(value);
    return *this;
}
TipPara& TipPara::SetDuration(float value) {
    dura = value;
    return *this;
}
TipPara& TipPara::SetFinishAction(std::function<void()> value) {
    finishAction = std::move(value);
    return *this;
}
TipPara& TipPara::SetEventLogic(std::shared_ptr<EventItemLogic> value) {
    logic = std::move(value);
    return *this;
}
TipPara& TipPara::SetMission(std::shared_ptr<MissionLogic> value) {
    mission = std::move(value);
    return *this;
}
TipPara& TipPara::SetNeedNote(bool value) {
    needNote = value;
    return *this;
}
TipPara& TipPara::SetNeedClick(bool value) {
    needClick = value;
    return *this;
}
TipPara& TipPara::SetCharacter(std::shared_ptr<CharacterLogic> value) {
    curCharacterLogic = std::move(value);
    return *this;
}
TipPara& TipPara::SetPet(std::vector<std::shared_ptr<PetLogic>> value) {
    curPetLogics = std::move(value);
    return *this;
}
TipPara& TipPara::SetNeedNoteYear(bool value) {
    needNoteYears = value;
    return *this;
}
TipPara& TipPara::SetAuctionOverPara(std::shared_ptr<AuctionOverPara> value) {
    auctionOver = std::move(value);
    return *this;
}
TipPara& TipPara::SetRoamCallBack(std::function<void()> value) {
    CloseAction = std::move(value);
    return *this;
}

}  // namespace Halvoran
