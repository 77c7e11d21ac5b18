/*
 * Builds the script of texts that each web space loads, and caches it with its checksum. A request
 * reaches GetValeurTraduction, which on a cache miss has the virtual RemplirPage fill the shared
 * buffer FPage, then moves the buffer into the cache entry. For the web spaces the page is written
 * in a fixed order: script constants, shared texts, tab labels, then the numbered groups that suit
 * the space and its scripts. AjouterTraduction escapes a text and appends its line, so callers
 * pass plain resource texts. The resource texts must be declared at start-up through
 * EnregistrerGestionnaireTraductionHttp.
 */
#include "web/fichiers/GestionnaireTraductionHttp.h"

#include <algorithm>
#include <vector>

#include "foundation/calcul/Mathematique.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/Casse.h"
#include "schooldata/qcm/MrvGlossaireQCM.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/GenerateurDonneesJS.h"
#include "web/fichiers/GroupeTraductions.h"
#include "web/fichiers/MrvGlossaireOngletInternet.h"
#include "web/fichiers/MrvTraductionsCahierDeTexteQCM.h"
#include "web/fichiers/MrvTraductionsComptesPlanning.h"
#include "web/fichiers/MrvTraductionsGenerales.h"
#include "web/fichiers/MrvTraductionsNotation.h"
#include "web/fichiers/MrvTraductionsVieScolaire.h"

