#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationMetaMatiereEleveAvant23::RuzVersArticle(
    const TypeRuzRelationMetaMatiereEleveAvant23& ARuz, TypeRelationMetaMatiereEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMetaMatiere>(), ARuz.IdentMetaMatiere, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, false, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiRelationMetaMatiereEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationMetaMatiereEleve;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzRelationMetaMatiereEleveAvant23, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationMetaMatiereEleve, X>(APremiereVersion, ANom);
}

}  // namespace calvane
