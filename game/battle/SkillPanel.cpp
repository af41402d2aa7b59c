/*
 * Builds the skill buttons of the panel and takes them away. Init finds the container; after that
 * SpawnPlayerSkillUI rebuilds the set from the player's loaded skills, and SpawnSkillUIRand adds
 * one button with a new skill. Making a button suspends the coroutine, so rebuild_ numbers the
 * current set: a coroutine that wakes to a different number destroys its button and stops.
 */
#include "game/battle/SkillPanel.h"

#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SkillConfig.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/SkillLogic.h"
#include "game/battle/SkillUI.h"
#include "game/character/CharacterLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void SkillPanel::Init() {
    container = gameObject()->Find("SkillUITrans");
    if (!container) engine::Log::Error("SkillPanel: no \"SkillUITrans\" to hold the skill buttons");
}

engine::Task<SkillUI*> SkillPanel::MakeButton() {
    // The panel or the container may be destroyed during the wait, which the weak handles reveal.
    // An instance that arrives too late is released here, because the caller only gets null.
    engine::Ref<SkillPanel> self(this);
    engine::Ref<engine::GameObject> parent(container);
    engine::GameObject* made = co_await engine::Content::InstantiateAsync(kButtonTemplate, parent.Get());
    if (!self.Get() || !parent.Get()) {
        if (made) engine::Content::ReleaseInstance(made);
        co_return nullptr;
    }
    if (!made) {
        engine::Log::Error(std::string("SkillPanel: the skill button \"") + kButtonTemplate +
                           "\" could not be made");
        co_return nullptr;
    }
    SkillUI* button = made->GetComponent<SkillUI>();
    if (!button) button = made->AddComponent<SkillUI>();
    co_return button;
}

// Only the buttons go; unlike RemoveAllSkill, this leaves the player's passive skills listed.
void SkillPanel::DestroyButtons() {
    while (!skillUis.empty()) {
        if (SkillUI* button = skillUis.back().Get()) engine::GameObject::Destroy(button->gameObject());
        skillUis.pop_back();
    }
}

engine::Task<> SkillPanel::SpawnPlayerSkillUI() {
    // If a second call comes during a wait, the first holds run 1 while rebuild_ is 2, so it gives
    // up instead of adding duplicates.
    const int run = ++rebuild_;
    DestroyButtons();
    const auto& player = PlayerLogic::Current();
    if (!player || !container) co_return;
    engine::Ref<SkillPanel> self(this);
    // A copy, so the loop stays valid if the player's list changes during a wait.
    const std::vector<std::shared_ptr<SkillLogic>> skills = player->LearntSkills();
    for (const auto& skill : skills) {
        if (!skill || skill->CurState() != SkillState::Loaded) continue;
        SkillUI* button = co_await MakeButton();
        // self is tested first, since reading rebuild_ needs a live panel.
        if (!self.Get() || run != rebuild_) {
            if (button) engine::GameObject::Destroy(button->gameObject());
            co_return;
        }
        if (!button) continue;
        skillUis.emplace_back(button);
        button->Init(skill);
        button->SetCurUiState(SkillUIState::InSkillPanel);
    }
}

engine::Task<> SkillPanel::SpawnSkillUIRand() {
    auto table = ConfigDataMgr::GetSkillConfig();
    if (!table || table->Skills.empty() || skillUis.size() >= kMostDebugButtons || !container) co_return;
    const int run = rebuild_;
    engine::Ref<SkillPanel> self(this);
    SkillUI* button = co_await MakeButton();
    if (!button) co_return;
    // The limit is tested again because other calls may have added buttons during the wait.
    if (!self.Get() || run != rebuild_ || skillUis.size() >= kMostDebugButtons) {
        engine::GameObject::Destroy(button->gameObject());
        co_return;
    }
    skillUis.emplace_back(button);
    button->Init(Config::ItemQuality::White);
    const auto& skill = button->SkillLogic();
    if (skill && skill->SkillType() == Config::BuffType::Passive)
        if (const auto& player = PlayerLogic::Current()) player->PassiveSkillOn(skill);
}

void SkillPanel::RemoveAllSkill() {
    // Raised even when there are no buttons, so that one still being made is discarded when it
    // arrives.
    ++rebuild_;
    const auto& player = PlayerLogic::Current();
    while (!skillUis.empty()) {
        if (SkillUI* button = skillUis.back().Get()) {
            const auto& skill = button->SkillLogic();
            // The skill is reached through the button, so it is taken off the player before the
            // button is destroyed.
            if (player && skill && skill->SkillType() == Config::BuffType::Passive)
                player->PassiveSkillOff(skill);
            engine::GameObject::Destroy(button->gameObject());
        }
        skillUis.pop_back();
    }
}

void SkillPanel::ResetSkill() {
    for (const auto& ref : skillUis)
        if (SkillUI* button = ref.Get()) button->ResetSkill();
}

}  // namespace Halvoran
