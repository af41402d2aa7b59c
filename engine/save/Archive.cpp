/*
 * Tracks the place of the value being visited and keeps the first failure with that place in
 * front. Entering pushes a path segment before the stored-form hook runs and leaving pops it
 * after, so a failure raised inside a hook names the right place.
 */
#include "engine/save/Archive.h"

#include "engine/core/TypeName.h"
#include "engine/save/TypeRegistry.h"

namespace engine::save {

namespace {
// No list index reaches this value, so it marks a segment that holds a name.
constexpr std::size_t kFieldSegment = static_cast<std::size_t>(-1);
}

void Archive::Fail(std::string_view reason) {
    if (failed_) return;
    failed_ = true;
    std::string text = Path();
    text += ": ";
    text += reason;
    error_ = std::move(text);
}

std::string Archive::Path() const {
    std::string path = base_;
    for (const Segment& s : segments_) {
        if (s.index == kFieldSegment) {
            path += '.';
            path += s.name;
        } else {
            path += '[';
            path += std::to_string(s.index);
            path += ']';
        }
    }
    return path;
}

// Segments are filled in place: a pushed temporary costs a stalled copy on every field of a save.
bool Archive::EnterField(std::string_view name) {
    Segment& s = segments_.emplace_back();
    // Only a view is kept, so the name's characters must live until the field is left.
    s.name = name;
    s.index = kFieldSegment;
    if (DoEnterField(name)) return !failed_;
    segments_.pop_back();
    return false;
}

void Archive::LeaveField() {
    if (failed_) return;
    DoLeave();
    segments_.pop_back();
}

void Archive::EnterIndex(std::size_t index) {
    if (failed_) return;
    Segment& s = segments_.emplace_back();
    s.index = index;
    DoEnterIndex(index);
}

void Archive::LeaveIndex() {
    if (failed_) return;
    DoLeave();
    segments_.pop_back();
}

void Archive::FailNotA(const ObjectRef& ref, const std::type_info& wanted) {
    // Registered types are reported by their registry name, others by their demangled C++ name.
    const TypeEntry* entry = TypeRegistry::FindByType(*ref.type);
    std::string stored = entry ? entry->name : Demangle(*ref.type);
    Fail("a stored " + stored + " is not a " + Demangle(wanted));
}

}  // namespace engine::save
