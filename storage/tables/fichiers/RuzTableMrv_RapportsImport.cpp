#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TRuzRapportDImport::TRuzRapportDImport(TRuzBaseMrv& ABase, const std::string& ANom,
                                       const TypeVersion& APremiereVersion, TXiRapportDImport* AXi)
    : TRuzXiMrvType(ABase, ANom, APremiereVersion, AXi),
      FFichiersExternes(ABase.TableDeClasse<TXiFichierExterne>()) {}

void TRuzRapportDImport::RuzVersArticle(const TypeRuzRapportDImport& ARuz,
                                        TypeRapportDImport& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Date = ARuz.Date;
  AArticle.Createur = ARuz.Createur;
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FFichiersExternes, ARuz.IdentFichierExterne, true, AErreur);
  AArticle.ProduitsUtilisateurs = ARuz.ProduitsUtilisateurs;
}

void TRuzRapportDImport::ArticleVersRuz(const TypeRapportDImport& AArticle,
                                        TypeRuzRapportDImport& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Date = AArticle.Date;
  ARuz.Createur = AArticle.Createur;
  ARuz.IdentFichierExterne =
      NumeroVersIdent(FFichiersExternes, AArticle.NumeroFichierExterne, true, AErreur);
  ARuz.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}

void TRuzSourceImportAuto::RuzVersArticle(const TypeRuzSourceImportAuto& ARuz,
                                          TypeSourceImportAuto& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.TypeDonnees = ARuz.TypeDonnees;
  AArticle.DateDImport = ARuz.DateDImport;
  AArticle.SansErreur = ARuz.SansErreur;
  AArticle.LignesOK = 0;
  AArticle.CauseErreur.clear();
  AArticle.CheminFichier = ARuz.CheminFichier;
  AArticle.NomFichier = ARuz.NomFichier;
  AArticle.DateModifFichier = ARuz.DateModifFichier;
  AArticle.ProduitsUtilisateurs = ARuz.ProduitsUtilisateurs;
}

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
