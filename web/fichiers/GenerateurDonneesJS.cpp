/*
 * Builds the JavaScript text that declares the web client's enumerations and a few constants as
 * global variables. The text collects in FDonnees: Generer empties it, then calls two virtual
 * steps that only append, so the order of calls is the order of the script. The derived class
 * widens the enumeration step by running the base one first, then adding a fixed table, one entry
 * tied to the kind of space, and groups tied to the scripts the space loads. An ordinal is never
 * written by hand: it is the position of a name in its array.
 */
#include "web/fichiers/GenerateurDonneesJS.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "web/fichiers/DeclarationFichiersInternet.h"

namespace calvane {
namespace {

// The values must stay in step with the server's enumerations of the same names.
constexpr std::string_view KGestionRenvoisImp[] = {
    "impRenvoisAucun", "impRenvoisSousBloc", "impRenvoisApresPage", "impRenvoisCumulesALaFin"};
// The spans in the tables below point at these arrays and copy nothing, so the arrays need static
// storage. Inserting or moving a name shifts the ordinal of the names after it; appending at the
// end changes none of the existing ones.
constexpr std::string_view KHttpNotificationDonnes[] = {"THND_ListeDocJointEtablissement",
                                                        "THND_ListeClasse",
                                                        "THND_ListeClasseNiveau",
                                                        "THND_ListeGroupe",
                                                        "THND_ListeProfesseur",
                                                        "THND_AutorisationProfesseur",
                                                        "THND_AutorisationPersonnel"};
constexpr std::string_view KGenreObservationVS[] = {"OVS_DefautCarnet", "OVS_ObservationParent",
                                                    "OVS_Autres"};
constexpr std::string_view KHttpPeriode[] = {
    "TPN_Aujourdhui", "TPN_SemainePrecedente", "TPN_SemaineCourante", "TPN_MoisCourant",
    "TPN_Annee",      "TPN_Trimestres",        "TPN_Semestres",       "TPN_MoisAnnee"};
// The two historical entries do not follow the order of their current counterparts: GIA_Personnel
// is 2 and GIA_PersonnelHistorique 5, while GIA_Professeur is 3 and GIA_ProfesseurHistorique 4. No
// fixed offset leads from one to the other.
constexpr std::string_view KGenreIndividuAuteur[] = {
    "GIA_Administratif", "GIA_Inspecteur",           "GIA_Personnel",
    "GIA_Professeur",    "GIA_ProfesseurHistorique", "GIA_PersonnelHistorique"};
// These names carry no prefix. They cannot clash with other globals, because each becomes a
// property of the TypeGenreNotation object.
constexpr std::string_view KGenreNotation[] = {"Aucun", "Trimestrielle", "Semestrielle", "Annuelle",
                                               "Multiple"};
constexpr std::string_view KModeQuestionnaire[] = {"MQZ_NoteSans", "MQZ_NoteDevoir",
                                                   "MQZ_NoteInformative"};
constexpr std::string_view KModeDiffusionCorrige[] = {"FBQ_CorrigeSans", "FBQ_CorrigeApresQuestion",
                                                      "FBQ_CorrigeALaFin"};
constexpr std::string_view KGenreExerciceDeQuestionnaire[] = {
    "GEQ_Inconnu",         "GEQ_SingleChoice",  "GEQ_MultiChoice", "GEQ_TrueFalse",
    "GEQ_NumericalAnswer", "GEQ_ShortAnswer",   "GEQ_Matching",    "GEQ_ClozeField",
    "GEQ_ClozeFixed",      "GEQ_ClozeVariable", "GEQ_Essay"};
constexpr std::string_view KNumerotation[] = {"n123", "nABC", "NRoman"};
constexpr std::string_view KGenreFichierBase64[] = {"tgfbDirect", "tgfbImageQCM"};
constexpr std::string_view KQualificatifReponse[] = {"qrBonne", "qrBonnePartielle", "qrFausse",
                                                     "qrSansReponse"};
constexpr std::string_view KEtatExecutionQCMPourRepondant[] = {"EQR_EnCours", "EQR_Termine",
                                                               "EQR_DureeMaxDepassee"};
constexpr std::string_view KGenreEvenementVS[] = {
    "GEVS_DossierVS", "GEVS_Stage",    "GEVS_SuiviStage",       "GEVS_Punition",
    "GEVS_Sanction",  "GEVS_Dispense", "GEVS_OrientationEleve", "GEVS_AbsenceEleve",
    "GEVS_Retard",    "GEVS_MemoEleve"};
// The "none" entry closes this list with ordinal 6, whereas in KReponseParent it opens the list
// with 0. A test against zero does not mean "none" here.
constexpr std::string_view KGenreCategorieDossier[] = {
    "CD_Comportement", "CD_Absenteisme", "CD_Sante", "CD_Social",
    "CD_Divers",       "CD_Stage",       "CD_Aucun"};
// There is no "none" entry, so ODF_AvecSpecialite is 0, while ODO_AvecSpecialite in the next array
// is 1. Ordinals of the two lists are not interchangeable.
constexpr std::string_view KOptionDemandeFamille[] = {
    "ODF_AvecSpecialite",         "ODF_AvecOptions",     "ODF_AvecEtablissementDAccueil",
    "ODF_AvecCommentaireFamille", "ODF_AvecAvisConseil", "ODF_AvecCommentaireCE"};
constexpr std::string_view KOptionDecisionOrientation[] = {"ODO_None",
                                                           "ODO_AvecSpecialite",
                                                           "ODO_AvecOptions",
                                                           "ODO_AvecEtablissementDAcceuil",
                                                           "ODO_AvecCommentaireConseil",
                                                           "ODO_AvecZone",
                                                           "ODO_AvecReponseParents"};
constexpr std::string_view KReponseParent[] = {"TRP_Aucune", "TRP_Acceptation", "TRP_Refus"};
constexpr std::string_view KResultatRechercheCreneauxLibres[] = {
    "rrIndefini", "rrHorsGrille", "rrAucune", "rrPartiel", "rrToutes"};
constexpr std::string_view KOptionGenerationMotDePasse[] = {
    "OGMDP_AvecAuMoinsUneLettre", "OGMDP_AvecAuMoinsUnChiffre",
    "OGMDP_AvecAuMoinsUnCaractereSpecial", "OGMDP_AvecMelangeMinusculeMajuscule",
    "OGMDP_AvecControleIdentifiantDifferent"};

// Kept out of KEnumeresToujours because the base class writes it itself; listing it there too
// would declare it twice in the derived class's text.
constexpr TEnumereJS KEnumereGestionRenvoisImp{"TypeGestionRenvoisImp", KGestionRenvoisImp};

// Written for every space, in this order.
constexpr TEnumereJS KEnumeresToujours[] = {
    {"TypeHttpNotificationDonnes", KHttpNotificationDonnes},
    {"TypeGenreObservationVS", KGenreObservationVS},
    {"TypeHttpPeriode", KHttpPeriode},
    {"TypeGenreIndividuAuteur", KGenreIndividuAuteur},
    {"TypeGenreNotation", KGenreNotation},
    {"TypeModeQuestionnaire", KModeQuestionnaire},
    {"TypeModeDiffusionCorrige", KModeDiffusionCorrige},
    {"TypeGenreExerciceDeQuestionnaire", KGenreExerciceDeQuestionnaire},
    {"TypeNumerotation", KNumerotation},
    {"TypeGenreFichierBase64", KGenreFichierBase64},
    {"TypeQualificatifReponse", KQualificatifReponse},
    {"TypeEtatExecutionQCMPourRepondant", KEtatExecutionQCMPourRepondant},
    {"TypeGenreEvenementVS", KGenreEvenementVS},
};

// The enumerations that only some scripts use: written when the space loads one of them.
struct TEnumeresDeScripts {
  // One loaded script of this list is enough for the group to be written.
  std::initializer_list<std::string_view> Scripts;
  std::initializer_list<TEnumereJS> Enumeres;
};

// Looks the extension up at each call and answers false when none is registered, so a missing
// extension counts as an option that is off.
bool OptionProduitEspaces(const std::string& ANom) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options && options->Option(ANom);
}

}  // namespace

