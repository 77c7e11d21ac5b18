/*
 * Refuses the places where the evaluated course would use the early or late part of one day too
 * many for the resource's guaranteed short days. Initialiser sets two limits inside the day and
 * two counters that start below zero. Appliquer marks, per day and week, which parts the cousins
 * already use. Finaliser adds the marked days to the counters and judges the places week by week,
 * the early and late guarantees separately. The marks link the last two steps, so the calls must
 * come in that order.
 */
#include "timetable/contraintes/MrvContrainteJoursEcourtesGarantis.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteJoursEcourtesGarantis::TContrainteJoursEcourtesGarantis(TBaseXiMrv* ABase)
    : TContrainteRepartitionDemiJournees(ABase, {DiagJoursEcourtesGarantis},
                                         DiagJoursEcourtesGarantis) {}

// A guarantee counts only when both its number of days and its number of places are non-zero. One
// such pair, early or late, is enough. Initialiser repeats the test, so a half-filled pair changes
// nothing there either.
bool TContrainteJoursEcourtesGarantis::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
  const TypeGenreRessource genre = ContexteCours().RessourceAEvaluer.Genre;
  if (genre != Professeur && genre != Classe && genre != PartieDivision) return false;
  const TypeContraintesRessource c = ContraintesRessource();
  return (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0) ||
         (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0);
}

void TContrainteJoursEcourtesGarantis::Initialiser(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = ContexteCours();
  const auto jours = static_cast<int32_t>(contexte.InfoBase.JoursParSemaine);
  // Each counter becomes used days plus guaranteed days minus days in the week. With 5 days and 2
  // guaranteed it starts at -3: three used days bring it to 0, where the two days left just
  // suffice, and a fourth brings it to 1, one guaranteed day lost.
  FInitNbreDeJoursHorsLimiteAuPlusTot = -jours;
  FInitNbreDeJoursHorsLimiteAuPlusTard = -jours;
  // Without a guarantee the limits stay at the two ends of the day, so a course that fits the day
  // crosses neither.
  FPlaceDansJourLimiteAuPlusTot = 0;
  FPlaceDansJourLimiteAuPlusTard = contexte.InfoBase.PlacesParJour;
  const TypeContraintesRessource c = ContraintesRessource();
  if (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0) {
    FInitNbreDeJoursHorsLimiteAuPlusTot += static_cast<int32_t>(c.JoursEcourtesAuPlusTotGarantis);
    FPlaceDansJourLimiteAuPlusTot += c.NombreHeuresEcourteesAuPlusTot;
  }
  if (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0) {
    FInitNbreDeJoursHorsLimiteAuPlusTard += static_cast<int32_t>(c.JoursEcourtesAuPlusTardGarantis);
    // The limit is unsigned, hence the cap: 12 places taken from a day of 10 give 0 instead of
    // wrapping round.
    FPlaceDansJourLimiteAuPlusTard -=
        std::min(FPlaceDansJourLimiteAuPlusTard, c.NombreHeuresEcourteesAuPlusTard);
  }
  FViolable->PlagerViolationSemaine();
  FOccupationLimites = {};
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                 const TypeDomaine& ADomaine) {
  TypePlaceCousin cousin;
  // The occupation table holds 7 days, so a later day must be dropped before it serves as an
  // index.
  if (!PlaceDuCousin(cousin) || cousin.Jour >= FOccupationLimites.size()) return;
  const uint32_t jour = cousin.Jour;
  const uint32_t debut = cousin.Position;
  const uint32_t fin = debut + cousin.Duree;
  // fin is the place after the last one used. With limits 2 and 8, a cousin at 2 lasting 6 places
  // ends at 8 and touches neither part.
  if (debut >= FPlaceDansJourLimiteAuPlusTot && fin <= FPlaceDansJourLimiteAuPlusTard) return;
  const TypeDomaine semaines =
      ContexteCours().DomaineLienStdRcrMemeJour(ADomaine * cousin.Cours->DomaineCours);
  if (semaines.EstVide()) return;
  CumulerGenantsDuCousin();
  FDomaineOuCousins.AjouterDomaine(semaines);
  // The tests are independent because one long cousin can use both ends of the day. The marks are
  // sets of weeks, so several cousins in the same part of a day still count as one day.
  if (debut < FPlaceDansJourLimiteAuPlusTot) FOccupationLimites[jour][0].AjouterDomaine(semaines);
  if (fin > FPlaceDansJourLimiteAuPlusTard) FOccupationLimites[jour][1].AjouterDomaine(semaines);
}

