/*
 * Fetches a civility row by number and returns its name, with 0 never reaching the table.
 */
#include "schooldata/visu/RequetesVisu_Civilite.h"

#include "schooldata/contacts/TableMrv_Civilite.h"

namespace calvane {

std::string TRequetesVisuCivilite::Civilite(uint32_t ANumero) const {
  const TypeCivilite* civilite = ANumero == 0 ? nullptr : FCivilites.Article(ANumero, 0);
  return civilite ? civilite->Nom : std::string();
}

}  // namespace calvane
