#include "storage/tables/cours/RuzTableMrv_InfosDemandeRemplacement.h"

namespace calvane {}  // namespace calvane
