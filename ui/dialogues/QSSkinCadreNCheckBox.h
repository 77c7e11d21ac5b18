#pragma once

#include <QString>

#include "ui/controls/QSFrame.h"

class QLabel;

namespace calvane {

class TQSbsSkinScrollBar;
class TQSSkinCheckBox;

// The body of most messages: a bold title and a text for the message, the same for a
// question, and a check box at the bottom, stacked top-down. The frame follows its content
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

  QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  TQSSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  TQSbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }

 private:
  void Disposer();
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
  TQSSkinCheckBox* FCheckBoxBas;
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
