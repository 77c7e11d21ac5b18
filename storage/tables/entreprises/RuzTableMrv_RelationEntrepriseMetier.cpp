#include "storage/tables/entreprises/RuzTableMrv_RelationEntrepriseMetier.h"

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/orientation/TableMrv_Metier.h"

namespace calvane {

TRuzXi* TInstanciateurRelationEntrepriseMetier::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationEntrepriseMetier, TXiRelationEntrepriseMetier>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
