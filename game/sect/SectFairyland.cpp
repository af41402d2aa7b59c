/*
 * Shows one fairyland spot at a time and rebuilds it on request. A refresh destroys the present
 * spot, then a coroutine loads the template for the new type, and a run number decides whether the
 * loaded object may still be kept. The spot's component is added to that object and held through a
 * Ref, so a destroyed spot reads as null. The info line is redrawn after a build, on opening and
 * on the cool-down signal. Opening and closing form a pair around the hold on random events, the
 * cool-down link and the back key entry.
 */
#include "game/sect/SectFairyland.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/FairylandSpots.h"

namespace Halvoran {
namespace {

using Config::SectFairylandType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kDescCushionKey = "[SectFairyland.81a5e99ad8c8b517a0bcf93550450731]";
constexpr const char* kDescStatueKey = "[SectFairyland.3766915b6e323cba8f7425cf3a91a3ea]";
constexpr const char* kDescCornucopiaKey = "[SectFairyland.239619eb2423d15b6f7500bfadbf3d1e]";
constexpr const char* kDescShtmKey = "[SectFairyland.ec3403f174b6972882ef096a21e18e09]";
constexpr const char* kCdPrefixKey = "[SectFairyland.b2884efed3e6cf2e9d98acda018c5398]";
constexpr const char* kCdSuffixKey = "[SectFairyland.b7849f55f26c9755bb678cdfad05ad00]";

SectFairyland* instance_ = nullptr;

void SetRandEventsHeld(bool held) {
    if (RandEventMgr* events = RandEventMgr::Instance()) events->SetDontTriggerEvent(held);
}

}  // namespace

SectFairyland* SectFairyland::Instance() {
    return instance_;
}

// The message may concern a herb that is not shown here, so the rim changes only when the spot
// holds the very same herb object.
void SectFairyland::OnHerbQuality(const std::shared_ptr<HerbLogic>& herb) {
    if (Shtm* spot = CurShtm(); spot && herb && spot->CurLogic() == herb) spot->SetQualityRim();
}

// A value outside the four kinds gives an empty address, which CreateFairylandByType takes as
// nothing to build.
std::string SectFairyland::TemplateOf(SectFairylandType type) {
    switch (type) {
        case SectFairylandType::Cushion:
            return "ui/Cushion.json";
        case SectFairylandType::Statue:
            return "ui/Statue.json";
        case SectFairylandType::Cornucopia:
            return "ui/Cornucopia.json";
        case SectFairylandType::Shtm:
            return "ui/Shtm.json";
    }
    return {};
}

void SectFairyland::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ContentRectTransform, "Content");
    Bind(m_BackButton, "Back");
    Bind(m_InfoText, "InfoRim/Info");
    Bind(m_MaskImage, "Mask");
}

void SectFairyland::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    instance_ = this;
    m_BackButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectFairyland>();
    });
    SetActive(m_MaskImage, false);
    RegisterUIMessageReceiver("SectFairylandRefresh", MessageReceiver::Of(this, &SectFairyland::OnRefresh));
    // The home window's news of a herb's rise serves the fairyland's herb too.
    RegisterUIMessageReceiver("HomeWndSetQualityRim",
                              MessageReceiver::Of(this, &SectFairyland::OnHerbQuality));
    // Builds the first spot before the form is ever opened. Without a player or a sect the content
    // stays empty until a refresh message arrives.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && player->SectLogic()) Refresh(player->CurFairylandType());
}

void SectFairyland::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    SetRandEventsHeld(true);
    if (m_MaskImage) {
        SetActive(m_MaskImage, true);
        SetSpriteAlpha(m_MaskImage, 1);
        // Stops a fade still running from an earlier opening; otherwise its completion could hide
        // the mask while the new fade is under way.
        engine::DOKill(m_MaskImage);
        // The callback holds a Ref and not the raw pointer, because the image may be destroyed
        // before the fade ends.
        engine::Ref<engine::Image> mask(m_MaskImage);
        engine::DOFade(m_MaskImage, 0, kMaskSeconds).SetEase(engine::Ease::Linear).OnComplete([mask] {
            if (engine::Image* image = mask.Get()) image->gameObject()->SetActive(false);
        });
    }
    SetInfo();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        cdLink_.Connect(player->OnSectFairylandCd, [this] { SetInfo(); });
    PushBackKey(*this, [](SectFairyland& form) {
        // The back key takes the entry off the stack once this returns.
        form.backKeyPushed_ = false;
        form.m_BackButton->Press();
    });
    backKeyPushed_ = true;
}

void SectFairyland::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    SetRandEventsHeld(false);
    cdLink_.Drop();
    // A back key press clears the flag before it presses the button, so the entry is handled here
    // only when the form closes in another way.
    if (backKeyPushed_) IGameMgr::Current().ResetPreCanExitGameState(true, false);
    backKeyPushed_ = false;
}

