/*
 * Declares the row of a professional domain and its table, which keeps the label index made by its
 * constructor and lends it to callers.
 */
#pragma once

// The professional domains of companies and internships.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDomaineProfessionnel {
  uint32_t Ident = 0;
  std::string Libelle;
};
// A member left out here is invisible to code that walks the row through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeDomaineProfessionnel, (), (Ident, Libelle))

class TXiDomaineProfessionnel : public TXiMrv<TypeDomaineProfessionnel> {
  CALVANE_CLASSE(TXiDomaineProfessionnel, TXiMrv<TypeDomaineProfessionnel>)

 public:
  TXiDomaineProfessionnel();
  TIndex* IndexLibelle() const { return FIndexLibelle; }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
