/*
 * Records, for each cell of a slot-by-timetable grid, which availabilities hold in QZ1 and in QZ2,
 * each with a whole-year flag. H is not stored: writing it fills both entries, and reading it
 * combines them.
 */
#include "web/impression/DisponibilitesImp.h"

namespace calvane {

TDisponibilitesImp::TDisponibilitesImp() {
  // An occupation is never over the whole year until one says so.
  for (auto& frequence : FDispos) frequence[impOccupation].SurAnneeComplete = false;
}

void TDisponibilitesImp::AjouterDispo(TypeDisponibiliteImp ADispo, TypeFrequencePlace AFrequence,
                                      bool ASurAnneeComplete) {
  for (TypeFrequencePlace frequence : {QZ1, QZ2}) {
    if (AFrequence != H && AFrequence != frequence) continue;
    // Replaces the entry, so the last call for a frequency decides its whole-year flag.
    FDispos[frequence][ADispo] = {true, ASurAnneeComplete};
  }
}

bool TDisponibilitesImp::DispoPresente(TypeDisponibiliteImp ADispo, TypeFrequencePlace AFrequence,
                                       bool& ASurAnneeComplete) const {
  if (AFrequence != H) {
    const TPresence& presence = FDispos[AFrequence][ADispo];
    ASurAnneeComplete = presence.SurAnneeComplete;
    return presence.Presente;
  }
  const TPresence& premiere = FDispos[QZ1][ADispo];
  const TPresence& seconde = FDispos[QZ2][ADispo];
  ASurAnneeComplete = premiere.SurAnneeComplete && seconde.SurAnneeComplete;
  // Differing flags make H absent: after H with true, then QZ1 with false, QZ1 and QZ2 each answer
  // present but H does not.
  return premiere.Presente && seconde.Presente &&
         premiere.SurAnneeComplete == seconde.SurAnneeComplete;
}

bool TDisponibilitesImp::DispoPresente(TypeDisponibiliteImp ADispo,
                                       TypeFrequencePlace AFrequence) const {
  bool surAnnee = false;
  return DispoPresente(ADispo, AFrequence, surAnnee);
}

TMatriceDisponibilitesMrv::TMatriceDisponibilitesMrv(int32_t ANombreTranches,
                                                     int32_t ANombreHoraires) {
  // Runs in this body because a virtual call made during base construction would not reach this
  // class's CreerDispos.
  Remplir(ANombreTranches, ANombreHoraires);
}

TDisponibilitesImp& TMatriceDisponibilitesMrv::Dispos(int32_t ATranche, int32_t AHoraire) {
  // The unchecked cast relies on cells being made by CreerDispos below.
  return static_cast<TDisponibilitesImp&>(*GetDispos(ATranche, AHoraire));
}

std::unique_ptr<TMatriceDisponibilites::TDispos> TMatriceDisponibilitesMrv::CreerDispos() {
  return std::make_unique<TDisponibilitesImp>();
}

}  // namespace calvane
