#pragma once

// The documents of the school, shown on its web space.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiFichierExterne;

struct TypeDocJointEtablissement {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
};
BOOST_DESCRIBE_STRUCT(TypeDocJointEtablissement, (), (Ident, LienExterne))

class TXiDocJointEtablissement : public TXiMrv<TypeDocJointEtablissement> {
  CALVANE_CLASSE(TXiDocJointEtablissement, TXiMrv<TypeDocJointEtablissement>)

 public:
  static std::unique_ptr<TXiDocJointEtablissement> CreerDansBase(TBaseXi& ABase);
  explicit TXiDocJointEtablissement(TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;

  // The establishment's document files sit in the root folder of their kind.
  static std::string RepertoireEtablissement() { return {}; }

 private:
  TXiFichierExterne& FFichiers;
};

}  // namespace calvane
