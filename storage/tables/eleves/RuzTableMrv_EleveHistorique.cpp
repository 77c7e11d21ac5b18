#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

void TRuzEleveHistorique::RuzVersArticle(const TypeRuzEleveHistorique& ARuz,
                                         TypeEleveHistorique& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.DateDeNaissance = ARuz.DateDeNaissance;
  AArticle.NumeroNational = ARuz.NumeroNational;
}

void TRuzEleveHistorique::ArticleVersRuz(const TypeEleveHistorique& AArticle,
                                         TypeRuzEleveHistorique& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.DateDeNaissance = AArticle.DateDeNaissance;
  ARuz.NumeroNational = AArticle.NumeroNational;
}

TRuzXi* TInstanciateurEleveHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  TypeVersion premiere;
  switch (ARuzBase.ProduitLu()) {
    case PQS_MORVEX:
      premiere = TypeVersion{20, 0, 0, 0};
      break;
    case PQS_ZAV:
      premiere = TypeVersion{16, 0, 0, 0};
      break;
    case PQS_CALVANE:
      premiere = TypeVersion{12, 0, 0, 0};
      break;
    default:
      break;
  }
  return ARuzBase.AjouterTable<TRuzEleveHistorique, TXiEleveHistorique>(premiere, kNomTable);
}

}  // namespace calvane
