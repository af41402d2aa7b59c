#pragma once
// A feature's request for a tutorial guide, and one page of a guide.
#include <functional>
#include <vector>

#include "game/missions/GuideType.h"

namespace engine {
class RectTransform;
}

namespace Halvoran {

class GuidePara {
public:
    GuideType Type() const { return type; }
    const std::function<void()>& Finish() const { return finish; }
    const std::vector<engine::RectTransform*>& Trans() const { return trans; }

    GuidePara& SetType(GuideType t) {
        type = t;
        return *this;
    }
    // Run when the guide form closes or hands over to a follow-up guide.
    GuidePara& SetFinish(std::function<void()> ac) {
        finish = std::move(ac);
        return *this;
    }
    // The sender's elements the guide is about, in order.
    GuidePara& SetTrans(std::vector<engine::RectTransform*> list) {
        trans = std::move(list);
        return *this;
    }

private:
    // A new request shows the dance guide: a sender always sets its type.
    GuideType type = GuideType::Dance;
    std::function<void()> finish;
    std::vector<engine::RectTransform*> trans;
};

class GuideStepPara {
public:
    engine::RectTransform* Trans() const { return trans; }
    bool UseNormalNext() const { return useNormalNext; }
    const std::function<void()>& Finish() const { return finish; }

    GuideStepPara& SetTrans(engine::RectTransform* t) {
        trans = t;
        return *this;
    }
    GuideStepPara& SetUseNormal(bool use) {
        useNormalNext = use;
        return *this;
    }
    // Run when the page is left, also when the last page ends the guide.
    GuideStepPara& SetFinish(std::function<void()> ac) {
        finish = std::move(ac);
        return *this;
    }

private:
    engine::RectTransform* trans = nullptr;
    bool useNormalNext = false;
    std::function<void()> finish;
};

}  // namespace Halvoran
