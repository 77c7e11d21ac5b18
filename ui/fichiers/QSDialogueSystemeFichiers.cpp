/*
 * Runs the program's modal file and folder choices and the two save sequences built on them. The
 * file choices share Preparer, which fills a QFileDialog from the caller's texts, and they write
 * their in-out arguments once the dialog has been accepted. A save sequence first makes sure that
 * a folder exists, then opens the matching choice, then takes back a folder it made that was not
 * used. Filters travel as "title|pattern" pairs and FiltreQt turns them into Qt's form. File
 * system calls here take an error_code, so that a failure shows as false or an empty value instead
 * of an exception.
 */
#include "ui/fichiers/QSDialogueSystemeFichiers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "shared/application/InformationApplication.h"
#include "shared/application/RepertoiresApplication.h"
#include "ui/controls/QSEcranPatience.h"
#include "ui/fichiers/DialoguesFichiersEtendus.h"

namespace calvane {

namespace {

constexpr int KLongueurMaxLibelleBouton = 80;
// Boxes from this index on are neither set nor read back. It is a size_t so that std::min can
// compare it with the number of titles.
constexpr size_t KBoitesLues = 6;

// Cuts at each bar and keeps empty pieces, so that titles and patterns stay at even and odd
// places: "a||b" gives "a", "" and "b". An empty text gives one empty piece, not none.
std::vector<std::string> Morceaux(const std::string& ATexte) {
  std::vector<std::string> morceaux;
  size_t debut = 0;
  for (;;) {
    const size_t barre = ATexte.find('|', debut);
    // Without a further bar the count is far larger than what is left, and substr then stops at
    // the end of the text.
    morceaux.push_back(ATexte.substr(debut, barre - debut));
    if (barre == std::string::npos) return morceaux;
    debut = barre + 1;
  }
}

void LibelleOk(QFileDialog& ADialogue, const std::string& ALibelle) {
  if (ALibelle.empty()) return;
  ADialogue.setLabelText(QFileDialog::Accept,
                         QString::fromStdString(ALibelle).left(KLongueurMaxLibelleBouton));
}

// The folder part of AChemin, or AInitialRep when it has none.
void Preparer(QFileDialog& ADialogue, const std::string& AChemin, const std::string& AFilter,
              const std::string& AExtension, const std::string& AInitialRep,
              const std::string& ATitre, const std::string& ALabelButton) {
  // Qt's own widget dialog is used because a platform dialog could not show controls added to it,
  // as the variant with check boxes needs.
  ADialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!AFilter.empty()) ADialogue.setNameFilter(FiltreQt(AFilter));
  if (!AExtension.empty()) ADialogue.setDefaultSuffix(QString::fromStdString(AExtension));
  const std::filesystem::path chemin(AChemin);
  const std::string dossier = chemin.parent_path().string();
  // A folder in the path wins over the initial one: "/tmp/a.pdf" opens "/tmp" whatever AInitialRep
  // says, while a bare "a.pdf" opens AInitialRep.
  const std::string initial = dossier.empty() ? AInitialRep : dossier;
  if (!initial.empty()) ADialogue.setDirectory(QString::fromStdString(initial));
  // Comes after the folder is set, since the name is given without its path and is looked up in
  // the dialog's current folder.
  if (!chemin.filename().empty()) ADialogue.selectFile(QString::fromStdString(chemin.filename()));
  if (!ATitre.empty()) ADialogue.setWindowTitle(QString::fromStdString(ATitre));
  LibelleOk(ADialogue, ALabelButton);
}

// A path that cannot be examined counts as absent, because the error_code form of exists returns
// false on an error.
bool Existe(const std::string& AChemin) {
  std::error_code erreur;
  return std::filesystem::exists(AChemin, erreur);
}

// create_directories also makes missing parents and returns true when it made something, so a
// folder that was already there gives false. PreparerDossier therefore tests for existence first.
bool CreerDossier(const std::string& ADossier) {
  std::error_code erreur;
  return !ADossier.empty() && std::filesystem::create_directories(ADossier, erreur) && !erreur;
}

// The machine-wide data folder of the program for that kind of file, made on the way; empty
// when there is no application information or the folder cannot be made.
std::string DossierDonneesPourType(const std::string& ATypeFichier) {
  const TRef<IInformationApplication> information = InformationApplication();
  if (!information) return {};
  try {
    std::string dossier = RepertoireApplication(
        *information, LireRacinesDonnees(), RR_DonneesCommunes, 4, KRepertoireCree, ATypeFichier);
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    // The folder is checked on disk before it is handed out, so a path that could not be made
    // comes back empty, just like an exception thrown while it was being worked out.
    return Existe(dossier) ? dossier : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

// Makes the folder when nothing is there; true when this call made it. A folder that cannot
// be made is replaced by the program's data folder for that kind of file, which is made anew
// when empty (true) and kept as it is when it holds files (false); without one the path is
// empty.
bool PreparerDossier(std::string& ADossier, const std::string& ATypeFichier) {
  if (Existe(ADossier)) return false;
  if (CreerDossier(ADossier)) return true;
  ADossier = DossierDonneesPourType(ATypeFichier);
  if (ADossier.empty()) return false;
  std::error_code erreur;
  // remove takes a folder away if it is empty and fails on one that holds files. The test that
  // follows uses this to tell the two cases apart without listing the content.
  std::filesystem::remove(ADossier, erreur);
  if (Existe(ADossier)) return false;
  if (CreerDossier(ADossier)) return true;
  // The reference is emptied so that the caller opens its dialog without an initial folder instead
  // of on one that does not exist.
  ADossier.clear();
  return false;
}

// A folder this sequence made goes again unless the choice went into it; one that holds
// files stays.
void RetirerDossierCree(const std::string& ADossier, bool ACree, bool AAccepte,
                        const std::string& AChoisi) {
  if (!ACree || !Existe(ADossier)) return;
  // The test is on the start of the text: with "/d/out" made here, a choice of "/d/out" or
  // "/d/out/a" keeps it. Both paths must be written alike, without a final separator.
  if (AAccepte && AChoisi.rfind(ADossier, 0) == 0) return;
  std::error_code erreur;
  // Not remove_all: a folder that has received files in the meantime makes this call fail, and the
  // error is ignored on purpose so that its content stays.
  std::filesystem::remove(ADossier, erreur);
}

// Works on its own copy and stops at one character, so that the root "/" survives: "/a//" becomes
// "/a".
std::string SansSeparateurFinal(std::string AChemin) {
  while (AChemin.size() > 1 && AChemin.back() == '/') AChemin.pop_back();
  return AChemin;
}

// Goes byte by byte. The cast to unsigned char is needed because toupper is undefined for negative
// values, which a plain char can hold for bytes above 127.
std::string Majuscules(std::string ATexte) {
  for (char& caractere : ATexte)
    caractere = static_cast<char>(std::toupper(static_cast<unsigned char>(caractere)));
  return ATexte;
}

}  // namespace

// "PDF|*.pdf;*.PDF" becomes "PDF (*.pdf *.PDF)", since Qt separates patterns with spaces. A title
// that already has a parenthesis is kept whole and its pattern piece is dropped, so the patterns
// in that title are the ones that count. A last title without a pattern is ignored, and an empty
// filter gives an empty text.
QString FiltreQt(const std::string& AFiltre) {
  const std::vector<std::string> morceaux = Morceaux(AFiltre);
  QStringList filtres;
  for (size_t indice = 0; indice + 1 < morceaux.size(); indice += 2) {
    std::string motif = morceaux[indice + 1];
    std::replace(motif.begin(), motif.end(), ';', ' ');
    const std::string& titre = morceaux[indice];
    filtres << QString::fromStdString(
        titre.find('(') != std::string::npos ? titre : titre + " (" + motif + ")");
  }
  return filtres.join(QStringLiteral(";;"));
}

bool TQSDialogueFichiers::ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre,
                                            const std::string& ALabelButton, QWidget* AOwner,
                                            bool AActualiseCurrentDir) {
  std::error_code erreur;
  // Read before the dialog is built, because browsing may change the process's current folder. It
  // is put back at the end, after a cancel too, unless the caller asked for the change to stay.
  const std::filesystem::path courant = std::filesystem::current_path(erreur);
  TChoixRepertoireDialog dialogue(AOwner);
  dialogue.ActualiseCurrentDir = AActualiseCurrentDir;
  if (!ANomPath.empty()) dialogue.ChangementRepertoire(ANomPath);
  dialogue.LabelToButtonAction = ALabelButton;
  if (!ATitre.empty()) dialogue.setWindowTitle(QString::fromStdString(ATitre));
  const bool accepte = dialogue.exec() == QDialog::Accepted;
  if (accepte) {
    ANomPath = dialogue.FullPath;
    // An accepted path ends with a separator, so callers can append a file name directly. Those
    // that compare folders must take it off first.
    if (ANomPath.empty() || ANomPath.back() != '/') ANomPath += '/';
  }
  if (!AActualiseCurrentDir && !courant.empty()) std::filesystem::current_path(courant, erreur);
  return accepte;
}

bool TQSDialogueFichiers::ChoisirFichier(std::string& ANomFile, const std::string& AFilter,
                                         const std::string& AExtension,
                                         const std::string& AInitialRep, const std::string& ATitre,
                                         const std::string& ALabelButton, QWidget* AOwner) {
  QFileDialog dialogue(AOwner);
  dialogue.setFileMode(QFileDialog::ExistingFile);
  Preparer(dialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre, ALabelButton);
  // An accepted dialog with no file counts as a refusal, which also keeps front() from being
  // called on an empty list. ANomFile is then unchanged.
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  ANomFile = dialogue.selectedFiles().front().toStdString();
  return true;
}

bool TQSDialogueFichiers::ChoisirFichiers(std::vector<std::string>& AFiles,
                                          const std::string& AFilter, const std::string& AExtension,
                                          const std::string& AInitialRep, const std::string& ATitre,
                                          const std::string& ALabelButton, QWidget* AOwner) {
  QFileDialog dialogue(AOwner);
  dialogue.setFileMode(QFileDialog::ExistingFiles);
  // The empty path means that no file is preselected and that the dialog opens in AInitialRep.
  Preparer(dialogue, {}, AFilter, AExtension, AInitialRep, ATitre, ALabelButton);
  if (dialogue.exec() != QDialog::Accepted) return false;
  // The old list is dropped after acceptance, so a cancel leaves the caller's files as they were.
  AFiles.clear();
  for (const QString& fichier : dialogue.selectedFiles()) AFiles.push_back(fichier.toStdString());
  return true;
}

bool TQSDialogueFichiers::ChoisirFichierPourSauvegarde(
    std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
    const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
    QWidget* AOwner, bool AConfirmationEcrasement) {
  QFileDialog dialogue(AOwner);
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's option is the negative one, hence the inversion: asking for confirmation means leaving it
  // off.
  dialogue.setOption(QFileDialog::DontConfirmOverwrite, !AConfirmationEcrasement);
  std::string extension = AExtension;
  // Takes out the first dot, so ".pdf" and "pdf" both give the suffix "pdf".
  if (const size_t point = extension.find('.'); point != std::string::npos)
    extension.erase(point, 1);
  Preparer(dialogue, ANomFile, AFilter, extension, AInitialRep, ATitre, ALabelButton);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  ANomFile = dialogue.selectedFiles().front().toStdString();
  return true;
}

bool TQSDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
    const std::string& AGBTitre, const std::vector<std::string>& ATitres,
    std::vector<bool>& AChecked, const std::string& AInitialRep, const std::string& ATitre,
    QWidget* AOwner) {
  TParametreZipSaveDialog dialogue(AOwner);
  Preparer(dialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre, {});
  dialogue.PanelHautVisible = false;
  dialogue.GroupBoxParametre().setTitle(QString::fromStdString(AGBTitre));
  dialogue.SetNombreDeParametre(static_cast<uint32_t>(ATitres.size()));
  if (ATitres.empty()) dialogue.PanelMilieuVisible = false;
  const size_t boites = std::min({ATitres.size(), KBoitesLues});
  for (size_t indice = 0; indice < boites; ++indice) {
    dialogue.Parametre(indice).setText(QString::fromStdString(ATitres[indice]));
    // A box without a given state starts unchecked, so AChecked may be shorter than the list of
    // titles.
    dialogue.Parametre(indice).setChecked(indice < AChecked.size() && AChecked[indice]);
  }
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  ANomFile = dialogue.selectedFiles().front().toStdString();
  // Grows the vector before it is written by index. A longer one is not cut, and its entries
  // beyond the boxes keep their values.
  if (AChecked.size() < boites) AChecked.resize(boites);
  for (size_t indice = 0; indice < boites; ++indice)
    AChecked[indice] = dialogue.Parametre(indice).isChecked();
  return true;
}

