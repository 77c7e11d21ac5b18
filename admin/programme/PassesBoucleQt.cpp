#include "admin/programme/PassesBoucleQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

TPassesBoucleQt::TPassesBoucleQt(TBouclePrincipale& ABoucle) : FBoucle(ABoucle) {
  QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
  if (!repartiteur || !QCoreApplication::instance())
    throw Exception("Aucune application Qt n'est créée.");
  FConnexion = QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock,
                                [this] { SurAvantAttente(); });
}

TPassesBoucleQt::~TPassesBoucleQt() {
  QObject::disconnect(FConnexion);
}

void TPassesBoucleQt::SurAvantAttente() {
  // Qt sleeps right after this signal: work left, or a wait that the passes may have ended,
  // needs one more message to wake it.
  if (!FBoucle.ExecuterPassesAvantAttente()) FBoucle.Poster([] {});
}

}  // namespace calvane
