#pragma once

// The stored form of the table "CONTRAINTEMATIERECLASSE": pairings of two
// subjects of a class that the timetable must respect.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContrainteMatiereClasse, (),
                      (Ident, IdentClasse, IdentMatiere1, IdentMatiere2, Incompatibilite, MaxHeures,
                       GenreSuccessionImposee))

class TRuzContrainteMatiereClasse
    : public TRuzXiMrvType<TXiContrainteMatiereClasse, TypeRuzContrainteMatiereClasse> {
  CALVANE_CLASSE(TRuzContrainteMatiereClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzContrainteMatiereClasse& ARuz,
                      TypeContrainteMatiereClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeContrainteMatiereClasse& AArticle,
                      TypeRuzContrainteMatiereClasse& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzContrainteMatiereClasse RuzDeTable(const TXiContrainteMatiereClasse*);

}  // namespace calvane
