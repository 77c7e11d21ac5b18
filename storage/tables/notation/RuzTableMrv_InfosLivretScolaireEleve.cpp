#include "storage/tables/notation/RuzTableMrv_InfosLivretScolaireEleve.h"

namespace calvane {}  // namespace calvane
