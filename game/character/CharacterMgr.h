#pragma once
// Makes every non-player character from a character template (sex, stand point, level near the
// player's, quality, cloud level, name, portrait, birth talent, profession, starting attributes, sect)
// and links characters by relationships, announcing the link and, for a new friend of the player,
// perhaps adding its card to the account's collection. It holds no state: the operations are static
// and Instance() is there for callers that reach managers that way.
#include <functional>
#include <map>
#include <memory>

#include "config/model/ConfigEnums.h"
#include "config/tables/RelationshipType.h"
#include "framework/core/MonoSingleton.h"

namespace Halvoran::Config {
struct CharacterTemplateData;
enum class ElementType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class CharacterLogic;
class NpcLogic;

class CharacterMgr : public MonoSingleton<CharacterMgr> {
public:
    // Enemy makes an EnemyLogic, any other kind (None too) a PartnerLogic; high below 0 asks for a
    // level near the player's. professionId is not read: the profession is always drawn.
    static std::shared_ptr<NpcLogic> SpawnCharacter(Config::RelationshipType type,
                                                    const Config::CharacterTemplateData& data, int high,
                                                    int professionId);
    // The same for the template with that id; null (and an error line) when there is none.
    static std::shared_ptr<NpcLogic> SpawnCharacter(Config::RelationshipType type, int templateId, int high);
    // A portrait number of the account's portraits, never one reserved for a special role, never 32
    // for a woman or a mother; 0 (and an error line) when every number is excluded.
    static int GetRandomNormalCharacterNum(Config::RelationshipType type, Config::SexType sexType);
    // A profession (the row of professionId, else a weighted draw) and the starting attributes.
    static void SetCharacterAttr(CharacterLogic& c, int professionId);
    // A newly rolled sect when the character has none.
    static void SetSectHelp(CharacterLogic& c);
    // Links add into aim's relationships as type; nothing when either is missing.
    static void AddRelationship(const std::shared_ptr<CharacterLogic>& add,
                                const std::shared_ptr<CharacterLogic>& aim, Config::RelationshipType type,
                                bool showTip, std::function<void()> roamEventCallBack, bool isNewSave);
    // One starting attribute of Atk, Hp or LifeTime; value below 0 draws it from the table.
    static void SetInitialAttrHelp(Config::AttributeType type, CharacterLogic& c, double value);
    // One rolled speed (ExpIncSpeed, LifeTimeIncSpeed) by the character's quality and level.
    static void SetEntryAttrHelp(Config::AttributeType type, CharacterLogic& c, bool isPer);
    // Lifetime, HP and attack from the starting values and the level.
    static void SetAttrByLv(CharacterLogic& c);
    static void SetInitialEle(CharacterLogic& c, int ele, double value);
    static Config::AttributeType GetAttrTypeByEleType(int ele);
    // One main element of 11 to 20, the others shared out of a pool of 30.
    static std::map<Config::ElementType, int> GetInitialEleValue();
    // After a change of relationships: refreshes the social window's list or its group heads, when it
    // is open.
    static void RefreshSocialWnd();
    // The tips of a card given to a life whose creation is not over wait for the creation to end: shown
    // at once they would lie over the creation form. A new life's set-up begins the wait, the creation's
    // last step ends it; the tips then show once nothing covers the screen (ShowHeldCreationTips does
    // nothing while a life is in creation).
    static void BeginCreation(const std::shared_ptr<CharacterLogic>& player);
    static void EndCreation();
    static void ShowHeldCreationTips();
    static std::size_t HeldCreationTipCount();
    static Config::RelationshipType GetRelationshipType() { return Config::RelationshipType::Friend; }
    // The experience speed a character of quality q at level L rolls, before the random factor; capped
    // at the largest single-precision number so that no attribute becomes infinite.
    static double ExpSpeedBase(int q, int level);
    // 2^level x value, capped like the experience speed.
    static double LevelGrowth(int level, double value);
};

}  // namespace Halvoran
