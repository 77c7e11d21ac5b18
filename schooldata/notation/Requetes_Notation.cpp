/*
 * Answers which grades a pupil has, and when the latest one was, by the group, class or class part
 * of the service each grade counts for. The list methods all pass through
 * ListerNotesDeLEleveParRessource, which starts from the pupil's grades and filters them by date
 * and service. Most date methods pass through DatesDansGroupes instead, after turning a part into
 * its groups and a set of weeks into date bounds. A date of 0 stands for no grade, so partial
 * results can be combined with std::max starting from 0. Nothing is kept between calls.
 */
#include "schooldata/notation/Requetes_Notation.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

namespace {

bool DansListeNotation(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

// The highest date of the list; 0 when it is empty.
TDateTime DerniereDateNotation(const std::vector<TDateTime>& ADates) {
  return ADates.empty() ? 0 : *std::max_element(ADates.begin(), ADates.end());
}

}  // namespace

std::vector<uint32_t> TRequetesNotation::GroupesDePartie(uint32_t APartie) {
  std::vector<uint32_t> groupes;
  for (uint32_t relation :
       FComposantes.RelationsDeComposante(TypeGenreRessource::PartieDivision, APartie))
    groupes.push_back(FComposantes.Donnees(relation).NumeroGroupe);
  return groupes;
}

std::vector<uint32_t> TRequetesNotation::ListerNotesDeLEleveParRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, bool AParServiceDeLEleve, bool AExclure,
    TDateTime ADateDebut, TDateTime ADateFin, const std::vector<uint32_t>& ARessources) {
  if (AGenre != TypeGenreRessource::Groupe && AGenre != TypeGenreRessource::Classe &&
      AGenre != TypeGenreRessource::PartieDivision)
    return {};
  TypeGenreRessource genreCompare = AGenre;
  std::vector<uint32_t> ressources = ARessources;
  if (AGenre == TypeGenreRessource::PartieDivision) {
    // A class part is compared through the groups it is a component of.
    genreCompare = TypeGenreRessource::Groupe;
    // The part numbers must go before the group numbers come in, as both are plain integers and
    // would be confused. Parts without a group leave the list empty: nothing is then kept, or,
    // with AExclure, every grade within the dates.
    ressources.clear();
    for (uint32_t partie : ARessources)
      for (uint32_t groupe : GroupesDePartie(partie)) ressources.push_back(groupe);
  }
  std::vector<uint32_t> notes;
  for (uint32_t note : FNotes.ListerNotesDeLEleve(AEleve)) {
    const uint32_t devoir = FNotes.Donnees(note).NumeroDevoir;
    if (!FDevoirs.ArticleExiste(devoir)) continue;
    const TDateTime date = FDevoirs.Donnees(devoir).DateDevoir;
    // Both bounds are included.
    if (date < ADateDebut || date > ADateFin) continue;
    // Asked by class without the flag, the assessment is placed by its own service, whoever the
    // pupil is. Otherwise the service is the one of the pupil's class on the day of the
    // assessment, so that an assessment shared by several classes counts for the right one.
    const uint32_t service = AGenre == TypeGenreRessource::Classe && !AParServiceDeLEleve
                                 ? FDevoirs.GetService(devoir)
                                 : FServicesNotation.ServiceDuDevoirPourEleve(AEleve, devoir);
    const bool dedans =
        DansListeNotation(ressources, FServices.GetRessourceDuGenre(service, genreCompare));
    // Works as an exclusive or: a grade inside the resources is kept when AExclure is false, one
    // outside them when it is true.
    if (dedans != AExclure) notes.push_back(note);
  }
  // std::unique only drops neighbours, so the sort has to come first.
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

std::vector<uint32_t> TRequetesNotation::ListerNotesDeLEleveHorsRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources) {
  return ListerNotesDeLEleveParRessource(AEleve, AGenre, true, true, FAnnee.GetPremiereDate(),
                                         FAnnee.GetDerniereDate(), ARessources);
}

TDateTime TRequetesNotation::DateDerniereNoteHorsRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources,
    TDateTime ADateDebut, TDateTime ADateFin) {
  // The list covers the whole year; the caller's bounds are applied only here, when the latest
  // date is taken.
  return FNotes.DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
      ListerNotesDeLEleveHorsRessources(AEleve, AGenre, ARessources), ADateDebut, ADateFin);
}

std::vector<uint32_t> TRequetesNotation::ListerDevoirsDeLEleveDansGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, bool AAvecAbsences,
    TDateTime ADateDebut, TDateTime ADateFin) {
  std::vector<uint32_t> devoirs;
  // One assessment is given per grade kept, in the order of the grade numbers, not of the
  // assessments.
  for (uint32_t note : ListerNotesDeLEleveParRessource(AEleve, TypeGenreRessource::Groupe, true,
                                                       false, ADateDebut, ADateFin, AGroupes))
    if (AAvecAbsences || !FNotes.EstAbsentOuNonNote(note))
      devoirs.push_back(FNotes.Donnees(note).NumeroDevoir);
  return devoirs;
}

