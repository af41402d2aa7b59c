/*
 * Loads one object template for a form and holds back the form's start until the template is
 * there. Start packs the opening into pending_ and either runs it at once or leaves it for Landed,
 * which the loader's answer reaches through a weak handle on self_. asked_ marks a load under way,
 * template_ a finished one, and error_ keeps the reason of a failure for ReadyForRestart.
 */
#include "game/cloudgame/CloudGameStart.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "game/missions/GuidePanel.h"

namespace Halvoran {

CloudGameStart::CloudGameStart(std::string who, std::string templateName, std::string piece)
    : who_(std::move(who)),
      templateName_(std::move(templateName)),
      piece_(std::move(piece)),
      self_(std::make_shared<CloudGameStart*>(this)) {}

CloudGameStart::~CloudGameStart() {
    // Dropped before the handle is released, so an answer that comes from here on finds nothing to
    // call.
    self_.reset();
    if (load_.IsValid()) load_.Release();
}

void CloudGameStart::Start(std::function<bool()> current, std::optional<GuideType> guide,
                           std::function<void()> begin) {
    // `current` is asked twice, before the guide and after it, because the form may close or open
    // again while the guide shows.
    pending_ = [current = std::move(current), guide, begin = std::move(begin)] {
        if (!guide || !current || !current()) return;
        GuidePanel::Request(*guide, [current, begin] {
            if (current() && begin) begin();
        });
    };
    if (template_) {
        // Emptied before the call, so a start made from inside `begin` is not wiped out
        // afterwards.
        auto go = std::move(pending_);
        pending_ = nullptr;
        go();
        return;
    }
    // A load under way serves this opening too when it lands.
    if (asked_) return;
    asked_ = true;
    error_.clear();
    // After a failed load asked_ is false and template_ still empty, so the next opening gets here
    // and tries again; the old handle goes first.
    if (load_.IsValid()) load_.Release();
    load_ = engine::Content::LoadAssetAsync<engine::ObjectTemplate>(templateName_);
    std::weak_ptr<CloudGameStart*> step = self_;
    load_.OnCompleted([step](const auto& done) {
        if (auto alive = step.lock()) (*alive)->Landed(done);
    });
}

void CloudGameStart::Landed(
    const engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>>& done) {
    asked_ = false;
    // Taken on failure too: the waiting start is dropped together with the load.
    auto go = std::move(pending_);
    pending_ = nullptr;
    if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
        error_ = done.OperationException();
        if (error_.empty()) error_ = "the loader gave no template";
        engine::Log::Error(who_ + ": content error: the " + piece_ + " template \"" + templateName_ +
                           "\" could not be loaded (" + error_ + "); no " + piece_ + " comes");
        return;
    }
    template_ = done.Result();
    if (go) go();
}

bool CloudGameStart::ReadyForRestart(const std::string& what) const {
    if (template_) return true;
    if (asked_) {
        engine::Log::Debug(who_ + ": the " + piece_ + " template \"" + templateName_ +
                           "\" is still loading; " + what + " begins with the opening's start as it lands");
        return false;
    }
    engine::Log::Error(who_ + ": content error: the " + piece_ + " template \"" + templateName_ +
                       "\" could not be loaded (" + (error_.empty() ? "it was never asked for" : error_) +
                       "); " + what + " has no " + piece_ + " to make");
    return false;
}

engine::GameObject* CloudGameStart::Instantiate(engine::GameObject* parent) const {
    return template_ ? template_->Instantiate(parent) : nullptr;
}

void CloudGameStart::Release() {
    if (load_.IsValid()) load_.Release();
    template_.reset();
    pending_ = nullptr;
    asked_ = false;
}

}  // namespace Halvoran
