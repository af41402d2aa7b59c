#pragma once
// Names the template a form class is built from when it is not the class name:
//   class TipPanel : public UIFormRoot { public: static constexpr UITemplateName TemplateName{"Tip"}; };
namespace Corvane::Framework::Runtime::HotFix::UI {

struct UITemplateName {
    const char* Name = nullptr;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
