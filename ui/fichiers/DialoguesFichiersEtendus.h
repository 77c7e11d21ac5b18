#pragma once

#include <QFileDialog>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>

class QGroupBox;
class QCheckBox;
class QLabel;

namespace calvane {

// A folder chooser: the files' name and type fields and the OK button go, an action button
// closes the dialog on the folder shown, or on the folder selected in it. A file selected
// disables the action.
class TChoixRepertoireDialog : public QFileDialog {
 public:
  explicit TChoixRepertoireDialog(QWidget* AOwner = nullptr);

  std::string FullPath;
  // The action button's caption; empty: the OK button's.
  std::string LabelToButtonAction;
  // The chosen folder becomes the process's current directory.
  bool ActualiseCurrentDir = true;

  // The folder shown changed; the selection is looked at again.
  void ChangementRepertoire(const std::string& ARepertoire);
  // The item selected in the folder shown, empty for none.
  void ChangementSelection(const std::string& ANomSelectionne);
  void ButtonActionClick();
  QPushButton& ButtonAction() const { return *FButtonAction; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  QPushButton* FButtonAction;
  std::string FNomSelectionne;
};

// A dialog with a row of its own above the standard controls and one below them.
class TCustomConteneursOpenDialog : public QFileDialog {
 public:
  explicit TCustomConteneursOpenDialog(QWidget* AOwner = nullptr);

  bool PanelHautVisible = true;
  bool PanelMilieuVisible = true;
  int HauteurHaut = 50;
  int HauteurMilieu = 50;
  QWidget& ConteneurHaut() const { return *FConteneurHaut; }
  QWidget& ConteneurMilieu() const { return *FConteneurMilieu; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  QWidget* FConteneurHaut;
  QWidget* FConteneurMilieu;
};

// Up to ten check boxes below the standard controls.
class TCustomCheckBoxSaveDialog : public TCustomConteneursOpenDialog {
 public:
  static constexpr uint32_t KNombreMaxParametres = 10;

  explicit TCustomCheckBoxSaveDialog(QWidget* AOwner = nullptr);

  uint32_t NombreDeParametre() const { return FNombreDeParametre; }
  // More than ten shows ten.
  void SetNombreDeParametre(uint32_t ANombre);
  QGroupBox& GroupBoxParametre() const { return *FGroupBoxParametre; }
  QCheckBox& Parametre(size_t AIndice) const { return *FCases.at(AIndice); }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  uint32_t FNombreDeParametre = 4;
  QGroupBox* FGroupBoxParametre;
  std::array<QCheckBox*, KNombreMaxParametres> FCases{};
};

// The archive offered for a base: "C:\data\base.mdb" gives "C:\data\base(mdb).zip".
std::string NomZipPourBase(const std::string& ABase);

// The save dialog of a base compacted into a zip archive: the base above, chosen by
// "Parcourir", and four options of what goes with it.
class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);

  // The base chosen: shown above, and the archive's name proposed.
  void BaseChoisie(const std::string& ABase);
  void BoutonParcourirClick();
  QLabel& ChampBase() const { return *FChampBase; }
  QPushButton& BoutonParcourir() const { return *FBoutonParcourir; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  QLabel* FLibelle;
  QLabel* FChampBase;
  QPushButton* FBoutonParcourir;
};

}  // namespace calvane
