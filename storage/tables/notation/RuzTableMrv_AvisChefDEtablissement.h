#pragma once

// The stored form of the head teacher's opinions ("AVISCHEFDETABLISSEMENT"):
// from 24.0.5 the row as it stands, before it the reader of bases that had no
// "Assez favorable"; and the six fixed opinions.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

enum TypeOrigineCreationAvisChefDEtablissement_MrvAvant_24_0_5_0 : uint8_t {
  OCACDE_NonRempli_Avant24_0_5_0,
  OCACDE_TresFavorable_Avant24_0_5_0,
  OCACDE_Favorable_Avant24_0_5_0,
  OCACDE_DoitFaireSesPreuves_Avant24_0_5_0,
  OCACDE_CasSoumisAuJury_Avant24_0_5_0,
  OCACDE_Defavorable_Avant24_0_5_0
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAvisChefDEtablissement_MrvAvant_24_0_5_0,
                    OCACDE_NonRempli_Avant24_0_5_0, OCACDE_TresFavorable_Avant24_0_5_0,
                    OCACDE_Favorable_Avant24_0_5_0, OCACDE_DoitFaireSesPreuves_Avant24_0_5_0,
                    OCACDE_CasSoumisAuJury_Avant24_0_5_0, OCACDE_Defavorable_Avant24_0_5_0)

// Today's origin of an opinion stored before 24.0.5: from the fourth on, one
// further; a value out of the old list is a user's opinion.
TypeOrigineCreationAvisChefDEtablissement OrigineAvisChefAvant24_0_5(uint8_t AOrigineStockee);

struct TypeRuzAvisChefDEtablissementMrvAvant24_0_5_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement_MrvAvant_24_0_5_0 OrigineCreation =
      OCACDE_NonRempli_Avant24_0_5_0;
  std::string Libelle;
  int32_t Ordre = 0;
  bool Actif = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAvisChefDEtablissementMrvAvant24_0_5_0, (),
                      (Ident, OrigineCreation, Libelle, Ordre, Actif))

class TRuzAvisChefDEtablissementAvant24_0_5_0
    : public TRuzXiMrvTypeAncien<TXiAvisChefDEtablissement,
                                 TypeRuzAvisChefDEtablissementMrvAvant24_0_5_0> {
  CALVANE_CLASSE(TRuzAvisChefDEtablissementAvant24_0_5_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzAvisChefDEtablissementMrvAvant24_0_5_0& ARuz,
                      TypeAvisChefDEtablissement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The six fixed opinions: a row of the origin, else a row of its label, else
// a new active row (unless creation is forbidden); each found is recorded as
// fixed. The opinion services are not in this program yet: new rows go to the
// table itself and are recorded.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAvisChefDEtablissement(TXiAvisChefDEtablissement& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" lines.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAvisChefDEtablissement& FTable;
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAvisChefDEtablissement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
