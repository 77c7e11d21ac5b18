#pragma once

// The stored form of the links of digital textbooks, both from 23.0.0.0: their
// licence holders ("RELATIONIMANUELPROPRIETAIRE") and the classes and groups
// they are given to ("RELATIONIMANUELRESSOURCE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t IdentIManuel = 0;
  TypeGenreProprietaireIManuel GenreProprietaire = PIM_Professeur;
  uint32_t IdentProprietaire = 0;
  std::string CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationIManuelProprietaire, (),
                      (Ident, IdentIManuel, GenreProprietaire, IdentProprietaire, CleActivation,
                       Statut, DateFinValidite))

// The owner's kind is not range-checked: the table the base associates with
// it is used, and a kind with none gives "Table inexistante".
class TRuzRelationIManuelProprietaire
    : public TRuzXiMrvType<TXiRelationIManuelProprietaire, TypeRuzRelationIManuelProprietaire> {
  CALVANE_CLASSE(TRuzRelationIManuelProprietaire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationIManuelProprietaire& ARuz,
                      TypeRelationIManuelProprietaire& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationIManuelProprietaire& AArticle,
                      TypeRuzRelationIManuelProprietaire& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TypeRuzRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t IdentIManuel = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t IdentRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationIManuelRessource, (),
                      (Ident, IdentIManuel, GenreRessource, IdentRessource))

// Only groups and classes receive textbooks; any other kind gives no
// resource and "Ressource inexistante".
class TRuzRelationIManuelRessource
    : public TRuzXiMrvType<TXiRelationIManuelRessource, TypeRuzRelationIManuelRessource> {
  CALVANE_CLASSE(TRuzRelationIManuelRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationIManuelRessource& ARuz,
                      TypeRelationIManuelRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationIManuelRessource& AArticle,
                      TypeRuzRelationIManuelRessource& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the texts of the two tables.
void EnregistrerRuzTableMrv_RelationsIManuel();

TRuzRelationIManuelProprietaire RuzDeTable(const TXiRelationIManuelProprietaire*);

TRuzRelationIManuelRessource RuzDeTable(const TXiRelationIManuelRessource*);

}  // namespace calvane
