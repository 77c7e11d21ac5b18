#include "admin/dialogues/FicheMemo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

constexpr const char* KRetourALaLigne = "Pour insérer un retour à la ligne taper Maj. + Entrée";

// The window's size for the rest of the run, from its last closing.
QSize& TailleMemo() {
  static QSize taille(539, 155);
  return taille;
}

}  // namespace

TFicheMemo::TFicheMemo(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner),
      FLabelMemo(new QLabel(Client())),
      FMemoTexte(new TQSSkinMemo(Client())),
      FSkinScrollBarMemo(new TQSbsSkinScrollBar(Qt::Vertical, Client())),
      FPanelBoutons(new QWidget(Client())),
      FLabelRetourALaLigne(new QLabel(QString::fromUtf8(KRetourALaLigne), FPanelBoutons)),
      FBtnAnnule(new TQSbsSkinButton(FPanelBoutons)),
      FBtnValider(new TQSbsSkinButton(FPanelBoutons)) {
  SetCaption(QString::fromUtf8("Mémo"));
  SetResizeable(true);
  FSkinScrollBarMemo->SkinDataName = "vscrollbar";
  FSkinScrollBarMemo->setFixedWidth(18);
  FMemoTexte->SetVScrollBar(FSkinScrollBarMemo);
  FMemoTexte->installEventFilter(this);
  FBtnValider->SetCaption("Valider");
  FBtnAnnule->SetCaption("Annuler");
  for (TQSbsSkinButton* bouton : {FBtnValider, FBtnAnnule}) bouton->setFixedSize(75, 26);
  FBtnValider->OnClick = [this](QObject*) { SetModalResult(1); };
  FBtnAnnule->OnClick = [this](QObject*) { SetModalResult(2); };
  auto* boutons = new QHBoxLayout(FPanelBoutons);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->addWidget(FLabelRetourALaLigne);
  boutons->addStretch();
  boutons->addWidget(FBtnAnnule);
  boutons->addWidget(FBtnValider);
  auto* memo = new QHBoxLayout;
  memo->setSpacing(0);
  memo->addWidget(FMemoTexte);
  memo->addWidget(FSkinScrollBarMemo);
  auto* disposition = new QVBoxLayout(Client());
  disposition->setContentsMargins(4, 4, 4, 4);
  disposition->addWidget(FLabelMemo);
  disposition->addLayout(memo, 1);
  disposition->addWidget(FPanelBoutons);
  QObject::connect(FMemoTexte, &QPlainTextEdit::textChanged, this, [this] {
    if (FMaxLength <= 0 || FMemoTexte->toPlainText().size() <= FMaxLength) return;
    const QSignalBlocker silence(FMemoTexte);
    FMemoTexte->setPlainText(FMemoTexte->toPlainText().left(FMaxLength));
    FMemoTexte->moveCursor(QTextCursor::End);
  });
}

QSize TFicheMemo::TailleRetenue() {
  return TailleMemo();
}

void TFicheMemo::showEvent(QShowEvent* AEvenement) {
  TQSSkinFormArrondie::showEvent(AEvenement);
  resize(TailleMemo());
  // Never smaller than the buttons' row and a few lines of the memo.
  setMinimumSize(FLabelRetourALaLigne->sizeHint().width() + width() - FPanelBoutons->width() +
                     2 * FBtnValider->width() + 16,
                 height() - FMemoTexte->height() + 40);
  if (FMemoTexte->isEnabled())
    FMemoTexte->setFocus();
  else
    FBtnAnnule->setFocus();
}

void TFicheMemo::hideEvent(QHideEvent* AEvenement) {
  TailleMemo() = size();
  TQSSkinFormArrondie::hideEvent(AEvenement);
}

bool TFicheMemo::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FMemoTexte && AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
        !(touche->modifiers() & Qt::ShiftModifier)) {
      if (FBtnValider->isEnabled()) FBtnValider->OnClick(FBtnValider);
      return true;
    }
  }
  return TQSSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

bool TFicheMemo::Saisir(const QString& ACaption, const QString& ALabel, int ALeft, int ATop,
                        int AMaxLength, std::string& ATexte, bool AEditable,
                        const QString& AExplication) {
  const auto fiche = std::make_unique<TFicheMemo>();
  fiche->resize(TailleMemo());
  if (ALeft != 0 || ATop != 0) {
    fiche->move(ALeft, ATop);
  } else {
    QWidget* principale = QApplication::activeWindow();
    const QRect zone = principale ? principale->geometry()
                                  : (QApplication::primaryScreen()
                                         ? QApplication::primaryScreen()->availableGeometry()
                                         : QRect(0, 0, 800, 600));
    fiche->move(zone.center() - QPoint(fiche->width() / 2, fiche->height() / 2));
  }
  fiche->MemoTexte()->setEnabled(AEditable);
  fiche->BtnValider()->setEnabled(AEditable);
  fiche->SetCaption(ACaption);
  fiche->LabelMemo()->setText(ALabel);
  fiche->SetMaxLength(AMaxLength);
  fiche->MemoTexte()->setPlainText(QString::fromStdString(ATexte));
  if (!AExplication.isEmpty()) {
    fiche->LabelRetourALaLigne()->setText(AExplication + "\n" + QString::fromUtf8(KRetourALaLigne));
    QFont police = fiche->LabelRetourALaLigne()->font();
    police.setItalic(true);
    fiche->LabelRetourALaLigne()->setFont(police);
    fiche->LabelRetourALaLigne()->setWordWrap(true);
  }
  if (fiche->ShowModal() != 1) return false;
  ATexte = fiche->MemoTexte()->toPlainText().toStdString();
  return true;
}

}  // namespace calvane
