/*
 * Answers queries on pupils' competence results: first and last evaluation dates, levels and
 * evaluations within a resource and period, latest results, and some validation conditions. The
 * usual path starts from a pupil's level rows, follows each to its evaluation link, then to the
 * evaluation, which gives the resource (class, group and so on) and the date. Links of earlier
 * years are dropped along the way, since they do not lead to a current evaluation. The date
 * queries mostly differ in the resource set, the direction and the start value they hand to one
 * shared walk. Their results therefore carry a sentinel date when nothing matches, not an error.
 */
#include "schooldata/competences/Requetes_CompetenceEleve.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

namespace {

// Turns a plain list into a set for repeated membership tests. The numbers may come in any order,
// and an empty list gives a set that contains nothing.
TypeEnsembleCardinal EnsembleCompetenceEleve(std::span<const uint32_t> ANumeros) {
  TypeEnsembleCardinal ensemble;
  ensemble.AddNotSorted(ANumeros);
  return ensemble;
}

// Both bounds are included: with 10 and 12, the dates 10 and 12 pass and 13 does not. When ADebut
// is later than AFin no date passes, so an inverted period yields an empty result.
bool DateCompetenceEleveEntre(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut <= ADate && ADate <= AFin;
}

}  // namespace

// The early return matters if the lookup of a predefined level yields 0: without it, a row with
// level 0 would compare equal and be taken for absent or not evaluated.
bool TRequetesCompetenceEleve::EstNiveauAbsentOuNonEvalue(uint32_t ANiveauDAcquisition) {
  // A level 0 counts: only the two predefined levels that exist are left out.
  if (ANiveauDAcquisition == 0) return false;
  return ANiveauDAcquisition == FSources.NiveauxDAcquisition.NiveauDOrigineCreation(OCNDA_Absent) ||
         ANiveauDAcquisition ==
             FSources.NiveauxDAcquisition.NiveauDOrigineCreation(OCNDA_NonEvalue);
}

// Filters a level row and resolves it to the resource and date of its evaluation. ANiveau may be
// partly written when the result is false, so callers read it only after true. The date is the
// evaluation's validation date, not one held by the level row.
bool TRequetesCompetenceEleve::NiveauQualifie(uint32_t ANiveauEleve, TNiveauQualifie& ANiveau) {
  auto& niveaux = FSources.NiveauxEleves;
  if (!niveaux.ArticleExiste(ANiveauEleve)) return false;
  const TypeRelationEvaluationEleve& niveau = niveaux.Donnees(ANiveauEleve);
  const uint32_t lien = niveau.NumeroRelationEvaluationSousItem;
  // Must precede GetEvaluation, which is meant for links of current evaluations.
  if (FSources.RelationsEvaluations.EstRelationHistorique(lien)) return false;
  if (EstNiveauAbsentOuNonEvalue(niveau.NumeroNiveauDAcquisition)) return false;
  const uint32_t evaluation = FSources.RelationsEvaluations.GetEvaluation(lien);
  if (!FSources.Evaluations.RessourceDeLEvaluation(evaluation, ANiveau.Genre, ANiveau.Ressource))
    return false;
  ANiveau.Date = FSources.Evaluations.GetDateValidation(evaluation);
  return true;
}

