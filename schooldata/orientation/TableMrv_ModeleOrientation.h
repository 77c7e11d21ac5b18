#pragma once

// The layouts of the class orientation statistics: for each of the eighteen
// columns of the grid its rank, whether it is shown and its width for each
// size of display.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "shared/ecran/TaillesColonne.h"

namespace calvane {

enum TypeOrigineCreationModeleOrientation : uint8_t {
  OCMO_Utilisateur,
  OCMO_Pre_Standard,
  OCMO_Pre_CSP,
  OCMO_Pre_Secteur,
  OCMO_Pre_EtablissementOrigine,
  OCMO_Pre_FillesGarcons
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationModeleOrientation, OCMO_Utilisateur, OCMO_Pre_Standard,
                    OCMO_Pre_CSP, OCMO_Pre_Secteur, OCMO_Pre_EtablissementOrigine,
                    OCMO_Pre_FillesGarcons)

enum TypeColonneStatOrientationClasse : uint8_t {
  ColStatOrientationClasseNiveau,
  ColStatOrientationClasseClasse,
  ColStatOrientationClasseNature,
  ColStatOrientationClasseOrientation,
  ColStatOrientationClasseSpecialite,
  ColStatOrientationClasseEleve,
  ColStatOrientationClasseSexe,
  ColStatOrientationClasseEtablissementOrigine,
  ColStatOrientationClasseZone,
  ColStatOrientationClasseSecteurDActivite,
  ColStatOrientationClasseCSP,
  ColStatOrientationClasseOptions,
  ColStatOrientationClasseCycle,
  ColStatOrientationClasseEtablissement,
  ColStatOrientationClasseOrigine,
  ColStatOrientationClasseReponseCE,
  ColStatOrientationClasseCommentaireCE,
  ColStatOrientationClasseReponseParent
};

inline constexpr size_t kNombreColonnesStatOrientation = ColStatOrientationClasseReponseParent + 1;

using TypeTableauRangColonnesOrientation = std::array<uint32_t, kNombreColonnesStatOrientation>;
using TypeTableauVisibliteColonnesOrientation = std::array<bool, kNombreColonnesStatOrientation>;
using TypeLargeursColonneOrientation = std::array<int32_t, kNombreTaillesColonne>;
using TypeTableauLargeurColonnesOrientation =
    std::array<TypeLargeursColonneOrientation, kNombreColonnesStatOrientation>;

struct TypeModeleOrientation {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  std::string Libelle;
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
BOOST_DESCRIBE_STRUCT(TypeModeleOrientation, (),
                      (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))

// The widths a column gets by default, per size of display.
const TypeLargeursColonneOrientation& LargeursParDefautColonneOrientation(size_t AColonne);

class TXiModeleOrientation : public TXiMrv<TypeModeleOrientation> {
  CALVANE_CLASSE(TXiModeleOrientation, TXiMrv<TypeModeleOrientation>)

 public:
  TXiModeleOrientation();

  // Ranks 1 to 18 in column order, every column shown, the default widths.
  void InitialiserNouvelArticle(TypeModeleOrientation& AModele) const override;
  // Only the models of a user may change or go.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // The predefined model of that origin; 0 for a user origin or when none.
  uint32_t ModeleDOrigine(TypeOrigineCreationModeleOrientation AOrigine);
  // 0 when no model has that label.
  uint32_t ModeleDeLibelle(const std::string& ALibelle);

 private:
  int32_t PredicatOrigineModeleOrientation(const TypeModeleOrientation& AModele) const;

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
