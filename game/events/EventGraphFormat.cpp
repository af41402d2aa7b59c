/*
 * Turns event graphs from JSON text into EventNodeViewAsset objects and back. Read parses the text
 * and hands the root to a Reader, which builds variables first, then the entry node, the other
 * nodes and the connections, and throws at the first thing it does not accept. Write walks the
 * asset and emits the same fields. Both directions look up classes, methods and value types in
 * NodeGraphRegistry, so these must be registered before either is called. A change to a field's
 * name or shape has to be made in the Reader and in its writing counterpart together.
 */
#include "game/events/EventGraphFormat.h"

#include <nlohmann/json.hpp>
#include <set>

#include "game/events/EventNodeViewAsset.h"
#include "game/events/ResultBase.h"
#include "game/events/nodegraph/IVariableParam.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/StaticVariableParam.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::json;
using namespace Corvane::NodeEditor::Runtime;
using Kind = NodeGraphRegistry::ClassKind;

// Carries only the file name; everything else travels as arguments. Methods take the JSON value
// together with its path in the document, so an error can name the exact place.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Builds texts such as "a.json: Nodes[2].Title: expected a text"; an empty path, used for the
    // root, drops the middle part. Being noreturn, it may end a function that has to return a
    // value.
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw EventGraphFormat::Error(file_ + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    // Refuses fields outside the known set. Without this a misspelt optional field would go
    // unnoticed and its default would be used. It also makes sure that j is an object, so it runs
    // before the fields are looked up.
    void Only(const json& j, const std::string& path, const std::set<std::string>& known) const {
        if (!j.is_object()) Fail(path, "expected an object");
        for (auto& [key, value] : j.items())
            if (!known.count(key)) Fail(Join(path, key), "unknown field");
    }
    // Join("Nodes[2]", "Para") gives "Nodes[2].Para", and with the empty root path Join("",
    // "Zoom") gives just "Zoom".
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string At(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // An absent optional field and an empty text look the same to the caller. The required flag
    // asks only that the field is present, so an empty text still passes it.
    std::string Text(const json& j, const char* key, const std::string& path, bool required = false) const {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(Join(path, key), "missing field");
            return {};
        }
        if (!it->is_string()) Fail(Join(path, key), "expected a text");
        return it->get<std::string>();
    }
    // Whole numbers are accepted too, as is_number covers integers and floats. The fallback stands
    // in only for an absent field; a field of the wrong type, null included, is an error.
    float Number(const json& j, const char* key, const std::string& path, float fallback) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) Fail(Join(path, key), "expected a number");
        return it->get<float>();
    }
    bool Flag(const json& j, const char* key, const std::string& path) const {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_boolean()) Fail(Join(path, key), "expected true or false");
        return it->get<bool>();
    }
    // Returns null for an absent list, which callers treat as nothing to read. The pointer leads
    // into j itself, so it must not outlive the parsed document.
    const json* List(const json& j, const char* key, const std::string& path) const {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) Fail(Join(path, key), "expected a list");
        return &*it;
    }
    // The length has to match exactly: a Pan of three numbers is refused, while an absent Pan
    // gives {0, 0}. Callers can therefore index the result up to count without checking.
    std::vector<float> Numbers(const json& j, const char* key, const std::string& path,
                               std::size_t count) const {
        std::vector<float> out(count, 0.0f);
        auto* list = List(j, key, path);
        if (!list) return out;
        if (list->size() != count) Fail(Join(path, key), "expected " + std::to_string(count) + " numbers");
        for (std::size_t i = 0; i < count; ++i) {
            if (!(*list)[i].is_number()) Fail(At(Join(path, key), i), "expected a number");
            out[i] = (*list)[i].get<float>();
        }
        return out;
    }
    // A fresh GUID is made when the text is empty. With required set, the field itself must exist,
    // but an empty text in it still leads to a fresh GUID; any other text must parse.
    Guid ReadGuid(const json& j, const std::string& path, bool required) const {
        std::string text = Text(j, "Guid", path, required);
        if (text.empty()) return Guid::NewGuid();
        Guid g;
        if (!Guid::TryParse(text, g)) Fail(Join(path, "Guid"), "\"" + text + "\" is not a 36-character GUID");
        return g;
    }

    // Lets the reader registered for typeName convert j. That reader knows nothing of the
    // document's path, so its standard exceptions are turned into an Error that names the place,
    // while an Error passes through unchanged.
    std::any Value(const std::string& typeName, const json& j, const std::string& path) const {
        auto* type = NodeGraphRegistry::Instance().FindValueType(typeName);
        if (!type) Fail(path, "unknown value type \"" + typeName + "\"");
        try {
            return type->read(j);
        } catch (const EventGraphFormat::Error&) {
            throw;
        } catch (const std::exception& e) {
            Fail(path, e.what());
        }
    }

    // Reads arguments by position, the i-th type deciding how the i-th value is read. A null list
    // counts as zero arguments, so a method without parameters may leave its list out, while two
    // types and no list fail with "expected 2 arguments, found 0".
    std::vector<std::any> Values(const std::vector<std::string>& types, const json* list,
                                 const std::string& path) const {
        std::size_t count = list ? list->size() : 0;
        if (count != types.size())
            Fail(path,
                 "expected " + std::to_string(types.size()) + " arguments, found " + std::to_string(count));
        std::vector<std::any> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back(Value(types[i], (*list)[i], At(path, i)));
        return out;
    }

    // Builds a variable in one of two exclusive forms. A static one may store a value and names no
    // method; a dynamic one names a producer with its arguments and stores no value. A missing
    // Type means static. Fields of the other form are refused rather than ignored.
    std::shared_ptr<VariableBase> Variable(const json& j, const std::string& path) const {
        Only(j, path, {"Class", "Name", "Type", "Value", "MethodName", "MethodPara"});
        std::string className = Text(j, "Class", path, true);
        auto* cls = NodeGraphRegistry::Instance().FindClass(Kind::Variable, className);
        if (!cls) Fail(Join(path, "Class"), "unknown variable class \"" + className + "\"");
        auto variable = std::static_pointer_cast<VariableBase>(cls->make());
        variable->SetName(Text(j, "Name", path, true));
        std::string type = Text(j, "Type", path);
        if (type.empty() || type == "Static") {
            if (j.contains("MethodName") || j.contains("MethodPara"))
                Fail(path, "a static variable has no producing method");
            // The class decides the value type, so the JSON does not repeat it. Without a Value
            // field the variable keeps what its make function gave it.
            if (j.contains("Value"))
                variable->SetStoredValue(Value(cls->valueType, j["Value"], Join(path, "Value")));
        } else if (type == "Dynamic") {
            variable->SetType(VariableType::Dynamic);
            if (j.contains("Value")) Fail(Join(path, "Value"), "a dynamic variable stores no value");
            std::string method = Text(j, "MethodName", path, true);
            // Producers are looked up under the variable's own class, so the same method name on
            // another class does not match.
            auto* producer = NodeGraphRegistry::Instance().FindMethod(Kind::Variable, className, method);
            if (!producer)
                Fail(Join(path, "MethodName"), "\"" + method + "\" is not a producer of " + className);
            std::vector<std::string> types;
            for (auto& p : producer->params) types.push_back(p.type);
            variable->SetProducer(method,
                                  Values(types, List(j, "MethodPara", path), Join(path, "MethodPara")));
        } else {
            Fail(Join(path, "Type"), "unknown variable type \"" + type + "\"");
        }
        return variable;
    }

    // The fallback comes from the caller because it depends on the use: Call passes Get for
    // conditions and Set for results.
    MemberType ReadMemberType(const json& j, const std::string& path, MemberType fallback) const {
        std::string text = Text(j, "MemberType", path);
        if (text.empty()) return fallback;
        if (text == "Get") return MemberType::Get;
        if (text == "Set") return MemberType::Set;
        Fail(Join(path, "MemberType"), "unknown member type \"" + text + "\"");
    }

    // A name may match several members; the first one registered under it is taken, and callers
    // read the arguments by that member's parameter types.
    const NodeGraphRegistry::Member* FindMember(const std::string& valueType, const std::string& name,
                                                const std::string& path) const {
        auto members = NodeGraphRegistry::Instance().FindMembers(valueType, name);
        if (members.empty()) Fail(path, "\"" + name + "\" is not a member of " + valueType);
        return members.front();
    }

    // Reads one argument as its declaration asks. The type stored in the any depends on the kind:
    // the bare value, a StaticVariableParam, or a shared_ptr to IVariableParam. WriteSlot casts
    // back to exactly these types, so the two functions must change together.
    std::any Slot(const ParamDecl& decl, const json& j, const std::string& path,
                  MemberType defaultAccess) const {
        switch (decl.kind) {
            case ParamDecl::Kind::Value:
                return Value(decl.type, j, path);
            case ParamDecl::Kind::Static: {
                Only(j, path, {"Static"});
                if (!j.contains("Static")) Fail(Join(path, "Static"), "missing field");
                const json& s = j["Static"];
                Only(s, Join(path, "Static"), {"Type", "Value"});
                // A static slot names its own type, unlike a value slot, whose type is fixed by
                // the declaration.
                std::string type = Text(s, "Type", Join(path, "Static"), true);
                if (!s.contains("Value")) Fail(Join(path, "Static.Value"), "missing field");
                return StaticVariableParam{Value(type, s["Value"], Join(path, "Static.Value"))};
            }
            case ParamDecl::Kind::Variable:
            case ParamDecl::Kind::Member: {
                bool member = decl.kind == ParamDecl::Kind::Member;
                if (member)
                    Only(j, path, {"Variable", "Member", "MemberParam", "MemberType"});
                else
                    Only(j, path, {"Variable", "MemberType"});
                auto* type = NodeGraphRegistry::Instance().FindValueType(decl.type);
                if (!type) Fail(path, "unknown value type \"" + decl.type + "\"");
                // param is declared with the base type on purpose: std::any remembers the exact
                // type it was given, so storing a pointer to a derived class would make the later
                // any_cast to the base pointer throw.
                std::shared_ptr<IVariableParam> param =
                    member ? type->makeMemberParam(decl.memberValue) : type->makeVariableParam();
                if (!param) Fail(path, "no member parameter of " + decl.memberValue);
                param->m_VariableName = Text(j, "Variable", path);
                param->SetMemberType(ReadMemberType(j, path, defaultAccess));
                if (member) {
                    std::string name = Text(j, "Member", path, true);
                    auto* found = FindMember(decl.type, name, Join(path, "Member"));
                    // Only writing is restricted: a member registered as Get is refused for Set
                    // access, while a member registered as Set may also be read.
                    if (param->GetMemberType() == MemberType::Set && found->memberType != MemberType::Set)
                        Fail(Join(path, "Member"), "\"" + name + "\" of " + decl.type + " cannot be written");
                    // "Comparable" accepts a member of whatever value type; otherwise the member's
                    // type has to equal the declared one by name.
                    if (decl.memberValue != "Comparable" && found->valueType != decl.memberValue)
                        Fail(Join(path, "Member"), "\"" + name + "\" is not a " + decl.memberValue);
                    param->m_MemberName = name;
                    // The member's own parameter types decide how many arguments are expected, so
                    // this has to follow the member lookup.
                    param->m_MemberParam =
                        Values(found->paramTypes, List(j, "MemberParam", path), Join(path, "MemberParam"));
                }
                return std::any(param);
            }
        }
        Fail(path, "unknown parameter kind");
    }

    // Shared by conditions and results. The static cast is unchecked: it relies on kind and
    // Element agreeing, as in Kind::Condition with ConditionBase, since the registry hands out the
    // object for the given kind.
    template <typename Element>
    std::shared_ptr<Element> Call(Kind kind, const json& j, const std::string& path) const {
        Only(j, path, {"Class", "Name", "Para"});
        std::string className = Text(j, "Class", path, true);
        auto* cls = NodeGraphRegistry::Instance().FindClass(kind, className);
        const char* what = kind == Kind::Condition ? "condition" : "result";
        if (!cls) Fail(Join(path, "Class"), std::string("unknown ") + what + " class \"" + className + "\"");
        auto element = std::static_pointer_cast<Element>(cls->make());
        std::string name = Text(j, "Name", path, true);
        auto* method = NodeGraphRegistry::Instance().FindMethod(kind, className, name);
        if (!method) Fail(Join(path, "Name"), "\"" + name + "\" is not a " + what + " of " + className);
        auto* para = List(j, "Para", path);
        std::size_t count = para ? para->size() : 0;
        // Checked before the loop, because the loop uses one index for both the declared
        // parameters and the given values.
        if (count != method->params.size())
            Fail(Join(path, "Para"), "expected " + std::to_string(method->params.size()) +
                                         " arguments, found " + std::to_string(count));
        std::vector<std::any> slots;
        // Conditions read variables and results write them, so this is the access for a slot that
        // has no MemberType of its own.
        MemberType access = kind == Kind::Condition ? MemberType::Get : MemberType::Set;
        for (std::size_t i = 0; i < count; ++i)
            slots.push_back(Slot(method->params[i], (*para)[i], At(Join(path, "Para"), i), access));
        // The branch must be chosen at compile time, as the setters in one branch are not called
        // on the element type of the other.
        if constexpr (std::is_same_v<Element, ConditionBase>) {
            element->SetConditionName(name);
            element->ConditionPara() = std::move(slots);
        } else {
            element->SetResultName(name);
            element->ResultPara() = std::move(slots);
        }
        return element;
    }

    // Fills a node from its JSON. The graph's variables must be complete by now, because the value
    // type of an argument is found through the variable it names. When entry is true, node must
    // really be an EntryEventNode.
    void Node(EventNode& node, const json& j, const std::string& path, const VariableView& variables,
              bool entry) const {
        std::set<std::string> known = {"Guid",       "Comment",      "Position", "EventType",
                                       "AfterYears", "CanGetInRoam", "Title",    "Content",
                                       "OptionIcon", "Conditions",   "Results",  "Args"};
        // EventIcon is accepted on the entry node only and Kind on the others only. The cast to
        // EntryEventNode further down depends on this, as a plain node with an EventIcon has
        // already failed here.
        known.insert(entry ? "EventIcon" : "Kind");
        Only(j, path, known);
        node.SetGuid(ReadGuid(j, path, true));
        node.SetComment(Text(j, "Comment", path));
        auto pos = Numbers(j, "Position", path, 2);
        node.SetPosition({pos[0], pos[1]});
        std::string type = Text(j, "EventType", path);
        // An absent or empty EventType leaves the node's initial type in place; only a text that
        // is present and does not parse is an error.
        if (!type.empty() && !TryParseEventType(type, node.eventType))
            Fail(Join(path, "EventType"), "unknown event type \"" + type + "\"");
        node.afterYears = Number(j, "AfterYears", path, 0);
        node.canGetInRoam = Flag(j, "CanGetInRoam", path);
        node.m_Title = Text(j, "Title", path);
        node.m_Content = Text(j, "Content", path);
        node.OptionIcon = Text(j, "OptionIcon", path);
        if (auto* list = List(j, "Conditions", path))
            for (std::size_t i = 0; i < list->size(); ++i)
                node.m_Conditions.push_back(
                    Call<ConditionBase>(Kind::Condition, (*list)[i], At(Join(path, "Conditions"), i)));
        if (auto* list = List(j, "Results", path))
            for (std::size_t i = 0; i < list->size(); ++i)
                node.m_Results.push_back(
                    Call<ResultBase>(Kind::Result, (*list)[i], At(Join(path, "Results"), i)));
        if (auto* list = List(j, "Args", path))
            for (std::size_t i = 0; i < list->size(); ++i) {
                const json& a = (*list)[i];
                std::string at = At(Join(path, "Args"), i);
                Only(a, at, {"Variable", "Member", "MemberParam"});
                Args arg;
                arg.m_VariableName = Text(a, "Variable", at, true);
                arg.m_MemberName = Text(a, "Member", at, true);
                const VariableBase* variable = nullptr;
                // Asset refuses repeated variable names, so the first match is the only one.
                for (auto& v : variables.VariableBases())
                    if (v->Name() == arg.m_VariableName) {
                        variable = v.get();
                        break;
                    }
                // An argument naming no variable of the graph shows as an empty text.
                if (variable) {
                    auto* cls =
                        NodeGraphRegistry::Instance().FindClass(Kind::Variable, variable->ClassName());
                    arg.m_VariableType = cls ? cls->valueType : "";
                    // The variable's class gives the value type, that type gives the member, and
                    // the member gives the types of the arguments. Each lookup needs the one
                    // before it.
                    auto* member = FindMember(arg.m_VariableType, arg.m_MemberName, Join(at, "Member"));
                    arg.m_MemberParam =
                        Values(member->paramTypes, List(a, "MemberParam", at), Join(at, "MemberParam"));
                } else if (a.contains("MemberParam")) {
                    Fail(Join(at, "MemberParam"),
                         "no variable \"" + arg.m_VariableName + "\" to take arguments");
                }
                node.m_Args.push_back(std::move(arg));
            }
        if (auto* icon = j.find("EventIcon") != j.end() ? &j["EventIcon"] : nullptr) {
            if (!icon->is_string()) Fail(Join(path, "EventIcon"), "expected a text");
            static_cast<EntryEventNode&>(node).EventIcon = icon->get<std::string>();
        }
    }

    // Builds the whole asset from the root object. Only Guid is required at this level; missing
    // lists stay empty, Zoom falls back to 1, and Pan and ViewPort to zeros. Variables come before
    // nodes because Node looks them up.
    std::shared_ptr<EventNodeViewAsset> Asset(const json& root) const {
        Only(root, "",
             {"Guid", "Tags", "Zoom", "Pan", "ViewPort", "Variables", "EntryNode", "Nodes", "Connections"});
        auto asset = std::make_shared<EventNodeViewAsset>();
        asset->AssetGuid = ReadGuid(root, "", true);
        asset->SetZoom(Number(root, "Zoom", "", 1));
        auto pan = Numbers(root, "Pan", "", 2);
        asset->SetPan({pan[0], pan[1]});
        auto port = Numbers(root, "ViewPort", "", 4);
        asset->SetViewPort({port[0], port[1], port[2], port[3]});
        EventNodeView* view = asset->SmartView();
        if (auto* tags = List(root, "Tags", ""))
            for (std::size_t i = 0; i < tags->size(); ++i) {
                if (!(*tags)[i].is_string()) Fail(At("Tags", i), "expected a text");
                view->Tags().push_back((*tags)[i].get<std::string>());
            }
        // Nodes refer to variables by name, so a second variable with the same name would make
        // those references ambiguous.
        std::set<std::string> names;
        if (auto* vars = List(root, "Variables", ""))
            for (std::size_t i = 0; i < vars->size(); ++i) {
                auto v = Variable((*vars)[i], At("Variables", i));
                if (!names.insert(v->Name()).second)
                    Fail(At("Variables", i) + ".Name", "a second variable named \"" + v->Name() + "\"");
                view->GetVariableView()->VariableBases().push_back(v);
            }
        // One set serves the entry node and the other nodes, so the entry's GUID cannot be used
        // again in Nodes. Connections name their ends by GUID and need each to mean one node.
        std::set<std::string> ids;
        auto unique = [&](const NodeBase& n, const std::string& path) {
            if (!ids.insert(n.GetGuid().ToString()).second)
                Fail(path + ".Guid", "a second node with this GUID");
        };
        if (root.contains("EntryNode")) {
            auto entry = std::make_shared<EntryEventNode>();
            Node(*entry, root["EntryNode"], "EntryNode", *view->GetVariableView(), true);
            unique(*entry, "EntryNode");
            view->SetEntryEventNode(entry);
        }
        if (auto* nodes = List(root, "Nodes", ""))
            for (std::size_t i = 0; i < nodes->size(); ++i) {
                std::string at = At("Nodes", i);
                // Kind is read ahead of Node so that an unknown kind is reported as such, not as
                // an unknown field of an event node. An element that is not an object gets an
                // empty kind and fails on the next line.
                std::string kind = (*nodes)[i].is_object() ? Text((*nodes)[i], "Kind", at, true) : "";
                if (kind != "EventNode") Fail(at + ".Kind", "unknown node kind \"" + kind + "\"");
                auto node = std::make_shared<EventNode>();
                Node(*node, (*nodes)[i], at, *view->GetVariableView(), false);
                unique(*node, at);
                // The qualified name calls NodeView's own AddNode without virtual dispatch, even
                // if the view's class overrides it.
                view->NodeView::AddNode(node);
            }
        if (auto* connections = List(root, "Connections", ""))
            for (std::size_t i = 0; i < connections->size(); ++i) {
                const json& c = (*connections)[i];
                std::string at = At("Connections", i);
                Only(c, at, {"Guid", "Comment", "Source", "Destination"});
                // Both ends are parsed here rather than with ReadGuid, which would make up a GUID
                // for an empty text; an empty end has to be an error instead.
                Guid source, destination;
                std::string s = Text(c, "Source", at, true), d = Text(c, "Destination", at, true);
                if (!Guid::TryParse(s, source))
                    Fail(at + ".Source", "\"" + s + "\" is not a 36-character GUID");
                if (!Guid::TryParse(d, destination))
                    Fail(at + ".Destination", "\"" + d + "\" is not a 36-character GUID");
                auto connection = std::make_shared<NodeConnection>(source, destination);
                // A connection may come without a Guid and then gets a fresh one, which Write
                // stores from then on.
                connection->SetGuid(ReadGuid(c, at, false));
                connection->SetComment(Text(c, "Comment", at));
                view->AddLoadedConnection(connection);
            }
        return asset;
    }

