/*
 * Declares a list form, the row widget it fills itself with, and a small value that carries a
 * chosen character together with an event type. Rows are rebuilt by a coroutine, so the form keeps
 * the row pointers, the load handles and the bookkeeping of a running rebuild side by side as
 * members. The bookkeeping is shared state: one flag for a rebuild in progress, a run number that
 * tells a stale rebuild to stop, and a single pending request.
 */
#pragma once
// The social list: characters of the player's relationships as rows. Opened with a relationship group it
// lists that group; with RoamPartner the player picks a companion and starts roaming; with
// TransactionPartner a character that offers a trade item. A row's portrait opens the character window.
#include <any>
#include <functional>
#include <memory>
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
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;
class LocalizedText;
class PlayerItemSlot;

// None is the starting value in both SocialInfoChoosedPara and RelationshipInfo, so a new row or
// parameter carries no event until one is set.
enum class ChoosedEventType : int { None = 0, Roam = 1, Transaction = 2 };

// The setters return the object itself, so a parameter can be built in one expression:
// SocialInfoChoosedPara().SetCharacter(c).SetChoosedEventType(ChoosedEventType::Roam).
class SocialInfoChoosedPara {
public:
    std::shared_ptr<CharacterLogic> character;
    ChoosedEventType choosedEventType = ChoosedEventType::None;

    const std::shared_ptr<CharacterLogic>& Character() const { return character; }
    ChoosedEventType GetChoosedEventType() const { return choosedEventType; }
    // Takes the pointer by value and moves it in: a caller that passes its own copy keeps it, and
    // one that moves gives it up without touching the reference count.
    SocialInfoChoosedPara& SetCharacter(std::shared_ptr<CharacterLogic> c) {
        character = std::move(c);
        return *this;
    }
    SocialInfoChoosedPara& SetChoosedEventType(ChoosedEventType t) {
        choosedEventType = t;
        return *this;
    }
};

// One row of the list.
class RelationshipInfo : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Text* txtDeadTip = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::RectTransform* transLvBkg = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtRelationship = nullptr;
    engine::Text* txtFavorability = nullptr;
    engine::RectTransform* deadTip = nullptr;
    engine::Image* choosedRim = nullptr;
    engine::Button* btnChoosedRim = nullptr;
    engine::RectTransform* transTransactionItem = nullptr;
    PlayerItemSlot* playerItemSlot = nullptr;

    // Returns a reference to the row's own member; copy the pointer if it has to outlive the row.
    const std::shared_ptr<CharacterLogic>& CurLogic() const { return curLogic; }
    Config::RelationshipType Type() const { return type; }
    bool IsChoosed() const { return isChoosed; }
    ChoosedEventType GetChoosedEventType() const { return choosedEventType; }

    void Init(const std::shared_ptr<CharacterLogic>& c, Config::RelationshipType t, bool isTransaction);
    void RefreshInfo(bool isTransaction);
    void OnFavorability(float value);
    void SetChoosedRimState(bool shown);
    void SetChoosedRim(bool v);
    // Only stores the value; neither isChoosed nor the rim is touched here.
    void SetChoosedEventType(ChoosedEventType t) { choosedEventType = t; }
    // Lets go of favorLink and nothing else: the character, the relationship kind and the choice
    // flags stay as they were.
    void DropListeners() { favorLink.Drop(); }

private:
    std::shared_ptr<CharacterLogic> curLogic;
    Config::RelationshipType type = Config::RelationshipType::None;
    bool isChoosed = false;
    ChoosedEventType choosedEventType = ChoosedEventType::None;
    SignalLink favorLink;
};

class SocialInfo : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10080;
    static constexpr const char* kRowTemplate = "ui/RelationshipInfo.json";
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kRoamFavor = 5;
    static constexpr int kRoamPoints = 4;

    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::CanvasGroup* m_SocialInfoGroup = nullptr;
    engine::Text* m_InfoTitleText = nullptr;
    engine::RectTransform* m_InfoContentRect = nullptr;
    engine::RectTransform* m_RimRect = nullptr;
    engine::Button* m_GeneralBeginButton = nullptr;
    engine::RectTransform* m_GeneralBeginRect = nullptr;
    engine::RectTransform* m_ScrollViewRect = nullptr;
    engine::Text* m_GeneralBeginTextLocalizedText = nullptr;

    // This is the live vector, not a snapshot. BuildRows is a coroutine, so don't hold iterators
    // or row pointers from it across frames.
    const std::vector<RelationshipInfo*>& Infos() const { return infos; }
    const std::shared_ptr<CharacterLogic>& ChoosedCharacter() const { return choosedCharacter; }
    RelationshipGroup CurGroup() const { return curGroup; }
    // Whether a rebuild of the rows is under way.
    bool IsBuilding() const { return building; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Rebuilds the rows for the group; one rebuild at a time: a refresh arriving meanwhile runs after it.
    void RefreshPartner(const RelationshipGroup& group);
    void ClearInfo();
    void SetSpSocialInfoRelative(RelationshipGroup group, bool isInit);
    void SetGeneralBtnAction(RelationshipGroup group);
    void SetRoamRelative(bool state);
    void SetTransactionRelative(bool state);
    void SetRelationshipInfoState(bool state);
    void SetChoosedPartner(const SocialInfoChoosedPara& para);
    void OnCloseAc();
    void GoRoam();
    void OnTransactionBegin();
    void OnCloseButton();

private:
    // Takes the group by value, unlike RefreshPartner: a coroutine can outlive the caller's
    // variable, and a reference would then dangle after the first suspension.
    engine::Task<> BuildRows(RelationshipGroup group);

    // Raw pointers: clearing the vector destroys no row by itself.
    std::vector<RelationshipInfo*> infos;
    // Held as members so that the handles outlast the coroutine that obtained them.
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    std::shared_ptr<CharacterLogic> choosedCharacter;
    RelationshipGroup curGroup = RelationshipGroup::Relative;
    bool building = false;
    // Bumped by each rebuild and each closing: a rebuild that finds it changed stops.
    int buildRun = 0;
    // A single slot, not a queue: this flag and againGroup together can remember at most one
    // waiting request, however many arrive during a rebuild.
    bool refreshAgain = false;
    RelationshipGroup againGroup = RelationshipGroup::Relative;
    bool roamCloseAc = false;
};

}  // namespace Halvoran
