#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "admin/impression/ImpressionRapportAdmin.h"

class QWidget;

namespace calvane {

struct IGestionSkin;
class TDialogueImprimante;
class TFicheApercuImp;
class TModuleRessources;

// The administration program's print preview over a report printed on a printer of the print
// server, with the print dialog behind its set-up button when asked. The printing outlives
// this object, which outlives its windows.
class TApercuRapportAdmin {
 public:
  // A button picture by its skin name; a null image when there is none.
  using TImageBouton = std::function<QImage(const std::string& ANom)>;

  explicit TApercuRapportAdmin(TImpressionRapportAdmin& AImpression) : FImpression(AImpression) {}
  virtual ~TApercuRapportAdmin() = default;

  // The pictures of the program's main skin, else the module's own picture of that name.
  static TImageBouton ImagesDuProgramme(IGestionSkin* ASkins, const TModuleRessources& AModule);
  void SetImagesBoutons(TImageBouton AImages) { FImages = std::move(AImages); }

  // The preview window; with AAvecDialogueImprimante its set-up button opens the print dialog
  // instead of the pages window.
  std::unique_ptr<TFicheApercuImp> CreerApercu(bool AAvecDialogueImprimante,
                                               QWidget* AParent = nullptr);
  // The preview shown until it closes; its result.
  int AfficherApercu(bool AAvecDialogueImprimante, QWidget* AParent = nullptr);
  // The print dialog over the server's printers, the target's settings applied first; its
  // choice put behind the target once confirmed. False when cancelled.
  bool ConfigurerParDialogue(QWidget* AParent = nullptr);

 protected:
  // Shows the dialog; true when confirmed. Tests answer it themselves.
  virtual bool ExecuterDialogue(TDialogueImprimante& ADialogue);

 private:
  TImpressionRapportAdmin& FImpression;
  TImageBouton FImages;
};

}  // namespace calvane
