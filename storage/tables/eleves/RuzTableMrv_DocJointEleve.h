#pragma once

// The stored form of the table "DOCJOINTELEVE", the documents attached to a
// pupil; the owner is found in the table of its kind.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/fichiers/RuzLienExterne.h"

namespace calvane {

struct TypeRuzDocJointEleve {
  uint32_t Ident = 0;
  TypeRuzLienExterne LienExterne;
  uint32_t IdentEleve = 0;
  TypeGenreProprietaireDocJointEleve GenreProprietaire = GPDJE_Administratif;
  uint32_t IdentProprietaire = 0;
  TDateTime DateCreation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDocJointEleve, (),
                      (Ident, LienExterne, IdentEleve, GenreProprietaire, IdentProprietaire,
                       DateCreation))

class TRuzDocJointEleve : public TRuzXiMrvType<TXiDocJointEleve, TypeRuzDocJointEleve> {
  CALVANE_CLASSE(TRuzDocJointEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDocJointEleve& ARuz, TypeDocJointEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDocJointEleve& AArticle, TypeRuzDocJointEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzDocJointEleve RuzDeTable(const TXiDocJointEleve*);

// Declares the resource texts of the pupil documents.
void EnregistrerRuzTableMrv_DocJointEleve();

}  // namespace calvane
