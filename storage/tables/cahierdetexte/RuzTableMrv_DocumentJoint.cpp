#include "storage/tables/cahierdetexte/RuzTableMrv_DocumentJoint.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzDocumentJoint::RuzVersArticle(const TypeRuzDocumentJoint& ARuz,
                                       TypeDocumentJoint& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  LireLienExterne(*this, ARuz.LienExterne, AArticle.LienExterne, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                              ARuz.IdentProfesseur, true, AErreur);
}

void TRuzDocumentJoint::ArticleVersRuz(const TypeDocumentJoint& AArticle,
                                       TypeRuzDocumentJoint& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
  EcrireLienExterne(*this, AArticle.LienExterne, ARuz.LienExterne, AErreur);
}

}  // namespace calvane
