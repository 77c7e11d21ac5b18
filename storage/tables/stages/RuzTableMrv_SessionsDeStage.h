#pragma once

// The stored forms of internship sessions ("SESSIONDESTAGE"), past years'
// sessions ("SESSIONDESTAGEHISTORIQUE"), internship subjects ("SUJETDESTAGE")
// and head offices of companies ("SIEGESOCIAL"). No older format.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSessionDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentTypeDeStage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionDeStage, (), (Ident, Libelle, IdentTypeDeStage))

class TRuzSessionDeStage : public TRuzXiMrvType<TXiSessionDeStage, TypeRuzSessionDeStage> {
  CALVANE_CLASSE(TRuzSessionDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSessionDeStage& ARuz, TypeSessionDeStage& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSessionDeStage& AArticle, TypeRuzSessionDeStage& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSessionDeStage {
  static constexpr const char* kNomTable = "SESSIONDESTAGE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzSessionDeStageHistorique {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentTypeDeStage = 0;
  int32_t Annee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionDeStageHistorique, (),
                      (Ident, Libelle, IdentTypeDeStage, Annee))

class TRuzSessionDeStageHistorique
    : public TRuzXiMrvType<TXiSessionDeStageHistorique, TypeRuzSessionDeStageHistorique> {
  CALVANE_CLASSE(TRuzSessionDeStageHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSessionDeStageHistorique& ARuz,
                      TypeSessionDeStageHistorique& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSessionDeStageHistorique& AArticle,
                      TypeRuzSessionDeStageHistorique& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSessionDeStageHistorique {
  static constexpr const char* kNomTable = "SESSIONDESTAGEHISTORIQUE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzSujetDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSujetDeStage, (), (Ident, Libelle))

class TRuzSujetDeStage : public TRuzXiMrvType<TXiSujetDeStage, TypeRuzSujetDeStage> {
  CALVANE_CLASSE(TRuzSujetDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSujetDeStage& ARuz, TypeSujetDeStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSujetDeStage& AArticle, TypeRuzSujetDeStage& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSujetDeStage {
  static constexpr const char* kNomTable = "SUJETDESTAGE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzSiegeSocial {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentCoordonnees = 0;
  std::string NoSIRET;
  std::string NoURSSAF;
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSiegeSocial, (),
                      (Ident, Nom, IdentCoordonnees, NoSIRET, NoURSSAF, IdentCompagnieAssurance,
                       PoliceAssurance))

class TRuzSiegeSocial : public TRuzXiMrvType<TXiSiegeSocial, TypeRuzSiegeSocial> {
  CALVANE_CLASSE(TRuzSiegeSocial, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSiegeSocial& ARuz, TypeSiegeSocial& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSiegeSocial& AArticle, TypeRuzSiegeSocial& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSiegeSocial {
  static constexpr const char* kNomTable = "SIEGESOCIAL";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
