/*
 * Describes one form that shows either the player or another character and turns button clicks
 * into changes on that character. The widget pointers are plain public fields that start out null,
 * while the state lives in the private fields at the end. The interaction handlers read
 * curCharacter, check whether it can do what was asked, then show a toast, open another form, or
 * ask for confirmation before changing the relationship lists. Answers to those questions come
 * later, so they run through Guarded and work on a copy of the character taken when the question
 * was asked.
 */
#pragma once
// The character window: the player or another character with portrait, name, realm, sect, renown,
// experience and its yearly gain, lifetime and a column of attribute rows. For the player it also shows
// the super-equipment buttons and the stand-point rows; for another character the favour band and three
// pages of interaction buttons (talk, gifts, dual cultivation, fights, stealing, discussing the Dao and
// the four contract relationships). While it is open random events and the practice gain of clicks stop.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/character/AttrInfo.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Halvoran {

class AttrDescPanel;
class EquipItemLogic;
class CharacterLogic;
class ElementInfo;
class HasSameAttrItemLogic;
class OtherAttr;
class PartnerLogic;
class PlayerLogic;
class Shenqi;
class TalentInfoPanel;
class TalentItemLogic;
class TalentTag;

class AttributeWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    // Ten above kSortingOrder, so the bag lies over this window while a gift is being chosen;
    // OnGift posts it.
    static constexpr int kBagAboveOrder = 10110;
    // Ninety below kSortingOrder, which puts the bag back under this window; OnMask posts it just
    // before hiding the bag.
    static constexpr int kBagBelowOrder = 10010;
    // Length of one fade. ChangePage runs a fade-out and then a fade-in, so a full page change
    // takes 0.5 + 0.5 = 1 second.
    static constexpr float kPageFadeSeconds = 0.5f;
    // Lowest favour at which a contract can be formed. The bound is inclusive: 10 is enough, 9.5
    // is refused.
    static constexpr float kRelationFavor = 10;
    // Favour has to be strictly below this for the deadly look of the fight button: -10 still
    // shows the ordinary challenge, -11 the deadly one.
    static constexpr float kFightFavor = -10;
    // Money taken for mourning a dead character. A player with exactly 50 can pay and is left with
    // 0.
    static constexpr double kMournCost = 50;
    // Cooldown written to the player after a confirmed dual cultivation; OnShuangxiu refuses for
    // as long as the value is above zero.
    static constexpr float kShuangXiuCd = 100;
    // Factor applied to the life time of both sides, so it is the share that stays and not the
    // share that is lost: 200 becomes 60.
    static constexpr float kShuangXiuLifeRate = 0.3f;
    static constexpr const char* kRowTemplate = "ui/AttrInfo.json";
    static constexpr const char* kShenqiTemplate = "ui/Shenqi.json";
    static constexpr const char* kTalentTagTemplate = "ui/TalentTag.json";
    static constexpr const char* kTalentInfoTemplate = "ui/TalentInfoPanel.json";

    static void RegisterType();
    // The death text at the index, or nothing when there is none there.
    static std::string DeathText(int index);

    // ---- player header ----
    engine::RectTransform* m_PlayerRect = nullptr;
    engine::Image* m_PlayerRoleImage = nullptr;
    engine::Text* m_LvText = nullptr;
    engine::Text* m_PlayerNameText = nullptr;
    engine::Text* m_PSectNameText = nullptr;
    engine::Text* m_TotalLifeValueText = nullptr;
    engine::RectTransform* m_TalentShowRect = nullptr;
    // ---- other header ----
    engine::RectTransform* m_OtherRect = nullptr;
    engine::Image* m_OtherRoleBkgImage = nullptr;
    engine::Image* m_OtherRoleImage = nullptr;
    engine::Text* m_OtherLvText = nullptr;
    engine::Text* m_OSectNameText = nullptr;
    engine::Text* m_FavValueText = nullptr;
    engine::RectTransform* m_OtherNamePartRect = nullptr;
    engine::Text* m_OtherNameText = nullptr;
    engine::Text* m_SexIconTipText = nullptr;
    engine::RectTransform* m_PartnerNamePartRect = nullptr;
    engine::Text* m_PartnerNameText = nullptr;
    engine::Text* m_PartnerSexIconTipText = nullptr;
    // ---- common ----
    engine::Button* m_ReturnButton = nullptr;
    engine::Text* m_RenownText = nullptr;
    engine::RectTransform* m_MaskRect = nullptr;
    engine::Button* m_MaskButton = nullptr;
    engine::RectTransform* m_TalentInfoRect = nullptr;
    engine::RectTransform* m_AttrDescPanelRect = nullptr;
    AttrDescPanel* m_AttrDescPanelWidget = nullptr;
    engine::Image* m_AttrDescRimImage = nullptr;
    engine::Button* m_AttrDescPanelMaskButton = nullptr;
    engine::Button* m_AttrDescIconButton = nullptr;
    // ---- experience ----
    engine::RectTransform* m_ExpRect = nullptr;
    engine::RectTransform* m_PlayerExpDetailRect = nullptr;
    engine::Text* m_PExpValueText = nullptr;
    engine::RectTransform* m_PlayerAutoAddRect = nullptr;
    engine::Text* m_PExpAutoAddValueText = nullptr;
    engine::RectTransform* m_UnitTipRect = nullptr;
    engine::RectTransform* m_DeathDesRect = nullptr;
    engine::Text* m_DeathDesText = nullptr;
    // ---- attribute rows ----
    engine::RectTransform* m_AttrRect = nullptr;
    engine::ScrollRect* m_PlayerAttrScrollRect = nullptr;
    engine::RectTransform* m_PlayerAttrContentRect = nullptr;
    engine::RectTransform* m_OtherAttributeRect = nullptr;
    engine::RectTransform* m_OtherAttrRect = nullptr;
    engine::ScrollRect* m_OtherAttrScrollRect = nullptr;
    engine::RectTransform* m_OtherAttrContentRect = nullptr;
    // ---- super equipment ----
    engine::RectTransform* m_ShenqiRect = nullptr;
    engine::RectTransform* m_ShenqiContentRect = nullptr;
    engine::Button* m_ShenqiDesButton = nullptr;
    engine::Text* m_SqNameText = nullptr;
    engine::Text* m_SqDescText = nullptr;
    // ---- interaction pages ----
    engine::RectTransform* m_PageRects[3] = {};
    engine::CanvasGroup* m_PageGroups[3] = {};
    engine::Button* m_TalkButton = nullptr;
    engine::Button* m_DeadTalkButton = nullptr;
    engine::Button* m_GiftButton = nullptr;
    engine::Button* m_ConclusionButton = nullptr;
    engine::Button* m_LinkButton = nullptr;
    engine::Button* m_ShuangxiuButton = nullptr;
    engine::Button* m_BattleButton = nullptr;
    engine::Text* m_BattleText = nullptr;
    engine::Button* m_FightButton = nullptr;
    engine::Image* m_FightIconImage = nullptr;
    engine::Text* m_FightText = nullptr;
    engine::Button* m_StealButton = nullptr;
    engine::Button* m_LundaoButton = nullptr;
    engine::Button* m_P2BackButton = nullptr;
    engine::Button* m_BaishiButton = nullptr;
    engine::Button* m_ShoutuButton = nullptr;
    engine::Button* m_SwornButton = nullptr;
    engine::Button* m_BloodDeedButton = nullptr;
    engine::Text* m_BaishiText = nullptr;
    engine::Text* m_ShoutuText = nullptr;
    engine::Text* m_SwornText = nullptr;
    engine::Text* m_BloodDeedText = nullptr;
    engine::Button* m_P3BackButton = nullptr;
    // ---- talk area (the talk form uses it) ----
    engine::RectTransform* m_TalkRimRect = nullptr;
    engine::RectTransform* m_LeftBkgRect = nullptr;
    engine::RectTransform* m_RightBkgRect = nullptr;
    engine::RectTransform* m_LeftBubblePosRect = nullptr;
    engine::RectTransform* m_RightBubblePosRect = nullptr;

    // Returns a reference to the window's own pointer, which follows the window to the next
    // character. Code that runs later than the call should copy the shared_ptr, as the dialog
    // handlers do.
    const std::shared_ptr<CharacterLogic>& CurCharacter() const { return curCharacter; }
    Config::RelationshipType PreRelationshipType() const { return preRelationshipType; }
    // This list and the three after it are handed out as changeable references, so a caller that
    // adds or removes entries edits the window's own state. ShenqiList and TalentTags are
    // read-only by contrast.
    std::vector<OtherAttr*>& OtherAttrs() { return otherAttrs; }
    std::vector<AttrInfo*>& AttrInfos() { return attrInfos; }
    std::vector<AttrInfo*>& OtherAttrInfos() { return otherAttrInfos; }
    std::vector<ElementInfo*>& ElementInfos() { return elementInfos; }
    const std::vector<Shenqi*>& ShenqiList() const { return shenqiList; }
    int CurShenqiId() const { return curShenqiId; }
    const std::vector<TalentTag*>& TalentTags() const { return talentTags; }
    // The open detail panel of a talent or super-equipment piece; null when none is open.
    TalentInfoPanel* DetailInfoPanel() const;
    int CurPage() const { return curPage; }
    // The rows of the shown character (player's or other's).
    const std::vector<AttrInfo*>& ShownRows() const;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfo(const std::shared_ptr<CharacterLogic>& c);
    void ChangeMaskState(const bool& state);
    void ShowShenqiDetail(const int& id);
    void ShowOrHideTalentInfoPanel(const std::shared_ptr<HasSameAttrItemLogic>& item);
    void OnReturn();

    // ---- interactions (AttributeWndActions.cpp) ----
    void ChangePage(int from, int to);
    void OnTalk();
    void OnGift();
    void OnMask();
    void OnShuangxiu();
    void OnBattle();
    void OnFight();
    void OnSteal();
    void OnLundao();
    // Serves all four contract buttons. Whether a click forms or breaks the bond is decided at the
    // click from the player's relationship lists, not from the label on the button.
    void OnRelationButton(Config::RelationshipType type);

