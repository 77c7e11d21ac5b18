/*
 * Stores right precisions and answers lookups through indexes that hold the same five fields in
 * different orders. An exact question fills the whole key; a list question fills the leading pair
 * of an index and reads the rows that share it. CreerDansBase gathers the tables from a base, and
 * the constructor keeps them and creates the indexes the lookups use.
 */
#include "schooldata/droits/TableMrv_PrecisionDroit.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {

TXiPrecisionDroit::TXiPrecisionDroit(TXiAutorisationProfesseur& AProfils,
                                     TXiCopieGroupeUtilisateur& AGroupes,
                                     TXiCopieUtilisateur& AUtilisateurs, TXiCours& ACours,
                                     TXiProfesseur& AProfesseurs, TXiSalle& ASalles)
    : FProfils(AProfils),
      FGroupes(AGroupes),
      FUtilisateurs(AUtilisateurs),
      FCours(ACours),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  // Unique on all five fields: one right for one beneficiary on one object is stored once. The
  // object leads, so this index also serves the lists by object.
  FIndexSur =
      CreerIndex(true, {"Sur.Genre", "Sur.NumeroSur", "Pour.Genre", "Pour.NumeroPour", "Genre"});
  FIndexPour =
      CreerIndex(false, {"Pour.Genre", "Pour.NumeroPour", "Genre", "Sur.Genre", "Sur.NumeroSur"});
  FIndexDroit =
      CreerIndex(false, {"Genre", "Pour.Genre", "Pour.NumeroPour", "Sur.Genre", "Sur.NumeroSur"});
}

// A number has a meaning only with its kind: 7 is a course under GPDS_Cours and a room under
// GPDS_Salle, so both fields are declared together.
void TXiPrecisionDroit::DeclarerReferencements() {
  DeclarerReferencementParGenre<TypeGenrePrecisionDroitPour>(false, false, "Pour.Genre",
                                                             "Pour.NumeroPour");
  DeclarerReferencementParGenre<TypeGenrePrecisionDroitSur>(false, false, "Sur.Genre",
                                                            "Sur.NumeroSur");
}

uint32_t TXiPrecisionDroit::PrecisionDroit(TypeGenrePrecisionDroitSur AGenreSur,
                                           uint32_t ANumeroSur,
                                           TypeGenrePrecisionDroitPour AGenrePour,
                                           uint32_t ANumeroPour, TypeGenrePrecisionDroit ADroit) {
  // Ident stays 0, as it is not a field of the index searched.
  TypePrecisionDroit cle;
  cle.Sur = {AGenreSur, ANumeroSur};
  cle.Pour = {AGenrePour, ANumeroPour};
  cle.Genre = ADroit;
  return FIndexSur->ChercherNumero(cle);
}

std::vector<uint32_t> TXiPrecisionDroit::PrecisionsDuBeneficiaire(
    uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour) {
  TypePrecisionDroit cle;
  cle.Pour = {AGenrePour, ANumeroPour};
  // The 2 limits the match to the beneficiary's kind and number; the defaults left in the other
  // key fields do not narrow the list.
  return FIndexPour->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::PrecisionsDeLObjet(uint32_t ANumeroSur,
                                                            TypeGenrePrecisionDroitSur AGenreSur) {
  TypePrecisionDroit cle;
  cle.Sur = {AGenreSur, ANumeroSur};
  return FIndexSur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::PrecisionsDeLObjetPourDroit(
    TypeGenrePrecisionDroit ADroit, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur) {
  std::vector<uint32_t> precisions;
  // The right is the last field of the unique index, behind the beneficiary, so it cannot extend
  // the two-field prefix and is filtered here; the index order is kept.
  for (uint32_t numero : PrecisionsDeLObjet(ANumeroSur, AGenreSur))
    if (Donnees(numero).Genre == ADroit) precisions.push_back(numero);
  return precisions;
}

std::unique_ptr<TXiPrecisionDroit> TXiPrecisionDroit::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPrecisionDroit>(
      TableDeBase<TXiAutorisationProfesseur>(ABase), TableDeBase<TXiCopieGroupeUtilisateur>(ABase),
      TableDeBase<TXiCopieUtilisateur>(ABase), TableDeBase<TXiCours>(ABase),
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiSalle>(ABase));
}

}  // namespace calvane
