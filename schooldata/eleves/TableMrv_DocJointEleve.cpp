#include "schooldata/eleves/TableMrv_DocJointEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDocJointEleve::TXiDocJointEleve(TXiEleve& AEleves, TXiFichierExterne& AFichiers)
    : FEleves(AEleves), FFichiers(AFichiers) {
  FIndexEleve = CreerIndex(false, {"NumeroEleve"});
}

void TXiDocJointEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("LienExterne.NumeroFichierExterne", &FFichiers, true);
  DeclarerReferencementParGenre<TypeGenreProprietaireDocJointEleve>(
      false, true, "GenreProprietaire", "NumeroProprietaire");
}

std::vector<uint32_t> TXiDocJointEleve::DocumentsDEleve(uint32_t AEleve) {
  TypeDocJointEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_DocJointEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDocJointEleve>([](TBaseXi& ABase) {
    return CreerPossede<TXiDocJointEleve>(TableDeBase<TXiEleve>(ABase),
                                          TableDeBase<TXiFichierExterne>(ABase));
  });
}

}  // namespace calvane