private:
    void Refresh(const std::shared_ptr<CharacterLogic>& c);
    // SetRelationButtons uses this to keep the player's own page out of the contracted layout.
    bool IsShowingPlayer() const;
    void SetSectText(const std::shared_ptr<CharacterLogic>& c, bool isPlayer);
    void SetPortrait(engine::Image* image, const CharacterLogic& c);
    void SetSpecialStates();
    void SetControls();
    void SetRelationButtons();
    void CreateInfo(const std::shared_ptr<CharacterLogic>& c);
    // The character and the generation are taken by value, so a run that is suspended keeps its
    // own copies, and keeps the character alive, even if curCharacter is replaced in the meantime.
    engine::Task<> CreateRows(std::shared_ptr<CharacterLogic> c, bool forPlayer, int generation);
    void ClearRows(bool forPlayer);
    void CreateShenqi();
    // The list is taken by value for the same reason: the pieces stay alive and the list stays
    // unchanged while the task is suspended.
    engine::Task<> SpawnShenqi(std::vector<std::shared_ptr<EquipItemLogic>> items, int generation);
    // ---- talents (AttributeWndTalents.cpp) ----
    void CreateTalentTags(const std::shared_ptr<CharacterLogic>& c);
    engine::Task<> SpawnTalentTags(std::vector<std::shared_ptr<TalentItemLogic>> talents);
    engine::Task<> SpawnDetailInfoPanel(std::shared_ptr<HasSameAttrItemLogic> item);
    void Listen(const std::shared_ptr<CharacterLogic>& c);
    void DropListeners();
    void ExpListener(double value, double limit);
    void ExpIncListener(double value);
    void OnFavorability(float value);
    void OnTotalLife(double life);
    void RefreshFavourText();
    // Switches the mask and the static gift fields of ItemInfo together, so the bag's items and
    // this window cannot disagree about the mode as long as changes go through here.
    void SetGiftMode(bool on);
    // Handles the same four types as RelationButton. A new contract type has to be added to both,
    // or its button would change without its label.
    void SetRelationLabel(Config::RelationshipType type, const std::string& label);
    engine::Button* RelationButton(Config::RelationshipType type) const;
    // One dialog path for master, brother and apprentice in both directions; isBreak selects the
    // question, the list changes and the toast.
    void ConfirmRelation(Config::RelationshipType type, bool isBreak);
    // The partner bond is kept apart because it has its own refusals and is made and ended by the
    // partner's own contract methods.
    void ConfirmBloodDeed();
    // Runs the action on this form while it lives; a late dialog answer finds it gone.
    std::function<void()> Guarded(std::function<void(AttributeWnd&)> action);

    // The character that every interaction handler works on. It can be null, so the handlers test
    // it, or the cast made from it, before use.
    std::shared_ptr<CharacterLogic> curCharacter;
    Config::RelationshipType preRelationshipType = Config::RelationshipType::Master;
    std::vector<OtherAttr*> otherAttrs;
    int curShenqiId = 0;
    std::vector<Shenqi*> shenqiList;
    std::vector<AttrInfo*> attrInfos;
    std::vector<AttrInfo*> otherAttrInfos;
    std::vector<ElementInfo*> elementInfos;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> playerRowHandles;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> otherRowHandles;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> shenqiHandles;
    // Player rows, other rows and super equipment each have their own counter next to their own
    // handles, so one set can be rebuilt without touching the numbers of the others.
    int playerRowGeneration = 0;
    int otherRowGeneration = 0;
    int shenqiGeneration = 0;
    std::vector<TalentTag*> talentTags;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> talentTagHandles;
    engine::Ref<TalentInfoPanel> detailInfoPanel;
    engine::AsyncOperationHandle<engine::GameObject*> detailInfoHandle;
    // A panel asked for and still being made counts as open.
    bool detailInfoLoading = false;
    // ChangePage sets this when the fade-out has finished, so during that first half second it
    // still names the page being left.
    int curPage = 0;
    SignalLink expLink;
    SignalLink expIncLink;
    SignalLink favorLink;
    SignalLink totalLifeLink;
};

}  // namespace Halvoran
