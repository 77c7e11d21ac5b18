#include "schooldata/viescolaire/Requetes_Punition.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {

namespace {

// Minutes of a duration, rounded half up.
int32_t MinutesDeDureePunition(TypeDuree ADuree) {
  return static_cast<int32_t>(std::floor(static_cast<double>(ADuree) * 1440 + 0.5));
}

bool GenreDansMasquePunition(uint8_t AGenres, TypeGenrePunition AGenre) {
  return AGenres == 0 || (AGenre <= 7 && (AGenres >> AGenre) & 1);
}

}  // namespace

TDateTime TRequetesPunition::DateDeReportDeSeance(uint32_t ASeance) const {
  uint32_t report = 0;
  if (!FProgrammations.ReportDeProgrammation(ASeance, report) || !FReports.ArticleExiste(report))
    return 0;
  return FReports.Donnees(report).DateReport;
}

int32_t TRequetesPunition::DureeDeSeanceEnMinutes(uint32_t ASeance) const {
  if (!FProgrammations.ArticleExiste(ASeance)) return 0;
  return MinutesDeDureePunition(FProgrammations.Donnees(ASeance).DureeExecution);
}

TDateTime TRequetesPunition::DateEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const {
  if (ASelonReport && FProgrammations.EstReportee(ASeance)) return DateDeReportDeSeance(ASeance);
  return FProgrammations.DateDExecution(ASeance);
}

int32_t TRequetesPunition::PlaceEffectiveDeSeance(uint32_t ASeance, bool ASelonReport) const {
  uint32_t report = 0;
  if (ASelonReport && FProgrammations.EstReportee(ASeance) &&
      FProgrammations.ReportDeProgrammation(ASeance, report))
    return FReports.PlaceDeReport(report);
  return FProgrammations.PlaceDExecution(ASeance);
}

std::vector<uint32_t> TRequetesPunition::SeancesDansPeriode(uint8_t AGenres, TDateTime ADateDebut,
                                                            TDateTime ADateFin) const {
  std::set<uint32_t> seances;
  const double premierJour = std::floor(ADateDebut);
  const double dernierJour = std::floor(ADateFin);
  for (uint32_t seance : FProgrammations.ListeNumeros()) {
    if (!FProgrammations.ArticleExiste(seance)) continue;
    const TypeProgrammationPunition& ligne = FProgrammations.Donnees(seance);
    const double jour = std::floor(ligne.DateExecution);
    if (jour < premierJour || jour > dernierJour) continue;
    if (!FPunitions.ArticleExiste(ligne.NumeroPunition) || ligne.NumeroReportPunition != 0)
      continue;
    if (!GenreDansMasquePunition(AGenres, FPunitions.GenrePunition(ligne.NumeroPunition))) continue;
    seances.insert(seance);
  }
  // Postponed sessions count on the day they are postponed to, whatever
  // their genre.
  for (uint32_t report : FReports.ListeNumeros()) {
    if (!FReports.ArticleExiste(report)) continue;
    const TDateTime date = FReports.Donnees(report).DateReport;
    if (date < ADateDebut || date > ADateFin) continue;
    if (const uint32_t seance = FProgrammations.ProgrammationDeReport(report))
      seances.insert(seance);
  }
  return {seances.begin(), seances.end()};
}

std::vector<uint32_t> TRequetesPunition::SeancesDEleveDansPeriode(uint32_t AEleve, uint8_t AGenres,
                                                                  TDateTime ADateDebut,
                                                                  TDateTime ADateFin) const {
  std::vector<uint32_t> seances = SeancesDansPeriode(AGenres, ADateDebut, ADateFin);
  std::erase_if(seances, [this, AEleve](uint32_t ASeance) {
    return FPunitions.NumeroEleve(FProgrammations.PunitionDeProgrammation(ASeance)) != AEleve;
  });
  return seances;
}

template <class F>
std::vector<uint32_t> TRequetesPunition::SeancesDePunitions(F AGarder) const {
  std::vector<uint32_t> seances;
  for (uint32_t punition : FPunitions.ListeNumeros()) {
    if (!FPunitions.ArticleExiste(punition) || !AGarder(FPunitions.Donnees(punition))) continue;
    for (uint32_t seance : FProgrammations.NumerosDePunition(punition)) seances.push_back(seance);
  }
  return seances;
}

std::vector<uint32_t> TRequetesPunition::SeancesDeNaturesProgrammables(bool AProgrammable) const {
  return SeancesDePunitions([this, AProgrammable](const TypePunition& APunition) {
    return FNatures.EstProgrammable(APunition.NumeroNaturePunition) == AProgrammable;
  });
}

std::vector<uint32_t> TRequetesPunition::SeancesDeNature(uint32_t ANature) const {
  return SeancesDePunitions([ANature](const TypePunition& APunition) {
    return APunition.NumeroNaturePunition == ANature;
  });
}

bool TRequetesPunition::APourSeanceProgrammeeOuRealisee(uint32_t APunition) const {
  if (!FPunitions.EstProgrammable(APunition)) return false;
  for (uint32_t seance : FProgrammations.NumerosDePunition(APunition))
    if (FProgrammations.EstDatee(seance) || FProgrammations.EstRealisee(seance)) return true;
  return false;
}

std::vector<uint32_t> TRequetesPunition::PunitionsAvecSeanceDansPeriode(uint32_t APersonnel,
                                                                        bool AAvecNonSurveillees,
                                                                        TDateTime ADateDebut,
                                                                        TDateTime ADateFin) const {
  const double premierJour = std::floor(ADateDebut);
  const double dernierJour = std::floor(ADateFin);
  auto dansPeriode = [premierJour, dernierJour](TDateTime ADate) {
    return std::floor(ADate) >= premierJour && std::floor(ADate) <= dernierJour;
  };
  std::vector<uint32_t> punitions;
  for (uint32_t punition : FPunitions.ListeNumeros()) {
    if (!FPunitions.ArticleExiste(punition)) continue;
    for (uint32_t seance : FProgrammations.NumerosDePunition(punition)) {
      if (!FProgrammations.ArticleExiste(seance)) continue;
      const TypeProgrammationPunition& ligne = FProgrammations.Donnees(seance);
      const bool surveillee = ligne.NumeroPersonnelSurveillant == APersonnel ||
                              (AAvecNonSurveillees && ligne.NumeroPersonnelSurveillant == 0 &&
                               ligne.NumeroProfesseurSurveillant == 0);
      if (!surveillee) continue;
      const TDateTime date =
          ligne.NumeroReportPunition != 0 ? DateDeReportDeSeance(seance) : ligne.DateExecution;
      if (dansPeriode(date)) punitions.push_back(punition);
    }
  }
  return punitions;
}

int32_t TRequetesPunition::DureeDePunitionEnMinutes(uint32_t APunition) const {
  if (!FPunitions.ArticleExiste(APunition)) return 0;
  const uint32_t duree = FPunitions.Donnees(APunition).DureePunition;
  if (FPunitions.GenrePunition(APunition) != GP_ExclusionCours) return static_cast<int32_t>(duree);
  return static_cast<int32_t>(duree) * MinutesDeDureePunition(FGrille.GetDureePlace());
}

}  // namespace calvane
