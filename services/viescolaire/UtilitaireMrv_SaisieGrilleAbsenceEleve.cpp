/*
 * Sorts the pupils of one grid entry into those who can take it and those who cannot, keeping each
 * reason found for a refusal. The constructor turns the two bounding places into dates and stores
 * the pupils; Analyse then runs the virtual VerifierEleve on each one, which reports through
 * AjouterErreur, and a pupil left without an error joins FElevesOK. VerifierEleve picks its checks
 * by the kind of entry. OuvrirLAbsenceEstAutorise relies on the outcome of Analyse and returns
 * false until that has run.
 */
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"

#include <algorithm>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"

namespace calvane {

namespace {

// Without the placement queries in the base, no pupil counts as being on a placement.
bool EleveEnStageSaisie(TBaseXiMrv& ABase, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TRequetesStage* stages = ABase.Requetes<TRequetesStage>();
  return stages && stages->EleveEnStageSurPeriode(AEleve, ADebut, AFin);
}

// Missing parameters count as "not allowed", so a pupil on a placement is then refused.
bool SaisieEnStageAutorisee(TBaseXiMrv& ABase) {
  const auto* parametres = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(ABase);
  return parametres && parametres->GetSaisieAbsDElevesEnStageAutorise();
}

}  // namespace

TUtilitaireMrvSaisieEvenementVSEleve::TUtilitaireMrvSaisieEvenementVSEleve(
    TBaseXiMrv& ABaseXi, const std::vector<uint32_t>& AEleves, uint32_t APlaceDebut,
    uint32_t APlaceFin)
    : FBaseXi(ABaseXi), FPlaceDebut(APlaceDebut), FPlaceFin(APlaceFin) {
  // Without the places' queries both dates stay 0, and the placement check is then asked about the
  // period 0 to 0.
  if (const TRequetesPlaces* places = FBaseXi.Requetes<TRequetesPlaces>()) {
    FDateDebut = places->DateDePlace(APlaceDebut);
    FDateFin = places->DateDePlace(APlaceFin);
  }
  for (const uint32_t eleve : AEleves) FEleves.Add(eleve);
}

void TUtilitaireMrvSaisieEvenementVSEleve::Analyse() {
  for (const uint32_t eleve : FEleves.Items()) {
    // Pupils already classed are skipped, so a second call costs little and never revises a
    // verdict, even if the base has changed in between.
    if (FElevesOK.Contains(eleve) || FElevesEnErreur.Contains(eleve)) continue;
    VerifierEleve(eleve);
    // VerifierEleve returns nothing: the sign of a refusal is that AjouterErreur has put the pupil
    // in FElevesEnErreur.
    if (!FElevesEnErreur.Contains(eleve)) FElevesOK.Add(eleve);
  }
}

void TUtilitaireMrvSaisieEvenementVSEleve::AjouterErreur(uint32_t AEleve,
                                                         TypeErreurSaisieAbsence AErreur) {
  FElevesEnErreur.Add(AEleve);
  // One entry per pupil, however many reasons: a late arrival and a placement end up as two
  // members of the same Erreurs set.
  auto entree = std::find_if(
      FErreursParEleve.begin(), FErreursParEleve.end(),
      [&](const TypeInvalidEleveSaisieAbsence& AEntree) { return AEntree.NumeroEleve == AEleve; });
  if (entree == FErreursParEleve.end()) {
    FErreursParEleve.push_back({AEleve, {}});
    // push_back may move the vector's storage, so the iterator is taken again instead of being
    // reused.
    entree = std::prev(FErreursParEleve.end());
  }
  entree->Erreurs.Inclure(AErreur);
}

TUtilitaireMrvSaisieGrilleAbsenceEleve::TUtilitaireMrvSaisieGrilleAbsenceEleve(
    TBaseXiMrv& ABaseXi, const std::vector<uint32_t>& AEleves, TypeRessourceAbsence ATypeDeSaisie,
    uint32_t APlaceDebut, uint32_t APlaceFin)
    : TUtilitaireMrvSaisieEvenementVSEleve(ABaseXi, AEleves, APlaceDebut, APlaceFin),
      FTypeDeSaisie(ATypeDeSaisie) {}

// Reasons add up, so a pupil can leave with several. Meal and boarding absences, boarding and
// half-board exclusions and sanctions match no branch here, so those kinds of entry refuse nobody.
void TUtilitaireMrvSaisieGrilleAbsenceEleve::VerifierEleve(uint32_t AEleve) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBaseXi);
  if (FTypeDeSaisie == TR_Absence) {
    if (!TableDeBase<TXiRetard>(FBaseXi)
             .RetardsDEleveEntrePlaces(AEleve, FPlaceDebut, FPlaceFin)
             .empty())
      AjouterErreur(AEleve, tESA_Retard);
  } else if (FTypeDeSaisie == TR_Retard) {
    // An open absence reaches the open marker, beyond any place.
    for (const uint32_t absence : absences.AbsencesDEleve(AEleve))
      if (absences.PlaceDebut(absence) <= FPlaceFin && absences.PlaceFin(absence) >= FPlaceDebut) {
        // Two ranges overlap when each starts no later than the other ends: for an entry over
        // places 10..12, an absence over 12..14 counts and one over 13..14 does not. One hit is
        // enough, as the set holds a reason once.
        AjouterErreur(AEleve, tESA_Absence);
        break;
      }
  }
  if (FTypeDeSaisie == TR_Absence || FTypeDeSaisie == TR_Retard || FTypeDeSaisie == TR_Exclusion ||
      FTypeDeSaisie == TR_Infirmerie) {
    if (TRequetesSanction* sanctions = FBaseXi.Requetes<TRequetesSanction>()) {
      if (sanctions->EstExcluDeLEtablissement(AEleve, FPlaceDebut, FPlaceFin))
        AjouterErreur(AEleve, tESA_ExclusionEtab);
      // An exclusion from class stands in the way of another TR_Exclusion entry only; the other
      // kinds are still accepted over it.
      if (FTypeDeSaisie == TR_Exclusion &&
          sanctions->EstExcluDeClasse(AEleve, FPlaceDebut, FPlaceFin))
        AjouterErreur(AEleve, tESA_ExclusionClasse);
    }
    // The setting is read first, so the placement query is not run when such entries are allowed.
    if (!SaisieEnStageAutorisee(FBaseXi) &&
        EleveEnStageSaisie(FBaseXi, AEleve, FDateDebut, FDateFin))
      AjouterErreur(AEleve, tESA_Stage);
  }
  if (FTypeDeSaisie == TR_Absence || FTypeDeSaisie == TR_Retard) {
    TRequetesAbsenceEleve* requetes = FBaseXi.Requetes<TRequetesAbsenceEleve>();
    // An open absence refuses the entry here only if its effective end lies before the first
    // place: with an end at place 20, an entry from 21 is refused and one from 20 is not.
    if (const uint32_t ouverte = absences.AbsenceOuverteDEleve(AEleve); ouverte != 0 && requetes)
      if (requetes->PlaceFinEffective(ouverte) < FPlaceDebut)
        AjouterErreur(AEleve, tESA_AbsOuverte);
  }
}

