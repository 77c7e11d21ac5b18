#pragma once

// Levels (sixth grade to final year, special levels, the not-designated
// level, or ones the user made), with the settings of the families'
// orientation requests at each level. Ten kinds of level are designated by
// the base's initial rows; class names are matched against them.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationNiveau : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_6EME,
  OCN_Pre_5EME,
  OCN_Pre_4EME,
  OCN_Pre_3EME,
  OCN_Pre_2ND,
  OCN_Pre_1ERE,
  OCN_Pre_TERMINALE,
  OCN_Pre_ULIS,
  OCN_Pre_CAP1,
  OCN_Pre_CAP2,
  OCN_Util_NonDesigne
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME,
                    OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE,
                    OCN_Pre_ULIS, OCN_Pre_CAP1, OCN_Pre_CAP2, OCN_Util_NonDesigne)

enum TypeEtape : uint8_t { Etape1, Etape2 };

// Sets, one bit per option.
enum TypeOptionDemandeFamille : uint8_t {
  ODF_AvecSpecialite,
  ODF_AvecOptions,
  ODF_AvecEtablissementDAccueil,
  ODF_AvecCommentaireFamille,
  ODF_AvecAvisConseil,
  ODF_AvecCommentaireCE
};
enum TypeOptionDecisionOrientation : uint8_t {
  ODO_None,
  ODO_AvecSpecialite,
  ODO_AvecOptions,
  ODO_AvecEtablissementDAcceuil,
  ODO_AvecCommentaireConseil,
  ODO_AvecZone,
  ODO_AvecReponseParents
};
using TypeOptionsDemandeFamille = uint8_t;
using TypeOptionsDecisionOrientation = uint8_t;

// The labels the class services and the class-name match use.
inline constexpr std::string_view kLibelleNiveauNonDesigne = "Non désigné";
inline constexpr std::string_view kNomUlis = "ULIS";

struct TypeNiveau {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation = OCN_Utilisateur;
  std::string Libelle;
  std::string TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille[2] = {};  // by TypeEtape
  TypeOptionsDecisionOrientation OptionsDecisionOrientation[2] = {};
  int32_t NombreMaxDemandeFamille[2] = {};
};
BOOST_DESCRIBE_STRUCT(TypeNiveau, (),
                      (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                       OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

class TXiNiveau : public TXiMrv<TypeNiveau> {
  CALVANE_CLASSE(TXiNiveau, TXiMrv<TypeNiveau>)

 public:
  static constexpr int kNombreGenres = 10;

  TXiNiveau();

  int32_t PredicatIndex(const TypeNiveau& ANiveau) const {
    return ANiveau.OrigineCreation == OCN_Utilisateur ? modeNonIndexe : modeUnique;
  }
  void InitialiserNouvelArticle(TypeNiveau& AArticle) const override;
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  void Vider() override;
  void Assigner(const TXiNiveau& AAutre) { FNiveauxDesignes = AAutre.FNiveauxDesignes; }

  uint32_t NiveauDeLibelle(const std::string& ALibelle);
  uint32_t NiveauDeLibelleRenseigne(const std::string& ALibelle);
  uint32_t NiveauSansLibelle() { return NiveauDeLibelle({}); }
  uint32_t ChercherParLibelle(const std::string& ALibelle, bool ATolerant);
  uint32_t NiveauDOrigine(TypeOrigineCreationNiveau AOrigine);
  uint32_t Niveau6eme() { return NiveauDOrigine(OCN_Pre_6EME); }
  uint32_t Niveau5eme() { return NiveauDOrigine(OCN_Pre_5EME); }
  uint32_t Niveau4eme() { return NiveauDOrigine(OCN_Pre_4EME); }
  uint32_t Niveau3eme() { return NiveauDOrigine(OCN_Pre_3EME); }
  uint32_t Niveau2nde() { return NiveauDOrigine(OCN_Pre_2ND); }
  uint32_t Niveau1ere() { return NiveauDOrigine(OCN_Pre_1ERE); }
  uint32_t NiveauTerminale() { return NiveauDOrigine(OCN_Pre_TERMINALE); }
  uint32_t NiveauNonDesigne() { return NiveauDOrigine(OCN_Util_NonDesigne); }
  // 0: fourth grade; 1: third grade; anything else: none.
  uint32_t NiveauBrevet(uint8_t AAnnee);
  bool EstNiveauCollege(uint32_t ANumero);
  bool EstNiveauLycee(uint32_t ANumero);
  bool EstNiveau1ere(uint32_t ANumero);
  bool EstNiveauTerminale(uint32_t ANumero);

  // AGenre 1..10 (the predefined origins 6EME..CAP2).
  void DesignerNiveau(int32_t AGenre, uint32_t ANumero);
  int32_t GenreDesigne(uint32_t ANumero) const;
  // The designated level guessed from a class name ("6A", "Seconde 2", "Ulis"...).
  uint32_t NiveauDeNomDeClasse(std::string_view ANomClasse) const;
  int32_t NombreMaxDemandesFamille(uint32_t ANumero, TypeEtape AEtape) const;
  std::string LibelleNiveau(uint32_t ANumero, bool AAvecGenre) const;

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  TIndex* IndexOrdreGenre() const { return FIndexOrdreGenre; }
  TIndex* IndexOrdreLibelle() const { return FIndexOrdreLibelle; }

 private:
  static int32_t ComparerOrdreGenre(const void* ADonnees, const void* AGauche, const void* ADroite,
                                    int32_t ANbChamps);
  static int32_t ComparerOrdreLibelle(const void* ADonnees, const void* AGauche,
                                      const void* ADroite, int32_t ANbChamps);
  uint32_t Designe(int32_t AGenre) const { return FNiveauxDesignes[AGenre - 1]; }
  bool EstNiveauDOrigines(uint32_t ANumero, TypeOrigineCreationNiveau APremiere,
                          TypeOrigineCreationNiveau ADerniere);

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  TIndex* FIndexOrdreGenre;
  TIndex* FIndexOrdreLibelle;
  std::array<uint32_t, kNombreGenres> FNiveauxDesignes{};
};

}  // namespace calvane
