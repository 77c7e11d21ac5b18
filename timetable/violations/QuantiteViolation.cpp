#include "timetable/violations/QuantiteViolation.h"

namespace calvane {

namespace {

// The number of integers a day form sums; 0 for the lunch services' bits.
size_t EntiersSommes(TypeDiagnostic ADiagnostic) {
  if (ADiagnostic == DiagPlageHoraireGarantie || ADiagnostic == DiagDemiJourneeTravaillee)
    return 21;
  if (ADiagnostic == DiagJoursEcourtesGarantis) return 14;
  if (ADiagnostic == DiagDemiPensionPasDeService) return 0;
  return 1;
}

}  // namespace

void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AAjout,
                              TypeQuantiteViolation& AQuantite) {
  const size_t entiers = EntiersSommes(ADiagnostic);
  if (entiers == 0) {
    AQuantite.SetEntier(0, AQuantite.Entier(0) | AAjout.Entier(0));
    return;
  }
  for (size_t i = 0; i < entiers; ++i)
    AQuantite.SetEntier(i, AQuantite.Entier(i) + AAjout.Entier(i));
}

void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& ARetrait,
                              TypeQuantiteViolation& AQuantite) {
  const size_t entiers = EntiersSommes(ADiagnostic);
  if (entiers == 0) {
    AQuantite.SetEntier(0, AQuantite.Entier(0) & ~ARetrait.Entier(0));
    return;
  }
  for (size_t i = 0; i < entiers; ++i)
    AQuantite.SetEntier(i, AQuantite.Entier(i) - ARetrait.Entier(i));
}

std::string QuantiteViolationEnChaine(TypeDiagnostic ADiagnostic,
                                      const TypeQuantiteViolation& AQuantite) {
  const size_t entiers = EntiersSommes(ADiagnostic);
  if (entiers == 0) return "services " + std::to_string(AQuantite.Entier(0));
  if (entiers == 1) return std::to_string(AQuantite.Places());
  std::string texte;
  const size_t parJour = entiers / 7;
  for (size_t jour = 0; jour < 7; ++jour) {
    if (jour) texte += " ";
    for (size_t i = 0; i < parJour; ++i) {
      if (i) texte += "/";
      texte += std::to_string(AQuantite.Entier(jour * parJour + i));
    }
  }
  return texte;
}

}  // namespace calvane
