/*
 * Runs text, time and integer inputs over a control, in the rectangle that the control's own
 * edition facade gives. The three functions share ZoneDeSaisie, which settles whether an input may
 * start, and then hand their arguments to the matching function of SaisiesEnPlace. When no zone
 * comes back they return false before touching the caller's value or exit key.
 */
#include "ui/saisie/SaisiesDansControle.h"

#include <QWidget>
#include <optional>

#include "ui/saisie/SaisiesEnPlace.h"
#include "ui/skin/ControleFacadeEdition.h"
#include "ui/skin/InterfacesComposant.h"

namespace calvane {

namespace {

// The field's rectangle when no other input runs and the control gives one.
std::optional<QRect> ZoneDeSaisie(QWidget& AControle) {
  // Ending a running input uses up this call: the caller gets false and has to ask again to open
  // its own field.
  if (TerminerSaisieCourante(false)) {
    return std::nullopt;
  }
  // The facade is looked up on the control itself, and a control without one gives no zone rather
  // than a default rectangle.
  const auto* facade = InterfaceDe<IControleFacadeEdition>(&AControle);
  if (facade == nullptr) {
    return std::nullopt;
  }
  return facade->GetZoneEdition();
}

}  // namespace

bool SaisirTexteDansControle(QWidget& AControle, int32_t ALongueurMax, bool AAutoSelect,
                             const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                             TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                             bool AVideInterdit) {
  const std::optional<QRect> zone = ZoneDeSaisie(AControle);
  if (!zone) {
    return false;
  }
  return SaisirTexte(&AControle, *zone, ALongueurMax, AFiltreFrappe, ATexte, ASortie, false,
                     AFiltreTouches, AVideInterdit, AAutoSelect);
}

bool SaisirHeureDansControle(QWidget& AControle, QChar ASeparateur, bool AAutoSelect,
                             QString& ATexte, TDateTime& AHeure, TypeToucheDeValidation& ASortie,
                             TFiltreTouches AFiltreTouches, bool AVideInterdit) {
  const std::optional<QRect> zone = ZoneDeSaisie(AControle);
  if (!zone) {
    return false;
  }
  return SaisirHeure(&AControle, *zone, ASeparateur, ATexte, AHeure, ASortie, AFiltreTouches,
                     AVideInterdit, AAutoSelect);
}

bool SaisirEntierDansControle(QWidget& AControle, bool AAvecNegatif, int AMin,
                              const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                              int& AValeur, TypeToucheDeValidation& ASortie,
                              TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect,
                              int AMax) {
  const std::optional<QRect> zone = ZoneDeSaisie(AControle);
  if (!zone) {
    return false;
  }
  // SaisirEntierSansVide takes the maximum before the minimum, the reverse of this function's own
  // order, so swapping these two ints would still compile.
  return SaisirEntierSansVide(&AControle, *zone, AAvecNegatif, AMessageHorsBornes,
                              AAfficherTexteSpecial, AValeur, ASortie, AFiltreTouches,
                              AVideInterdit, AAutoSelect, AMax, AMin);
}

}  // namespace calvane
