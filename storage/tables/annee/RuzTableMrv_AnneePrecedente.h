#pragma once

// The stored form of the table "ANNEEPRECEDENTE": the school years before the
// current one.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAnneePrecedente {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAnneePrecedente, (), (Ident, Libelle, PremiereDate, DerniereDate))

class TRuzAnneePrecedente : public TRuzXiMrvGenerique<TXiAnneePrecedente, TypeRuzAnneePrecedente> {
  CALVANE_CLASSE(TRuzAnneePrecedente, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurAnneePrecedente {
  static constexpr const char* kNomTable = "ANNEEPRECEDENTE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
