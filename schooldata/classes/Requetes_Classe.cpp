/*
 * Maps a class's grading genre to its predefined periods, and each orientation step to a default
 * date. Dates come from the end of an official period or, for the opinion and decision steps, from
 * the day after the class council, with a fallback when no council date is entered. A missing
 * class is tested before its row is read.
 */
#include "schooldata/classes/Requetes_Classe.h"

namespace calvane {

// The lists are in chronological order, which DernierePeriodeDeClasse relies on when it takes the
// last element. An annual class falls into the default case and gets the continuous period.
std::vector<uint32_t> TRequetesClasse::PeriodesDeClasse(uint32_t AClasse) {
  if (!FClasses.ArticleExiste(AClasse)) return {};
  std::vector<TypePeriodeNotationOfficielle> officielles;
  switch (FClasses.Donnees(AClasse).GenreNotation) {
    case Trimestrielle:
      officielles = {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre};
      break;
    case Semestrielle:
      officielles = {PremierSemestre, SecondSemestre};
      break;
    default:
      officielles = {PeriodeContinue};
      break;
  }
  std::vector<uint32_t> periodes;
  for (TypePeriodeNotationOfficielle officielle : officielles)
    periodes.push_back(FPeriodes.GetPeriodePredefinie(officielle));
  return periodes;
}

uint32_t TRequetesClasse::DernierePeriodeDeClasse(uint32_t AClasse) {
  const std::vector<uint32_t> periodes = PeriodesDeClasse(AClasse);
  return periodes.empty() ? 0 : periodes.back();
}

TDateTime TRequetesClasse::FinDePeriode(TypePeriodeNotationOfficielle APeriode) const {
  return FAnnee.GetDateFinPeriodeNotation(APeriode);
}

// Zero means no council date, and the caller then uses its fallback. A council on the year's last
// date gives the day after it, a value outside the year.
TDateTime TRequetesClasse::LendemainDuConseil(uint32_t AClasse,
                                              TypePeriodeNotationOfficielle APeriode) {
  const TDateTime conseil =
      FPeriodesClasses.GetDateConseilSaisie(AClasse, FPeriodes.GetPeriodePredefinie(APeriode));
  if (conseil == 0) return 0;
  const TDateTime premiere = FAnnee.GetPremiereDate(), derniere = FAnnee.GetDerniereDate();
  // The search starts the day after the council and moves past non-working days: with weekends
  // off, a council on Friday 14 March gives Monday 17. It stops at the day after the year's last
  // date at the latest.
  TDateTime date = conseil + 1;
  if (date < premiere || date > derniere) return derniere + 1;
  while (!FPlaces.JourOuvre(true, date) && date < derniere + 1) date += 1;
  return date;
}

TDateTime TRequetesClasse::DateParDefautSaisieOrientation(uint32_t AClasse,
                                                          TypeDateSaisieOrientation AEtape) {
  const TDateTime premiere = FAnnee.GetPremiereDate();
  if (!FClasses.ArticleExiste(AClasse)) return premiere;
  // Tries the council first; ASinon is computed by the caller even when it goes unused.
  const auto conseilOu = [&](TypePeriodeNotationOfficielle APeriode, TDateTime ASinon) {
    const TDateTime lendemain = LendemainDuConseil(AClasse, APeriode);
    return lendemain != 0 ? lendemain : ASinon;
  };
  switch (FClasses.Donnees(AClasse).GenreNotation) {
    case Trimestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille:
          return FinDePeriode(PremierTrimestre);
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
          return FinDePeriode(SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille:
          return FinDePeriode(TroisiemeTrimestre);
        case DSO_Avis:
          return conseilOu(SecondTrimestre, FinDePeriode(SecondTrimestre));
        case DSO_Decision:
          return conseilOu(TroisiemeTrimestre, FinDePeriode(TroisiemeTrimestre));
      }
      break;
    case Semestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille:
          return premiere;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
          return FinDePeriode(PremierSemestre);
        case DSO_Fin2iemeDemandeFamille:
          return FinDePeriode(SecondSemestre);
        case DSO_Avis:
          // Without a council the opinion falls one day before the semester ends, whereas the
          // term-based case uses the end date itself.
          return conseilOu(PremierSemestre, FinDePeriode(PremierSemestre) - 1);
        case DSO_Decision:
          return conseilOu(SecondSemestre, FinDePeriode(SecondSemestre));
      }
      break;
    case Annuelle:
      switch (AEtape) {
        case DSO_Debut2iemeDemandeFamille:
          return premiere;
        case DSO_Fin2iemeDemandeFamille:
          return FAnnee.GetDerniereDate();
        case DSO_Decision:
          return conseilOu(PeriodeContinue, FAnnee.GetDerniereDate());
        // An annual class has a single family request, entered under the second one's steps, so
        // the first request's steps and the opinion give 0.
        default:
          return 0;
      }
    default:
      break;
  }
  return premiere;
}

}  // namespace calvane
