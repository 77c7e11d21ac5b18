#pragma once

// The father of each son forecast service.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/Duree.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiServicePrevisionnel;

struct TypeRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t NumeroServiceFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationServicesPrevisionnels, (),
                      (Ident, NumeroServicePere, NumeroServiceFils))
TReferences<
    TReference<&TypeRelationServicesPrevisionnels::NumeroServicePere, TXiServicePrevisionnel>,
    TReference<&TypeRelationServicesPrevisionnels::NumeroServiceFils, TXiServicePrevisionnel>>
ReferencesArticle(const TypeRelationServicesPrevisionnels*);

class TXiRelationServicesPrevisionnels : public TXiMrv<TypeRelationServicesPrevisionnels> {
  CALVANE_CLASSE(TXiRelationServicesPrevisionnels, TXiMrv<TypeRelationServicesPrevisionnels>)

 public:
  static std::unique_ptr<TXiRelationServicesPrevisionnels> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationServicesPrevisionnels(TXiServicePrevisionnel& AServicePrevisionnels);

  void DeclarerReferencements() override;

  // The link whose son is the service; 0 when none.
  uint32_t LienDeFils(uint32_t AService);
  uint32_t PereDeService(uint32_t AService);
  // The sons; with ARecursif their descendants too, each service visited
  // once so that links in a loop end the walk.
  TypeEnsembleCardinal Fils(uint32_t AService, bool ARecursif);
  // For a father that is not a grouping: that duration summed over its direct
  // sons that are not fathers; the zero duration otherwise.
  TypeDuree DureeDesFils(uint32_t AService, TypeGenreDureePrev AGenre);
  // For a father that is not a grouping: the first direct son by number not
  // made by hand with a duration of that kind.
  bool PremierFilsAvecDuree(uint32_t AService, TypeGenreDureePrev AGenre, uint32_t& AFils);
  // For a father that is not a grouping: none of its direct sons made by hand.
  bool SansFilsManuel(uint32_t AService);

 private:
  std::vector<uint32_t> FilsDirects(uint32_t AService);
  bool EstPereNonRegroupement(uint32_t AService) const;

  TXiServicePrevisionnel& FServicePrevisionnels;
  TIndex* FIndexPere;
  TIndex* FIndexFils;
};

}  // namespace calvane
