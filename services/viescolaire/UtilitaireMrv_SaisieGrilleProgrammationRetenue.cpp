/*
 * Decides whether a programmation of a punishment can be put in a slot of a day, and gathers what
 * its scheduling needs. Analyse checks the raw arguments and hands over to Analyser, which resets
 * the state, computes the slot, collects the pupil's overlapping programmations, then raises
 * TExceptionSaisieProgrammationRetenue at the first rule broken.
 * ProgrammationsImpacteesParLaNouvelleProgrammation and GetDatasNouvelleProgrammation only read
 * the state that the last analysis left, so they must come after it.
 */
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleProgrammationRetenue.h"

#include <algorithm>
#include <cmath>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

void EnregistrerExceptionsSaisieProgrammationRetenue() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<TExceptionSaisieProgrammationRetenue>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<TAbandonSaisieProgrammationRetenue>();
}

TUtilitaireMrvSaisieProgrammationRetenue::TUtilitaireMrvSaisieProgrammationRetenue(
    TBaseXiMrv& ABaseXi)
    : FBaseXi(ABaseXi) {}

// An analysis only adds to FProgsChevauchant, so without this reset a second one would mix in the
// programmations found for the former slot.
void TUtilitaireMrvSaisieProgrammationRetenue::Reinitialiser() {
  FNumeroRetenue = 0;
  FNumeroEleve = 0;
  FDateDemande = 0;
  FSaisieProg = TypeInfosProgrammationRetenue();
  FProgsChevauchant.clear();
  FTypeSaisie = tSP_Grille;
  FNumeroProg = 0;
}

void TUtilitaireMrvSaisieProgrammationRetenue::Analyse(uint32_t ANumeroRetenue, TDateTime ADate,
                                                       int32_t APlaceJourDebut,
                                                       const TypeDuree& ADuree) {
  // Negative places stop here, so the -1 that Analyser takes as "no place given" cannot come from
  // a grid entry.
  if (APlaceJourDebut < 0) throw TExceptionSaisieProgrammationRetenue(tEsPR_Placeinvalid);
  // A day not after 0 would give a programmation with no day and no punishment, stored as such.
  if (ADate <= 0) throw TExceptionSaisieProgrammationRetenue(tEsPR_invalid);
  Analyser(ANumeroRetenue, ADate, APlaceJourDebut, ADuree, tSP_Grille, 0);
}

