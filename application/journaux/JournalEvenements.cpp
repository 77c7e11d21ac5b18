/*
 * Sends application events that pass a per-category level test to a log file that is itself an
 * HTML page and to the system journal. TJournaux hands an event to both journals, and each tests
 * it against its own category table. The HTML journal opens or recreates its file, moves the
 * content to a dated backup once it has outgrown its limit, then appends a script call that the
 * page's own code turns into a table row in the browser. CreerJournaux has to run before
 * categories are added or levels set, because those calls skip a journal that does not exist yet.
 */
#include "application/journaux/JournalEvenements.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "platform/dossiers/Dossiers.h"
#include "platform/processus/Processus.h"

namespace calvane {

namespace fs = std::filesystem;

// Archiver writes its rotation note under this key, so the category is there before any other is
// added.
TCustomJournalEvenements::TCustomJournalEvenements() {
  AjouterCategorie("Interne", "Interne", 1, 1, true, 1, "Interne");
}

void TCustomJournalEvenements::AjouterCategorie(const std::string& AIdent, const std::string& ANom,
                                                int32_t ANiveau, int32_t ANiveauMax,
                                                bool AObligatoire, int32_t AIDMessages,
                                                const std::string& ADescription) {
  // Adding a key again destroys the old entry, so a pointer obtained earlier from Categorie or
  // SetNiveauActivation then dangles. The braces follow the field order of TCategorie, where the
  // maximum level comes before the current one, the reverse of the parameters.
  FCategories[AIdent] = std::make_unique<TCategorie>(
      TCategorie{AIdent, ANom, ADescription, AIDMessages, AObligatoire, ANiveauMax, ANiveau});
}

// The map keeps ownership of the returned category.
TCategorie* TCustomJournalEvenements::SetNiveauActivation(const std::string& AIdent,
                                                          int32_t ANiveau) {
  const auto trouvee = FCategories.find(AIdent);
  if (trouvee == FCategories.end()) return nullptr;
  trouvee->second->FNiveauActivation = ANiveau;
  return trouvee->second.get();
}

const TCategorie* TCustomJournalEvenements::Categorie(const std::string& AIdent) const {
  const auto trouvee = FCategories.find(AIdent);
  return trouvee == FCategories.end() ? nullptr : trouvee->second.get();
}

// With an activation level of 1, an event of level 1 passes and one of level 2 does not. An
// unknown key gives false, so a misspelt category drops its events silently.
bool TCustomJournalEvenements::EstActive(const std::string& AIdent, int32_t ANiveau) const {
  const TCategorie* categorie = Categorie(AIdent);
  return categorie && categorie->FNiveauActivation >= ANiveau;
}

// ---------------------------------------------------------------------------

TJournalEvenementsHTML::TJournalEvenementsHTML(const std::string& ADossier,
                                               const std::string& ANomBase,
                                               const std::string& ASousDossier) {
  // For "/srv" and two empty names the file becomes "/srv/JournalEvenements/Journal.log". The
  // constructor prepares the folder and the name; the file itself is created by the first accepted
  // event.
  FDossier = (ADossier.empty() ? DossierDonneesApplication() : ADossier) + "/" +
             (ASousDossier.empty() ? std::string("JournalEvenements") : ASousDossier);
  // The error_code overload reports a failure without throwing, so an unwritable folder does not
  // stop construction. Ouvrir tries again.
  std::error_code erreur;
  fs::create_directories(FDossier, erreur);
  FNomFichier = FDossier + "/" + (ANomBase.empty() ? std::string("Journal") : ANomBase) + ".log";
}

std::string TJournalEvenementsHTML::EchapperScript(const std::string& ATexte) {
  std::string echappe;
  echappe.reserve(ATexte.size());
  // An index is used because CR LF needs a look at the next byte and a skip over it. The bytes of
  // multi-byte UTF-8 characters are all above 0x7F, so they match no case and are copied as they
  // are.
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    switch (c) {
      // Without the doubling, the path C:\new would be read by the browser as "C:", a line break
      // and "ew".
      case '\\':
        echappe += "\\\\";
        break;
      case '\r':
        // CR LF, like a lone CR or LF, is one line break of the text.
        if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
        // A raw line break inside a quoted JavaScript string is a syntax error, and the browser
        // would discard the whole call.
        echappe += "\\n";
        break;
      case '\n':
        echappe += "\\n";
        break;
      case '"':
        echappe += "\\\"";
        break;
      case '\'':
        echappe += "\\'";
        break;
      case '<':
        // Keeps "</SCRIPT>" of a text from ending the script element.
        echappe += "\\x3C";
        break;
      default:
        echappe += c;
    }
  }
  return echappe;
}

