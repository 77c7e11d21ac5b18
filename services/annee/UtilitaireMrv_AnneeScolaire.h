#pragma once

// Course steps of the moves of the school year.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/UtilitaireAnneeScolaire.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;

// Deletes the courses over the whole year through the course facade, locked ones too, and on
// closed weeks as well when asked, their homework-book entries detached first; "Service non
// recensé" without a facade.
void SupprimerCoursSurAnnee(TBaseXi& ABase, const std::vector<uint32_t>& ACours,
                            bool AAussiSurDomaineCloture);

// Takes the course off the grid for the whole year through the course facade, locked weeks
// too.
void DeposerCoursSurAnnee(TBaseXi& ABase, uint32_t ACours);

// The shift from the old numbering (old last date and start of week 1) to the year's dates as
// they now stand.
TUtilitaireAnneeScolaire UtilitaireDeDecalage(TBaseXi& ABase, TDateTime AAncienneDerniereDate,
                                              TDateTime AAncienDebutPremiereSemaine);

// After the year moved with overlapping dates: every normal course that is not a child, and
// its resource links, shifted from the old numbering (old last date and start of week 1) to
// the year's new dates. A course left without weeks is deleted through the course facade, a
// placed one without weeks of its fortnight is deleted (ASupprimerCoursDeDomaineVide) or
// taken off the grid.
void DecalerCoursSurModificationAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AAncienneDerniereDate,
                                      TDateTime AAncienDebutPremiereSemaine);

// After the courses moved with overlapping dates: the substitution links, the substitute
// courses, the cancellations, the course labels, the course memos and the replacement requests
// shifted alike, with the week lock lifted meanwhile and shifted after; a row that leaves the
// year, or its course's weeks, goes through its service. The substitutes and the absence and
// manual cancellations of the first and last weeks' days outside the year go too.
void DecalerDonneesSurModificationAnnee(TBaseXi& ABase, TDateTime AAncienneDerniereDate,
                                        TDateTime AAncienDebutPremiereSemaine);

// After a change of year with disjoint dates: the normal courses keep the weeks up to the new
// last week, a course that reached the old last week gains the new ones, a course covering
// the whole new year becomes weeks 1 to 52, the resource links follow alike; a course left
// without weeks is deleted.
void RecalerCoursSurNouvelleAnnee(TBaseXi& ABase, bool ASupprimerCoursDeDomaineVide,
                                  int32_t AAncienneDerniereSemaine,
                                  int32_t ANouvelleDerniereSemaine);

// After the year's dates changed: the pupil's class, groups and class parts of the old last day
// reach the new last date, those of the old first day the new first date (from the pupil's
// entry), and the pupil leaves his classes on the days the year no longer holds. The class parts
// the pupils' memberships service refuses come back with the days they were to cover.
TypePartiesAvecDatesDynArray TraiterPartiesEleveSurChangementAnnee(TBaseXi& ABase, uint32_t AEleve,
                                                                   bool AForcerSuppressionNotes,
                                                                   TDateTime ANouvelleDerniereDate,
                                                                   TDateTime AAncienneDerniereDate,
                                                                   TDateTime ANouvellePremiereDate,
                                                                   TDateTime AAnciennePremiereDate);

// After the fortnight sets changed from AAnciennes to ANouvelles: the placed weekly courses of the
// calendar periods that gained a fortnight week are re-checked (VerifierPlacementCoursDesPeriodes).
// Answers how many courses were taken off the grid or deleted.
int32_t VerifierCoursSurChangementFrequences(TBaseXi& ABase,
                                             const TypeDomainesFrequences& AAnciennes,
                                             const TypeDomainesFrequences& ANouvelles,
                                             bool ASupprimerCoursDeDomaineVide);

// Each placed weekly normal course that is not a child and whose calendar holds one of the
// periods within its potential weeks is taken off the grid and tried again at its place, in a
// transaction always cancelled; one that no longer fits is deleted on every week, closed ones
// too (ASupprimerCoursDeDomaineVide), or taken off the grid. Answers how many.
int32_t VerifierPlacementCoursDesPeriodes(TBaseXi& ABase, const std::vector<uint32_t>& APeriodes,
                                          bool ASupprimerCoursDeDomaineVide);

// The calendar periods whose weeks all lie in the first fortnight, all in the second, or all in
// the closed weeks of the year as it now stands.
std::vector<uint32_t> PeriodesDansQuinzainesOuFermees(TBaseXi& ABase);

// Every substitute course loses its weeks, every cancellation and every course memo goes,
// under the make-room lock; a substitute or cancellation that refuses is left.
void SupprimerSubstitutsEtAnnulations(TBaseXi& ABase);

}  // namespace calvane
