#pragma once

#include <string>
#include <vector>

#include "admin/pages/FrameJournalEvenements.h"
#include "ui/formes/QSSkinFormArrondie.h"

namespace calvane {

class TQSbsSkinButton;

// "Journal des événements": a journal source read page by page in a window of its own, with
// its page buttons beside "Fermer" and, when asked, a refresh.
class TFicheModaleJournalEvenements : public TQSSkinFormArrondie {
 public:
  explicit TFicheModaleJournalEvenements(QWidget* AOwner = nullptr);

  // The first page read; the refresh shown when ARafraichir.
  void Preparer(ISourceTexteJournalEvenements* ASource, std::vector<std::string> ACategories,
                bool ARafraichir);
  static void Afficher(ISourceTexteJournalEvenements* ASource, std::vector<std::string> ACategories,
                       bool ARafraichir);

  TFrameJournalDesEvenements& Journal() const { return *FJournal; }
  TQSbsSkinButton& BtnRafraichir() const { return *FBtnRafraichir; }
  TQSbsSkinButton& BtnFermer() const { return *FBtnFermer; }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Disposer();

  TFrameJournalDesEvenements* FJournal;
  QWidget* FPanelBoutons;
  TQSbsSkinButton* FBtnRafraichir;
  TQSbsSkinButton* FBtnFermer;
};

}  // namespace calvane
