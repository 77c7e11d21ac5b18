/*
 * Helpers that size controls to their texts, paint backgrounds, gradients and stripes, and draw or
 * shorten strings. They are static or free functions that keep no state between calls; callers
 * supply the canvas, font or measure. Text drawing goes through one translation of Windows flags
 * into Qt flags, and both shortening methods retry candidate strings against the given font
 * measure.
 */
#include "ui/controls/UtilitairesAffichage.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "ui/skin/ConversionQt.h"

namespace calvane {

int DrapeauxTexteQt(uint16_t AFormat) {
  int drapeaux = 0;
  drapeaux |= (AFormat & DT_CENTER)  ? Qt::AlignHCenter
              : (AFormat & DT_RIGHT) ? Qt::AlignRight
                                     : Qt::AlignLeft;
  // Vertical flags count for single-line text only: DT_CENTER | DT_VCENTER without DT_SINGLELINE
  // gives AlignHCenter | AlignTop.
  if (AFormat & DT_SINGLELINE)
    drapeaux |= (AFormat & DT_VCENTER)  ? Qt::AlignVCenter
                : (AFormat & DT_BOTTOM) ? Qt::AlignBottom
                                        : Qt::AlignTop;
  else
    drapeaux |= Qt::AlignTop;
  if (AFormat & DT_WORDBREAK) drapeaux |= Qt::TextWordWrap;
  if (AFormat & DT_SINGLELINE) drapeaux |= Qt::TextSingleLine;
  // Without Qt::TextShowMnemonic an ampersand is shown as it is.
  return drapeaux;
}

void TQSRetaillageObjet::RetaillerComboFonctionContenu(QComboBox* ACombo, bool ASelonCharte) {
  if (ASelonCharte) {
    QFont police("Arial");
    police.setPointSize(8);
    police.setBold(true);
    ACombo->setFont(police);
    ACombo->resize(ACombo->width(), 20);
  }
  // Measured after the font change, since the widths depend on the font just set.
  const QFontMetrics mesure(ACombo->font());
  int largeur = ACombo->currentIndex() == -1 ? mesure.horizontalAdvance(ACombo->currentText()) : 0;
  for (int i = 0; i < ACombo->count(); ++i)
    largeur = std::max(largeur, mesure.horizontalAdvance(ACombo->itemText(i)));
  ACombo->resize(largeur + 25, ACombo->height());
}

void TQSRetaillageObjet::RetaillerBoutonPourTexte(QWidget* ABouton, const QString& ATexte,
                                                  bool ASelonCharte) {
  if (ASelonCharte) {
    QFont police("Arial");
    police.setPointSize(8);
    ABouton->setFont(police);
    ABouton->resize(std::max(75, LargeurTexteSelonPolice(police, ATexte) + 30), 26);
  } else {
    ABouton->resize(LargeurTexteSelonPolice(ABouton->font(), ATexte), ABouton->height());
  }
}

int TQSRetaillageObjet::LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte) {
  return QFontMetrics(AFont).horizontalAdvance(ATexte);
}

int TQSRetaillageObjet::HauteurTexteSelonPolice(const QFont& AFont, const QString&) {
  return QFontMetrics(AFont).height();
}

void TQSDessinerObjet::DoTrans(QPainter& ACanvas, QWidget* AControl, bool APaint) {
  QWidget* parent = AControl ? AControl->parentWidget() : nullptr;
  if (!parent) return;
  // In the parent's coordinates, cut to what the parent covers; subtracting the control's position
  // converts back to the control's own. A 20 x 20 control at (-5, 10) in a large parent gives (0,
  // 10, 15 x 20), painted at (5, 0).
  const QRect sous = AControl->geometry().intersected(parent->rect());
  if (sous.isEmpty()) return;
  ACanvas.save();
  if (APaint) {
    QPixmap fond(sous.size());
    fond.fill(Qt::transparent);
    // DrawChildren is left out, otherwise the control would be rendered into its own background.
    parent->render(&fond, QPoint(), QRegion(sous), QWidget::DrawWindowBackground);
    ACanvas.drawPixmap(sous.topLeft() - AControl->pos(), fond);
  } else {
    ACanvas.fillRect(QRect(sous.topLeft() - AControl->pos(), sous.size()),
                     parent->palette().window());
  }
  ACanvas.restore();
}

