#pragma once

// The complete verification of a school base: every table's full verifier,
// table after table in one fixed order from courses to group precisions, each
// report under its table's block. The base's verification object runs it at
// the end of a read when asked.

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/ServiceVerifiables.h"

namespace calvane {

class TBaseXiMrv;

// Corrects only under option 0x01; the report goes under AErreurMere.
void VerifierBaseMrv(TBaseXiMrv& ABase, IOptionsVerification& AOptions, TRef<IErreur>& AErreurMere);

// The verification object of a school base, which outlives it.
// AFinLecture: whether the base asks for it at the end of each read.
TRef<IVerifiable> CreerVerificationBaseMrv(TBaseXiMrv& ABase, bool AFinLecture);

}  // namespace calvane
