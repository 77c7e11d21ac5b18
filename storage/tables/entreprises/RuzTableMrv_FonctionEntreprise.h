#pragma once

// The stored form of the table "FONCTIONENTREPRISE", the functions of the
// staff of internship companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzFonctionEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFonctionEntreprise, (), (Ident, Nom))

class TRuzFonctionEntreprise
    : public TRuzXiMrvGenerique<TXiFonctionEntreprise, TypeRuzFonctionEntreprise> {
  CALVANE_CLASSE(TRuzFonctionEntreprise, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzFonctionEntreprise RuzDeTable(const TXiFonctionEntreprise*);

}  // namespace calvane