bool TQSDialogueFichiers::EnregistrerLeFichierSous(std::string& ANomRepertoire,
                                                   std::string& ANomFichier,
                                                   bool AConfirmationEcrasement,
                                                   const std::string& ATypeFichier,
                                                   const std::string& AExtension) {
  ANomFichier = ChaineVersNomDeFichier(ANomFichier);
  try {
    const bool cree = PreparerDossier(ANomRepertoire, ATypeFichier);
    const std::string titre = "Enregistrer les fichiers *" + AExtension + " sous :";
    const std::string filtre = "Fichiers " + Majuscules(ATypeFichier) + "|*" + AExtension;
    std::string choisi = ANomFichier;
    const bool accepte = ChoisirFichierPourSauvegarde(
        choisi, filtre, ATypeFichier, ANomRepertoire.empty() ? "" : ANomRepertoire + "/", titre, {},
        nullptr, AConfirmationEcrasement);
    std::string dossierChoisi;
    if (accepte) {
      dossierChoisi = SansSeparateurFinal(std::filesystem::path(choisi).parent_path().string());
      const size_t suffixe = std::string("." + AExtension).size();
      ANomFichier = choisi.size() >= suffixe ? choisi.substr(0, choisi.size() - suffixe) : "";
    }
    // Must run before ANomRepertoire is overwritten, since that still names the folder that may
    // have been made. After a cancel dossierChoisi is empty and the unused folder goes.
    RetirerDossierCree(ANomRepertoire, cree, accepte, dossierChoisi);
    ANomRepertoire = dossierChoisi;
    return accepte;
  } catch (const std::exception&) {
    return false;
  }
}

