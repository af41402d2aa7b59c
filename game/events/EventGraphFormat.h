#pragma once
// The stored form of an event graph asset (JSON):
//
//   { "Guid": "<36 chars>", "Tags": [], "Zoom": 1, "Pan": [0, 0], "ViewPort": [0, 0, 0, 0],
//     "Variables": [ { "Class": "IntVariable", "Name": "n", "Type": "Static", "Value": 3 },
//                    { "Class": "...", "Name": "...", "Type": "Dynamic", "MethodName": "...", "MethodPara":
//                    [] } ],
//     "EntryNode": { node fields, "EventIcon": "" },
//     "Nodes": [ { "Kind": "EventNode", node fields } ],
//     "Connections": [ { "Guid": "...", "Source": "<node guid>", "Destination": "<node guid>" } ] }
//
// Node fields: Guid, Comment, Position [x, y], EventType, AfterYears, CanGetInRoam, Title, Content,
// OptionIcon, Conditions and Results ([ { "Class", "Name", "Para": [slots] } ]) and Args
// ([ { "Variable", "Member", "MemberParam": [] } ]). An argument slot is a plain value, a static value
// { "Static": { "Type", "Value" } }, a variable { "Variable", "MemberType" } or a member
// { "Variable", "Member", "MemberParam", "MemberType" }, as the method's registered parameter says.
// Connections keep their order: it is the order of a node's children.
//
// Reading is strict: an unknown field, node kind, event type, variable class or type, method or member
// name fails with "file: path: message"; every name must be in NodeGraphRegistry.
#include <memory>
#include <stdexcept>
#include <string>

namespace Halvoran::NodeEditor {

class EventNodeViewAsset;

class EventGraphFormat {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Throws Error.
    static std::shared_ptr<EventNodeViewAsset> Read(const std::string& text, const std::string& file);
    static std::string Write(const EventNodeViewAsset& asset);
};

}  // namespace Halvoran::NodeEditor
