#pragma once
// What game code sends the UI without holding a form: a message to its receivers, a toast, a sound.
// Before the UI (or the audio) exists they do nothing.
#include <any>
#include <string>

namespace Halvoran {

void Post(const std::string& key, const std::any& para = {});
// A toast through the tip form; noted in the notes log only when asked.
void Toast(const std::string& text, bool needNote = false);
// A toast in the news style.
void News(const std::string& text, bool needNote = true);
void PlaySound(int id);

}  // namespace Halvoran
