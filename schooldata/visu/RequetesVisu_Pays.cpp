#include "schooldata/visu/RequetesVisu_Pays.h"

#include "schooldata/contacts/TableMrv_Pays.h"

namespace calvane {

std::string TRequetesVisuPays::Pays(uint32_t ANumero) const {
  const TypePays* pays = ANumero == 0 ? nullptr : FPays.Article(ANumero, 0);
  return pays ? pays->Nom : std::string();
}

}  // namespace calvane
