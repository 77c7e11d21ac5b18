#pragma once

// The courses that clash with a council session, and whether they must be
// kept, may be dropped or are cancelled.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiCours;
class TXiSessionConseil;

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
BOOST_DESCRIBE_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
BOOST_DESCRIBE_STRUCT(TypeCoursGenantSession, (), (Ident, NumeroSession, NumeroCours, Priorite))

class TXiCoursGenantSession : public TXiMrv<TypeCoursGenantSession> {
  CALVANE_CLASSE(TXiCoursGenantSession, TXiMrv<TypeCoursGenantSession>)

 public:
  TXiCoursGenantSession(TXiSessionConseil& ASessions, TXiCours& ACours);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t CoursGenantDeSession(uint32_t ANumeroSession, uint32_t ANumeroCours);
  std::vector<uint32_t> CoursGenantsDeSession(uint32_t ANumeroSession);

 private:
  TXiSessionConseil& FSessions;
  TXiCours& FCours;
  TIndex* FIndexSessionCours;
};

void EnregistrerTableMrv_CoursGenantSession(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
