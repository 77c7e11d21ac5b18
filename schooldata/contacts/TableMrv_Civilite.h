#pragma once

// Civilities, the titles written before a name; four of them are built in.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationCivilite : uint8_t {
  OCC_Utilisateur,
  OCC_Pre_Monsieur,
  OCC_Pre_Mademoiselle,
  OCC_Pre_Madame,
  OCC_Pre_MonsieurMadame
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationCivilite, OCC_Utilisateur, OCC_Pre_Monsieur,
                    OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame)

struct TypeCivilite {
  uint32_t Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation = OCC_Utilisateur;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeCivilite, (), (Ident, OrigineCreation, Nom))

class TXiCivilite : public TXiMrv<TypeCivilite> {
  CALVANE_CLASSE(TXiCivilite, TXiMrv<TypeCivilite>)

 public:
  TXiCivilite();

  // One row per predefined origin; the users' civilities are left out.
  int32_t PredicatIndexOrigine(const TypeCivilite& ACivilite) const;

  bool ArticleModifiable(uint32_t ANumero) override {
    return !FArticlesParDefaut.Contains(ANumero);
  }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return !FArticlesParDefaut.Contains(ANumero);
  }

  uint32_t CiviliteDeNom(const std::string& ANom);
  std::string NomDeCivilite(uint32_t ACivilite) const;
  // Marks a built-in civility, which the services may then neither change nor delete.
  void AjouterArticleParDefaut(uint32_t ACivilite) { FArticlesParDefaut.Add(ACivilite); }
  bool EstArticleParDefaut(uint32_t ACivilite) const {
    return FArticlesParDefaut.Contains(ACivilite);
  }

  TIndex* IndexNom() const { return FIndexNom; }
  TIndex* IndexOrigine() const { return FIndexOrigine; }

 private:
  TIndex* FIndexNom;
  TIndex* FIndexOrigine;
  // Follows the table: emptied with it, rolled back with it.
  TEnsembleNumerosArticles FArticlesParDefaut{*this};
};

}  // namespace calvane
