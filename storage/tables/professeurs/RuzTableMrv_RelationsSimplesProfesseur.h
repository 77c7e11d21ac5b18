#pragma once

// The stored forms of three small teacher links: "RELATIONPROFSINCOMPATIBLES"
// (teachers never together), "RELATIONPROFAHE" (hours of additional duties)
// and "RELATIONREMPLACANTMATIERE" (subjects a substitute can take). Every
// reference is required; no older format.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationProfsIncompatibles {
  uint32_t Ident = 0;
  uint32_t IdentProf1 = 0;
  uint32_t IdentProf2 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfsIncompatibles, (), (Ident, IdentProf1, IdentProf2))

struct TypeRuzRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t IdentAHE = 0;
  uint32_t IdentProfesseur = 0;
  TypeDuree DureeAHE;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfAHE, (), (Ident, IdentAHE, IdentProfesseur, DureeAHE))

struct TypeRuzRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRemplacant = 0;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRemplacantMatiere, (), (Ident, IdentRemplacant, IdentMatiere))

class TRuzRelationProfsIncompatibles
    : public TRuzXiMrvType<TXiRelationProfsIncompatibles, TypeRuzRelationProfsIncompatibles> {
  CALVANE_CLASSE(TRuzRelationProfsIncompatibles, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationProfsIncompatibles& ARuz,
                      TypeRelationProfsIncompatibles& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfsIncompatibles& AArticle,
                      TypeRuzRelationProfsIncompatibles& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRelationProfAHE : public TRuzXiMrvType<TXiRelationProfAHE, TypeRuzRelationProfAHE> {
  CALVANE_CLASSE(TRuzRelationProfAHE, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationProfAHE& ARuz, TypeRelationProfAHE& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfAHE& AArticle, TypeRuzRelationProfAHE& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzRelationRemplacantMatiere
    : public TRuzXiMrvType<TXiRelationRemplacantMatiere, TypeRuzRelationRemplacantMatiere> {
  CALVANE_CLASSE(TRuzRelationRemplacantMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationRemplacantMatiere& ARuz,
                      TypeRelationRemplacantMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationRemplacantMatiere& AArticle,
                      TypeRuzRelationRemplacantMatiere& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationProfsIncompatibles RuzDeTable(const TXiRelationProfsIncompatibles*);

TRuzRelationProfAHE RuzDeTable(const TXiRelationProfAHE*);

TRuzRelationRemplacantMatiere RuzDeTable(const TXiRelationRemplacantMatiere*);

}  // namespace calvane
