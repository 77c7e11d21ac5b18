/*
 * Gives Qt's combo box, edits, spin box and scroll area the program's skin and some behaviour of
 * their own. Before the Qt base class paints, a wrapper has its skin helper look for the skin
 * data. The combo box and the numeric edit pass Qt's signals on to OnChange or OnClick unless
 * FSilence is set. In the date edit, typed text goes from the validator through TexteAcceptable to
 * EstInterdite, and a day clicked in the calendar comes back through DateChoisie to EstInterdite,
 * so both ways meet the same rules.
 */
#include "ui/controls/QSbsSkinBoxCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

#include "ui/controls/MenuEdition.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSbsCalendar.h"
#include "ui/controls/VerificationTexteDate.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {
namespace {

QFont PoliceBoites() {
  QFont police("Arial");
  police.setPointSize(8);
  return police;
}

// Its owner's text check stands in for the edit's own.
class TValidateurDate : public QValidator {
 public:
  // Built without a parent because the edit is const here; the edit's constructor adopts it
  // afterwards, so the reference lasts as long as the validator is in use.
  explicit TValidateurDate(const TQSbsSkinDateEdit& AEdit) : QValidator(nullptr), FEdit(AEdit) {}
  // Acceptable only once the text is the date the edit will read.
  State validate(QString& ATexte, int&) const override {
    // Invalid makes QLineEdit refuse the change, while Intermediate lets an unfinished date stay
    // in the edit.
    if (!FEdit.TexteAcceptable(ATexte)) return Invalid;
    return LireTexteDate(ATexte, QLocale()).isValid() ? Acceptable : Intermediate;
  }

 private:
  const TQSbsSkinDateEdit& FEdit;
};

}  // namespace

TQSbsSkinComboBox::TQSbsSkinComboBox(QWidget* AParent) : QComboBox(AParent), FSkin(this) {
  setFont(PoliceBoites());
  resize(width(), 17);
  // Qt emits currentIndexChanged for changes made by code as well as by the user, but activated
  // only for a choice of the user, even of the item already current. OnChange and OnClick differ
  // in the same way.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!FSilence && OnChange) OnChange(this);
  });
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!FSilence && OnClick) OnClick(this);
  });
}

void TQSbsSkinComboBox::Vider() {
  // With the selection dropped first, OnChange is told while the items are still there, and
  // clear() then has no index left to change.
  setCurrentIndex(-1);
  clear();
}

void TQSbsSkinComboBox::AjouterSansEvenement(const QString& ATexte) {
  // Adding the first item to an empty combo box makes Qt select it, which would reach OnChange
  // without this flag.
  FSilence = true;
  try {
    addItem(ATexte);
  } catch (...) {
    // Left set after an exception, the flag would keep the combo box silent for good.
    FSilence = false;
    throw;
  }
  FSilence = false;
}

int TQSbsSkinComboBox::LargeurListe() const {
  // The list can have another font than the combo box, so its texts are measured in the list's
  // own.
  const QFontMetrics mesure(view() ? view()->font() : font());
  int largeur = 0;
  for (int i = 0; i < count(); ++i)
    largeur = std::max(largeur, mesure.horizontalAdvance(itemText(i)));
  largeur += 20;
  // For a combo box 100 wide, a widest text of 70 gives 90, so 0; a text of 110 gives 130, plus
  // the scroll bar when there are more items than the list shows; a text of 400 gives 420, cut to
  // 300.
  if (width() >= largeur) return 0;
  if (count() > maxVisibleItems()) largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return std::min(largeur, 3 * width());
}

void TQSbsSkinComboBox::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  QComboBox::paintEvent(AEvenement);
}

void TQSbsSkinComboBox::showPopup() {
  if (AutoListSize && view()) {
    const int largeur = LargeurListe();
    // The minimum is set even when the list needs no extra width, or the one of an earlier, wider
    // list would remain. It has to come before the base call, which sizes the popup.
    view()->setMinimumWidth(largeur > 0 ? largeur : width());
  }
  QComboBox::showPopup();
}

TQSbsSkinEdit::TQSbsSkinEdit(QWidget* AParent) : QLineEdit(AParent), FSkin(this) {
  setFont(PoliceBoites());
  resize(width(), 17);
}

