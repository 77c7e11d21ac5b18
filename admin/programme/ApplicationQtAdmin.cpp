#include "admin/programme/ApplicationQtAdmin.h"

#include <cstdio>

#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

bool TApplicationQtAdmin::notify(QObject* ADestinataire, QEvent* AEvenement) {
  try {
    return QApplication::notify(ADestinataire, AEvenement);
  } catch (...) {
    const std::exception_ptr erreur = std::current_exception();
    try {
      if (FGestionErreur) {
        FGestionErreur(erreur);
      } else {
        std::rethrow_exception(erreur);
      }
    } catch (const std::exception& AErreur) {
      std::fprintf(stderr, "%s\n", AErreur.what());
    } catch (...) {
      std::fprintf(stderr, "Erreur inconnue\n");
    }
    return true;
  }
}

TRelaisErreursQt::TRelaisErreursQt(TApplicationQtAdmin& AApplication, TBouclePrincipale& ABoucle)
    : FApplication(AApplication) {
  FApplication.SetGestionErreur([&ABoucle](std::exception_ptr AErreur) {
    if (const auto crochet = ABoucle.CrochetException()) return crochet(AErreur);
    std::rethrow_exception(AErreur);
  });
}

}  // namespace calvane
