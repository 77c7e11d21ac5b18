/*
 * Refuses the places that would make the resource work one morning, afternoon or lunch-only day
 * too many in a week, or both halves of a day when work is by half-days. The occupation is
 * collected by the base class and read through Occupe, so the work here is done in Finaliser. For
 * each week it counts the worked half-days, then tests each free start on the evaluated days
 * against the limits. A week already beyond its limits is reported as a whole afterwards.
 */
#include "timetable/contraintes/MrvContrainteMaxDemiJourneesTravaillees.h"

#include <algorithm>

#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteMaxDemiJourneesTravaillees::TContrainteMaxDemiJourneesTravaillees(TBaseXiMrv* ABase)
    : TContrainteRepartitionDemiJournees(ABase, {DiagDemiJourneeTravaillee},
                                         DiagDemiJourneeTravaillee) {}

bool TContrainteMaxDemiJourneesTravaillees::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
  const TypeGenreRessource genre = ContexteCours().RessourceAEvaluer.Genre;
  if (genre != Professeur && genre != Classe && genre != PartieDivision) return false;
  const TypeContraintesRessource contraintes = ContraintesRessource();
  return contraintes.TravailEnDemiJournee || contraintes.MaxMatinsTravailles != kSansMaximum ||
         contraintes.MaxApresMidisTravailles != kSansMaximum;
}

void TContrainteMaxDemiJourneesTravaillees::Finaliser(TValeursPlaces& AValeursPlaces,
                                                      const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const TypeContraintesRessource contraintes = ContraintesRessource();
  const bool parDemiJournee = contraintes.TravailEnDemiJournee;
  // kSansMaximum is 8 while at most 7 days are counted, so a side without a maximum never reaches
  // its limit and needs no special case below.
  const auto maxMatins = static_cast<int32_t>(contraintes.MaxMatinsTravailles);
  const auto maxSoirs = static_cast<int32_t>(contraintes.MaxApresMidisTravailles);
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    int32_t matins = 0;
    int32_t soirs = 0;
    int32_t dejeuners = 0;
    for (uint32_t jour = 0; jour < jours; ++jour) {
      const bool matin = Occupe(jour, pjMatin, semaine);
      const bool soir = Occupe(jour, pjSoir, semaine);
      matins += matin ? 1 : 0;
      soirs += soir ? 1 : 0;
      // Lunch counts only on a day with no other half worked, so a day adds to dejeuners or to
      // matins and soirs, never to both. Such a day weighs on the total alone.
      if (!matin && !soir && Occupe(jour, pjDejeuner, semaine)) ++dejeuners;
    }
    const int32_t total = matins + soirs + dejeuners;
    bool jourComplet = false;
    for (uint32_t jour = 0; jour < jours; ++jour)
      jourComplet =
          jourComplet || (Occupe(jour, pjMatin, semaine) && Occupe(jour, pjSoir, semaine));
    // Below every limit, one more half-day is still allowed and the week can be skipped. Work by
    // half-days rules this out, since a day worked in both halves is refused whatever the counts.
    if (!parDemiJournee && matins < maxMatins && soirs < maxSoirs && total < maxMatins + maxSoirs)
      continue;
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!contexte.JourEstAEvaluer(jour)) continue;
      const bool matinPris = Occupe(jour, pjMatin, semaine);
      const bool soirPris = Occupe(jour, pjSoir, semaine);
      // With both halves already worked, no place of the day can add a half-day.
      if (matinPris && soirPris) continue;
      const bool jourLibre =
          !Occupe(jour, pjJournee, semaine) && !Occupe(jour, pjDejeuner, semaine);
      if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic)) AValeursPlaces.ViderJusteRefuses();
      const uint32_t debutJour = jour * parJour;
      for (uint32_t position = 0; position + duree <= parJour; ++position) {
        if (EstPlaceGenante(jour, position, semaine)) continue;
        FViolable->DeltaSeuilViolation = {};
        const bool matin = EstMatin(position, duree);
        const bool soir = EstSoir(position, duree);
        // A place costs something only if it opens a half not yet worked. A second course in a
        // worked morning leaves the count as it is.
        const bool nouveauMatin = !matinPris && matin;
        const bool nouveauSoir = !soirPris && soir;
        const bool nouveauDejeuner = jourLibre && !matin && !soir;
        if (!nouveauMatin && !nouveauSoir && !nouveauDejeuner) continue;
        // The delta is the excess once the course is placed: with a maximum of 3, 3 worked
        // mornings give 1 and 4 give 2. Below the maximum it stays 0.
        int32_t deltaMatin = nouveauMatin && matins >= maxMatins ? matins - maxMatins + 1 : 0;
        int32_t deltaSoir = nouveauSoir && soirs >= maxSoirs ? soirs - maxSoirs + 1 : 0;
        int32_t deltaJournees = 0;
        if (parDemiJournee) {
          // The day would be worked in both halves.
          const bool avecMatin = soirPris && nouveauMatin;
          const bool avecSoir = matinPris && nouveauSoir;
          if (avecMatin) deltaMatin = std::max(deltaMatin + 1, 1);
          if (avecSoir) deltaSoir = std::max(deltaSoir + 1, 1);
          // A course that spans both halves of a free day also makes it a full day, though neither
          // half was worked before. It raises deltaJournees but not the two half-day deltas.
          if (avecMatin || avecSoir || (nouveauMatin && nouveauSoir)) ++deltaJournees;
        }
        const int32_t deltaDejeuner = nouveauDejeuner && total >= maxMatins + maxSoirs
                                          ? total - (maxMatins + maxSoirs) + 1
                                          : 0;
        // The relaxed grid judges the refusal on how far beyond each limit it goes.
        FViolable->DeltaSeuilViolation = {false, deltaMatin, deltaSoir, deltaDejeuner,
                                          deltaJournees};
        // One positive delta is enough to refuse the place. The deltas are stored in FViolable
        // before the call so that they describe this very place.
        if (deltaMatin > 0 || deltaSoir > 0 || deltaJournees > 0 || deltaDejeuner > 0)
          AValeursPlaces.InterdirePlace(semaine, debutJour + position, DiagDemiJourneeTravaillee,
                                        DiagnoPourRessource, false);
      }
      if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic))
        AValeursPlaces.NotifierPlageBleue(DomaineDUneSemaine(semaine), debutJour,
                                          debutJour + parJour - 1, 0, DiagDemiJourneeTravaillee,
                                          DiagnoPourRessource);
    }
    // Already beyond the limits: the week is breached whatever day the course takes.
    if (matins > maxMatins || soirs > maxSoirs || (parDemiJournee && jourComplet)) {
      // A breach of the week's count, over the whole week.
      FViolable->PlagerViolationSemaine();
      // The test above is strict where the one on places is not. With a maximum of 3, a third
      // worked morning only closes new mornings, while a fourth has the breach reported on all
      // evaluated days.
      for (uint32_t jour = 0; jour < jours; ++jour) {
        if (!contexte.JourEstAEvaluer(jour)) continue;
        const uint32_t debutJour = jour * parJour;
        const TTableauDomaine* genants = GenantsDuJour(jour);
        AValeursPlaces.ViolationDelocalisee(semaine, debutJour, debutJour + parJour - 1, duree,
                                            contexte.CoursAEvaluerPlus.Masque, genants,
                                            DiagDemiJourneeTravaillee, DiagnoPourRessource);
      }
    }
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
