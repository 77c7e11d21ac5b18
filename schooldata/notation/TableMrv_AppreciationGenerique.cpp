#include "schooldata/notation/TableMrv_AppreciationGenerique.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAppreciationGenerique::TXiAppreciationGenerique(TXiClientServeur_* AFamilles,
                                                   TXiProfesseur& AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs) {
  FIndexCle = CreerIndex(true, {"NumeroFamilleGenerique", "NumeroProfesseur", "Libelle"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiAppreciationGenerique::DeclarerReferencements() {
  if (FFamilles) DeclarerReferencement("NumeroFamilleGenerique", FFamilles, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

void EnregistrerTableMrv_AppreciationGenerique(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAppreciationGenerique>([](TBaseXi& ABase) {
    TXiClientServeur_* familles = nullptr;
    for (int32_t i = 0; i < ABase.NombreTables() && !familles; ++i) {
      TXiClientServeur_* table = ABase.GetTableFromIndex(i);
      if (table && table->Classe().Nom == "TXiFamilleGenerique") familles = table;
    }
    return CreerPossede<TXiAppreciationGenerique>(familles, TableDeBase<TXiProfesseur>(ABase));
  });
}

}  // namespace calvane
