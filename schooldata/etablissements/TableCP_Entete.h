#pragma once

// Letterheads: the logo and up to five lines of text printed at the top of
// documents; the principal letterhead stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
BOOST_DESCRIBE_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

// Indexed by the line, 1..5 (element 0 is line 1).
inline constexpr size_t kNombreLignesLogo = 5;
using TypeLogoTexte = std::string[kNombreLignesLogo];
using TypeLogoAutorisationTexte = bool[kNombreLignesLogo];
using TypeLogoTaille = uint16_t[kNombreLignesLogo];
using TypeLogoStyle = uint16_t[kNombreLignesLogo];
using TypeLogoCouleur = int32_t[kNombreLignesLogo];
// Indexed by the font, 1..2.
using TypeLogoPolice = std::string[2];

// Not an aggregate: its line arrays are more than the compiler's field count
// of aggregates copes with.
struct TypeEnteteCP {
  TypeEnteteCP() = default;
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;
  uint32_t TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte{};
  TypeLogoPolice Police;
  TypeLogoTaille Height{};
  TypeLogoStyle Style{};
  TypeLogoCouleur Couleur{};
  TypeAlignementTexte AlignementTexte = at_Gauche;
  std::vector<uint8_t> Logo;
};
BOOST_DESCRIBE_STRUCT(TypeEnteteCP, (),
                      (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB,
                       AfficherLeTexte, Proportions, AffichageADroite, AffichageCadre, Texte,
                       AutorisationTexte, Police, Height, Style, Couleur, AlignementTexte, Logo))

class TXiEnteteCP : public TXiMrv<TypeEnteteCP> {
  CALVANE_CLASSE(TXiEnteteCP, TXiMrv<TypeEnteteCP>)

 public:
  TXiEnteteCP();

  int32_t PredicatIndex(const TypeEnteteCP& AEntete) const;
  // Logo 84 by 84 on the right in a frame, five printed lines sized 9, 9, 8, 8, 8.
  void InitialiserNouvelArticle(TypeEnteteCP& AArticle) const override;
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FEntetePrincipal; }
  void Vider() override;
  void Assigner(const TXiEnteteCP& AAutre) { FEntetePrincipal = AAutre.FEntetePrincipal; }

  uint32_t EnteteDeLibelle(const std::string& ALibelle);
  bool AfficheLogo(uint32_t ANumero) const;

  uint32_t EntetePrincipal() const { return FEntetePrincipal; }
  // The letterhead that may not be deleted, which new templates print.
  uint32_t EnteteParDefaut() const { return FEntetePrincipal; }
  void SetEntetePrincipal(uint32_t ANumero) { FEntetePrincipal = ANumero; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  uint32_t FEntetePrincipal = 0;
};

}  // namespace calvane
