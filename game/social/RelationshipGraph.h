#pragma once
// The relationship graph: a centre portrait, slots fixed to one relationship kind each, and between the
// centre and each slot a polyline of four connector nodes joined by segments, the third labelled with the
// relationship's name. A slot's click opens the character window for its character.
#include <map>
#include <memory>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class RelationshipLine : public UIRoot {
public:
    engine::Text* txtRelationship = nullptr;
    engine::Image* imgRealLine = nullptr;
    engine::RectTransform* rim = nullptr;

    void Init();
    // The label shows the kind's name; -1 hides it.
    void RefreshInfo(int type);
    void SetRealLine(engine::Transform* start, engine::Transform* end);
};

class LineNode : public UIRoot {
public:
    static constexpr const char* kLineTemplate = "ui/Line.json";

    RelationshipLine* line = nullptr;

    engine::Task<> Init(int index, Config::RelationshipType type, engine::Transform* preNode);

private:
    engine::AsyncOperationHandle<engine::GameObject*> handle;
};

class RelationshipUI : public UIRoot {
public:
    Config::RelationshipType relationshipType = Config::RelationshipType::Friend;
    engine::Text* txtName = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;

    bool HasRole() const { return hasRole; }
    bool IsInited() const { return isInited; }
    const std::shared_ptr<CharacterLogic>& CurCharacter() const { return curCharacter; }

    void InitComponent();
    void RefreshInfo(const std::shared_ptr<CharacterLogic>& ch);
    engine::Routine RefreshTalkTimes();
    void DropListeners() { talkLink.Drop(); }

private:
    std::shared_ptr<CharacterLogic> curCharacter;
    bool hasRole = false;
    bool isInited = false;
    SignalLink talkLink;
};

class RelationshipRole : public UIRoot {
public:
    static constexpr const char* kNodeTemplate = "ui/LineNode.json";
    static constexpr int kNodes = 4;

    engine::Image* selfIcon = nullptr;

    const std::shared_ptr<CharacterLogic>& Logic() const { return logic; }
    std::map<Config::RelationshipType, std::vector<RelationshipUI*>>& RelationshipUis() {
        return relationshipUis;
    }

    void Init(const std::shared_ptr<CharacterLogic>& ch);
    void RefreshInfo(const std::shared_ptr<CharacterLogic>& ch);
    engine::Task<> SpawnNodes(RelationshipUI* ui);
    void RefreshRelationship(const std::shared_ptr<CharacterLogic>&) {}
    // Every slot lets go of the character it listens to.
    void DropListeners();
    // Where node i of a slot goes, by the centre's and the slot's anchored positions.
    static engine::Vector2 NodePosition(int index, engine::Vector2 centre, engine::Vector2 slot);

private:
    std::shared_ptr<CharacterLogic> logic;
    std::map<Config::RelationshipType, std::vector<RelationshipUI*>> relationshipUis;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
};

}  // namespace Halvoran
