/*
 * Keeps an event journal as an XML document in memory and rewrites its file after each addition.
 * When the count reaches a threshold, the oldest events move to a numbered archive file whose name
 * goes to the head of a list in the live document. Reading copies the selected events of one page
 * into a new document: page 0 is the live journal, page n the nth archive of that list.
 * FEvenements and FNombre point to nodes inside FDocument, so the three must be replaced together.
 */
#include "application/journaux/ImplAdminServeur_JournalEvenement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Format.h"
#include "foundation/formatage/DateHeure.h"
#include "platform/dossiers/Dossiers.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRacine = "ROOT";
constexpr const char* kNombre = "NBEVENTS";
constexpr const char* kPrecedents = "JOURNAUXPRECEDENTS";
constexpr const char* kEvenements = "EVENTS";
constexpr const char* kEvenement = "EVENT";
constexpr const char* kCategorie = "CATEGORIE";

std::string DateJournal(TDateTime AMoment) {
  const TypeDateHeureDecodee d = DecoderDateHeure(AMoment);
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.Annee, d.Mois, d.Jour,
                d.Heure, d.Minute, d.Seconde, d.Milli);
  std::string date = texte;
  // The offset is taken for the moment itself, so it follows daylight saving time. The sign is
  // written apart and both parts use the absolute value: -210 minutes gives "-03:30", while -210 %
  // 60 alone would be -30.
  const int decalage = DecalageUtcMinutes(AMoment);
  if (decalage == 0) return date + "Z";
  std::snprintf(texte, sizeof texte, "%c%02d:%02d", decalage < 0 ? '-' : '+',
                std::abs(decalage) / 60, std::abs(decalage) % 60);
  return date + texte;
}

// An empty text adds no text node, so the new element then has no first child. The element is
// returned attached, ready to receive children.
TNoeudXml AjouterElement(TNoeudXml AParent, const std::string& ANom, const std::string& ATexte) {
  TNoeudXml element = AParent.CreerElement(ANom);
  if (!ATexte.empty()) element.AjouterFils(element.CreerTexte(ATexte));
  AParent.AjouterFils(element);
  return element;
}

// Skips the text nodes, such as indentation, that may lie between elements. The result is a
// separate list, so callers can remove the children while going through it.
std::vector<TNoeudXml> Elements(const TNoeudXml& AParent) {
  std::vector<TNoeudXml> elements;
  for (const TNoeudXml& fils : AParent.Fils())
    if (fils.Type() == TypeNoeudXml::Element) elements.push_back(fils);
  return elements;
}

// The selection of the events of the categories; empty selects every event.
std::string Selection(const std::vector<std::string>& ACategories) {
  std::string conditions;
  for (std::string categorie : ACategories) {
    // A quote left in a name would end the quoted literal of the expression.
    std::erase_if(categorie, [](char ACaractere) {
      return ACaractere == '/' || ACaractere == '.' || ACaractere == '"';
    });
    if (!conditions.empty()) conditions += " or ";
    conditions += ".=\"" + categorie + "\"";
  }
  if (conditions.empty()) return {};
  // HIST and SMS give /CATEGORIE[.="HIST" or .="SMS"]/.. which GetJournal appends to the path of
  // the events; the final /.. climbs back from the category to its event. A list holding one empty
  // name still makes a condition and selects the events with an empty category.
  return std::string("/") + kCategorie + "[" + conditions + "]/..";
}

}  // namespace

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement()
    : TAdminServeurJournalEvenement(DossierDonneesApplication()) {}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const std::string& ADossier)
    : TAdminServeurJournalEvenement(ADossier, "JournalAdmin.xml", "JournalAdmin_%d.xml",
                                    "JournauxAdmin", "Redémarrage du serveur") {}

// FNomFichier is built from FDossier, so FDossier must be declared before it in the class.
// AFormatArchive needs a %d, or all archive numbers would give the same name. An empty AMessage
// opens the journal without adding a start event.
TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const std::string& ADossier,
                                                             const std::string& ANomFichier,
                                                             const std::string& AFormatArchive,
                                                             const std::string& ASousDossier,
                                                             const std::string& AMessage)
    : FFormatArchive(AFormatArchive),
      FDossier(ADossier + "/" + ASousDossier),
      FNomFichier(FDossier + "/" + ANomFichier) {
  Charger();
  if (!AMessage.empty()) AjouterEvenement("HIST", 0, AMessage);
}

