/*
 * Converts sanctions between the stored record and the in-memory article, and picks the stored
 * form that fits the version of the base. Reading goes through two shared templates: one copies
 * what all three stored forms hold, and the other builds on it with the fields known from 22 on.
 * Each form's RuzVersArticle then adds what is particular to it, from the record or as a fixed
 * value. Writing is defined here for the current form alone, and mirrors the reading field by
 * field. References are translated through the other tables of the base, and conversion errors are
 * gathered in the AErreur handed down through the calls.
 */
#include "storage/tables/viescolaire/RuzTableMrv_Sanction.h"

#include <span>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

// Used in both directions, when the kind of the requesting person is neither the administration
// nor one with a table. EnregistrerRuzTableMrv_Sanction declares it.
constexpr TChaineRessource kSIndividuInexistantSanction{"RuzTableMrv_Sanction_SIndividuInexistant",
                                                        95010, "Individu inexistant"};

// Guards the calls to TableIndividuAuteur. Reading and writing share this test, so both agree on
// which kinds carry a real reference; a new kind with a table must be added here to be converted.
bool DemandeurSanctionDansUneTable(uint8_t AGenre) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

// The references every stored form of a sanction holds.
template <class TRuz>
void LireReferencesSanction(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeSanction& AArticle,
                            TRef<IErreur>& AErreur) {
  // TRuz is matched by member names alone, so a stored form can use this template as long as it
  // names these fields alike. The form before 22 relies on that, although its struct is written
  // out separately.
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.DateDemande = ARuz.DateDemande;
  // The flag is true for the object, the nature and the pupil, and false for the staff member, the
  // letter and the SMS. ArticleVersRuz passes the same flag for each of them, and the two must be
  // changed together.
  AArticle.NumeroObjetDossier = ATable.IdentVersNumero(base.TableDeClasse<TXiObjetDossier>(),
                                                       ARuz.IdentObjetDossier, true, AErreur);
  AArticle.NumeroNatureSanction = ATable.IdentVersNumero(base.TableDeClasse<TXiNatureSanction>(),
                                                         ARuz.IdentNatureSanction, true, AErreur);
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroPersonnel = ATable.IdentVersNumero(base.TableDeClasse<TXiPersonnel>(),
                                                    ARuz.IdentPersonnel, false, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.DemiJourneeDebut = ARuz.DemiJourneeDebut;
  AArticle.NumeroLettreType = ATable.IdentVersNumero(base.TableDeClasse<TXiLettreType>(),
                                                     ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.LettreEnvoyee = ARuz.LettreEnvoyee;
  AArticle.SMSEnvoye = ARuz.SMSEnvoye;
}

// Every field of the record of bases from 22 on, but the web publication.
template <class TRuz>
void LireChampsSanction(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeSanction& AArticle,
                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  // The form before 22 calls this smaller template directly, because it has none of the fields
  // read below.
  LireReferencesSanction(ATable, ARuz, AArticle, AErreur);
  AArticle.DateEffective = ARuz.DateEffective;
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  // The kind must be tested before the identifier is converted, since it decides which table the
  // identifier belongs to. For GIA_Professeur, for example, the table comes from
  // TableIndividuAuteur and the identifier is looked up there.
  if (DemandeurSanctionDansUneTable(ARuz.GenreIndividu)) {
    AArticle.NumeroIndividu = ATable.IdentVersNumero(TableIndividuAuteur(base, ARuz.GenreIndividu),
                                                     ARuz.IdentIndividu, true, AErreur);
  } else {
    // No table can resolve the identifier here, so any stored value is dropped in favour of 0. The
    // kind itself has already been copied and is kept, even when it is unknown.
    AArticle.NumeroIndividu = 0;
    // The administration legitimately has no individual, so its 0 raises no error; another kind
    // reaching this branch does. The first argument is true when reading and false when writing.
    if (ARuz.GenreIndividu != GIA_Administratif)
      AjouterErreurGenreConversion(true, ATable.GetXi(),
                                   ChaineRessource(kSIndividuInexistantSanction), AErreur);
  }
  AArticle.NombreDeJours = ARuz.NombreDeJours;
  AArticle.Sursis = ARuz.Sursis;
  AArticle.DureeSursis = ARuz.DureeSursis;
  AArticle.DateDeFinDeSursis = ARuz.DateDeFinDeSursis;
  AArticle.Circonstances = ARuz.Circonstances;
  AArticle.NumeroStructureAccueil = ATable.IdentVersNumero(
      base.TableDeClasse<TXiStructureAccueil>(), ARuz.IdentStructureAccueil, false, AErreur);
}

}  // namespace

// Everything but the web publication comes from the template shared with the form before 23.
void TRuzSanction::RuzVersArticle(const TypeRuzSanction& ARuz, TypeSanction& AArticle, uint8_t,
                                  TRef<IErreur>& AErreur) {
  LireChampsSanction(*this, ARuz, AArticle, AErreur);
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

// Written out in full rather than through a template, as it is the one writer here. A field added
// to the current record has to be added both here and on the reading side.
void TRuzSanction::ArticleVersRuz(const TypeSanction& AArticle, TypeRuzSanction& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.DateDemande = AArticle.DateDemande;
  ARuz.DateEffective = AArticle.DateEffective;
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  // The same three cases as in LireChampsSanction: a kind with a table is converted, the
  // administration gives 0 silently, and any other kind gives 0 with an error.
  if (DemandeurSanctionDansUneTable(AArticle.GenreIndividu)) {
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, AErreur);
  } else {
    ARuz.IdentIndividu = 0;
    if (AArticle.GenreIndividu != GIA_Administratif)
      AjouterErreurGenreConversion(false, GetXi(), ChaineRessource(kSIndividuInexistantSanction),
                                   AErreur);
  }
  ARuz.IdentObjetDossier = NumeroVersIdent(base.TableDeClasse<TXiObjetDossier>(),
                                           AArticle.NumeroObjetDossier, true, AErreur);
  ARuz.IdentNatureSanction = NumeroVersIdent(base.TableDeClasse<TXiNatureSanction>(),
                                             AArticle.NumeroNatureSanction, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentPersonnel =
      NumeroVersIdent(base.TableDeClasse<TXiPersonnel>(), AArticle.NumeroPersonnel, false, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.NombreDeJours = AArticle.NombreDeJours;
  ARuz.DemiJourneeDebut = AArticle.DemiJourneeDebut;
  ARuz.IdentLettreType = NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.LettreEnvoyee = AArticle.LettreEnvoyee;
  ARuz.SMSEnvoye = AArticle.SMSEnvoye;
  ARuz.Sursis = AArticle.Sursis;
  ARuz.DureeSursis = AArticle.DureeSursis;
  ARuz.DateDeFinDeSursis = AArticle.DateDeFinDeSursis;
  ARuz.Circonstances = AArticle.Circonstances;
  // The host structure is an optional kind of link in the same sense as the letter and the SMS: it
  // passes false, as the reading side does.
  ARuz.IdentStructureAccueil = NumeroVersIdent(base.TableDeClasse<TXiStructureAccueil>(),
                                               AArticle.NumeroStructureAccueil, false, AErreur);
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

// Reads the record of a base at 22 or later but before 23, which differs from the current one by a
// single field.
void TRuzSanctionMrvAvant23_0_0::RuzVersArticle(const TypeRuzSanctionMrvAvant23_0_0& ARuz,
                                                TypeSanction& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  LireChampsSanction(*this, ARuz, AArticle, AErreur);
  // The record has no such field, so the sanction loads as not published rather than with whatever
  // the article held.
  AArticle.PublicationWeb = false;
}

// Reads the oldest form, deriving the values it lacks from those it has. The suspension, the
// circumstances, the host structure and the web publication are not assigned here, so they keep
// what AArticle holds on entry.
void TRuzSanctionMorvexAvant22_0_0::RuzVersArticle(const TypeRuzSanctionMorvexAvant22_0_0& ARuz,
                                                   TypeSanction& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  LireReferencesSanction(*this, ARuz, AArticle, AErreur);
  // The old length is an amount with a unit, and the article only knows days, so both fields are
  // needed to get the one value.
  AArticle.NombreDeJours = NombreDeJoursDeDuree(ARuz.GenreDuree, ARuz.Duree);
  // The record names no requesting person, so the administration is used: it is the one kind for
  // which a number of 0 is valid, and writing the article back raises no error.
  AArticle.GenreIndividu = GIA_Administratif;
  AArticle.NumeroIndividu = 0;
  // There was no separate effective date, so the date of the request serves for both.
  AArticle.DateEffective = ARuz.DateDemande;
}

// The unnamed pointer only selects this overload by its type; its value is not read.
TRuzXi* InstancierTableStockee(const TXiSanction*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The oldest limit must be tested first, because a base at 21 is before both 22 and 23. So 21
  // gets the form before 22, 22 gets the form before 23, and 23 or later gets the current form.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzSanctionMorvexAvant22_0_0, TXiSanction>(APremiereVersion,
                                                                             ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzSanctionMrvAvant23_0_0, TXiSanction>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzSanction, TXiSanction>(APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_Sanction() {
  // The span views the single constant as an array of one, without a copy; the constant lives as
  // long as the program, so the view cannot dangle.
  DeclarerChainesRessources(std::span(&kSIndividuInexistantSanction, 1));
}

}  // namespace calvane
