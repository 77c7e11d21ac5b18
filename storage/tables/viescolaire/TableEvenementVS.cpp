/*
 * Finds the base's table for a kind of event, by way of the class that the kind maps to.
 */
#include "storage/tables/viescolaire/TableEvenementVS.h"

#include "schooldata/absences/ClasseTableEvenementVS.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

TXiClientServeur_* TableEvenementVS(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  const TClasse* classe = ClasseTableEvenementVS(AGenre);
  // A kind without a class gives null, so callers must test the result.
  return classe ? ABase.TableDeClasse(*classe) : nullptr;
}

}  // namespace calvane