// The shared walk behind the date queries: keeps the earliest or latest date among the pupil's
// qualified levels in the period. ADepart is both the start of the comparison and the answer when
// nothing matches, so it has to be lower than real dates for a latest search (0) and higher for an
// earliest one (kDatePlusGrande).
TDateTime TRequetesCompetenceEleve::ParcourirNiveaux(uint32_t AEleve,
                                                     const TypeEnsembleCardinal& ARessources,
                                                     TypeGenreRessource AGenre, bool AExclusion,
                                                     TDateTime ADebut, TDateTime AFin,
                                                     TDateTime ADepart, bool AAuPlusTot) {
  TDateTime resultat = ADepart;
  for (uint32_t numero : FSources.NiveauxEleves.ListerRelationsDeLEleve(AEleve)) {
    TNiveauQualifie niveau;
    if (!NiveauQualifie(numero, niveau) || !DateCompetenceEleveEntre(niveau.Date, ADebut, AFin))
      continue;
    // Genre and number must both match, as numbers are only compared within one genre: class 5 in
    // the set says nothing of group 5.
    const bool dedans = niveau.Genre == AGenre && ARessources.Contains(niveau.Ressource);
    // One test serves both modes. Without exclusion, a level outside the set is skipped (false ==
    // false); with exclusion, a level inside it is skipped (true == true).
    if (dedans == AExclusion) continue;
    resultat = AAuPlusTot ? std::min(resultat, niveau.Date) : std::max(resultat, niveau.Date);
  }
  return resultat;
}

// Takes the later of two walks: one on the resource itself, one on the groups tied to it. With a
// latest date of 12 for the class and 15 for its groups, the result is 15. It is 0 when neither
// walk finds a level.
TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) {
  const TDateTime propre = ParcourirNiveaux(AEleve, EnsembleCompetenceEleve({&ARessource, 1}),
                                            AGenre, false, ADebut, AFin, 0, false);
  // Stays empty for a genre other than group or class; the second walk then matches nothing and
  // returns 0, leaving the resource's own date to decide. For a class, the groups come from its
  // pupils in the period, but the walk still reads only AEleve's levels.
  std::vector<uint32_t> groupes;
  if (AGenre == TypeGenreRessource::Groupe)
    groupes = FSources.Composantes.GroupesLies(ARessource);
  else if (AGenre == TypeGenreRessource::Classe)
    groupes = FSources.RequetesGroupe.GroupesDesElevesDeClasse(ARessource, ADebut, AFin);
  const TDateTime desGroupes =
      ParcourirNiveaux(AEleve, EnsembleCompetenceEleve(groupes), TypeGenreRessource::Groupe, false,
                       ADebut, AFin, 0, false);
  return std::max(desGroupes, propre);
}

// An empty list gives 0. Each resource brings in its tied groups too, so the result can come from
// a group that is not in ARessources.
TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationDEleveDansLesRessources(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
    TDateTime ADebut, TDateTime AFin) {
  TDateTime resultat = 0;
  for (uint32_t ressource : ARessources)
    resultat = std::max(resultat,
                        DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                            AEleve, ressource, AGenre, ADebut, AFin));
  return resultat;
}

// Goes from each part to the groups built on it, then searches them only over the periods the
// pupil spent in that part. If he was in a part from day 10 to day 20, a group evaluation of day
// 25 does not count through that part, though another part may still bring it in. Returns 0 when
// no period or evaluation is found.
TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationDEleveDansLesGroupesDesParties(
    uint32_t AEleve, std::span<const uint32_t> AParties, TDateTime ADebut, TDateTime AFin) {
  TDateTime resultat = 0;
  for (uint32_t partie : AParties) {
    const std::vector<uint32_t> groupes =
        FSources.Composantes.GroupesDeComposante(TypeGenreRessource::PartieDivision, partie);
    for (const TypeIntervalDateTime& periode :
         FSources.RequetesEleve.IntervallesDEleveDansRessource(
             AEleve, TypeGenreRessource::PartieDivision, partie, ADebut, AFin, true))
      resultat = std::max(resultat, DateDerniereEvaluationDEleveDansLesRessources(
                                        AEleve, groupes, TypeGenreRessource::Groupe,
                                        periode.DateDebut, periode.DateFin));
  }
  return resultat;
}

// Leaves out only evaluations held directly against the given resources. Groups tied to an
// excluded class still count, unlike in the inclusive query, which adds them to the class.
TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) {
  return ParcourirNiveaux(AEleve, EnsembleCompetenceEleve(ARessources), AGenre, true, ADebut, AFin,
                          0, false);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) {
  return DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
      AEleve, {&ARessource, 1}, AGenre, ADebut, AFin);
}

