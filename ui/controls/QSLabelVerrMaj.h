#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/clavier/EtatClavier.h"
#include "shared/images/CreerGraphique.h"

namespace calvane {

// Under a password field: a warning picture and "La touche Verr. Maj. est active", shown while
// Caps Lock is on (read twice a second), hidden otherwise. Its size follows its font.
class TQSLabelVerrMaj : public QWidget {
 public:
  // AClavier tells the key's state (the display's keyboard when null).
  TQSLabelVerrMaj(QWidget* AParent, const TModuleRessources& AModule,
                  std::unique_ptr<IEtatClavier> AClavier = nullptr);

  void MettreAJourVisibilite();
  static constexpr const char* KTexteAvertissement = "La touche Verr. Maj. est active";

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  std::unique_ptr<IEtatClavier> FClavier;
  QImage FImage;
  QTimer FMinuterie;
};

}  // namespace calvane
