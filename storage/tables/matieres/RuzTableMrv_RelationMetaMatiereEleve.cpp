#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

template <class TRuz>
void LireChampsCommunsMetaMatiereEleve(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                       TypeRelationMetaMatiereEleve& AArticle,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMetaMatiere = ATable.IdentVersNumero(base.TableDeClasse<TXiMetaMatiere>(),
                                                      ARuz.IdentMetaMatiere, true, AErreur);
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMatiere =
      ATable.IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, false, AErreur);
}

}  // namespace

void TRuzRelationMetaMatiereEleve::RuzVersArticle(const TypeRuzRelationMetaMatiereEleve& ARuz,
                                                  TypeRelationMetaMatiereEleve& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  LireChampsCommunsMetaMatiereEleve(*this, ARuz, AArticle, AErreur);
  AArticle.NumeroService =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiService>(), ARuz.IdentService, false, AErreur);
}

void TRuzRelationMetaMatiereEleve::ArticleVersRuz(const TypeRelationMetaMatiereEleve& AArticle,
                                                  TypeRuzRelationMetaMatiereEleve& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableDeClasse<TXiMetaMatiere>(),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, false, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, false, AErreur);
}

void TRuzRelationMetaMatiereEleveAvant23::RuzVersArticle(
    const TypeRuzRelationMetaMatiereEleveAvant23& ARuz, TypeRelationMetaMatiereEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  LireChampsCommunsMetaMatiereEleve(*this, ARuz, AArticle, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiRelationMetaMatiereEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationMetaMatiereEleve;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzRelationMetaMatiereEleveAvant23, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationMetaMatiereEleve, X>(APremiereVersion, ANom);
}

}  // namespace calvane
