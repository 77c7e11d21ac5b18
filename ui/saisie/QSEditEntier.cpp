/*
 * Edits an integer as text while keeping the last usable number in FValeur. Keystrokes are judged
 * in keyPressEvent on the text they would produce, before it exists; changes that come another
 * way, such as a paste, are judged afterwards in SurTexteChange. The control's own writes go
 * through EcrireTexte, whose flag keeps them from being read back as input. On focus loss the text
 * is rebuilt from FValeur, unless the special text is shown.
 */
#include "ui/saisie/QSEditEntier.h"

#include <QApplication>
#include <QKeyEvent>

namespace calvane {

namespace {

// The sign, when there is one, comes first and once.
bool SigneValide(const QString& ATexte) {
  // An empty text and a lone "-" pass, "5-" and "--5" do not.
  const qsizetype rang = ATexte.indexOf(QLatin1Char('-'));
  return rang < 0 || (rang == 0 && ATexte.count(QLatin1Char('-')) == 1);
}

bool FaitDeChiffresEtSigne(const QString& ATexte) {
  for (const QChar caractere : ATexte) {
    if (!caractere.isDigit() && caractere != QLatin1Char('-')) {
      return false;
    }
    // isDigit also accepts digits of other scripts, which this test turns away.
    if (caractere.unicode() > 0x7F) {
      return false;
    }
  }
  return SigneValide(ATexte);
}

}  // namespace

TQSEditEntier::TQSEditEntier(QWidget* AParent) : QLineEdit(AParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { SurTexteChange(); });
}

void TQSEditEntier::SetValeur(int AValeur) {
  FValeur = AValeur;
  EcrireTexte(QString::number(AValeur));
}

void TQSEditEntier::SetBornes(bool AAvecNegatif, int AMin, int AMax) {
  FMin = AMin;
  FMax = AMax;
  // With (true, 0, 10) negatives are refused; with (true, 0, 0) the equal bounds mean no bounds,
  // so they stay allowed. The current value is not adjusted.
  FAvecNegatif = AAvecNegatif && !(AMin >= 0 && AMin != AMax);
}

bool TQSEditEntier::DansLesBornes() const {
  // Equal bounds stand for no limit, so any value is then inside.
  return !AvecBornes() || (FMin <= FValeur && FValeur <= FMax);
}

void TQSEditEntier::AfficherTexteSpecial(const QString* ATexte) {
  if (ATexte != nullptr) {
    FTexteSpecial = *ATexte;
  }
  FValeur = 0;
  EcrireTexte(FTexteSpecial);
}

bool TQSEditEntier::EstTexteSpecial() const {
  return text().compare(FTexteSpecial, Qt::CaseInsensitive) == 0;
}

bool TQSEditEntier::VeutTouche(int ACodeTouche) {
  switch (ACodeTouche) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

bool TQSEditEntier::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    // The call is virtual, so a derived field sees Tab in its own keyPressEvent.
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
      // Not a focus move: the key goes to the control, and from it to its parent.
      keyPressEvent(touche);
      return true;
    }
  }
  return QLineEdit::event(AEvenement);
}

bool TQSEditEntier::PasseRegleLongueur(const QString& ATexte) const {
  if (!AvecBornes() || !FaitDeChiffresEtSigne(ATexte)) {
    return true;
  }
  bool converti = false;
  const int tape = ATexte.toInt(&converti);
  // Text that gives no number yet, such as "-", has no length to judge.
  if (!converti) {
    return true;
  }
  // The lower bound limits the length of negative input, or of all input when the upper bound is
  // not positive. With -5 to 100, "-12" is measured against "-5" and refused, while "250" is as
  // long as "100" and passes although it is out of range.
  const int borne = FMin < 0 && (FMax <= 0 || tape < 0) ? FMin : FMax;
  return ATexte.size() <= QString::number(borne).size();
}

bool TQSEditEntier::TexteProduitValide(const QString& ATexte) const {
  return SigneValide(ATexte) && PasseRegleLongueur(ATexte);
}

void TQSEditEntier::keyPressEvent(QKeyEvent* AEvenement) {
  const QString frappe = AEvenement->text();
  // Editing keys and shortcuts are not judged here; their effect reaches SurTexteChange through
  // textChanged.
  if (AEvenement->key() == Qt::Key_Backspace || frappe.size() != 1 || !frappe[0].isPrint()) {
    QLineEdit::keyPressEvent(AEvenement);
    return;
  }
  const QChar touche = frappe[0];
  QString sansSelection = text();
  qsizetype caret = cursorPosition();
  // The typed character will replace the selection, so the trial text is built without it: "120"
  // with "2" selected and 5 typed is tested as "150".
  if (hasSelectedText()) {
    caret = selectionStart();
    sansSelection.remove(caret, selectedText().size());
  }
  const bool signe = touche == QLatin1Char('-');
  const bool permise = (touche >= QLatin1Char('0') && touche <= QLatin1Char('9')) ||
                       (signe && FAvecNegatif && !sansSelection.contains(QLatin1Char('-')));
  QString produit = sansSelection;
  produit.insert(caret, touche);
  if (!permise || !TexteProduitValide(produit)) {
    AEvenement->accept();
    QApplication::beep();
    return;
  }
  QLineEdit::keyPressEvent(AEvenement);
}

void TQSEditEntier::focusOutEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusOutEvent(AEvenement);
  // Replaces an unfinished entry, such as a lone "-", with the last number taken.
  if (!EstTexteSpecial()) {
    EcrireTexte(QString::number(FValeur));
  }
}

void TQSEditEntier::EcrireTexte(const QString& ATexte) {
  // setText emits textChanged at once, so the flag must be set around it; otherwise the special
  // text would be taken for bad input and overwritten.
  FMiseAJour = true;
  setText(ATexte);
  FMiseAJour = false;
}

void TQSEditEntier::SurTexteChange() {
  if (FMiseAJour) {
    return;
  }
  const QString texte = text();
  if (FAutoriserVide && texte.isEmpty()) {
    FValeur = 0;
  } else if (FaitDeChiffresEtSigne(texte)) {
    // A lone sign or an empty text is a number being typed: the value waits for it.
    bool converti = false;
    const int valeur = texte.toInt(&converti);
    // A number longer than the bounds allow leaves FValeur at its earlier value.
    if (converti && PasseRegleLongueur(texte)) {
      FValeur = valeur;
    }
  } else {
    // Any other character brings back the last number. OnChange is still called below, once,
    // because the inner write is silenced.
    EcrireTexte(QString::number(FValeur));
  }
  if (OnChange) {
    OnChange(this);
  }
}

}  // namespace calvane
