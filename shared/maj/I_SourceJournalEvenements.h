#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// Gives a journal of events as an XML document.
struct ISourceJournalEvenements : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DFF49C21-9B87-4347-9238-F965F93028EA}");
  virtual TDocumentXml GetJournalEvenements(const std::string& ACategories,
                                            int32_t AIndiceJournal) = 0;
};

}  // namespace calvane
