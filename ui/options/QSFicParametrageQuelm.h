#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "shared/options/OptionsWrapper.h"

namespace calvane {

class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinData;
class TZavStringList;
class TQSSkinListe;

// The form "Configuration": the options of one or several option sets as a list (identifier,
// description, type, value) where a value is changed, reset, saved or its file deleted.
class TQSFicheParametrageQuelm : public QWidget {
 public:
  static constexpr int KNombreColonnes = 4;
  // The columns' widths, shared by every options form of the run.
  static std::array<int32_t, KNombreColonnes>& LargeursColonnes();

  explicit TQSFicheParametrageQuelm(TQSbsSkinData* ASkinData, QWidget* AParent = nullptr);
  ~TQSFicheParametrageQuelm() override;

  // The set takes the form as its value entry; the form does not own it (see AfficherOptions).
  void AjouterOptions(TOptionsWrapper& AOptions);
  TOptionsWrapper* OptionsCourantes() const;
  // The option of that number of the current set: edited, then its row drawn again.
  void EditerOption(int32_t ANumero);
  void ValeursParDefaut();
  void ValeurParDefautSelection();
  // The row of the first option whose identifier is not below the text.
  int32_t Parseur(const QString& ATexte) const;

  TZavStringList& ListeParam() const { return *FListeParam; }
  TQSSkinListe& SkinListe() const { return *FSkinListe; }
  TQSbsSkinComboBox& ComboOptions() const { return *FComboOptions; }
  QWidget& PanelChoix() const { return *FPanelChoix; }
  TQSbsSkinButton& BtnFermer() const { return *FBtnFermer; }
  TQSbsSkinButton& BtnAnnuler() const { return *FBtnAnnuler; }
  TQSbsSkinButton& BtnDemo() const { return *FBtnDemo; }
  // The sample set of every kind of option, edited modally; validated on "Ok".
  void Exemple();
  bool NonModal() const { return FNonModal; }
  // Whether the cell's text is drawn bold: the option is not at its default.
  bool EnGras(int32_t ANumero) const;
  // The cell's text for a column name and an option.
  QString TexteCellule(const QString& AColonne, int32_t ANumero) const;

  // Opened without waiting on the sets, which the form then owns.
  static TQSFicheParametrageQuelm* AfficherOptions(
      std::vector<std::unique_ptr<TOptionsWrapper>> AOptions, const QString& ACaption,
      bool AAvecExemple, TQSbsSkinData* ASkinData);
  // The set read from its file, edited modally; 1 for "Ok", 2 for "Annuler".
  static int EditerOptions(TOptionsWrapper& AOptions, const QString& ACaption,
                           TQSbsSkinData* ASkinData);

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  class TSaisie;
  void ChoisirOptions();
  void ValiderSiNonModal();

  TQSbsSkinData* FSkinData;
  std::vector<TOptionsWrapper*> FOptions;
  std::vector<std::unique_ptr<TOptionsWrapper>> FOptionsPossedees;
  TRef<IOptionSaisiesDiverses> FSaisie;
  bool FNonModal = false;
  int FResultat = 0;
  TQSSkinListe* FSkinListe;
  TZavStringList* FListeParam;
  TQSbsSkinComboBox* FComboOptions;
  QWidget* FPanelChoix;
  TQSbsSkinButton* FBtnFermer;
  TQSbsSkinButton* FBtnAnnuler;
  TQSbsSkinButton* FBtnDemo;
};

}  // namespace calvane
