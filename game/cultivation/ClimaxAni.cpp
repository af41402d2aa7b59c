/*
 * Plays a three-scene story in which each tap brings the next line of text. OnOpen prepares the
 * scenes and fades the form in; after that NextStep is the centre: it types a line, turns to the
 * next scene behind the mask, or ends the story and closes the form. curStep and curIndex tell
 * where the story stands, and isShowInfo locks out taps while text or a scene change is running.
 * Tween callbacks first check that the form still exists.
 */
#include "game/cultivation/ClimaxAni.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/GameText.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kFirstWords[] = {"[ClimaxAniLogic.80c4b14ef2ccf1021bd2ae3dbaf84842]",
                                       "[ClimaxAniLogic.ab712eb875b07e6d9e641559422ba3c5]"};
constexpr const char* kSecondWords[] = {"[ClimaxAniLogic.b871963d28796469a7d4f130382013b9]",
                                        "[ClimaxAniLogic.9fd5a1d9ef28b84bb3c16dcaecb31763]"};
constexpr const char* kThirdWords[] = {
    "[ClimaxAniLogic.93e4af4a95b5fbe88862db955e9f717c]", "[ClimaxAniLogic.4f5fc1a5acbfe573b7f5fa18760b0fc9]",
    "[ClimaxAniLogic.018750d1d0eee02af1f1b1a29c2529e4]", "[ClimaxAniLogic.bd4f05c54f1f4f34d3fd88d77df75ed7]"};

// N comes from the array itself, so a line added to a key list is picked up here and by NextStep
// without a count to adjust.
template <std::size_t N>
std::vector<std::string> Localized(const char* const (&keys)[N]) {
    std::vector<std::string> words;
    for (const char* key : keys) words.push_back(GameText::GS(key));
    return words;
}

}  // namespace

void ClimaxAni::RegisterType() {
    UIFormType::Register<ClimaxAni>();
}

void ClimaxAni::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_MaskImage, "Mask");
    Bind(m_FirstFXRectTransform, "FirstFX");
    Bind(m_ThirdFXRectTransform, "ThirdFX");
    Bind(m_SecondFXRectTransform, "SecondFX");
    Bind(m_InfoBkgButton, "InfoBkg");
    Bind(m_InfoText, "InfoBkg/Info");
    Bind(m_Me_1Image, "ThirdFX/Me/Me_1");
    Bind(m_Me_0Image, "FirstFX/Me_0");
    Bind(m_HeadImage, "ThirdFX/Head");
    Bind(m_ClimaxAniCanvasGroup, "");
}

void ClimaxAni::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    firstAniWords = Localized(kFirstWords);
    secondAniWords = Localized(kSecondWords);
    thirdAniWords = Localized(kThirdWords);
    curStep = ClimaxAniStep::First;
    isShowInfo = false;
    // Added here and not in OnOpen, so opening the form again does not stack a second listener
    // that would advance two lines per tap.
    m_InfoBkgButton->onClick().AddListener([this] { NextStep(); });
}

void ClimaxAni::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // With no player, or one who has already seen the story, the form closes at once; leaving the
    // game is allowed in either case.
    if (!player || player->HasShowClimaxAni()) {
        CloseSelf();
    } else {
        SetPlayerIcon();
        ResetAni();
        std::weak_ptr<UIBase> weak = weak_from_this();
        engine::DOFade(m_ClimaxAniCanvasGroup, 1, kFade).OnComplete([this, weak] {
            // A tween can finish after the form is gone. The weak pointer is tested first, because
            // calling IsDestroyed on a freed form would itself be invalid.
            if (weak.expired() || IsDestroyed()) return;
            SetActive(m_FirstFXRectTransform, true);
            engine::DOFade(m_MaskImage, 0, kFade);
        });
    }
    IGameMgr::Current().SetCanExitGame(true);
}

void ClimaxAni::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // The story's ending fades the whole group to 0, so closing puts it back to fully visible.
    if (m_ClimaxAniCanvasGroup) m_ClimaxAniCanvasGroup->SetAlpha(1);
}

void ClimaxAni::SetPlayerIcon() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Joins the sex value and the head symbol: 1 and 3 give "1_3", hence the sprites JueSe1_3 and
    // HeadPicture_1_3. Only the head sprite has an underscore before the first number.
    const std::string who =
        std::to_string(static_cast<int>(player->CharacterSex())) + "_" + std::to_string(player->HeadSymbol());
    ResMgr* res = ResMgr::Instance();
    res->SetSpriteHelp(m_Me_0Image, "JueSe" + who);
    res->SetSpriteHelp(m_Me_1Image, "JueSe" + who);
    res->SetSpriteHelp(m_HeadImage, "HeadPicture_" + who);
}

