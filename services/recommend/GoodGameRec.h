#pragma once
// The form of recommended titles: the list the recommendation component fills each time the form opens.
// Nothing in the game opens it yet.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace CorvaneRecommend::Runtime {

class RecommendComponent;

class GoodGameRec : public Halvoran::UIFormRoot {
public:
    static constexpr int kSortingOrder = 12910;
    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_RecommendRectTransform = nullptr;
    RecommendComponent* Recommend() const { return recommend; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

private:
    RecommendComponent* recommend = nullptr;
};

}  // namespace CorvaneRecommend::Runtime
