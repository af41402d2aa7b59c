#pragma once
// How a saved class stores a date: its ticks and whether they count in UTC. Include this wherever a saved
// class lists a DateTime field, so every unit reads and writes dates the same way.

namespace engine {

class DateTime;
namespace save {
class Archive;
}

void SerializeValue(save::Archive& ar, DateTime& time);

}  // namespace engine
