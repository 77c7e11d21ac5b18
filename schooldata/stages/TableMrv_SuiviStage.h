#pragma once

// The follow-up entries of each internship: what was done, when, where,
// by whom, and which letter or SMS went out.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiStage;
class TXiObjetDossier;

struct TypeSuiviStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroObjetDossier = 0;
  TDateTime Date = 0;
  // A row of the school-life place table, which this program does not hold yet.
  uint32_t NumeroLieuDossier = 0;
  std::string Commentaire;
  // A letter template; all bits set is a free letter.
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  // A row of the internship tutor table, which this program does not hold yet.
  uint32_t NumeroMaitreDeStage = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  // The author's row in the table of its kind.
  uint32_t NumeroIndividu = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeSuiviStage, (),
                      (Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
                       NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage, GenreIndividu,
                       NumeroIndividu, PublicationWeb))

class TXiSuiviStage : public TXiMrv<TypeSuiviStage> {
  CALVANE_CLASSE(TXiSuiviStage, TXiMrv<TypeSuiviStage>)

 public:
  TXiSuiviStage(TXiStage& AStages, TXiObjetDossier& AObjetDossiers)
      : FStages(AStages), FObjetDossiers(AObjetDossiers) {}

  void DeclarerReferencements() override;
  // Written by the administration, published on the web.
  void InitialiserNouvelArticle(TypeSuiviStage& AArticle) const override;

 private:
  TXiStage& FStages;
  TXiObjetDossier& FObjetDossiers;
};

void EnregistrerTableMrv_SuiviStage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