void TUtilitaireMrvSaisieProgrammationRetenue::Analyser(uint32_t ANumeroRetenue, TDateTime ADate,
                                                        int32_t APlaceJourDebut,
                                                        const TypeDuree& ADuree,
                                                        TypeSaisieProgrammation ATypeSaisie,
                                                        uint32_t ANumeroProg) {
  Reinitialiser();
  FTypeSaisie = ATypeSaisie;
  FNumeroProg = ANumeroProg;
  if (ADate <= 0) return;
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  if (!punitions.ArticleExiste(ANumeroRetenue) || !punitions.EstProgrammable(ANumeroRetenue))
    return;
  FNumeroRetenue = ANumeroRetenue;
  FNumeroEleve = punitions.NumeroEleve(ANumeroRetenue);
  FDateDemande = punitions.DateDemande(ANumeroRetenue);
  // The time of day is dropped, 45000.75 giving 45000; the slot's hours are held apart, in
  // HoraireDebut and HoraireFin.
  FSaisieProg.Date = std::floor(ADate);
  // -1 means that no place of the year was computed; the checks that need a range of places are
  // then left out.
  int64_t premiere = -1, derniere = -1;
  auto& grille = ParametresDeBase<TParametresGrille>(FBaseXi);
  TRequetesPlaces* places = FBaseXi.Requetes<TRequetesPlaces>();
  if (APlaceJourDebut != -1 && ADuree >= TypeDuree(0) && places) {
    const auto place = static_cast<uint32_t>(APlaceJourDebut);
    const uint32_t placesParJour = grille.GetPlacesParJour();
    FSaisieProg.PlaceDebut = place;
    FSaisieProg.Duree = ADuree;
    // Computed as the stored programmations' slots are, so that touching slots never overlap.
    FSaisieProg.HoraireDebut =
        TableDeBase<TXiLibelleHoraire>(FBaseXi).GetHeure(TypePositionPlage::H_Debut, 0) +
        grille.GetDureePlace() * static_cast<double>(place);
    FSaisieProg.HoraireFin = FSaisieProg.HoraireDebut + ADuree;
    // The places of a day count from 0, so with 20 places a day the last is 19, and place 20
    // stands for a slot off the grid.
    FSaisieProg.HorsGrille = place == placesParJour;
    const uint32_t minutesParPlace = grille.GetDureePlaceEnMinutes();
    const double nombre =
        minutesParPlace == 0 ? 0 : std::ceil(ADuree.EnUnites(1440) / minutesParPlace);
    // The length is rounded up to whole places and takes at least one: 90 minutes on 60-minute
    // places gives 2, so a slot from place 3 ends at place 4. A length of 0, or a place length of
    // 0, ends at the starting place.
    FSaisieProg.PlaceFin = nombre >= 1 ? place + static_cast<uint32_t>(nombre) - 1 : place;
    const int64_t jour = places->PremierePlaceDeDate(FSaisieProg.Date);
    const int64_t dernierePlaceDuJour = placesParJour == 0 ? 0 : placesParJour - 1;
    // Both ends are held to the day's last place, otherwise they would reach into the next day:
    // with 20 places a day, a slot over 18..21 is checked over 18..19, and the off-grid place 20
    // is checked as 19.
    premiere = jour + std::min<int64_t>(place, dernierePlaceDuJour);
    derniere = jour + std::min<int64_t>(FSaisieProg.PlaceFin, dernierePlaceDuJour);
    if (TRequetesPunition* requetes = FBaseXi.Requetes<TRequetesPunition>()) {
      auto& programmations = TableDeBase<TXiProgrammationPunition>(FBaseXi);
      // The search goes by the slot's real hours and not by the places held to the day, so an
      // off-grid slot is compared at its own time.
      for (const uint32_t seance : requetes->SeancesDEleveSurCreneau(
               FNumeroEleve, FSaisieProg.Date, FSaisieProg.HoraireDebut, FSaisieProg.HoraireFin)) {
        TypeInfosProgRetenue infos;
        infos.NumeroPunition = programmations.PunitionDeProgrammation(seance);
        infos.AEteRealise = programmations.EstRealisee(seance);
        infos.EstUnReport = programmations.EstReportee(seance);
        FProgsChevauchant[seance] = infos;
      }
    }
  }
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  // The order of the checks decides which reason the user gets, as the first one raised ends the
  // analysis. Both sides are whole days here, so a programmation on the very day of the request is
  // accepted.
  if (FSaisieProg.Date < std::floor(FDateDemande))
    throw TExceptionSaisieProgrammationRetenue(tEsPR_invalid);
  if (TableDeBase<TXiJourFerie>(FBaseXi).EstJourFerie(FSaisieProg.Date) ||
      !annee.DateDansAnnee(FSaisieProg.Date))
    throw TExceptionSaisieProgrammationRetenue(tEsPR_ferie);
  if (TRequetesStage* stages = FBaseXi.Requetes<TRequetesStage>();
      stages && stages->EleveEnStageALaDate(FNumeroEleve, FSaisieProg.Date))
    throw TExceptionSaisieProgrammationRetenue(tEsPR_Stage);
  // With no slot there is no range to test for exclusions or absences, and FProgsChevauchant is
  // empty too, so nothing below would apply.
  if (premiere < 0 || derniere < 0) return;
  const auto debut = static_cast<uint32_t>(premiere);
  const auto fin = static_cast<uint32_t>(derniere);
  if (TRequetesSanction* sanctions = FBaseXi.Requetes<TRequetesSanction>();
      sanctions && sanctions->EstExcluDeLEtablissement(FNumeroEleve, debut, fin))
    throw TExceptionSaisieProgrammationRetenue(tEsPR_ExclusionEtab);
  if (!TableDeBase<TXiAbsenceEleve>(FBaseXi)
           .AbsencesDEleveSurPlaces(FNumeroEleve, debut, fin)
           .empty())
    throw TExceptionSaisieProgrammationRetenue(tEsPR_Absence);
  // One overlapping programmation of another punishment refuses the entry; past this loop they all
  // belong to FNumeroRetenue.
  for (const auto& [seance, infos] : FProgsChevauchant)
    if (infos.NumeroPunition != FNumeroRetenue)
      throw TExceptionSaisieProgrammationRetenue(tEsPR_AutresProgs);
  // FNumeroProg spares the programmation being changed from this check. A grid entry passes 0, so
  // a programmation already done or postponed blocks it.
  for (const auto& [seance, infos] : FProgsChevauchant)
    if (seance != FNumeroProg && (infos.AEteRealise || infos.EstUnReport))
      throw TExceptionSaisieProgrammationRetenue(tEsPR_ProgNonModifiable);
  // A manual entry may not be combined with another programmation of the same punishment, whereas
  // a grid entry may: the overlapping ones are then returned as impacted.
  if (FTypeSaisie == tSP_Manuel)
    for (const auto& [seance, infos] : FProgsChevauchant)
      if (seance != FNumeroProg) throw TExceptionSaisieProgrammationRetenue(tEsPR_PasDeCumul);
}

std::vector<uint32_t>
TUtilitaireMrvSaisieProgrammationRetenue::ProgrammationsImpacteesParLaNouvelleProgrammation()
    const {
  TypeEnsembleCardinal impactees;
  // The filter matters after a refusal for tEsPR_AutresProgs, when the map still holds
  // programmations of other punishments.
  for (const auto& [seance, infos] : FProgsChevauchant)
    if (infos.NumeroPunition == FNumeroRetenue) impactees.Add(seance);
  return impactees.Items();
}

TypeProgrammationPunition TUtilitaireMrvSaisieProgrammationRetenue::GetDatasNouvelleProgrammation()
    const {
  TypeProgrammationPunition programmation =
      TableDeBase<TXiProgrammationPunition>(FBaseXi).NouvelArticle();
  programmation.NumeroPunition = FNumeroRetenue;
  programmation.DateExecution = FSaisieProg.Date;
  // The stored place counts from 1 and the slot's from 0, so the first place of the day, 0, is
  // stored as 1.
  programmation.PlaceExecution = FSaisieProg.PlaceDebut + 1;
  programmation.DureeExecution = FSaisieProg.Duree;
  return programmation;
}

}  // namespace calvane