// Reuses the exclusion query with class 0 as the excluded resource, which removes nothing as long
// as no evaluation is reported against class 0.
TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      AEleve, 0, TypeGenreRessource::Classe, ADebut, AFin);
}

// Returns kDatePlusGrande when nothing matches, where the latest-date queries return 0. Callers
// must test for that value before using the result as a date.
TDateTime TRequetesCompetenceEleve::
    DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) {
  return ParcourirNiveaux(AEleve, EnsembleCompetenceEleve({&ARessource, 1}), AGenre, true, ADebut,
                          AFin, kDatePlusGrande, true);
}

TDateTime TRequetesCompetenceEleve::DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      AEleve, 0, TypeGenreRessource::Classe, ADebut, AFin);
}

// Keeps absent and not-evaluated levels, unlike NiveauQualifie; a caller that does not want them
// filters them itself. The result follows the order of the pupil's level rows.
std::vector<uint32_t> TRequetesCompetenceEleve::NiveauxDansLesRessources(
    uint32_t AEleve, const TypeEnsembleCardinal& ARessources, TypeGenreRessource AGenre,
    TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> niveaux;
  for (uint32_t numero : FSources.NiveauxEleves.ListerRelationsDeLEleve(AEleve)) {
    const uint32_t lien = FSources.NiveauxEleves.Donnees(numero).NumeroRelationEvaluationSousItem;
    if (FSources.RelationsEvaluations.EstRelationHistorique(lien)) continue;
    const uint32_t evaluation = FSources.RelationsEvaluations.GetEvaluation(lien);
    // Has no initial value, so the resource lookup must stay first in the condition below: the ||
    // chain then stops on failure before genre is compared.
    TypeGenreRessource genre;
    uint32_t ressource = 0;
    if (!FSources.Evaluations.RessourceDeLEvaluation(evaluation, genre, ressource) ||
        genre != AGenre || !ARessources.Contains(ressource) ||
        !DateCompetenceEleveEntre(FSources.Evaluations.GetDateValidation(evaluation), ADebut, AFin))
      continue;
    niveaux.push_back(numero);
  }
  return niveaux;
}

// Gives one entry per level, not per evaluation: a pupil with levels on two links of evaluation 8
// gets 8 twice. Callers that need distinct evaluations must remove the repeats.
std::vector<uint32_t> TRequetesCompetenceEleve::ListerEvaluationsDEleveDansLaRessourceEntre(
    uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
    TDateTime AFin, bool AAvecAbsents) {
  std::vector<uint32_t> evaluations;
  for (uint32_t numero : NiveauxDansLesRessources(AEleve, EnsembleCompetenceEleve({&ARessource, 1}),
                                                  AGenre, ADebut, AFin)) {
    const TypeRelationEvaluationEleve& niveau = FSources.NiveauxEleves.Donnees(numero);
    if (!AAvecAbsents && EstNiveauAbsentOuNonEvalue(niveau.NumeroNiveauDAcquisition)) continue;
    evaluations.push_back(
        FSources.RelationsEvaluations.GetEvaluation(niveau.NumeroRelationEvaluationSousItem));
  }
  return evaluations;
}

std::vector<uint32_t> TRequetesCompetenceEleve::ListerToutesEvaluationsDEleveDansLaRessourceEntre(
    uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
    TDateTime AFin) {
  return ListerEvaluationsDEleveDansLaRessourceEntre(AEleve, ARessource, AGenre, ADebut, AFin,
                                                     true);
}

// Returns the numbers of the level rows, not of the evaluations, with absent and not-evaluated
// levels included.
TypeEnsembleCardinal TRequetesCompetenceEleve::ListerRelationsEleveDansLesRessourcesEntre(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
    TDateTime ADebut, TDateTime AFin) {
  return EnsembleCompetenceEleve(
      NiveauxDansLesRessources(AEleve, EnsembleCompetenceEleve(ARessources), AGenre, ADebut, AFin));
}

