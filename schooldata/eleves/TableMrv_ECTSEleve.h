/*
 * Declares the credits record, its references to the pupil and service tables, and the table that
 * searches it by pupil and service or by service alone. CreerDansBase takes both referenced tables
 * from the base and passes them to the constructor.
 */
#pragma once

// The ECTS credits a pupil earned in a graded service of a period.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  // Signed, unlike the row numbers above; a default record carries 0 credits.
  int32_t NbECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeECTSEleve, (),
                      (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS))
TReferences<TReference<&TypeECTSEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeECTSEleve::NumeroRelationPeriodeNotationService,
                       TXiRelationPeriodeNotationService>>
ReferencesArticle(const TypeECTSEleve*);

class TXiECTSEleve : public TXiMrv<TypeECTSEleve> {
  CALVANE_CLASSE(TXiECTSEleve, TXiMrv<TypeECTSEleve>)

 public:
  static std::unique_ptr<TXiECTSEleve> CreerDansBase(TBaseXi& ABase);
  TXiECTSEleve(TXiEleve& AEleves, TXiRelationPeriodeNotationService& AServicesPeriode);

  void DeclarerReferencements() override;

  // 0 when the pupil has no credits for that service and period.
  uint32_t ChercherECTS(uint32_t AEleve, uint32_t ARelationPeriodeNotationService);
  // Returns row numbers of this table, not pupil numbers: read NumeroEleve in each row to reach
  // the pupil.
  std::vector<uint32_t> ECTSDeService(uint32_t ARelationPeriodeNotationService);

 private:
  // Held by reference and not owned, so both tables must outlive this one.
  TXiEleve& FEleves;
  TXiRelationPeriodeNotationService& FServicesPeriode;
  TIndex* FIndexEleveService;
  TIndex* FIndexService;
};

}  // namespace calvane
