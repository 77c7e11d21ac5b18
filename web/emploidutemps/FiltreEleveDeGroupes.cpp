/*
 * Sorts the pupils of some parts of classes over a period: who could join, who is in already, who
 * is held by a sister part, who is free and who is away. The constructor does all the work, in a
 * fixed order, because later steps read the sets and bounds that earlier ones filled. Absences and
 * groups are stored per pupil with their dates and a ready French sentence, so that Absences, for
 * instance, only has to look them up.
 */
#include "web/emploidutemps/FiltreEleveDeGroupes.h"

#include <algorithm>
#include <utility>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// Pupils named in the part itself; a support part's candidates are its whole class.
constexpr TypeModeGAEV KModeDirect = 0;
constexpr TypeModeGAEV KModeClasseEntiere = 2;
// The name layout of a group's teachers in the explanation.
constexpr int32_t KMiseEnFormeNom = 11;

std::string Date(TDateTime ADate) {
  return DateCourteVisu(ADate, true);
}

// Fills the %s marks from left to right. The search resumes after the inserted value, so a group
// name that itself contains %s is not taken for the next mark. Values beyond the last mark are
// dropped, and marks without a value stay in the text.
std::string Remplacer(std::string AModele, std::initializer_list<std::string> AValeurs) {
  size_t position = 0;
  for (const std::string& valeur : AValeurs) {
    position = AModele.find("%s", position);
    if (position == std::string::npos) break;
    AModele.replace(position, 2, valeur);
    position += valeur.size();
  }
  return AModele;
}

// The whole part of a TDateTime counts days and the cast drops the time: 45000.25 and 45000.75 are
// the same day.
bool MemeJour(TDateTime A1, TDateTime A2) {
  return static_cast<int64_t>(A1) == static_cast<int64_t>(A2);
}

}  // namespace

TFiltreEleveDeGroupes::TFiltreEleveDeGroupes(TBaseXiMrv& ABase, uint32_t ACours,
                                             const std::vector<uint32_t>& AParties,
                                             TDateTime ADebut, TDateTime AFin,
                                             const TypeDomaine& ASemaines)
    : FDebut(ADebut), FFin(AFin), FSemaines(ASemaines) {
  // Must come first: it fills FCandidats, which CalculerAbsences walks, and FPartieSoeur, which
  // CalculerGroupes walks.
  CalculerParties(ABase, AParties);
  CalculerPeriodeAbsences(ABase, ACours);
  CalculerAbsences(ABase, AParties);
  // Absences play no part here, so a pupil who is away can be in both FLibres and FAbsents.
  FLibres = FCandidats - (FOccupes + FDansPartie);
  CalculerGroupes(ABase);
}

// Sorting lets each interval be compared with the last merged one only. Intervals that merely
// touch are joined too: 1-3, 3-5 and 7-8 give 1-5 and 7-8. The larger end is kept, so 1-9 followed
// by 2-4 stays 1-9. An empty list stays empty.
TTableauIntervalDateTime TFiltreEleveDeGroupes::Fusionner(TTableauIntervalDateTime AIntervalles) {
  std::sort(AIntervalles.begin(), AIntervalles.end());
  TTableauIntervalDateTime resultat;
  for (const TypeIntervalDateTime& intervalle : AIntervalles) {
    if (!resultat.empty() && intervalle.DateDebut <= resultat.back().DateFin)
      resultat.back().DateFin = std::max(resultat.back().DateFin, intervalle.DateFin);
    else
      resultat.push_back(intervalle);
  }
  return resultat;
}