// Built at the first call and shared afterwards. The event calls are appended behind the closing
// HTML tag; browsers still run them, and do so before onload, so Initialisation draws the complete
// list. A file on disk keeps the page it was created with until the next rotation: after a change
// to AjouterEvenement in the page, new lines may still be appended to an older page.
const std::string& TJournalEvenementsHTML::Modele() {
  static const std::string modele = std::string("\xEF\xBB\xBF") + R"PAGE(<!DOCTYPE html>
<HTML><HEAD><META charset="UTF-8"><TITLE>Journal d'évènements</TITLE>
<STYLE>
.information {font-family: Verdana, sans-serif; font-size: 11px; color: #404040}
.saisie {font-family: Verdana, sans-serif; font-size: 11px}
.titre {font-family: Verdana, sans-serif; font-size: 12px; font-weight: bold; background-color: #D0D8E8; cursor: pointer}
.contenu {font-family: Verdana, sans-serif; font-size: 11px}
.contenuImpair {font-family: Verdana, sans-serif; font-size: 11px; background-color: #F0F0F0}
.recapitulatif {font-family: Verdana, sans-serif; font-size: 11px; font-style: italic}
</STYLE>
<SCRIPT>
var Evenements = [];
var ChampTri = 6;
var Filtres = {Process: "", Categorie: "", Priorite: "", Date: ""};
function CreerEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  return {Process: AProcessID, Categorie: ACategorie, Priorite: APriorite, Infos: AInfos,
          Detail: ADetail, Date: AStringDate, Heure: AStringTime, Ordre: Evenements.length};
}
function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  Evenements.push (CreerEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime));
}
function GetChampsTri (AEvenement) {
  return [AEvenement.Process, AEvenement.Categorie, AEvenement.Priorite, AEvenement.Infos,
          AEvenement.Detail, AEvenement.Date, AEvenement.Ordre][ChampTri];
}
function TrierEvenements (AChamp) {
  ChampTri = AChamp;
  Evenements.sort (function (A, B) {
    var GA = GetChampsTri (A), GB = GetChampsTri (B);
    return GA < GB ? -1 : (GA > GB ? 1 : A.Ordre - B.Ordre);
  });
  AfficherPage ();
}
function EstLigneSelectionnee (AEvenement) {
  return (!Filtres.Process || AEvenement.Process == Filtres.Process) &&
         (!Filtres.Categorie || AEvenement.Categorie == Filtres.Categorie) &&
         (!Filtres.Priorite || AEvenement.Priorite == Filtres.Priorite) &&
         (!Filtres.Date || AEvenement.Date == Filtres.Date);
}
function CalculerSelect (AChamp) {
  var Valeurs = {};
  var Texte = '<SELECT class="saisie" onchange="Filtres.' + AChamp + ' = this.value; AfficherPage ();"><OPTION value="">(tous)</OPTION>';
  for (var i = 0; i < Evenements.length; i++) {
    var Valeur = Evenements[i][AChamp];
    if (!Valeurs[Valeur]) {
      Valeurs[Valeur] = true;
      var Option = document.createElement ("OPTION");
      Option.textContent = Valeur;
      Option.value = Valeur;
      Texte += Option.outerHTML;
    }
  }
  return Texte + '</SELECT>';
}
function CalculerRequete () { return Evenements.filter (EstLigneSelectionnee); }
function RequeteDate (ADate) { Filtres.Date = ADate; AfficherPage (); }
function RequeteEvenements () { return CalculerRequete ().length; }
function GetCouleurLigne (AIndice) { return AIndice % 2 ? "contenuImpair" : "contenu"; }
function ConstruireCellule (ALigne, ATexte) {
  var Cellule = ALigne.insertCell (-1);
  Cellule.textContent = ATexte;
  return Cellule;
}
function ConstruireTableauRequetes () {
  document.getElementById ("TabReq").innerHTML =
    'Processus ' + CalculerSelect ("Process") + ' Catégorie ' + CalculerSelect ("Categorie") +
    ' Priorité ' + CalculerSelect ("Priorite") + ' Date ' + CalculerSelect ("Date");
}
function ConstruireTableauEvenements () {
  var Tableau = document.createElement ("TABLE");
  var Titres = ["Processus", "Catégorie", "Priorité", "Informations", "Détail", "Date", "Heure"];
  var Entete = Tableau.insertRow (-1);
  for (var i = 0; i < Titres.length; i++) {
    var Cellule = ConstruireCellule (Entete, Titres[i]);
    Cellule.className = "titre";
    Cellule.setAttribute ("onclick", "TrierEvenements (" + (i < 6 ? i : 6) + ")");
  }
  var Selection = CalculerRequete ();
  for (var j = 0; j < Selection.length; j++) {
    var E = Selection[j], Ligne = Tableau.insertRow (-1);
    Ligne.className = GetCouleurLigne (j);
    [E.Process, E.Categorie, E.Priorite, E.Infos, E.Detail, E.Date, E.Heure].forEach (function (T) { ConstruireCellule (Ligne, T); });
  }
  var Page = document.getElementById ("Page");
  Page.innerHTML = "";
  Page.appendChild (Tableau);
  document.getElementById ("DescriptionAffichage").textContent = Selection.length + " évènement(s) sur " + Evenements.length;
}
function AfficherPage () { ConstruireTableauEvenements (); }
function Initialisation () {
  document.getElementById ("DescriptionFiltres").textContent = "Filtres :";
  ConstruireTableauRequetes ();
  AfficherPage ();
}
</SCRIPT></HEAD>
<BODY onload="Initialisation ()">
<NOSCRIPT>Pour afficher le journal d'évènements vous devez activer le Javascript.</NOSCRIPT>
<DIV id="DescriptionFiltres" class="information"></DIV>
<DIV id="TabReq" class="information"></DIV>
<DIV id="DescriptionAffichage" class="recapitulatif"></DIV>
<DIV id="Page"></DIV>
</BODY></HTML>
)PAGE";
  return modele;
}

