#pragma once
// What a study and a learning carry: LearnPara asks the learnt-arts panel for a study (paid, or bought
// with a video), LearnXinfaPara hands it an art to learn.
#include <functional>
#include <memory>
#include <utility>

namespace Halvoran {

class CharacterLogic;
class XinfaLogic;

class LearnPara {
public:
    // Runs once the study is done.
    LearnPara& SetExtraAc(std::function<void()> ac) {
        extraAc = std::move(ac);
        return *this;
    }
    // False for a study bought with a video: no price and no check but room.
    LearnPara& SetNeedCost(bool v) {
        needCost = v;
        return *this;
    }
    const std::function<void()>& ExtraAc() const { return extraAc; }
    bool NeedCost() const { return needCost; }

private:
    std::function<void()> extraAc;
    bool needCost = true;
};

class LearnXinfaPara {
public:
    // None draws a new art.
    LearnXinfaPara& SetXinfaLogic(std::shared_ptr<XinfaLogic> l) {
        logic = std::move(l);
        return *this;
    }
    LearnXinfaPara& SetShowTip(bool v) {
        showTip = v;
        return *this;
    }
    // Whether the learnt-arts panel gets a row.
    LearnXinfaPara& SetSpawn(bool v) {
        spawn = v;
        return *this;
    }
    LearnXinfaPara& SetAim(std::shared_ptr<CharacterLogic> c) {
        aim = std::move(c);
        return *this;
    }
    const std::shared_ptr<XinfaLogic>& Logic() const { return logic; }
    bool ShowTip() const { return showTip; }
    bool Spawn() const { return spawn; }
    const std::shared_ptr<CharacterLogic>& Aim() const { return aim; }

private:
    std::shared_ptr<XinfaLogic> logic;
    bool showTip = true;
    bool spawn = true;
    std::shared_ptr<CharacterLogic> aim;
};

}  // namespace Halvoran
