/*
 * Copies the sources of automatic imports field by field between stored and in-memory forms, which
 * differ in two members that are not stored.
 */
#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSourceImportAuto::RuzVersArticle(const TypeRuzSourceImportAuto& ARuz,
                                          TypeSourceImportAuto& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.TypeDonnees = ARuz.TypeDonnees;
  AArticle.DateDImport = ARuz.DateDImport;
  AArticle.SansErreur = ARuz.SansErreur;
  // Reset explicitly, so that an article object already in use keeps no count or cause from
  // earlier contents. After 120 good lines, a save and reload gives 0, while SansErreur and the
  // import date survive.
  AArticle.LignesOK = 0;
  AArticle.CauseErreur.clear();
  AArticle.CheminFichier = ARuz.CheminFichier;
  AArticle.NomFichier = ARuz.NomFichier;
  AArticle.DateModifFichier = ARuz.DateModifFichier;
  AArticle.ProduitsUtilisateurs = ARuz.ProduitsUtilisateurs;
}

// Leaves out LignesOK and CauseErreur, which have no stored field; no reference needs translating,
// so the error object goes unused.
void TRuzSourceImportAuto::ArticleVersRuz(const TypeSourceImportAuto& AArticle,
                                          TypeRuzSourceImportAuto& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.TypeDonnees = AArticle.TypeDonnees;
  ARuz.SansErreur = AArticle.SansErreur;
  ARuz.DateDImport = AArticle.DateDImport;
  ARuz.CheminFichier = AArticle.CheminFichier;
  ARuz.NomFichier = AArticle.NomFichier;
  ARuz.DateModifFichier = AArticle.DateModifFichier;
  ARuz.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}

}  // namespace calvane
