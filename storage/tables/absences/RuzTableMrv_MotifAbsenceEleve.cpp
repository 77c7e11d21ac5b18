/*
 * Reads and writes the motives of pupil absences, and makes sure that the predefined ones exist.
 * Two constant tables, indexed by origin - 1, give each predefined motive its label, code and
 * colour, and a function derives its flags from the origin. Bases before version 23 lack one flag,
 * which is worked out from the origin on reading. Adding the stored table also declares a manager
 * that looks for a predefined motive by origin, then by label, and creates it or adopts the user's
 * row as needed.
 */
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"

namespace calvane {

namespace {

// The labels of the predefined motives, by origin - 1.
constexpr std::array<TChaineRessource, 19> kLibellesMotifsAbsenceEleve = {{
    {"RuzTableMrv_MotifAbsenceEleve_SInfirmerie", 78010, "INFIRMERIE"},
    {"RuzTableMrv_MotifAbsenceEleve_SMaladieAvecCertificat", 78011, "MALADIE AVEC CERTIFICAT"},
    {"RuzTableMrv_MotifAbsenceEleve_SMaladieSansCertificat", 78012, "MALADIE SANS CERTIFICAT"},
    {"RuzTableMrv_MotifAbsenceEleve_SRDVMedicalExterieur", 78013, "RDV MEDICAL EXTERIEUR"},
    {"RuzTableMrv_MotifAbsenceEleve_SVisiteMedicale", 78014, "VISITE MEDICALE"},
    {"RuzTableMrv_MotifAbsenceEleve_SConvocationAdministrative", 78015,
     "CONVOCATION ADMINISTRATIV"},
    {"RuzTableMrv_MotifAbsenceEleve_SDivers", 78016, "DIVERS"},
    {"RuzTableMrv_MotifAbsenceEleve_SExclusionTemporaire", 78017, "EXCLUSION TEMPORAIRE"},
    {"RuzTableMrv_MotifAbsenceEleve_SProblemeDeTransport", 78018, "PROBLEME DE TRANSPORT"},
    {"RuzTableMrv_MotifAbsenceEleve_SRaisonFamiliale", 78019, "RAISON FAMILIALE"},
    {"RuzTableMrv_MotifAbsenceEleve_SRDVAssistanteSociale", 78020, "RDV ASSISTANTE SOCIALE"},
    {"RuzTableMrv_MotifAbsenceEleve_SRDVCOP", 78021, "RDV COP"},
    {"RuzTableMrv_MotifAbsenceEleve_SReunionAutre", 78022, "REUNION (AUTRE)"},
    {"RuzTableMrv_MotifAbsenceEleve_SReunionDelegues", 78023, "REUNION DELEGUES"},
    {"RuzTableMrv_MotifAbsenceEleve_SReunionFSE", 78024, "REUNION FSE"},
    {"RuzTableMrv_MotifAbsenceEleve_SSansExcuses", 78025, "SANS EXCUSES"},
    {"RuzTableMrv_MotifAbsenceEleve_SSortieScolaire", 78026, "SORTIE SCOLAIRE OU PEDAGOGIQUE"},
    {"RuzTableMrv_MotifAbsenceEleve_SStageEntreprise", 78027, "STAGE EN ENTREPRISE"},
    {"RuzTableMrv_MotifAbsenceEleve_SMotifNonEncoreConnu", 78028, "Motif non encore connu"},
}};

// Entries must stay in the same order as the labels, since one index reads both arrays: index 6 is
// origin 7, label "DIVERS", code "DI".
struct TMotifAbsenceEleveParDefaut {
  const char* Code;
  TColor Couleur;
};

// Codes and colours of the predefined motives, by origin - 1 (two share "RF").
constexpr std::array<TMotifAbsenceEleveParDefaut, 19> kMotifsAbsenceEleveParDefaut = {{
    {"99", 0xFFFF00}, {"MA", 0xFF00FF}, {"ML", 0xFF0000}, {"RM", 0x00FFFF},  {"VM", 0x00FF00},
    {"CA", 0x0000FF}, {"DI", 0x808000}, {"ET", 0x800080}, {"TR", 0x800000},  {"RF", 0x008000},
    {"RA", 0x008080}, {"RC", 0x000080}, {"RE", 0xFFFF00}, {"RD", 0xFF00FF},  {"RF", 0xFF0000},
    {"SE", 0x00FFFF}, {"SS", 0x00FF00}, {"ST", 0x0000FF}, {"MNC", 0xFFFFFF},
}};

// The flags every predefined motive of origin AOrigine gets.
void FixerDrapeauxMotifAbsenceEleve(TypeMotifAbsenceEleve& AMotif, uint8_t AOrigine) {
  // Origins 16 ("SANS EXCUSES") and 19 ("Motif non encore connu") are the two that do not count as
  // acceptable.
  AMotif.Recevable = AOrigine != 16 && AOrigine != 19;
  // Origins 1 to 5 are the health motives, from "INFIRMERIE" to "VISITE MEDICALE".
  AMotif.Sante = AOrigine >= 1 && AOrigine <= 5;
  // The listed origins place the pupil outside the school. The others, 1, 5, 6, 11, 12, 14 and 15,
  // are the infirmary, the medical visit, the summons, the social worker, "RDV COP" and the
  // delegate and FSE meetings.
  switch (AOrigine) {
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
      AMotif.HorsEtablissement = true;
      break;
    default:
      AMotif.HorsEtablissement = false;
  }
  AMotif.Dispense = false;
  AMotif.ADispositionParents = MotifAbsenceEleveADispositionParents(AOrigine);
}

// A template because the two stored records are separate types with these fields in common. It
// leaves out ADispositionParents, which only the newer record holds, and the letter and SMS
// references, which need a lookup.
template <class TRuz>
void CopierMotifAbsenceEleve(const TRuz& ARuz, TypeMotifAbsenceEleve& AArticle) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Code = ARuz.Code;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Couleur = ARuz.Couleur;
  AArticle.Sante = ARuz.Sante;
  AArticle.Recevable = ARuz.Recevable;
  AArticle.HorsEtablissement = ARuz.HorsEtablissement;
  AArticle.Dispense = ARuz.Dispense;
}

// Both references are optional. The extra "template" keyword is required because the type of
// ATable depends on a template parameter.
template <class TTable>
void ReferencesMotifAbsenceEleve(const TTable& ATable, uint32_t ALettre, uint32_t ASMS,
                                 TypeMotifAbsenceEleve& AArticle, TRef<IErreur>& AErreur) {
  AArticle.NumeroLettreType = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().template TableDeClasse<TXiLettreType>(), ALettre, false, AErreur);
  AArticle.NumeroSMSType = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().template TableDeClasse<TXiSMSType>(), ASMS, false, AErreur);
}

}  // namespace

