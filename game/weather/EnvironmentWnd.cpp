/*
 * Keeps two picture images and lets them trade places. A message or a direct SetNextEnvBkg fills
 * the image behind, EnvTransitionAni slides both, and the end of the slide swaps their roles by
 * flipping isFirst.
 */
#include "game/weather/EnvironmentWnd.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EnvironmentData.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
}  // namespace

void EnvironmentWnd::RegisterType() {
    UIFormType::Register<EnvironmentWnd>();
}

void EnvironmentWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_FirstBkgImage, "FirstBkg");
    Bind(m_SecondBkgImage, "SecondBkg");
}

void EnvironmentWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    isFirst = true;
    isChange = false;
    // Without a current player nothing is loaded here and the first image stays as it is.
    if (const auto& player = PlayerLogic::Current()) LoadBkg(m_FirstBkgImage, player->EnvironmentId());
    RegisterUIMessageReceiver("EnvironmentWndSetNextEnvBkg",
                              MessageReceiver::Of(this, &EnvironmentWnd::OnSetNextEnvBkg));
}

void EnvironmentWnd::OnSetNextEnvBkg(const int& id) {
    SetNextEnvBkg(id);
}

void EnvironmentWnd::LoadBkg(engine::Image* image, int id) {
    std::shared_ptr<Config::EnvironmentData> row;
    try {
        row = ConfigDataMgr::GetEnvironmentDataById(id);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("EnvironmentWnd: ") + e.what());
        return;
    }
    if (!row) {
        engine::Log::Error("EnvironmentWnd: no weather row " + std::to_string(id));
        return;
    }
    ResMgr::Instance()->SetSpriteHelp(image, &row->IconAsset, {});
}

void EnvironmentWnd::SetNextEnvBkg(int id) {
    if (IsDestroyed()) return;
    // A call during a slide still loads. isFirst has not flipped yet, so the picture goes into the
    // image now coming in, and no second slide is needed.
    LoadBkg(isFirst ? m_SecondBkgImage : m_FirstBkgImage, id);
    EnvTransitionAni();
}

void EnvironmentWnd::EnvTransitionAni() {
    if (isChange || IsDestroyed()) return;
    isChange = true;
    auto* first = engine::RectTransform::Of(m_FirstBkgImage->gameObject());
    auto* second = engine::RectTransform::Of(m_SecondBkgImage->gameObject());
    // The moves are relative: an image waiting at x -1080 ends at 0 while one at 0 ends at 1080. A
    // second slide begun midway would add to these distances, which isChange prevents.
    engine::DOAnchorPos(first, {kSlideDistance, 0}, kSlideSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
    engine::DOAnchorPos(second, {kSlideDistance, 0}, kSlideSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, first, second] {
            (isFirst ? first : second)->SetAnchoredPosition({kWaitingX, kWaitingY});
            isChange = false;
            // Flipped last, because the line that sends the departed image back to its waiting
            // place still needs the old value.
            isFirst = !isFirst;
        });
}

}  // namespace Halvoran
