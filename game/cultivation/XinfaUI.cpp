/*
 * Binds an art to a book widget and leads the player from a click or a use to learning it. The
 * state given to Init decides whether the book drifts or may be learnt. Learning passes through
 * the room check, the confirmation and a book animation, and only the end of that animation posts
 * the widget to the panel. The code here changes neither the art nor the player itself; it hands
 * both steps and details on as messages.
 */
#include "game/cultivation/XinfaUI.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kLearnConfirmKey = "[XinfaUI.8f8c9947939a9d3f774ae9846e3fb61d]";
constexpr const char* kNoRoomKey = "[XinfaUI.8823fba7d0a07ec8ee404bc6b75d04b1]";

}  // namespace

void XinfaMove::OnEnable() {
    engine::Routines::Start(this, Loop());
}

void XinfaMove::OnDisable() {
    // The callbacks of a round use this object, so the round must not run on once it is hidden.
    engine::Tween::Kill(transform());
}

// A round lasts 0.5 + 1 + 0.5 = 2 seconds, the same as the wait between rounds.
engine::Routine XinfaMove::Loop() {
    while (true) {
        Round();
        co_yield engine::WaitForSecondsRealtime(2);
    }
}

void XinfaMove::Round() {
    engine::Transform* t = transform();
    // Completes a round that is still running, so the next one starts from the centre and the
    // offsets do not pile up.
    engine::Tween::Kill(t, true);
    gameObject()->SetAsLastSibling();
    // The sibling order is switched at the turning points, which puts the book in front on the way
    // right and back, and behind on the way left. The target set at the end lets the Kill calls
    // find the whole sequence by the transform.
    engine::Tween::Sequence()
        .Append(engine::DOLocalMove(t, {120, 20, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { gameObject()->SetAsFirstSibling(); })
        .Append(engine::DOLocalMove(t, {-120, -20, 0}, 1).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { gameObject()->SetAsLastSibling(); })
        .Append(engine::DOLocalMove(t, {0, 0, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .SetTarget(t);
}

// Null when the widget holds no item or one that is not an art, so callers test the result.
std::shared_ptr<XinfaLogic> XinfaUI::Xinfa() const {
    return std::dynamic_pointer_cast<XinfaLogic>(logic);
}

// A null art is accepted: the rim and icon are then left as they are. Quality 3 would ask for the
// sprite "ItemRim_3".
void XinfaUI::Init(std::shared_ptr<XinfaLogic> l, XinfaUIState s) {
    logic = l;
    state = s;
    if (ResMgr::HasInstance() && l)
        if (auto* own = gameObject()->GetComponent<engine::Image>())
            ResMgr::Instance()->SetSpriteHelp(own,
                                              "ItemRim_" + std::to_string(static_cast<int>(l->Quality())));
    xinfaMove = gameObject()->GetComponent<XinfaMove>();
    // An existing mover is reused, so a repeated Init does not stack a second one on the object.
    if (!xinfaMove) xinfaMove = gameObject()->AddComponent<XinfaMove>();
    xinfaMove->SetEnabled(s == XinfaUIState::RoundRole);
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    if (imgIcon && l && l->Icon()) SetSprite(imgIcon, l->Icon());
    OnClick(gameObject(),
            [this](const std::any&) {
                BagCommon::PlaySound(LibSounds::NormalButton);
                // The art is looked up at the click, so the click shows what the widget holds
                // then.
                if (auto art = Xinfa()) BagCommon::Post("ItemInfoShowInfo", std::any(art));
            },
            {});
}

void XinfaUI::ShowXinfaInfo() {
    if (state != XinfaUIState::InBag) return;
    // The message carries a bare widget pointer, good only while this widget lives.
    BagCommon::Post("DynamicWndShowGongfaInfo", std::any(this));
}

void XinfaUI::ShowLearnConfirm() {
    if (state != XinfaUIState::InBag || !CoreHotFix::UI) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Room is checked before asking, so the player never confirms a learning that would be turned
    // down here.
    if (!player->JudgeCanLearnMore()) {
        TipPara para;
        para.SetInfo(GameText::GS(kNoRoomKey));
        BagCommon::Post("TipPanelShowTip", std::any(para));
        return;
    }
    // The widget may be destroyed while the question or the animation is open. Both callbacks
    // therefore hold a Ref and test it again before acting.
    engine::Ref<XinfaUI> self(this);
    ConfirmPanel::Ask(GameText::GS(kLearnConfirmKey), [self] {
        if (!self.Get() || !CoreHotFix::UI) return;
        ProcessPara process;
        process.SetAniType(ProcessAniType::LearnBook).SetFinishAction([self] {
            if (XinfaUI* ui = self.Get()) BagCommon::Post("GotXinfaPanelLearnXinfa", std::any(ui));
        });
        CoreHotFix::UI->Open<ProcessAni>(OpenMode::Cover, std::any(process));
    });
}

void XinfaUI::UseLogic() {
    ShowLearnConfirm();
    // Runs right after the question is opened, without waiting for the answer, and also when
    // ShowLearnConfirm returned early.
    ItemUI::UseLogic();
}

}  // namespace Halvoran
