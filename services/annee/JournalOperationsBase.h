#pragma once

// The row that a long operation on a whole base leaves in the base's journal of major
// operations, on success or in error: through the journal's service when the base lists it,
// else straight into the journal table. A base with neither records nothing.

#include "schooldata/journal/TableMrv_InformationBase.h"

namespace calvane {

class TBaseXi;

void JournaliserOperationBase(TBaseXi& ABase, TypeInfoBaseOperation AOperation,
                              TypeInfoBaseResultatOperation AResultat);

}  // namespace calvane
