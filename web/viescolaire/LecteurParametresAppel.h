#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/serialisation/InfoType.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

class TXmlUtilitaireXi;

// Reads the children of the XML parameter element of a roll-call request as the browser sends
// them. Every reader answers its "absent" value for a missing child or a text it cannot read,
// and reads nothing longer than the widest value it takes.
class TLecteurParametresAppel {
 public:
  explicit TLecteurParametresAppel(const TNoeudXml& AParametres) : FParametres(AParametres) {}

  // The row of the table that the "N" of the child names, through the table's builder (which
  // deciphers it while the session lends a cipher); 0 when absent or when the row does not
  // exist.
  uint32_t Ligne(const TXmlUtilitaireXi* AUtilitaire, std::string_view ANom) const;
  // A date, with or without its time; 0 when absent.
  TDateTime Date(std::string_view ANom) const;
  // A whole number written in decimal; false when absent or not such a number.
  bool Cardinal(std::string_view ANom, uint32_t& AValeur) const;
  // A boolean written "true" or "false"; ADefaut when absent or anything else.
  bool Booleen(std::string_view ANom, bool ADefaut) const;
  // The attribute "G" of an enumeration: ADefaut when absent, unreadable or beyond AMax.
  uint8_t Genre(std::string_view ANom, uint8_t AMax, uint8_t ADefaut) const;

 private:
  TNoeudXml FParametres;
};

}  // namespace calvane
