#include "schooldata/entreprises/TableMrv_Entreprise.h"

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEntreprise::TXiEntreprise(TXiCoordonnees& ACoordonnees, TXiCompagnieAssurance& ACompagnies)
    : FCoordonnees(ACoordonnees), FCompagnies(ACompagnies) {}

void TXiEntreprise::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroCompagnieAssurance", &FCompagnies, true);
}

void EnregistrerTableMrv_Entreprise(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiEntreprise>([](TBaseXi& ABase) {
    return CreerPossede<TXiEntreprise>(TableDeBase<TXiCoordonnees>(ABase),
                                       TableDeBase<TXiCompagnieAssurance>(ABase));
  });
}

}  // namespace calvane
