#pragma once

#include <string>

#include "shared/xml/FSSerialisationXml.h"

namespace calvane {

// One line of a journal kept as XML elements: the object reads itself back from its element and
// gives its line of text.
struct IEvenementJournal : virtual IFSSerialisableXml {
  static constexpr TGUID IID = TGUID::Depuis("{F31F45F0-DE67-4F49-BD61-6D4B84B04619}");
  virtual std::string GetLibelle() = 0;
};

}  // namespace calvane