// Leaves the stream open at the end of a file that starts with the page, even if the file or its
// folder was deleted while the program ran.
void TJournalEvenementsHTML::Ouvrir() {
  std::error_code erreur;
  fs::create_directories(FDossier, erreur);
  if (!fs::exists(FNomFichier)) {
    // A stream still open on a deleted file would keep writing to it on POSIX systems. Closing it
    // makes the last line reopen by name, and a successful open also clears the fail bit that
    // close sets on a stream that was not open.
    FFichier.close();
    // The temporary stream is destroyed at the end of this statement, so the page is written out
    // before the append stream opens.
    std::ofstream(FNomFichier, std::ios::binary) << Modele();
  }
  if (!FFichier.is_open()) FFichier.open(FNomFichier, std::ios::binary | std::ios::app);
}

void TJournalEvenementsHTML::Ecrire(const std::string& ACategorie, const std::string& APriorite,
                                    int32_t ANiveau, const std::string& ADetail,
                                    const std::string& AInfos) {
  // Tested before Ouvrir, so a rejected event touches no file.
  if (!EstActive(ACategorie, ANiveau)) return;
  try {
    Ouvrir();
    // The size is tested before the line is added, so the file may pass the limit by one line: at
    // 999990 bytes of 1000000 an event is still appended, and the following one starts the
    // rotation.
    if (static_cast<int64_t>(FFichier.tellp()) > FTailleMax) Archiver();
    AjouterLigne(ACategorie, APriorite, ADetail, AInfos);
  } catch (const std::exception&) {
    // The event is lost.
  }
}

// Applies no level test and no size test. Archiver relies on this to write its own note without
// starting another rotation.
void TJournalEvenementsHTML::AjouterLigne(const std::string& ACategorie,
                                          const std::string& APriorite, const std::string& ADetail,
                                          const std::string& AInfos) {
  const TypeDateHeureDecodee d =
      DecoderDateHeure(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  char date[32];
  char heure[32];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.Jour, d.Mois, d.Annee);
  // The milliseconds are not padded: 9 h 5 min 3 s and 7 ms gives "09:05:03:7".
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d:%d", d.Heure, d.Minute, d.Seconde, d.Milli);
  const TCategorie* categorie = Categorie(ACategorie);
  // The order must match the seven parameters of AjouterEvenement in the page, where the
  // information comes before the detail, unlike in this method. The category appears under its
  // display name, for example "Base de données" for the key "Base".
  const std::string arguments[] = {std::to_string(IdentifiantProcessus()),
                                   categorie ? categorie->FNom : ACategorie,
                                   APriorite,
                                   EchapperScript(AInfos),
                                   EchapperScript(ADetail),
                                   date,
                                   heure};
  std::string ligne = "<SCRIPT>AjouterEvenement (";
  // The comma goes in front of every argument but the first, so the list has no trailing one.
  for (size_t i = 0; i < std::size(arguments); ++i)
    ligne += (i ? ", \"" : "\"") + arguments[i] + "\"";
  ligne += ");</SCRIPT>\r\n";
  FFichier << ligne;
  // Hands the line to the system at once, so it survives a crash of the program and a browser can
  // read it.
  FFichier.flush();
}

