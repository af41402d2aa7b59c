#pragma once
// The sect fairyland: the member's spot (made from the template named after its kind), a line that tells
// the spot or the years its cool-down has left, and a back button. It is made when the main screens start,
// so "SectFairylandRefresh" rebuilds the spot also while it is closed; random events wait while it is open.
#include <any>
#include <functional>
#include <string>

#include "config/tables/OfferingEnums.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class Cornucopia;
class Cushion;
class HerbLogic;
class Shtm;
class Statue;

class SectFairyland : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12850;
    static constexpr float kMaskSeconds = 0.5f;

    engine::RectTransform* m_ContentRectTransform = nullptr;
    engine::Button* m_BackButton = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Image* m_MaskImage = nullptr;

    engine::Ref<Cushion> curCushion;
    engine::Ref<Statue> curStatue;
    engine::Ref<Cornucopia> curCornucopia;
    engine::Ref<Shtm> curShtm;

    // The form once made, open or not; null before the main screens start and after it goes.
    static SectFairyland* Instance();
    Config::SectFairylandType FairylandType() const { return fairylandType; }
    Shtm* CurShtm() const;
    static std::string TemplateOf(Config::SectFairylandType type);

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnDispose() override;

    void Refresh(Config::SectFairylandType type);
    engine::Task<> CreateFairylandByType();
    void SetInfo();
    std::string GetFairylandDesc() const;
    void RefreshCornucopiaIcon();

private:
    void OnRefresh(const Config::SectFairylandType& type);
    // The herb spot's rim follows its herb when the herb's quality rises.
    void OnHerbQuality(const std::shared_ptr<HerbLogic>& herb);
    void DestroySpots();

    Config::SectFairylandType fairylandType = Config::SectFairylandType::Cushion;
    SignalLink cdLink_;
    // Each refresh owns the spot it makes; an older one still loading drops its own.
    int createRun_ = 0;
    bool backKeyPushed_ = false;
};

}  // namespace Halvoran
