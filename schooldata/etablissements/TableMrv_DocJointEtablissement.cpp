#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDocJointEtablissement::TXiDocJointEtablissement(TXiFichierExterne& AFichiers)
    : FFichiers(AFichiers) {
  CreerIndex(true, {"LienExterne.LibellePublie"});
  CreerIndex(false, {"LienExterne.NumeroFichierExterne"});
}

void TXiDocJointEtablissement::DeclarerReferencements() {
  DeclarerReferencement("LienExterne.NumeroFichierExterne", &FFichiers, true);
}

std::unique_ptr<TXiDocJointEtablissement> TXiDocJointEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDocJointEtablissement>(TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