// Copies the live file to a backup, restarts it with an empty page, notes the backup's path there
// and then trims the backups.
void TJournalEvenementsHTML::Archiver() {
  const TypeDateHeureDecodee d =
      DecoderDateHeure(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  char horodate[64];
  // The day comes first, so these names do not sort by age; the search for the oldest backup below
  // goes by write time instead. 14 h 7 min 9 s and 42 ms ends the name as "14_07_09_042".
  std::snprintf(horodate, sizeof horodate, "%02d_%02d_%02d__%02d_%02d_%02d_%03d", d.Jour, d.Mois,
                d.Annee % 100, d.Heure, d.Minute, d.Seconde, d.Milli);
  const std::string sauvegarde = FDossier + "/Backup_" + horodate + ".log";
  // Needed for the reopening below, since open fails on a stream that is already open.
  FFichier.close();
  // The copy comes before the truncation. If it fails it throws to Ecrire with the live file still
  // complete, and the closed stream is reopened by the next Ouvrir.
  fs::copy_file(FNomFichier, sauvegarde, fs::copy_options::overwrite_existing);
  std::ofstream(FNomFichier, std::ios::binary | std::ios::trunc) << Modele();
  FFichier.open(FNomFichier, std::ios::binary | std::ios::app);
  AjouterLigne("Interne", kPrioriteInformations, "Sauvegarde dans le fichier : " + sauvegarde,
               "Taille maximale atteinte");
  // One backup too many: the oldest goes.
  std::vector<fs::directory_entry> sauvegardes;
  for (const fs::directory_entry& entree : fs::directory_iterator(FDossier)) {
    std::string nom = entree.path().filename().string();
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which accented bytes can be. Anything in the folder whose name starts with
    // "backup", in any case, counts as a backup, so the live file's base name must not start that
    // way.
    std::transform(nom.begin(), nom.end(), nom.begin(),
                   [](unsigned char ACaractere) { return std::tolower(ACaractere); });
    if (nom.rfind("backup", 0) == 0) sauvegardes.push_back(entree);
  }
  // With the limit at 10, the eleventh backup removes one file. Equal write times are settled by
  // path, which makes the choice repeatable.
  if (static_cast<int32_t>(sauvegardes.size()) > FNombreMaxSauvegardes) {
    const auto plusAncienne = std::min_element(
        sauvegardes.begin(), sauvegardes.end(), [](const auto& AGauche, const auto& ADroite) {
          return AGauche.last_write_time() != ADroite.last_write_time()
                     ? AGauche.last_write_time() < ADroite.last_write_time()
                     : AGauche.path() < ADroite.path();
        });
    fs::remove(plusAncienne->path());
  }
}

// ---------------------------------------------------------------------------

TJournalEvenementsWindows::TJournalEvenementsWindows(TypeEcriture AEcriture)
    : FEcriture(AEcriture ? std::move(AEcriture) : TypeEcriture(&EcrireJournalSysteme)) {
  // The stem drops the folder and the extension: "/opt/serveur.exe" gives "serveur" followed by a
  // space.
  FSource = fs::path(CheminExecutable()).stem().string() + " ";
}

void TJournalEvenementsWindows::Ecrire(const std::string& ACategorie, const std::string& APriorite,
                                       int32_t ANiveau, const std::string& ADetail,
                                       const std::string& AInfos) {
  if (!EstActive(ACategorie, ANiveau)) return;
  using G = TypeEvenementJournalSysteme;
  // Stays in force for kPrioriteAnomalie and for a priority text that matches none of the tests
  // below.
  G genre = G::Erreur;
  if (APriorite == kPrioriteInformations)
    genre = G::Information;
  else if (APriorite == kPrioriteAvertissement)
    genre = G::Avertissement;
  else if (APriorite == kPrioriteSuccesSecurite)
    genre = G::SuccesSecurite;
  else if (APriorite == kPrioriteEchecSecurite)
    genre = G::EchecSecurite;
  // Categorie cannot return null here, since EstActive has just found the key.
  FEcriture(FSource, genre, Categorie(ACategorie)->FIDMessages,
            ACategorie + "\r\n" + AInfos + "\r\n" + ADetail + "\r\n");
}

// ---------------------------------------------------------------------------

void TJournaux::CreerJournaux(const std::string& ADossier,
                              TJournalEvenementsWindows::TypeEcriture AEcritureSysteme) {
  // The indexes are the values of TypeGenreJournalEvenement, which the other methods cast to reach
  // a journal. A second call replaces both journals, and the categories and levels set so far are
  // lost; the FActifs switches remain.
  FJournaux[0] = std::make_unique<TJournalEvenementsHTML>(ADossier, "", "");
  FJournaux[1] = std::make_unique<TJournalEvenementsWindows>(std::move(AEcritureSysteme));
}

void TJournaux::Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
                       const std::string& ADetail, const std::string& AInfos) {
  // Before CreerJournaux both pointers are null and the event is dropped without an error.
  for (int i = 0; i < 2; ++i)
    if (FJournaux[i] && FActifs[i])
      FJournaux[i]->Ecrire(ACategorie, APriorite, ANiveau, ADetail, AInfos);
}