void TFiltreEleveDeGroupes::CalculerParties(TBaseXiMrv& ABase,
                                            const std::vector<uint32_t>& AParties) {
  TRequetesEleve* eleves = ABase.RequetesEleve();
  if (!eleves) return;
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  for (uint32_t partie : AParties) {
    if (!parties.ArticleExiste(partie)) continue;
    FCandidats = FCandidats + eleves->ElevesDePartie(partie, KModeClasseEntiere, FDebut, FFin);
    FDansPartie = FDansPartie + eleves->ElevesDePartie(partie, KModeDirect, FDebut, FFin);
    const uint32_t partition = parties.NumeroPartition(partie);
    std::vector<uint32_t> soeurs =
        partition != 0 ? parties.NumerosPartiesDePartition(partition) : std::vector<uint32_t>{};
    // The part is always in its own list, even without a partition (number 0), so its own pupils
    // also enter FOccupes and FPartieSoeur and get their groups looked up.
    if (std::find(soeurs.begin(), soeurs.end(), partie) == soeurs.end()) soeurs.push_back(partie);
    for (uint32_t soeur : soeurs)
      for (uint32_t eleve : eleves->ElevesDePartie(soeur, KModeDirect, FDebut, FFin).Items()) {
        FOccupes.Add(eleve);
        // One part is kept per pupil; a later one replaces an earlier one.
        FPartieSoeur[eleve] = soeur;
      }
  }
  // Presence is judged over all the asked parts together: for a period 1-30, a pupil in one part
  // for 1-15 and in another for 15-30 merges to 1-30 and counts as wholly present. A gap leaves
  // two intervals, and the pupil is then in FDansPartie but not in FTotalement.
  for (uint32_t eleve : FDansPartie.Items()) {
    TTableauIntervalDateTime intervalles;
    for (uint32_t partie : AParties) {
      const TTableauIntervalDateTime dans =
          eleves->IntervallesDEleveDansPartie(eleve, partie, true, FDebut, FFin);
      intervalles.insert(intervalles.end(), dans.begin(), dans.end());
    }
    intervalles = Fusionner(std::move(intervalles));
    if (intervalles.size() == 1 && intervalles[0].DateDebut <= FDebut &&
        intervalles[0].DateFin >= FFin)
      FTotalement.Add(eleve);
  }
}

// Sets the bounds for the absence search, both as dates and as places of the year, since
// internships are searched by date and the other absences by place. With a known lesson and a
// first week the bounds shrink to that lesson; otherwise they span the whole period.
void TFiltreEleveDeGroupes::CalculerPeriodeAbsences(TBaseXiMrv& ABase, uint32_t ACours) {
  FDebutAbsences = FDebut;
  FFinAbsences = FFin;
  const auto* places = ABase.Requetes<TRequetesPlaces>();
  if (!places) return;
  auto& cours = TableDeBase<TXiCours>(ABase);
  const int32_t semaine = FSemaines.PremiereSemaine();
  if (ACours != 0 && cours.ArticleExiste(ACours) && semaine > 0) {
    // A pupil away on another day of the week still attends this lesson.
    const TypeCours& ligne = cours.Donnees(ACours);
    FPremierePlace = places->PlaceAnnee(cours.PlaceReelle(ligne), semaine);
    // The last place is included: a lesson starting at place 120 with a duration of 4 ends at 123.
    // A duration of zero still covers its first place.
    FDernierePlace = FPremierePlace + (ligne.Duree > 0 ? ligne.Duree - 1 : 0);
    // Both dates are the lesson's start, so an internship counts only if it contains that moment.
    FDebutAbsences = FFinAbsences = places->DateDePlace(FPremierePlace);
    return;
  }
  // A negative place is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  FPremierePlace = static_cast<uint32_t>(std::max(places->PremierePlaceDeDate(FDebut), 0));
  // Reaches the last place of the final day: first place 240 with 48 places per day gives 287. The
  // sum is made in 64 bits so that it cannot overflow.
  FDernierePlace = static_cast<uint32_t>(std::max<int64_t>(
      int64_t{places->PremierePlaceDeDate(FFin)} + places->PlacesParJour() - 1, 0));
}

