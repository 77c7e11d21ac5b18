#include "storage/tables/cahierdetexte/RuzTableMrv_ContenuDeCours.h"

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"

namespace calvane {

TRuzXi* TInstanciateurContenuDeCours::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzContenuDeCours, TXiContenuDeCours>(TypeVersion{20, 0, 0, 0},
                                                                      kNomTable);
}

TRuzXi* TInstanciateurDossierProgression::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzDossierProgression, TXiDossierProgression>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
