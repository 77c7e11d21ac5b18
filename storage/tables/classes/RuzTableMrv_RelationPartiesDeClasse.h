#pragma once

// The stored form of the table "RELATIONPARTIESDECLASSE" and the reader of
// bases before 24.0.0.0, which derives the compulsory flag from the parts'
// partitions and drops the links that the pupils' memberships made.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationPartiesDeClasse {
  uint32_t Ident = 0;
  uint32_t IdentPartie1 = 0;
  uint32_t IdentPartie2 = 0;
  bool Obligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPartiesDeClasse, (),
                      (Ident, IdentPartie1, IdentPartie2, Obligatoire))

struct TypeRuzRelationPartiesDeClasseAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentPartie1 = 0;
  uint32_t IdentPartie2 = 0;
  bool Obligatoire = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPartiesDeClasseAvant2400, (),
                      (Ident, IdentPartie1, IdentPartie2, Obligatoire, CreationManuelle))

class TRuzRelationPartiesDeClasse
    : public TRuzXiMrvType<TXiRelationPartiesDeClasse, TypeRuzRelationPartiesDeClasse> {
  CALVANE_CLASSE(TRuzRelationPartiesDeClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationPartiesDeClasse& ARuz,
                      TypeRelationPartiesDeClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationPartiesDeClasse& AArticle,
                      TypeRuzRelationPartiesDeClasse& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRelationPartiesDeClasseAvant2400
    : public TRuzXiMrvTypeAncien<TXiRelationPartiesDeClasse,
                                 TypeRuzRelationPartiesDeClasseAvant2400> {
  CALVANE_CLASSE(TRuzRelationPartiesDeClasseAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationPartiesDeClasseAvant2400& ARuz,
                      TypeRelationPartiesDeClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationPartiesDeClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the class-part links' stored table.
void EnregistrerRuzTableMrv_RelationPartiesDeClasse();

}  // namespace calvane