// Defined here, where the menu's type is complete, as the unique_ptr needs it to delete the menu.
TQSbsSkinEdit::~TQSbsSkinEdit() = default;

void TQSbsSkinEdit::focusOutEvent(QFocusEvent* AEvenement) {
  // The start of a long text is what stays visible.
  setCursorPosition(0);
  QLineEdit::focusOutEvent(AEvenement);
}

TQSSkinPopupMenu& TQSbsSkinEdit::ConstruireMenu() {
  // Frees the menu built before, so a reference returned by an earlier call must no longer be
  // used.
  FMenu = std::make_unique<TQSSkinPopupMenu>();
  TEditionTexte edition;
  edition.AnnulerPossible = isUndoAvailable();
  edition.Selection = hasSelectedText();
  edition.LectureSeule = isReadOnly();
  // An empty text is wholly selected already: there is nothing more to select.
  edition.ToutSelectionne =
      selectedText().size() == text().size() && (text().isEmpty() || selectionStart() == 0);
  // The actions hold a bare pointer to the edit, which owns the menu they are given for.
  edition.Annuler = [this] { undo(); };
  edition.Couper = [this] { cut(); };
  edition.Copier = [this] { copy(); };
  edition.Coller = [this] { paste(); };
  edition.Supprimer = [this] { del(); };
  edition.SelectionnerTout = [this] { selectAll(); };
  RemplirMenuEdition(*FMenu, edition);
  FMenu->AppliquerCouleurs(this);
  return *FMenu;
}

void TQSbsSkinEdit::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  QLineEdit::paintEvent(AEvenement);
}

void TQSbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvenement) {
  ConstruireMenu().Popup(AEvenement->globalPos());
}

TQSbsSkinPasswordEdit::TQSbsSkinPasswordEdit(QWidget* AParent) : TQSbsSkinEdit(AParent) {
  setEchoMode(QLineEdit::Password);
}

TQSbsSkinNumericEdit::TQSbsSkinNumericEdit(QWidget* AParent) : QLineEdit(AParent), FSkin(this) {
  setFont(PoliceBoites());
  resize(width(), 17);
  // textChanged also follows setText, so SetValue tells OnChange. While the user types, Value()
  // still gives the last value set or read on leaving, as the text is not parsed here.
  connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
    if (!FSilence && OnChange) OnChange(this);
  });
}

void TQSbsSkinNumericEdit::SetValue(double AValeur) {
  // Stored before the text changes, so that an OnChange handler already reads the new value. The
  // range is not applied here but when the edit is left.
  FValue = AValeur;
  setText(ValueType == TValueType::vtInteger ? QString::number(static_cast<long long>(AValeur))
                                             : QLocale().toString(AValeur));
}

void TQSbsSkinNumericEdit::SetTexteSansEvenement(const QString& AValeur) {
  FSilence = true;
  setText(AValeur);
  FSilence = false;
}

void TQSbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvenement) {
  if (AEvenement->text() == ".") {
    const QString separateur = QLocale().decimalPoint();
    if (separateur != ".") {
      // The replacement has no key code, only the separator as its text, which the edit inserts
      // like a typed character. Where the separator is already a point, the event goes on
      // unchanged.
      QKeyEvent virgule(AEvenement->type(), 0, AEvenement->modifiers(), separateur);
      return QLineEdit::keyPressEvent(&virgule);
    }
  }
  QLineEdit::keyPressEvent(AEvenement);
}

void TQSbsSkinNumericEdit::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  QLineEdit::paintEvent(AEvenement);
}

void TQSbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvenement) {
  setCursorPosition(0);
  bool lu = false;
  double nombre = ValueType == TValueType::vtFloat ? QLocale().toDouble(text(), &lu)
                                                   : QLocale().toLongLong(text(), &lu);
  // Text that does not parse, an empty one included, gives way to the last value.
  if (!lu) nombre = FValue;
  // With a range of 1 to 10, "25" tells OnAutoCorrectionMinMax while Value() is still the old one,
  // then becomes 10. The number is already read by then, so text written by the handler is
  // replaced. std::clamp requires MinValue not to exceed MaxValue.
  const bool borne = MinValue != 0 || MaxValue != 0;
  if (OnAutoCorrectionMinMax && borne && (nombre < MinValue || nombre > MaxValue))
    OnAutoCorrectionMinMax(this);
  // Back into the range.
  FValue = borne ? std::clamp(nombre, MinValue, MaxValue) : nombre;
  // The text is rewritten even when the number was in range, which gives it its standard form, and
  // OnChange is not told.
  SetTexteSansEvenement(ValueType == TValueType::vtInteger
                            ? QString::number(static_cast<long long>(FValue))
                            : QLocale().toString(FValue));
  QLineEdit::focusOutEvent(AEvenement);
}

