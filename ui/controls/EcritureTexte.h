#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

namespace calvane {

// Centred and word-wrapped over the canvas's brush; disabled, embossed (a light copy one pixel
// down and right under the dark one).
void EcrireTexteCentreMultiligne(QPainter& ACanvas, QRect ARect, const QString& ATexte,
                                 bool AActif);
// Fills the rectangle with the canvas's brush, then EcrireTexteAvecMarges.
void EffacerEtEcrireTexte(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV,
                          const QString& ATexte, uint16_t AFormat);
void EcrireTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV,
                           const QString& ATexte, uint16_t AFormat);
// Transparent, clipped, "&" shown as it is; a centred text too wide starts 3 pixels in and,
// unless it wraps, is no longer centred.
void EcrireTexteDansRect(QPainter& ACanvas, QRect ARect, const QString& ATexte, uint16_t AFormat);

// Waits ADelai milliseconds while the GUI thread goes on handling its events; returns early
// when the application quits.
void AttendreEnTraitantMessages(uint32_t ADelai);

}  // namespace calvane
