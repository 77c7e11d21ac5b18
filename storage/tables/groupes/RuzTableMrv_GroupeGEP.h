#pragma once

// The stored form of the table "GROUPEGEP", the groups of the national
// administration import.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzGroupeGEP {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool Traite = false;
  std::string ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeGEP, (),
                      (Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat))

class TRuzGroupeGEP : public TRuzXiMrvGenerique<TXiGroupeGEP, TypeRuzGroupeGEP> {
  CALVANE_CLASSE(TRuzGroupeGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzGroupeGEP RuzDeTable(const TXiGroupeGEP*);

}  // namespace calvane
