#pragma once

// The stored form of the table "NATURESANCTION" and the reader of bases
// below 22, whose origins and kinds were numbered otherwise.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

enum TypeOrigineCreationNatureSanctionAvant22 : uint8_t {
  OCNS_UtilisateurAvant22,
  OCNS_Pre_AvertissementAvant22,
  OCNS_Pre_BlameAvant22,
  OCNS_Pre_ExclusionTemporaireAvant22,
  OCNS_Pre_ExclusionDefinitiveAvant22,
  OCNS_Pre_ExclusionInternatAvant22,
  OCNS_Pre_ExclusionDPAvant22
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNatureSanctionAvant22, OCNS_UtilisateurAvant22,
                    OCNS_Pre_AvertissementAvant22, OCNS_Pre_BlameAvant22,
                    OCNS_Pre_ExclusionTemporaireAvant22, OCNS_Pre_ExclusionDefinitiveAvant22,
                    OCNS_Pre_ExclusionInternatAvant22, OCNS_Pre_ExclusionDPAvant22)

enum TypeGenreSanctionAvant22 : uint8_t {
  GS_AvertissementAvant22,
  GS_BlameAvant22,
  GS_ExclusionTemporaireAvant22,
  GS_ExclusionDefinitiveAvant22,
  GS_Autre_ExclusionAvant22,
  GS_ExclusionInternatAvant22,
  GS_ExclusionDPAvant22,
  GS_Autre_SanctionAvant22
};
BOOST_DESCRIBE_ENUM(TypeGenreSanctionAvant22, GS_AvertissementAvant22, GS_BlameAvant22,
                    GS_ExclusionTemporaireAvant22, GS_ExclusionDefinitiveAvant22,
                    GS_Autre_ExclusionAvant22, GS_ExclusionInternatAvant22, GS_ExclusionDPAvant22,
                    GS_Autre_SanctionAvant22)

struct TypeRuzNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation =
      TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  std::string Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNatureSanction, (),
                      (Ident, OrigineCreation, Libelle, GenreSanction, IdentLettreType,
                       IdentSMSType))

struct TypeRuzNatureSanctionMrvAvant22_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanctionAvant22 OrigineCreation = OCNS_UtilisateurAvant22;
  std::string Libelle;
  TypeGenreSanctionAvant22 GenreSanction = GS_AvertissementAvant22;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNatureSanctionMrvAvant22_0_0, (),
                      (Ident, OrigineCreation, Libelle, GenreSanction, IdentLettreType,
                       IdentSMSType))

class TRuzNatureSanction : public TRuzXiMrvType<TXiNatureSanction, TypeRuzNatureSanction> {
  CALVANE_CLASSE(TRuzNatureSanction, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzNatureSanction& ARuz, TypeNatureSanction& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeNatureSanction& AArticle, TypeRuzNatureSanction& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzNatureSanctionMrvAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiNatureSanction, TypeRuzNatureSanctionMrvAvant22_0_0> {
  CALVANE_CLASSE(TRuzNatureSanctionMrvAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzNatureSanctionMrvAvant22_0_0& ARuz, TypeNatureSanction& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The eight predefined sanctions; with creation forbidden nothing is looked
// for by label, created or adopted.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNatureSanction(TXiNatureSanction& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiNatureSanction& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiNatureSanction*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_NatureSanction();

}  // namespace calvane
