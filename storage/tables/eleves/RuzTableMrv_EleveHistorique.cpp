#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {}  // namespace calvane
