#pragma once

// The stored form of the table "DIVISIONGEP", the divisions of the national
// structure database. A division is written with its contract, which it
// must have.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDivisionGEP {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool Partie = false;
  uint32_t IdentProfPrincipal = 0;
  bool Traite = false;
  std::string ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDivisionGEP, (),
                      (Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite, ANFF,
                       IdentEtablissementBase, IdentContrat))

class TRuzDivisionGEP : public TRuzXiMrvType<TXiDivisionGEP, TypeRuzDivisionGEP> {
  CALVANE_CLASSE(TRuzDivisionGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDivisionGEP& ARuz, TypeDivisionGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDivisionGEP& AArticle, TypeRuzDivisionGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzDivisionGEP RuzDeTable(const TXiDivisionGEP*);

}  // namespace calvane
