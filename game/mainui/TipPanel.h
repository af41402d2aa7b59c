#pragma once
// The toast form: the one place through which every feature tells the player something without a
// window of its own. A feature posts a TipPara as "TipPanelShowTip" and the form shows it by its kind:
// floating and banner toasts (each a copy of its template that animates and destroys itself), the
// confirm tip, the event choice, the relationship and new-pet cards, the auction result and the
// gravestone of a partner who died. Toasts and event choices also go to the notes log. The form is
// opened once at start-up, stays open above the other forms and keeps no queue.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AuctionOverItemTip;
class AuctionOverPara;
class CharacterLogic;
class ChooseTip;
class ConfirmTip;
class DeathTip;
class GetPetTip;
class NormalTip;
class RelationshipTip;
class TipPara;

class TipPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13500;

    // Makes the form known by name to openers such as the start sequence.
    static void RegisterType();

    NormalTip* m_NormalTipNormalTip = nullptr;
    NormalTip* m_NewsTipNormalTip = nullptr;
    ConfirmTip* m_ConfirmTipConfirmTip = nullptr;
    ChooseTip* m_ChooseTipChooseTip = nullptr;
    RelationshipTip* m_RelationshipTipRelationshipTip = nullptr;
    GetPetTip* m_GetPetTipGetPetTip = nullptr;
    engine::RectTransform* m_AuctionOverTipRectTransform = nullptr;
    engine::RectTransform* m_AuctionTipContentRectTransform = nullptr;
    engine::Button* m_CloseAuctionTipButton = nullptr;
    engine::Text* m_FeesInfoText = nullptr;
    engine::Text* m_TotalInfoText = nullptr;
    engine::RectTransform* m_DeathTipRectTransform = nullptr;
    DeathTip* m_DeathTipDeathTip = nullptr;
    engine::Text* m_DeathTitleText = nullptr;
    engine::Button* m_EventOptionButton = nullptr;
    engine::Image* m_HeadImage = nullptr;
    engine::Text* m_FeesText = nullptr;
    std::vector<engine::Ref<AuctionOverItemTip>> auctionTips;

    void InstallField() override;
    void OnInit(const std::any& userData) override;

    void ShowTip(const TipPara& para);
    void ShowDeathTip(const std::shared_ptr<CharacterLogic>& character);
    // Returns at once; the lines are made one after another.
    void ShowAuctionOverTip(const std::shared_ptr<AuctionOverPara>& para);
    void ResetAuctionOverTip();
    void HideAuctionOverTip();

private:
    // The widget class of a child: the templates are plain, so the form puts it there.
    template <typename W>
    void BindWidget(W*& field, std::string_view path);
    void OnShowTipMessage(const std::any& parameter);
    void ShowToast(const TipPara& para);
    void PlaceToast(engine::GameObject* copy, const NormalTip* source, bool news);
    // A copy of source's kind still on screen with the para's text.
    NormalTip* ShowingToast(const TipPara& para, const NormalTip* source);
    void MakeNote(const std::string& info, bool needYear);
    engine::Task<> FillAuctionOverTip(std::shared_ptr<AuctionOverPara> para, int run);

    // Each auction-over showing and hiding starts a new run; the line maker of an older run stops.
    int auctionRun_ = 0;
};

}  // namespace Halvoran
