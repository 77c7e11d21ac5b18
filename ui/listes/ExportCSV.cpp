/*
 * Exports a list as delimited text by letting its drawers paint onto a canvas that records instead
 * of drawing. The canvas is emptied before a cell, read after it, and the collected items become a
 * line when the row ends. A cell that gave only a picture gets its text from a handler or a
 * converter. The walk over the cells must therefore call the three callbacks in that order.
 */
#include "ui/listes/ExportCSV.h"

#include <QFontMetrics>

#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

void TCanvasExportCSV::ViderInfos() {
  FTextes.clear();
  FGraphic = QImage();
  // The flag, not the image, tells whether something was drawn, so even a null image passed to
  // Draw counts as a picture.
  FAvecImage = false;
}

void TCanvasExportCSV::AjouterTexte(const QString& ATexte) {
  if (!FTextes.isEmpty()) {
    FTextes += QLatin1Char(' ');
  }
  FTextes += ATexte;
}

void TCanvasExportCSV::TextOut(int32_t /*AX*/, int32_t /*AY*/, const QString& ATexte) {
  AjouterTexte(ATexte);
}

int32_t TCanvasExportCSV::TextWidth(const QString& ATexte) {
  // Drawers may lay out text by its width, so a real measure is given even though nothing is
  // painted.
  return QFontMetrics(Police).horizontalAdvance(ATexte);
}

void TCanvasExportCSV::TextRect(const QRect& /*ARect*/, int32_t /*AX*/, int32_t /*AY*/,
                                const QString& ATexte) {
  AjouterTexte(ATexte);
}

void TCanvasExportCSV::DrawText(QRect& /*ARect*/, const QString& ATexte, uint32_t AFormat) {
  // A measuring call is skipped, otherwise a drawer that measures and then draws would record its
  // text twice. The rectangle is left unchanged.
  if ((AFormat & DT_CALCRECT) == 0) {
    AjouterTexte(ATexte);
  }
}

void TCanvasExportCSV::Draw(int32_t /*AX*/, int32_t /*AY*/, const QImage& AImage) {
  FGraphic = AImage;
  FAvecImage = true;
}

QString TexteDelimite(const QStringList& AItems, QChar ASeparateur) {
  // Without this, a row of one empty cell would give the same empty line as a row with no cells.
  if (AItems.size() == 1 && AItems.front().isEmpty()) {
    return QStringLiteral("\"\"");
  }
  QStringList sorties;
  for (const QString& item : AItems) {
    const bool guillemets = std::any_of(item.begin(), item.end(), [ASeparateur](QChar ACar) {
      return (ACar.unicode() >= 1 && ACar.unicode() <= 32) || ACar == QLatin1Char('"') ||
             ACar == ASeparateur;
    });
    // With a semicolon as separator, the items a b, x"y and c give "a b";"x""y";c.
    if (guillemets) {
      QString doubles = item;
      doubles.replace(QLatin1Char('"'), QStringLiteral("\"\""));
      sorties.push_back(QLatin1Char('"') + doubles + QLatin1Char('"'));
    } else {
      sorties.push_back(item);
    }
  }
  return sorties.join(ASeparateur);
}

void ExporterListeCSV(TZavCustomAbstractList* AListe, QChar ASeparateur, QObject* AEmetteur,
                      std::vector<QString>& ALignes, QStringList* ACollecteurCles,
                      int32_t& ANombreColonnes, const TSurTexteImage& ASurTexteImage,
                      const TConvertisseurImage& AConvertisseur) {
  ALignes.clear();
  ALignes.reserve(static_cast<size_t>(AListe->RowCount()));
  ANombreColonnes = AListe->ColCount();
  TCanvasExportCSV canevas;
  canevas.Police = AListe->font();
  QStringList items;
  AListe->ParcourirExport(
      canevas, [&canevas](int32_t, int32_t) { canevas.ViderInfos(); },
      [&](int32_t AColonne, int32_t ALigne) {
        QString texte = canevas.GetTexte();
        // Pictures in the fixed rows are left out: their cells stay empty and neither the handler
        // nor the converter is called.
        if (texte.isEmpty() && canevas.Graphic() != nullptr && ALigne >= AListe->FixedRows()) {
          QString cle;
          int32_t valeur = 0;
          if (ASurTexteImage) {
            // The handler comes first and receives column numbers counted from one. The converter
            // is tried only if the text is still empty, and the key is collected, once, only if
            // both gave nothing.
            ASurTexteImage(AEmetteur, AColonne + 1, AListe->NumeroLigne(ALigne), cle, valeur,
                           texte);
          }
          if (texte.isEmpty() && AConvertisseur) {
            texte = AConvertisseur(*canevas.Graphic());
          }
          if (texte.isEmpty() && ACollecteurCles != nullptr && !cle.isEmpty() &&
              !ACollecteurCles->contains(cle)) {
            ACollecteurCles->push_back(cle);
          }
        }
        items.push_back(texte);
      },
      [&](int32_t ALigne) {
        // The creation row is the last fixed row: with two fixed rows it is row 1.
        const bool creation =
            (AListe->ZavOptions() & AvecCreation) != 0 && ALigne == AListe->FixedRows() - 1;
        if (!creation) {
          ALignes.push_back(TexteDelimite(items, ASeparateur));
        }
        // Emptied for the creation row too, or its cells would open the next line.
        items.clear();
      });
}

}  // namespace calvane
