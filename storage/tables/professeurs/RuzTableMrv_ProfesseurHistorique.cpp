#include "storage/tables/professeurs/RuzTableMrv_ProfesseurHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzProfesseurHistorique::RuzVersArticle(const TypeRuzProfesseurHistorique& ARuz,
                                              TypeProfesseurHistorique& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.NumeroCivilite = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCivilite"),
                                            ARuz.IdentCivilite, false, AErreur);
}

void TRuzProfesseurHistorique::ArticleVersRuz(const TypeProfesseurHistorique& AArticle,
                                              TypeRuzProfesseurHistorique& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.IdentCivilite = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCivilite"),
                                       AArticle.NumeroCivilite, false, AErreur);
}

TRuzXi* TInstanciateurProfesseurHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzProfesseurHistorique, TXiProfesseurHistorique>(premiere,
                                                                                  kNomTable);
}

}  // namespace calvane
