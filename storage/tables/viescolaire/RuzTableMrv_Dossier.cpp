#include "storage/tables/viescolaire/RuzTableMrv_Dossier.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The table of an element kind; none for the kinds no table answers (meal and
// boarding absences, infirmary visits) and out of range.
TXiClientServeur_* TableDElementDossier(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GE_Absence:
      return ABase.TableDeClasse<TXiAbsenceEleve>();
    case GE_Retard:
      return ABase.TableDeClasse<TXiRetard>();
    case GE_Dispense:
      return ABase.TableDeClasse<TXiDispense>();
    case GE_Punition:
      return ABase.TableDeClasse<TXiPunition>();
    case GE_Sanction:
      return ABase.TableDeClasse<TXiSanction>();
    case GE_Communication:
      return ABase.TableDeClasse<TXiCommunication>();
    case GE_ConvocationVS:
      return ABase.TableDeClasse<TXiConvocationVieScolaire>();
    default:
      return nullptr;
  }
}

}  // namespace

void TRuzDossier::RuzVersArticle(const TypeRuzDossier& ARuz, TypeDossier& AArticle, uint8_t AMode,
                                 TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreCategorieDossier = ARuz.GenreCategorieDossier;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroObjetDossier =
      IdentVersNumero(base.TableDeClasse<TXiObjetDossier>(), ARuz.IdentObjetDossier, true, AErreur);
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableDeClasse<TXiPersonnel>(), ARuz.IdentPersonnel, false, AErreur);
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseur, false, AErreur);
  AArticle.NumeroLieuDossier =
      IdentVersNumero(base.TableDeClasse<TXiLieuDossier>(), ARuz.IdentLieuDossier, false, AErreur);
  TXiClientServeur_* acteurs = base.TableDeClasse<TXiActeurDossier>();
  AArticle.NumeroVictime = IdentVersNumero(acteurs, ARuz.IdentVictime, false, AErreur);
  AArticle.NumeroTemoin = IdentVersNumero(acteurs, ARuz.IdentTemoin, false, AErreur);
  AArticle.DateDossier = ARuz.DateDossier;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.Deploye = ARuz.Deploye;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
  // A replayed modification keeps the flag the row holds.
  if (AMode == 0) AArticle.EstExtrait = true;
}

void TRuzDossier::ArticleVersRuz(const TypeDossier& AArticle, TypeRuzDossier& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreCategorieDossier = AArticle.GenreCategorieDossier;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentObjetDossier = NumeroVersIdent(base.TableDeClasse<TXiObjetDossier>(),
                                           AArticle.NumeroObjetDossier, true, AErreur);
  ARuz.IdentPersonnel =
      NumeroVersIdent(base.TableDeClasse<TXiPersonnel>(), AArticle.NumeroPersonnel, false, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, false, AErreur);
  ARuz.IdentLieuDossier = NumeroVersIdent(base.TableDeClasse<TXiLieuDossier>(),
                                          AArticle.NumeroLieuDossier, false, AErreur);
  TXiClientServeur_* acteurs = base.TableDeClasse<TXiActeurDossier>();
  ARuz.IdentVictime = NumeroVersIdent(acteurs, AArticle.NumeroVictime, false, AErreur);
  ARuz.IdentTemoin = NumeroVersIdent(acteurs, AArticle.NumeroTemoin, false, AErreur);
  ARuz.DateDossier = AArticle.DateDossier;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.Deploye = AArticle.Deploye;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

void TRuzElementDossier::RuzVersArticle(const TypeRuzElementDossier& ARuz,
                                        TypeElementDossier& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDossier =
      IdentVersNumero(base.TableDeClasse<TXiDossier>(), ARuz.IdentDossier, true, AErreur);
  AArticle.GenreElement = ARuz.GenreElement;
  AArticle.NumeroElement = ARuz.GenreElement > GE_ConvocationVS
                               ? 0
                               : IdentVersNumero(TableDElementDossier(base, ARuz.GenreElement),
                                                 ARuz.IdentElement, true, AErreur);
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

void TRuzElementDossier::ArticleVersRuz(const TypeElementDossier& AArticle,
                                        TypeRuzElementDossier& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDossier =
      NumeroVersIdent(base.TableDeClasse<TXiDossier>(), AArticle.NumeroDossier, true, AErreur);
  ARuz.GenreElement = AArticle.GenreElement;
  ARuz.IdentElement = AArticle.GenreElement > GE_ConvocationVS
                          ? 0
                          : NumeroVersIdent(TableDElementDossier(base, AArticle.GenreElement),
                                            AArticle.NumeroElement, true, AErreur);
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

TypeGenreCategorieDossier CategorieDossierAvant22(uint8_t ACategorie) {
  // The absenteeism category was inserted second: every later one moved up.
  if (ACategorie >= 1 && ACategorie <= 5)
    return static_cast<TypeGenreCategorieDossier>(ACategorie + 1);
  return static_cast<TypeGenreCategorieDossier>(ACategorie);
}

void TConvertisseurTypeGenreCategoriePourDossierMRVAvant22::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* dossiers =
      dynamic_cast<TXiDossier*>(FBase.BaseXi().GetTableFromType(TXiDossier::ClasseStatique()));
  if (!dossiers) return;
  for (uint32_t numero : dossiers->ListeNumeros()) {
    TypeDossier dossier;
    dossiers->LireArticle(numero, dossier);
    dossier.GenreCategorieDossier = CategorieDossierAvant22(dossier.GenreCategorieDossier);
    dossiers->Modifier(numero, dossier);
  }
}

TRuzXi* InstancierTableStockee(const TXiDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzDossier, TXiDossier>(APremiereVersion, ANom);
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  if (table && convertisseurs && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurDossier,
        CreerPossede<TConvertisseurTypeGenreCategoriePourDossierMRVAvant22>(ARuzBase));
  return table;
}

}  // namespace calvane
