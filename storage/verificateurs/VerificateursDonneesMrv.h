#pragma once

// The data verifiers of the school base that the server registers at
// start-up: the repair patches run their checks after each load.

#include "storage/cadre/VerificateursDonnees.h"

namespace calvane {

TRef<IVerificateursDonnees> CreerVerificateursDonneesMrv();

}  // namespace calvane
