#pragma once

// The stored forms of the tables "CONTENUDECOURS" (lesson contents) and
// "DOSSIERPROGRESSION" (folders of the teachers' progressions).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzContenuDeCours {
  uint32_t Ident = 0;
  uint32_t IdentCategorie = 0;
  std::string Titre;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContenuDeCours, (), (Ident, IdentCategorie, Titre, Libelle))

class TRuzContenuDeCours : public TRuzXiMrvType<TXiContenuDeCours, TypeRuzContenuDeCours> {
  CALVANE_CLASSE(TRuzContenuDeCours, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzContenuDeCours& ARuz, TypeContenuDeCours& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeContenuDeCours& AArticle, TypeRuzContenuDeCours& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TypeRuzDossierProgression {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  std::string Titre;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDossierProgression, (), (Ident, IdentProgression, Titre, Ordre))

// The progression is required; its table is looked up by class in the base.
class TRuzDossierProgression
    : public TRuzXiMrvType<TXiDossierProgression, TypeRuzDossierProgression> {
  CALVANE_CLASSE(TRuzDossierProgression, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDossierProgression& ARuz, TypeDossierProgression& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDossierProgression& AArticle, TypeRuzDossierProgression& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurContenuDeCours {
  static constexpr const char* kNomTable = "CONTENUDECOURS";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

struct TInstanciateurDossierProgression {
  static constexpr const char* kNomTable = "DOSSIERPROGRESSION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
