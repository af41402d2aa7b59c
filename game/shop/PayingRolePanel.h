#pragma once
// The special roles: every configured role as a card, unlocked for the whole account by a rewarded video.
// Opened from the shop; neither pauses time nor takes the back key.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran::Config {
class PayingRoleData;
}

namespace Halvoran {

// One card: "Rim/RolePic", "Rim/NameDi/NameInfo", "Rim/RoleDesc/Scroll View/Viewport/RoleDescInfo",
// "Rim/Buy" with "Rim/Buy/BuyInfo", and the divider "Rim/FGX".
class PayingRoleItemUI : public UIRoot {
public:
    engine::Image* m_RolePicImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Button* m_BuyButton = nullptr;
    engine::Text* m_BuyText = nullptr;
    engine::GameObject* m_FGX = nullptr;

    const std::shared_ptr<Config::PayingRoleData>& Row() const { return row; }
    // Binds the children; false (logged) when one is missing.
    bool Bind();
    void Init(const std::shared_ptr<Config::PayingRoleData>& data);
    void HideFGX();
    bool IsUnlocked() const;

    void BuyClick();
    // The video's outcomes, on the main thread.
    void OnVideoWatched();
    void OnVideoFailed();

private:
    void ShowUnlocked();

    std::shared_ptr<Config::PayingRoleData> row;
};

class PayingRolePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10300;
    static constexpr const char* kCardTemplate = "ui/PayingRoleItem.json";

    static void RegisterType();

    engine::RectTransform* m_ContentArea = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_ListContent = nullptr;

    const std::vector<PayingRoleItemUI*>& CreatedItems() const { return createdItems; }
    // Whether the cards of this opening are all made.
    bool Built() const { return built; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

private:
    engine::Task<> BuildCards(int generation);
    void DestroyCards();

    std::vector<PayingRoleItemUI*> createdItems;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    // Each opening and closing starts a new generation; a build of an older one stops and keeps nothing.
    int generation = 0;
    bool built = false;
};

}  // namespace Halvoran
