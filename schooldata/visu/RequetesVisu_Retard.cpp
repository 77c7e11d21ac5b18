/*
 * Formats lateness from its row: the day is worked out from a place in the timetable grid, the
 * length from a count of minutes.
 */
#include "schooldata/visu/RequetesVisu_Retard.h"

#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuRetard::DateRetard(uint32_t ANumero, bool AAvecJour) const {
  const TypeRetard* retard = LigneVisu(FSources.Retards, ANumero);
  return retard ? DateRetardDe(*retard, AAvecJour) : std::string();
}

std::string TRequetesVisuRetard::DateRetardDe(const TypeRetard& ARetard, bool AAvecJour) const {
  // Places are numbered on from the first week's start, so whole-number division gives the day
  // offset: with 20 places a day, place 47 falls 2 days after it. A grid with 0 places a day would
  // divide by zero, so the offset is then 0.
  const uint32_t placesParJour = FSources.Grille.GetPlacesParJour();
  const TDateTime jour = FSources.Annee.GetDateDebutPremiereSemaine() +
                         (placesParJour ? ARetard.Place / placesParJour : 0);
  std::string texte;
  if (AAvecJour) texte = FormaterDate("ddd", jour) + " ";
  return texte + DateLongueVisu(jour);
}

std::string TRequetesVisuRetard::DureeRetard(uint32_t ANumero) const {
  const TypeRetard* retard = LigneVisu(FSources.Retards, ANumero);
  return retard ? DureeRetardDe(*retard) : std::string();
}

std::string TRequetesVisuRetard::DureeRetardDe(const TypeRetard& ARetard) {
  return ARetard.Duree == 0 ? std::string() : std::to_string(ARetard.Duree) + "mn";
}

}  // namespace calvane
