/*
 * Implements the general configuration: a numbered table of settings, a setter for each entry, the
 * defaults, the field stream and the automatic locking of past weeks. A setter finds its entry by
 * number and gives it to Modifier with the field and the new value; AppliquerModification goes the
 * other way, from a number and a dictionary to the table. VerrouillerSemainesEcoulees computes the
 * elapsed weeks from the school year's dates and sends the enlarged set through the ordinary
 * setter. EnregistrerParametresConfiguration declares the resource string that
 * InitialiserValeursParDefaut uses as the default comment.
 */
#include "schooldata/parametres/ParametresConfiguration.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"

namespace calvane {

namespace {
constexpr TChaineRessource kSCommentaireBase{
    "ParametresMrv_Configuration_SCommentaireBase", 69530,
    "Ici, vous pouvez saisir un commentaire lié  à votre fichier."};
// The list that EnregistrerParametresConfiguration declares. A new resource string has to be added
// here as well as defined above.
constexpr TChaineRessource kChainesConfiguration[] = {kSCommentaireBase};
}  // namespace

namespace {

// Built on first use and kept until the program ends, so it does not depend on the initialisation
// order of other source files.
const std::vector<TModificateur<TParametresConfiguration>>& ModificateursConfiguration() {
  // The numbers are keys, not positions: they start at 1 and skip 17 and 18, so number 19 stands
  // at index 16 of the vector. Entries 15 and 16 carry an additional name, "GenreRepas" and
  // "Genre", for the index that their setters take before the value.
  static const std::vector<TModificateur<TParametresConfiguration>> table = {
      Modificateur(1, "AfficherSequences", &TParametresConfiguration::SetAfficherSequences),
      Modificateur(2, "DisciplineProfesseurAffichee",
                   &TParametresConfiguration::SetDisciplineProfesseurAffichee),
      Modificateur(3, "CommentaireBase", &TParametresConfiguration::SetCommentaireBase),
      Modificateur(4, "FichierRacineHTML", &TParametresConfiguration::SetFichierRacineHTML),
      Modificateur(5, "DomaineVerrouSemaines", &TParametresConfiguration::SetDomaineVerrouSemaines,
                   {false, "DOMAINEVERROUSEMAINES"}),
      Modificateur(6, "ClotureAutomatiqueVerrouSemaines",
                   &TParametresConfiguration::SetClotureAutomatiqueVerrouSemaines),
      Modificateur(7, "NomFichierDOS", &TParametresConfiguration::SetNomFichierDOS),
      Modificateur(8, "CompresserFichierDeNotes",
                   &TParametresConfiguration::SetCompresserFichierDeNotes),
      Modificateur(9, "GestionFilieres", &TParametresConfiguration::SetGestionFilieres,
                   {false, "FILIERE"}),
      Modificateur(10, "TailleMaxDocJointEtablissement",
                   &TParametresConfiguration::SetTailleMaxDocJointEtablissement,
                   {false, "TAILLEMAXDOCJOINTETABLISSEMENT"}),
      Modificateur(11, "NumeroCourrier", &TParametresConfiguration::SetNumeroCourrier),
      Modificateur(12, "GestionEntrepriseActive",
                   &TParametresConfiguration::SetGestionEntrepriseActive),
      Modificateur(13, "GestionENTActive", &TParametresConfiguration::SetGestionENTActive),
      Modificateur(14, "GestionAppelsNonFaits",
                   &TParametresConfiguration::SetGestionAppelsNonFaits),
      Modificateur(15, "ActivationGestionDemiPension", "GenreRepas",
                   &TParametresConfiguration::SetActivationGestionDemiPension),
      Modificateur(16, "ParametresServiceParDefaut", "Genre",
                   &TParametresConfiguration::SetParametresServiceParDefaut),
      Modificateur(19, "VerrouillerCDTVises", &TParametresConfiguration::SetVerrouillerCDTVises),
      Modificateur(20, "SemainesCalendaires", &TParametresConfiguration::SetSemainesCalendaires,
                   {false, "SEMAINESCALENDAIRES"}),
      Modificateur(21, "GestionB2I", &TParametresConfiguration::SetGestionB2I),
      Modificateur(22, "GestionECTS", &TParametresConfiguration::SetGestionECTS),
      Modificateur(23, "MiseAJourBrevet", &TParametresConfiguration::SetMiseAJourBrevet),
      Modificateur(24, "TailleMinMotDePasse", &TParametresConfiguration::SetTailleMinMotDePasse),
      Modificateur(25, "GestionGAEVDansCalvane",
                   &TParametresConfiguration::SetGestionGAEVDansCalvane),
      Modificateur(26, "GestionAffectationRessourcesDansZAV",
                   &TParametresConfiguration::SetGestionAffectationRessourcesDansZAV),
      Modificateur(27, "DateEffetMinimum", &TParametresConfiguration::SetDateEffetMinimum),
      Modificateur(28, "ModeCalculECTS", &TParametresConfiguration::SetModeCalculECTS),
      Modificateur(29, "OptionsGenerationMotDePasse",
                   &TParametresConfiguration::SetOptionsGenerationMotDePasse),
      Modificateur(30, "OptionsMaquetteLivretScolaireStandard",
                   &TParametresConfiguration::SetOptionsMaquetteLivretScolaireStandard),
      Modificateur(31, "OptionsMaquetteLivretScolaireOfficiel",
                   &TParametresConfiguration::SetOptionsMaquetteLivretScolaireOfficiel),
  };
  return table;
}

// Searches by number, so ask only for numbers present in the table; 0, 17 and 18 have no entry.
const TModificateur<TParametresConfiguration>& ModConfiguration(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresConfiguration>(ModificateursConfiguration(), ANumero);
}

}  // namespace

// The pattern of the setters below: the number given to ModConfiguration must be that of the table
// entry naming this same setter. A wrong number still compiles, but attaches the change to another
// setting. The empty braces mean that no index selects the value.
void TParametresConfiguration::SetAfficherSequences(bool AAfficherSequences) {
  Modifier(ModConfiguration(1), {}, FAfficherSequences, AAfficherSequences);
}

void TParametresConfiguration::SetDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) {
  Modifier(ModConfiguration(2), {}, FDisciplineProfesseurAffichee, ADisciplineProfesseurAffichee);
}

