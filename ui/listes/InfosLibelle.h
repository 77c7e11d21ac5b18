#pragma once

#include <QFont>
#include <QString>
#include <Qt>
#include <cstdint>

class QLabel;

namespace calvane {

class TQSSkinListe;

// A counter of the skinned list's bottom bar: filled from each paint while Automatique, as wide
// as its text with Autosize; showing or hiding it lays the bar out again.
class TInfosLibelle {
 public:
  TInfosLibelle(TQSSkinListe& AListeMere, QLabel& ALabel)
      : FListeMere(AListeMere), FLabel(ALabel) {}

  QLabel& Label() const { return FLabel; }
  bool Automatique() const { return FAutomatique; }
  void SetAutomatique(bool AValeur) { FAutomatique = AValeur; }
  bool Autosize() const { return FAutosize; }
  // On: the label takes its text's width.
  void SetAutosize(bool AValeur);
  QString Caption() const;
  // With Autosize the label takes its text's width and 10 pixels.
  void SetCaption(const QString& ATexte);
  int32_t Width() const;
  // Ignored while Autosize is on.
  void SetWidth(int32_t AValeur);
  bool Visible() const;
  void SetVisible(bool AValeur);
  Qt::Alignment Alignment() const;
  void SetAlignment(Qt::Alignment AValeur);
  QFont Font() const;
  void SetFont(const QFont& AValeur);
  QString Hint() const;
  void SetHint(const QString& AValeur);

 private:
  int32_t LargeurTexte() const;
  void Disposer();

  TQSSkinListe& FListeMere;
  QLabel& FLabel;
  bool FAutomatique = true;
  bool FAutosize = false;
};

}  // namespace calvane