namespace calvane {
namespace {

// Pairs a key of the client script with its resource text. Position in KTextesCommuns matters,
// since AjouterTraductionsCommunes picks its texts by index.
struct TTexteTraduction {
  // Goes into the script unescaped, so it must hold no quote, line break or stray backslash.
  const char* Cle;
  TChaineRessource Texte;
};

// The texts that every web client shares, in the order of their groups.
constexpr TTexteTraduction KTextesCommuns[] = {
    {"principal.patience",
     {"TraductionsCommunes_principal_patience", 74110, "Veuillez patienter..."}},
    {"principal.chargement",
     {"TraductionsCommunes_principal_chargement", 74111, "Chargement en cours"}},
    {"principal.transfertFichier",
     {"TraductionsCommunes_principal_transfertFichier", 74112, "Transfert du fichier"}},
    {"principal.messageEchecChargement",
     {"TraductionsCommunes_principal_messageEchecChargement", 74113,
      "La commande de chargement de la base a échoué : "}},
    {"principal.fermer", {"TraductionsCommunes_principal_fermer", 74114, "Fermer"}},
    {"principal.oui", {"TraductionsCommunes_principal_oui", 74115, "Oui"}},
    {"principal.non", {"TraductionsCommunes_principal_non", 74116, "Non"}},
    {"principal.annuler", {"TraductionsCommunes_principal_annuler", 74117, "Annuler"}},
    {"principal.affecter", {"TraductionsCommunes_principal_affecter", 74118, "Affecter"}},
    {"liste.doublon",
     {"TraductionsCommunes_liste_doublon", 74119, "Ce nom est déjà dans la liste !"}},
    {"liste.creationImpossible",
     {"TraductionsCommunes_liste_creationImpossible", 74120, "Création impossible"}},
    {"liste.editionImpossible",
     {"TraductionsCommunes_liste_editionImpossible", 74121, "Edition impossible"}},
    {"liste.suppressionImpossible",
     {"TraductionsCommunes_liste_suppressionImpossible", 74122, "Suppression impossible"}},
    {"liste.suppressionSelection",
     {"TraductionsCommunes_liste_suppressionSelection", 74123,
      "Voulez-vous supprimer la sélection ?"}},
    {"liste.erreurDate",
     {"TraductionsCommunes_liste_erreurDate", 74124, "La date doit être de la forme dd/mm/aaaa"}},
    {"liste.tailleMaxSaisie",
     {"TraductionsCommunes_liste_tailleMaxSaisie", 74125,
      "Vous avez atteint la taille maximale possible."}},
    {"liste.creer", {"TraductionsCommunes_liste_creer", 74126, "Créer"}},
    {"liste.modifier", {"TraductionsCommunes_liste_modifier", 74127, "Modifier"}},
    {"liste.supprimer", {"TraductionsCommunes_liste_supprimer", 74128, "Supprimer"}},
    {"liste.premierePage", {"TraductionsCommunes_liste_premierePage", 74129, "Première page"}},
    {"liste.pagePrecedente",
     {"TraductionsCommunes_liste_pagePrecedente", 74130, "Page précédente"}},
    {"liste.pageSuivante", {"TraductionsCommunes_liste_pageSuivante", 74131, "Page suivante"}},
    {"liste.dernierePage", {"TraductionsCommunes_liste_dernierePage", 74132, "Dernière page"}},
    {"liste.numerotationPage",
     {"TraductionsCommunes_liste_numerotationPage", 74133, "Page #1 / #2"}},
    {"liste.nouveau", {"TraductionsCommunes_liste_nouveau", 74134, "Nouveau"}},
    {"treeview.interdit", {"TraductionsCommunes_treeview_interdit", 74135, "Interdit"}},
    {"treeview.supprimer", {"TraductionsCommunes_treeview_supprimer", 74136, "Supprimer"}},
    {"treeview.InclureDans", {"TraductionsCommunes_treeview_InclureDans", 74137, "Inclure dans"}},
    {"treeview.InclureDansRacine",
     {"TraductionsCommunes_treeview_InclureDansRacine", 74138, "Inclure dans racine"}},
    {"treeview.Deplacer", {"TraductionsCommunes_treeview_Deplacer", 74139, "Déplacer"}},
    {"fenetreImpression.FormatDImpression",
     {"TraductionsCommunes_fenetreImpression_FormatDImpression", 74140, "Format d'impression"}},
    {"fenetreImpression.GrandFormat",
     {"TraductionsCommunes_fenetreImpression_GrandFormat", 74141, "Grand format"}},
    {"fenetreImpression.MoyenFormat",
     {"TraductionsCommunes_fenetreImpression_MoyenFormat", 74142, "Moyen format"}},
    {"fenetreImpression.PetitFormat",
     {"TraductionsCommunes_fenetreImpression_PetitFormat", 74143, "Petit format"}},
    {"fenetreImpression.TresPetitFormat",
     {"TraductionsCommunes_fenetreImpression_TresPetitFormat", 74144, "Très petit format"}},
    {"Fenetre_SelecteurCouleur.Titre",
     {"TraductionsCommunes_Fenetre_SelecteurCouleur_Titre", 74145, "Choix de la couleur"}},
    {"GenerationPDF.Generer", {"TraductionsCommunes_GenerationPDF_Generer", 74146, "Générer"}},
    {"GenerationPDF.TitreCommande",
     {"TraductionsCommunes_GenerationPDF_TitreCommande", 74147, "Générer un PDF"}},
    {"GenerationPDF.Titre",
     {"TraductionsCommunes_GenerationPDF_Titre", 74148, "Options de génération du PDF"}},
    {"GenerationPDF.Orientation",
     {"TraductionsCommunes_GenerationPDF_Orientation", 74149, "Orientation"}},
    {"GenerationPDF.Portrait", {"TraductionsCommunes_GenerationPDF_Portrait", 74150, "Portrait"}},
    {"GenerationPDF.Paysage", {"TraductionsCommunes_GenerationPDF_Paysage", 74151, "Paysage"}},
    {"GenerationPDF.TaillePoliceSouhaitee",
     {"TraductionsCommunes_GenerationPDF_TaillePoliceSouhaitee", 74152, "Souhaitée"}},
    {"GenerationPDF.TaillePoliceMinAutorisee",
     {"TraductionsCommunes_GenerationPDF_TaillePoliceMinAutorisee", 74153, "Minimale autorisée"}},
    {"GenerationPDF.ZAV.TaillePoliceCours",
     {"TraductionsCommunes_GenerationPDF_ZAV_TaillePoliceCours", 74154,
      "Taille de police dans les cours"}},
    {"GenerationPDF.ZAV.CouleurCours",
     {"TraductionsCommunes_GenerationPDF_ZAV_CouleurCours", 74155, "Couleur des cours"}},
    {"GenerationPDF.ZAV.Aucune", {"TraductionsCommunes_GenerationPDF_ZAV_Aucune", 74156, "Aucune"}},
    {"GenerationPDF.ZAV.FondCouleur",
     {"TraductionsCommunes_GenerationPDF_ZAV_FondCouleur", 74157, "Fond en couleur"}},
    {"GenerationPDF.ZAV.TexteCouleur",
     {"TraductionsCommunes_GenerationPDF_ZAV_TexteCouleur", 74158, "Texte en couleur"}},
    {"GenerationPDF.ZAV.AucunRenvoi",
     {"TraductionsCommunes_GenerationPDF_ZAV_AucunRenvoi", 74159, "Aucun renvoi"}},
    {"GenerationPDF.ZAV.Renvois",
     {"TraductionsCommunes_GenerationPDF_ZAV_Renvois", 74160, "Renvois"}},
    {"GenerationPDF.ZAV.RenvoiSousChaqueGrille",
     {"TraductionsCommunes_GenerationPDF_ZAV_RenvoiSousChaqueGrille", 74161,
      "Sous chaque grille (max. 3 lignes)"}},
    {"GenerationPDF.ZAV.RenvoiApresChaquePage",
     {"TraductionsCommunes_GenerationPDF_ZAV_RenvoiApresChaquePage", 74162, "Après chaque page"}},
    {"GenerationPDF.ZAV.RenvoiRegroupeFin",
     {"TraductionsCommunes_GenerationPDF_ZAV_RenvoiRegroupeFin", 74163, "Regroupés à la fin"}},
    {"GenerationPDF.ReleveNotes.TaillePoliceNotes",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_TaillePoliceNotes", 74164,
      "Taille de police pour les notes"}},
    {"GenerationPDF.ReleveNotes.TaillePolicePied",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_TaillePolicePied", 74165,
      "Taille de police pour les appréciations et le pied"}},
    {"GenerationPDF.ReleveNotes.HauteurService",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_HauteurService", 74166,
      "Hauteur d'un service"}},
    {"GenerationPDF.ReleveNotes.Minimum",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_Minimum", 74167, "Minimum"}},
    {"GenerationPDF.ReleveNotes.Maximum",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_Maximum", 74168, "Maximum"}},
    {"GenerationPDF.ReleveNotes.AdapterHauteurApp",
     {"TraductionsCommunes_GenerationPDF_ReleveNotes_AdapterHauteurApp", 74169,
      "Adapter la hauteur aux appréciations"}},
    {"GenerationPDF.Lien.TitreLienPDF",
     {"TraductionsCommunes_GenerationPDF_Lien_TitreLienPDF", 74170, "Le PDF a été généré"}},
    {"GenerationPDF.Lien.LienValidePendant",
     {"TraductionsCommunes_GenerationPDF_Lien_LienValidePendant", 74171,
      "Ce lien est valide pendant %s secondes"}},
    {"GenerationPDF.Lien.CliquerIci",
     {"TraductionsCommunes_GenerationPDF_Lien_CliquerIci", 74172,
      "Cliquer ici pour ouvrir le PDF"}},
    {"connexion.ErreurConnexionInterrompue",
     {"TraductionsCommunes_connexion_ErreurConnexionInterrompue", 74173,
      "Connexion interrompue !"}},
    {"connexion.Deconnecter",
     {"TraductionsCommunes_connexion_Deconnecter", 74174, "Vous avez été déconnecté"}},
    {"connexion.SeConnecter", {"TraductionsCommunes_connexion_SeConnecter", 74175, "Se connecter"}},
    {"requete.validationEchec",
     {"TraductionsCommunes_requete_validationEchec", 74176, "La validation a échoué."}},
    {"requete.erreur", {"TraductionsCommunes_requete_erreur", 74177, "Une erreur s'est produite"}},
    {"upload.echecSelection",
     {"TraductionsCommunes_upload_echecSelection", 74178,
      "Le fichier sélectionné n'est pas valide. Il doit avoir l'extension %s"}},
};

// Stands apart from KTextesCommuns because it is written after the tab labels, whatever scripts
// the space loads; inside the table it would shift the index ranges of the shared groups.
constexpr TChaineRessource KToutesLesInformations{"TraductionsEspaces_Onglet_ToutesLesInformations",
                                                  74179, "Toutes les informations ..."};

// The groups of the spaces' texts after the tabs' labels, in the order of their numbers; the
// parts of one group keep their order.
const std::vector<const TGroupeTraductions*>& GroupesTraductionsEspaces() {
  // Built and sorted at the first call, then shared by every later one. The list holds addresses,
  // not copies, so the groups that the families return must stay in place as long as the program
  // runs.
  static const std::vector<const TGroupeTraductions*> groupes = [] {
    std::vector<const TGroupeTraductions*> tous;
    for (auto famille :
         {GroupesTraductionsGenerales, GroupesTraductionsNotation, GroupesTraductionsVieScolaire,
          GroupesTraductionsCahierDeTexteQCM, GroupesTraductionsComptesPlanning})
      for (const TGroupeTraductions& groupe : famille()) tous.push_back(&groupe);
    // The sort must be stable: parts under one number come from the families in a meaningful
    // order, and a plain sort could swap them. Numbers 3, 2a, 2b become 2a, 2b, 3.
    std::stable_sort(tous.begin(), tous.end(),
                     [](const TGroupeTraductions* AGauche, const TGroupeTraductions* ADroite) {
                       return AGauche->Numero < ADroite->Numero;
                     });
    return tous;
  }();
  return groupes;
}

// Tells whether a group belongs on the page: the space's bit must be set, and one of the group's
// scripts must be loaded. AGenreEspace must be below 32 for the shift to be defined;
// AjouterTraductionsGroupes lets through only 0 to 13.
bool GroupeEcritDansEspace(const TGroupeTraductions& AGroupe, uint32_t AGenreEspace,
                           const std::set<std::string>& AScripts) {
  // Space 3 gives the mask 8, so a group whose Espaces is 9 (spaces 0 and 3) passes and one whose
  // Espaces is 3 (spaces 0 and 1) stops here.
  if ((AGroupe.Espaces & EspaceDuGroupe(AGenreEspace)) == 0) return false;
  // Only the first slot is tested, so a group with a condition must fill Scripts from the front; a
  // null first slot means no condition, even if a later one is filled.
  if (!AGroupe.Scripts[0]) return true;
  for (const char* script : AGroupe.Scripts)
    if (script && AScripts.count(script) != 0) return true;
  return false;
}

// Reads the resource text at the time the page is built, joins the second line if there is one,
// and applies the letter form last, so that the form works on the joined text.
std::string TexteDuGroupe(const TTexteGroupe& ATexte) {
  std::string texte = ChaineRessource(ATexte.Texte);
  // An unnamed Suite means a single line. The CR LF added here is what AjouterTraduction later
  // turns into "<br>".
  if (!ATexte.Suite.Nom.empty()) texte += "\r\n" + ChaineRessource(ATexte.Suite);
  switch (ATexte.Forme) {
    case TypeFormeTexte::Minuscules:
      return EnMinuscules(texte);
    case TypeFormeTexte::PremiereMajuscule:
      return PremiereLettreMajuscule(texte);
    case TypeFormeTexte::Telle:
      break;
  }
  return texte;
}

}  // namespace