void TParametresConfiguration::SetCommentaireBase(const std::string& ACommentaireBase) {
  Modifier(ModConfiguration(3), {}, FCommentaireBase, ACommentaireBase);
}

void TParametresConfiguration::SetFichierRacineHTML(const std::string& AFichierRacineHTML) {
  Modifier(ModConfiguration(4), {}, FFichierRacineHTML, AFichierRacineHTML);
}

// Takes the complete new set of locked weeks, not an addition to it. A caller that wants to keep
// the present locks has to merge them first, as VerrouillerSemainesEcoulees does.
void TParametresConfiguration::SetDomaineVerrouSemaines(const TypeDomaine& ADomaineVerrouSemaines) {
  Modifier(ModConfiguration(5), {}, FDomaineVerrouSemaines, ADomaineVerrouSemaines);
}

void TParametresConfiguration::SetClotureAutomatiqueVerrouSemaines(
    bool AClotureAutomatiqueVerrouSemaines) {
  Modifier(ModConfiguration(6), {}, FClotureAutomatiqueVerrouSemaines,
           AClotureAutomatiqueVerrouSemaines);
}

void TParametresConfiguration::SetNomFichierDOS(bool ANomFichierDOS) {
  Modifier(ModConfiguration(7), {}, FNomFichierDOS, ANomFichierDOS);
}

void TParametresConfiguration::SetCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
  Modifier(ModConfiguration(8), {}, FCompresserFichierDeNotes, ACompresserFichierDeNotes);
}

