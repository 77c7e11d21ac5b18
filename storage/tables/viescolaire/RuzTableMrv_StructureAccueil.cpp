#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

TRuzXi* TInstanciateurStructureAccueil::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzStructureAccueil, TXiStructureAccueil>(TypeVersion{22, 0, 0, 0},
                                                                          kNomTable);
}

}  // namespace calvane