bool TQSDialogueFichiers::EnregistrerLesFichiersDans(std::string& ANomRepertoire,
                                                     const std::string& ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    const bool cree = PreparerDossier(ANomRepertoire, ATypeFichier);
    std::string choisi = ANomRepertoire;
    const bool accepte =
        ChoisirRepertoire(choisi, "Enregistrer dans", "Valider", nullptr, AActualiseCurrentDir);
    // ChoisirRepertoire adds a final separator, taken off here so that the comparison in
    // RetirerDossierCree works. After a cancel the folder name is kept, whereas
    // EnregistrerLeFichierSous empties it.
    const std::string dossierChoisi = accepte ? SansSeparateurFinal(choisi) : ANomRepertoire;
    RetirerDossierCree(ANomRepertoire, cree, accepte, dossierChoisi);
    ANomRepertoire = dossierChoisi;
    return accepte;
  } catch (const std::exception&) {
    return false;
  }
}

bool TQSDialogueFichiers::SupprimerFichierExistant(const std::string& ANomFichier) {
  std::error_code erreur;
  // An empty name, a missing file and a path that cannot be examined all give false without an
  // attempt to delete.
  if (ANomFichier.empty() || !std::filesystem::exists(ANomFichier, erreur)) return false;
  return std::filesystem::remove(ANomFichier, erreur) && !erreur;
}

void TQSDialogueFichiers::OuvertureExplorateur(const std::string& ARepertoire) {
  ExplorerDossier(ARepertoire);
}

// {"PDF", ".pdf"} gives "PDF (*.pdf)|*.pdf", whose title FiltreQt keeps because of its
// parenthesis. A title must not contain a bar, which would shift the pairs that follow.
std::string TQSDialogueFichiers::ConstruireChaineFiltre(
    const std::vector<TypeDefinitionFiltre>& AFiltres) {
  std::string chaine;
  for (const TypeDefinitionFiltre& filtre : AFiltres) {
    if (!chaine.empty()) chaine += "|";
    chaine += Formater("%s (*%s)|*%s", {filtre.Titre, filtre.Extension, filtre.Extension});
  }
  return chaine;
}

}  // namespace calvane
