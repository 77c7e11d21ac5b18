#pragma once

// The memos about a pupil that are still on alert: written within the alert
// span of the absence parameters, never before the start of the year.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"

namespace calvane {

class TRequetesMemoEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesMemoEleve, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesMemoEleve(TXiMemoEleve& AMemos, const IParametresAbsenceEleve& AAbsences,
                     const IParametresAnnee& AAnnee)
      : FMemos(AMemos), FAbsences(AAbsences), FAnnee(AAnnee) {}

  // AD 0 stands for today. Newest first.
  std::vector<uint32_t> MemosEnAlerte(uint32_t ANumeroEleve, bool APubliesSeulement, TDateTime AD);

 private:
  TXiMemoEleve& FMemos;
  const IParametresAbsenceEleve& FAbsences;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