void SectFairyland::OnDispose() {
    // The test keeps a late disposal from clearing the pointer of a newer form.
    if (instance_ == this) instance_ = nullptr;
    cdLink_.Drop();
    UIFormRoot::OnDispose();
}

Shtm* SectFairyland::CurShtm() const {
    return curShtm.Get();
}

void SectFairyland::OnRefresh(const SectFairylandType& type) {
    Refresh(type);
}

// The type must be stored before the task starts, because the task copies it at its beginning. The
// old spot goes at once, so the content is empty until the new template has loaded.
void SectFairyland::Refresh(SectFairylandType type) {
    fairylandType = type;
    DestroySpots();
    CreateFairylandByType().Forget();
}

// Clears all four Refs whatever the type, so CurShtm and RefreshCornucopiaIcon find nothing while
// the next spot loads.
void SectFairyland::DestroySpots() {
    auto drop = [](engine::Component* spot) {
        if (spot) engine::GameObject::Destroy(spot->gameObject());
    };
    drop(curCushion.Get());
    drop(curCornucopia.Get());
    drop(curShtm.Get());
    drop(curStatue.Get());
    curCushion = nullptr;
    curCornucopia = nullptr;
    curShtm = nullptr;
    curStatue = nullptr;
}

engine::Task<> SectFairyland::CreateFairylandByType() {
    // Two quick refreshes take runs 1 and 2. When the template of run 1 arrives, createRun_ is
    // already 2, so that object is destroyed and only run 2 fills a Ref.
    const int run = ++createRun_;
    const SectFairylandType type = fairylandType;
    const std::string address = TemplateOf(type);
    if (address.empty() || !m_ContentRectTransform) co_return;
    // The form can be disposed during the load, so after the await its members are reached through
    // a fresh LiveForm lookup and not through this.
    std::weak_ptr<UIBase> self = weak_from_this();
    auto handle = UITemplateLoader::Instantiate(address, m_ContentRectTransform->gameObject());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<SectFairyland>(self);
    if (!go) {
        engine::Log::Error("SectFairyland: the spot template \"" + address + "\" could not be made");
        co_return;
    }
    if (!form || form->createRun_ != run) {
        // A later refresh owns the spot now.
        engine::GameObject::Destroy(go);
        co_return;
    }
    switch (type) {
        case SectFairylandType::Cushion:
            form->curCushion = go->AddComponent<Cushion>();
            form->curCushion->Init();
            break;
        case SectFairylandType::Statue:
            form->curStatue = go->AddComponent<Statue>();
            form->curStatue->Init();
            break;
        case SectFairylandType::Cornucopia:
            form->curCornucopia = go->AddComponent<Cornucopia>();
            form->curCornucopia->Init();
            break;
        case SectFairylandType::Shtm: {
            Shtm* spot = go->AddComponent<Shtm>();
            form->curShtm = spot;
            // This spot's Init suspends, and a refresh may destroy the spot meanwhile. The Ref
            // shows whether it still exists before the herb is loaded into it.
            engine::Ref<Shtm> kept(spot);
            co_await spot->Init();
            if (Shtm* alive = kept.Get())
                if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                    alive->LoadHerb(player->ShtmHerb());
            break;
        }
    }
    // The form is looked up again because the herb branch may have suspended a second time.
    // SetInfo also resets the icon of a new cornucopia when no cool-down runs.
    if (auto again = LiveForm<SectFairyland>(self)) again->SetInfo();
}

// Without a player the cool-down counts as 0 and the spot's description is shown. A cool-down of
// 12 shows 12 between the localized prefix and suffix.
void SectFairyland::SetInfo() {
    if (IsDestroyed()) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const double cd = player ? player->SectFairylandCd() : 0;
    if (cd <= 0) {
        SetText(m_InfoText, GetFairylandDesc());
        RefreshCornucopiaIcon();
        return;
    }
    SetText(m_InfoText, GameText::GS(kCdPrefixKey) + Text::Format("{0:0}", cd) + GameText::GS(kCdSuffixKey));
}

// Reads the stored type and not the spot, so the text is right even while the template is still
// loading.
std::string SectFairyland::GetFairylandDesc() const {
    switch (fairylandType) {
        case SectFairylandType::Cushion:
            return GameText::GS(kDescCushionKey);
        case SectFairylandType::Statue:
            return GameText::GS(kDescStatueKey);
        case SectFairylandType::Cornucopia:
            return GameText::GS(kDescCornucopiaKey);
        case SectFairylandType::Shtm:
            return GameText::GS(kDescShtmKey);
    }
    return {};
}

void SectFairyland::RefreshCornucopiaIcon() {
    if (Cornucopia* spot = curCornucopia.Get()) spot->ResetIcon();
}

}  // namespace Halvoran