void TQSDessinerObjet::DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal,
                                    std::span<const TColor> AColors) {
  if (AColors.size() < 2) return;
  const int largeur = ARect.right() - ARect.left() + 1, hauteur = ARect.bottom() - ARect.top() + 1;
  const int bandes = static_cast<int>(AColors.size()) - 1;
  // Band limits are rounded from the full size rather than by adding a rounded width, so bands
  // meet without gap or overlap and the last ends on the edge. Size 10 with 3 bands gives 0, 3, 7,
  // 10.
  auto borne = [bandes](int ATaille, int AIndice) {
    return static_cast<int>(std::lround(static_cast<double>(AIndice) * ATaille / bandes));
  };
  for (int i = 0; i < bandes; ++i) {
    const int debut = borne(AHorizontal ? largeur : hauteur, i),
              fin = borne(AHorizontal ? largeur : hauteur, i + 1);
    const QRect bande =
        AHorizontal ? QRect(debut, 0, fin - debut, hauteur) : QRect(0, debut, largeur, fin - debut);
    QLinearGradient degrade(bande.topLeft(),
                            AHorizontal ? QPointF(bande.left() + bande.width(), bande.top())
                                        : QPointF(bande.left(), bande.top() + bande.height()));
    degrade.setColorAt(0, QCouleur(AColors[i]));
    degrade.setColorAt(1, QCouleur(AColors[i + 1]));
    ACanvas.fillRect(bande, degrade);
  }
}

void TQSDessinerObjet::DessinerHachures(TImage32& ABitmap, const QRect& ARect, uint32_t AEspacement,
                                        uint32_t AEpaisseur, TColor ACouleur) {
  const TPinceau garde = ABitmap.Pinceau();
  ABitmap.Pinceau() = {ACouleur, TypeStylePinceau::Plein};
  const int gauche = ARect.left(), droite = ARect.right() + 1;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y) {
    // Each row opens with a run one pixel longer than the row above, returning to none after
    // AEspacement, which slants the stripes. With AEspacement 3 and AEpaisseur 1 the opening runs
    // are 1, 2, 3, 0, 1 pixels; after them, gaps of 1 alternate with filled runs of 3.
    const int premiers = (y - ARect.top() + 1) % static_cast<int>(AEspacement + 1);
    int x = gauche;
    ABitmap.RemplirRectangle(x, y, std::min(droite, x + premiers), y + 1);
    x += premiers;
    while (x < droite) {
      x += static_cast<int>(AEpaisseur);
      const int fin = std::min(droite, x + static_cast<int>(AEspacement));
      if (x < fin) ABitmap.RemplirRectangle(x, y, fin, y + 1);
      x = fin;
    }
  }
  ABitmap.Pinceau() = garde;
}

void TQSEcrireTexte::AfficherChaineDansCanvas(QPainter& ACanvas, QRect ARect, const QString& AText,
                                              uint16_t AFormat) {
  ACanvas.save();
  ACanvas.setBackgroundMode(Qt::TransparentMode);
  // In a rectangle 50 wide, a text of 47 stays centred (51 > 51 is false) and one of 48 does not.
  if ((AFormat & DT_CENTER) &&
      ACanvas.fontMetrics().horizontalAdvance(AText) + 4 > ARect.width() + 1) {
    AFormat &= static_cast<uint16_t>(~DT_CENTER);
    ARect.adjust(3, 0, -3, 0);
  }
  // Set before the translation, because the vertical alignment flags are ignored without it.
  if (!(AFormat & DT_WORDBREAK)) AFormat |= DT_SINGLELINE;
  AFormat |= DT_NOPREFIX;
  ACanvas.drawText(ARect, DrapeauxTexteQt(AFormat), AText);
  ACanvas.restore();
}

