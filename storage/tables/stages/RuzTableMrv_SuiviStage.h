#pragma once

// The stored form of the table "SUIVISTAGE". The author is a staff member
// or a teacher, by kind; before 23 no web publication was stored, before 22
// no author, and a free letter was not kept.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSuiviStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date = 0;
  uint32_t IdentLieuDossier = 0;
  std::string Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSuiviStage, (),
                      (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                       IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu,
                       IdentIndividu, PublicationWeb))

class TRuzSuiviStage : public TRuzXiMrvType<TXiSuiviStage, TypeRuzSuiviStage> {
  CALVANE_CLASSE(TRuzSuiviStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSuiviStage& ARuz, TypeSuiviStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSuiviStage& AArticle, TypeRuzSuiviStage& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TypeRuzSuiviStageMrvAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date = 0;
  uint32_t IdentLieuDossier = 0;
  std::string Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSuiviStageMrvAvant23_0_0, (),
                      (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                       IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu,
                       IdentIndividu))

// Before 23: no web publication.
class TRuzSuiviStageMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiSuiviStage, TypeRuzSuiviStageMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzSuiviStageMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSuiviStageMrvAvant23_0_0& ARuz, TypeSuiviStage& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

struct TypeRuzSuiviStageMrvAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentObjetDossier = 0;
  TDateTime Date = 0;
  uint32_t IdentLieuDossier = 0;
  std::string Commentaire;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  uint32_t IdentMaitreDeStage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSuiviStageMrvAvant22_0_0, (),
                      (Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
                       IdentLettreType, IdentSMSType, IdentMaitreDeStage))

// Before 22: no author; a free letter is replaced by its comment.
class TRuzSuiviStageMrvAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiSuiviStage, TypeRuzSuiviStageMrvAvant22_0_0> {
  CALVANE_CLASSE(TRuzSuiviStageMrvAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzSuiviStageMrvAvant22_0_0& ARuz, TypeSuiviStage& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The letter ident of a free letter, kept as it stands both ways.
inline constexpr uint32_t kLettreLibreSuiviStage = 0xFFFFFFFF;

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiSuiviStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the follow-up entries.
void EnregistrerRuzTableMrv_SuiviStage();

}  // namespace calvane
