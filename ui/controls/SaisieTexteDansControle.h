#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace calvane {

// A one-line entry opened over ARect of AControle, at most ALongueurMax characters, its text
// selected; Enter validates, Escape or leaving the entry cancels. AFiltre, when given, tells
// which typed characters go in (backspace always does). Runs a nested loop until the entry
// ends; true with ATexte replaced when validated.
bool SaisirTexteDansControle(QWidget& AControle, const QRect& ARect, QString& ATexte,
                             int32_t ALongueurMax,
                             const std::function<bool(QChar ACaractere)>& AFiltre = nullptr);

// True while such an entry is open.
bool SaisieTexteDansControleEnCours();

}  // namespace calvane
