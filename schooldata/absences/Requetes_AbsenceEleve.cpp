#include "schooldata/absences/Requetes_AbsenceEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "foundation/temps/Duree.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/stages/Requetes_Stage.h"

namespace calvane {

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve& AAbsences,
                                             TXiMotifAbsenceEleve& AMotifs,
                                             const TParametresGrille& AGrille,
                                             const TParametresAnnee& AAnnee,
                                             TRequetesPlaces& APlaces)
    : FAbsences(AAbsences), FMotifs(AMotifs), FGrille(AGrille), FAnnee(AAnnee), FPlaces(APlaces) {}

uint32_t TRequetesAbsenceEleve::PlaceFinEffective(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return PlaceFinEffective(FAbsences.Donnees(AAbsence));
}

uint32_t TRequetesAbsenceEleve::PlaceFinEffective(const TypeAbsenceEleve& AAbsence) {
  if (AAbsence.PlaceFin != kPlaceFinOuverte) return AAbsence.PlaceFin;
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // Worked out signed: a moment before the first week has no place, and the
  // walk back would otherwise start from a wrapped, huge one.
  int64_t place = int64_t{FPlaces.PremierePlaceDeDate(maintenant)} +
                  std::max(FPlaces.PlaceDuJourDeHeure(maintenant), 0);
  // No place after the year's last day is open: the walk back starts there.
  const int64_t derniere =
      int64_t{FPlaces.PremierePlaceDeDate(FAnnee.GetDerniereDate())} + FPlaces.PlacesParJour() - 1;
  place = std::min(place, derniere);
  const bool sansDemiJourneesLibres = !SaisieSurJoursLibresAutorisee();
  for (; place > 0; --place)
    if (FPlaces.PlaceOuverte(static_cast<uint32_t>(place), sansDemiJourneesLibres))
      return static_cast<uint32_t>(place);
  return 0;
}

bool TRequetesAbsenceEleve::Chevauche(const TypeAbsenceEleve& AAbsence, uint32_t APremiere,
                                      uint32_t ADerniere) {
  return std::min(PlaceFinEffective(AAbsence), ADerniere) >=
         std::max(AAbsence.PlaceDebut, APremiere);
}

