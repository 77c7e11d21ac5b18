/*
 * Works out which lines of a caption fit the label's contents rectangle, then paints just those,
 * one font height apart. LignesAffichees measures afresh on each call, so a new size, font or text
 * needs no cache to be cleared.
 */
#include "ui/formes/EllipsisLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace calvane {
namespace {

const QString KPoints = QString::fromUtf8("…");

// The words of the text that fit the width with the ellipsis after them; a first word too
// wide for it is cut where it must.
QString CouperAuMot(const QString& ATexte, const QFontMetrics& AMetriques, int ALargeur) {
  if (AMetriques.horizontalAdvance(ATexte) <= ALargeur) return ATexte;
  QString garde;
  for (const QString& mot : ATexte.split(' ', Qt::SkipEmptyParts)) {
    const QString essai = garde.isEmpty() ? mot : garde + ' ' + mot;
    // The ellipsis is counted before a word is accepted, so that adding it at the end cannot
    // overrun the width.
    if (AMetriques.horizontalAdvance(essai + KPoints) > ALargeur) break;
    garde = essai;
  }
  if (garde.isEmpty()) return AMetriques.elidedText(ATexte, Qt::ElideRight, ALargeur);
  return garde + KPoints;
}

}  // namespace

int TEllipsisLabel::LargeurCaption() const {
  return fontMetrics().horizontalAdvance(text());
}

QStringList TEllipsisLabel::LignesAffichees() const {
  const QRect zone = contentsRect();
  const QFontMetrics metriques = fontMetrics();
  if (!wordWrap()) return {CouperAuMot(text(), metriques, zone.width())};
  QTextLayout mise(text(), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  mise.setTextOption(option);
  mise.beginLayout();
  std::vector<int> debuts;
  for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
    ligne.setLineWidth(zone.width());
    debuts.push_back(ligne.textStart());
  }
  mise.endLayout();
  // The end of the text closes the last line, so that line i runs from debuts[i] to debuts[i + 1].
  debuts.push_back(static_cast<int>(text().size()));
  // Whole lines alone count: a height of 40 with a font height of 16 shows 2. At least one is
  // kept, even in a label lower than its font.
  const auto montrees =
      std::max<std::size_t>(1, static_cast<std::size_t>(zone.height() / metriques.height()));
  QStringList lignes;
  for (std::size_t i = 0; i + 1 < debuts.size(); ++i) {
    // The last line that shows takes what is left of the text, cut to its width.
    if (i + 1 == montrees && i + 2 < debuts.size()) {
      lignes.append(CouperAuMot(text().mid(debuts[i]).trimmed(), metriques, zone.width()));
      break;
    }
    lignes.append(text().mid(debuts[i], debuts[i + 1] - debuts[i]).trimmed());
  }
  return lignes;
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setFont(font());
  peintre.setPen(palette().color(foregroundRole()));
  const QRect zone = contentsRect();
  const int pas = fontMetrics().height();
  int haut = zone.top();
  for (const QString& ligne : LignesAffichees()) {
    peintre.drawText(QRect(zone.left(), haut, zone.width(), pas), Qt::AlignLeft | Qt::AlignTop,
                     ligne);
    haut += pas;
  }
}

}  // namespace calvane
