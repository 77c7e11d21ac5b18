/*
 * Keeps one row per target course in a map created at the first addition, and answers from that
 * row alone whether the exchange is possible.
 */
#include "timetable/contraintes/UtilitairesMrv_PermutationCours.h"

namespace calvane {

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ANumeroCours) const {
  TypeDiagnostics source;
  TypeDiagnostics cible;
  return EstCoursNumeroPermutable(ANumeroCours, source, cible);
}

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ANumeroCours,
                                                 TypeDiagnostics& ADiagCoursSource,
                                                 TypeDiagnostics& ADiagCoursCible) const {
  // Emptied before the early returns, so an unknown course leaves no diagnostics from an earlier
  // call.
  ADiagCoursSource = TypeDiagnostics();
  ADiagCoursCible = TypeDiagnostics();
  if (!FTableCoursPermutables) return false;
  const auto ligne = FTableCoursPermutables->find(ANumeroCours);
  if (ligne == FTableCoursPermutables->end()) return false;
  ADiagCoursSource = ligne->second.DiagnoOrigine;
  ADiagCoursCible = ligne->second.DiagnoCible;
  // Only the overlap decides: a row with diagnostics on either side still answers true.
  return !ligne->second.Superpose;
}

bool TCoursPermutables::AjouterCoursPermutable(const TypeCoursPermutable& ALigne) {
  if (!FTableCoursPermutables)
    FTableCoursPermutables = std::make_unique<std::map<uint32_t, TypeCoursPermutable>>();
  return FTableCoursPermutables->try_emplace(ALigne.NumeroCible, ALigne).second;
}

}  // namespace calvane
