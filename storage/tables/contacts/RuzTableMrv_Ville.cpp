#include "storage/tables/contacts/RuzTableMrv_Ville.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzVille::RuzVersArticle(const TypeRuzVille& ARuz, TypeVille& AArticle, uint8_t,
                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroDepartement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiDepartement"),
                                               ARuz.IdentDepartement, false, AErreur);
  AArticle.CodeCommuneInsee = ARuz.CodeCommuneInsee;
}

void TRuzVille::ArticleVersRuz(const TypeVille& AArticle, TypeRuzVille& ARuz, uint8_t, uint32_t,
                               TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentDepartement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiDepartement"),
                                          AArticle.NumeroDepartement, false, AErreur);
  ARuz.CodeCommuneInsee = AArticle.CodeCommuneInsee;
}

TRuzXi* TInstanciateurVille::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzVille, TXiVille>(premiere, kNomTable);
}

}  // namespace calvane
