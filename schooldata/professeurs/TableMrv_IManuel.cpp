#include "schooldata/professeurs/TableMrv_IManuel.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiIManuel::TXiIManuel(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiIManuel::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::vector<uint32_t> TXiIManuel::ManuelsDeProfesseur(uint32_t ANumeroProfesseur) {
  TypeIManuel cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

bool TXiIManuel::ProfesseurAvecManuelActif(uint32_t ANumeroProfesseur) {
  for (uint32_t numero : ManuelsDeProfesseur(ANumeroProfesseur))
    if (Donnees(numero).Statut != 4) return true;
  return false;
}

std::unique_ptr<TXiIManuel> TXiIManuel::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiIManuel>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