void TFiltreEleveDeGroupes::Ajouter(uint32_t AEleve, TypeAbsencePartieGAEV AType,
                                    TTableauIntervalDateTime ADates) {
  // Callers may pass an empty list; nothing is recorded then, so a pupil in FAbsents has at least
  // one entry in FAbsences.
  if (ADates.empty()) return;
  TypeInfosAbsencePartieGAEV infos;
  infos.TypeAbsence = AType;
  // The sentence must be built before the dates are moved away on the next line.
  infos.Hint = HintAbsence(AType, ADates);
  infos.Dates = std::move(ADates);
  FAbsences[AEleve].push_back(std::move(infos));
  FAbsents.Add(AEleve);
}

// Adds up to three kinds of reason to a pupil, in the order internship, class away, own absence. A
// pupil can hold several at once.
void TFiltreEleveDeGroupes::CalculerAbsences(TBaseXiMrv& ABase,
                                             const std::vector<uint32_t>& AParties) {
  if (auto* stages = ABase.Requetes<TRequetesStage>())
    for (uint32_t eleve : FCandidats.Items()) {
      // An internship can have several validity periods; only those overlapping the search bounds,
      // ends included, are kept and then merged.
      TTableauIntervalDateTime dates;
      for (uint32_t stage : stages->StagesDEleveSurPeriode(eleve, FDebutAbsences, FFinAbsences))
        for (const TypeIntervalDateTime& intervalle : stages->PeriodeValiditeStage(stage))
          if (intervalle.DateDebut <= FFinAbsences && intervalle.DateFin >= FDebutAbsences)
            dates.push_back(intervalle);
      Ajouter(eleve, AGAEVStage, Fusionner(std::move(dates)));
    }
  TRequetesEleve* eleves = ABase.RequetesEleve();
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  if (auto* absences = ABase.Requetes<TRequetesAbsenceRessource>(); absences && eleves) {
    auto& absencesClasses = TableDeBase<TXiAbsenceRessource>(ABase);
    // A set, so two parts of the same class do not record its absence twice.
    TypeEnsembleCardinal classes;
    for (uint32_t partie : AParties)
      if (parties.ArticleExiste(partie)) classes.Add(parties.NumeroClasse(partie));
    for (uint32_t classe : classes.Items()) {
      // A class away since before the lesson misses it as much as one leaving at its start.
      TTableauIntervalDateTime dates;
      for (uint32_t absence :
           absencesClasses.AbsencesDeClasseEntre(classe, FPremierePlace, FDernierePlace))
        dates.push_back(
            CreerIntervalle(absences->DebutAbsence(absence), absences->FinAbsence(absence)));
      if (dates.empty()) continue;
      // The pupils come from the class itself and not from FCandidats; each receives a copy of the
      // class's dates.
      for (uint32_t eleve :
           eleves->ElevesDeClasse(classe, false, FDebutAbsences, FFinAbsences).Items())
        Ajouter(eleve, AGAEVClasseAbsente, dates);
    }
  }
  if (auto* absences = ABase.Requetes<TRequetesAbsenceEleve>())
    for (uint32_t eleve : FCandidats.Items()) {
      TTableauIntervalDateTime dates;
      for (uint32_t absence :
           absences->AbsencesDEleveEntrePlaces(eleve, FPremierePlace, FDernierePlace))
        dates.push_back(
            CreerIntervalle(absences->DateHeureDebut(absence), absences->DateHeureFin(absence)));
      Ajouter(eleve, AGAEVAbsent, Fusionner(std::move(dates)));
    }
}

