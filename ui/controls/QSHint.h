#pragma once

#include <QEvent>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace calvane {

// What a panel's hints do: whether keyboard activity hides them.
class TQSHintProprietes {
 public:
  bool SensibleClavier = true;
};

// One activation: the properties (not owned) and the control the hint is about.
struct TQSHintData {
  TQSHintProprietes* Proprietes = nullptr;
  QWidget* HintControl = nullptr;
};

// A rounded speech bubble whose tail points at its control, placed next to it and kept on the
// control's screen. A click hides it, typing too unless its properties say otherwise.
class TQSHintBulle : public QWidget {
 public:
  explicit TQSHintBulle(QWidget* AOwner = nullptr);
  ~TQSHintBulle() override;

  // The size for the text, wrapped within 200 pixels, with room for the tail and the corners.
  QRect CalcHintRect(int AMaxWidth, const QString& AHint);
  // Shows it at ARect (screen coordinates), moved against the control.
  void ActivateHintData(QRect ARect, const QString& AHint, const TQSHintData& AData);
  // Moves ARect against AControle within AEcran; the tail's corner: 0 top-left, 1 top-right,
  // 2 bottom-left, 3 bottom-right.
  static int Placer(QRect& ARect, const QRect& AControle, const QRect& AEcran);

  int Orientation() const { return FOrientation; }
  int Rayon() const { return FRayon; }
  const QString& Texte() const { return FTexte; }
  // The bubble and its tail, in the window's coordinates.
  QRegion Forme() const;
  // Whether an event of that type, anywhere in the application, hides a shown hint.
  static bool CacheSur(QEvent::Type AType, const TQSHintProprietes* AProprietes);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  QString FTexte;
  int FOrientation = 0;
  int FRayon = 8;
  bool FRegionAFaire = false;
  TQSHintProprietes* FProprietes = nullptr;
};

}  // namespace calvane
