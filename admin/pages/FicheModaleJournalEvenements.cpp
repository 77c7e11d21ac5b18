/*
 * Shows an event journal in a resizable modal window, with the journal's frame above a strip of
 * buttons. Afficher does the whole run: it creates the window, hands it the source through
 * Preparer, centres it and waits for it to close. The journal's own page buttons are moved into
 * the strip, and the layout is recomputed on each resize.
 */
#include "admin/pages/FicheModaleJournalEvenements.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <memory>

#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr int KHauteurBoutons = 26;

}  // namespace

TFicheModaleJournalEvenements::TFicheModaleJournalEvenements(QWidget* AOwner)
    : TQSSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheModaleJournalEvenements"));
  SetCaption(QStringLiteral("Journal des événements"));
  SetFermer(true);
  SetResizeable(true);
  setMinimumSize(600, 230);
  QWidget* client = Client();
  FJournal = new TFrameJournalDesEvenements(client);
  FPanelBoutons = new QWidget(client);
  FBtnRafraichir = new TQSbsSkinButton(FPanelBoutons);
  FBtnRafraichir->SetCaption(QStringLiteral("Rafraîchir"));
  FBtnRafraichir->setGeometry(8, 1, 75, 24);
  FBtnFermer = new TQSbsSkinButton(FPanelBoutons);
  FBtnFermer->SetCaption(QStringLiteral("Fermer"));
  FBtnFermer->resize(75, 24);
  // The journal frame puts its navigation into this host, which needs a layout before
  // PlacerNavigation receives it.
  auto* navigation = new QWidget(FPanelBoutons);
  navigation->setObjectName(QStringLiteral("PanelNavigationFiche"));
  new QHBoxLayout(navigation);
  navigation->layout()->setContentsMargins(0, 0, 0, 0);
  FJournal->PlacerNavigation(*navigation);
  navigation->setGeometry(200, 0, 200, KHauteurBoutons);
  FBtnRafraichir->OnClick = [this](QObject*) { FJournal->Recharger(); };
  FBtnFermer->OnClick = [this](QObject*) { SetModalResult(1); };
  // Sized after the widgets exist, because a resize event leads to Disposer, which uses them.
  SetClientWidth(601);
  SetClientHeight(351);
  Disposer();
}

void TFicheModaleJournalEvenements::resizeEvent(QResizeEvent* AEvenement) {
  TQSSkinFormArrondie::resizeEvent(AEvenement);
  Disposer();
}

// The strip keeps its height at the bottom and the journal takes the rest. For a client area of
// 601 by 351 the journal is 325 high, the strip starts at 325 and "Fermer" at 601 - 75 - 8 = 518.
// Below 26 the journal's height stops at 0.
void TFicheModaleJournalEvenements::Disposer() {
  const QRect zone = Client()->rect();
  FJournal->setGeometry(0, 0, zone.width(), std::max(0, zone.height() - KHauteurBoutons));
  FPanelBoutons->setGeometry(0, zone.height() - KHauteurBoutons, zone.width(), KHauteurBoutons);
  FBtnFermer->move(zone.width() - FBtnFermer->width() - 8, 1);
}

// A source that is not a QObject cannot announce its end, so it has to outlive the dialog. Passing
// the dialog as the connection's context drops the connection if the dialog goes first.
void TFicheModaleJournalEvenements::Preparer(ISourceTexteJournalEvenements* ASource,
                                             std::vector<std::string> ACategories,
                                             bool ARafraichir) {
  FJournal->DefinirSource(ASource, std::move(ACategories));
  FBtnRafraichir->setVisible(ARafraichir);
  // A page that gives the journal may go while the dialog shows (its server disconnected, the
  // window locked): the journal then reads from it no more.
  if (auto* page = dynamic_cast<QObject*>(ASource))
    connect(page, &QObject::destroyed, this, [this] { FJournal->OublierSource(); });
}

void TFicheModaleJournalEvenements::Afficher(ISourceTexteJournalEvenements* ASource,
                                             std::vector<std::string> ACategories,
                                             bool ARafraichir) {
  // The window has no owner widget; the unique_ptr destroys it once ShowModal returns.
  const auto fiche = std::make_unique<TFicheModaleJournalEvenements>();
  fiche->Preparer(ASource, std::move(ACategories), ARafraichir);
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  fiche->ShowModal();
}

}  // namespace calvane
