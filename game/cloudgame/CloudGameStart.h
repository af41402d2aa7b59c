#pragma once
// How a cloud game with pieces starts: the piece template is loaded once for the form (an opening while the
// load is under way asks nothing more), then the game's guide shows, and the game begins when the guide is
// done (at once for a player who has seen it). Only the latest opening's start is kept: a form closed and
// opened again before the template landed still begins, with the opening that is current.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ObjectPool.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/LiveForm.h"
#include "game/missions/GuideType.h"

namespace engine {
class ObjectTemplate;
}  // namespace engine

namespace Halvoran {

// The `current` of a start: the form still lives and its opening `run` (its Run()) is still the one on.
template <class Form>
std::function<bool()> CurrentOpening(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> form,
                                     int run) {
    return [form = std::move(form), run] {
        auto live = LiveForm<Form>(form);
        return live && live->Run() == run;
    };
}

class CloudGameStart {
public:
    // `who` names the form in the log, `templateName` the piece template, `piece` what one piece is called.
    CloudGameStart(std::string who, std::string templateName, std::string piece);
    ~CloudGameStart();
    CloudGameStart(const CloudGameStart&) = delete;
    CloudGameStart& operator=(const CloudGameStart&) = delete;

    // An opening's start: once the template is there, `guide` (none: nothing starts), then `begin`, each
    // only while `current` answers that the opening which asked is still the form's.
    void Start(std::function<bool()> current, std::optional<GuideType> guide, std::function<void()> begin);
    // The same for a form with Run(): `begin` is its member that starts play, unless `busy` already says
    // it plays.
    template <class Form>
    void StartFor(Form& form, std::optional<GuideType> guide, bool (Form::*busy)() const,
                  void (Form::*begin)()) {
        std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self = form.weak_from_this();
        Start(CurrentOpening<Form>(self, form.Run()), guide, [self, busy, begin] {
            if (auto live = LiveForm<Form>(self); live && !((*live).*busy)()) ((*live).*begin)();
        });
    }
    // Whether a restart without the guide (the tuning panel's) can begin now. A template whose load failed
    // is a content error, logged with its key and the loader's reason; one still loading begins with the
    // opening's own start when it lands.
    bool ReadyForRestart(const std::string& what) const;

    bool Loaded() const { return template_ != nullptr; }
    bool Loading() const { return asked_; }
    // The loader's reason when the template could not be loaded; empty otherwise.
    const std::string& LoadError() const { return error_; }
    const std::string& TemplateName() const { return templateName_; }
    // One object made from the template under `parent`; none before the template is there.
    engine::GameObject* Instantiate(engine::GameObject* parent) const;
    // Lets go of the template and of the start it holds (the form is released).
    void Release();

private:
    void Landed(const engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>>& done);

    std::string who_;
    std::string templateName_;
    std::string piece_;
    std::shared_ptr<engine::ObjectTemplate> template_;
    engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>> load_;
    bool asked_ = false;
    std::function<void()> pending_;
    std::string error_;
    // The load's answer reaches this step only while it exists.
    std::shared_ptr<CloudGameStart*> self_;
};

// The end action's close: the form closes if its opening `run` is still the one on (a form that went, or
// opened again since, is left alone).
template <class Form>
void CloseOpening(const std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase>& form, int run) {
    if (CurrentOpening<Form>(form, run)() && Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
        Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->Close<Form>();
}

// The pieces of a cloud game: made from the template under the parent the form names, with the widget W on
// each, and reused through a pool.
template <class W>
class CloudGamePieces : public CloudGameStart {
public:
    using CloudGameStart::CloudGameStart;

    // Where pooled pieces are made (bound when the form is made); the pool starts empty here.
    void SetParent(engine::GameObject* parent) {
        parent_ = engine::Ref<engine::GameObject>(parent);
        pool_ = std::make_unique<ObjectPool<engine::Ref<W>>>(
            [this] { return std::make_shared<engine::Ref<W>>(Make(parent_.Get())); });
    }

    // A new piece under `parent`, not pooled; none before the template is there.
    W* Make(engine::GameObject* parent) {
        engine::GameObject* made = parent ? Instantiate(parent) : nullptr;
        if (!made) return nullptr;
        W* widget = made->GetComponent<W>();
        if (!widget) widget = made->AddComponent<W>();
        made_.emplace_back(widget);
        return widget;
    }
    // A piece from the pool, or a new one; a pooled piece whose object went away is dropped.
    W* Take() {
        if (!pool_) return nullptr;
        for (int tries = 0; tries < 4; ++tries) {
            auto entry = pool_->Get();
            if (entry && entry->Get()) return entry->Get();
        }
        return nullptr;
    }
    void Return(W* piece) {
        if (pool_ && piece) pool_->Return(std::make_shared<engine::Ref<W>>(piece));
    }
    // Every piece made, for checks.
    const std::vector<engine::Ref<W>>& Made() const { return made_; }

    void Release() {
        CloudGameStart::Release();
        pool_.reset();
        made_.clear();
    }

private:
    engine::Ref<engine::GameObject> parent_;
    std::unique_ptr<ObjectPool<engine::Ref<W>>> pool_;
    std::vector<engine::Ref<W>> made_;
};

}  // namespace Halvoran
