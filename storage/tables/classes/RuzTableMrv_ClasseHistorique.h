#pragma once

// The stored form of the table "CLASSEHISTORIQUE", the classes of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzClasseHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentNiveau = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzClasseHistorique, (), (Ident, Nom, IdentNiveau))

class TRuzClasseHistorique
    : public TRuzXiMrvGenerique<TXiClasseHistorique, TypeRuzClasseHistorique> {
  CALVANE_CLASSE(TRuzClasseHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzClasseHistorique RuzDeTable(const TXiClasseHistorique*);

}  // namespace calvane
