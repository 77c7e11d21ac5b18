#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzGroupeGEP::RuzVersArticle(const TypeRuzGroupeGEP& ARuz, TypeGroupeGEP& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Effectif = ARuz.Effectif;
  AArticle.Traite = ARuz.Traite;
  AArticle.ANFF = ARuz.ANFF;
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissementBase"),
                      ARuz.IdentEtablissementBase, true, AErreur);
  AArticle.NumeroContrat = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiContrat"),
                                           ARuz.IdentContrat, true, AErreur);
}

void TRuzGroupeGEP::ArticleVersRuz(const TypeGroupeGEP& AArticle, TypeRuzGroupeGEP& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Effectif = AArticle.Effectif;
  ARuz.Traite = AArticle.Traite;
  ARuz.ANFF = AArticle.ANFF;
  ARuz.IdentEtablissementBase =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissementBase"),
                      AArticle.NumeroEtablissementBase, true, AErreur);
  ARuz.IdentContrat = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiContrat"),
                                      AArticle.NumeroContrat, true, AErreur);
}

TRuzXi* TInstanciateurGroupeGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzGroupeGEP, TXiGroupeGEP>(premiere, kNomTable);
}

}  // namespace calvane