// The members are set once the root, the events element and the count's text node have all been
// found; otherwise a new journal is built and saved over the file. That save is outside the try,
// so its failure reaches the caller.
void TAdminServeurJournalEvenement::Charger() {
  FDocument.reset();
  try {
    if (fs::exists(FNomFichier)) {
      TDocumentXml document = TDocumentXml::ChargerFichier(FNomFichier);
      const TNoeudXml racine = document.ElementDocument();
      TNoeudXml evenements = document.Noeud().SelectionnerNoeud(
          Formater("/%s/%s", {std::string(kRacine), std::string(kEvenements)}));
      // Selects the text node inside the element, not the element, because CompterEtArchiver reads
      // and writes the number through FNombre.
      TNoeudXml nombre = document.Noeud().SelectionnerNoeud(
          Formater("/%s/%s/text ()", {std::string(kRacine), std::string(kNombre)}));
      if (racine && racine.Nom() == kRacine && evenements && nombre) {
        FDocument = document;
        FEvenements = evenements;
        FNombre = nombre;
        return;
      }
    }
  } catch (const std::exception&) {
    // A damaged file is replaced by a new journal.
  }
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement(kRacine);
  document.SetElementDocument(racine);
  // The "0" is needed: it creates the text node that FNombre points to.
  FNombre = AjouterElement(racine, kNombre, "0").PremierFils();
  AjouterElement(racine, kPrecedents, "");
  FEvenements = AjouterElement(racine, kEvenements, "");
  // Must come before Enregistrer, which writes through FDocument.
  FDocument = document;
  Enregistrer();
}

void TAdminServeurJournalEvenement::Enregistrer() {
  fs::create_directories(FDossier);
  FDocument->Enregistrer(FNomFichier);
}

std::string TAdminServeurJournalEvenement::NomArchive(int32_t ANumero) const {
  return Formater(FFormatArchive, {ANumero});
}

void TAdminServeurJournalEvenement::AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                                                     const std::string& AMessage) {
  try {
    if (!FDocument) Charger();
    TNoeudXml evenement = FEvenements.CreerElement(kEvenement);
    AjouterElement(evenement, kCategorie, ACategorie);
    AjouterElement(evenement, "STATUT", std::to_string(AStatut));
    AjouterElement(evenement, "MESSAGE", AMessage);
    AjouterElement(evenement, "DATE", DateJournal(TUtilitaireDateTime::Maintenant()));
    FEvenements.AjouterFils(evenement);
    // Runs after the event is attached, since it may archive it or recount the list, and before
    // the save, so that the file holds matching events, count and archive names.
    CompterEtArchiver();
    Enregistrer();
  } catch (const std::exception&) {
    // The event is lost; the journal goes on.
  }
}

void TAdminServeurJournalEvenement::AjouterEvenementObjet(const std::string& ACategorie,
                                                          int32_t AStatut,
                                                          TRef<IInterface> AObjet) {
  TRef<IResultat> resultat = Interroger<IResultat>(AObjet);
  // An object without IResultat still leaves an event, with an empty message.
  AjouterEvenement(ACategorie, AStatut, resultat ? resultat->GetMessage() : std::string());
}