TGestionnaireTraductionHttp::TGestionnaireTraductionHttp(TDeclarationFichiersHttp* ADeclaration)
    : FDeclarationFichiersHttp(ADeclaration) {}

// Returns a copy of the cached entry, building it first if needed. RemplirPage must not ask for
// the page of another space, since both would be built in the same FPage.
TypeValeurTraduction TGestionnaireTraductionHttp::GetValeurTraduction(uint32_t AGenreEspace) {
  // The upper bound is checked before the narrowing to uint8_t: without it, space 256 would become
  // 0 and receive the page of space 0.
  if (AGenreEspace > 255 || !EstUnEspaceTraduit(AGenreEspace)) return {};
  auto genre = static_cast<uint8_t>(AGenreEspace);
  if (auto trouve = FValeursTraductions.find(genre); trouve != FValeursTraductions.end())
    return trouve->second;
  // AjouterTraduction only appends, so the page has to start from an empty buffer.
  FPage.clear();
  // A failure while filling drops the partial text and goes on to the caller. Nothing has been
  // cached at that point, so the next request builds the page again.
  try {
    RemplirPage(AGenreEspace);
  } catch (...) {
    FPage.clear();
    throw;
  }
  TypeValeurTraduction valeur;
  valeur.Valeur = std::move(FPage);
  // Computed from valeur.Valeur and not from FPage, which has just been moved from. The checksum
  // covers the escaped script exactly as it is handed out.
  valeur.CRC32 = std::to_string(TMethodesMathematique::Crc32(valeur.Valeur));
  // A moved-from string has an unspecified content, so it is emptied explicitly.
  FPage.clear();
  FValeursTraductions[genre] = valeur;
  return valeur;
}

