/*
 * Puts the recommendation list into a UI form. OnInit builds one inactive child object that
 * carries the RecommendComponent, and OnOpen and OnClose then only switch that object on and off
 * around the base class calls. Switching it on sends the query through the component's OnEnable,
 * and switching it off cancels the query. InstallField has to run before OnInit, which uses both
 * bound widgets.
 */
#include "services/recommend/GoodGameRec.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/common/UiPost.h"
#include "services/recommend/RecommendComponent.h"

namespace CorvaneRecommend::Runtime {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

void GoodGameRec::RegisterType() {
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Register<GoodGameRec>();
}

void GoodGameRec::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Close");
    Bind(m_RecommendRectTransform, "Recommend");
}

void GoodGameRec::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    engine::GameObject* list = m_RecommendRectTransform->gameObject();
    engine::GameObject* item = list->Find("RecommendItem");
    if (item) item->SetActive(false);
    // Off until the form opens, so each opening asks again.
    engine::GameObject* holder = engine::GameObject::Create("RecommendQuery", list);
    // Deactivated before the component is added, so that adding it does not start a query while
    // its address, template and content are still unset.
    holder->SetActive(false);
    recommend = holder->AddComponent<RecommendComponent>();
    recommend->LoadSettings();
    recommend->RecommendItemTemplate = item;
    recommend->Content = list->Find("Viewport/Content");
    m_CloseButton->onClick().AddListener([] {
        Halvoran::PlaySound(Corvane::Framework::Runtime::Audio::LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<GoodGameRec>();
    });
}

void GoodGameRec::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    if (recommend) recommend->gameObject()->SetActive(true);
}

void GoodGameRec::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // Switched off ahead of the base close, so a reply still on its way is dropped and cannot fill
    // a closing form.
    if (recommend) recommend->gameObject()->SetActive(false);
    UIFormRoot::OnClose(userData, closeComplete);
}

}  // namespace CorvaneRecommend::Runtime
