#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "ui/controls/QSFrame.h"
#include "ui/skin/Evenements.h"

class QLabel;

namespace calvane {

class TQSbsSkinScrollBar;
class TQSCustomCBRB;
class TQSSkinCheckBox;

// The body of most messages: a bold title and a text for the message, the same for a
// question, named choices (check boxes, radio buttons, buttons) indented by level, and a check
// box at the bottom, stacked top-down. The frame follows its content
// between HauteurMin and HauteurMax and gets a vertical bar when the content is taller.
class TFrameNCheckBox : public TQSFrame {
 public:
  explicit TFrameNCheckBox(QWidget* AParent = nullptr);

  const QString& TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(const QString& AValeur);
  const QString& TexteMessage() const { return FTexteMessage; }
  void SetTexteMessage(const QString& AValeur);
  const QString& TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(const QString& AValeur);
  const QString& TexteQuestion() const { return FTexteQuestion; }
  void SetTexteQuestion(const QString& AValeur);
  const QString& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTexteCheckBoxBas(const QString& AValeur);
  bool CheckBoxBasChecked() const;
  void SetCheckBoxBasChecked(bool AValeur);
  int Largeur() const { return FLargeur; }
  void SetLargeur(int AValeur);
  int HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(int AValeur);
  int HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(int AValeur);

  // A choice appended when APosition is negative or beyond the others; named by its caption
  // when ANom is empty.
  TQSCustomCBRB* AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom,
                                    int APosition, bool AChecked, TNotifyEvent AOnClick);
  TQSCustomCBRB* AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom,
                                      int APosition, bool AChecked, TNotifyEvent AOnClick);
  QWidget* AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                           TNotifyEvent AOnClick);
  // The others keep their places until the next layout.
  void SupprimerChoix(const QString& ANom);
  // The check box or radio button of that name, null for none or for a button.
  TQSCustomCBRB* GetChoixCBRB(const QString& ANom) const;
  QWidget* GetChoix(const QString& ANom) const;
  // The AIeme visible choice's name, counting from 1; empty when there are fewer.
  QString GetNomIemeChoixVisible(uint32_t AIeme) const;
  uint32_t NbChoixVisibles() const;
  // Lays the choices out again, as after a change.
  void Disposer();

  QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  TQSSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  TQSbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }

 private:
  void AjouterChoix(QWidget* AControle, int ANiveau, const QString& ANom, int APosition);
  void EmpilerChoix();
  void AjusterLargeurs();
  void CopierTextes();
  // False when the bar had to be switched, the layout then redone from the start.
  bool DisposerVerticalement();
  void SetTexte(QString& AChamp, const QString& AValeur);

  TQSbsSkinScrollBar* FScrollBar;
  QWidget* FPanelMessages;
  QLabel* FLabelTitreMessage;
  QLabel* FLabelMessage;
  QLabel* FLabelTitreQuestion;
  QLabel* FLabelMessageQuestion;
  QWidget* FPanelCheckBox;
  TQSSkinCheckBox* FCheckBoxBas;
  std::vector<std::pair<QString, QWidget*>> FChoix;
  QString FTitreMessage;
  QString FTexteMessage;
  QString FTitreQuestion;
  QString FTexteQuestion;
  QString FTexteCheckBoxBas;
  int FLargeur = 418;
  int FHauteurMin = 118;
  int FHauteurMax = 418;
};

}  // namespace calvane
