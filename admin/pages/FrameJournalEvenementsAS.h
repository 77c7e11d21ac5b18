#pragma once

#include <string>
#include <vector>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ActualisableFrame.h"
#include "admin/pages/FrameJournalEvenements.h"

namespace calvane {

class TQSSkinCheckBox;

// The page "Journal des opérations": the server's journal, read again at every refresh, and
// the setting of its automatic error reports.
class TFrameJournalDesEvenementsAS : public TFrameJournalDesEvenements,
                                     public ISourceTexteJournalEvenements {
 public:
  TFrameJournalDesEvenementsAS(QWidget* AOwner, std::vector<std::string> ACategories,
                               TGestionServeurAdministre& AGestion);
  ~TFrameJournalDesEvenementsAS() override;

  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) override;
  void ChargerPage() override;
  void CheckBoxRapportClick();

  TQSSkinCheckBox& CheckBoxRapport() const { return *FCheckBoxRapport; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TGestionServeurAdministre& FGestion;
  TRef<TActualisableFrame> FActualisable;
  TQSSkinCheckBox* FCheckBoxRapport = nullptr;
};

// The server's journal page: the history category, or every category when Ctrl and Alt alone
// are held as it opens.
class TInstanciateurJournalDesEvenements : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
  // The categories for the keys held.
  static std::vector<std::string> Categories(Qt::KeyboardModifiers ATouches);
};

}  // namespace calvane
