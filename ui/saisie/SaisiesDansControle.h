#pragma once

#include <QString>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "ui/saisie/ChampsSaisie.h"

class QWidget;

namespace calvane {

// A value typed in place over a control offering IControleFacadeEdition, in the rectangle it
// gives. When another input runs, that one is ended (validated) instead and the answer is
// false; so it is for a control that offers no such rectangle. Otherwise as SaisirTexte,
// SaisirHeure and SaisirEntier: true when validated, the caller's value changed only then.

bool SaisirTexteDansControle(QWidget& AControle, int32_t ALongueurMax, bool AAutoSelect,
                             const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                             TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                             bool AVideInterdit);

bool SaisirHeureDansControle(QWidget& AControle, QChar ASeparateur, bool AAutoSelect,
                             QString& ATexte, TDateTime& AHeure, TypeToucheDeValidation& ASortie,
                             TFiltreTouches AFiltreTouches, bool AVideInterdit);

bool SaisirEntierDansControle(QWidget& AControle, bool AAvecNegatif, int AMin,
                              const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                              int& AValeur, TypeToucheDeValidation& ASortie,
                              TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect,
                              int AMax);

}  // namespace calvane