void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  const uint32_t limiteTot = FPlaceDansJourLimiteAuPlusTot;
  const uint32_t limiteTard = FPlaceDansJourLimiteAuPlusTard;
  const bool avecDiagnostic = contexte.OptionsEvaluation.Contient(oeAvecDiagnostic);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine) || !FDomaineOuCousins.Contient(semaine)) continue;
    // At zero or more, no further day may lose its late start, or its early end.
    int32_t tot = FInitNbreDeJoursHorsLimiteAuPlusTot;
    int32_t tard = FInitNbreDeJoursHorsLimiteAuPlusTard;
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (FOccupationLimites[jour][0].Contient(semaine)) ++tot;
      if (FOccupationLimites[jour][1].Contient(semaine)) ++tard;
    }
    // Below zero on both sides, one more used day still leaves enough free ones, so no place can
    // break a guarantee this week.
    if (tot < 0 && tard < 0) continue;
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!contexte.JourEstAEvaluer(jour)) continue;
      const bool totLibre = !FOccupationLimites[jour][0].Contient(semaine);
      const bool tardLibre = !FOccupationLimites[jour][1].Contient(semaine);
      if (!totLibre && !tardLibre) continue;
      const bool examineTot = tot > 0 || (tot == 0 && totLibre);
      const bool examineTard = tard > 0 || (tard == 0 && tardLibre);
      if (!examineTot && !examineTard) continue;
      const uint32_t debutJour = jour * parJour;
      for (uint32_t position = 0; position + duree <= parJour; ++position) {
        if (EstPlaceGenante(jour, position, semaine)) continue;
        // The deltas start from the days already lost and gain one if this place would use a part
        // still free: tot at 1 gives 2 there, tot at 0 gives 1. A loss already present does not
        // refuse a place by itself here, since the refusal also needs casseTot or casseTard.
        int32_t deltaTot = std::max(tot, 0);
        int32_t deltaTard = std::max(tard, 0);
        if (tot >= 0 && totLibre && position < limiteTot) ++deltaTot;
        if (tard >= 0 && tardLibre && limiteTard < position + duree) ++deltaTard;
        const bool casseTot = tot >= 0 && totLibre && position < limiteTot;
        const bool casseTard = tard >= 0 && tardLibre && limiteTard < position + duree;
        // The relaxed grid judges the refusal on how many guaranteed days it costs.
        FViolable->DeltaSeuilViolation = {false, deltaTot, deltaTard, 0, 0};
        if ((casseTot && deltaTot > 0) || (casseTard && deltaTard > 0))
          AValeursPlaces.InterdirePlace(semaine, debutJour + position, DiagJoursEcourtesGarantis,
                                        DiagnoPourRessource, false);
      }
      if (!avecDiagnostic) continue;
      if (examineTot && limiteTot > 0)
        AValeursPlaces.NotifierPlageBleue(DomaineDUneSemaine(semaine), debutJour,
                                          debutJour + limiteTot - 1, 0, DiagJoursEcourtesGarantis,
                                          DiagnoPourRessource);
      if (examineTard && limiteTard < parJour) {
        // This is the first start whose end passes the late limit: limit 8 and duree 3 give place
        // 6 of the day. The test keeps the unsigned subtraction from falling before the start of
        // the day when the course is longer than the part before the limit.
        const uint32_t premier =
            duree - 1 < limiteTard ? debutJour + limiteTard - duree + 1 : debutJour;
        AValeursPlaces.NotifierPlageBleue(DomaineDUneSemaine(semaine), premier,
                                          debutJour + parJour - 1, 0, DiagJoursEcourtesGarantis,
                                          DiagnoPourRessource);
      }
    }
    // The guarantee is already broken this week, wherever the course goes: a
    // relaxed grid reports it over the limited parts of every day.
    if (tot <= 0 && tard <= 0) continue;
    // Only days already lost are counted here, without the one the course might add, because no
    // particular place is being judged.
    FViolable->DeltaSeuilViolation = {false, std::max(tot, 0), std::max(tard, 0), 0, 0};
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!contexte.JourEstAEvaluer(jour)) continue;
      const uint32_t debutJour = jour * parJour;
      const TTableauDomaine* genants = GenantsDuJour(jour);
      if (limiteTot > 0)
        AValeursPlaces.ViolationDelocalisee(semaine, debutJour, debutJour + limiteTot - 1, duree,
                                            contexte.CoursAEvaluerPlus.Masque, genants,
                                            DiagJoursEcourtesGarantis, DiagnoPourRessource);
      if (limiteTard + 1 < parJour)
        AValeursPlaces.ViolationDelocalisee(semaine, debutJour + limiteTard + 1,
                                            debutJour + parJour - 1, duree,
                                            contexte.CoursAEvaluerPlus.Masque, genants,
                                            DiagJoursEcourtesGarantis, DiagnoPourRessource);
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
