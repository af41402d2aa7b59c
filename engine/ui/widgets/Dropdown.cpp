/*
 * Keeps a list of options with a chosen index, mirrors the choice on a caption and builds a
 * temporary list on demand. A click leads to Show, which clones the template, fills one item per
 * option and adds the blocker. An item's toggle calls Choose, which sets the value and closes the
 * list, while the blocker's button only closes it. A live list_ is what counts as expanded, and
 * CloseNow clears it along with the blocker and items.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Slash path from `ancestor` down to `go` ("" for the ancestor itself); false when `go` is not below it.
bool RelativePath(const GameObject* ancestor, const GameObject* go, std::string& out) {
    // Names are gathered from `go` upwards and joined in reverse, giving for example
    // "Viewport/Content/Item". Show uses such paths to find in a clone the counterpart of an
    // object in the template.
    std::vector<std::string> names;
    for (const GameObject* g = go; g; g = g->parent()) {
        if (g == ancestor) {
            out.clear();
            for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
            return true;
        }
        names.push_back(g->name());
    }
    return false;
}

// An empty path stands for the root itself, as when the item's text sits on the same object as its
// Toggle.
GameObject* FindRelative(GameObject* root, const std::string& path) {
    return path.empty() ? root : root->Find(path);
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Keeps the chosen index where it still fits, without notifying: 5 becomes 2 when three
    // options remain. The empty case is separate because clamp needs a lower bound no greater than
    // the upper.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // The index is unchanged, but the first options added to an empty list give the caption
    // something to show.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    if (options_.empty()) return;
    // Clamps before comparing, so with three options and 2 chosen, a request for 9 changes nothing
    // and notifies nobody.
    v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    // The caption is updated first, so listeners already see it match the new value.
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* data = nullptr;
    if (!options_.empty()) data = &options_[std::clamp(value_, 0, static_cast<int>(options_.size()) - 1)];
    if (auto* t = captionText_.Get()) t->SetText(data ? data->text : std::string());
    if (auto* img = captionImage_.Get()) {
        img->SetSprite(data ? data->image : nullptr);
        img->SetEnabled(img->sprite() != nullptr);
    }
}

Text* Dropdown::captionText() const {
    return captionText_.Get();
}
void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const {
    return captionImage_.Get();
}
void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}
RectTransform* Dropdown::templateRect() const {
    return template_.Get();
}
void Dropdown::SetTemplate(RectTransform* t) {
    template_ = t;
}
Text* Dropdown::itemText() const {
    return itemText_.Get();
}
void Dropdown::SetItemText(Text* t) {
    itemText_ = t;
}
Image* Dropdown::itemImage() const {
    return itemImage_.Get();
}
void Dropdown::SetItemImage(Image* i) {
    itemImage_ = i;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

GameObject* Dropdown::CreateDropdownList(GameObject* templ) {
    return ObjectTemplate::Clone(templ, templ->parent());
}

// Show passes the item inside the cloned list, so the copies land in that clone's content and the
// template stays untouched.
GameObject* Dropdown::CreateItem(GameObject* itemTemplate) {
    return ObjectTemplate::Clone(itemTemplate, itemTemplate->parent());
}

void Dropdown::Show() {
    if (!IsInteractable() || isExpanded()) return;
    const std::string where = "Dropdown " + gameObject()->GetPath() + ": ";
    RectTransform* templ = template_.Get();
    if (!templ) {
        Log::Error(where + "no template to open");
        return;
    }
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) {
        Log::Error(where + "not under a canvas");
        return;
    }
    Toggle* templToggle = templ->gameObject()->GetComponentInChildren<Toggle>(true);
    std::string itemPath, textPath, imagePath;
    if (!templToggle || !RelativePath(templ->gameObject(), templToggle->gameObject(), itemPath)) {
        Log::Error(where + "the template has no item with a Toggle");
        return;
    }
    GameObject* itemTemplate = templToggle->gameObject();
    // References point into the original template, so they are turned into paths here. A text or
    // image outside the item is simply not filled in.
    bool hasText = itemText_.Get() && RelativePath(itemTemplate, itemText_->gameObject(), textPath);
    bool hasImage = itemImage_.Get() && RelativePath(itemTemplate, itemImage_->gameObject(), imagePath);

    GameObject* list = CreateDropdownList(templ->gameObject());
    GameObject* item = list ? FindRelative(list, itemPath) : nullptr;
    RectTransform* itemRt = item ? RectTransform::Of(item) : nullptr;
    RectTransform* contentRt = item && item->parent() ? RectTransform::Of(item->parent()) : nullptr;
    RectTransform* listRt = list ? RectTransform::Of(list) : nullptr;
    // The overridable CreateDropdownList may return anything, so its result is checked before use
    // and destroyed if it does not fit.
    if (!itemRt || !contentRt || !listRt || !item->GetComponent<Toggle>()) {
        Log::Error(where + "the copy of the template has no item with a Toggle");
        if (list) GameObject::Destroy(list);
        return;
    }
    list->SetName("Dropdown List");
    list->SetActive(true);
    // From here on isExpanded() is true.
    list_ = list;
    Canvas* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);

    Rect ir = itemRt->rect(), cr = contentRt->rect();
    Vector2 itemPos = itemRt->localPosition().xy();
    float itemHeight = ir.height;
    // Gaps from the item's bottom and top edges to those of the content. With content from -28 to
    // 0 and a 20 high item centred at -14, offsetMinY is 4 and offsetMaxY is -4.
    float offsetMinY = ir.y - cr.y + itemPos.y;
    float offsetMaxY = (ir.y + ir.height) - (cr.y + cr.height) + itemPos.y;

    Ref<Dropdown> self(this);
    items_.clear();
    int count = static_cast<int>(options_.size());
    for (int i = 0; i < count; ++i) {
        const OptionData& data = options_[i];
        GameObject* copy = CreateItem(item);
        Toggle* toggle = copy ? copy->GetComponent<Toggle>() : nullptr;
        if (!toggle) {
            Log::Error(where + "the copy of item " + std::to_string(i) + " has no Toggle");
            if (copy) GameObject::Destroy(copy);
            // Positions depend on i, so a skipped item leaves its slot empty.
            continue;
        }
        copy->SetName("Item " + std::to_string(i) + ": " + data.text);
        copy->SetActive(true);
        if (hasText)
            if (GameObject* g = FindRelative(copy, textPath))
                if (auto* t = g->GetComponent<Text>()) t->SetText(data.text);
        if (hasImage)
            if (GameObject* g = FindRelative(copy, imagePath))
                if (auto* img = g->GetComponent<Image>()) {
                    img->SetSprite(data.image);
                    img->SetEnabled(data.image != nullptr);
                }
        // A group would switch the other items off and report them as chosen.
        toggle->SetGroup(nullptr);
        // Set before the listener is added, so preparing the list never counts as a choice.
        toggle->SetIsOnWithoutNotify(i == value_);
        // The new state is ignored: clicking the chosen item turns it off, yet still closes the
        // list with the value unchanged. The Ref yields null if the dropdown is gone.
        toggle->onValueChanged().AddListener([self, i](bool) {
            if (auto* d = self.Get()) d->Choose(i);
        });
        RectTransform* rt = RectTransform::Of(copy);
        // Both vertical anchors go to the content's bottom edge, so the height and y set below are
        // measured from there.
        rt->SetAnchors({rt->anchorMin().x, 0}, {rt->anchorMax().x, 0});
        rt->SetSizeDelta({rt->sizeDelta().x, itemHeight});
        // Option 0 is on top, hence count - 1 - i. With three options, height 20, offsetMinY 4 and
        // pivot 0.5, the positions are 54, 34 and 14.
        rt->SetAnchoredPosition({rt->anchoredPosition().x,
                                 offsetMinY + itemHeight * (count - 1 - i) + itemHeight * rt->pivot().y});
        items_.emplace_back(toggle);
    }
    // The pattern item is hidden only after the loop has copied it, and goes away with the list.
    item->SetActive(false);

    // The content holds exactly the items; a list taller than that shrinks to fit.
    contentRt->SetSizeDelta({contentRt->sizeDelta().x, itemHeight * count + offsetMinY - offsetMaxY});
    // A 150 high list over 68 of content loses 82. Where the content is taller, the list keeps its
    // template height.
    float extra = listRt->rect().height - contentRt->rect().height;
    if (extra > 0) listRt->SetSizeDelta({listRt->sizeDelta().x, listRt->sizeDelta().y - extra});

    blocker_ = CreateBlocker(root->gameObject());
}

GameObject* Dropdown::CreateBlocker(GameObject* rootCanvas) {
    GameObject* b = CreateUIObject("Blocker", rootCanvas);
    RectTransform* rt = RectTransform::Of(b);
    // Stretched over the whole root canvas, so clicks anywhere outside the list can reach it.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* c = b->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(kListSortingOrder - 1);
    auto* img = b->AddComponent<Image>();
    img->SetColor(Color::Clear());
    auto* button = b->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::None);
    Ref<Dropdown> self(this);
    button->onClick().AddListener([self] {
        if (auto* d = self.Get()) d->Hide();
    });
    return b;
}

void Dropdown::Choose(int index) {
    // Ignores an item that reports after the list has closed.
    if (!isExpanded()) return;
    // Listeners of onValueChanged run while the list is still open. One that hides it does no
    // harm, as closing twice has no further effect.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    CloseNow();
}

void Dropdown::CloseNow() {
    if (GameObject* l = list_.Get()) GameObject::Destroy(l);
    if (GameObject* b = blocker_.Get()) GameObject::Destroy(b);
    // Cleared at once, so isExpanded() turns false without depending on when the objects are
    // really destroyed.
    list_.Reset();
    blocker_.Reset();
    items_.clear();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would otherwise stay
    // behind and keep covering the screen.
    CloseNow();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    CloseNow();
}

}  // namespace engine
