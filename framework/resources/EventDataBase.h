#pragma once
// The event database of one language: every event library by its key. Stored as a
// JSON text asset (catalog type "Json", labels "Event" and the language's name):
//
//   { "Values": { "Normal": { "Name": "Normal", "EventNodeViewAssets": [
//       { "Guid": "<36-character GUID>", "Asset": { "Key": "events/graphs/x", "SubObjectName": "x" } } ] } }
//       }
//
// Reading is strict: an unknown or missing field fails with the file and path named.
#include <map>
#include <memory>
#include <string>

#include "framework/resources/EventLibrary.h"

namespace Halvoran::NodeEditor {

class EventDataBase {
public:
    std::map<std::string, EventLibrary> Values;

    // Throws std::runtime_error "file: path: message" when the text is not a database.
    static std::shared_ptr<EventDataBase> Parse(const std::string& text, const std::string& file);
    std::string ToJson() const;
};

}  // namespace Halvoran::NodeEditor
