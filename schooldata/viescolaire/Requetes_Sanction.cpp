/*
 * Tells which sanction applies to a pupil on a day or between two year places, which earlier
 * suspended sanctions go with one, and how many places of each subject exclusions took.
 * SanctionDEleveALaDate is the basic test for one genre on one day. SanctionsDEleveEntrePlaces
 * calls it on a few chosen days, and both PremiereSanctionDEleveEntrePlaces and
 * PlacesDExclusionParMatiere build on that result. Half-days pass between these methods as a mask,
 * 1 for the morning and 2 for the afternoon, which is turned into a set before the day test.
 */
#include "schooldata/viescolaire/Requetes_Sanction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"

namespace calvane {

namespace {

// A measure of exactly half a day covers only the half-day it starts on.
bool DemiJourneeConvient(const TypeSanction& ASanction, TypeDemiJournees ADemiJournees) {
  // 0.5 is exact in binary floating point, so the direct comparison is reliable. Measures of any
  // other length pass for either half-day.
  if (ASanction.NombreDeJours != 0.5f) return true;
  return ADemiJournees == TypeDemiJournees{ASanction.DemiJourneeDebut};
}

// Uses the values DemiJourneeDePlace returns: 1 is the morning, 2 the afternoon, 3 the whole day
// and 0 an empty set.
TypeDemiJournees DemiJourneesDeMasque(uint8_t AMasque) {
  TypeDemiJournees demiJournees;
  if (AMasque & 1) demiJournees.Inclure(Matin);
  if (AMasque & 2) demiJournees.Inclure(ApresMidi);
  return demiJournees;
}

}  // namespace

TRequetesSanction::TRequetesSanction(TXiSanction& ASanctions, TXiNatureSanction& ANatures,
                                     TRequetesPlaces& APlaces, const TParametresGrille& AGrille,
                                     TXiRelationSanctionSanctionsPrecedentes& ALiens,
                                     TRequetesCoursDEleve& ACoursDEleve,
                                     TRequetesEmploiDuTemps& AEmploiDuTemps, TXiMatiere& AMatieres,
                                     TXiCours& ACours)
    : FSanctions(ASanctions),
      FNatures(ANatures),
      FPlaces(APlaces),
      FGrille(AGrille),
      FLiens(ALiens),
      FCoursDEleve(ACoursDEleve),
      FEmploiDuTemps(AEmploiDuTemps),
      FMatieres(AMatieres),
      FCours(ACours) {}

uint32_t TRequetesSanction::SanctionDEleveALaDate(uint32_t AEleve, TypeGenreSanction AGenre,
                                                  TypeDemiJournees ADemiJournees, TDateTime ADate) {
  // Warnings, reprimands and other sanctions have no period to test against a day, so they find
  // nothing here.
  if (AGenre == GS_Avertissement || AGenre == GS_Blame || AGenre == GS_Autre_Sanction) return 0;
  const TDateTime jour = std::floor(ADate);
  // The pupil's rows by nature, then by row.
  std::vector<std::pair<uint32_t, uint32_t>> lignes;
  for (uint32_t numero : FSanctions.SanctionsDEleve(AEleve))
    lignes.emplace_back(FSanctions.Donnees(numero).NumeroNatureSanction, numero);
  // Sorting the pairs fixes which sanction wins when several cover the day: the lowest nature
  // number, then the lowest row number.
  std::sort(lignes.begin(), lignes.end());
  const bool journeeEntiere = ADemiJournees == TypeDemiJournees{Matin, ApresMidi};
  const bool uneDemiJournee =
      ADemiJournees == TypeDemiJournees{Matin} || ADemiJournees == TypeDemiJournees{ApresMidi};
  for (const auto& [nature, numero] : lignes) {
    if (!FNatures.ArticleExiste(nature) || FNatures.Donnees(nature).GenreSanction != AGenre)
      continue;
    const TypeSanction& sanction = FSanctions.Donnees(numero);
    const TDateTime debut = std::floor(sanction.DateDebut);
    const TDateTime fin = std::floor(sanction.DateFin);
    bool couvre = false;
    switch (AGenre) {
      case GS_ExclusionDefinitive:
        // A permanent exclusion applies from its first day on, and its end date is not read. A
        // start of 0 means it has no date and covers nothing.
        couvre = debut > 0 && debut <= jour;
        break;
      case GS_Autre_Exclusion:
      case GS_ExclusionInternat:
      case GS_ExclusionDP:
        // Both dates must be set here, whereas the default case compares them directly. The
        // half-day matters when exactly one is asked for: a measure for the morning alone matches
        // the morning or the whole day, but not the afternoon.
        couvre = debut > 0 && debut <= jour && fin > 0 && jour <= fin &&
                 (!uneDemiJournee || DemiJourneeConvient(sanction, ADemiJournees));
        break;
      default:
        // For one half-day or a whole day this gives the same answer as the test above. They
        // differ on an empty set, which a half-day measure fails here and passes there.
        couvre = debut <= jour && jour <= fin &&
                 (journeeEntiere || DemiJourneeConvient(sanction, ADemiJournees));
        break;
    }
    if (couvre) return numero;
  }
  return 0;
}

uint8_t TRequetesSanction::DemiJourneeDePlace(uint32_t APlace) const {
  const uint32_t parJour = FGrille.GetPlacesParJour();
  // Avoids a modulo by zero on a grid with no places, which counts as morning.
  if (parJour == 0) return 1;
  // The remainder is the place within its day: with 20 places a day and the afternoon starting at
  // 10, place 34 is place 14 of its day and gives 2.
  return APlace % parJour < FGrille.GetPlaceDemiJourneeAbsence() ? 1 : 2;
}

TypeEnsembleCardinal TRequetesSanction::SanctionsDEleveEntrePlaces(uint32_t AEleve,
                                                                   uint32_t APlace1,
                                                                   uint32_t APlace2,
                                                                   bool APremiereSeulement,
                                                                   uint16_t AGenres) {
  TypeEnsembleCardinal sanctions;
  const TDateTime premier = std::floor(FPlaces.DateDePlace(std::min(APlace1, APlace2)));
  const TDateTime dernier = std::floor(FPlaces.DateDePlace(std::max(APlace1, APlace2)));
  const uint8_t h1 = DemiJourneeDePlace(APlace1);
  const uint8_t h2 = DemiJourneeDePlace(APlace2);
  // The order is a priority: on each day examined, the first genre with a sanction is taken and
  // those after it are not searched.
  static constexpr TypeGenreSanction kOrdre[] = {
      GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive, GS_Autre_Exclusion,
      GS_ExclusionTemporaireClasse,        GS_ExclusionInternat,   GS_ExclusionDP};
  // Which sanction a day finds changes only on the day one starts and the day after one ends,
  // and at the span's two ends, whose half-days differ: the first day of each stretch between
  // those stands for the whole stretch, however many days the places span.
  std::vector<TDateTime> jours;
  const auto ajouter = [&](TDateTime AJour) {
    if (AJour >= premier && AJour <= dernier) jours.push_back(AJour);
  };
  // The day after the first needs its own entry because the first may be seen from the afternoon
  // on, while the next is seen whole. When both places fall on one day, ajouter discards it.
  for (const TDateTime jour : {premier, premier + 1, dernier}) ajouter(jour);
  for (uint32_t numero : FSanctions.SanctionsDEleve(AEleve)) {
    const TypeSanction& sanction = FSanctions.Donnees(numero);
    ajouter(std::floor(sanction.DateDebut));
    // The day after the end is where another sanction may take over. For a span from day 100 to
    // 130 and a sanction from 105 to 110, the days examined are 100, 101, 105, 111 and 130.
    ajouter(std::floor(sanction.DateFin) + 1);
  }
  // std::unique removes adjacent repeats only, so the sort must come first. It also makes the loop
  // run in date order, on which APremiereSeulement relies.
  std::sort(jours.begin(), jours.end());
  jours.erase(std::unique(jours.begin(), jours.end()), jours.end());
  for (const TDateTime jour : jours) {
    // Days inside the span are asked for whole. The first runs from its half-day to the evening,
    // so afternoon gives 2 and morning 3; the last runs from the morning to its half-day, so
    // morning gives 1 and afternoon 3. If the span is a single day, the two half-days are joined.
    uint8_t demiJournees = 3;
    if (jour == premier)
      demiJournees = premier != dernier ? (h1 | 2) : (h1 | h2);
    else if (jour == dernier)
      demiJournees = static_cast<uint8_t>(h2 | 1);
    for (TypeGenreSanction genre : kOrdre) {
      // A mask of 0 accepts every genre in kOrdre; otherwise bit n stands for genre n.
      if (AGenres != 0 && (AGenres & (1u << genre)) == 0) continue;
      const uint32_t sanction =
          SanctionDEleveALaDate(AEleve, genre, DemiJourneesDeMasque(demiJournees), jour);
      if (sanction == 0) continue;
      sanctions.Add(sanction);
      break;
    }
    if (APremiereSeulement && sanctions.Count() > 0) break;
  }
  return sanctions;
}

uint32_t TRequetesSanction::PremiereSanctionDEleveEntrePlaces(uint32_t AEleve, uint32_t APlace1,
                                                              uint32_t APlace2, uint16_t AGenres) {
  const TypeEnsembleCardinal sanctions =
      SanctionsDEleveEntrePlaces(AEleve, APlace1, APlace2, true, AGenres);
  // The search stopped at the first day that had a sanction and took one genre there, so the set
  // holds at most one number.
  return sanctions.Count() > 0 ? sanctions.GetVal(0) : 0;
}

TypeGenreSanction TRequetesSanction::GenreDeSanction(const TypeSanction& ASanction) const {
  // A sanction without a readable nature is of no genre that an exclusion test matches.
  if (!FNatures.ArticleExiste(ASanction.NumeroNatureSanction)) return GS_Avertissement;
  return FNatures.Donnees(ASanction.NumeroNatureSanction).GenreSanction;
}

// Works out the earlier suspended sanctions from the pupil's rows, and turns to the recorded links
// if that yields none or if ASeulementEnregistrees is set. ATotalSursis is the sum of the
// suspended durations of the sanctions returned.
TypeEnsembleCardinal TRequetesSanction::SanctionsPrecedentes(uint32_t ASanction,
                                                             float& ATotalSursis,
                                                             bool ASeulementEnregistrees) {
  TypeEnsembleCardinal precedentes;
  ATotalSursis = 0;
  if (!ASeulementEnregistrees && FSanctions.ArticleExiste(ASanction)) {
    const TypeSanction sanction = FSanctions.Donnees(ASanction);
    const TypeGenreSanction genre = GenreDeSanction(sanction);
    const bool exclusionTemporaire =
        genre == GS_ExclusionTemporaireEtablissement || genre == GS_ExclusionTemporaireClasse ||
        genre == GS_Autre_Exclusion || genre == GS_ExclusionInternat || genre == GS_ExclusionDP;
    if (exclusionTemporaire && FNatures.ArticleExiste(sanction.NumeroNatureSanction)) {
      for (uint32_t autre : FSanctions.SanctionsDEleve(sanction.NumeroEleve)) {
        if (!FSanctions.ArticleExiste(autre)) continue;
        const TypeSanction& candidate = FSanctions.Donnees(autre);
        // A candidate must have a suspended part and the same genre: a suspended exclusion from
        // class does not go with an exclusion from the school.
        if (candidate.DureeSursis <= 0 || GenreDeSanction(candidate) != genre) continue;
        // On equal request dates the lower number is the earlier one. This strict order keeps a
        // sanction from preceding itself, and two sanctions requested together from each preceding
        // the other.
        const bool anterieure =
            candidate.DateDemande < sanction.DateDemande ||
            (candidate.DateDemande == sanction.DateDemande && autre < ASanction);
        if (!anterieure) continue;
        // Its suspension ran out before the sanction starts.
        if (candidate.DateDeFinDeSursis != 0 && sanction.DateDebut > candidate.DateDeFinDeSursis)
          continue;
        // A candidate already recorded as the predecessor of some sanction is not used a second
        // time. If the link is to ASanction itself, the fallback below can still return it.
        if (!FLiens.RelationsDePrecedente(autre).empty()) continue;
        precedentes.Add(autre);
        ATotalSursis += candidate.DureeSursis;
      }
    }
  }
  // The total is still 0 at this point, because it grows only together with the set, so the two
  // sources are not added up.
  if (precedentes.Count() == 0)
    for (uint32_t precedente : FLiens.PrecedentesDeSanction(ASanction)) {
      if (!FSanctions.ArticleExiste(precedente)) continue;
      precedentes.Add(precedente);
      ATotalSursis += FSanctions.Donnees(precedente).DureeSursis;
    }
  return precedentes;
}

void TRequetesSanction::PlacesDExclusionParMatiere(uint32_t AEleve, uint32_t APlaceDebut,
                                                   uint32_t APlaceFin,
                                                   std::map<uint32_t, uint32_t>& AParMatiere) {
  AParMatiere.clear();
  // Every cause: a lesson not given that week took no teaching away.
  TypeCausesAnnulationCours toutesCauses;
  for (uint8_t cause = 0; cause <= cacCalvaneSuperposition; ++cause)
    toutesCauses.Inclure(static_cast<TypeCauseAnnulationCours>(cause));
  const double dureePlace = static_cast<double>(FGrille.GetDureePlace());
  const TypeEnsembleCardinal sanctions =
      SanctionsDEleveEntrePlaces(AEleve, APlaceDebut, APlaceFin, false, KGenresExclusionCours);
  for (int32_t indice = 0; indice < sanctions.Count(); ++indice) {
    const uint32_t numero = sanctions.GetVal(indice);
    if (!FSanctions.ArticleExiste(numero)) continue;
    const TypeSanction sanction = FSanctions.Donnees(numero);
    // A sanction with no length, or lacking one of its dates, has no span of places to count and
    // adds nothing.
    if (sanction.NombreDeJours <= 0 || sanction.DateDebut <= 0 || sanction.DateFin <= 0) continue;
    int64_t debut = FPlaces.PremierePlaceDeDate(sanction.DateDebut);
    // An afternoon start skips the morning's places: if the day's first place is 100 and the
    // afternoon begins at 10, the exclusion starts at 110.
    if (sanction.DemiJourneeDebut == ApresMidi) debut += FGrille.GetPlaceDemiJourneeAbsence();
    const int64_t premiere = std::max<int64_t>(debut, APlaceDebut);
    int64_t fin = 0;
    if (sanction.NombreDeJours == 0.5f && sanction.DemiJourneeDebut == Matin)
      fin = premiere + FGrille.GetPlaceDemiJourneeAbsence() - 1;
    else
      fin = FPlaces.PremierePlaceDeDate(sanction.DateFin) + FGrille.GetPlacesParJourMoins1();
    // Clipping to the requested span may leave nothing, which the next test detects as an end
    // before the start.
    const int64_t derniere = std::min<int64_t>(fin, APlaceFin);
    if (premiere < 0 || derniere < premiere) continue;
    MappingCardinalDomaine cours;
    FCoursDEleve.CoursDEleveALaPlaceAvecDomaines(AEleve, static_cast<uint32_t>(premiere), cours, 0,
                                                 toutesCauses, static_cast<uint32_t>(derniere));
    // Each course found in the span comes with the domain of weeks recorded for it, and the
    // subject is looked up for those weeks.
    for (uint32_t unCours : cours.Keys()) {
      if (!FCours.ArticleExiste(unCours)) continue;
      const uint32_t matiere =
          FCours.Donnees(unCours).StatutCours == EnseignementPermanence
              ? FMatieres.MatiereVide()
              : FCoursDEleve.MatiereDuCoursPourEleve(unCours, AEleve, 0, cours.GetValue(unCours));
      const TypeDuree manquee = FEmploiDuTemps.DureeCoursEntrePlaces(
          unCours, static_cast<uint32_t>(premiere), static_cast<uint32_t>(derniere), toutesCauses);
      // Without a subject or a positive missed duration there is nothing to record, and a place
      // length of 0 would make the division below meaningless.
      if (matiere == 0 || !(static_cast<double>(manquee) > 0) || dureePlace <= 0) continue;
      // Whole places are counted and a remainder is dropped. The small margin covers rounding
      // error: a quotient of 2.9999999999 for three places would floor to 2 without it.
      AParMatiere[matiere] +=
          static_cast<uint32_t>(std::floor(static_cast<double>(manquee) / dureePlace + 1e-9));
    }
  }
}

}  // namespace calvane
