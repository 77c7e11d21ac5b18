/*
 * Declares the staff functions and the rule that protects the predefined ones. Two separate things
 * mark a function: OrigineCreation decides whether the filtered index holds it, while membership
 * of FFonctionsPredefinies decides whether it can be changed or deleted. Setting an origin
 * therefore does not protect a row; AjouterFonctionPredefinie has to be called with its number.
 */
#pragma once

// Functions a member of the teaching staff holds; the predefined ones stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Values follow the order of the list, from 0 for OCFP_Utilisateur to 6. Inserting an entry in the
// middle would shift those after it.
enum TypeOrigineCreationFonctionProf : uint8_t {
  OCFP_Utilisateur,
  OCFP_Pre_Enseignement,
  OCFP_Pre_Direction,
  OCFP_Pre_Surveillant,
  OCFP_Pre_Education,
  OCFP_Pre_Documentation,
  OCFP_Pre_AssistEtr
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement,
                    OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education,
                    OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

struct TypeFonctionProf {
  uint32_t Ident = 0;
  // A function counts as made by the user unless another origin is set.
  TypeOrigineCreationFonctionProf OrigineCreation = OCFP_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeFonctionProf, (), (Ident, OrigineCreation, Libelle))

class TXiFonctionProf : public TXiMrv<TypeFonctionProf> {
  CALVANE_CLASSE(TXiFonctionProf, TXiMrv<TypeFonctionProf>)

 public:
  TXiFonctionProf();

  // Keeps each predefined origin unique while users may add as many functions as they like. Two
  // rows with OCFP_Utilisateur are both left out of the index; two with OCFP_Pre_Direction would
  // clash.
  int32_t PredicatIndex(const TypeFonctionProf& AFonction) const {
    return AFonction.OrigineCreation == OCFP_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // Answers from the set alone, so a number that was never added counts as modifiable, whatever
  // its origin.
  bool ArticleModifiable(uint32_t ANumero) override {
    return !FFonctionsPredefinies.Contains(ANumero);
  }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return !FFonctionsPredefinies.Contains(ANumero);
  }
  void AjouterFonctionPredefinie(uint32_t ANumero) { FFonctionsPredefinies.Add(ANumero); }

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  // Finds predefined functions only, since the filter leaves user rows out.
  TIndex* IndexOrigine() const { return FIndexOrigine; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  // Follows the table's transactions and is emptied with it.
  TEnsembleNumerosArticles FFonctionsPredefinies{*this};
};

}  // namespace calvane
