#pragma once
// One named holder of a sect post: an NPC the player can challenge for the post. Holders are drawn anew
// whenever the member counts change and are saved with the sect.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/SectEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SectPositionData;
}

namespace Halvoran {

class CharacterLogic;

class SectPositionLogic {
public:
    SectPositionLogic() = default;
    virtual ~SectPositionLogic() = default;

    Config::SectPosition SectPosition() const { return sectPosition; }
    void SetSectPosition(Config::SectPosition v) { sectPosition = v; }
    int32_t MinHighLv() const { return minHighLv; }
    void SetMinHighLv(int32_t v) { minHighLv = v; }
    int32_t MaxHighLv() const { return maxHighLv; }
    void SetMaxHighLv(int32_t v) { maxHighLv = v; }
    double ChallengeNeed() const { return challengeNeed; }
    void SetChallengeNeed(double v) { challengeNeed = v; }
    int32_t CurHighLv() const { return curHighLv; }
    void SetCurHighLv(int32_t v) { curHighLv = v; }
    // Last name followed by first name; the stored name is not used.
    std::string Name() const { return lastName + firstName; }
    const std::string& FirstName() const { return firstName; }
    void SetFirstName(std::string v) { firstName = std::move(v); }
    const std::string& LastName() const { return lastName; }
    void SetLastName(std::string v) { lastName = std::move(v); }
    bool IsPlayer() const { return isPlayer; }
    void SetIsPlayer(bool v) { isPlayer = v; }
    int32_t ProfessionId() const { return professionId; }
    void SetProfessionId(int32_t v) { professionId = v; }
    int32_t Sex() const { return sex; }
    void SetSex(int32_t v) { sex = v; }
    int32_t HeadNum() const { return headNum; }
    void SetHeadNum(int32_t v) { headNum = v; }

    // A generated holder whose level follows the sect's join requirement.
    void Init(Config::SectPosition post, int32_t lowLimit);
    void Init(const Config::SectPositionData& data);
    int32_t GetHighLv() const;
    int32_t GetHighLvByLowLimit(int32_t limit) const;
    void Refresh();
    // A fighting character of this holder in the player's sect; null (and an error line) without a
    // sect-mate template.
    std::shared_ptr<CharacterLogic> GetCharacter() const;

    virtual void Serialize(engine::save::Archive& ar);

private:
    void RollLooks();

    Config::SectPosition sectPosition = Config::SectPosition::Waimen;
    int32_t minHighLv = 0;
    int32_t maxHighLv = 0;
    double challengeNeed = 0;
    int32_t curHighLv = 0;
    std::string name;
    std::string firstName;
    std::string lastName;
    bool isPlayer = false;
    int32_t professionId = 0;
    int32_t sex = 0;
    int32_t headNum = 0;
};

}  // namespace Halvoran
