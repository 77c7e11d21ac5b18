/*
 * Limits where a course may go in a teacher's week when replacement rules apply: inside the
 * priority rows, in a short gap between two cousins, or on days and half-days where the teacher
 * already has a cousin. The priority rule settles everything in Appliquer from the availability
 * rows. The gap rule needs its three steps in order: Initialiser clears two tables, Appliquer
 * records one cousin at a time, Finaliser judges each start from them. The presence rule likewise
 * decides in Finaliser, from occupation held by its base class. A run at one place narrows the
 * work to that start.
 */
#include "timetable/contraintes/MrvContraintesRemplacement.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/domaines/SemainesDuDomaine.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// The week number is used directly as a column, so weeks 0 to 52 fit.
constexpr size_t kSemainesParPlace = 53;

// Lays the table out place by place: place 2 in week 5 is entry 2 * 53 + 5 = 111. A week of 53
// would fall on the next place's week 0.
size_t Indice(uint32_t APlace, int32_t ASemaine) {
  return APlace * kSemainesParPlace + static_cast<size_t>(ASemaine);
}

}  // namespace

TContraintePrioriteRemplacementProf::TContraintePrioriteRemplacementProf(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2},
                       DiagAucun) {}

// Works by subtraction: each place starts with the evaluated weeks as out of priority, the rows of
// that priority take theirs away, and what is left is refused. A teacher without any row of an
// active priority is therefore refused at each place examined.
void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = ContexteCours();
  if (contexte.RessourceAEvaluer.Genre != Professeur) return;
  TBaseXiMrv& base = contexte.Base();
  auto& disponibilites = TableDeBase<TXiDisponibilite>(base);
  // The rows are read under the kind and number returned here, which need not be the teacher's
  // own.
  const auto [genreArticle, article] =
      ArticleDisponibilite(base, Professeur, contexte.RessourceAEvaluer.Numero);
  const std::vector<uint32_t> lignes = disponibilites.DisponibilitesDArticle(genreArticle, article);
  const uint32_t places = contexte.InfoBase.PlacesParSemaine;
  // Only the places evaluated are refused: a course tried at one place, as each candidate of a
  // trial is, asks for the weeks of the places it covers from there, within its day, as the
  // run over every place reads them for that start.
  uint32_t premiere = 0;
  uint32_t fin = places;
  const bool placeUnique = contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique);
  if (placeUnique) {
    // With 10 places a day and 50 a week, a course of 4 tried at place 17 would end at 21, but the
    // day ends at 20, so places 17 to 19 are read. A duration of 0 still reads one place, and a
    // start beyond the week gives an empty range.
    premiere = std::min(contexte.CoursAEvaluer.PlaceUnique, places);
    const uint32_t parJour = std::max<uint32_t>(contexte.InfoBase.PlacesParJour, 1);
    const uint32_t finDuJour = (premiere / parJour + 1) * parJour;
    fin = std::min(
        {premiere + std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1), finDuJour, places});
  }
  const uint32_t debut = premiere;
  std::vector<TypeDomaine> horsPriorite;
  for (const auto& [diagnostic, genre] : {std::pair{DiagRemplacementHorsPriorite1, GD_Priorite1},
                                          std::pair{DiagRemplacementHorsPriorite2, GD_Priorite2}}) {
    // Each priority is judged alone, so switching one off leaves the other in force, and a place
    // can be refused under both.
    if (contexte.DiagnosticsInactifs().Contient(diagnostic)) continue;
    // The weeks of each place outside every row of that priority.
    horsPriorite.assign(fin - premiere, ADomaine);
    for (uint32_t numero : lignes) {
      const TypeDisponibilite& ligne = disponibilites.Donnees(numero);
      if (ligne.GenreDisponibilite != genre || (ligne.DomaineDisponibilite * ADomaine).EstVide())
        continue;
      // The row is clipped to the range read, and entries are counted from its first place. For
      // the range 17 to 19, a row from 12 to 18 clears its weeks from entries 0 and 1 and leaves
      // entry 2 as it was.
      for (uint32_t place = std::max(ligne.PlaceDebut, premiere);
           place <= ligne.PlaceFin && place < fin; ++place)
        horsPriorite[place - premiere].EnleverDomaine(ligne.DomaineDisponibilite);
    }
    // A run at one place reads its start alone: the refusal is made there alone, for all the
    // places the course covers from there.
    if (placeUnique) {
      AValeursPlaces.InterdireAuDebutPlaceParPlace(
          debut, horsPriorite, premiere, contexte.CoursAEvaluer.Duree,
          contexte.CoursAEvaluerPlus.Masque, diagnostic, DiagnoPourRessource);
      continue;
    }
    for (uint32_t place = premiere; place < fin; ++place) {
      const TypeDomaine& semaines = horsPriorite[place - premiere];
      // Nothing is left when the rows cover the place in each evaluated week.
      if (semaines.EstVide()) continue;
      AValeursPlaces.Interdire(semaines, place, place, contexte.CoursAEvaluer.Duree,
                               contexte.CoursAEvaluerPlus.Masque, nullptr, diagnostic,
                               DiagnoPourRessource, true);
    }
  }
}

