#pragma once

// The stored form of the table "PERIODEPERSONNALISEE": the users' named week
// selections, copied as they are.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPreselectionSemaine {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPreselectionSemaine, (), (Ident, Libelle, Domaine))

class TRuzPreselectionSemaine
    : public TRuzXiMrvGenerique<TXiPreselectionSemaine, TypeRuzPreselectionSemaine> {
  CALVANE_CLASSE(TRuzPreselectionSemaine, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzPreselectionSemaine RuzDeTable(const TXiPreselectionSemaine*);

}  // namespace calvane