// Gives one date per qualified level, so a date can appear several times, and the list is not
// sorted by date. Only the groups given are matched; linked groups are not added.
std::vector<TDateTime> TRequetesCompetenceEleve::ListerDatesEvaluationsDEleveDansLesGroupes(
    uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut, TDateTime AFin) {
  const TypeEnsembleCardinal groupes = EnsembleCompetenceEleve(AGroupes);
  std::vector<TDateTime> dates;
  for (uint32_t numero : FSources.NiveauxEleves.ListerRelationsDeLEleve(AEleve)) {
    TNiveauQualifie niveau;
    if (NiveauQualifie(numero, niveau) && niveau.Genre == TypeGenreRessource::Groupe &&
        groupes.Contains(niveau.Ressource) && DateCompetenceEleveEntre(niveau.Date, ADebut, AFin))
      dates.push_back(niveau.Date);
  }
  return dates;
}

// Walks the other way, from the resource's evaluations to their links and then to the levels, so
// it covers every pupil evaluated, with no filter on date or level. A genre other than group or
// class gives an empty set.
TypeEnsembleCardinal TRequetesCompetenceEleve::ListerRelationsEleveDesEvaluationsDeLaRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  std::vector<uint32_t> evaluations;
  if (AGenre == TypeGenreRessource::Groupe)
    evaluations = FSources.Evaluations.ListerEvaluationsDuGroupe(ARessource);
  else if (AGenre == TypeGenreRessource::Classe)
    evaluations = FSources.Evaluations.ListerEvaluationsDeLaClasse(ARessource);
  TypeEnsembleCardinal niveaux;
  for (uint32_t evaluation : evaluations)
    for (uint32_t lien :
         FSources.RelationsEvaluations.ListerRelationsDeLEvaluation(tGE_Evaluation, evaluation))
      niveaux.AddNotSorted(FSources.NiveauxEleves.ListerRelationsDeLaRelationESI(lien));
  return niveaux;
}

// Merges four kinds of results into AListe, latest first. The list is not cleared: items already
// there compete for the places, and must already be in descending date order for the insertion
// point to be right. Absent and not-evaluated levels are not filtered out.
void TRequetesCompetenceEleve::ListerDerniersResultatsDates(
    uint32_t AEleve, int32_t ANombreMax, std::vector<TypeNiveauDAcquisitionDate>& AListe) {
  const TDateTime premiereDate = FSources.Annee.GetPremiereDate();
  // A zero or negative maximum becomes 0, which makes every insertion stop at the position test.
  // Converting a negative number directly to size_t would give a huge limit.
  const size_t nombreMax = ANombreMax > 0 ? static_cast<size_t>(ANombreMax) : 0;
  auto inserer = [&](uint32_t ANumero, TypeDonneesCompetence AGenre, TDateTime ADate) {
    if (ADate < premiereDate) return;
    // Before the first item not later than it: a new item precedes those of its date.
    const auto position = std::find_if(AListe.begin(), AListe.end(),
                                       [&](const auto& AItem) { return AItem.Date <= ADate; });
    // Rejects an item that would land past the last place. With a maximum of 2 and dates 9 and 7,
    // a 5 is refused at position 2, while a new 7 goes in at position 1 and pushes the old 7 out.
    if (static_cast<size_t>(position - AListe.begin()) >= nombreMax) return;
    AListe.insert(position, TypeNiveauDAcquisitionDate{ANumero, AGenre, ADate});
    if (AListe.size() > nombreMax) AListe.pop_back();
  };
  for (uint32_t numero : FSources.NiveauxEleves.ListerRelationsDeLEleve(AEleve)) {
    // A link of an earlier year names a row of the earlier-year table: it
    // cannot be dated through the current evaluations.
    const uint32_t lien = FSources.NiveauxEleves.Donnees(numero).NumeroRelationEvaluationSousItem;
    if (!FSources.RelationsEvaluations.ArticleExiste(lien) ||
        FSources.RelationsEvaluations.EstRelationHistorique(lien))
      continue;
    inserer(
        numero, TDC_RelationESI,
        FSources.Evaluations.GetDateValidation(FSources.RelationsEvaluations.GetEvaluation(lien)));
  }
  // These rows carry their own date, so no evaluation is consulted. The order of the loops decides
  // ties: on an equal date, a pillar element ends up before a sub-item, a sub-item before a
  // competence, and a competence before an evaluation level.
  for (uint32_t numero : FSources.ElevesCompetences.ListerRelationsDeLEleve(AEleve))
    inserer(numero, TDC_Competence, FSources.ElevesCompetences.Donnees(numero).DateEvaluation);
  for (uint32_t numero : FSources.ElevesSousItems.ListerRelationsDeLEleve(AEleve))
    inserer(numero, TDC_SousItem, FSources.ElevesSousItems.Donnees(numero).Date);
  for (uint32_t numero : FSources.ElevesElements.ListerRelationsDeLEleve(AEleve))
    inserer(numero, TDC_EltPilier, FSources.ElevesElements.Donnees(numero).Date);
}

