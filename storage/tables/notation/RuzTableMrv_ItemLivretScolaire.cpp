#include "storage/tables/notation/RuzTableMrv_ItemLivretScolaire.h"

namespace calvane {}  // namespace calvane