private:
    std::string file_;
};

// Finds the writer by the C++ type held in the any, where reading goes by type name. A value can
// therefore be written only if its exact type is registered.
json WriteValue(const std::any& value) {
    auto* type = NodeGraphRegistry::Instance().FindValueType(value.type());
    if (!type) throw EventGraphFormat::Error("a value of an unregistered type cannot be written");
    return type->write(value);
}

// Starting from json::array() makes an empty input come out as [] and not as null, which List
// would refuse on reading.
json WriteValues(const std::vector<std::any>& values) {
    json list = json::array();
    for (auto& v : values) list.push_back(WriteValue(v));
    return list;
}

// The counterpart of Slot. The declaration decides what the any must hold, and any_cast throws
// std::bad_any_cast if it holds something else.
json WriteSlot(const ParamDecl& decl, const std::any& slot) {
    switch (decl.kind) {
        case ParamDecl::Kind::Value:
            return WriteValue(slot);
        case ParamDecl::Kind::Static: {
            auto& s = std::any_cast<const StaticVariableParam&>(slot);
            auto* type = NodeGraphRegistry::Instance().FindValueType(s.Value.type());
            if (!type)
                throw EventGraphFormat::Error("a static value of an unregistered type cannot be written");
            // The nested braces become objects because each inner pair starts with a text, giving
            // {"Static": {"Type": ..., "Value": ...}}, the shape Slot expects.
            return {{"Static", {{"Type", type->name}, {"Value", type->write(s.Value)}}}};
        }
        default: {
            auto& p = std::any_cast<const std::shared_ptr<IVariableParam>&>(slot);
            // MemberType is written even where it equals the default, so the result does not
            // depend on whether a condition or a result holds the slot.
            json j = {{"Variable", p->m_VariableName},
                      {"MemberType", p->GetMemberType() == MemberType::Set ? "Set" : "Get"}};
            if (decl.kind == ParamDecl::Kind::Member) {
                j["Member"] = p->m_MemberName;
                j["MemberParam"] = WriteValues(p->m_MemberParam);
            }
            return j;
        }
    }
}

