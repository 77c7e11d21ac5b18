#include "schooldata/courriers/TableMrv_SMSType.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {}  // namespace calvane
