#include "storage/tables/notation/RuzTableMrv_ItemLivretScolaire.h"

namespace calvane {

void TRuzItemLivretScolaire::RuzVersArticle(const TypeRuzItemLivretScolaire& ARuz,
                                            TypeItemLivretScolaire& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEnseignementLivretScolaire =
      IdentVersNumero(base.TableParNomClasse("TXiEnseignementLivretScolaire"),
                      ARuz.IdentEnseignementLivretScolaire, true, AErreur);
  AArticle.RangAffichage = ARuz.RangAffichage;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzItemLivretScolaire::ArticleVersRuz(const TypeItemLivretScolaire& AArticle,
                                            TypeRuzItemLivretScolaire& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEnseignementLivretScolaire =
      NumeroVersIdent(base.TableParNomClasse("TXiEnseignementLivretScolaire"),
                      AArticle.NumeroEnseignementLivretScolaire, true, AErreur);
  ARuz.RangAffichage = AArticle.RangAffichage;
  ARuz.Libelle = AArticle.Libelle;
}

}  // namespace calvane
