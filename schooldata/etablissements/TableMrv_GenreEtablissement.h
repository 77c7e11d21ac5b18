#pragma once

// Kinds of establishment: the empty kind, two predefined ones and the user's.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationGenreEtablissement : uint8_t {
  OCGE_Utilisateur,
  OCGE_Vide,
  OCGE_Pre_College,
  OCGE_Pre_Lycee
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide,
                    OCGE_Pre_College, OCGE_Pre_Lycee)

struct TypeGenreEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationGenreEtablissement OrigineCreation = OCGE_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeGenreEtablissement, (), (Ident, OrigineCreation, Libelle))

class TXiGenreEtablissement : public TXiMrv<TypeGenreEtablissement> {
  CALVANE_CLASSE(TXiGenreEtablissement, TXiMrv<TypeGenreEtablissement>)

 public:
  TXiGenreEtablissement();

  int32_t PredicatIndex(const TypeGenreEtablissement& AGenre) const;
  bool ArticleModifiable(uint32_t ANumero) override { return !EstGenrePredefini(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstGenrePredefini(ANumero); }
  void Vider() override;
  void Assigner(const TXiGenreEtablissement& AAutre) { FGenreVide = AAutre.FGenreVide; }

  // A live row of a predefined origin (the empty kind included).
  bool EstGenrePredefini(uint32_t ANumero) const;

  uint32_t GenreVide() const { return FGenreVide; }
  void SetGenreVide(uint32_t ANumero) { FGenreVide = ANumero; }

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  TIndex* IndexOrigine() const { return FIndexOrigine; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  uint32_t FGenreVide = 0;
};

}  // namespace calvane
