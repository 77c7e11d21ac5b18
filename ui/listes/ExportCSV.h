#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/listes/CanevasQt.h"

class QObject;

namespace calvane {

class TZavCustomAbstractList;

// A canvas that draws nothing and keeps what the drawers put into the current cell: its
// texts joined by spaces and its last picture.
class TCanvasExportCSV : public TCanevasListe {
 public:
  void ViderInfos();
  void AjouterTexte(const QString& ATexte);
  QString GetTexte() const { return FTextes; }
  // Null when no picture was drawn into the cell.
  const QImage* Graphic() const { return FAvecImage ? &FGraphic : nullptr; }

  void FillRect(const QRect& /*ARect*/) override {}
  void Polyline(const std::vector<QPoint>& /*APoints*/) override {}
  void TextOut(int32_t AX, int32_t AY, const QString& ATexte) override;
  int32_t TextWidth(const QString& ATexte) override;
  void TextRect(const QRect& ARect, int32_t AX, int32_t AY, const QString& ATexte) override;
  void Draw(int32_t AX, int32_t AY, const QImage& AImage) override;
  void DrawText(QRect& ARect, const QString& ATexte, uint32_t AFormat) override;

 private:
  QString FTextes;
  QImage FGraphic;
  bool FAvecImage = false;
};

// A data cell that shows only a picture: ACle and ATexte may be filled; AValeur is not used.
using TSurTexteImage =
    std::function<void(QObject* AEmetteur, int32_t AColonne, int32_t ANumeroLigne, QString& ACle,
                       int32_t& AValeur, QString& ATexte)>;
// Turns a picture into a text.
using TConvertisseurImage = std::function<QString(const QImage& AImage)>;

// One delimited line per row of the list, the creation row left out, every column and row
// included whatever is scrolled; the list's top-left is the same after.
void ExporterListeCSV(TZavCustomAbstractList* AListe, QChar ASeparateur, QObject* AEmetteur,
                      std::vector<QString>& ALignes, QStringList* ACollecteurCles,
                      int32_t& ANombreColonnes, const TSurTexteImage& ASurTexteImage,
                      const TConvertisseurImage& AConvertisseur);

// The items joined by ASeparateur, those holding a blank, a control character, a quote or
// the separator quoted (their quotes doubled); one empty item alone gives "".
QString TexteDelimite(const QStringList& AItems, QChar ASeparateur);

}  // namespace calvane
