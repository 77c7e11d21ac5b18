#pragma once

// The follow-up entries of each internship: what was done, when, where,
// by whom, and which letter or SMS went out.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;
class TXiLieuDossier;
class TXiMaitreDeStage;
class TXiObjetDossier;
class TXiSMSType;
class TXiStage;

struct TypeSuiviStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroObjetDossier = 0;
  TDateTime Date = 0;
  uint32_t NumeroLieuDossier = 0;
  std::string Commentaire;
  // A letter template; all bits set is a free letter.
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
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
  static std::unique_ptr<TXiSuiviStage> CreerDansBase(TBaseXi& ABase);
  TXiSuiviStage(TXiStage& AStages, TXiObjetDossier& AObjetDossiers, TXiLieuDossier& ALieuxDossier,
                TXiSMSType& ASMSTypes, TXiMaitreDeStage& AMaitresDeStage);

  void DeclarerReferencements() override;
  // Written by the administration, published on the web.
  void InitialiserNouvelArticle(TypeSuiviStage& AArticle) const override;

  // The internship's events, by date.
  std::vector<uint32_t> SuivisDeStage(uint32_t AStage);
  std::vector<uint32_t> SuivisDObjetDossier(uint32_t AObjet);
  std::vector<uint32_t> SuivisDeLieuDossier(uint32_t ALieu);
  std::vector<uint32_t> SuivisDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> SuivisDeSMSType(uint32_t ASMSType);
  std::vector<uint32_t> SuivisDeMaitreDeStage(uint32_t AMaitre);
  // The events entered by that author.
  std::vector<uint32_t> SuivisDIndividu(TypeGenreIndividuAuteur AGenre, uint32_t AIndividu);

 private:
  TXiStage& FStages;
  TXiObjetDossier& FObjetDossiers;
  TXiLieuDossier& FLieuxDossier;
  TXiSMSType& FSMSTypes;
  TXiMaitreDeStage& FMaitresDeStage;
  TIndex* FIndexStage;
  TIndex* FIndexLettreType;
  TIndex* FIndexLieuDossier;
  TIndex* FIndexMaitreDeStage;
  TIndex* FIndexObjetDossier;
  TIndex* FIndexIndividu;
  TIndex* FIndexSMSType;
};

}  // namespace calvane
