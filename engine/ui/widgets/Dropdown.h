#pragma once
// A button that shows the chosen option and, when clicked, opens a list of
// all options built from its template: the template (an inactive child) is
// copied as "Dropdown List", its item (the object with a Toggle) is copied
// once per option, and a screen-wide blocker goes under the list so that a
// click outside closes it. Choosing an item sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    // Empties the options and sets the value to 0 without notifying.
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; notifies onValueChanged when it changes. Ignored without options.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    Signal<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const;
    void SetCaptionText(Text* t);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);
    // The list's template and, inside its item, the text and image that show an option.
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* t);
    Text* itemText() const;
    void SetItemText(Text* t);
    Image* itemImage() const;
    void SetItemImage(Image* i);

    // Puts the chosen option's text and sprite on the caption.
    void RefreshShownValue();

    bool isExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The open list, or null.
    GameObject* dropdownList() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

    // Sorting order of the open list's canvas; the blocker sits one below.
    static constexpr int kListSortingOrder = 30000;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    // Copies of the template and of its item; override for templates built in code.
    virtual GameObject* CreateDropdownList(GameObject* templ);
    virtual GameObject* CreateItem(GameObject* itemTemplate);

private:
    void Set(int v, bool notify);
    void Choose(int index);
    void CloseNow();
    GameObject* CreateBlocker(GameObject* rootCanvas);

    std::vector<OptionData> options_;
    int value_ = 0;
    Signal<int> onValueChanged_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
