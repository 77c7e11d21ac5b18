#include "application/modele/ApplicationDBQuelm.h"

namespace calvane {

void TApplicationDBQuelm::SurErreurService(const TRef<IErreur>& /*AErreur*/) {}

}  // namespace calvane
