/*
 * Extends Qt's own file dialog into a folder chooser and into a save dialog with extra rows and
 * check boxes. The chooser follows the dialog's signals to keep FullPath and its action button
 * current, then closes on that button. The save side is built in layers: one class adds a
 * container above and one below the standard grid, the next fills the lower one with check boxes,
 * the last puts the choice of a base in the upper one. Heights and visibility are plain fields
 * applied in showEvent, so each derived showEvent sets its values before calling its base.
 */
#include "ui/fichiers/DialoguesFichiersEtendus.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <filesystem>
#include <system_error>

namespace calvane {

namespace {

bool EstRepertoire(const std::string& AChemin) {
  std::error_code erreur;
  // The error_code overload makes a missing or unreadable path answer false instead of throwing.
  return !AChemin.empty() && std::filesystem::is_directory(AChemin, erreur);
}

std::string AvecSeparateur(std::string AChemin) {
  // An empty path stays empty, as adding "/" would turn it into the root.
  if (!AChemin.empty() && AChemin.back() != '/') AChemin += '/';
  return AChemin;
}

// Moves every row of the dialog's grid down by one, leaving row 0 free.
void LibererPremiereLigne(QGridLayout& AGrille) {
  struct TPlace {
    QLayoutItem* Element;
    int Ligne, Colonne, Lignes, Colonnes;
  };
  std::vector<TPlace> places;
  // Goes backwards because takeAt shifts the indices of the items after the one taken. The
  // position has to be read before the item leaves the grid, and all items are out before the
  // first is put back, so none is moved twice.
  for (int indice = AGrille.count() - 1; indice >= 0; --indice) {
    TPlace place{nullptr, 0, 0, 0, 0};
    AGrille.getItemPosition(indice, &place.Ligne, &place.Colonne, &place.Lignes, &place.Colonnes);
    place.Element = AGrille.takeAt(indice);
    places.push_back(place);
  }
  for (const TPlace& place : places)
    AGrille.addItem(place.Element, place.Ligne + 1, place.Colonne, place.Lignes, place.Colonnes);
}

}  // namespace

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AOwner) : QFileDialog(AOwner) {
  // The button box, the name fields and the grid can be reached as child widgets only in Qt's own
  // dialog, not in the platform's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFile);
  FButtonAction = new QPushButton(this);
  FButtonAction->setObjectName(QStringLiteral("ButtonAction"));
  QObject::connect(FButtonAction, &QPushButton::clicked, this, [this] { ButtonActionClick(); });
  QObject::connect(this, &QFileDialog::directoryEntered, this, [this](const QString& ARepertoire) {
    ChangementRepertoire(ARepertoire.toStdString());
  });
  QObject::connect(this, &QFileDialog::currentChanged, this, [this](const QString& AChemin) {
    // The signal carries a full path; just its last part is kept, "photos" for "/data/photos".
    const std::filesystem::path chemin(AChemin.toStdString());
    ChangementSelection(AChemin.isEmpty() ? std::string() : chemin.filename().string());
  });
  // The connections above were made after the starting folder was set, so its state is recorded by
  // hand.
  ChangementRepertoire(directory().absolutePath().toStdString());
}

void TChoixRepertoireDialog::ChangementRepertoire(const std::string& ARepertoire) {
  FullPath = AvecSeparateur(ARepertoire);
  // A selected name belongs to the folder just left, so it is dropped with it.
  ChangementSelection({});
}

// FullPath must already be the folder shown, since the name is tested inside it: "photos" in
// "/data/" tests "/data/photos". With no name, the folder shown is itself the candidate.
void TChoixRepertoireDialog::ChangementSelection(const std::string& ANomSelectionne) {
  FNomSelectionne = ANomSelectionne;
  FButtonAction->setEnabled(ANomSelectionne.empty()
                                ? EstRepertoire(FullPath)
                                : EstRepertoire(AvecSeparateur(FullPath) + ANomSelectionne));
}

