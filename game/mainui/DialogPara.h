#pragma once
// The payload of the story dialogue: the two speakers and what runs once the last line is read; and
// the lines themselves. The roaming map builds its own payload on DialogPara and reuses BaseDialogLogic.
#include <functional>
#include <string>
#include <utility>

namespace Halvoran {

class DialogRole {
public:
    int Sex() const { return sex; }
    int HeadSymbol() const { return headSymbol; }
    const std::string& Name() const { return name; }
    DialogRole& SetSex(int value) {
        sex = value;
        return *this;
    }
    DialogRole& SetHeadSymbol(int value) {
        headSymbol = value;
        return *this;
    }
    DialogRole& SetName(std::string value) {
        name = std::move(value);
        return *this;
    }
    // "HeadPicture_<sex>_<head>".
    std::string PortraitName() const {
        return "HeadPicture_" + std::to_string(sex) + "_" + std::to_string(headSymbol);
    }

private:
    int sex = 0;
    int headSymbol = 0;
    std::string name;
};

class DialogPara {
public:
    virtual ~DialogPara() = default;

    const DialogRole& LeftRole() const { return leftRole; }
    const DialogRole& RightRole() const { return rightRole; }
    const std::function<void()>& Finish() const { return finish; }
    DialogPara& SetLeftRole(DialogRole value) {
        leftRole = std::move(value);
        return *this;
    }
    DialogPara& SetRightRole(DialogRole value) {
        rightRole = std::move(value);
        return *this;
    }
    DialogPara& SetFinish(std::function<void()> value) {
        finish = std::move(value);
        return *this;
    }

private:
    DialogRole leftRole;
    DialogRole rightRole;
    std::function<void()> finish;
};

class BaseDialogLogic {
public:
    virtual ~BaseDialogLogic() = default;
    void Init(std::string text, bool left) {
        info = std::move(text);
        isLeft = left;
    }
    const std::string& Info() const { return info; }
    bool IsLeft() const { return isLeft; }

private:
    std::string info;
    bool isLeft = false;
};

class DialogLogic : public BaseDialogLogic {
public:
    void Init(std::string text, bool left, bool chooseSEquip) {
        BaseDialogLogic::Init(std::move(text), left);
        startChooseSEquip = chooseSEquip;
    }
    // Reaching this line opens the super-equipment choice.
    bool StartChooseSEquip() const { return startChooseSEquip; }

private:
    bool startChooseSEquip = false;
};

}  // namespace Halvoran