void TParametresConfiguration::SetGestionFilieres(bool AGestionFilieres) {
  Modifier(ModConfiguration(9), {}, FGestionFilieres, AGestionFilieres);
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(
    int32_t ATailleMaxDocJointEtablissement) {
  Modifier(ModConfiguration(10), {}, FTailleMaxDocJointEtablissement,
           ATailleMaxDocJointEtablissement);
}

void TParametresConfiguration::SetNumeroCourrier(uint32_t ANumeroCourrier) {
  Modifier(ModConfiguration(11), {}, FNumeroCourrier, ANumeroCourrier);
}

void TParametresConfiguration::SetGestionEntrepriseActive(bool AGestionEntrepriseActive) {
  Modifier(ModConfiguration(12), {}, FGestionEntrepriseActive, AGestionEntrepriseActive);
}

void TParametresConfiguration::SetGestionENTActive(bool AGestionENTActive) {
  Modifier(ModConfiguration(13), {}, FGestionENTActive, AGestionENTActive);
}

void TParametresConfiguration::SetGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
  Modifier(ModConfiguration(14), {}, FGestionAppelsNonFaits, AGestionAppelsNonFaits);
}

void TParametresConfiguration::SetActivationGestionDemiPension(int32_t AGenreRepas,
                                                               bool AActivationGestionDemiPension) {
  // The index travels with the change as a selector of one element, since the entry number alone
  // would not tell which of the two flags was set. The same index picks the array element through
  // ElementVerifie.
  const std::array<int32_t, 1> selecteur{AGenreRepas};
  Modifier(ModConfiguration(15), selecteur,
           ElementVerifie(FActivationGestionDemiPension, AGenreRepas),
           AActivationGestionDemiPension);
}

void TParametresConfiguration::SetParametresServiceParDefaut(int32_t AGenre,
                                                             bool AParametresServiceParDefaut) {
  // Same scheme as entry 15, here over the eleven flags of FParametresServiceParDefaut.
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModConfiguration(16), selecteur, ElementVerifie(FParametresServiceParDefaut, AGenre),
           AParametresServiceParDefaut);
}

// The numbering resumes at 19 here, after 16 in the setter above; counting on by one would ask for
// an entry that the table does not hold.
void TParametresConfiguration::SetVerrouillerCDTVises(bool AVerrouillerCDTVises) {
  Modifier(ModConfiguration(19), {}, FVerrouillerCDTVises, AVerrouillerCDTVises);
}

void TParametresConfiguration::SetSemainesCalendaires(bool ASemainesCalendaires) {
  Modifier(ModConfiguration(20), {}, FSemainesCalendaires, ASemainesCalendaires);
}

void TParametresConfiguration::SetGestionB2I(bool AGestionB2I) {
  Modifier(ModConfiguration(21), {}, FGestionB2I, AGestionB2I);
}

void TParametresConfiguration::SetGestionECTS(bool AGestionECTS) {
  Modifier(ModConfiguration(22), {}, FGestionECTS, AGestionECTS);
}

void TParametresConfiguration::SetMiseAJourBrevet(bool AMiseAJourBrevet) {
  Modifier(ModConfiguration(23), {}, FMiseAJourBrevet, AMiseAJourBrevet);
}

void TParametresConfiguration::SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) {
  Modifier(ModConfiguration(24), {}, FTailleMinMotDePasse, ATailleMinMotDePasse);
}

void TParametresConfiguration::SetGestionGAEVDansCalvane(bool AGestionGAEVDansCalvane) {
  Modifier(ModConfiguration(25), {}, FGestionGAEVDansCalvane, AGestionGAEVDansCalvane);
}

void TParametresConfiguration::SetGestionAffectationRessourcesDansZAV(
    bool AGestionAffectationRessourcesDansZAV) {
  Modifier(ModConfiguration(26), {}, FGestionAffectationRessourcesDansZAV,
           AGestionAffectationRessourcesDansZAV);
}

