#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

TRuzXi* TInstanciateurRelationAbsenceRessourceProf::Instancier(TRuzBaseMrv& ARuzBase) {
  const uint8_t produit = ARuzBase.ProduitLu();
  const TypeVersion premiere =
      produit == PQS_MORVEX || produit == PQS_CALVANE ? TypeVersion{20, 0, 0, 0} : TypeVersion{};
  return ARuzBase.AjouterTable<TRuzRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf>(
      premiere, kNomTable);
}

}  // namespace calvane
