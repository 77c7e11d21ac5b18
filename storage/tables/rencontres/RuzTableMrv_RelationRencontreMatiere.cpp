#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreMatiere.h"

namespace calvane {}  // namespace calvane