std::string TUtilitaireMrvSaisieGrilleAbsenceEleve::MessageDErreurPourEleves(
    TypeErreurSaisieAbsence AErreur, bool AMultiSelection, int32_t ANbElevesConcernes) {
  return TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(
      AErreur, FTypeDeSaisie, ANbElevesConcernes, AMultiSelection);
}

bool TUtilitaireMrvSaisieGrilleAbsenceEleve::OuvrirLAbsenceEstAutorise(uint32_t ANumeroAbsence) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBaseXi);
  if (ANumeroAbsence == 0 || FEleves.Count() != 1 || !absences.ArticleExiste(ANumeroAbsence) ||
      absences.EstAbsenceOuverte(ANumeroAbsence))
    return false;
  const uint32_t eleve = FEleves.GetVal(0);
  // Only the pupil's last absence may open, since an earlier one would run into those that follow
  // it.
  if (absences.DerniereAbsenceDEleve(eleve) != ANumeroAbsence) return false;
  TRequetesAbsenceEleve* requetes = FBaseXi.Requetes<TRequetesAbsenceEleve>();
  TRequetesPlaces* places = FBaseXi.Requetes<TRequetesPlaces>();
  const auto* parametres = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(FBaseXi);
  if (!requetes || !places || !parametres) return false;
  const uint32_t debut = absences.PlaceDebut(ANumeroAbsence);
  const uint32_t fin = requetes->PlaceFinEffective(ANumeroAbsence);
  const TDateTime maintenant = requetes->Maintenant();
  const uint32_t place = places->PlaceDeDateHeure(maintenant);
  // The absence must cover a single place, and that place must have been reached: with debut and
  // fin at 30, a current place of 29 refuses, while 30 or 31 goes on to the next checks.
  if (FTypeDeSaisie != TR_Absence || !DesElevesPeuventEtreTraites() ||
      !parametres->GetSaisieAbsOuverteAutorisee() || debut != fin || place < fin)
    return false;
  if (!ParametresDeBase<TParametresAnnee>(FBaseXi).DateDansAnnee(maintenant)) return false;
  auto& retards = TableDeBase<TXiRetard>(FBaseXi);
  // A late arrival at the absence's place or after it would fall inside the absence once that
  // stays open.
  if (retards.DernierRetardDEleve(eleve) != 0 && retards.PlaceDernierRetardDEleve(eleve) >= fin)
    return false;
  // From here on the period runs from the absence's place to the current one, which is what the
  // open absence would already cover, and not to FPlaceFin.
  if (TRequetesSanction* sanctions = FBaseXi.Requetes<TRequetesSanction>())
    if (sanctions->EstExcluDeLEtablissement(eleve, debut, place)) return false;
  return parametres->GetSaisieAbsDElevesEnStageAutorise() ||
         !EleveEnStageSaisie(FBaseXi, eleve, places->DateDePlace(debut),
                             places->DateDePlace(place));
}

}  // namespace calvane
