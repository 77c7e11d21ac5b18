/*
 * Turns an identifier's sixteen bytes into unpunctuated hexadecimal text, for a new or given
 * identifier.
 */
#include "foundation/objet/QSFactoryGUID.h"

#include "foundation/texte/Hexa.h"

namespace calvane {

std::string TQSFactoryGUID::CreateGUIDHexa() {
  return GUIDHexa(CreateTGUID());
}

std::string TQSFactoryGUID::GUIDHexa(const TGUID& AGuid) {
  return HexaDepuisOctets16(AGuid.Octets());
}

}  // namespace calvane
