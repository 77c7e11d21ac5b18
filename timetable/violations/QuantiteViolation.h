#pragma once

// Sums of violation quantities, read by diagnostic: per-day counts for the
// guaranteed free ranges, the worked half-days and the shortened days, lunch
// services as a bit union, one number for the maxima, subject couples, sites,
// peaks and orders; the other diagnostics carry no amount and stay as they are.
// Main thread.

#include <string>

#include "schooldata/calculateur/TableMrv_Violation.h"

namespace calvane {

void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AAjout,
                              TypeQuantiteViolation& AQuantite);
void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& ARetrait,
                              TypeQuantiteViolation& AQuantite);
std::string QuantiteViolationEnChaine(TypeDiagnostic ADiagnostic,
                                      const TypeQuantiteViolation& AQuantite);

}  // namespace calvane
