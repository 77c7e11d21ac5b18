/*
 * Stores the teaching needs of the forecast and finds them by aligned subject, discipline, wished
 * teacher or proposed teacher. Each list lookup fills one field of a blank row and matches it
 * against the first field of an index; the remaining index fields only set the order of the
 * results. The subject is not stored in the row: it is reached through the aligned-subject row,
 * and a missing step on that path gives 0.
 */
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiProfesseurPrevisionnel::TXiProfesseurPrevisionnel(
    TXiAlignementMatierePrevisionnel& AAlignementsMatiere, TXiProfesseur& AProfesseurs,
    TXiDiscipline& ADisciplines)
    : FAlignementsMatiere(AAlignementsMatiere),
      FProfesseurs(AProfesseurs),
      FDisciplines(ADisciplines) {
  FIndexActifs = CreerIndex(false, {"!Desactive", "NumeroAlignementMatiere"});
  FIndexAlignementMatiere = CreerIndex(false, {"NumeroAlignementMatiere"});
  FIndexSouhaite =
      CreerIndex(false, {"NumeroProfSouhaite", "NumeroProfPropose", "NumeroAlignementMatiere"});
  // Mirrors the index above: the proposed teacher has to lead here, since a one-field match
  // compares the first index field.
  FIndexPropose =
      CreerIndex(false, {"NumeroProfPropose", "NumeroProfSouhaite", "NumeroAlignementMatiere"});
  FIndexDiscipline =
      CreerIndex(false, {"NumeroDiscipline", "NumeroProfSouhaite", "NumeroProfPropose"});
  FIndexEtat = CreerIndex(false, {"EtatService", "EstRattache"});
}

void TXiProfesseurPrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlignementMatiere", &FAlignementsMatiere, true);
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  // Both teacher fields point into the same table, so one need can refer to two teachers or twice
  // to the same one.
  DeclarerReferencement("NumeroProfPropose", &FProfesseurs, true);
  DeclarerReferencement("NumeroProfSouhaite", &FProfesseurs, true);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ProfesseursPrevDAlignementMatiere(
    uint32_t AAlignementMatiere) {
  TypeProfesseurPrevisionnel cle;
  cle.NumeroAlignementMatiere = AAlignementMatiere;
  return FIndexAlignementMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ProfesseursPrevDeDiscipline(uint32_t ADiscipline) {
  TypeProfesseurPrevisionnel cle;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ProfesseursPrevDeProfSouhaite(
    uint32_t AProfesseur) {
  TypeProfesseurPrevisionnel cle;
  cle.NumeroProfSouhaite = AProfesseur;
  return FIndexSouhaite->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ProfesseursPrevDeProfPropose(
    uint32_t AProfesseur) {
  TypeProfesseurPrevisionnel cle;
  cle.NumeroProfPropose = AProfesseur;
  return FIndexPropose->NumerosPourCle(cle, 1);
}

uint32_t TXiProfesseurPrevisionnel::AlignementMatiereDeProfesseurPrev(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroAlignementMatiere : 0;
}

uint32_t TXiProfesseurPrevisionnel::MatiereDeProfesseurPrev(uint32_t ANumero) const {
  const uint32_t alignement = AlignementMatiereDeProfesseurPrev(ANumero);
  // The number is 0 when the need is missing or has no aligned subject; a non-zero number is still
  // checked, as its row may be absent.
  if (alignement == 0 || !FAlignementsMatiere.ArticleExiste(alignement)) return 0;
  return FAlignementsMatiere.Donnees(alignement).NumeroMatiere;
}

// Puts the three result fields back to their initial values; the wished and proposed teachers, the
// duration and Desactive stay as they were. Only the record passed in changes, so a caller working
// on a copy still has to write it back.
void TXiProfesseurPrevisionnel::ReinitialiserRepartition(TypeProfesseurPrevisionnel& AArticle) {
  AArticle.EtatService = NonAttribue;
  AArticle.CauseEchec = ceInconnu;
  AArticle.EstRattache = false;
}

std::unique_ptr<TXiProfesseurPrevisionnel> TXiProfesseurPrevisionnel::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiProfesseurPrevisionnel>(
      TableDeBase<TXiAlignementMatierePrevisionnel>(ABase), TableDeBase<TXiProfesseur>(ABase),
      TableDeBase<TXiDiscipline>(ABase));
}

}  // namespace calvane
