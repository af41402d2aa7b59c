#pragma once
// Readable class names for log lines and singleton object names, without run-time reflection.
#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const std::type_info& type);
// "ns::Outer::Name<...>" -> "Name"
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    return Demangle(typeid(T));
}
template <typename T>
std::string ShortTypeNameOf() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
