#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDocumentJoint::TXiDocumentJoint(TXiProfesseur& AProfesseurs, TXiFichierExterne& AFichiers)
    : FProfesseurs(AProfesseurs), FFichiers(AFichiers) {
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiDocumentJoint::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("LienExterne.NumeroFichierExterne", &FFichiers, true);
}

void EnregistrerTableMrv_DocumentJoint(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDocumentJoint>([](TBaseXi& ABase) {
    return CreerPossede<TXiDocumentJoint>(TableDeBase<TXiProfesseur>(ABase),
                                          TableDeBase<TXiFichierExterne>(ABase));
  });
}

}  // namespace calvane