QString TQSEcrireTexte::DoublerEperluette(const QString& ACaption) {
  QString resultat = ACaption;
  return resultat.replace("&", "&&");
}

void TQSEcrireTexte::Truncate(QString& AChaine, const QFontMetrics* AMesure, int ATaille,
                              const QString& AStrAAjouterSiDepassement) {
  if (AChaine.isEmpty() || !AMesure || AMesure->horizontalAdvance(AChaine) < ATaille) return;
  QString accepte, piece = AChaine, reste, essai = AChaine;
  // accepte holds what is known to fit, and accepte + aCouper is a length already found too wide,
  // so the search ends when one character is left to split. At 10 per character, "abcdefgh" in 55
  // with "..." rejects "abcd...", accepts "ab...", rejects "abc..." and gives "ab...".
  while (!piece.isEmpty()) {
    QString aCouper;
    if (AMesure->horizontalAdvance(essai) < ATaille) {
      accepte += piece;
      aCouper = reste;
    } else {
      aCouper = piece;
    }
    piece = aCouper.left(aCouper.size() / 2);
    reste = aCouper.mid(aCouper.size() / 2);
    essai = accepte + piece + AStrAAjouterSiDepassement;
  }
  if (!accepte.isEmpty()) AChaine = accepte + AStrAAjouterSiDepassement;
}

QString TQSEcrireTexte::TruncatePath(const QString& APath, const QFontMetrics* AMesure,
                                     int ATaille) {
  if (!AMesure || AMesure->horizontalAdvance(APath) <= ATaille) return APath;
  // Positions from 1, as the separators are counted.
  const int longueur = static_cast<int>(APath.size());
  auto separateur = [&APath](int APosition) { return APath[APosition - 1] == '/'; };
  // tete is the position of the separator closing the head: 3 for "C:/a/b", 11 for "/home/user/x",
  // and 0 when there are too few separators.
  int tete = 0, vus = 0;
  const int attendus = APath.startsWith('/') ? 3 : 1;
  for (int p = 1; p <= longueur && !tete; ++p)
    if (separateur(p) && ++vus == attendus) tete = p;
  const int i = tete + 1;
  int dernier = 0, avant = 0;
  for (int p = longueur; p >= i; --p)
    if (separateur(p)) {
      if (!dernier)
        dernier = p;
      else {
        avant = p;
        break;
      }
    }
  // The three characters before position j + 1 become the dots, and the tail starts at the last
  // separator but one. For "C:/alpha/beta/gamma/f.txt", tete is 3, avant 14 and j 13, giving
  // "C:/alpha/b.../gamma/f.txt".
  int j = avant ? avant - 1 : i;
  // Too close to the head to make room for the dots: the tail is cut back to the last separator.
  // If that is too close as well, or no separator follows the head, the path is returned whole,
  // even if too wide.
  if (j <= i + 3) j = dernier - 1;
  if (j <= i + 3) return APath;
  QString resultat = APath.left(j - 3) + "..." + APath.mid(j);
  int points = j - 3;  // where the dots start, from 0
  // Characters go from before the dots first, down to the head ("C:/.../gamma/f.txt"), and only
  // then from the front of the tail, so the end of the file name survives longest. If the head and
  // dots alone are too wide, they are still returned.
  while (AMesure->horizontalAdvance(resultat) >= ATaille && points - 1 >= tete) {
    resultat.remove(points - 1, 1);
    --points;
  }
  while (AMesure->horizontalAdvance(resultat) >= ATaille && points + 3 < resultat.size())
    resultat.remove(points + 3, 1);
  return resultat;
}

}  // namespace calvane