// Escapes a copy of the text through successive replacements, whose order matters, then appends
// one complete line. An empty text still gives a line.
void TGestionnaireTraductionHttp::AjouterTraduction(const std::string& ACle,
                                                    const std::string& ATexte) {
  auto remplacer = [](std::string& ATexteModifie, const std::string& ACherche,
                      const std::string& AValeur) {
    // The search resumes after the inserted value. Several values contain what they replace, such
    // as the quote in an escaped quote, and searching from the same place again would never end.
    for (size_t position = ATexteModifie.find(ACherche); position != std::string::npos;
         position = ATexteModifie.find(ACherche, position + AValeur.size()))
      ATexteModifie.replace(position, ACherche.size(), AValeur);
  };
  std::string texte = ATexte;
  // Must come before the lone CR and LF are handled, or each pair would be split into two escapes
  // and the page would show no line break.
  remplacer(texte, "\r\n", "<br>");
  // A line break left alone, or a line or paragraph separator, would end the script's string.
  remplacer(texte, "\r", "\\r");
  remplacer(texte, "\n", "\\n");
  remplacer(texte, "\u2028", "\\u2028");
  remplacer(texte, "\u2029", "\\u2029");
  remplacer(texte, "\"", "\\\"");
  // Undoes the double escape of a quote that was already escaped in the resource text: \" became
  // \\" in the step above and returns to \" here, while a bare quote keeps its single backslash.
  remplacer(texte, "\\\\\"", "\\\"");
  // An odd run of backslashes at the end would escape the closing quote; every other backslash
  // stays as written, since the texts carry escapes of their own.
  size_t barres = 0;
  while (barres < texte.size() && texte[texte.size() - 1 - barres] == '\\') ++barres;
  // A text ending in one backslash gets a second one; a text ending in two is already balanced and
  // is left alone.
  if (barres % 2 == 1) texte += '\\';
  FPage += "GTraductions.add(\"" + ACle + "\", \"" + texte + "\");\r\n";
}

