#pragma once

// Debugging aid: dumps of a table into a memory block that a debugger or a
// log can show. The block starts with the 32-bit marker 0xDEADBEEF and the
// 32-bit length of what follows, both little-endian; what follows is a
// TDebugStream (strings, each with its 32-bit byte count). No effect on data.

#include <cstdint>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"

namespace calvane {

class TCustomXi;
class TIndexXi;

class TDbgXi {
 public:
  static constexpr uint32_t kMarqueur = 0xDEADBEEF;

  // The description of every field (name, offset, kind).
  static std::vector<uint8_t> NomsChamps(
      TCustomXi& AXi, TypeModeFiltreChamps AFiltre = TypeModeFiltreChamps::mfStd);
  // For each rank from `rangDebut` to `rangFin` of the index: the article's
  // number then the text of each field, or "<>" per field for a missing article.
  static std::vector<uint8_t> Contenu(TCustomXi& AXi, TIndexXi& AIndex, int32_t ARangDebut,
                                      int32_t ARangFin,
                                      TypeModeFiltreChamps AFiltre = TypeModeFiltreChamps::mfStd);
};

}  // namespace calvane
