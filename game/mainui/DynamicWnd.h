#pragma once
// The overlay on which tooltips float above every other form: the tooltips of arts, skills and event
// buffs and the notice of a learnt gongfa, shown on request by message. It also adopts widgets that
// must draw above everything (the practice gain tips). It is opened once with the main scene, stays
// open, pauses nothing and answers no back key.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Transform;
}

namespace Halvoran {

class BuffInfo;
class EventBuffUI;
class GongfaInfo;
class GongfaLogic;
class LearntGongfaTip;
class SkillInfo;
class SkillUI;
class XinfaUI;

class DynamicWnd : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12850;

    // Makes the form known by name; the window manager opens it with the main scene.
    static void RegisterType();

    GongfaInfo* m_GongfaInfoGongfaInfo = nullptr;
    LearntGongfaTip* m_LearntGongfaTipLearntGongfaTip = nullptr;
    SkillInfo* m_SkillInfoSkillInfo = nullptr;
    BuffInfo* m_BuffInfoBuffInfo = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;

    void ShowGongfaInfo(XinfaUI* const& ui);
    void ShowSkillInfo(SkillUI* const& ui);
    void ShowLearntGongfaTip(const std::shared_ptr<GongfaLogic>& logic);
    void ShowBuffInfo(EventBuffUI* const& ui);
    void HideBuffInfo();
    void SetTransToDynamicWnd(engine::Transform* const& trans);
};

}  // namespace Halvoran
