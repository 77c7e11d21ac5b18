/*
 * Recognises a school base by comparing pointers, without reading the base.
 */
#include "application/bases/IdentificationBaseXiMrv.h"

#include <algorithm>

#include "application/bases/MajGlobalesTablesXiMrv.h"

namespace calvane {

bool TIdentificationBaseXiMrv::EstBaseXiMrv(TBaseXi* ABaseXi) {
  if (!ABaseXi) return false;
  // The current base counts even when the ranked list lacks it.
  if (ABaseXi == BaseXiMrvCourante()) return true;
  const std::vector<TBaseXi*>& bases = BasesXiMrv();
  return std::find(bases.begin(), bases.end(), ABaseXi) != bases.end();
}

}  // namespace calvane