// Adds to AListe without emptying it; the set removes duplicate names. With no declaration the
// list stays as it was, and groups that depend on a script are then left out.
void TGestionnaireTraductionHttp::GetListeFichiersJs(uint32_t AGenreEspace,
                                                     std::set<std::string>& AListe) {
  if (!FDeclarationFichiersHttp) return;
  for (const std::string& nom : FDeclarationFichiersHttp->GetListeFichiersJs(AGenreEspace))
    AListe.insert(nom);
}

// Writes whole ranges of KTextesCommuns, each when one of its scripts is loaded. The space itself
// plays no part here, only its scripts.
void TGestionnaireTraductionHttp::AjouterTraductionsCommunes(
    uint32_t, const std::set<std::string>& AScripts) {
  // The groups in their order: the scripts that call for a group (none: always), then its texts.
  struct TGroupe {
    // Null marks a group that is written in every space.
    const char* Script1;
    // An alternative to Script1: either script is enough. Null when there is none.
    const char* Script2;
    // First index in KTextesCommuns, and Fin is one past the last: 4 to 9 covers the five texts
    // from "principal.fermer" to "principal.affecter". The ranges follow on without gaps up to 69,
    // the size of the table, so inserting a text means moving every later bound.
    size_t Debut;
    size_t Fin;
  };
  static constexpr TGroupe groupes[] = {
      {"ObjetApplicationConsoles", nullptr, 0, 4},
      {"ObjetMessage", "FenetreModale_InformationConfirmation", 4, 9},
      {"ObjetListe", nullptr, 9, 25},
      {"ObjetTreeView", nullptr, 25, 30},
      {"ObjetFenetre_Impression", nullptr, 30, 35},
      {"ObjetFenetre_SelecteurCouleur", nullptr, 35, 36},
      {"ObjetFenetre_GenerationPdf", nullptr, 36, 60},
      {"ObjetFenetre_LienPdf", nullptr, 60, 63},
      {nullptr, nullptr, 63, 69},
  };
  for (const TGroupe& groupe : groupes) {
    bool present = !groupe.Script1 || AScripts.count(groupe.Script1) != 0 ||
                   (groupe.Script2 && AScripts.count(groupe.Script2) != 0);
    if (!present) continue;
    for (size_t i = groupe.Debut; i < groupe.Fin; ++i)
      AjouterTraduction(KTextesCommuns[i].Cle, ChaineRessource(KTextesCommuns[i].Texte));
  }
}

