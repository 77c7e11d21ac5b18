#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <span>

#include "shared/images/Image32.h"

class QComboBox;
class QFontMetrics;
class QPainter;
class QWidget;

namespace calvane {

// Windows text-drawing flags, as the callers combine them.
inline constexpr uint16_t DT_LEFT = 0x0000;
inline constexpr uint16_t DT_CENTER = 0x0001;
inline constexpr uint16_t DT_RIGHT = 0x0002;
inline constexpr uint16_t DT_VCENTER = 0x0004;
inline constexpr uint16_t DT_BOTTOM = 0x0008;
inline constexpr uint16_t DT_WORDBREAK = 0x0010;
inline constexpr uint16_t DT_SINGLELINE = 0x0020;
inline constexpr uint16_t DT_NOPREFIX = 0x0800;

// The alignment and wrapping flags of the toolkit for Windows text-drawing flags.
int DrapeauxTexteQt(uint16_t AFormat);

// Sizes controls to their texts.
class TQSRetaillageObjet {
 public:
  // The widest of the current text (when nothing is selected) and the items, + 25; with the
  // house style, Arial 8 bold and 20 high first.
  static void RetaillerComboFonctionContenu(QComboBox* ACombo, bool ASelonCharte);
  // With the house style: Arial 8, 26 high, at least 75 wide (the text + 30); otherwise the
  // bare text width in the button's font.
  static void RetaillerBoutonPourTexte(QWidget* ABouton, const QString& ATexte, bool ASelonCharte);
  static int LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte);
  static int HauteurTexteSelonPolice(const QFont& AFont, const QString& ATexte);
};

class TQSDessinerObjet {
 public:
  // Paints what the control's parent shows under the control: its background, and with
  // APaint its own painting too (not its children).
  static void DoTrans(QPainter& ACanvas, QWidget* AControl, bool APaint);
  // A gradient through the colours (two at least) over (0, 0, width, height) of the canvas:
  // the rectangle's left and top are not added.
  static void DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal,
                           std::span<const TColor> AColors);
  // Diagonal stripes, pixel by pixel, with the bitmap's brush (left as it was).
  static void DessinerHachures(TImage32& ABitmap, const QRect& ARect, uint32_t AEspacement,
                               uint32_t AEpaisseur, TColor ACouleur);
};

// Writes and shortens texts. A missing font measure (null) leaves a text as it is.
class TQSEcrireTexte {
 public:
  // Transparent, "&" shown as it is; a centred text too wide starts 3 pixels in, uncentred.
  static void AfficherChaineDansCanvas(QPainter& ACanvas, QRect ARect, const QString& AText,
                                       uint16_t AFormat);
  static QString DoublerEperluette(const QString& ACaption);
  // The longest prefix found by halving that fits with the suffix; unchanged when none fits.
  static void Truncate(QString& AChaine, const QFontMetrics* AMesure, int ATaille,
                       const QString& AStrAAjouterSiDepassement);
  // Shortened in its middle with "...", its head ("C:/", or up to the third "/" of a path
  // starting with "/") always kept.
  static QString TruncatePath(const QString& APath, const QFontMetrics* AMesure, int ATaille);
};

}  // namespace calvane