void TGenerateurDonneesJS::Generer() {
  // Without this, a second call would append a second copy of every declaration.
  FDonnees.clear();
  GenererEnumeres();
  GenererConstantes();
}

// For KReponseParent the line is "var
// TypeReponseParent={TRP_Aucune:0,TRP_Acceptation:1,TRP_Refus:2};". The names are written without
// quotes, so each must be a valid JavaScript identifier. An empty list gives "{}".
void TGenerateurDonneesJS::AjouterEnumere(const TEnumereJS& AEnumere) {
  std::string texte;
  // The test has to precede the assignment, otherwise it would find the object just created and
  // warn every time. It tests truth, so an existing global holding 0 or an empty string goes
  // unnoticed.
  if (OptionDebugFichiersInternet())
    texte += "if (window[\"" + std::string(AEnumere.Nom) + "\"]) alert (\"enumere " +
             std::string(AEnumere.Nom) + " écrase une globale (message du serveur)\");\r\n";
  texte += "var " + std::string(AEnumere.Nom) + "={";
  for (size_t i = 0; i < AEnumere.Valeurs.size(); ++i) {
    if (i > 0) texte += ',';
    texte += std::string(AEnumere.Valeurs[i]) + ':' + std::to_string(i);
  }
  FDonnees += texte + "};\r\n";
}