void TParametresConfiguration::SetDateEffetMinimum(TDateTime ADateEffetMinimum) {
  Modifier(ModConfiguration(27), {}, FDateEffetMinimum, ADateEffetMinimum);
}

void TParametresConfiguration::SetModeCalculECTS(TypeModeCalculECTS AModeCalculECTS) {
  Modifier(ModConfiguration(28), {}, FModeCalculECTS, AModeCalculECTS);
}

void TParametresConfiguration::SetOptionsGenerationMotDePasse(
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) {
  Modifier(ModConfiguration(29), {}, FOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse);
}

void TParametresConfiguration::SetOptionsMaquetteLivretScolaireStandard(
    const TypeOptionsMaquetteLivretScolaireStandard& AOptionsMaquetteLivretScolaireStandard) {
  Modifier(ModConfiguration(30), {}, FOptionsMaquetteLivretScolaireStandard,
           AOptionsMaquetteLivretScolaireStandard);
}

void TParametresConfiguration::SetOptionsMaquetteLivretScolaireOfficiel(
    const TypeOptionsMaquetteLivretScolaireOfficiel& AOptionsMaquetteLivretScolaireOfficiel) {
  Modifier(ModConfiguration(31), {}, FOptionsMaquetteLivretScolaireOfficiel,
           AOptionsMaquetteLivretScolaireOfficiel);
}

// Writes the fields directly, so loading the defaults does not pass through Modifier as a setter
// call would. A new field needs a line here, or a reset leaves its former value in place.
void TParametresConfiguration::InitialiserValeursParDefaut() {
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = ChaineRessource(kSCommentaireBase);
  FFichierRacineHTML = {};
  FDomaineVerrouSemaines = {};
  FClotureAutomatiqueVerrouSemaines = false;
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  FGestionFilieres = true;
  FTailleMaxDocJointEtablissement = 1024;
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  FActivationGestionDemiPension = {true, false};
  // Indexed by AGenre: entries 3, 7 and 10 are off, the other eight on. std::array accepts a
  // shorter list and fills the rest with false, so if the array grows, a forgotten value becomes
  // false without an error.
  FParametresServiceParDefaut = {true, true,  true, false, true, true,
                                 true, false, true, true,  false};
  FVerrouillerCDTVises = false;
  FSemainesCalendaires = false;
  FGestionB2I = false;
  FGestionECTS = false;
  FMiseAJourBrevet = false;
  FTailleMinMotDePasse = 8;
  FGestionGAEVDansCalvane = true;
  FGestionAffectationRessourcesDansZAV = false;
  // Negative, and so different from 0, the value a freshly constructed object holds here.
  FDateEffetMinimum = -1.0;
  FModeCalculECTS = ECTSSeuil;
  FOptionsGenerationMotDePasse = {OGMDP_AvecControleIdentifiantDifferent};
  FOptionsMaquetteLivretScolaireStandard = {
      OMLST_AvecMoyenneAnnuelle, OMLST_AvecAppreciationsParPeriode, OMLST_AvecMoyenneGenerale};
  FOptionsMaquetteLivretScolaireOfficiel = {};
}

// Uses the same table as the setters, so a number identifies the same setting in both directions.
void TParametresConfiguration::AppliquerModification(int32_t AIndice,
                                                     const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresConfiguration>(*this, ModificateursConfiguration(), AIndice, AParametres);
}

