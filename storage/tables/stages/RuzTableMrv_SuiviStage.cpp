/*
 * Reads and writes the follow-up entries of internships in three stored formats: before 22, before
 * 23 and current. Each reader first calls LireChampsSuiviStage for the fields the formats share,
 * then fills in the author and the web publication, or their defaults when its format lacks them.
 * Writing is defined for the current format only. References are stored as idents and held in
 * memory as table numbers, so each one is converted through the table it points to.
 */
#include "storage/tables/stages/RuzTableMrv_SuiviStage.h"

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

// Passed with a refused kind of author, both on reading and on writing.
constexpr TChaineRessource kSIndividuInexistantSuiviStage{
    "RuzTableMrv_SuiviStage_SIndividuInexistant", 90502, "Individu inexistant"};
// Becomes the comment of an entry from before 22 that was sent as a free letter.
constexpr TChaineRessource kSCourrierLibreSuiviStage{
    "RuzTableMrv_SuiviStage_SCourrierLibre", 90501,
    "Courrier libre envoyé au(x) maître(s) de stage"};

// The fields every format shares, up to the tutor.
template <class R>
void LireChampsSuiviStage(const TRuzXiMrv& ATable, const R& ARuz, TypeSuiviStage& AArticle,
                          TRef<IErreur>& AErreur) {
  // A template because the three record types are unrelated structs that merely use the same field
  // names. A field renamed in one of them stops that reader from compiling.
  TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The entry must have its internship and its object (true); the place, the letter, the SMS and
  // the tutor are optional (false).
  AArticle.NumeroStage =
      ATable.IdentVersNumero(base.TableDeClasse<TXiStage>(), ARuz.IdentStage, true, AErreur);
  AArticle.NumeroObjetDossier = ATable.IdentVersNumero(base.TableDeClasse<TXiObjetDossier>(),
                                                       ARuz.IdentObjetDossier, true, AErreur);
  AArticle.Date = ARuz.Date;
  AArticle.NumeroLieuDossier = ATable.IdentVersNumero(base.TableDeClasse<TXiLieuDossier>(),
                                                      ARuz.IdentLieuDossier, false, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
  // 0xFFFFFFFF marks a free letter and is no row of the letter table, so it is copied without a
  // lookup. Another value, such as 12, is looked up as an ident.
  AArticle.NumeroLettreType = ARuz.IdentLettreType == kLettreLibreSuiviStage
                                  ? kLettreLibreSuiviStage
                                  : ATable.IdentVersNumero(base.TableDeClasse<TXiLettreType>(),
                                                           ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.NumeroMaitreDeStage = ATable.IdentVersNumero(base.TableDeClasse<TXiMaitreDeStage>(),
                                                        ARuz.IdentMaitreDeStage, false, AErreur);
}

// The administration has no row; staff and teachers are found in their
// table; any other kind is refused.
bool GenreIndividuAccepteSuiviStage(TypeGenreIndividuAuteur AGenre) {
  // GIA_Administratif gives false here too, so callers must deal with it before this test;
  // otherwise the administration would be handled as a refused kind.
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

// Gives the author's number in three steps: 0 for the administration, whatever AIdent holds; the
// by-kind conversion with the "Individu inexistant" text for a kind that is not accepted;
// otherwise a required lookup in the table that TableIndividuAuteur gives for the kind.
uint32_t LireIndividuSuiviStage(const TRuzXiMrv& ATable, TypeGenreIndividuAuteur AGenre,
                                uint32_t AIdent, TRef<IErreur>& AErreur) {
  if (AGenre == GIA_Administratif) return 0;
  if (!GenreIndividuAccepteSuiviStage(AGenre))
    return ATable.IdentVersNumeroSelonGenre(&InfoType<TypeGenreIndividuAuteur>(), AGenre, -1,
                                            AIdent, ChaineRessource(kSIndividuInexistantSuiviStage),
                                            AErreur);
  return ATable.IdentVersNumero(TableIndividuAuteur(ATable.RuzBaseMrv(), AGenre), AIdent, true,
                                AErreur);
}

}  // namespace

// The kind is copied beside the number because the number alone does not tell which table the
// author is in.
void TRuzSuiviStage::RuzVersArticle(const TypeRuzSuiviStage& ARuz, TypeSuiviStage& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  LireChampsSuiviStage(*this, ARuz, AArticle, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  AArticle.NumeroIndividu =
      LireIndividuSuiviStage(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, AErreur);
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

// Mirrors the reading field by field, with the same required and optional references, so a field
// added to the record has to be handled in both directions.
void TRuzSuiviStage::ArticleVersRuz(const TypeSuiviStage& AArticle, TypeRuzSuiviStage& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStage =
      NumeroVersIdent(base.TableDeClasse<TXiStage>(), AArticle.NumeroStage, true, AErreur);
  ARuz.IdentObjetDossier = NumeroVersIdent(base.TableDeClasse<TXiObjetDossier>(),
                                           AArticle.NumeroObjetDossier, true, AErreur);
  ARuz.Date = AArticle.Date;
  ARuz.IdentLieuDossier = NumeroVersIdent(base.TableDeClasse<TXiLieuDossier>(),
                                          AArticle.NumeroLieuDossier, false, AErreur);
  ARuz.Commentaire = AArticle.Commentaire;
  // The free letter mark goes back unchanged, as on reading; looking it up as a table number would
  // lose its meaning.
  ARuz.IdentLettreType = AArticle.NumeroLettreType == kLettreLibreSuiviStage
                             ? kLettreLibreSuiviStage
                             : NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                               AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.IdentMaitreDeStage = NumeroVersIdent(base.TableDeClasse<TXiMaitreDeStage>(),
                                            AArticle.NumeroMaitreDeStage, false, AErreur);
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  // The same three cases as LireIndividuSuiviStage, in the same order: the administration is
  // stored with ident 0, a kind that is not accepted goes through the by-kind conversion, and
  // staff or teachers are looked up as required references.
  if (AArticle.GenreIndividu == GIA_Administratif)
    ARuz.IdentIndividu = 0;
  else if (!GenreIndividuAccepteSuiviStage(AArticle.GenreIndividu))
    ARuz.IdentIndividu = NumeroVersIdentSelonGenre(
        &InfoType<TypeGenreIndividuAuteur>(), AArticle.GenreIndividu, -1, AArticle.NumeroIndividu,
        ChaineRessource(kSIndividuInexistantSuiviStage), AErreur);
  else
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, AErreur);
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

void TRuzSuiviStageMrvAvant23_0_0::RuzVersArticle(const TypeRuzSuiviStageMrvAvant23_0_0& ARuz,
                                                  TypeSuiviStage& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  LireChampsSuiviStage(*this, ARuz, AArticle, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  AArticle.NumeroIndividu =
      LireIndividuSuiviStage(*this, ARuz.GenreIndividu, ARuz.IdentIndividu, AErreur);
  // This format has no such field, so older entries come in as unpublished.
  AArticle.PublicationWeb = false;
}

void TRuzSuiviStageMrvAvant22_0_0::RuzVersArticle(const TypeRuzSuiviStageMrvAvant22_0_0& ARuz,
                                                  TypeSuiviStage& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  LireChampsSuiviStage(*this, ARuz, AArticle, AErreur);
  // Must follow LireChampsSuiviStage, which has just set both fields. An entry stored with letter
  // 0xFFFFFFFF and its own comment ends with letter 0 and the fixed text as its comment; the
  // stored comment is not carried over. Other letters keep what was read.
  if (ARuz.IdentLettreType == kLettreLibreSuiviStage) {
    AArticle.NumeroLettreType = 0;
    AArticle.Commentaire = ChaineRessource(kSCourrierLibreSuiviStage);
  }
  // No author was stored, so the entry is given to the administration, the one kind that needs no
  // row: number 0 is valid for it.
  AArticle.GenreIndividu = GIA_Administratif;
  AArticle.NumeroIndividu = 0;
  AArticle.PublicationWeb = false;
}

TRuzXi* InstancierTableStockee(const TXiSuiviStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The lower limit is tested first because a base at version 21 is also before 23. Version 21
  // thus takes the oldest format, 22 the middle one, and 23 or later the current one.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzSuiviStageMrvAvant22_0_0, TXiSuiviStage>(APremiereVersion,
                                                                              ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzSuiviStageMrvAvant23_0_0, TXiSuiviStage>(APremiereVersion,
                                                                              ANom);
  return ARuzBase.AjouterTable<TRuzSuiviStage, TXiSuiviStage>(APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_SuiviStage() {
  // Static, so the array outlives the call. A text added to this file must be listed here as well
  // to be declared.
  static constexpr TChaineRessource chaines[] = {kSIndividuInexistantSuiviStage,
                                                 kSCourrierLibreSuiviStage};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