void TJournaux::AjouterCategorie(const std::string& AIdent, const std::string& ANom,
                                 int32_t ANiveau, int32_t ANiveauMax, bool AObligatoire,
                                 int32_t AIDMessages, const std::string& ADescription) {
  for (auto& journal : FJournaux)
    if (journal)
      journal->AjouterCategorie(AIdent, ANom, ANiveau, ANiveauMax, AObligatoire, AIDMessages,
                                ADescription);
}

// Gives both journals the same level; a different level for one of them is set through GetJournal.
// An unknown key changes nothing.
void TJournaux::SetNiveauActivation(const std::string& AIdent, int32_t ANiveau) {
  for (auto& journal : FJournaux)
    if (journal) journal->SetNiveauActivation(AIdent, ANiveau);
}

// The switch is stored apart from the journal, so it can be set before CreerJournaux.
void TJournaux::SetJournalActif(TypeGenreJournalEvenement AGenre, bool AActif) {
  FActifs[static_cast<int>(AGenre)] = AActif;
}

// The pointer is borrowed: null before CreerJournaux, and invalid once that method runs again.
TCustomJournalEvenements* TJournaux::GetJournal(TypeGenreJournalEvenement AGenre) {
  return FJournaux[static_cast<int>(AGenre)].get();
}

std::string TJournaux::GetNomFichier(TypeGenreJournalEvenement AGenre) {
  // The cast gives null both for the system journal and for a journal not yet created, and either
  // yields an empty name.
  auto* html = dynamic_cast<TJournalEvenementsHTML*>(GetJournal(AGenre));
  return html ? html->GetNomFichier() : std::string();
}

// Passing 0 for one of the two levels silences that category's events of level 1 and above.
void TJournaux::AjouterCategoriesServeur(int32_t ANiveauSauvegarde, int32_t ANiveauArchivage) {
  AjouterCategorie("Interne", "Interne", 1, 1, true, 1, "Interne");
  AjouterCategorie("Sauvegarde", "Sauvegarde", ANiveauSauvegarde, 2, true, 4, "Sauvegarde");
  AjouterCategorie("Archivage", "Archivage", ANiveauArchivage, 2, true, 3, "Archivage");
  AjouterCategorie("Base", "Base de données", 1, 1, true, 2, "Base de données");
  AjouterCategorie("Analyse", "Analyse", 1, 1, true, 5, "Analyse");
  AjouterCategorie("AntiVirus", "Anti-virus", 1, 1, true, 6, "Anti-virus");
  AjouterCategorie("Sécurité", "Sécurité", 1, 1, true, 9, "Sécurité");
  // Has to follow the "Analyse" category, as EstActive would reject the event without it.
  Ecrire("Analyse", kPrioriteInformations, 1, "", "Démarrage de l'application");
}

}  // namespace calvane
