#pragma once

// The steps that make the school base's query objects. Each domain lists its
// own (DomainesRequetesMrv.h); a step makes one object, or completes objects
// already made, from what earlier steps made. The base runs the steps of a
// phase by rising rank, whatever the order of the domains, so a step's rank
// stands after the ranks of every object it is given.

#include <cstdint>
#include <span>
#include <vector>

namespace calvane {

class TFabriqueRequetesMrv;

// The query objects, then the display formatters over them.
enum class TPhaseRequetesMrv : uint8_t { Requetes, Visu };

struct TEtapeRequetesMrv {
  TPhaseRequetesMrv Phase;
  int32_t Rang;
  void (*Executer)(TFabriqueRequetesMrv& AFabrique);
};

// The steps of APhase out of AEtapes, by rising rank; two steps of one rank
// are refused, since their order would hang on the order of the domains.
std::vector<TEtapeRequetesMrv> OrdonnerEtapesRequetesMrv(std::span<const TEtapeRequetesMrv> AEtapes,
                                                         TPhaseRequetesMrv APhase);

// Every domain's steps of APhase, in order; gathered once.
const std::vector<TEtapeRequetesMrv>& EtapesRequetesMrv(TPhaseRequetesMrv APhase);

}  // namespace calvane