void TGenerateurDonneesJS::GenererEnumeres() {
  AjouterEnumere(KEnumereGestionRenvoisImp);
}

void TGenerateurDonneesJS::GenererConstantes() {
  FDonnees +=
      "var c_constantesJSON={noeudJSON:\"D\",Signature:\"_Signature_\",SignatureAttente:\"_"
      "SignatureAttente_\",Donnees:\"donnees\"};\r\n";
  // Two checks at two moments: the server writes the line only if the script is in the space's
  // list, and the browser then tests that the global really exists when the line runs.
  if (OptionProduitEspaces("ActiverPolling") && AvecFichier("_ObjetCommunication"))
    FDonnees += "if(window._ObjetCommunication) window._ObjetCommunication.avecPolling=true;\r\n";
}

void TMrvGenerateurDonneesJS::GenererEnumeres() {
  TGenerateurDonneesJS::GenererEnumeres();
  for (const TEnumereJS& enumere : KEnumeresToujours) AjouterEnumere(enumere);
  // Teachers and parents see the categories of the school-life file.
  if (FGenreEspace == 1 || FGenreEspace == 2)
    AjouterEnumere({"TypeGenreCategorieDossier", KGenreCategorieDossier});
  // The lists' backing arrays live only as long as this local table, so an entry must not be kept
  // after the function returns.
  const TEnumeresDeScripts parScripts[] = {
      {{"InterfacePageOrientations"},
       {{"TypeOptionDemandeFamille", KOptionDemandeFamille},
        {"TypeOptionDecisionOrientation", KOptionDecisionOrientation},
        {"TypeReponseParent", KReponseParent}}},
      {{"InterfaceCreneauxLibres"},
       {{"TypeResultatRechercheCreneauxLibres", KResultatRechercheCreneauxLibres}}},
      {{"PageCompte", "PageCompteEnfants", "ValidationMotDePasse"},
       {{"TypeOptionGenerationMotDePasse", KOptionGenerationMotDePasse}}},
  };
  for (const TEnumeresDeScripts& groupe : parScripts) {
    bool present = false;
    // The lookup wants the exact script name, case included. With both PageCompte and
    // PageCompteEnfants loaded, the flag is simply true and the password enumeration is still
    // written once.
    for (std::string_view script : groupe.Scripts) present = present || AvecFichier(script);
    if (!present) continue;
    for (const TEnumereJS& enumere : groupe.Enumeres) AjouterEnumere(enumere);
  }
}

}  // namespace calvane
