/*
 * Defines the row of the table, an identifier and a label, and the table class that hands out its
 * index by label.
 */
#pragma once

// Reasons why a family does not pay the mutual's contribution.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRaisonNonCotisationMutuelle, (), (Ident, Libelle))

class TXiRaisonNonCotisationMutuelle : public TXiMrv<TypeRaisonNonCotisationMutuelle> {
  CALVANE_CLASSE(TXiRaisonNonCotisationMutuelle, TXiMrv<TypeRaisonNonCotisationMutuelle>)

 public:
  TXiRaisonNonCotisationMutuelle();
  TIndex* IndexLibelle() const { return FIndexLibelle; }

 private:
  // Set by the constructor only; it has no initial value of its own.
  TIndex* FIndexLibelle;
};

}  // namespace calvane
