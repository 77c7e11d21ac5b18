#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgression.h"

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"

namespace calvane {

void TRuzRelationDossierProgression::RuzVersArticle(const TypeRuzRelationDossierProgression& ARuz,
                                                    TypeRelationDossierProgression& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  TXiClientServeur_* dossiers = RuzBaseMrv().TableDeClasse<TXiDossierProgression>();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPere = IdentVersNumero(dossiers, ARuz.IdentPere, true, AErreur);
  AArticle.NumeroFils = IdentVersNumero(dossiers, ARuz.IdentFils, true, AErreur);
  AArticle.Ordre = ARuz.Ordre;
}

void TRuzRelationDossierProgression::ArticleVersRuz(const TypeRelationDossierProgression& AArticle,
                                                    TypeRuzRelationDossierProgression& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  TXiClientServeur_* dossiers = RuzBaseMrv().TableDeClasse<TXiDossierProgression>();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPere = NumeroVersIdent(dossiers, AArticle.NumeroPere, true, AErreur);
  ARuz.IdentFils = NumeroVersIdent(dossiers, AArticle.NumeroFils, true, AErreur);
  ARuz.Ordre = AArticle.Ordre;
}

}  // namespace calvane
