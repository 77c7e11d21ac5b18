#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClasseMEF::TXiRelationClasseMEF(TXiClasse& AClasses, TXiMEF& AMEFs)
    : FClasses(AClasses), FMEFs(AMEFs) {
  FIndexClasse = CreerIndex(true, {"NumeroClasse", "NumeroMEF"});
  FIndexMEF = CreerIndex(false, {"NumeroMEF", "NumeroClasse"});
}

void TXiRelationClasseMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroMEF", &FMEFs, false);
}

void TXiRelationClasseMEF::DeclarerValeursInterdites() {
  if (FClasses.NumeroClasseVide != 0)
    DeclarerValeurInterdite("NumeroClasse", FClasses.NumeroClasseVide);
}

std::vector<uint32_t> TXiRelationClasseMEF::RelationsDeClasse(uint32_t AClasse) {
  TypeRelationClasseMEF cle;
  cle.NumeroClasse = AClasse;
  return FIndexClasse->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClasseMEF::RelationsDeMEF(uint32_t AMEF) {
  TypeRelationClasseMEF cle;
  cle.NumeroMEF = AMEF;
  return FIndexMEF->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationClasseMEF> TXiRelationClasseMEF::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationClasseMEF>(TableDeBase<TXiClasse>(ABase),
                                            TableDeBase<TXiMEF>(ABase));
}

}  // namespace calvane
