#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "ui/saisie/SaisiesEnPlace.h"

class QWidget;

namespace calvane {

class TZavCustomAbstractList;

// A text typed in place over a cell of the list. An input already running is ended
// (validated) instead, and the answer is false. Leaving the cell empty while a value is
// required cancels.
bool SaisirTexteDansListe(TZavCustomAbstractList* AListe, int32_t AColonne, int32_t ALigne,
                          const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                          TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                          bool AVideInterdit, bool AAutoSelect, int32_t ALongueurMax);

// The program's in-place text entry: over the field's own edit zone, or over the current cell
// when the field is a list; at most ALongueurMax characters, the text selected first, ended by
// Enter or Tab; true when validated.
bool SaisirTexteEnPlace(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax);

}  // namespace calvane
