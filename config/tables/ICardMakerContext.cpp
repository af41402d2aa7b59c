/*
 * Keeps the installed card maker context in one function-local static pointer, null until Install
 * sets it. Current may return null, while Require throws instead. Installing replaces the pointer
 * without deleting the previous context.
 */
#include "config/tables/ICardMakerContext.h"

#include "config/model/ConfigQueryError.h"

namespace Halvoran::Config {
namespace {

ICardMakerContext*& Slot() {
    static ICardMakerContext* context = nullptr;
    return context;
}

}  // namespace

ICardMakerContext* ICardMakerContext::Current() {
    return Slot();
}

ICardMakerContext& ICardMakerContext::Require() {
    if (!Slot()) throw ConfigQueryError("no character to put on a card (no card maker context installed)");
    return *Slot();
}

void ICardMakerContext::Install(ICardMakerContext* context) {
    Slot() = context;
}

}  // namespace Halvoran::Config
