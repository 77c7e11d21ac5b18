#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"

#include <algorithm>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProgressionProfesseur::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProprietairesDeProgression(
    uint32_t ANumeroProgression) const {
  std::vector<uint32_t> professeurs;
  for (const uint32_t numero : ListeNumeros()) {
    const TypeRelationProgressionProfesseur& relation = Donnees(numero);
    if (relation.NumeroProgression == ANumeroProgression && relation.Proprietaire)
      professeurs.push_back(relation.NumeroProfesseur);
  }
  std::ranges::sort(professeurs);
  return professeurs;
}

void EnregistrerTableMrv_RelationProgressionProfesseur(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProgressionProfesseur>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProgressionProfesseur>(TableDeBase<TXiProfesseur>(ABase));
  });
}

}  // namespace calvane