TQSbsSkinSpinEdit::TQSbsSkinSpinEdit(QWidget* AParent) : QSpinBox(AParent), FSkin(this) {
  setFont(PoliceBoites());
  resize(width(), 17);
}

void TQSbsSkinSpinEdit::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  QSpinBox::paintEvent(AEvenement);
}

TQSbsSkinDateEdit::TQSbsSkinDateEdit(QWidget* AParent)
    : QLineEdit(AParent), FSkin(this), FCalendrier(new TQSbsSkinPopupMonthCalendar(this)) {
  setFont(PoliceBoites());
  resize(width(), 17);
  auto* validateur = new TValidateurDate(*this);
  validateur->setParent(this);
  setValidator(validateur);
  FBouton = new QToolButton(this);
  FBouton->setArrowType(Qt::DownArrow);
  FBouton->setAutoRaise(true);
  // A click on the button leaves the focus, and so the typing, in the edit.
  FBouton->setFocusPolicy(Qt::NoFocus);
  FBouton->setCursor(Qt::ArrowCursor);
  connect(FBouton, &QToolButton::clicked, this, [this] { OuvrirCalendrier(); });
  FCalendrier->OnNumberClick = [this](QObject*) { DateChoisie(); };
  // Qt holds back the resize event of a hidden widget until it is shown, so the first placement is
  // made here.
  PlacerBouton();
}

TQSbsSkinDateEdit::~TQSbsSkinDateEdit() = default;

void TQSbsSkinDateEdit::SetButtonMode(bool AValeur) {
  FButtonMode = AValeur;
  // PlacerBouton reads FButtonMode: the flag has to be set first for the text margin to follow.
  FBouton->setVisible(AValeur);
  PlacerBouton();
}

void TQSbsSkinDateEdit::PlacerBouton() {
  // As wide as the edit is high, less the frame, with the text kept clear of it.
  const int largeur = std::max(height() - 2, 1);
  // An edit of 100 by 17 gets a button of 15 by 15 at x = 84, one pixel inside the edge, and a
  // right text margin of 16.
  FBouton->setGeometry(width() - largeur - 1, 1, largeur, std::max(height() - 2, 1));
  setTextMargins(0, 0, FButtonMode ? largeur + 1 : 0, 0);
}

void TQSbsSkinDateEdit::resizeEvent(QResizeEvent* AEvenement) {
  QLineEdit::resizeEvent(AEvenement);
  PlacerBouton();
}

void TQSbsSkinDateEdit::paintEvent(QPaintEvent* AEvenement) {
  FSkin.InitSiNecessaire();
  QLineEdit::paintEvent(AEvenement);
}

QDate TQSbsSkinDateEdit::DateSaisie() const {
  return LireTexteDate(text(), QLocale());
}

void TQSbsSkinDateEdit::OuvrirCalendrier() {
  // A second click on the button closes it, as a combo box's list.
  if (FCalendrier->isVisible()) {
    FCalendrier->hide();
    return;
  }
  const QDate saisie = DateSaisie();
  // Without a complete date in the edit, the calendar keeps the date it had.
  if (saisie.isValid()) FCalendrier->SetDate(QDateTime(saisie, QTime(0, 0)));
  QPoint position = mapToGlobal(QPoint(0, height()));
  // The monitor is the one under the edit's top left corner; when that point lies on no screen,
  // Qt's own choice for the widget serves.
  QScreen* ecran = QGuiApplication::screenAt(mapToGlobal(QPoint(0, 0)));
  if (!ecran) ecran = screen();
  if (ecran) {
    const QRect moniteur = ecran->availableGeometry();
    // QRect::bottom() is the last row inside, hence the + 1. On a monitor ending at 1080, a
    // calendar 160 high due at y = 1000 goes above an edit whose top is at 983, to 823.
    if (position.y() + FCalendrier->height() > moniteur.bottom() + 1)
      position.setY(mapToGlobal(QPoint(0, 0)).y() - FCalendrier->height());
    if (position.x() + FCalendrier->width() > moniteur.right() + 1)
      position.setX(moniteur.right() + 1 - FCalendrier->width());
    // The left and top limits come last, so a calendar larger than the monitor still shows its top
    // left corner.
    position.setX(std::max(position.x(), moniteur.left()));
    position.setY(std::max(position.y(), moniteur.top()));
  }
  FCalendrier->move(position);
  FCalendrier->show();
}