TContrainteRemplacementDansTrou::TContrainteRemplacementDansTrou(TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, {DiagRemplacementHorsTrou}, DiagAucun) {}

bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteIndirecteCours::Applicable(ADomaine) &&
         ContexteCours().RessourceAEvaluer.Genre == Professeur;
}

// The tables are filled anew only when the week's size changes. Otherwise just the columns of the
// weeks written since the last clearing go back to 0, the value that stands for no cousin. For
// week 3 that means entries 3, 56, 109 and so on.
void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const size_t taille = ContexteCours().InfoBase.PlacesParSemaine * kSemainesParPlace;
  if (FPremierePlaceCousinSuivant.size() != taille) {
    FPremierePlaceCousinSuivant.assign(taille, 0);
    FPlaceApresCousinPrecedent.assign(taille, 0);
  } else {
    PourChaqueSemaineDuDomaine(TypeDomaine::DepuisMot(FSemainesEcrites), [&](int32_t ASemaine) {
      for (size_t indice = static_cast<size_t>(ASemaine); indice < taille;
           indice += kSemainesParPlace) {
        FPremierePlaceCousinSuivant[indice] = 0;
        FPlaceApresCousinPrecedent[indice] = 0;
      }
    });
  }
  // This must follow the clearing, which relies on the recorded weeks to find the stale columns.
  FSemainesEcrites = 0;
}

// Records the current cousin for the starts of its own day on either side of it, and refuses
// nothing yet, since the nearest neighbours are known only once the cousins have been seen.
void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  TypePlaceCousin cousin;
  if (!PlaceDuCousin(cousin) || !contexte.JourEstAEvaluer(cousin.Jour)) return;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t place = cousin.Place;
  const uint32_t debutJour = cousin.Jour * parJour;
  const uint32_t position = cousin.Position;
  const uint32_t duree = cousin.Duree;
  const uint32_t fin = position + duree;
  const uint32_t dureeCours = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  // For a day starting at place 10, a course of 2 and a cousin of 2 at place 15, starts 10 to 13
  // see this cousin as next and starts from 17 on see it as previous. Starts 14 to 16 would
  // overlap it and receive nothing from it. A cousin at the very start of the day has no start
  // before it.
  PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
    // The starts after which the course ends before the cousin begins.
    for (uint32_t q = debutJour; q + dureeCours <= place; ++q) {
      // The nearest following cousin wins. Zero has to be tested apart, as a plain minimum would
      // stay at 0 for good.
      uint32_t& suivant = FPremierePlaceCousinSuivant[Indice(q, ASemaine)];
      suivant = suivant == 0 ? position : std::min(suivant, position);
    }
    for (uint32_t q = place + duree; q < debutJour + parJour; ++q) {
      // On the other side the latest end wins, which is again the closest neighbour.
      uint32_t& precedent = FPlaceApresCousinPrecedent[Indice(q, ASemaine)];
      precedent = precedent == 0 ? fin : std::max(precedent, fin);
    }
  });
  // Without this record, the next Initialiser would leave these weeks' cousins in the tables and
  // they would weigh on another evaluation.
  FSemainesEcrites |= ADomaine.Mot();
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces,
                                                const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  // The widest gap accepted is the course plus one sequence. With a course of 2 and a sequence of
  // 2 the limit is 4: a cousin ending at 3 and the next beginning at 7 pass, while one beginning
  // at 8 does not.
  const uint32_t longueur =
      std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1) + contexte.InfoBase.PlacesParSequence;
  const bool refuser = !contexte.DiagnosticsInactifs().Contient(DiagRemplacementHorsTrou);
  for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine && parJour > 0; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    for (uint32_t place = jour * parJour; place < (jour + 1) * parJour; ++place) {
      // A course tried at one place reads that start alone.
      if (!contexte.PlaceEstAEvaluer(place)) continue;
      TypeDomaine horsTrou;
      PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
        const uint32_t suivant = FPremierePlaceCousinSuivant[Indice(place, ASemaine)];
        const uint32_t precedent = FPlaceApresCousinPrecedent[Indice(place, ASemaine)];
        // A cousin is required on both sides, so a start before the day's first cousin or after
        // its last is outside any gap. The order of the tests matters: the positions are unsigned,
        // and subtracting a larger previous end would wrap to a huge number.
        if (suivant == 0 || precedent == 0 || suivant < precedent || suivant - precedent > longueur)
          horsTrou.AjouterSemaine(ASemaine);
      });
      if (horsTrou.EstVide()) continue;
      // With the diagnosis switched off the same weeks stay possible but lose one point, so a
      // start inside a gap still ranks ahead, other things being equal.
      if (refuser)
        AValeursPlaces.InterdirePlace(horsTrou, place, DiagRemplacementHorsTrou,
                                      DiagnoPourRessource, false);
      else
        AValeursPlaces.IncrementerPlace(horsTrou, place, -1, DiagAucun, DiagnoPourRessource);
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

