/*
 * Declares the function record and its table, in which the genre drives the permission questions
 * and the origin tells predefined rows from user rows. The origin alone locks nothing: a row can
 * be changed and deleted until ProtegerFonction has been called for it, and Vider drops that
 * protection.
 */
#pragma once

// The functions a staff member can hold; the five predefined ones stay as
// they are once protected.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Scoped: OCFP_Utilisateur is also a teacher-function origin.
enum class TypeOrigineCreationFonctionPersonnel : uint8_t {
  OCFP_Utilisateur,
  OCFP_Professeur,
  OCFP_AssistanteSociale,
  OCFP_Proviseur,
  OCFP_Surveillant,
  OCFP_CPE
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationFonctionPersonnel, OCFP_Utilisateur, OCFP_Professeur,
                    OCFP_AssistanteSociale, OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)

enum TypeGenreFonctionPersonnel : uint8_t {
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Administratif,
  FP_Encadrement,
  FP_Autre
};
// Boost.Describe sees just the enumerators listed here, so a new one must be added to both lists.
BOOST_DESCRIBE_ENUM(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire,
                    FP_Administratif, FP_Encadrement, FP_Autre)

struct TypeFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation =
      TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  std::string Nom;
  // A bare record has no genre, whereas a row prepared by InitialiserNouvelArticle starts with
  // FP_Autre.
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
BOOST_DESCRIBE_STRUCT(TypeFonctionPersonnel, (), (Ident, OrigineCreation, Nom, GenreFonction))

class TXiFonctionPersonnel : public TXiMrv<TypeFonctionPersonnel> {
  CALVANE_CLASSE(TXiFonctionPersonnel, TXiMrv<TypeFonctionPersonnel>)

 public:
  TXiFonctionPersonnel();

  // User rows stay out of the origin index because many of them share that origin. The other
  // origins are indexed in unique mode, so OCFP_CPE, for example, is meant for a single row.
  int32_t PredicatIndex(const TypeFonctionPersonnel& AFonction) const {
    return AFonction.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur
               ? modeNonIndexe
               : modeUnique;
  }
  void InitialiserNouvelArticle(TypeFonctionPersonnel& AArticle) const override;
  // Looks at the protected set alone, so a number without a row also counts as modifiable.
  bool ArticleModifiable(uint32_t ANumero) override { return !FProtegees.Contains(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProtegees.Contains(ANumero); }
  void Vider() override;
  // Carries neither the protected functions nor the teacher function.
  void Assigner(const TXiFonctionPersonnel&) {}

  // A live row only; the predefined teacher function becomes FonctionProfesseur.
  void ProtegerFonction(uint32_t ANumero);
  // Gives 0 until a row of origin OCFP_Professeur has been protected, and again after Vider.
  uint32_t FonctionProfesseur() const { return FFonctionProfesseur; }

  uint32_t FonctionDeNom(const std::string& ANom);
  std::string Nom(uint32_t ANumero) const;
  TypeGenreFonctionPersonnel GenreFonction(uint32_t ANumero) const;
  bool EstFonctionDirection(uint32_t ANumero) const {
    return GenreFonction(ANumero) == FP_Direction;
  }
  bool PeutRecevoirInfosParent(uint32_t ANumero) const;

 private:
  TIndex* FIndexNom;
  TIndex* FIndexOrigine;
  TypeEnsembleCardinal FProtegees;
  uint32_t FFonctionProfesseur = 0;
};

}  // namespace calvane