void TRequetesAbsenceEleve::BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere,
                                          uint32_t& ADerniere) {
  APremiere = static_cast<uint32_t>(std::max(FPlaces.PremierePlaceDeDate(ADebut), 0));
  ADerniere = static_cast<uint32_t>(std::max<int64_t>(
      int64_t{FPlaces.PremierePlaceDeDate(AFin)} + FGrille.GetPlacesParJourMoins1(), 0));
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveEntrePlaces(uint32_t AEleve,
                                                                       uint32_t APremiere,
                                                                       uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FAbsences.AbsencesDEleve(AEleve)) {
    if (!FAbsences.ArticleExiste(numero)) continue;
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    if (absence.PlaceDebut > ADerniere) break;
    if (Chevauche(absence, APremiere, ADerniere)) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListerAbsencesSurPeriode(uint32_t AEleve,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  return AbsencesDEleveEntrePlaces(AEleve, premiere, derniere);
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveDuJour(uint32_t AEleve,
                                                                  TDateTime ADateHeure) {
  std::vector<uint32_t> absences;
  const int64_t place = int64_t{FPlaces.PremierePlaceDeDate(ADateHeure)} +
                        std::max(FPlaces.PlaceDuJourDeHeure(ADateHeure), 0);
  if (place < 0) return absences;
  const auto debut = static_cast<uint32_t>(place);
  const uint32_t fin = debut + FPlaces.PlacesParJour();
  for (uint32_t numero : FAbsences.AbsencesDEleve(AEleve)) {
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    if (absence.PlaceDebut >= fin) break;
    if (absence.PlaceDebut >= debut || PlaceFinEffective(absence) >= debut)
      absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesEntrePlaces(uint32_t APremiere,
                                                                 uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FAbsences.ListeNumeros()) {
    const TypeAbsenceEleve& absence = FAbsences.Donnees(numero);
    const bool commenceDedans = absence.PlaceDebut >= APremiere && absence.PlaceDebut <= ADerniere;
    const bool dejaCommencee =
        absence.PlaceDebut <= APremiere && PlaceFinEffective(absence) >= APremiere;
    if (commenceDedans || dejaCommencee) absences.push_back(numero);
  }
  std::sort(absences.begin(), absences.end());
  return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesSurPeriode(TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  if (premiere >= derniere) return {};
  return AbsencesEntrePlaces(premiere, derniere);
}

TDateTime TRequetesAbsenceEleve::DateHeureDebut(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return FPlaces.DateHeureDePlace(FAbsences.Donnees(AAbsence).PlaceDebut, false);
}

TDateTime TRequetesAbsenceEleve::DateHeureFin(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return 0;
  return FPlaces.DateHeureDePlace(PlaceFinEffective(AAbsence), false);
}

bool TRequetesAbsenceEleve::EstSurUnSeulJour(uint32_t AAbsence) {
  return std::floor(DateHeureDebut(AAbsence)) == std::floor(DateHeureFin(AAbsence));
}

bool TRequetesAbsenceEleve::MotifCommunALaPlace(const std::vector<uint32_t>& AEleves,
                                                uint32_t APlace, int64_t& AMotif) {
  AMotif = 0;
  if (AEleves.empty()) return false;
  const auto motifDEleve = [&](uint32_t AEleve) -> int64_t {
    const std::vector<uint32_t> absences = AbsencesDEleveEntrePlaces(AEleve, APlace, APlace);
    return absences.empty() ? -1 : int64_t{FAbsences.Donnees(absences.front()).NumeroMotif};
  };
  const int64_t premier = motifDEleve(AEleves.front());
  for (size_t i = 1; i < AEleves.size(); ++i)
    if (motifDEleve(AEleves[i]) != premier) return false;
  AMotif = premier > 0 ? premier : 0;
  return true;
}

bool TRequetesAbsenceEleve::EstMotifDispense(uint32_t AAbsence) {
  if (!FAbsences.ArticleExiste(AAbsence)) return false;
  return FMotifs.Dispense(FAbsences.Donnees(AAbsence).NumeroMotif);
}

bool TRequetesAbsenceEleve::EstAbsentAuCoursPrecedent(uint32_t AEleve, uint32_t AProfesseur,
                                                      uint32_t ACours, int32_t ASemaine) {
  if (!FEmploiDuTemps || !FCours) return false;
  int32_t semaine = 0;
  // Earlier lessons of the same day count; every cause of cancellation leaves a lesson out.
  const uint32_t precedent =
      FEmploiDuTemps->SeancePrecedente(AProfesseur, ASemaine, false, true, ACours, semaine);
  if (precedent == 0 || !FCours->ArticleExiste(precedent)) return false;
  const TypePlaceEtDuree lecon = FCours->PlaceEtDuree(precedent);
  const uint32_t premiere = FPlaces.PlaceAnnee(lecon.Place, semaine);
  const uint32_t derniere =
      FPlaces.PlaceAnnee(lecon.Place + std::max<uint32_t>(lecon.Duree, 1) - 1, semaine);
  return !AbsencesDEleveEntrePlaces(AEleve, premiere, derniere).empty();
}

TypeDuree TRequetesAbsenceEleve::DureeCoursDAbsence(uint32_t AAbsence) {
  if (!FEmploiDuTemps || !FAbsences.ArticleExiste(AAbsence)) return TypeDuree();
  const TypeAbsenceEleve& absence = FAbsences.Donnees(AAbsence);
  return FEmploiDuTemps->DureeEleveEntrePlaces(absence.NumeroEleve, absence.PlaceDebut,
                                               PlaceFinEffective(absence), false);
}

void TRequetesAbsenceEleve::DemiJourneesEnStage(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                bool& AApresMidi) {
  AMatin = AApresMidi = FStages != nullptr && FStages->EleveEnStageALaDate(AEleve, ADate);
}

}  // namespace calvane
