#pragma once

// The natures of sanctions, from a warning to a definitive exclusion.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiLettreType;
class TXiSMSType;

// Scoped: the support natures use the same prefix.
enum class TypeOrigineCreationNatureSanction : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaireEtablissement,
  OCNS_Pre_ExclusionTemporaireClasse,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP,
  OCNS_Pre_Responsabilisation
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement,
                    OCNS_Pre_Blame, OCNS_Pre_ExclusionTemporaireEtablissement,
                    OCNS_Pre_ExclusionTemporaireClasse, OCNS_Pre_ExclusionDefinitive,
                    OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP, OCNS_Pre_Responsabilisation)

enum TypeGenreSanction : uint8_t {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaireEtablissement,
  GS_ExclusionTemporaireClasse,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction,
  GS_Responsabilisation
};
BOOST_DESCRIBE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame,
                    GS_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireClasse,
                    GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
                    GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)

struct TypeNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation =
      TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  std::string Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNatureSanction, (),
                      (Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType,
                       NumeroSMSType))

class TXiNatureSanction : public TXiMrv<TypeNatureSanction> {
  CALVANE_CLASSE(TXiNatureSanction, TXiMrv<TypeNatureSanction>)

 public:
  static std::unique_ptr<TXiNatureSanction> CreerDansBase(TBaseXi& ABase);
  // Keeps the templates for its whole life.
  TXiNatureSanction(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeNatureSanction& AArticle) const override;
  // The eight natures every base holds can be neither changed nor deleted.
  bool ArticleModifiable(uint32_t ANature) override;
  bool ArticleSupprimable(uint32_t ANature) override;

  static bool EstPredefinie(TypeOrigineCreationNatureSanction AOrigine) {
    return AOrigine >= TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement &&
           AOrigine <= TypeOrigineCreationNatureSanction::OCNS_Pre_Responsabilisation;
  }
  // The predefined nature of that origin; 0 for a user origin or when missing.
  uint32_t NatureDOrigine(TypeOrigineCreationNatureSanction AOrigine);

  // GS_Autre_Sanction for a missing nature.
  TypeGenreSanction GenreSanction(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).GenreSanction : GS_Autre_Sanction;
  }
  bool EstDeGenre(uint32_t ANature, TypeGenreSanction AGenre) const {
    return ArticleExiste(ANature) && Donnees(ANature).GenreSanction == AGenre;
  }
  // Empty when missing; a predefined nature has a short label of its own.
  std::string Libelle(uint32_t ANature, bool ACourt) const;
  std::vector<uint32_t> NaturesDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> NaturesDeSMSType(uint32_t ASMSType);

 private:
  int32_t PredicatIndexOrigine(const TypeNatureSanction& ANature) const;

  TXiLettreType& FLettresTypes;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexOrigine;
  TIndex* FIndexLettreType;
  TIndex* FIndexSMSType;
};

// The short labels of the predefined natures.
void EnregistrerChainesNatureSanction();

}  // namespace calvane