// Serves both the predefined motives and the rows of bases before 23, so a change here alters how
// old bases are read. Origins 2, 3, 7, 9 and 10 are illness with or without certificate, "DIVERS",
// transport and family reasons; any other origin gives false.
bool MotifAbsenceEleveADispositionParents(uint8_t AOrigine) {
  return AOrigine == 2 || AOrigine == 3 || AOrigine == 7 || AOrigine == 9 || AOrigine == 10;
}

// Sets the label, code and flags only. The colour, Ident and origin stay as they were, so a caller
// that adopts a row must set the origin itself.
void FixerMotifAbsenceEleveNonEncoreConnu(TypeMotifAbsenceEleve& AMotif) {
  const size_t rang = static_cast<size_t>(OCMAE_Expl_MotifNonEncoreConnu) - 1;
  AMotif.Libelle = ChaineRessource(kLibellesMotifsAbsenceEleve[rang]);
  AMotif.Code = kMotifsAbsenceEleveParDefaut[rang].Code;
  FixerDrapeauxMotifAbsenceEleve(AMotif, OCMAE_Expl_MotifNonEncoreConnu);
}

void TRuzMotifAbsenceEleve::RuzVersArticle(const TypeRuzMotifAbsenceEleve& ARuz,
                                           TypeMotifAbsenceEleve& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  CopierMotifAbsenceEleve(ARuz, AArticle);
  AArticle.ADispositionParents = ARuz.ADispositionParents;
  ReferencesMotifAbsenceEleve(*this, ARuz.IdentLettreType, ARuz.IdentSMSType, AArticle, AErreur);
}

void TRuzMotifAbsenceEleve::ArticleVersRuz(const TypeMotifAbsenceEleve& AArticle,
                                           TypeRuzMotifAbsenceEleve& ARuz, uint8_t AMode, uint32_t,
                                           TRef<IErreur>& AErreur) {
  // In deletion mode the record is left as received and no reference is looked up.
  if (AMode == kModeSuppression) return;
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Code = AArticle.Code;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Couleur = AArticle.Couleur;
  ARuz.Sante = AArticle.Sante;
  ARuz.Recevable = AArticle.Recevable;
  ARuz.HorsEtablissement = AArticle.HorsEtablissement;
  ARuz.IdentLettreType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.Dispense = AArticle.Dispense;
  ARuz.IdentSMSType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSMSType>(),
                                      AArticle.NumeroSMSType, false, AErreur);
  ARuz.ADispositionParents = AArticle.ADispositionParents;
}