// Returns to the state before the first line: the mask is opaque and all scenes are off until
// OnOpen's fade shows the first. The dots stay until a tap brings the first line.
void ClimaxAni::ResetAni() {
    curStep = ClimaxAniStep::First;
    curIndex = 0;
    isShowInfo = false;
    SetAlpha(m_MaskImage, 1);
    SetActive(m_FirstFXRectTransform, false);
    SetActive(m_SecondFXRectTransform, false);
    SetActive(m_ThirdFXRectTransform, false);
    SetText(m_InfoText, "……");
}

const std::vector<std::string>& ClimaxAni::WordsOf(ClimaxAniStep step) const {
    switch (step) {
        case ClimaxAniStep::First:
            return firstAniWords;
        case ClimaxAniStep::Second:
            return secondAniWords;
        default:
            return thirdAniWords;
    }
}

engine::RectTransform* ClimaxAni::SceneOf(ClimaxAniStep step) const {
    switch (step) {
        case ClimaxAniStep::First:
            return m_FirstFXRectTransform;
        case ClimaxAniStep::Second:
            return m_SecondFXRectTransform;
        default:
            return m_ThirdFXRectTransform;
    }
}

// One tap, one action. In the first scene two taps type its two lines and the third turns the
// scene. The second scene types its first line by itself, so it needs one tap for the other line
// and one to turn. The third likewise takes three taps for its remaining lines and a fourth to end
// the story.
void ClimaxAni::NextStep() {
    if (isShowInfo) return;
    const std::vector<std::string>& words = WordsOf(curStep);
    if (curIndex < static_cast<int>(words.size())) {
        ShowWordsAniHelp(words[static_cast<std::size_t>(curIndex)]);
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Taps while the mask turns the scene would switch twice: they wait for the new scene's text.
    isShowInfo = true;
    if (curStep != ClimaxAniStep::Third) {
        MaskAni([this] {
            engine::RectTransform* old = SceneOf(curStep);
            // Relies on First, Second and Third having consecutive values; Third never gets here,
            // as it takes the ending below.
            curStep = static_cast<ClimaxAniStep>(static_cast<int>(curStep) + 1);
            curIndex = 0;
            SetActive(old, false);
            SetActive(SceneOf(curStep), true);
            // front() needs at least one line in the new scene. Typing it raises curIndex from 0
            // to 1, so the next tap goes on with the second line.
            ShowWordsAniHelp(WordsOf(curStep).front());
        });
        return;
    }
    // The ending runs in sequence: cover the scene, hide it, fade out the whole form, then close.
    engine::DOFade(m_MaskImage, 1, kFade).OnComplete([this, weak] {
        if (weak.expired() || IsDestroyed()) return;
        SetActive(m_ThirdFXRectTransform, false);
        engine::DOFade(m_ClimaxAniCanvasGroup, 0, kFade).OnComplete([this, weak] {
            if (weak.expired() || IsDestroyed()) return;
            // Marked as shown only after the last fade, so a story broken off earlier starts again
            // from the first scene at the next opening. The player is fetched anew, since the
            // current one may have changed or gone during the fades.
            if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                player->SetHasShowClimaxAni(true);
            isShowInfo = false;
            CloseSelf();
        });
    });
}

// Runs ac while the mask is fully opaque, so the scene swap cannot be seen. The form is checked
// just before, which is why the function passed in needs no check of its own.
void ClimaxAni::MaskAni(std::function<void()> ac) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::DOFade(m_MaskImage, 1, kFade).OnComplete([this, weak, ac = std::move(ac)] {
        if (weak.expired() || IsDestroyed()) return;
        if (ac) ac();
        engine::DOFade(m_MaskImage, 0, kFade);
    });
}

void ClimaxAni::ShowWordsAniHelp(const std::string& info) {
    SetText(m_InfoText, "");
    // Counted when typing starts, so curIndex is the number of lines begun and also the index of
    // the next one.
    ++curIndex;
    isShowInfo = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The lock opens only when the whole line is typed; a tap before that is ignored and does not
    // complete the line early.
    engine::DOText(m_InfoText, info, kTyping, true).OnComplete([this, weak] {
        if (weak.expired() || IsDestroyed()) return;
        isShowInfo = false;
    });
}

void ClimaxAni::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ClimaxAni>();
}

}  // namespace Halvoran
