#pragma once

// The teaching services an assessment counts for, with its main grading
// period and, optionally, a second one.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDevoir;
class TXiPeriodeNotation;
class TXiService;

struct TypeRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotationPrincipale = 0;
  uint32_t NumeroPeriodeNotationSecondaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDevoirService, (),
                      (Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
                       NumeroPeriodeNotationSecondaire))
TReferences<
    TReference<&TypeRelationDevoirService::NumeroDevoir, TXiDevoir>,
    TReference<&TypeRelationDevoirService::NumeroService, TXiService>,
    TReference<&TypeRelationDevoirService::NumeroPeriodeNotationPrincipale, TXiPeriodeNotation>,
    TReference<&TypeRelationDevoirService::NumeroPeriodeNotationSecondaire, TXiPeriodeNotation,
               false>>
ReferencesArticle(const TypeRelationDevoirService*);

class TXiRelationDevoirService : public TXiMrv<TypeRelationDevoirService> {
  CALVANE_CLASSE(TXiRelationDevoirService, TXiMrv<TypeRelationDevoirService>)

 public:
  static std::unique_ptr<TXiRelationDevoirService> CreerDansBase(TBaseXi& ABase);
  // Keeps the three tables for its whole life.
  TXiRelationDevoirService(TXiDevoir& ADevoirs, TXiService& AServices,
                           TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;
  // A new link counts in the first term.
  void InitialiserNouvelArticle(TypeRelationDevoirService& AArticle) const override;

  // 0 when the assessment is not shared with the service.
  uint32_t ChercherRelation(uint32_t ADevoir, uint32_t AService);
  std::vector<uint32_t> ListerRelationsDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ListerRelationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerRelationsDePeriodePrincipale(uint32_t APeriode);
  std::vector<uint32_t> ListerRelationsDePeriodeSecondaire(uint32_t APeriode);
  std::vector<uint32_t> ListerServicesDuDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ListerDevoirsDuService(uint32_t AService);
  // The first service of the assessment; 0 when none.
  uint32_t ServiceDuDevoir(uint32_t ADevoir);
  // The main and second periods of its links, sorted; a link without a
  // second period adds 0.
  std::vector<uint32_t> ListerPeriodesDuDevoir(uint32_t ADevoir);

 private:
  TXiDevoir& FDevoirs;
  TXiService& FServices;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexDevoirService;
  TIndex* FIndexServiceDevoir;
  TIndex* FIndexServicePrincipale;
  TIndex* FIndexServiceSecondaire;
  TIndex* FIndexPrincipale;
  TIndex* FIndexSecondaire;
};

}  // namespace calvane
