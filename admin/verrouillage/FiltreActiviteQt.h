#pragma once

#include <QObject>

#include "admin/verrouillage/ControleurActiviteUtilisateur.h"

namespace calvane {

// The program-wide filter that tells the controller of each key and mouse event; installed on
// the application object, it lets every event through.
class TFiltreActiviteQt : public QObject {
 public:
  explicit TFiltreActiviteQt(TControleurActiviteUtilisateur& AControleur,
                             QObject* AParent = nullptr)
      : QObject(AParent), FControleur(AControleur) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TControleurActiviteUtilisateur& FControleur;
};

}  // namespace calvane
