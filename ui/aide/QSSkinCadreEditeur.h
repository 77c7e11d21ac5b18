#pragma once

#include <QString>

#include "ui/aide/LectureFicheAide.h"
#include "ui/controls/QSFrame.h"

class QTextEdit;

namespace calvane {

class TQSbsSkinScrollBar;

// The rich text of a sheet (HTML): read-only, following no link, in viewing mode; editable in
// design mode. Its own skinned bars, 18 pixels thick, show when the text is taller than it.
class TQSSkinCadreEditeur : public TQSFrame {
 public:
  explicit TQSSkinCadreEditeur(QWidget* AParent = nullptr);

  TQSModeEditeur Mode() const { return FMode; }
  void SetMode(TQSModeEditeur AValeur);
  TQSTypeEditeur TypeEditeur() const { return FTypeEditeur; }
  void SetTypeEditeur(TQSTypeEditeur AValeur) { FTypeEditeur = AValeur; }
  QString TexteRiche() const;
  void SetTexteRiche(const QString& AValeur);

  QTextEdit* Editeur() const { return FEditeur; }
  TQSbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
  TQSbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  // The laid-out text's height in pixels.
  int HauteurTexte() const;
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void MettreAJourBarres();

  QTextEdit* FEditeur = nullptr;
  TQSbsSkinScrollBar* FScrollBarHor;
  TQSbsSkinScrollBar* FScrollBarVert;
  TQSModeEditeur FMode = TQSModeEditeur::QSMVisualisation;
  TQSTypeEditeur FTypeEditeur = TQSTypeEditeur::QSAucun;
  bool FSynchroVert = false;
  bool FSynchroHor = false;
};

}  // namespace calvane