template <typename Element>
json WriteCall(Kind kind, const Element& e, const std::string& name, const std::vector<std::any>& slots) {
    auto* method = NodeGraphRegistry::Instance().FindMethod(kind, e.ClassName(), name);
    // Slots carry no description of themselves, so they can only be written against the registered
    // parameters. The equal count also keeps the index in the loop below within both lists.
    if (!method || method->params.size() != slots.size())
        throw EventGraphFormat::Error("\"" + name + "\" is not a registered method of " + e.ClassName());
    json para = json::array();
    for (std::size_t i = 0; i < slots.size(); ++i) para.push_back(WriteSlot(method->params[i], slots[i]));
    return {{"Class", e.ClassName()}, {"Name", name}, {"Para", std::move(para)}};
}

// Writes the fields shared by entry and other nodes; Write adds EventIcon or Kind, as Node accepts
// each on one sort only. Comment and OptionIcon are left out when empty, which reads back as
// empty. Floats widen to double in JSON, so 0.1 appears as 0.10000000149011612 and reads back as
// the same float.
json WriteNode(const EventNode& node) {
    json j = {{"Guid", node.GetGuid().ToString()},
              {"Position", {node.Position().first, node.Position().second}},
              {"EventType", EventTypeName(node.eventType)},
              {"AfterYears", node.afterYears},
              {"CanGetInRoam", node.canGetInRoam},
              {"Title", node.m_Title},
              {"Content", node.m_Content}};
    if (!node.Comment().empty()) j["Comment"] = node.Comment();
    if (!node.OptionIcon.empty()) j["OptionIcon"] = node.OptionIcon;
    json conditions = json::array(), results = json::array(), args = json::array();
    for (auto& c : node.m_Conditions)
        conditions.push_back(WriteCall(Kind::Condition, *c, c->ConditionName(), c->ConditionPara()));
    for (auto& r : node.m_Results)
        results.push_back(WriteCall(Kind::Result, *r, r->ResultName(), r->ResultPara()));
    for (auto& a : node.m_Args) {
        json arg = {{"Variable", a.m_VariableName}, {"Member", a.m_MemberName}};
        // Left out when empty, because Node refuses the field on an argument whose variable does
        // not exist.
        if (!a.m_MemberParam.empty()) arg["MemberParam"] = WriteValues(a.m_MemberParam);
        args.push_back(std::move(arg));
    }
    j["Conditions"] = std::move(conditions);
    j["Results"] = std::move(results);
    j["Args"] = std::move(args);
    return j;
}

}  // namespace

