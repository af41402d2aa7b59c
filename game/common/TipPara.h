#pragma once
// What a feature posts to the toast form as "TipPanelShowTip": the tip kind and what that kind shows.
// Filled by chained setters; a para with only its text is a 1.2 s floating toast also written to the notes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvoran {

class AuctionOverPara;
class CharacterLogic;
class EventItemLogic;
class MissionLogic;
class PetLogic;

enum class TipType : int32_t {
    Normal = 0,
    News = 1,
    Confirm = 2,
    Choose = 3,
    Mission = 4,
    Relationship = 5,
    GetPet = 6,
    AuctionOver = 7,
    Death = 8,
};

class TipPara {
public:
    TipPara();

    TipType type = TipType::Normal;
    std::string info;
    float dura = 1.2f;
    std::function<void()> finishAction;
    std::shared_ptr<EventItemLogic> logic;
    std::string title;
    std::shared_ptr<MissionLogic> mission;
    bool needNote = true;
    bool needClick = false;
    std::shared_ptr<CharacterLogic> curCharacterLogic;
    std::vector<std::shared_ptr<PetLogic>> curPetLogics;
    bool needNoteYears = true;
    std::shared_ptr<AuctionOverPara> auctionOver;
    std::function<void()> closeAction;
    std::function<void()> CloseAction;

    TipPara& SetTipType(TipType value);
    TipPara& SetInfo(std::string value);
    TipPara& SetDuration(float value);
    TipPara& SetFinishAction(std::function<void()> value);
    TipPara& SetEventLogic(std::shared_ptr<EventItemLogic> value);
    TipPara& SetMission(std::shared_ptr<MissionLogic> value);
    TipPara& SetNeedNote(bool value);
    TipPara& SetNeedClick(bool value);
    TipPara& SetCharacter(std::shared_ptr<CharacterLogic> value);
    TipPara& SetPet(std::vector<std::shared_ptr<PetLogic>> value);
    TipPara& SetNeedNoteYear(bool value);
    TipPara& SetAuctionOverPara(std::shared_ptr<AuctionOverPara> value);
    // Run when a relationship card closes.
    TipPara& SetRoamCallBack(std::function<void()> value);
};

}  // namespace Halvoran
