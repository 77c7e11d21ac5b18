#pragma once

// The national subjects of some establishments moved to another one: a subject the destination
// accepts changes establishment; one it refuses gives its pupil links, curriculum links and
// national services to the destination's subject of the same code, then goes. The national
// subjects' own service supplies its change of establishment and its deletion. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"

namespace calvane {

class TServiceBase;

// AChangerEtablissement (subject, destination) raises when the subject cannot move;
// ASupprimer deletes the subjects that could not, with their links, and gives its result.
// Raises EEtapeRefusee naming the step that failed.
void TransfererMatieresGEPVersEtablissement(
    const TServiceBase& AService, uint32_t AEtablissementDest,
    const std::vector<uint32_t>& ATableauEtablissements,
    const std::function<void(uint32_t, uint32_t)>& AChangerEtablissement,
    const std::function<TRef<IResultat>(const std::vector<uint32_t>&)>& ASupprimer);

}  // namespace calvane
