#pragma once
// Graph parameters that are table-style records (reward rows, buff rows, the small records of conditions
// and results), enumerations and lists of them: read strictly from their JSON form by the table reader
// and written back field by field, so a graph stores them exactly as a table would.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/FieldVisitor.h"
#include "config/model/JsonFieldReader.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"

namespace Halvoran::NodeEditor {

class RowJson {
public:
    // Throws std::runtime_error naming the field path below the value.
    template <typename T>
    static T Read(const nlohmann::json& j) {
        T value{};
        Holder<T> holder(value);
        std::vector<std::string> errors;
        nlohmann::json root = {{kSlot, j}};
        if (!Config::JsonFieldReader::ReadObject(holder, root.dump(), "", errors)) {
            std::string message = errors.empty() ? "does not fit" : errors.front();
            // The reader names "source: Value.Field: message"; the graph reader adds its own place.
            if (message.rfind(": ", 0) == 0) message = message.substr(2);
            if (message.rfind(kSlot, 0) == 0) message = message.substr(std::string(kSlot).size());
            if (!message.empty() && (message[0] == '.' || message[0] == ':')) message = message.substr(1);
            while (!message.empty() && message[0] == ' ') message = message.substr(1);
            throw std::runtime_error(message);
        }
        return value;
    }
    template <typename T>
    static nlohmann::json Write(const T& value) {
        T copy = value;
        Holder<T> holder(copy);
        return WriteObject(holder)[kSlot];
    }

    // Registers T under `name` as a graph value type stored in this form.
    template <typename T>
    static void Register(const char* name) {
        Corvane::NodeEditor::Runtime::NodeGraphRegistry::Instance().RegisterValueType<T>(
            name, [](const nlohmann::json& j) { return Read<T>(j); }, [](const T& v) { return Write<T>(v); });
    }

private:
    static constexpr const char* kSlot = "Value";
    template <typename T>
    struct Holder final : Config::ObjectAccess {
        T& value;
        explicit Holder(T& v) : value(v) {}
        void Body(Config::FieldVisitor& v) override {
            Config::Field(v, kSlot, value, Config::Need::Required);
        }
    };
    static nlohmann::json WriteObject(Config::ObjectAccess& object);
};

}  // namespace Halvoran::NodeEditor
