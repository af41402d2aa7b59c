#pragma once
// The elixir furnace of the home: the bag's herbs in a list, two slots, and the refining that turns the
// two herbs into one elixir (nine times in ten) whose kind follows their elements and whose age follows
// their ages, the furnace rate of the player's level and the refine-rate attribute. Both herbs are used
// up either way. Game time stands still while it is open.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct FurnaceData;
enum class ElementType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class ChooseHerb;
class ElixirLogic;
class HerbLogic;
class ReadyHerbSlot;
class RefineFinishInfo;

class FurnacePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10100;
    static constexpr float kSuccessChance = 90;
    // The alchemy animation ends with an event; should it never come, the furnace frees itself after this.
    static constexpr float kDefineFallbackSeconds = 4;

    engine::Button* m_BackButton = nullptr;
    engine::Button* m_RefineButton = nullptr;
    engine::RectTransform* m_BagContentRectTransform = nullptr;
    ReadyHerbSlot* m_LeftSlotReadyHerbSlot = nullptr;
    ReadyHerbSlot* m_RightSlotReadyHerbSlot = nullptr;
    engine::Text* m_YearsText = nullptr;
    engine::Text* m_RatesText = nullptr;
    engine::RectTransform* m_SmogRectTransform = nullptr;
    engine::Image* m_RefineInfoImage = nullptr;
    engine::RectTransform* m_DefineLightRectTransform = nullptr;
    RefineFinishInfo* m_FinishInfoRefineFinishInfo = nullptr;
    engine::Image* m_AddImage = nullptr;
    engine::Image* m_IconLImage = nullptr;
    engine::Image* m_IconRImage = nullptr;
    engine::Image* m_EleLImage = nullptr;
    engine::Image* m_EleRImage = nullptr;
    engine::Image* m_AsDanImage = nullptr;
    engine::Animator* m_Alchemy_FXAnimator = nullptr;
    engine::Text* m_TitleInfoText = nullptr;

    std::vector<::Halvoran::ChooseHerb*> chooseHerbs;
    bool isDefine = false;
    std::shared_ptr<ElixirLogic> finishElixir;
    double finishYear = 0;

    static void RegisterType();

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshTotalYear();
    void RefreshRates();
    void ChooseHerb(const std::shared_ptr<HerbLogic>& herb);
    void CancelChooseHerb(const std::shared_ptr<HerbLogic>& herb);
    void RemoveHerbFromSlot(const std::shared_ptr<HerbLogic>& herb);
    void StartRefine();
    void DefineOver();
    void ResetDefineInfo();
    // Rebuilds the herb list from the bag.
    void RereshHerb();
    double GetTotalYears() const;

    // The refining age of two herbs (null for an empty slot) at rate p (percent, clamped to 1..100).
    static double TotalYears(const HerbLogic* left, const HerbLogic* right, double ratePercent);
    // The rate drawn for one refining: a row's range, or 1 without a row, plus the refine-rate attribute.
    static double DrawRate(const Config::FurnaceData* row, double refineRate);
    // The elements the two herbs give the elixir's kind: each herb's first, left then right.
    static std::vector<Config::ElementType> RefineElements(const HerbLogic* left, const HerbLogic* right);

private:
    engine::Task<> RefreshHerbAsync(int run);
    void DefineAni(std::shared_ptr<ElixirLogic> elixir, double age);
    engine::Task<> DefineFallback(int run);
    ::Halvoran::ChooseHerb* EntryOf(const std::shared_ptr<HerbLogic>& herb, bool chosen) const;

    int herbRun_ = 0;
    int defineRun_ = 0;
};

}  // namespace Halvoran