// Below the threshold this just stores the new count. Beyond it, the first kEvenementsArchives
// events go to the archive and the rest stay: if that were 3 with 5 events live, events 1 to 3
// would leave and 4 and 5 remain.
void TAdminServeurJournalEvenement::CompterEtArchiver() {
  const int32_t nombre = std::atoi(FNombre.Valeur().c_str()) + 1;
  if (nombre < kEvenementsAvantArchivage) {
    FNombre.SetValeur(std::to_string(nombre));
    return;
  }
  std::string archive;
  // Takes the lowest free number: with archives 1, 2 and 4 on disk, the next is 3. Numbers
  // therefore do not tell age; the order of the list does.
  for (int32_t i = 1; i <= 10000 && archive.empty(); ++i)
    if (!fs::exists(FDossier + "/" + NomArchive(i))) archive = NomArchive(i);
  // The stored count is left as it was, so the next event reaches the threshold again and looks
  // for a free name.
  if (archive.empty()) return;

  TDocumentXml copie;
  // Works on a copy, so the live journal is untouched until the archive is on disk; if that save
  // raises, no event has been removed.
  TNoeudXml racine = copie.Noeud().ImporterCopie(FDocument->ElementDocument());
  copie.SetElementDocument(racine);
  for (const char* nom : {kNombre, kPrecedents})
    if (TNoeudXml enTrop = racine.SelectionnerNoeud(nom)) racine.RetirerFils(enTrop);
  TNoeudXml evenementsArchives = racine.SelectionnerNoeud(kEvenements);
  const std::vector<TNoeudXml> archives = Elements(evenementsArchives);
  for (size_t i = kEvenementsArchives; i < archives.size(); ++i)
    evenementsArchives.RetirerFils(archives[i]);
  fs::create_directories(FDossier);
  copie.Enregistrer(FDossier + "/" + archive);

  // The archived events leave the live journal; the one after them stays.
  const std::vector<TNoeudXml> vivants = Elements(FEvenements);
  for (size_t i = 0; i < vivants.size() && i < kEvenementsArchives; ++i)
    FEvenements.RetirerFils(vivants[i]);
  // Counted from the elements that remain rather than by subtraction, which also corrects a count
  // that had drifted from the list.
  FNombre.SetValeur(std::to_string(Elements(FEvenements).size()));
  TNoeudXml precedents = FDocument->ElementDocument().SelectionnerNoeud(kPrecedents);
  TNoeudXml journal = precedents.CreerElement("JOURNAL");
  journal.AjouterFils(journal.CreerTexte(archive));
  // Placed first, so that page 1 is the most recent archive and higher pages go back in time.
  precedents.InsererAvant(journal, precedents.PremierFils());
}

std::optional<TDocumentXml> TAdminServeurJournalEvenement::GetJournal(
    const std::vector<std::string>& ACategories, int32_t APage) {
  try {
    if (!FDocument) Charger();
    const TNoeudXml precedents = FDocument->Noeud().SelectionnerNoeud(
        Formater("/%s/%s", {std::string(kRacine), std::string(kPrecedents)}));
    if (!precedents || APage < 0) return std::nullopt;
    const std::vector<TNoeudXml> journaux = Elements(precedents);
    // An archive that is listed but whose file is gone counts as absent. The index relies on
    // ANumero not being negative, hence the refusal of negative pages above and the APage > 0 test
    // before existe(APage - 1).
    auto existe = [&](int32_t ANumero) {
      return ANumero == 0 || (ANumero <= static_cast<int32_t>(journaux.size()) &&
                              fs::exists(FDossier + "/" + journaux[ANumero - 1].Texte()));
    };
    TDocumentXml page = *FDocument;
    if (APage > 0) {
      if (!existe(APage)) return std::nullopt;
      page = TDocumentXml::ChargerFichier(FDossier + "/" + journaux[APage - 1].Texte());
    }
    TDocumentXml resultat;
    TNoeudXml racine = resultat.Noeud().CreerElement(kRacine);
    resultat.SetElementDocument(racine);
    // "Précédent" is the lower page number, so the more recent events. With three archives, page 1
    // has both neighbours, page 0 lacks the previous one and page 3 the next.
    AjouterElement(racine, "JOURNALPRECEDENT", APage > 0 && existe(APage - 1) ? "true" : "false");
    AjouterElement(racine, "JOURNALSUIVANT", existe(APage + 1) ? "true" : "false");
    TNoeudXml evenements = AjouterElement(racine, kEvenements, "");
    const std::string chemin =
        Formater("/%s/%s/%s%s", {std::string(kRacine), std::string(kEvenements),
                                 std::string(kEvenement), Selection(ACategories)});
    for (const TNoeudXml& evenement : page.Noeud().SelectionnerNoeuds(chemin))
      evenements.AjouterFils(resultat.Noeud().ImporterCopie(evenement));
    return resultat;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string TAdminServeurJournalEvenement::GetJournalXml(
    const std::vector<std::string>& ACategories, int32_t APage) {
  const std::optional<TDocumentXml> page = GetJournal(ACategories, APage);
  // A page where no event matches still gives its root element, so an empty text means that there
  // is no such page or that reading it failed.
  return page ? page->EnTexte() : std::string();
}

}  // namespace calvane
