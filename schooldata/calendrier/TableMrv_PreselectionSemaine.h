#pragma once

// Named week sets that users keep for quick selection.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypePreselectionSemaine {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypePreselectionSemaine, (), (Ident, Libelle, Domaine))

class TXiPreselectionSemaine : public TXiMrv<TypePreselectionSemaine> {
  CALVANE_CLASSE(TXiPreselectionSemaine, TXiMrv<TypePreselectionSemaine>)

 public:
  // Users pick a selection by its name: two may not share one.
  TXiPreselectionSemaine();

  TIndex* IndexLibelle() const { return FIndexLibelle; }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
