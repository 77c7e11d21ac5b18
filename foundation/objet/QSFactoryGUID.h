#pragma once

#include <string>

#include "foundation/objet/Guid.h"

namespace calvane {

// New globally unique identifiers (random, version-4 layout): names of
// temporary files, identifiers of bases and sessions, tokens.
class TQSFactoryGUID {
 public:
  TQSFactoryGUID() = delete;

  static TGUID CreateTGUID() { return TGUID::Nouveau(); }
  // 38 characters: braces, upper-case groups 8-4-4-4-12.
  static std::string CreateGUID() { return CreateTGUID().Texte(); }
  // 32 upper-case hexadecimal digits of the 16 bytes in memory order, so the
  // first three groups read byte-reversed compared to CreateGUID.
  static std::string CreateGUIDHexa();
  static std::string GUIDHexa(const TGUID& AGuid);
};

}  // namespace calvane
