#pragma once

// The dates of each internship session: a first and a last day.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiSessionDeStage;

struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDatesSession, (), (Ident, NumeroSession, DateDebut, DateFin))
TReferences<TReference<&TypeDatesSession::NumeroSession, TXiSessionDeStage>> ReferencesArticle(
    const TypeDatesSession*);

class TXiDatesSession : public TXiMrv<TypeDatesSession> {
  CALVANE_CLASSE(TXiDatesSession, TXiMrv<TypeDatesSession>)

 public:
  static std::unique_ptr<TXiDatesSession> CreerDansBase(TBaseXi& ABase);
  explicit TXiDatesSession(TXiSessionDeStage& ASessionDeStages);

  void DeclarerReferencements() override;

  // The session's periods, the latest-ending first.
  std::vector<uint32_t> DatesDeSession(uint32_t ASession);
  // The period that ends last; 0 without any.
  uint32_t DerniereDateDeSession(uint32_t ASession);

 private:
  TXiSessionDeStage& FSessionDeStages;
  TIndex* FIndexSession;
  TIndex* FIndexFin;
};

}  // namespace calvane
