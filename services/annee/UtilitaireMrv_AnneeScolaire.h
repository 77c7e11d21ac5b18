#pragma once

// Moves week sets from one numbering of the school year to another. When the
// first date moves, a week keeps its place in the calendar and changes number:
// new number = old number - decalage, decalage being the old-numbering number
// of the new week 1, minus 1 (negative when the year starts earlier). The one
// object that every week-based row of a base is shifted with.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;

class TUtilitaireAnneeScolaire {
 public:
  // AAncienNbSemaines: the number of the old last week; ANouvelleDerniereSemaine: the
  // new last week counted in the old numbering. With APourDecalage false nothing moves.
  TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                           int32_t ANouvelleDerniereSemaine);

  // Shifts ADomaine in place into the new year. False, with ADomaine emptied, when no
  // week of it falls into the new year; never raises. ACompleterDomaine adds the weeks
  // the year gains at its start or end to a set that reached the old first or last
  // week; AAnneeCompleteSiAnneeScolaire turns a result covering the whole new year into
  // weeks 1 to 52. Weeks 1 to 52 themselves are never shifted.
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) const;

  int32_t Decalage() const { return FDecalage; }
  // The new number of weeks.
  int32_t NouveauNombreSemaines() const { return FNouvelleDerniereSemaine - FDecalage; }

 private:
  bool FDecaler;
  int32_t FAncienNbSemaines;
  int32_t FNouvellePremiereSemaine;
  int32_t FNouvelleDerniereSemaine;
  int32_t FDecalage;
};

// Deletes the courses over the whole year through the course facade, locked ones too, and on
// closed weeks as well when asked; "Service non recensé" without a facade.
void SupprimerCoursSurAnnee(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                            bool AAussiSurDomaineCloture);

// Takes the course off the grid for the whole year through the course facade, locked weeks
// too.
void DeposerCoursSurAnnee(TBaseXi& ABase, uint32_t ACours);

// After the year moved with overlapping dates: every normal course that is not a child, and
// its resource links, shifted from the old numbering (old last date and start of week 1) to
// the year's new dates. A course left without weeks is deleted through the course facade, a
// placed one without weeks of its fortnight is deleted (ASupprimerCoursDeDomaineVide) or
// taken off the grid.
void DecalerCoursSurModificationAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AAncienneDerniereDate,
                                      TDateTime AAncienDebutPremiereSemaine);

// After a change of year with disjoint dates: the normal courses keep the weeks up to the new
// last week, a course that reached the old last week gains the new ones, a course covering
// the whole new year becomes weeks 1 to 52, the resource links follow alike; a course left
// without weeks is deleted.
void RecalerCoursSurNouvelleAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                  int32_t AAncienneDerniereSemaine,
                                  int32_t ANouvelleDerniereSemaine);

// Every substitute course loses its weeks, every cancellation and every course memo goes,
// under the make-room lock; a substitute or cancellation that refuses is left.
void SupprimerSubstitutsEtAnnulations(TBaseXi& ABase);

}  // namespace calvane
