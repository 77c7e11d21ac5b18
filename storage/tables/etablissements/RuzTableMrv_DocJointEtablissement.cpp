#include "storage/tables/etablissements/RuzTableMrv_DocJointEtablissement.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDocJointEtablissement::RuzVersArticle(const TypeRuzDocJointEtablissement& ARuz,
                                               TypeDocJointEtablissement& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  LireLienExterne(*this, ARuz.LienExterne, AArticle.LienExterne, AErreur);
}

void TRuzDocJointEtablissement::ArticleVersRuz(const TypeDocJointEtablissement& AArticle,
                                               TypeRuzDocJointEtablissement& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  EcrireLienExterne(*this, AArticle.LienExterne, ARuz.LienExterne, AErreur);
}

}  // namespace calvane
