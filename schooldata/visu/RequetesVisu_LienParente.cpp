#include "schooldata/visu/RequetesVisu_LienParente.h"

#include "schooldata/responsables/TableMrv_LienParente.h"

namespace calvane {

std::string TRequetesVisuLienParente::LibelleLong(uint32_t ALien) const {
  const TypeLienParente* lien = ALien == 0 ? nullptr : FLiens.Article(ALien, 0);
  return lien ? lien->LibelleLong : std::string();
}

}  // namespace calvane
