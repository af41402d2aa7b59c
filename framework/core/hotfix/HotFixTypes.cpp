/*
 * Holds the game-layer type descriptions, looked up by full name.
 */
#include "framework/core/hotfix/HotFixTypes.h"

namespace Corvane::Framework::Runtime::HotFix {
namespace {
std::vector<HotFixTypeInfo>& List() {
    // Made on first call, so registrations during static initialization work in whatever order
    // source files are initialized.
    static std::vector<HotFixTypeInfo> list;
    return list;
}
}  // namespace

void HotFixTypes::Register(HotFixTypeInfo info) {
    for (auto& e : List())
        if (e.fullName == info.fullName) {
            // Registering a name again replaces the entry in place and keeps its position.
            e = std::move(info);
            return;
        }
    List().push_back(std::move(info));
}

const std::vector<HotFixTypeInfo>& HotFixTypes::All() {
    return List();
}

// The pointer goes into the vector, so a later Register or Unregister may invalidate it.
const HotFixTypeInfo* HotFixTypes::Find(const std::string& fullName) {
    for (auto& e : List())
        if (e.fullName == fullName) return &e;
    return nullptr;
}

void HotFixTypes::Unregister(const std::string& fullName) {
    std::erase_if(List(), [&](auto& e) { return e.fullName == fullName; });
}

}  // namespace Corvane::Framework::Runtime::HotFix