// Looks at results of any pupil and stops at the first sub-item that has one. An empty list gives
// false.
bool TRequetesCompetenceEleve::SousItemsAvecResultats(std::span<const uint32_t> ASousItems) {
  for (uint32_t sousItem : ASousItems)
    if (!FSources.ElevesSousItems.ListerRelationsDuSousItem(sousItem).empty()) return true;
  return false;
}

std::vector<uint32_t> TRequetesCompetenceEleve::ListerServicesDuPilierPourEleve(uint32_t APilier,
                                                                                uint32_t AEleve) {
  // Returns a list holding the single service number 0, not an empty list, so a caller looping
  // over the services still runs once for a pillar that has no language service.
  if (!FSources.Piliers.EstPilierLVEA2(APilier)) return {0};
  return FSources.ServicesNotation.ListerServicesLVEDeLEleve(AEleve);
}

// Returns the first language-pillar row at stage 3 whose service teaches an LV1 subject, or 0 when
// the stage or such a row does not exist. Rows without a service are passed over before their
// subject is looked up.
uint32_t TRequetesCompetenceEleve::RelationLV1AuPalier3(uint32_t AEleve) {
  const uint32_t palier3 = FSources.Paliers.GetPalier3();
  if (palier3 == 0) return 0;
  for (uint32_t relation :
       FSources.ElevesPiliers.ListerRelationsLVEA2DeLEleveAuPalier(AEleve, palier3)) {
    const uint32_t service = FSources.ElevesPiliers.GetService(relation);
    if (service != 0 && FSources.Matieres.EstMatiereLV1(FSources.Services.GetMatiere(service)))
      return relation;
  }
  return 0;
}

// ARaisons is reset on entry, so reasons from an earlier call do not survive. The two checks are
// independent and can both add their reason.
bool TRequetesCompetenceEleve::ValidationEleveImpossible(uint32_t AEleve, uint32_t APalier,
                                                         TypeValidationsEleveImpossible& ARaisons,
                                                         uint32_t AService, uint32_t APilier) {
  ARaisons = {};
  TDateTime dateSortie = 0;
  if (FSources.Eleves.DateSortieAvant(AEleve, 0, dateSortie))
    ARaisons.Inclure(VEI_EstSortiDeLEtablissement);
  // The recorded service is looked up only for a language pillar with no service given; a non-zero
  // AService is accepted here without being compared with the recorded one.
  if (FSources.Piliers.EstPilierLVEA2(APilier) && AService == 0) {
    // The language service recorded in the exam information of the stage.
    if (FSources.InfosBrevet.ServiceLVEDuPalier(AEleve, APalier) == 0)
      ARaisons.Inclure(VEI_EstSansLangueSocleCommun);
  }
  return ARaisons.Vide();
}

}  // namespace calvane
