#pragma once

// The stored forms of the tables "SOUSMATIERE" and "SURMATIERE": the
// sub-subjects of a subject and the groupings of subjects shown on reports.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSousMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentMatiereMere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousMatiere, (), (Ident, Libelle, IdentMatiereMere))

struct TypeRuzSurMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSurMatiere, (), (Ident, Libelle))

class TRuzSousMatiere : public TRuzXiMrvType<TXiSousMatiere, TypeRuzSousMatiere> {
  CALVANE_CLASSE(TRuzSousMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSousMatiere& ARuz, TypeSousMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSousMatiere& AArticle, TypeRuzSousMatiere& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzSurMatiere : public TRuzXiMrvType<TXiSurMatiere, TypeRuzSurMatiere> {
  CALVANE_CLASSE(TRuzSurMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSurMatiere& ARuz, TypeSurMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSurMatiere& AArticle, TypeRuzSurMatiere& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSousMatiere {
  static constexpr const char* kNomTable = "SOUSMATIERE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TInstanciateurSurMatiere {
  static constexpr const char* kNomTable = "SURMATIERE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
