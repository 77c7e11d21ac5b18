/*
 * Finds the coefficient row that weighs a service, then turns it into a number. The period is
 * first brought to its reference period and an attached service to the one it hangs on; a
 * simulation is then tried before a coefficient set, and a set before the ordinary rows. A missing
 * row and disagreeing shares both come back as 0, and only the flag beside it tells them apart.
 */
#include "schooldata/notation/Requetes_Coefficient.h"

#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

bool TRequetesCoefficient::EstPeriodeAdmise(uint32_t APeriode) const {
  if (APeriode == 0) return false;
  return APeriode == FPeriodes.GetPeriodePredefinie(PremierTrimestre) ||
         !FPeriodes.EstUnePeriodePredefinie(APeriode);
}

uint32_t TRequetesCoefficient::ChercherCoefficientGeneral(uint32_t AService, uint32_t ASimulation,
                                                          bool& AUnique, uint32_t APeriode,
                                                          uint32_t AJeu) {
  AUnique = true;
  uint32_t periode = APeriode;
  FPeriodes.PeriodeDeReference(periode);
  if (!EstPeriodeAdmise(periode)) return 0;
  uint32_t service = FServices.GetServiceRattachement(AService);
  if (service == 0) service = AService;
  if (!FServices.ArticleExiste(service)) return 0;
  if (ASimulation != 0)
    return FCoefficients.ChercherCoefficientDeSimulation(FServices.GetMatiere(service),
                                                         ASimulation);
  const uint32_t matiere = FServices.GetMatiere(AService);
  const uint32_t classe = FServices.GetClasse(service);
  if (AJeu != 0) {
    // A set is searched by class only, so a group service finds nothing here and
    // CoefficientDuService gives it the default weight.
    if (classe == 0) return 0;
    return FCoefficients.ChercherCoefficient(matiere, 0, AJeu, classe, periode);
  }
  if (classe != 0) return FCoefficients.ChercherCoefficient(matiere, 0, 0, classe, periode);
  // A group service: its class shares must agree on one row.
  uint32_t commun = 0;
  // Shares finding rows 12 and 12 give 12; rows 12 and 15 give 0 with AUnique false; row 12 then a
  // share without a row gives 0 with AUnique still true, hence the default weight.
  for (uint32_t part : FServices.ListerSousServices(service)) {
    const uint32_t trouve = FCoefficients.ChercherCoefficient(FServices.GetMatiere(part), 0, 0,
                                                              FServices.GetClasse(part), periode);
    if (trouve == 0) return 0;
    if (commun != 0 && trouve != commun) {
      AUnique = false;
      return 0;
    }
    commun = trouve;
  }
  return commun;
}

uint16_t TRequetesCoefficient::CoefficientDuService(uint32_t AService, uint32_t ASimulation,
                                                    uint32_t APeriode, uint32_t AJeu) {
  bool unique = true;
  const uint32_t coefficient =
      ChercherCoefficientGeneral(AService, ASimulation, unique, APeriode, AJeu);
  if (coefficient != 0) return FCoefficients.Donnees(coefficient).Coefficient;
  return unique ? kCoefficientParDefaut : kCoefficientsDiscordants;
}

}  // namespace calvane
