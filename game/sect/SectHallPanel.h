#pragma once
// The sect hall: the small menu the sect window's challenge button opens, with the sect details and the
// sect members. While one entry's form is open the other entry does not react; that form re-enables it
// through "SectHallPanelEnableAimButton" when it closes.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Halvoran {

class SectHallPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10050;
    static constexpr const char* kTitleSprite = "BiaoTi_ZMDT";
    static constexpr const char* kDetailSprite = "ZongMenXiangQing";
    static constexpr const char* kMemberSprite = "ZongMenChengYuan";

    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_SectDetailButton = nullptr;
    engine::Image* m_SectDetailImage = nullptr;
    engine::Button* m_SectMemberButton = nullptr;
    engine::Image* m_SectMemberImage = nullptr;
    engine::Image* m_TitleImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // True enables the details button, false the members button.
    void EnableAimButton(const bool& isFirst);
    void OnDetail();
    void OnMember();
    void OnCloseButton();
};

}  // namespace Halvoran