void TQSbsSkinDateEdit::DateChoisie() {
  // The calendar refuses forbidden days itself; the edit's own bounds are checked again.
  const QDate date = FCalendrier->Date().date();
  if (EstInterdite(date)) return;
  // setText does not go through the validator, which is why the date is tested just above. A
  // forbidden day leaves the calendar open.
  setText(QLocale().toString(date, QLocale::ShortFormat));
  FCalendrier->hide();
  setFocus();
}

bool TQSbsSkinDateEdit::AjouterDateInterdite(const QDate& ADate) {
  return FCalendrier->AjouterDateInterdite(ADate);
}

void TQSbsSkinDateEdit::AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) {
  FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
}

void TQSbsSkinDateEdit::AjouterDatesInterdites(const std::vector<QDate>& ADates) {
  FCalendrier->AjouterDatesInterdites(ADates);
}

void TQSbsSkinDateEdit::SetDateMin(const QDate& ADate) {
  // Kept for EstInterdite and passed on so that the calendar has the same bound. Text already in
  // the edit is not checked again.
  FMinDate = ADate;
  FCalendrier->SetDateMin(ADate);
}

void TQSbsSkinDateEdit::SetDateMax(const QDate& ADate) {
  FMaxDate = ADate;
  FCalendrier->SetDateMax(ADate);
}

void TQSbsSkinDateEdit::SetModeAffichageMois(TypeModeAffichageMois AMode) {
  FCalendrier->SetModeAffichageMois(AMode);
}

void TQSbsSkinDateEdit::AjouterJourInterdit(TbsDayOfWeek AJour) {
  FJoursInterdits.Inclure(AJour);
  FCalendrier->AjouterJourInterdit(AJour);
}

void TQSbsSkinDateEdit::SetJoursInterdits(const TbsDaysOfWeeks& AJours) {
  // Replaces the whole set on both sides, where AjouterJourInterdit adds one day to it.
  FJoursInterdits = AJours;
  FCalendrier->JoursInterdits = AJours;
}

bool TQSbsSkinDateEdit::EstInterdite(const QDate& ADate) const {
  // Both bounds are themselves allowed days, and a null bound is skipped.
  if (FMinDate.isValid() && ADate < FMinDate) return true;
  if (FMaxDate.isValid() && ADate > FMaxDate) return true;
  // Qt counts Monday 1 … Sunday 7; the set counts Sunday 0.
  if (FJoursInterdits.Contient(static_cast<TbsDayOfWeek>(ADate.dayOfWeek() % 7))) return true;
  return FCalendrier->EstInterdite(ADate);
}

bool TQSbsSkinDateEdit::TexteAcceptable(const QString& ATexte) const {
  return TexteDateAcceptable(ATexte, QLocale(),
                             [this](const QDate& ADate) { return EstInterdite(ADate); });
}

TQSbsSkinScrollBox::TQSbsSkinScrollBox(QWidget* AParent)
    : QScrollArea(AParent), FQSSkinnable(this) {
  // Runs when the helper hands over the skin data. Only the Window role changes in the copied
  // palette, and it takes setAutoFillBackground for Qt to fill the widget with it.
  FQSSkinnable.SetOnInitialiseSkinData([this](TQSbsSkinData* ASkin) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QCouleur(ASkin->SkinJeuxCouleurs().CouleurLight));
    setPalette(palette);
    setAutoFillBackground(true);
  });
  resize(width(), 17);
}

bool TQSbsSkinScrollBox::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Paint) FQSSkinnable.InitSiNecessaire();
  return QScrollArea::event(AEvenement);
}

bool TQSbsSkinScrollBox::viewportEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Paint) FQSSkinnable.InitSiNecessaire();
  return QScrollArea::viewportEvent(AEvenement);
}

}  // namespace calvane
