#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

#include "ui/saisie/ChampsSaisie.h"

class QWidget;

namespace calvane {

// A one-line entry over ARect of AControle, at most ALongueurMax characters (0: no limit), its
// text selected; Return or Tab validates, Escape cancels, leaving it validates. AFiltreFrappe,
// when given, drops or replaces typed characters. When another entry runs, that one is ended
// (validated) instead and the answer is false. True with ATexte replaced when validated.
bool SaisirTexteDansControle(QWidget& AControle, const QRect& ARect, QString& ATexte,
                             int32_t ALongueurMax, const TFiltreFrappe& AFiltreFrappe = {});

}  // namespace calvane
