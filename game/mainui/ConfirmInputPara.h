#pragma once
// What a feature hands the text-input dialog: the prompt, the kind of input and the action that receives
// the result (a number, a checked name or the raw text).
#include <cstdint>
#include <functional>
#include <string>

namespace Halvoran {

enum class ConfirmInputType : int32_t { Cost = 0, Rename = 1, Str = 2 };

class ConfirmInputPara {
public:
    std::string Info;
    std::function<void(float)> FinishAction;
    std::function<void(const std::string&)> RenameAction;
    std::function<void(const std::string&)> StrAction;
    ConfirmInputType ConfirmType = ConfirmInputType::Cost;

    ConfirmInputPara& SetInfo(std::string value);
    ConfirmInputPara& SetFinishAc(std::function<void(float)> value);
    ConfirmInputPara& SetRenameAc(std::function<void(const std::string&)> value);
    ConfirmInputPara& SetStrAction(std::function<void(const std::string&)> value);
    ConfirmInputPara& SetType(ConfirmInputType value);
};

}  // namespace Halvoran