void TChoixRepertoireDialog::ButtonActionClick() {
  // This method is public, so a direct call must meet the same condition as a click.
  if (!FButtonAction->isEnabled()) return;
  // A folder selected in the list gives a path without a final separator, "/data/photos", while
  // the folder shown keeps its own, "/data/".
  if (!FNomSelectionne.empty()) FullPath = AvecSeparateur(FullPath) + FNomSelectionne;
  if (ActualiseCurrentDir) {
    std::error_code erreur;
    std::filesystem::current_path(FullPath, erreur);
  }
  // Closes directly, without the checks QFileDialog's accept makes on a selected file; the result
  // is to be read in FullPath.
  done(QDialog::Accepted);
}

void TChoixRepertoireDialog::showEvent(QShowEvent* AEvenement) {
  // FullPath is public, so a folder assigned before display becomes the starting one.
  setDirectory(QString::fromStdString(FullPath));
  auto* boutons = findChild<QDialogButtonBox*>();
  QPushButton* ok = boutons ? boutons->button(QDialogButtonBox::Open) : nullptr;
  if (ok == nullptr && boutons) ok = boutons->button(QDialogButtonBox::Save);
  // The caption is the caller's, else that of the Open or Save button about to be hidden, else
  // "OK".
  FButtonAction->setText(!LabelToButtonAction.empty() ? QString::fromStdString(LabelToButtonAction)
                                                      : (ok ? ok->text() : QStringLiteral("OK")));
  if (boutons) {
    if (ok) ok->hide();
    // With ActionRole the box sends neither accepted nor rejected for this button, so
    // ButtonActionClick alone decides the closing.
    boutons->addButton(FButtonAction, QDialogButtonBox::ActionRole);
    FButtonAction->setDefault(true);
  }
  // Only the folders count: the name and type of a file are not asked.
  for (const char* nom : {"fileNameEdit", "fileTypeCombo", "fileNameLabel", "fileTypeLabel"})
    if (auto* controle = findChild<QWidget*>(QString::fromLatin1(nom))) controle->hide();
  QFileDialog::showEvent(AEvenement);
}

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner) : QFileDialog(AOwner) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  FConteneurHaut = new QWidget(this);
  FConteneurHaut->setObjectName(QStringLiteral("MonConteneurHaut"));
  FConteneurMilieu = new QWidget(this);
  FConteneurMilieu->setObjectName(QStringLiteral("MonConteneurMilieu"));
  // Without a grid layout the two containers still exist, but are given no place in the dialog.
  if (auto* grille = qobject_cast<QGridLayout*>(layout())) {
    LibererPremiereLigne(*grille);
    grille->addWidget(FConteneurHaut, 0, 0, 1, grille->columnCount());
    // rowCount is read before the widget is added and so names the first free row: four standard
    // rows, moved to 1 to 4, put this container in row 5.
    grille->addWidget(FConteneurMilieu, grille->rowCount(), 0, 1, grille->columnCount());
  }
}

void TCustomConteneursOpenDialog::showEvent(QShowEvent* AEvenement) {
  FConteneurHaut->setVisible(PanelHautVisible);
  FConteneurHaut->setFixedHeight(HauteurHaut);
  FConteneurMilieu->setVisible(PanelMilieuVisible);
  FConteneurMilieu->setFixedHeight(HauteurMilieu);
  QFileDialog::showEvent(AEvenement);
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(QWidget* AOwner)
    : TCustomConteneursOpenDialog(AOwner) {
  setAcceptMode(QFileDialog::AcceptSave);
  PanelHautVisible = false;
  HauteurMilieu = 30;
  FGroupBoxParametre = new QGroupBox(QStringLiteral("Paramètres"), &ConteneurMilieu());
  FGroupBoxParametre->setObjectName(QStringLiteral("GroupBoxParametres"));
  QFont gras = FGroupBoxParametre->font();
  gras.setBold(true);
  FGroupBoxParametre->setFont(gras);
  auto* disposition = new QHBoxLayout(&ConteneurMilieu());
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FGroupBoxParametre);
  // All ten boxes are made once here; a change of count later just shows or hides them at display.
  for (size_t indice = 0; indice < FCases.size(); ++indice) {
    auto* caseACocher =
        new QCheckBox(QStringLiteral("Parametre %1").arg(indice + 1), FGroupBoxParametre);
    // The boxes inherit the group's bold font, which is meant for its title alone.
    QFont normale = caseACocher->font();
    normale.setBold(false);
    caseACocher->setFont(normale);
    // Rows are 20 pixels apart, from 20 for the first box to 200 for the tenth.
    caseACocher->move(10, static_cast<int>(indice + 1) * 20);
    FCases[indice] = caseACocher;
  }
}

