/*
 * Converts between a set of diagnostics and a 64-bit integer by walking one shared table in both
 * directions.
 */
#include "schooldata/calculateur/Diagnostic.h"

namespace calvane {

namespace {
// An entry's position is its bit number, so reordering changes the meaning of integers already
// written: DiagRecreation, at position 4, is worth 16.
constexpr TypeDiagnostic kDiagnosticsPortes[] = {
    DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours, DiagRecreation};
}  // namespace

int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
  int64_t valeur = 0;
  for (size_t bit = 0; bit < std::size(kDiagnosticsPortes); ++bit)
    if (AEnsemble.Contient(kDiagnosticsPortes[bit])) valeur |= int64_t{1} << bit;
  return valeur;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
  TypeDiagnostics ensemble;
  for (size_t bit = 0; bit < std::size(kDiagnosticsPortes); ++bit)
    if (AValeur & (int64_t{1} << bit)) ensemble.Inclure(kDiagnosticsPortes[bit]);
  return ensemble;
}

}  // namespace calvane