// Gathers the space's scripts once and hands the same set to the constants and to the groups, so
// both parts of the page rest on one list.
void TMrvGestionnaireTraductionHttp::RemplirPage(uint32_t AGenreEspace) {
  std::set<std::string> scripts;
  GetListeFichiersJs(AGenreEspace, scripts);
  // The constants stand before every text, so that the texts may name them.
  TMrvGenerateurDonneesJS generateur(AGenreEspace, scripts);
  generateur.Generer();
  // Appended directly, because these are script statements and the escaping of AjouterTraduction
  // would spoil them.
  FPage += generateur.Donnees();
  AjouterTraductionsEspace(AGenreEspace, scripts);
}

// Separate from RemplirPage so that a derived class can change the texts while the constants still
// come first.
void TMrvGestionnaireTraductionHttp::AjouterTraductionsEspace(
    uint32_t AGenreEspace, const std::set<std::string>& AScripts) {
  AjouterTraductionsCommunes(AGenreEspace, AScripts);
  AjouterTraductionsOnglets(AGenreEspace);
  AjouterTraductionsGroupes(AGenreEspace, AScripts);
}

void TMrvGestionnaireTraductionHttp::AjouterTraductionsGroupes(
    uint32_t AGenreEspace, const std::set<std::string>& AScripts) {
  // Group masks hold one bit for each of the spaces 0 to 13; this also keeps the shift in
  // EspaceDuGroupe within range.
  if (AGenreEspace >= 14) return;
  for (const TGroupeTraductions* groupe : GroupesTraductionsEspaces()) {
    if (!GroupeEcritDansEspace(*groupe, AGenreEspace, AScripts)) continue;
    for (const TTexteGroupe& texte : groupe->Textes)
      AjouterTraduction(texte.Cle, TexteDuGroupe(texte));
    // The glossary supplies the texts of the pupil's quiz as ready lines, so they go straight to
    // the page, just after the group's own texts.
    if (groupe->Numero == kGroupeTraductionsEleveQCM) {
      std::string quiz;
      TMrvGlossaireQCM::AjouterTraductionEleve(quiz);
      FPage += quiz;
    }
  }
}

// Repeats one key for each tab kind, so the position of a line gives its kind. No kind may be
// skipped, even with an empty label, or the labels after it would move to the wrong tab.
void TMrvGestionnaireTraductionHttp::AjouterTraductionsOnglets(uint32_t AGenreEspace) {
  // Each key is a list with one text per tab kind, in the kinds' order.
  for (uint32_t onglet = 0; onglet < KNombreGenresOngletInternet; ++onglet)
    AjouterTraduction("Onglet.Libelle", GetLibelleOnglet(onglet, AGenreEspace));
  // A second full pass, not a merge with the first. The printout labels, unlike the tab labels, do
  // not depend on the space.
  for (uint32_t onglet = 0; onglet < KNombreGenresOngletInternet; ++onglet)
    AjouterTraduction("Onglet.LibelleImpression", GetLibelleImpressionOnglet(onglet));
  AjouterTraduction("Onglet.ToutesLesInformations", ChaineRessource(KToutesLesInformations));
}

// Collects every resource text that this code writes itself and declares them in one call; the tab
// labels are declared by their own glossary. A text added outside the tables and groups must be
// added here too.
void EnregistrerGestionnaireTraductionHttp() {
  std::vector<TChaineRessource> chaines;
  for (const TTexteTraduction& texte : KTextesCommuns) chaines.push_back(texte.Texte);
  chaines.push_back(KToutesLesInformations);
  for (const TGroupeTraductions* groupe : GroupesTraductionsEspaces())
    for (const TTexteGroupe& texte : groupe->Textes) {
      chaines.push_back(texte.Texte);
      // The second line is a resource of its own, with its own name, and needs its own
      // declaration.
      if (!texte.Suite.Nom.empty()) chaines.push_back(texte.Suite);
    }
  DeclarerChainesRessources(chaines);
  EnregistrerMrvGlossaireOngletInternet();
}

}  // namespace calvane