TDateTime TRequetesNotation::DateDerniereNoteDansServicesDeGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, TDateTime ADateDebut,
    TDateTime ADateFin) {
  // Starts from the groups' services, without asking which class the pupil was in on the day. A
  // group repeated in AGroupes lists its grades twice, which does not change a latest date.
  std::vector<uint32_t> notes;
  for (uint32_t groupe : AGroupes)
    for (uint32_t service : FServices.ListerServicesDeGroupe(groupe, false))
      if (FServices.GetClasse(service) == 0)
        for (uint32_t note : FNotes.ListerNotesDeLEleveDansService(service, AEleve))
          notes.push_back(note);
  return FNotes.DateDerniereNoteDeNotesSansAbsenceEntreLesDates(notes, ADateDebut, ADateFin);
}

std::vector<TDateTime> TRequetesNotation::DatesDansGroupes(uint32_t AEleve,
                                                           const std::vector<uint32_t>& AGroupes,
                                                           TDateTime ADateDebut,
                                                           TDateTime ADateFin) {
  std::vector<TDateTime> dates;
  for (uint32_t note : FNotes.ListerNotesDeLEleveEntreDates(AEleve, ADateDebut, ADateFin)) {
    const uint32_t devoir = FNotes.Donnees(note).NumeroDevoir;
    const TDateTime date = FDevoirs.GetDateDevoir(devoir);
    // An assessment without a date must not enter the list, since 0 is the answer for no grade.
    if (date <= 0) continue;
    const uint32_t service = FServicesNotation.ServiceDuDevoirPourEleve(AEleve, devoir);
    if (FServices.ArticleExiste(service) &&
        DansListeNotation(AGroupes, FServices.GetGroupe(service)))
      dates.push_back(date);
  }
  return dates;
}

TDateTime TRequetesNotation::DateDerniereNoteDansGroupes(uint32_t AEleve,
                                                         const std::vector<uint32_t>& AGroupes,
                                                         TDateTime ADateDebut, TDateTime ADateFin) {
  return DerniereDateNotation(DatesDansGroupes(AEleve, AGroupes, ADateDebut, ADateFin));
}

TypeEnsembleDateTime TRequetesNotation::DatesDesNotesDansGroupes(
    uint32_t AEleve, const std::vector<uint32_t>& AGroupes, TDateTime ADateDebut,
    TDateTime ADateFin) {
  TypeEnsembleDateTime dates;
  for (TDateTime date : DatesDansGroupes(AEleve, AGroupes, ADateDebut, ADateFin)) dates.Add(date);
  return dates;
}

TDateTime TRequetesNotation::DateDerniereNoteDansGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe,
                                                                  const TypeDomaine& ADomaine) {
  TDateTime derniere = 0;
  // Each week is asked on its own because BornesDomaine gives a single pair of dates: with weeks 3
  // and 5 in one call, a grade of week 4 would count too.
  for (int32_t semaine = 1; semaine <= 55; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    TypeDomaine uneSemaine;
    uneSemaine.AjouterSemaine(semaine);
    TDateTime debut = 0;
    TDateTime fin = 0;
    FAnnee.BornesDomaine(uneSemaine, debut, fin);
    derniere = std::max(derniere, DateDerniereNoteDansGroupes(AEleve, {AGroupe}, debut, fin));
  }
  return derniere;
}

TDateTime TRequetesNotation::DateDerniereNoteDansPartie(uint32_t AEleve, uint32_t APartie,
                                                        TDateTime ADateDebut, TDateTime ADateFin) {
  const std::vector<uint32_t> groupes = GroupesDePartie(APartie);
  TDateTime derniere = 0;
  // A pupil who left the part and came back has several stays; a grade dated between two of them
  // is left out.
  for (const TypeIntervalDateTime& intervalle :
       FEleves.IntervallesDEleveDansPartie(AEleve, APartie, true, ADateDebut, ADateFin))
    derniere = std::max(derniere, DateDerniereNoteDansGroupes(AEleve, groupes, intervalle.DateDebut,
                                                              intervalle.DateFin));
  return derniere;
}

TDateTime TRequetesNotation::DateDerniereNoteDansParties(uint32_t AEleve,
                                                         const std::vector<uint32_t>& AParties,
                                                         TDateTime ADateDebut, TDateTime ADateFin) {
  TDateTime derniere = 0;
  for (uint32_t partie : AParties)
    derniere = std::max(derniere, DateDerniereNoteDansPartie(AEleve, partie, ADateDebut, ADateFin));
  return derniere;
}

TDateTime TRequetesNotation::DateDerniereNoteDansPartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                                  const TypeDomaine& ADomaine) {
  // Membership is reduced to whole weeks here, where DateDerniereNoteDansPartie works with the
  // exact dates of each stay. Asked for weeks 10 to 12 when the pupil is in the part from week 12
  // on, only week 12 is searched.
  TypeDomaine dansPartie;
  FEleves.DomaineDEleveDansPartie(AEleve, APartie, 0, true, FAnnee.GetPremiereDate(),
                                  FAnnee.GetDerniereDate(), dansPartie);
  TDateTime derniere = 0;
  for (uint32_t groupe : GroupesDePartie(APartie))
    derniere = std::max(
        derniere, DateDerniereNoteDansGroupeSurDomaine(AEleve, groupe, ADomaine * dansPartie));
  return derniere;
}

}  // namespace calvane