// The fields go by in declaration order, with no name or number passed along, so position and type
// alone identify them. Inserting, removing or swapping a line shifts what follows it for data laid
// out in the present order. FAnnee is not part of it: it refers to another object, given at
// construction.
void TParametresConfiguration::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FAfficherSequences);
  AFlux.Booleen(FDisciplineProfesseurAffichee);
  AFlux.Texte(FCommentaireBase);
  AFlux.Texte(FFichierRacineHTML);
  AFlux.Domaine(FDomaineVerrouSemaines);
  AFlux.Booleen(FClotureAutomatiqueVerrouSemaines);
  AFlux.Booleen(FNomFichierDOS);
  AFlux.Booleen(FCompresserFichierDeNotes);
  AFlux.Booleen(FGestionFilieres);
  AFlux.Integer(FTailleMaxDocJointEtablissement);
  AFlux.Cardinal(FNumeroCourrier);
  AFlux.Booleen(FGestionEntrepriseActive);
  AFlux.Booleen(FGestionENTActive);
  AFlux.Booleen(FGestionAppelsNonFaits);
  // An array is passed with the member function for its element type; its length comes from the
  // field, 2 here and 11 on the next line, so resizing a field also changes the layout.
  AFlux.Tableau(FActivationGestionDemiPension, &TFluxChamps::Booleen);
  AFlux.Tableau(FParametresServiceParDefaut, &TFluxChamps::Booleen);
  AFlux.Booleen(FVerrouillerCDTVises);
  AFlux.Booleen(FSemainesCalendaires);
  AFlux.Booleen(FGestionB2I);
  AFlux.Booleen(FGestionECTS);
  AFlux.Booleen(FMiseAJourBrevet);
  AFlux.Integer(FTailleMinMotDePasse);
  AFlux.Booleen(FGestionGAEVDansCalvane);
  AFlux.Booleen(FGestionAffectationRessourcesDansZAV);
  AFlux.DateTime(FDateEffetMinimum);
  AFlux.Enumere(FModeCalculECTS);
  AFlux.Ensemble(FOptionsGenerationMotDePasse);
  AFlux.Ensemble(FOptionsMaquetteLivretScolaireStandard);
  AFlux.Ensemble(FOptionsMaquetteLivretScolaireOfficiel);
}

// Dates count in days, so the week number comes from dividing a difference by 7. The week holding
// the date is not included, as it is still running.
TypeDomaine TParametresConfiguration::SemainesEcoulees(TDateTime AAujourdhui) const {
  TypeDomaine resultat;
  // 0 stands for "today" and so cannot be asked for as a date. Flooring drops the time of day from
  // the clock's value.
  TDateTime date = AAujourdhui == 0 ? std::floor(TUtilitaireDateTime::Maintenant()) : AAujourdhui;
  if (date < FAnnee.GetPremiereDate()) return resultat;
  // Once the year is over, the count stays at the week of the last date instead of growing with
  // the calendar.
  date = std::min(date, FAnnee.GetDerniereDate());
  const double ecart = std::floor(date - FAnnee.GetDateDebutPremiereSemaine());
  // Tested before the cast below, because converting a double outside the range of int32_t is
  // undefined in C++. A refused value gives an empty result.
  if (!DateCalculable(ecart)) return resultat;
  // Weeks are numbered from 1. If the first week starts on day 100, day 115 gives ecart 15, 15 / 7
  // floors to 2 and semaine is 3, so weeks 1 to 2 are returned. Day 106 gives week 1 and an empty
  // result.
  const int32_t semaine = static_cast<int32_t>(std::floor(ecart / 7)) + 1;
  // Nothing has elapsed in week 1, hence the test. The upper bound stops at 52: semaine 54 would
  // give 53 and is held to 52.
  if (semaine >= 2) resultat.AjouterIntervalle(1, std::min(semaine - 1, 52));
  return resultat;
}

void TParametresConfiguration::VerrouillerSemainesEcoulees(TDateTime AAujourdhui) {
  if (!FClotureAutomatiqueVerrouSemaines) return;
  // The union only ever adds weeks, so locks set by hand remain. With weeks 1 and 5 locked and 1
  // to 3 elapsed, the new set is 1, 2, 3 and 5. Using the setter makes this an ordinary change of
  // entry 5.
  SetDomaineVerrouSemaines(FDomaineVerrouSemaines + SemainesEcoulees(AAujourdhui));
}

void EnregistrerParametresConfiguration() {
  DeclarerChainesRessources(kChainesConfiguration);
}

}  // namespace calvane