TContrainteRemplacementOuDejaPresent::TContrainteRemplacementOuDejaPresent(TBaseXiMrv* ABase)
    : TContrainteRepartitionDemiJournees(
          ABase, {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence},
          DiagAucun) {}

bool TContrainteRemplacementOuDejaPresent::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteRepartitionDemiJournees::Applicable(ADomaine) &&
         ContexteCours().RessourceAEvaluer.Genre == Professeur;
}

// Reads the occupation gathered over the cousins before handing over to the inherited Finaliser,
// and refuses the day and each half-day separately.
void TContrainteRemplacementOuDejaPresent::Finaliser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const bool journeeActive =
      !contexte.DiagnosticsInactifs().Contient(DiagRemplacementHorsJourneePresence);
  const bool demiJourneeActive =
      !contexte.DiagnosticsInactifs().Contient(DiagRemplacementHorsDemiJourneePresence);
  // The day also indexes FOccupation, and this cap keeps it from passing 6.
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  // A course tried at one place, as each candidate of a trial is, has that start refused
  // alone: the day's others are read by no one.
  const bool placeUnique = contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique);
  auto interdire = [&](const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                       uint32_t ADuree, const TMasqueCours* AMasque, uint32_t ACause) {
    if (placeUnique)
      AValeursPlaces.InterdireAuDebut(contexte.CoursAEvaluer.PlaceUnique, ASemaines, ADebut, AFin,
                                      ADuree, AMasque, ACause, DiagnoPourRessource);
    else
      AValeursPlaces.Interdire(ASemaines, ADebut, AFin, ADuree, AMasque, nullptr, ACause,
                               DiagnoPourRessource, true);
  };
  for (uint32_t jour = 0; jour < jours && parJour > 0; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const uint32_t debutJour = jour * parJour;
    // A week counts as present only if it is in both the cousins' weeks and the occupation of that
    // part of the day. With weeks 1 to 3 evaluated, cousins in 1 and 2 and a morning occupied in
    // 2, the morning is absent in 1 and 3.
    auto absence = [&](TypePartieJour APartie) {
      return ADomaine - (FDomaineOuCousins * FOccupation[jour][APartie]);
    };
    // The whole day is refused without duration or mask, whereas the half-days below pass those of
    // the course.
    if (const TypeDomaine semaines = absence(pjJournee); !semaines.EstVide() && journeeActive)
      interdire(semaines, debutJour, debutJour + parJour - 1, 0, nullptr,
                DiagRemplacementHorsJourneePresence);
    // A day with a cousin in the morning only passes the day test and can still have its afternoon
    // refused here.
    if (!demiJourneeActive) continue;
    // FFinDemiPension is the first place after the morning part: at 5, with 10 places a day, day 1
    // is refused from 10 to 14. At 0 the part is empty, and the subtraction would name a place
    // before the day.
    if (const TypeDomaine semaines = absence(pjMatin); !semaines.EstVide() && FFinDemiPension > 0)
      interdire(semaines, debutJour, debutJour + FFinDemiPension - 1, duree, masque,
                DiagRemplacementHorsDemiJourneePresence);
    // The afternoon part starts at FDebutDemiPension and runs to the day's end. If that is 4 while
    // the morning ends at 5, place 14 of day 1 belongs to both parts and can be refused through
    // either.
    if (const TypeDomaine semaines = absence(pjSoir);
        !semaines.EstVide() && FDebutDemiPension < parJour)
      interdire(semaines, debutJour + FDebutDemiPension, debutJour + parJour - 1, duree, masque,
                DiagRemplacementHorsDemiJourneePresence);
  }
  TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
