#pragma once

#include "platform/xml/DocumentXml.h"
#include "shared/maj/I_EvenementJournal.h"

namespace calvane {

// The event object an element of a journal was written from: its class from the attribute
// "metainfo", among the classes registered as journal events, then its fields. Null when the
// element names no such class or its fields do not read.
TRef<IEvenementJournal> LireEvenementJournal(const TNoeudXml& AElement);

}  // namespace calvane
