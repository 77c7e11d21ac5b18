#pragma once

// The stored form of the table "HORSEQUIPEPEDAGOGIQUERESTREINTE": teachers
// placed outside the restricted teaching team of a class. Bases before 24
// do not store whether the teacher is a substitute.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzHorsEquipePedagogiqueRestreinte {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  bool EstRemplacant = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzHorsEquipePedagogiqueRestreinte, (),
                      (Ident, IdentProfesseur, IdentClasse, EstRemplacant))

struct TypeRuzHorsEquipePedagogiqueRestreinteAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzHorsEquipePedagogiqueRestreinteAvant2400, (),
                      (Ident, IdentProfesseur, IdentClasse))

class TRuzHorsEquipePedagogiqueRestreinte
    : public TRuzXiMrvGenerique<TXiHorsEquipePedagogiqueRestreinte,
                                TypeRuzHorsEquipePedagogiqueRestreinte> {
  CALVANE_CLASSE(TRuzHorsEquipePedagogiqueRestreinte, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzHorsEquipePedagogiqueRestreinteAvant2400
    : public TRuzXiMrvTypeAncien<TXiHorsEquipePedagogiqueRestreinte,
                                 TypeRuzHorsEquipePedagogiqueRestreinteAvant2400> {
  CALVANE_CLASSE(TRuzHorsEquipePedagogiqueRestreinteAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzHorsEquipePedagogiqueRestreinteAvant2400& ARuz,
                      TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiHorsEquipePedagogiqueRestreinte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
