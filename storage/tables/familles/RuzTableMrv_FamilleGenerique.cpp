#include "storage/tables/familles/RuzTableMrv_FamilleGenerique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzFamilleGenerique::RuzVersArticle(const TypeRuzFamilleGenerique& ARuz,
                                          TypeFamilleGenerique& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Genre = ARuz.Genre;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, false, AErreur);
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzFamilleGenerique::ArticleVersRuz(const TypeFamilleGenerique& AArticle,
                                          TypeRuzFamilleGenerique& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Genre = AArticle.Genre;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, false, AErreur);
}

TRuzXi* TInstanciateurFamilleGenerique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzFamilleGenerique, TXiFamilleGenerique>(premiere, kNomTable);
}

}  // namespace calvane
