#pragma once

// The natures of punishments: exclusion from a course, detention, community
// work, extra homework and the school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiLettreType;
class TXiSMSType;

enum TypeOrigineCreationNaturePunition : uint8_t {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours,
                    OCNP_Pre_Retenue, OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)

enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
BOOST_DESCRIBE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)

struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  std::string Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Programmable = false;
};
BOOST_DESCRIBE_STRUCT(TypeNaturePunition, (),
                      (Ident, OrigineCreation, Libelle, GenrePunition, NumeroLettreType,
                       NumeroSMSType, Programmable))

using TypeSetGenrePunition = TEnsemble<TypeGenrePunition>;

class TXiNaturePunition : public TXiMrv<TypeNaturePunition> {
  CALVANE_CLASSE(TXiNaturePunition, TXiMrv<TypeNaturePunition>)

 public:
  static std::unique_ptr<TXiNaturePunition> CreerDansBase(TBaseXi& ABase);
  // Keeps the templates for its whole life.
  TXiNaturePunition(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeNaturePunition& AArticle) const override;
  // The four natures every base holds can be neither changed nor deleted.
  bool ArticleModifiable(uint32_t ANature) override;
  bool ArticleSupprimable(uint32_t ANature) override;

  static bool EstPredefinie(TypeOrigineCreationNaturePunition AOrigine) {
    return AOrigine >= OCNP_Pre_ExclusionCours && AOrigine <= OCNP_Pre_DevoirsSupp;
  }
  // The predefined nature of that origin; 0 for a user origin or when missing.
  uint32_t NatureDOrigine(TypeOrigineCreationNaturePunition AOrigine);
  uint32_t GetNatureExclusionCours() { return NatureDOrigine(OCNP_Pre_ExclusionCours); }

  // GP_Autre for a missing nature.
  TypeGenrePunition GenrePunition(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).GenrePunition : GP_Autre;
  }
  // GP_ExclusionCours for a missing nature (the neutral row's genre).
  TypeGenrePunition GenreDeNature(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).GenrePunition : GP_ExclusionCours;
  }
  bool EstDeGenre(uint32_t ANature, TypeGenrePunition AGenre) const {
    return ArticleExiste(ANature) && Donnees(ANature).GenrePunition == AGenre;
  }
  // Punishments of this nature may be scheduled in sessions; false when missing.
  bool EstProgrammable(uint32_t ANature) const {
    return ArticleExiste(ANature) && Donnees(ANature).Programmable;
  }
  uint32_t NumeroLettreType(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).NumeroLettreType : 0;
  }
  uint32_t NumeroSMSType(uint32_t ANature) const {
    return ArticleExiste(ANature) ? Donnees(ANature).NumeroSMSType : 0;
  }
  // Empty when missing; a predefined nature has a short label of its own.
  std::string Libelle(uint32_t ANature, bool ACourt) const;

  // By label.
  std::vector<uint32_t> NaturesDeGenre(TypeGenrePunition AGenre);
  // In increasing number.
  std::vector<uint32_t> NaturesDeGenres(TypeSetGenrePunition AGenres);
  std::vector<uint32_t> NaturesProgrammables(bool AProgrammable) const;
  std::vector<uint32_t> NaturesDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> NaturesDeSMSType(uint32_t ASMSType);

 private:
  int32_t PredicatIndexOrigine(const TypeNaturePunition& ANature) const;

  TXiLettreType& FLettresTypes;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexGenre;
  TIndex* FIndexOrigine;
  TIndex* FIndexLettreType;
  TIndex* FIndexSMSType;
};

// The short labels of the predefined natures.
void EnregistrerChainesNaturePunition();

}  // namespace calvane
