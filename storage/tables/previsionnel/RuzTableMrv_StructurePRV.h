#pragma once

// The stored form of the table "STRUCTUREPRV": forecast structures.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSousMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  TypeModaliteDElection Modalite = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStructurePRV, (),
                      (Ident, IdentNiveau, IdentMatiere, IdentSousMatiere, IdentDiscipline,
                       IdentPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes,
                       GenreDuree, Modalite))

class TRuzStructurePRV : public TRuzXiMrvType<TXiStructurePRV, TypeRuzStructurePRV> {
  CALVANE_CLASSE(TRuzStructurePRV, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzStructurePRV& ARuz, TypeStructurePRV& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeStructurePRV& AArticle, TypeRuzStructurePRV& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzStructurePRV RuzDeTable(const TXiStructurePRV*);

}  // namespace calvane
