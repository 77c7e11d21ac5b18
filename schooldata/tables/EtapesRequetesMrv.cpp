/*
 * Gathers the steps of all domains and gives, for each phase, a list sorted by rank. Ranks have to
 * be unique within a phase, and a duplicate raises an exception instead of leaving the order to
 * chance.
 */
#include "schooldata/tables/EtapesRequetesMrv.h"

#include <algorithm>
#include <string>

#include "platform/erreurs/Exception.h"
#include "schooldata/tables/DomainesRequetesMrv.h"

namespace calvane {

std::vector<TEtapeRequetesMrv> OrdonnerEtapesRequetesMrv(std::span<const TEtapeRequetesMrv> AEtapes,
                                                         TPhaseRequetesMrv APhase) {
  std::vector<TEtapeRequetesMrv> etapes;
  // Filtering comes first, so the same rank may serve once in each phase.
  for (const auto& etape : AEtapes)
    if (etape.Phase == APhase) etapes.push_back(etape);
  std::sort(etapes.begin(), etapes.end(),
            [](const TEtapeRequetesMrv& A, const TEtapeRequetesMrv& B) { return A.Rang < B.Rang; });
  // Only neighbours are compared, which is enough after the sort: ranks 30, 10, 30 become 10, 30,
  // 30, and the last two are refused with rank 30 in the message.
  const auto enDouble = std::adjacent_find(
      etapes.begin(), etapes.end(),
      [](const TEtapeRequetesMrv& A, const TEtapeRequetesMrv& B) { return A.Rang == B.Rang; });
  if (enDouble != etapes.end())
    throw Exception("Deux étapes des requêtes au rang " + std::to_string(enDouble->Rang));
  return etapes;
}

namespace {

std::vector<TEtapeRequetesMrv> ToutesLesEtapes() {
  std::vector<TEtapeRequetesMrv> etapes;
  for (auto* domaine : kDomainesRequetesMrv) {
    const auto siennes = domaine();
    // The steps are copied, so the list does not depend on the domains' own arrays.
    etapes.insert(etapes.end(), siennes.begin(), siennes.end());
  }
  return etapes;
}

}  // namespace

const std::vector<TEtapeRequetesMrv>& EtapesRequetesMrv(TPhaseRequetesMrv APhase) {
  // Both lists are made on the first call, whichever phase is asked for, so a duplicate in either
  // one raises for any caller. A list whose making raised is tried again on the next call.
  static const std::vector<TEtapeRequetesMrv> requetes =
      OrdonnerEtapesRequetesMrv(ToutesLesEtapes(), TPhaseRequetesMrv::Requetes);
  static const std::vector<TEtapeRequetesMrv> visu =
      OrdonnerEtapesRequetesMrv(ToutesLesEtapes(), TPhaseRequetesMrv::Visu);
  return APhase == TPhaseRequetesMrv::Visu ? visu : requetes;
}

}  // namespace calvane