void TRuzMotifAbsenceEleveMrvAvant23_0_0::RuzVersArticle(
    const TypeRuzMotifAbsenceEleveMrvAvant23_0_0& ARuz, TypeMotifAbsenceEleve& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  CopierMotifAbsenceEleve(ARuz, AArticle);
  // The record has no such field, so the value follows from the origin: a stored origin 9 gives
  // true, 4 gives false.
  AArticle.ADispositionParents = MotifAbsenceEleveADispositionParents(ARuz.OrigineCreation);
  ReferencesMotifAbsenceEleve(*this, ARuz.IdentLettreType, ARuz.IdentSMSType, AArticle, AErreur);
}

// Tries three steps in order: a motive that already has the origin, then one with the predefined
// label, then a new row. Looking up the label before creating avoids a second motive with the same
// label. AOrigine must be a predefined origin from 1 to 19, because origin - 1 indexes both arrays
// without a check. With ACreationInterdite set, nothing is created or changed.
void TGestionnaireArticlesInitiauxMotifAbsenceEleve::AssurerMotif(
    TypeOrigineCreationMotifAbsenceEleve AOrigine, bool ACreationInterdite) {
  if (FTable.MotifDOrigine(AOrigine) != 0) return;
  const size_t rang = static_cast<size_t>(AOrigine) - 1;
  const std::string libelle = ChaineRessource(kLibellesMotifsAbsenceEleve[rang]);
  uint32_t numero = FTable.MotifDeLibelle(libelle);
  if (numero == 0 && !ACreationInterdite) {
    TypeMotifAbsenceEleve motif = FTable.NouvelArticle();
    motif.OrigineCreation = AOrigine;
    motif.Libelle = libelle;
    motif.Code = kMotifsAbsenceEleveParDefaut[rang].Code;
    motif.Couleur = kMotifsAbsenceEleveParDefaut[rang].Couleur;
    FixerDrapeauxMotifAbsenceEleve(motif, AOrigine);
    try {
      // If creation throws, the number goes back to 0 and the method ends without a journal line,
      // so the caller can go on with the next motive.
      numero = FTable.Creer(motif);
      FJournal.push_back("CreerSurModele " + std::to_string(numero));
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  if (numero == 0 || ACreationInterdite) return;
  TypeMotifAbsenceEleve motif = FTable.Donnees(numero);
  // A row just created already carries the origin and stops here; only a row found by its label
  // goes on to be changed.
  if (motif.OrigineCreation == AOrigine) return;
  // A user's motive of the same label becomes the predefined one.
  if (AOrigine == OCMAE_Expl_MotifNonEncoreConnu) FixerMotifAbsenceEleveNonEncoreConnu(motif);
  // For the other origins this is the only field changed: a user's "DIVERS" with code "XX" becomes
  // origin 7 and keeps its code, colour and flags.
  motif.OrigineCreation = AOrigine;
  FTable.Modifier(numero, motif);
  FJournal.push_back("Modifier " + std::to_string(numero));
}

// Covers the one motive that older absences fall back on, which the default set below leaves out.
void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CreerArticlesSysteme(bool ACreationInterdite) {
  AssurerMotif(OCMAE_Expl_MotifNonEncoreConnu, ACreationInterdite);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // The defaults go only into a table that had no motives before, so motives the user has deleted
  // are not brought back in a base already in use.
  if (ANombreArticlesAvant != 0) return;
  // Runs over origins 1 to 18. Creation is allowed, and a motive already present by origin or
  // label is not duplicated.
  for (uint8_t origine = OCMAE_Expl_Infirmerie; origine <= OCMAE_Expl_StageEntreprise; ++origine)
    AssurerMotif(static_cast<TypeOrigineCreationMotifAbsenceEleve>(origine), false);
}

TRuzXi* InstancierTableStockee(const TXiMotifAbsenceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzMotifAbsenceEleveMrvAvant23_0_0, TXiMotifAbsenceEleve>(
        APremiereVersion, ANom);
  else
    table =
        ARuzBase.AjouterTable<TRuzMotifAbsenceEleve, TXiMotifAbsenceEleve>(APremiereVersion, ANom);
  using X = TXiMotifAbsenceEleve;
  // The manager works on the in-memory table, so it is declared for both stored versions, and
  // skipped if the base has no such table. It is handed that table by reference.
  if (auto* motifs = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxMotifAbsenceEleve>(*motifs));
  return table;
}

// Declares the labels that AssurerMotif and FixerMotifAbsenceEleveNonEncoreConnu read through
// ChaineRessource.
void EnregistrerRuzTableMrv_MotifAbsenceEleve() {
  DeclarerChainesRessources(kLibellesMotifsAbsenceEleve);
}

}  // namespace calvane
