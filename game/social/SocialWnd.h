#pragma once
// The social window, one of the navigation bar's main windows: the player's portrait and name, five
// tiles of relationship groups with up to three portraits each, the roam, trade and card-battle entries
// and the relationship graph. A tile's click opens the social list for its group. It also owns the fixed
// table of which group each relationship kind belongs to.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"
#include "game/items/ItemEnumTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;
class RelationshipRole;
class RelationshipUI;

// A small portrait; dead characters are drawn grey.
class Head : public UIRoot {
public:
    engine::Image* head = nullptr;

    void Init();
    Head& SetScale(float s);
    Head& SetPos(engine::Vector3 p);
    Head& SetIcon(const std::shared_ptr<CharacterLogic>& character);
};

// One group tile of the window.
class RelationshipPart : public UIRoot {
public:
    static constexpr int kMaxHeads = 3;
    static constexpr const char* kHeadTemplate = "ui/Head.json";

    engine::Text* txtTitle = nullptr;
    engine::RectTransform* transHeadGroup = nullptr;
    engine::RectTransform* slSymbol = nullptr;
    engine::RectTransform* zanwu = nullptr;
    engine::Image* imgZanWu = nullptr;
    std::map<RelationshipGroup, std::vector<Head*>> memberHeadGroup;

    RelationshipGroup CurType() const { return curType; }
    void Init(RelationshipGroup type);
    // Rebuilds the portraits; a refresh that starts while one runs replaces it.
    engine::Task<> RefreshRelationshipGroupHead(RelationshipGroup type);
    // The characters a tile shows, the dead moved behind the living.
    static std::vector<std::shared_ptr<CharacterLogic>> GetRelationshipGroupByType(RelationshipGroup type);
    static void Insert(std::vector<std::shared_ptr<CharacterLogic>>& source,
                       const std::vector<std::shared_ptr<CharacterLogic>>* aim);
    void RefreshCount() {}
    // The portraits now shown, in order.
    const std::vector<Head*>& Heads() const;

private:
    void ClearHeads();

    RelationshipGroup curType = RelationshipGroup::Relative;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    int generation = 0;
};

class SocialWnd : public UIFormRoot {
public:
    static void RegisterType();
    // Kinds outside the table (None, Master, SectMate) count as relatives.
    static RelationshipGroup GetGroupByRelationship(Config::RelationshipType type);

    RelationshipPart* m_FriendPartRelationshipPart = nullptr;
    RelationshipPart* m_PartnerPartRelationshipPart = nullptr;
    RelationshipPart* m_ParentsPartRelationshipPart = nullptr;
    RelationshipPart* m_EnemyPartRelationshipPart = nullptr;
    RelationshipPart* m_RelativePartRelationshipPart = nullptr;
    engine::Image* m_SelfIconImage = nullptr;
    engine::Text* m_SelfNameText = nullptr;
    engine::Button* m_RoamEntryButton = nullptr;
    engine::Text* m_CountInfoText = nullptr;
    engine::Text* m_RefreshTimeText = nullptr;
    engine::Button* m_TransactionButton = nullptr;
    engine::Button* m_BattleFieldEntryButton = nullptr;
    // The relationship graph: its entry, its panel with the close button and the centre.
    engine::Button* m_GraphEntryButton = nullptr;
    engine::RectTransform* m_GraphRect = nullptr;
    engine::Button* m_GraphCloseButton = nullptr;
    RelationshipRole* m_GraphRole = nullptr;

    RelationshipGroup ClickRelationGroup() const { return clickRelationGroup; }
    void SetClickRelationGroup(RelationshipGroup g) { clickRelationGroup = g; }
    std::vector<RelationshipUI*>& Enemies() { return enemies; }
    std::vector<RelationshipPart*> Parts() const;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ShowRelationshipInfo(const RelationshipGroup& type);
    void RefreshRelationshipGroupHead();
    void RefreshGroupCount();
    void ShowRelationshipView();
    void OnCanRoamTime(float count);
    void OnCanRoamTimeCD(float cd);
    void ShowGraph(bool shown);

private:
    void OnRoamEntry();
    void OnTransaction();
    void OnBattleField();

    std::vector<RelationshipUI*> enemies;
    SignalLink roamLink;
    SignalLink roamCdLink;
    RelationshipGroup clickRelationGroup = RelationshipGroup::Parents;
};

}  // namespace Halvoran
