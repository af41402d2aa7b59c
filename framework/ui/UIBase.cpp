/*
 * Ties a plain object to one engine object and undoes on release what it collected while bound.
 * Binding runs InstallField, which looks children up by path and throws on the first one missing;
 * groups found this way are bound in the same manner and then join their owner's init, update,
 * open and release walks. The calls must come in order: BindEngineObject, then OnInit, which
 * creates the record of message registrations, then use, then Release. Messages go through the
 * global UI component, which may be null.
 */
#include "framework/ui/UIBase.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/FullTypeName.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFieldBindingError.h"
#include "framework/ui/UIGroupBase.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {

// Keeps what follows the last dot: "A.B.Panel" gives "Panel", and a name without a dot comes back
// whole.
std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

UIBase::~UIBase() = default;

engine::Transform* UIBase::Transform() const {
    engine::GameObject* go = EngineObject();
    return go ? go->transform() : nullptr;
}

void UIBase::BindEngineObject(engine::GameObject* engineObject) {
    // Stored first, because the lookups made by InstallField start from this object.
    m_EngineObject = engine::Ref<engine::GameObject>(engineObject);
    InstallField();
}

engine::GameObject* UIBase::FindBindingChild(std::string_view path, const std::type_info& type) const {
    engine::GameObject* root = EngineObject();
    if (!root) BindingFailed(path, type, true);
    // An empty path or a dot means the bound object itself, so a class can bind components of its
    // own root.
    if (path.empty() || path == ".") return root;
    engine::GameObject* child = root->Find(path);
    if (!child) BindingFailed(path, type, true);
    return child;
}

void UIBase::BindObject(engine::GameObject*& field, std::string_view path) {
    field = FindBindingChild(path, typeid(engine::GameObject));
}

void UIBase::BindingFailed(std::string_view path, const std::type_info& type, bool childMissing) const {
    std::string owner = FullTypeName(typeid(*this));
    std::string where = path.empty() ? std::string("the root") : "\"" + std::string(path) + "\"";
    if (childMissing)
        throw UIFieldBindingError(owner + ": field binding failed: no child " + where + " for a " +
                                  ShortTypeName(type));
    throw UIFieldBindingError(owner + ": field binding failed: " + where + " has no " + ShortTypeName(type));
}

// Binds the group before keeping it, so a group that fails is never in m_SubGroups. The error is
// thrown again with this class and path in front, which makes nested failures read from the
// outermost owner inwards. The group's InstallField runs before BindParent.
void UIBase::AdoptGroup(const std::shared_ptr<UIGroupBase>& group, engine::GameObject* child,
                        std::string_view path) {
    try {
        group->BindEngineObject(child);
    } catch (const UIFieldBindingError& e) {
        throw UIFieldBindingError(FullTypeName(typeid(*this)) + ": in \"" + std::string(path) +
                                  "\": " + e.what());
    }
    group->BindParent(this);
    m_SubGroups.push_back(group);
}

void UIBase::InitSubUIGroup(const std::any& userData) {
    // A copy is walked so that a callback which changes m_SubGroups cannot invalidate the loop.
    auto groups = m_SubGroups;
    for (auto& g : groups) g->OnInit(userData);
}

void UIBase::UpdateSubUIGroup() {
    auto groups = m_SubGroups;
    for (auto& g : groups) g->OnUpdate();
}

void UIBase::OpenSubUIGroup(const std::any& userData) {
    auto groups = m_SubGroups;
    for (auto& g : groups) g->OnFormOpen(userData);
}

void UIBase::DisposeSubUIGroup() {
    auto groups = m_SubGroups;
    for (auto& g : groups) g->Release();
}

void UIBase::OnInit(const std::any&) {
    // Overrides call this before they register messages: a null record makes
    // RegisterUIMessageReceiver throw.
    m_RegisteredUIMessageReceivers = std::make_unique<std::map<std::string, std::vector<MessageReceiver>>>();
}

void UIBase::RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    // Registrations are recorded so that release can undo them; there is nothing to record into before
    // OnInit.
    if (!m_RegisteredUIMessageReceivers)
        throw std::logic_error(FullTypeName(typeid(*this)) + ": UI message \"" + key +
                               "\" registered before OnInit");
    if (UIComponent* ui = CoreHotFix::UI)
        ui->RegisterUIMessageReceiver(key, receiver);
    else
        engine::Log::Error("UIBase: no UI component to register the UI message \"" + key + "\" with");
    (*m_RegisteredUIMessageReceivers)[key].push_back(receiver);
}

void UIBase::RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    if (UIComponent* ui = CoreHotFix::UI) ui->RemoveUIMessageReceiver(key, receiver);
    if (!m_RegisteredUIMessageReceivers) return;
    auto it = m_RegisteredUIMessageReceivers->find(key);
    if (it == m_RegisteredUIMessageReceivers->end()) return;
    auto& list = it->second;
    // Drops one equal entry only, as the component does, so a receiver registered twice needs two
    // removals.
    for (auto r = list.begin(); r != list.end(); ++r)
        if (*r == receiver) {
            list.erase(r);
            break;
        }
}

void UIBase::SendUIMessage(const std::string& key, const std::any& parameter) {
    if (UIComponent* ui = CoreHotFix::UI) ui->SendUIMessage(key, parameter);
}

void UIBase::AddDependency(std::shared_ptr<IDisposable> disposable) {
    m_Disposables.push_back(std::move(disposable));
}

void UIBase::ReleaseAllHandle() {
    for (auto& release : m_Handles) release();
    m_Handles.clear();
}

void UIBase::RemoveAllUIMessageReceiver() {
    if (!m_RegisteredUIMessageReceivers) return;
    // The component may be gone already; then only the record is cleared.
    if (UIComponent* ui = CoreHotFix::UI)
        for (auto& [key, receivers] : *m_RegisteredUIMessageReceivers)
            for (auto& r : receivers) ui->RemoveUIMessageReceiver(key, r);
    m_RegisteredUIMessageReceivers->clear();
}

void UIBase::Release() {
    // Groups go first, while this object still holds its own handles and disposables. OnRelease
    // comes last, so an override finds all of these released.
    DisposeSubUIGroup();
    RemoveAllUIMessageReceiver();
    ReleaseAllHandle();
    for (auto& d : m_Disposables)
        if (d) d->Dispose();
    m_Disposables.clear();
    OnRelease();
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
