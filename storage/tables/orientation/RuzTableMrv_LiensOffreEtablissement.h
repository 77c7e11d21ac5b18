#pragma once

// The stored forms of the establishments' offer: options of specialities,
// and the establishments offering them, orientations and specialities; the
// orientations open after each level. A deletion converts nothing.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentOption = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSpecialiteOption, (), (Ident, IdentSpecialite, IdentOption))

class TRuzRelationSpecialiteOption
    : public TRuzXiMrvType<TXiRelationSpecialiteOption, TypeRuzRelationSpecialiteOption> {
  CALVANE_CLASSE(TRuzRelationSpecialiteOption, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSpecialiteOption& ARuz,
                      TypeRelationSpecialiteOption& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSpecialiteOption& AArticle,
                      TypeRuzRelationSpecialiteOption& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationSpecialiteOption {
  static constexpr const char* kNomTable = "RELATIONSPECIALITEOPTION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzRelationOptionEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentRelationSpecialiteOption = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOptionEtablissement, (),
                      (Ident, IdentRelationSpecialiteOption, IdentEtablissement))

class TRuzRelationOptionEtablissement
    : public TRuzXiMrvType<TXiRelationOptionEtablissement, TypeRuzRelationOptionEtablissement> {
  CALVANE_CLASSE(TRuzRelationOptionEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationOptionEtablissement& ARuz,
                      TypeRelationOptionEtablissement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationOptionEtablissement& AArticle,
                      TypeRuzRelationOptionEtablissement& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationOptionEtablissement {
  static constexpr const char* kNomTable = "RELATIONOPTIONETABLISSEMENT";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOrientationEtablissement, (),
                      (Ident, IdentOrientation, IdentEtablissement))

class TRuzRelationOrientationEtablissement
    : public TRuzXiMrvType<TXiRelationOrientationEtablissement,
                           TypeRuzRelationOrientationEtablissement> {
  CALVANE_CLASSE(TRuzRelationOrientationEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationOrientationEtablissement& ARuz,
                      TypeRelationOrientationEtablissement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationOrientationEtablissement& AArticle,
                      TypeRuzRelationOrientationEtablissement& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationOrientationEtablissement {
  static constexpr const char* kNomTable = "RELATIONORIENTATIONETABLISSEMENT";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentNature = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOrientationNiveau, (),
                      (Ident, IdentNiveau, IdentOrientation, IdentNature))

class TRuzRelationOrientationNiveau
    : public TRuzXiMrvType<TXiRelationOrientationNiveau, TypeRuzRelationOrientationNiveau> {
  CALVANE_CLASSE(TRuzRelationOrientationNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationOrientationNiveau& ARuz,
                      TypeRelationOrientationNiveau& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationOrientationNiveau& AArticle,
                      TypeRuzRelationOrientationNiveau& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationOrientationNiveau {
  static constexpr const char* kNomTable = "RELATIONORIENTATIONNIVEAU";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TypeRuzRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSpecialiteEtablissement, (),
                      (Ident, IdentSpecialite, IdentEtablissement))

class TRuzRelationSpecialiteEtablissement
    : public TRuzXiMrvType<TXiRelationSpecialiteEtablissement,
                           TypeRuzRelationSpecialiteEtablissement> {
  CALVANE_CLASSE(TRuzRelationSpecialiteEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSpecialiteEtablissement& ARuz,
                      TypeRelationSpecialiteEtablissement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSpecialiteEtablissement& AArticle,
                      TypeRuzRelationSpecialiteEtablissement& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationSpecialiteEtablissement {
  static constexpr const char* kNomTable = "RELATIONSPECIALITEETABLISSEMENT";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
