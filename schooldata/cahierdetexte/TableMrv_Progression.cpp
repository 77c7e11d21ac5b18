/*
 * Finds progressions by subject, by level or by both, each time through an index whose leading
 * fields are the ones asked for. Every progression must name a subject and a level, and the
 * subject may not be the empty one.
 */
#include "schooldata/cahierdetexte/TableMrv_Progression.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiProgression::TXiProgression(TXiMatiere& AMatieres, TXiNiveau& ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux) {
  FIndexTitre = CreerIndex(false, {"Titre", "NumeroNiveau", "NumeroMatiere"});
  // This index serves two lookups: one leading field for a level, two for a level and a subject.
  // EstPublic comes last only to sort, false before true.
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau", "NumeroMatiere", "EstPublic"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere", "EstPublic"});
}

void TXiProgression::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

void TXiProgression::DeclarerValeursInterdites() {
  // MatiereVide gives 0 when there is no empty subject, and then there is no row to forbid.
  if (FMatieres.MatiereVide() != 0)
    DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
}

std::vector<uint32_t> TXiProgression::ProgressionsDeMatiere(uint32_t AMatiere) {
  TypeProgression cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProgression::ProgressionsDeNiveau(uint32_t ANiveau) {
  TypeProgression cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProgression::ProgressionsDeNiveauEtMatiere(uint32_t ANiveau,
                                                                    uint32_t AMatiere) {
  TypeProgression cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroMatiere = AMatiere;
  // Both leading fields are compared, which leaves EstPublic to order the result, non-public
  // progressions first.
  return FIndexNiveau->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiProgression> TXiProgression::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiProgression>(TableDeBase<TXiMatiere>(ABase),
                                      TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