void TCustomCheckBoxSaveDialog::SetNombreDeParametre(uint32_t ANombre) {
  FNombreDeParametre = std::min(ANombre, KNombreMaxParametres);
}

void TCustomCheckBoxSaveDialog::showEvent(QShowEvent* AEvenement) {
  for (size_t indice = 0; indice < FCases.size(); ++indice) {
    FCases[indice]->setVisible(indice < FNombreDeParametre);
    FCases[indice]->resize(std::max(20, FGroupBoxParametre->width() - 15), 18);
  }
  // Must precede the base call, which applies the height: four boxes need 4 * 20 + 30 = 110, none
  // leaves 30.
  HauteurMilieu = static_cast<int>(FNombreDeParametre) * 20 + 30;
  TCustomConteneursOpenDialog::showEvent(AEvenement);
}

std::string NomZipPourBase(const std::string& ABase) {
  const std::filesystem::path chemin(ABase);
  std::string extension = chemin.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  // The test keeps the unsigned subtraction from wrapping on a name under four characters.
  // "/data/base.mdb" has 14, so 10 are kept and "(mdb).zip" follows "/data/base".
  const size_t longueur = ABase.size() >= 4 ? ABase.size() - 4 : 0;
  return ABase.substr(0, longueur) + "(" + extension + ").zip";
}

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner)
    : TCustomCheckBoxSaveDialog(AOwner) {
  HauteurHaut = 25;
  PanelHautVisible = true;
  SetNombreDeParametre(4);
  // The order fixes each option's index for Parametre: 0 for the photos, 3 for the attached
  // documents.
  const char* const libelles[] = {"Avec les photos", "Avec les lettres types",
                                  "Avec les courriers archivés", "Avec les documents joints"};
  for (size_t indice = 0; indice < std::size(libelles); ++indice)
    Parametre(indice).setText(QString::fromUtf8(libelles[indice]));
  auto* ligne = new QHBoxLayout(&ConteneurHaut());
  ligne->setContentsMargins(0, 0, 0, 0);
  FLibelle = new QLabel(QStringLiteral("Base à compacter"), &ConteneurHaut());
  FLibelle->setMinimumWidth(93);
  FChampBase = new QLabel(&ConteneurHaut());
  FChampBase->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FChampBase->setAutoFillBackground(true);
  FChampBase->setStyleSheet(QStringLiteral("background: white;"));
  FBoutonParcourir = new QPushButton(QStringLiteral("Parcourir"), &ConteneurHaut());
  FBoutonParcourir->setFixedWidth(80);
  ligne->addWidget(FLibelle);
  ligne->addWidget(FChampBase, 1);
  ligne->addWidget(FBoutonParcourir);
  QObject::connect(FBoutonParcourir, &QPushButton::clicked, this,
                   [this] { BoutonParcourirClick(); });
}

void TParametreZipSaveDialog::BaseChoisie(const std::string& ABase) {
  // The leading blank is for display, so this label's text is not the path itself.
  FChampBase->setText(QString::fromStdString(" " + ABase));
  const std::string archive = NomZipPourBase(ABase);
  selectFile(QString::fromStdString(archive));
  // The field receives the file name alone, "base(mdb).zip", without its folder.
  if (auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    nom->setText(QString::fromStdString(std::filesystem::path(archive).filename().string()));
}

void TParametreZipSaveDialog::BoutonParcourirClick() {
  QFileDialog parcourir(this);
  parcourir.setOption(QFileDialog::DontUseNativeDialog, true);
  parcourir.setFileMode(QFileDialog::ExistingFile);
  // Cancelling leaves the base shown and the proposed archive as they were.
  if (parcourir.exec() != QDialog::Accepted || parcourir.selectedFiles().isEmpty()) return;
  BaseChoisie(parcourir.selectedFiles().front().toStdString());
}

void TParametreZipSaveDialog::showEvent(QShowEvent* AEvenement) {
  // Set at every display, so it replaces a title given earlier through GroupBoxParametre.
  GroupBoxParametre().setTitle(QStringLiteral("Options de compactage"));
  TCustomCheckBoxSaveDialog::showEvent(AEvenement);
}

}  // namespace calvane
