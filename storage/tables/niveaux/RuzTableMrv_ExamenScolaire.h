#pragma once

// The stored form of the exam series ("EXAMENSCOLAIRE"): from 24 the row as
// it stands, before it the reader of bases whose origins named the old diploma
// series; and the four predefined series.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

enum TypeOrigineCreationExamenScolaireAvant24 : uint8_t {
  OCES_Avant24_Utilisateur,
  OCES_Avant24_Pre_BrevetSCLV2_LATIN,
  OCES_Avant24_Pre_BrevetSCLV2_GREC,
  OCES_Avant24_Pre_BrevetSCLV2_LANGUE,
  OCES_Avant24_Pre_BrevetSCDPRO_LV2,
  OCES_Avant24_Pre_BrevetSCDPRO_LANGUE,
  OCES_Avant24_Pre_BrevetSP_LV1,
  OCES_Avant24_Pre_BrevetSP_SCP,
  OCES_Avant24_Pre_BrevetSPA,
  OCES_Avant24_Pre_BrevetST,
  OCES_Avant24_Pre_BrevetSTA,
  OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION,
  OCES_Avant24_Pre_BrevetSCDPRO_SANSOPTION,
  OCES_Avant24_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  OCES_Avant24_Pre_BrevetSCDPRO_LATIN,
  OCES_Avant24_Pre_BrevetSCDPRO_GREC,
  OCES_Avant24_Pre_BrevetSPDPRO_LV1,
  OCES_Avant24_Pre_BrevetSPDPRO_SCP,
  OCES_Avant24_Pre_BrevetSTDPRO,
  OCES_Avant24_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
  OCES_Avant24_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationExamenScolaireAvant24, OCES_Avant24_Utilisateur,
                    OCES_Avant24_Pre_BrevetSCLV2_LATIN, OCES_Avant24_Pre_BrevetSCLV2_GREC,
                    OCES_Avant24_Pre_BrevetSCLV2_LANGUE, OCES_Avant24_Pre_BrevetSCDPRO_LV2,
                    OCES_Avant24_Pre_BrevetSCDPRO_LANGUE, OCES_Avant24_Pre_BrevetSP_LV1,
                    OCES_Avant24_Pre_BrevetSP_SCP, OCES_Avant24_Pre_BrevetSPA,
                    OCES_Avant24_Pre_BrevetST, OCES_Avant24_Pre_BrevetSTA,
                    OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION,
                    OCES_Avant24_Pre_BrevetSCDPRO_SANSOPTION,
                    OCES_Avant24_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
                    OCES_Avant24_Pre_BrevetSCDPRO_LATIN, OCES_Avant24_Pre_BrevetSCDPRO_GREC,
                    OCES_Avant24_Pre_BrevetSPDPRO_LV1, OCES_Avant24_Pre_BrevetSPDPRO_SCP,
                    OCES_Avant24_Pre_BrevetSTDPRO, OCES_Avant24_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
                    OCES_Avant24_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS)

// The series of today that an old diploma series became; the others are
// users' series now.
TypeOrigineCreationExamenScolaire OrigineExamenAvant24(uint8_t AOrigineStockee);

struct TypeRuzExamenScolaireAvant24_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaireAvant24 OrigineCreation = OCES_Avant24_Utilisateur;
  std::string Abreviation;
  std::string LibelleCourt;
  std::string LibelleLong;
  std::string LibelleOption;
};
BOOST_DESCRIBE_STRUCT(TypeRuzExamenScolaireAvant24_0_0, (),
                      (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption))

class TRuzExamenScolaireAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiExamenScolaire, TypeRuzExamenScolaireAvant24_0_0> {
  CALVANE_CLASSE(TRuzExamenScolaireAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzExamenScolaireAvant24_0_0& ARuz, TypeExamenScolaire& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Ensures the four predefined series: a row of the origin, else a user's
// series of the same abbreviation and long label (which takes the origin),
// else a new row; with creation forbidden nothing is created nor changed.
// The changes go through ABase's exam service when the base lists one, else
// to the table itself; both are recorded.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxExamenScolaire(TXiExamenScolaire& ATable,
                                                       const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiExamenScolaire& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiExamenScolaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_ExamenScolaire();

}  // namespace calvane
