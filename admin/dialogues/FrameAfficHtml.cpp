/*
 * Stacks an explanation, an error line and an HTML browser in a frame, and shows that frame in a
 * modal box. The static entry makes the box, gives it a callback that builds the frame, fills the
 * frame through its three setters, and only then runs the box.
 */
#include "admin/dialogues/FrameAfficHtml.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

TFrameAfficHtml::TFrameAfficHtml(QWidget* AParent)
    : TQSFrame(AParent),
      FExplicationErreurComp(new QLabel(this)),
      FMessageErreurComp(new QLabel(this)),
      FWebBrowser1(new QTextBrowser(this)) {
  resize(520, 274);
  // Plain text: markup inside an error message is shown as characters and not interpreted.
  for (QLabel* libelle : {FExplicationErreurComp, FMessageErreurComp}) {
    libelle->setWordWrap(true);
    libelle->setTextFormat(Qt::PlainText);
  }
  // Shown as received: no link is followed, nothing is fetched.
  FWebBrowser1->setOpenLinks(false);
  FWebBrowser1->setOpenExternalLinks(false);
  FWebBrowser1->setMinimumSize(520, 226);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(4, 4, 4, 0);
  disposition->addWidget(FExplicationErreurComp);
  disposition->addWidget(FMessageErreurComp);
  // The stretch of 1 gives the browser the height gained when the user enlarges the box.
  disposition->addWidget(FWebBrowser1, 1);
}

void TFrameAfficHtml::AfficherHtml(const QString& AHtml) {
  FWebBrowser1->setHtml(AHtml);
}

void TFrameAfficHtml::SetExplication(const QString& AValeur) {
  FExplicationErreurComp->setText(AValeur);
}

void TFrameAfficHtml::SetMessageErreur(const QString& AValeur) {
  FMessageErreurComp->setText("Erreur : " + AValeur);
}

void TFrameAfficHtml::AfficherMessageHtml(const QString& ATitre, const QString& AExplication,
                                          const QString& AMessageErreur, const QString& AHtml) {
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  TQSSkinBoiteDeDialogue boite(
      nullptr, {TQSBDBouton::QSBFermer}, ATitre,
      [](QWidget* AParent) { return new TFrameAfficHtml(AParent); },
      skins ? skins->GetSkinData(1) : nullptr);
  // The unchecked cast relies on the callback above, which makes a TFrameAfficHtml and nothing
  // else.
  auto* cadre = static_cast<TFrameAfficHtml*>(boite.Cadre());
  cadre->SetExplication(AExplication);
  cadre->SetMessageErreur(AMessageErreur);
  cadre->AfficherHtml(AHtml);
  // Resizing and fitting are set before ShowModal, which holds this method until the box is
  // closed.
  boite.SetResizeable(true);
  boite.AjusterTailleAuCadre();
  boite.ShowModal();
}

}  // namespace calvane