std::shared_ptr<EventNodeViewAsset> EventGraphFormat::Read(const std::string& text, const std::string& file) {
    // The false argument turns parser exceptions off; broken text gives a discarded value instead,
    // which becomes an Error naming the file.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw Error(file + ": not valid JSON");
    return Reader(file).Asset(root);
}

// Writes text that Read accepts. nlohmann::json keeps object keys sorted, so the order in which
// fields are set here does not show in the output, while lists keep the order of the asset.
std::string EventGraphFormat::Write(const EventNodeViewAsset& asset) {
    const EventNodeView* view = asset.SmartView();
    json root = {{"Guid", asset.AssetGuid.ToString()},
                 {"Tags", view->Tags()},
                 {"Zoom", asset.Zoom()},
                 {"Pan", {asset.Pan().first, asset.Pan().second}}};
    auto port = asset.ViewPort();
    root["ViewPort"] = {port[0], port[1], port[2], port[3]};
    json variables = json::array();
    for (auto& v : view->GetVariableView()->VariableBases()) {
        json j = {{"Class", v->ClassName()}, {"Name", v->Name()}};
        // Each form gets only its own fields, because Variable refuses a producer on a static
        // variable and a value on a dynamic one.
        if (v->Type() == VariableType::Static) {
            j["Type"] = "Static";
            j["Value"] = WriteValue(v->StoredValue());
        } else {
            j["Type"] = "Dynamic";
            j["MethodName"] = v->ProducerName();
            j["MethodPara"] = WriteValues(v->ProducerPara());
        }
        variables.push_back(std::move(j));
    }
    root["Variables"] = std::move(variables);
    // A graph without an entry node is written without the field, and Asset accepts its absence.
    if (auto& entry = view->GetEntryEventNode()) {
        json e = WriteNode(*entry);
        if (!entry->EventIcon.empty()) e["EventIcon"] = entry->EventIcon;
        root["EntryNode"] = std::move(e);
    }
    json nodes = json::array();
    for (auto& n : view->NodeBases()) {
        auto* node = dynamic_cast<const EventNode*>(n.get());
        // Nodes of other classes are left out, since "EventNode" is the one kind that Asset reads.
        if (!node) continue;
        json j = WriteNode(*node);
        j["Kind"] = "EventNode";
        nodes.push_back(std::move(j));
    }
    root["Nodes"] = std::move(nodes);
    json connections = json::array();
    for (auto& c : view->NodeConnections()) {
        json j = {{"Guid", c->GetGuid().ToString()},
                  {"Source", c->SourceNode().ToString()},
                  {"Destination", c->DestinationNode().ToString()}};
        if (!c->Comment().empty()) j["Comment"] = c->Comment();
        connections.push_back(std::move(j));
    }
    root["Connections"] = std::move(connections);
    // Indents by two spaces and ends with a line break. dump throws if a text in the asset is not
    // valid UTF-8.
    return root.dump(2) + "\n";
}

}  // namespace Halvoran::NodeEditor
