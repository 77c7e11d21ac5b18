#pragma once

// Groups: sets of pupils taught together that are not a class, defined by
// their components (classes and class parts). A group has two unique names,
// one for the timetabling product and one for this product. One predefined
// empty group stands for no group and stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/valeurs/TypeGenreNotation.h"

namespace calvane {

enum TypeOrigineCreationGroupe : uint8_t {
  OCGr_Utilisateur,
  OCGr_Vide,
  OCGr_Hist_ConservationNotesCV
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationGroupe, OCGr_Utilisateur, OCGr_Vide,
                    OCGr_Hist_ConservationNotesCV)

// The longest name this product gives a group.
inline constexpr size_t kLongueurMaxNomCalvane = 20;

struct TypeGroupe {
  uint32_t Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = OCGr_Utilisateur;
  std::string NomZAV;
  std::string NomCALVANE;
  bool CreeDansZAV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroContrat = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t NumeroGroupeGEP = 0;
  std::string NomGroupeGEP;
  bool EstExtrait = false;
  bool Visible = false;
  bool MAJAutoDepuisZAV = false;
};
BOOST_DESCRIBE_STRUCT(TypeGroupe, (),
                      (Ident, OrigineCreation, NomZAV, NomCALVANE, CreeDansZAV, Effectif,
                       CreeParRepartition, NumeroNiveau, NumeroContrat, GenreNotation,
                       NumeroGroupeGEP, NomGroupeGEP, EstExtrait, Visible, MAJAutoDepuisZAV))

class TXiGroupe : public TXiMrv<TypeGroupe> {
  CALVANE_CLASSE(TXiGroupe, TXiMrv<TypeGroupe>)

 public:
  static std::unique_ptr<TXiGroupe> CreerDansBase(TBaseXi& ABase);
  // ANotationParDefaut reads the grading block's default rhythm.
  TXiGroupe(std::function<TypeGenreNotation()> ANotationParDefaut, TLiensTablesExterieures ALiens,
            TXiGroupeGEP& AGroupesGEP, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeGroupe& AArticle) const override;
  int32_t PredicatOrigine(const TypeGroupe& AGroupe) const {
    return AGroupe.OrigineCreation == OCGr_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroGroupeVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroGroupeVide; }
  void Vider() override {
    TXiMrv<TypeGroupe>::Vider();
    NumeroGroupeVide = 0;
  }
  void Assigner(const TXiGroupe& AAutre) { NumeroGroupeVide = AAutre.NumeroGroupeVide; }

  uint32_t GroupeDeNomZav(const std::string& ANom);
  uint32_t GroupeDeNomCalvane(const std::string& ANom);
  uint32_t GroupePredefini(TypeOrigineCreationGroupe AOrigine);
  std::vector<uint32_t> GroupesDeContrat(uint32_t ANumero);
  std::vector<uint32_t> GroupesDeGroupeGEP(uint32_t ANumero);
  std::vector<uint32_t> GroupesDeNiveau(uint32_t ANumero);
  std::vector<uint32_t> GroupesParNom();
  // The group at that position (from 1) of the index by name; 0 outside it.
  uint32_t GroupeDeRangParNom(int32_t ARang) { return FIndexNomCALVANE->NumeroParRang(ARang); }
  // 1-based position in the order of the names; 0 for a missing group.
  int32_t RangParNom(uint32_t ANumero) { return FIndexNomCALVANE->RangDeNumero(ANumero); }
  std::string Nom(uint32_t ANumero, bool ANomZav) const;
  TypeGenreNotation GenreNotation(uint32_t ANumero) const;
  uint32_t NumeroNiveau(uint32_t ANumero) const;
  uint32_t NumeroGroupeGEP(uint32_t ANumero) const;
  bool EstCreeParRepartition(uint32_t ANumero) const;
  bool EstMAJAutoDepuisZav(uint32_t ANumero) const;
  // A name of at most 20 characters that no group but AGroupe holds: the base
  // name, then marks and pad characters in front of it. Raises Exception,
  // naming the base name, when every candidate is held.
  std::string NomCalvaneUnique(std::string_view ANomBase, uint32_t AGroupe);
  // The base name with as many "_" in front as no group but AGroupe holds it.
  std::string NomZavUnique(std::string_view ANomBase, uint32_t AGroupe);

  // The placeholder group that links to a group may never name.
  uint32_t GroupeBidon() const { return NumeroGroupeVide; }

  // Set by the loading layer; 0 before and after Vider.
  uint32_t NumeroGroupeVide = 0;

 private:
  std::vector<uint32_t> Liste(TIndex* AIndex, uint32_t TypeGroupe::*AChamp, uint32_t AValeur);

  std::function<TypeGenreNotation()> FNotationParDefaut;
  TLiensTablesExterieures FLiens;
  TXiGroupeGEP& FGroupesGEP;
  TXiNiveau& FNiveaux;
  TIndex* FIndexNomZAV;
  TIndex* FIndexNomCALVANE;
  TIndex* FIndexOrigine;
  TIndex* FIndexExtraitZAV;
  TIndex* FIndexAffichage;
  TIndex* FIndexGroupeGEP;
  TIndex* FIndexContrat;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
