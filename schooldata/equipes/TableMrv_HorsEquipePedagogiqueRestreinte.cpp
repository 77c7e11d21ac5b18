/*
 * Finds the rows that set a teacher apart from a class, starting from either side. The constructor
 * makes one index for each direction; each lookup fills a single field of an otherwise default key
 * and asks the matching index for row numbers. ProfesseursHorsEquipeDeClasse goes one step further
 * and turns those row numbers into teacher numbers.
 */
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiHorsEquipePedagogiqueRestreinte::TXiHorsEquipePedagogiqueRestreinte(TXiClasse& AClasses,
                                                                       TXiProfesseur& AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  // The teacher comes first here, so this index serves a search by teacher alone; a search by
  // class alone needs the second index.
  FIndexProfesseurClasse = CreerIndex(true, {"NumeroProfesseur", "NumeroClasse"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse"});
}

void TXiHorsEquipePedagogiqueRestreinte::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::HorsEquipeDeClasse(
    uint32_t ANumeroClasse) {
  TypeHorsEquipePedagogiqueRestreinte cle;
  cle.NumeroClasse = ANumeroClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::HorsEquipeDeProfesseur(
    uint32_t ANumeroProfesseur) {
  TypeHorsEquipePedagogiqueRestreinte cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  // NumeroClasse stays 0 in the key; the 1 limits the match to the first index field, so rows of
  // the teacher for every class are found.
  return FIndexProfesseurClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::ProfesseursHorsEquipeDeClasse(
    uint32_t ANumeroClasse) {
  std::vector<uint32_t> professeurs;
  // One entry per row found, in the order the index gives.
  for (uint32_t numero : HorsEquipeDeClasse(ANumeroClasse))
    professeurs.push_back(Donnees(numero).NumeroProfesseur);
  return professeurs;
}

std::unique_ptr<TXiHorsEquipePedagogiqueRestreinte>
TXiHorsEquipePedagogiqueRestreinte::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiHorsEquipePedagogiqueRestreinte>(TableDeBase<TXiClasse>(ABase),
                                                          TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
