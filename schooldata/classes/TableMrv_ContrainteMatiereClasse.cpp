/*
 * Stores the rows that bind two subjects of a class by a kind of constraint, and finds them by
 * class, by subject or by the full combination. The constructor builds four indexes, and each
 * lookup fills the key fields of a blank row and says how many leading fields of the index count.
 * TrouverContrainte is the exact search, and the symmetric search reuses it with the subjects
 * exchanged.
 */
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ReunionNumeros.h"

namespace calvane {

TXiContrainteMatiereClasse::TXiContrainteMatiereClasse(TXiClasse& AClasses, TXiMatiere& AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  // The kind is in the unique key, so one pair of subjects may carry several constraints in a
  // class, but each kind once. Subjects (10, 20) and (20, 10) are different keys here.
  FIndexUnique =
      CreerIndex(true, {"NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "Incompatibilite"});
  FIndexMatiere1 = CreerIndex(false, {"NumeroMatiere1", "NumeroMatiere2", "NumeroClasse"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse", "NumeroMatiere2", "Incompatibilite"});
  FIndexMatiere2 = CreerIndex(false, {"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse::DeclarerValeursInterdites() {
  // 0 is skipped because NumeroClasse 0 is a legal value meaning every class.
  if (FClasses.NumeroClasseVide != 0)
    DeclarerValeurInterdite("NumeroClasse", FClasses.NumeroClasseVide);
  if (FMatieres.MatiereVide() != 0) {
    DeclarerValeurInterdite("NumeroMatiere1", FMatieres.MatiereVide());
    DeclarerValeurInterdite("NumeroMatiere2", FMatieres.MatiereVide());
  }
}

void TXiContrainteMatiereClasse::InitialiserNouvelArticle(
    TypeContrainteMatiereClasse& AArticle) const {
  AArticle = TypeContrainteMatiereClasse{};
  // The struct's own default is MemeDemiJournee, so without this line a new row would already
  // state a half-day constraint.
  AArticle.Incompatibilite = Rien;
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeMatiere1(uint32_t ANumeroMatiere) {
  TypeContrainteMatiereClasse cle;
  cle.NumeroMatiere1 = ANumeroMatiere;
  return FIndexMatiere1->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeMatiere2(uint32_t ANumeroMatiere) {
  TypeContrainteMatiereClasse cle;
  cle.NumeroMatiere2 = ANumeroMatiere;
  return FIndexMatiere2->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeMatiere(uint32_t ANumeroMatiere) {
  // With rows 3 and 7 naming the subject first and 5 and 7 naming it second, the result is 3, 5,
  // 7.
  return ReunionNumeros(ContraintesDeMatiere1(ANumeroMatiere),
                        ContraintesDeMatiere2(ANumeroMatiere));
}

uint32_t TXiContrainteMatiereClasse::TrouverContrainte(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroMatiere1,
                                                       uint32_t ANumeroMatiere2,
                                                       TypeIncompatibiliteMatiereClasse AGenre) {
  TypeContrainteMatiereClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  cle.NumeroMatiere1 = ANumeroMatiere1;
  cle.NumeroMatiere2 = ANumeroMatiere2;
  cle.Incompatibilite = AGenre;
  return FIndexUnique->ChercherNumero(cle, 4);
}

uint32_t TXiContrainteMatiereClasse::TrouverContrainteSymetrique(
    const TypeContrainteMatiereClasse& AContrainte) {
  // Exchanging equal subjects gives the same key, so the search would return the row itself.
  if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2) return 0;
  switch (AContrainte.Incompatibilite) {
    case SuccessionInterdite:
    case OrdreHebdo:
    case SuccessionImposee:
      return 0;
    default:
      return TrouverContrainte(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2,
                               AContrainte.NumeroMatiere1, AContrainte.Incompatibilite);
  }
}

void TXiContrainteMatiereClasse::DeclarerReferencements() {
  // This is the one reference declared with true, and the one that may be 0.
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroMatiere1", &FMatieres, false);
  DeclarerReferencement("NumeroMatiere2", &FMatieres, false);
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeClasse(uint32_t ANumeroClasse) {
  TypeContrainteMatiereClasse cle;
  cle.NumeroClasse = ANumeroClasse;
  // Matches the exact number only: rows stored under class 0 also apply to the class but need a
  // separate call with 0.
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiContrainteMatiereClasse> TXiContrainteMatiereClasse::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiContrainteMatiereClasse>(TableDeBase<TXiClasse>(ABase),
                                                  TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
