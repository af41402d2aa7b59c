/*
 * Declares the sect development form and the small cell that holds the text of one event. The form
 * overrides the opening and closing steps of UIFormRoot, and has handlers that take a new sect
 * level, a new point value, or an event record added or removed. The links for such subscriptions
 * are members, so they last from one call to the next. Note cells come from tasks that can
 * suspend, which means the list may fill over time and not within a single call.
 */
#pragma once
// Where the player develops his sect: its level and development points with the note pad of its events,
// and one action area at a time: the stand-point choice after a promotion, the donations (each press
// donates, holding keeps donating), or the promotion once the points reach the level's threshold.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SectEnums.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"
#include "game/items/ItemEnumTypes.h"

namespace engine {
// Forward declarations are enough here because the form keeps only pointers to these widgets; code
// that calls into them must include their full headers.
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SectEventRecordPara;
class SectLogic;

class SectNoteCell : public UIRoot {
public:
    std::string desc;
    // Returns a reference into the cell, so a caller that needs the text after the cell is
    // destroyed must copy it.
    const std::string& Desc() const { return desc; }
    void SetEventDesc(const std::string& text);
};

class SectBuildPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10110;
    static constexpr const char* kTitleSprite = "BiaoTi_ZMXQ";
    static constexpr const char* kNoteTemplate = "ui/SectNoteCell.json";
    static constexpr const char* kHoldKey = "ShopPanel";
    static constexpr int kMaxNoteCells = 25;
    // The largest signed 32-bit integer. A double holds it exactly, so comparing point values with
    // it loses nothing.
    static constexpr double kTopLimit = 2147483647;

    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_ReturnButton = nullptr;
    engine::Button* m_QiTypeButton = nullptr;
    engine::Button* m_CoinTypeButton = nullptr;
    engine::Button* m_RenownTypeButton = nullptr;
    engine::Text* m_QiTypeTitleText = nullptr;
    engine::Text* m_CoinTypeTitleText = nullptr;
    engine::Text* m_RenownTypeTitleText = nullptr;
    engine::RectTransform* m_NoteContentRectTransform = nullptr;
    engine::Image* m_SectIconImage = nullptr;
    engine::Text* m_SectLvText = nullptr;
    engine::Text* m_SectNameText = nullptr;
    engine::Text* m_SectAttrText = nullptr;
    engine::Text* m_SectDetailInfoText = nullptr;
    engine::Image* m_CountFillImage = nullptr;
    engine::Text* m_StateDescText = nullptr;
    engine::RectTransform* m_DonateRectTransform = nullptr;
    engine::CanvasGroup* m_DonateCanvasGroup = nullptr;
    engine::RectTransform* m_PromotionAreaRectTransform = nullptr;
    engine::CanvasGroup* m_PromotionAreaCanvasGroup = nullptr;
    engine::Text* m_PromotionDescText = nullptr;
    engine::Button* m_PromotionButton = nullptr;
    engine::Text* m_PromotionBtnTextText = nullptr;
    engine::RectTransform* m_DevelopStandPointRectTransform = nullptr;
    engine::CanvasGroup* m_DevelopStandPointCanvasGroup = nullptr;
    engine::Button* m_JusticeSectDevelopStandButton = nullptr;
    engine::Button* m_NormalDevelopStandButton = nullptr;
    engine::Button* m_EvilDevelopStandButton = nullptr;
    engine::Image* m_TitleImage = nullptr;

    double curDetails = 0;
    double curDetailsLimit = 0;
    // Plain pointers that own nothing: clearing the list does not destroy the cells, and
    // destroying a cell leaves its entry dangling until it is removed.
    std::vector<SectNoteCell*> sectNoteCellList;
    float perUpTime = 0.05f;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void Refresh();
    void ResetDonateConsumeText();
    void OnSectLv(Config::SectLv lv);
    void OnSectDetails(double value);
    void DonateByType(SectDonateType type);
    void Promotion();
    void DevelopStandPoint(Config::StandPoint standPoint);
    engine::Routine AsyncMouseDown(SectDonateType type);
    void OnSectEventRecordListAddAction(const std::shared_ptr<SectEventRecordPara>& record);
    // One listener on the sect's new records, moved to this sect.
    void WatchNewRecords(const std::shared_ptr<SectLogic>& sect);
    void OnSectEventRecordListRemoveAction(const std::shared_ptr<SectEventRecordPara>& record);
    void InitNotePad(const bool& isNewSect);
    void ResetPanelUI();

    // The stand-point line both sect forms show.
    static std::string StandPointLine(const SectLogic& sect, const std::string& normalKey,
                                      const std::string& detachedKey);
    // Which area shows: 0 stand point, 1 donations, 2 promotion (journeys and tests).
    int ShownArea() const;

private:
    // The flag is taken by value, unlike in InitNotePad, because a coroutine that suspends may
    // resume after the caller's variable is gone.
    engine::Task<> InitNotePadAsync(bool isNewSect);
    // The note is taken by value for the same reason: the text must live in the coroutine while
    // the cell is being made.
    engine::Task<SectNoteCell*> MakeCell(std::string note);
    void Unsubscribe();
    void ShowArea(int area);

    SignalLink lvLink_, detailsLink_, removeLink_, addLink_;
    // Remembers a sect without keeping it alive; once that sect is gone, lock() gives null instead
    // of a stale pointer.
    std::weak_ptr<SectLogic> addSubscribed_;
};

}  // namespace Halvoran
