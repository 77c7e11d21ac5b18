#include "storage/tables/matieres/RuzTableMrv_RelationMetaMatiereEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

template <class TRuz>
void LireChampsCommunsMetaMatiereEleve(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                       TypeRelationMetaMatiereEleve& AArticle,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMetaMatiere = ATable.IdentVersNumero(base.TableParNomClasse("TXiMetaMatiere"),
                                                      ARuz.IdentMetaMatiere, true, AErreur);
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMatiere = ATable.IdentVersNumero(base.TableParNomClasse("TXiMatiere"),
                                                  ARuz.IdentMatiere, false, AErreur);
}

}  // namespace

void TRuzRelationMetaMatiereEleve::RuzVersArticle(const TypeRuzRelationMetaMatiereEleve& ARuz,
                                                  TypeRelationMetaMatiereEleve& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  LireChampsCommunsMetaMatiereEleve(*this, ARuz, AArticle, AErreur);
  AArticle.NumeroService = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiService"),
                                           ARuz.IdentService, false, AErreur);
}

void TRuzRelationMetaMatiereEleve::ArticleVersRuz(const TypeRelationMetaMatiereEleve& AArticle,
                                                  TypeRuzRelationMetaMatiereEleve& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableParNomClasse("TXiService"), AArticle.NumeroService, false, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, false, AErreur);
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
