/*
 * Links teachers to their imported counterparts and finds the counterpart that belongs to a given
 * establishment. Row searches go through two indexes; ProfesseursGEPDeProfesseur turns a teacher's
 * rows into imported teacher numbers, and ProfesseurGEPDEtablissement walks that list, reading the
 * imported teachers' own table.
 */
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfesseurProfesseurGEP::TXiRelationProfesseurProfesseurGEP(
    TXiProfesseur& AProfesseurs, TXiProfesseurGEP& AProfesseurGEPs)
    : FProfesseurs(AProfesseurs), FProfesseurGEPs(AProfesseurGEPs) {
  // Not unique, so several teachers may be linked to the same imported teacher.
  FIndexProfesseurGEP = CreerIndex(false, {"NumeroProfesseurGEP"});
  FIndexProfesseur = CreerIndex(true, {"NumeroProfesseur", "NumeroProfesseurGEP"});
}

void TXiRelationProfesseurProfesseurGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  // This link alone passes true: a row may have no imported teacher and hold 0.
  DeclarerReferencement("NumeroProfesseurGEP", &FProfesseurGEPs, true);
}

uint32_t TXiRelationProfesseurProfesseurGEP::ChercherRelation(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroProfesseurGEP) {
  // The closing {} fills NumeroIndividuGEP, which no index uses.
  return FIndexProfesseur->ChercherNumero({0, ANumeroProfesseur, ANumeroProfesseurGEP, {}}, 2);
}

std::vector<uint32_t> TXiRelationProfesseurProfesseurGEP::NumerosDeProfesseur(
    uint32_t ANumeroProfesseur) {
  return FIndexProfesseur->NumerosPourCle({0, ANumeroProfesseur, 0, {}}, 1);
}

std::vector<uint32_t> TXiRelationProfesseurProfesseurGEP::NumerosDeProfesseurGEP(
    uint32_t ANumeroProfesseurGEP) {
  return FIndexProfesseurGEP->NumerosPourCle({0, 0, ANumeroProfesseurGEP, {}}, 1);
}

std::vector<uint32_t> TXiRelationProfesseurProfesseurGEP::ProfesseursGEPDeProfesseur(
    uint32_t ANumeroProfesseur) {
  // The unique index lists a teacher's rows by imported teacher already.
  std::vector<uint32_t> professeurs;
  // Keeps the zeros of rows without an imported teacher; callers must skip them.
  for (uint32_t numero : NumerosDeProfesseur(ANumeroProfesseur))
    professeurs.push_back(Donnees(numero).NumeroProfesseurGEP);
  return professeurs;
}

uint32_t TXiRelationProfesseurProfesseurGEP::ProfesseurGEPDEtablissement(
    uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementBase) {
  for (uint32_t professeurGEP : ProfesseursGEPDeProfesseur(ANumeroProfesseur)) {
    if (professeurGEP == 0) continue;
    // Checked before the read, and only up to the first match. With 0, 12 and 15 linked and only
    // 15 in the wanted establishment, 0 is skipped, 12 is checked and passed over, and 15 is
    // returned; if 12 were missing, the exception would come before 15 is reached.
    FProfesseurGEPs.VerifierArticleExiste(professeurGEP, false);
    if (FProfesseurGEPs.Donnees(professeurGEP).NumeroEtablissementBase == ANumeroEtablissementBase)
      return professeurGEP;
  }
  return 0;
}

std::unique_ptr<TXiRelationProfesseurProfesseurGEP>
TXiRelationProfesseurProfesseurGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfesseurProfesseurGEP>(TableDeBase<TXiProfesseur>(ABase),
                                                          TableDeBase<TXiProfesseurGEP>(ABase));
}

}  // namespace calvane