void TFiltreEleveDeGroupes::CalculerGroupes(TBaseXiMrv& ABase) {
  TRequetesEleve* eleves = ABase.RequetesEleve();
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  const TRequetesVisuProfesseur* visu = ABase.Requetes<TRequetesVisuProfesseur>();
  for (const auto& [eleve, partie] : FPartieSoeur) {
    // Creates the entry even if no group follows, so each pupil in FPartieSoeur has a list,
    // possibly empty.
    std::vector<TypeInfosGroupesGAEV>& liste = FGroupes[eleve];
    if (!eleves) continue;
    for (uint32_t relation : composantes.RelationsDeComposante(PartieDivision, partie)) {
      const uint32_t groupe = composantes.Donnees(relation).NumeroGroupe;
      if (!groupes.ArticleExiste(groupe)) continue;
      TTableauIntervalDateTime dates =
          eleves->IntervallesDEleveDansGroupe(eleve, groupe, true, FDebut, FFin);
      // The group contains the pupil's part, but the pupil may not belong to it during the period.
      if (dates.empty()) continue;
      TypeInfosGroupesGAEV infos;
      infos.NomGroupe = groupes.Nom(groupe, false);
      // Without the name queries Profs stays empty, and HintGroupe then leaves the teachers out.
      if (visu)
        for (uint32_t professeur :
             liens.ProfesseursDesCoursDeRessource(Groupe, groupe, FSemaines).Items()) {
          if (!infos.Profs.empty()) infos.Profs += ", ";
          infos.Profs += visu->Nom(professeur, KMiseEnFormeNom);
        }
      infos.Hint = HintGroupe(infos.NomGroupe, infos.Profs, dates);
      infos.Dates = std::move(dates);
      liste.push_back(std::move(infos));
    }
  }
}

// Null means no recorded absence. The pointer leads into FAbsences, so it must not outlive this
// filter.
const std::vector<TypeInfosAbsencePartieGAEV>* TFiltreEleveDeGroupes::Absences(
    uint32_t AEleve) const {
  const auto trouve = FAbsences.find(AEleve);
  return trouve == FAbsences.end() ? nullptr : &trouve->second;
}

std::string TFiltreEleveDeGroupes::HintAbsence(TypeAbsencePartieGAEV AType,
                                               const TTableauIntervalDateTime& ADates) {
  if (ADates.empty()) return {};
  // Several separate intervals give a general sentence without dates; a single one is spelled out
  // with its start and end.
  if (ADates.size() > 1) {
    switch (AType) {
      case AGAEVAbsent:
        return "Élève absent au cours de la période sélectionnée";
      case AGAEVStage:
        return "Élève en stage au cours de la période sélectionnée";
      case AGAEVClasseAbsente:
        return "Classe absente au cours de la période sélectionnée";
      default:
        return {};
    }
  }
  const TDateTime debut = ADates[0].DateDebut;
  const TDateTime fin = ADates[0].DateFin;
  switch (AType) {
    case AGAEVAbsent:
      return Remplacer("Élève absent du %s au %s", {Date(debut), Date(fin)});
    case AGAEVStage:
      return Remplacer("Élève en stage du %s au %s", {Date(debut), Date(fin)});
    case AGAEVClasseAbsente:
      // Only the class sentence has a one-day form; the other kinds repeat the same date after
      // "du" and "au".
      return MemeJour(debut, fin)
                 ? Remplacer("Classe absente le %s", {Date(debut)})
                 : Remplacer("Classe absente du %s au %s", {Date(debut), Date(fin)});
    default:
      return {};
  }
}

std::string TFiltreEleveDeGroupes::HintGroupe(const std::string& AGroupe, const std::string& AProfs,
                                              const TTableauIntervalDateTime& ADates) {
  if (ADates.size() == 1)
    return AProfs.empty()
               ? Remplacer("Déjà affecté au groupe %s du %s au %s",
                           {AGroupe, Date(ADates[0].DateDebut), Date(ADates[0].DateFin)})
               : Remplacer("Déjà affecté au groupe %s de %s du %s au %s",
                           {AGroupe, AProfs, Date(ADates[0].DateDebut), Date(ADates[0].DateFin)});
  std::string intervalles;
  // Several stays are listed in brackets and parted by semicolons, as in "(du A au B;du C au D)".
  for (const TypeIntervalDateTime& intervalle : ADates) {
    if (!intervalles.empty()) intervalles += ";";
    intervalles += Remplacer("du %s au %s", {Date(intervalle.DateDebut), Date(intervalle.DateFin)});
  }
  return AProfs.empty()
             ? Remplacer("Déjà affecté au groupe %s (%s)", {AGroupe, intervalles})
             : Remplacer("Déjà affecté au groupe %s de %s (%s)", {AGroupe, AProfs, intervalles});
}

}  // namespace calvane
