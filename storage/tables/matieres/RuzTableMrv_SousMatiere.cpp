#include "storage/tables/matieres/RuzTableMrv_SousMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSousMatiere::RuzVersArticle(const TypeRuzSousMatiere& ARuz, TypeSousMatiere& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroMatiereMere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                               ARuz.IdentMatiereMere, true, AErreur);
}

void TRuzSousMatiere::ArticleVersRuz(const TypeSousMatiere& AArticle, TypeRuzSousMatiere& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentMatiereMere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                          AArticle.NumeroMatiereMere, true, AErreur);
}

void TRuzSurMatiere::RuzVersArticle(const TypeRuzSurMatiere& ARuz, TypeSurMatiere& AArticle,
                                    uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzSurMatiere::ArticleVersRuz(const TypeSurMatiere& AArticle, TypeRuzSurMatiere& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
}

TRuzXi* TInstanciateurSousMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSousMatiere, TXiSousMatiere>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}}}),
      kNomTable);
}

TRuzXi* TInstanciateurSurMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSurMatiere, TXiSurMatiere>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}}}),
      kNomTable);
}

}  // namespace calvane
