#pragma once
// One attribute row of the character window: a name and a value of the shown character by the row's
// kind (an attribute, the sect, a stand point, favour as hearts, or a derived figure: money, lifetime
// growth and lifetime limit). Lifetime and money rows follow the character while they show it.
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

enum class InfoType : int { Attr = 0, Sect = 1, StandPoint = 2, Favorability = 3, HighLv = 4, Other = 5 };
enum class OtherInfoType : int { Coin = 0, LifeAdd = 1, LifeLimit = 2, ExpAdd = 3 };

class AttrInfo : public UIRoot {
public:
    static constexpr const char* kHeartTemplate = "ui/HeartPart.json";

    engine::Image* icon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Image* valueBkg = nullptr;
    engine::Button* btnVisit = nullptr;
    engine::RectTransform* imgValueSView = nullptr;
    engine::RectTransform* imgValueContent = nullptr;

    InfoType CurInfoType() const { return curInfoType; }
    void SetCurInfoType(InfoType v) { curInfoType = v; }
    Config::AttributeType AttrType() const { return attrType; }
    void SetAttrType(Config::AttributeType v) { attrType = v; }
    ::Halvoran::OtherInfoType OtherInfoType() const { return otherInfoType; }
    void SetOtherInfoType(::Halvoran::OtherInfoType v) { otherInfoType = v; }
    int StandPointIndex() const { return standPointIndex; }
    void SetStandPointIndex(int v) { standPointIndex = v; }
    const std::shared_ptr<CharacterLogic>& CurCharacter() const { return curCharacter; }
    void SetCurCharacter(std::shared_ptr<CharacterLogic> v) { curCharacter = std::move(v); }
    const std::vector<engine::GameObject*>& Values() const { return values; }

    // Sum of the percent cells of one attribute over the entry, event, buff and equipment stores.
    static double GetTotalValueOfCharacter(const CharacterLogic& c, Config::AttributeType type);
    // "+" and the value rounded down from 0 up; below 0 the value rounded up, with its own minus.
    static std::string AddPlusSymbol(double value);
    // Two decimals and "%", "+" in front from 0 up.
    static std::string PercentForm(double value);
    // 1.414 to the body level for the player, 2 to (level - 1) for anyone else; at least 1.
    static float LifeGrowth(const CharacterLogic& c);

    void Init(const std::shared_ptr<CharacterLogic>& character, InfoType info, Config::AttributeType attr,
              ::Halvoran::OtherInfoType other, int standPoint);
    void RefreshInfo(const std::shared_ptr<CharacterLogic>& character);
    void SetHeartPart(float value);
    void OnLife(double value);
    // The lifetime and money subscriptions; the window drops them before it shows another character.
    void DropListeners();

protected:
    void OnDestroy() override;

private:
    engine::Task<> SpawnHearts(int count, int generation);
    void ClearHearts();

    Config::AttributeType attrType = Config::AttributeType::Atk;
    InfoType curInfoType = InfoType::Attr;
    std::vector<engine::GameObject*> values;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> heartHandles;
    int heartGeneration = 0;
    ::Halvoran::OtherInfoType otherInfoType = ::Halvoran::OtherInfoType::Coin;
    int standPointIndex = 0;
    std::shared_ptr<CharacterLogic> curCharacter;
    SignalLink lifeLink;
    SignalLink moneyLink;
};

}  // namespace Halvoran
