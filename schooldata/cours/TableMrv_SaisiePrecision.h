#pragma once

// The precisions entered on the resources of a course: how a resource takes
// part (primary, exclusive, a class to share or a predefined part) and which
// subject, alternation, weighting, weeks and group name it brings.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeFormePrecision : uint8_t {
  fpRessourcePrimaire,
  fpRessourceExclusive,
  fpClasseAPartager,
  fpClassePartiePredefinie
};
BOOST_DESCRIBE_ENUM(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive,
                    fpClasseAPartager, fpClassePartiePredefinie)

struct TypeSaisiePrecision {
  uint32_t Ident = 0;
  uint32_t NumeroRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  TypeFormePrecision FormePrecision = fpRessourcePrimaire;
  uint32_t NumeroPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t NumeroMatierePrecisee = 0;
  uint32_t NumeroAlternancePrecisee = 0;
  uint32_t NumeroPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  std::string NomGroupePrecise;
};
BOOST_DESCRIBE_STRUCT(TypeSaisiePrecision, (),
                      (Ident, NumeroRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                       NumeroPartitionImposee, PartitionPredefinie, NumeroMatierePrecisee,
                       NumeroAlternancePrecisee, NumeroPonderationPrecisee, DomainePrecise,
                       NomGroupePrecise))

class TXiSaisiePrecision : public TXiMrv<TypeSaisiePrecision> {
  CALVANE_CLASSE(TXiSaisiePrecision, TXiMrv<TypeSaisiePrecision>)
};

void EnregistrerTableMrv_SaisiePrecision(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
