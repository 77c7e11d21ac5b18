#include "storage/tables/professeurs/RuzTableMrv_RelationProgressionProfesseur.h"

namespace calvane {

void TRuzRelationProgressionProfesseur::RuzVersArticle(
    const TypeRuzRelationProgressionProfesseur& ARuz, TypeRelationProgressionProfesseur& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProgression = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProgression"),
                                               ARuz.IdentProgression, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.Proprietaire = ARuz.Proprietaire;
}

void TRuzRelationProgressionProfesseur::ArticleVersRuz(
    const TypeRelationProgressionProfesseur& AArticle, TypeRuzRelationProgressionProfesseur& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProgression = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProgression"),
                                          AArticle.NumeroProgression, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.Proprietaire = AArticle.Proprietaire;
}

void TRuzRelationProgressionProfesseurAvant23::RuzVersArticle(
    const TypeRuzRelationProgressionProfesseurAvant23& ARuz,
    TypeRelationProgressionProfesseur& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProgression = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProgression"),
                                               ARuz.IdentProgression, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.Proprietaire = true;
}

TRuzXi* TInstanciateurRelationProgressionProfesseur::Instancier(TRuzBaseMrv& ARuzBase) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23, 0, 0, 0}))
    return ARuzBase
        .AjouterTable<TRuzRelationProgressionProfesseurAvant23, TXiRelationProgressionProfesseur>(
            TypeVersion{20, 0, 0, 0}, kNomTable);
  return ARuzBase.AjouterTable<TRuzRelationProgressionProfesseur, TXiRelationProgressionProfesseur>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
