#include "storage/tables/cahierdetexte/RuzTableMrv_ContenuDeCours.h"

namespace calvane {

void TRuzContenuDeCours::RuzVersArticle(const TypeRuzContenuDeCours& ARuz,
                                        TypeContenuDeCours& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCategorie =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCategorieCahierDeTexte"),
                      ARuz.IdentCategorie, false, AErreur);
  AArticle.Titre = ARuz.Titre;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzContenuDeCours::ArticleVersRuz(const TypeContenuDeCours& AArticle,
                                        TypeRuzContenuDeCours& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCategorie = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCategorieCahierDeTexte"),
                                        AArticle.NumeroCategorie, false, AErreur);
  ARuz.Titre = AArticle.Titre;
  ARuz.Libelle = AArticle.Libelle;
}

void TRuzDossierProgression::RuzVersArticle(const TypeRuzDossierProgression& ARuz,
                                            TypeDossierProgression& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProgression = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProgression"),
                                               ARuz.IdentProgression, true, AErreur);
  AArticle.Titre = ARuz.Titre;
  AArticle.Ordre = ARuz.Ordre;
}

void TRuzDossierProgression::ArticleVersRuz(const TypeDossierProgression& AArticle,
                                            TypeRuzDossierProgression& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProgression = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProgression"),
                                          AArticle.NumeroProgression, true, AErreur);
  ARuz.Titre = AArticle.Titre;
  ARuz.Ordre = AArticle.Ordre;
}

TRuzXi* TInstanciateurContenuDeCours::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzContenuDeCours, TXiContenuDeCours>(TypeVersion{20, 0, 0, 0},
                                                                      kNomTable);
}

TRuzXi* TInstanciateurDossierProgression::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzDossierProgression, TXiDossierProgression>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
