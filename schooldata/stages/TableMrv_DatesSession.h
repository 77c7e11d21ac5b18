#pragma once

// The dates of each internship session: a first and a last day.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiSessionDeStage;

struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDatesSession, (), (Ident, NumeroSession, DateDebut, DateFin))

class TXiDatesSession : public TXiMrv<TypeDatesSession> {
  CALVANE_CLASSE(TXiDatesSession, TXiMrv<TypeDatesSession>)

 public:
  explicit TXiDatesSession(TXiSessionDeStage& ASessionDeStages);

  void DeclarerReferencements() override;

 private:
  TXiSessionDeStage& FSessionDeStages;
  TIndex* FIndexSession;
};

void EnregistrerTableMrv_DatesSession(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
