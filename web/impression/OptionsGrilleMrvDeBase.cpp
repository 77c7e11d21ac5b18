/*
 * Copies the school's weekly grid settings into a print grid's rendering options, as a starting
 * point covering all seven days and the full length of each day.
 */
#include "web/impression/OptionsGrilleMrvDeBase.h"

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void InitialiserOptionsGrilleMrvDeBase(TOptionsImprimableGrilleMrv& AOptions, TBaseXiMrv& ABase) {
  const auto& grille = ParametresDeBase<TParametresGrille>(ABase);
  TRenduGrille& rendu = *AOptions.FRenduGrille;
  const auto parJour = static_cast<int32_t>(grille.GetPlacesParJour());
  rendu.FHeureDebut = 0;
  // Hours are place indexes and the end is inclusive: 20 places a day give 0 to 19.
  rendu.FHeureFin = parJour - 1;
  rendu.FJoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  rendu.FPlacesParJour = parJour;
  rendu.FPlacesParSequence = static_cast<int32_t>(grille.GetPlacesParSequence());
  rendu.FSequencesParJour = static_cast<int32_t>(grille.GetSequencesParJour());
  // Emptied first because the loop appends; a second call would otherwise list each break twice.
  rendu.FPlacesDesRecreations.clear();
  for (uint32_t place : TableDeBase<TXiRecreation>(ABase).PlacesRecreationsActives())
    rendu.FPlacesDesRecreations.push_back(static_cast<int32_t>(place));
  rendu.FRecreation = false;
  rendu.FAvecHeuresPleinesApresPauseDJ = grille.GetAvecHeuresPleinesApresMidi();
  // With a continuous day there is no half-board period, and its bounds and colour keep whatever
  // values they had.
  if (!grille.GetJourneeContinue()) {
    rendu.FPlaceDemiPensionDebut = static_cast<int32_t>(grille.GetDebutDemiPension());
    rendu.FPlaceDemiPensionFin = static_cast<int32_t>(grille.GetFinDemiPension());
    rendu.FPenColorDemiPension = grille.GetActivationDemiPension() ? clLime : clFuchsia;
  }
}

}  // namespace calvane
