/*
 * Runs the three in-place input fields (text, time and integer) and decides when and how an input
 * ends. Each field hands its keys to its TReglesChampSaisie first and edits with what the rules
 * leave, then applies RegleSortie when the focus goes. The outcome is kept as bits in the shared
 * GestionSaisieEnCours() and not in the field, so building a field starts a new input for all of
 * them. The exit key itself stays in ToucheSortie of the field's rules.
 */
#include "ui/saisie/ChampsSaisie.h"

#include <QKeyEvent>

#include "ui/saisie/SourceSourisQt.h"

namespace calvane {

namespace {

void AjouterEtat(uint8_t ABits) {
  GestionSaisieEnCours().ModifierEtatFinSaisie(ABits, false);
}

bool EstRetour(int ATouche) {
  return ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter;
}

// A field starts hidden and frameless, with a new input running.
void PreparerChamp(QLineEdit& AChamp) {
  AChamp.hide();
  AChamp.setFrame(false);
  GestionSaisieEnCours().ModifierEtatFinSaisie(0, true);
}

}  // namespace

TypeToucheDeValidation ToucheDeValidation(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                                          bool AFin) {
  // Shift and Ctrl change the meaning of some keys only. Shift+Return and Shift+Up end nothing,
  // End and Home need Ctrl, and the page keys count with any modifier. Left and Right leave the
  // field only from its edge or with Ctrl, so they otherwise move the caret.
  const bool shift = (AShift & Qt::ShiftModifier) != 0;
  const bool ctrl = (AShift & Qt::ControlModifier) != 0;
  switch (ATouche) {
    case Qt::Key_Tab:
      return shift ? tvTabulationArriere : tvTabulationAvant;
    // Qt usually reports Shift+Tab as Backtab, so both forms give the same exit key.
    case Qt::Key_Backtab:
      return tvTabulationArriere;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return shift ? tvAucune : tvRetour;
    case Qt::Key_PageUp:
      return tvPageHaut;
    case Qt::Key_PageDown:
      return tvPageBas;
    case Qt::Key_End:
      return ctrl ? tvFin : tvAucune;
    case Qt::Key_Home:
      return ctrl ? tvDebut : tvAucune;
    case Qt::Key_Left:
      return ctrl || ADebut ? tvFlecheGauche : tvAucune;
    case Qt::Key_Up:
      return shift ? tvAucune : tvFlecheHaut;
    case Qt::Key_Right:
      return ctrl || AFin ? tvFlecheDroite : tvAucune;
    case Qt::Key_Down:
      return shift ? tvAucune : tvFlecheBas;
    default:
      return tvAucune;
  }
}

bool FiltreRetour(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                  TypeToucheDeValidation& ASortie, bool AFin) {
  if (!EstRetour(ATouche)) {
    return false;
  }
  // ASortie is written even when the answer is false, and is then tvAucune, as for Shift+Return.
  ASortie = ToucheDeValidation(ATouche, AShift, ADebut, AFin);
  return ASortie != tvAucune;
}

bool FiltreRetourTabulation(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                            TypeToucheDeValidation& ASortie, bool AFin) {
  if (!EstRetour(ATouche) && ATouche != Qt::Key_Tab && ATouche != Qt::Key_Backtab) {
    return false;
  }
  ASortie = ToucheDeValidation(ATouche, AShift, ADebut, AFin);
  return ASortie != tvAucune;
}

bool FiltreRetourTabulationDroite(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                                  TypeToucheDeValidation& ASortie, bool AFin) {
  if (!EstRetour(ATouche) && ATouche != Qt::Key_Tab && ATouche != Qt::Key_Backtab &&
      ATouche != Qt::Key_Right) {
    return false;
  }
  // Right counts only at the end of the text or with Ctrl. Here ASortie is left untouched when the
  // key is not taken.
  if (ToucheDeValidation(ATouche, AShift, ADebut, AFin) == tvAucune) {
    return false;
  }
  // The direction is dropped on purpose of the contract: even Shift+Tab comes out as tvRetour.
  ASortie = tvRetour;
  return true;
}

// --- Rules

bool TReglesChampSaisie::TraiterTouche(const QLineEdit& AChamp, QKeyEvent* AEvenement) {
  const int touche = AEvenement->key();
  // Escape is tested before the filter, so no filter can keep the user from cancelling.
  // ToucheSortie keeps its earlier value.
  if (touche == Qt::Key_Escape) {
    AjouterEtat(KSaisieAnnulee);
    AEvenement->accept();
    return true;
  }
  const bool selection = AChamp.hasSelectedText();
  // A selection rules out both edges, since an arrow key must first collapse it. In an empty field
  // both are true, so Left and Right can each leave it.
  const bool debut = !selection && AChamp.cursorPosition() == 0;
  const bool fin = !selection && AChamp.cursorPosition() == AChamp.text().size();
  TypeToucheDeValidation sortie = tvAucune;
  const TFiltreTouches filtre = FiltreTouches != nullptr ? FiltreTouches : &FiltreRetour;
  // When empty input is forbidden, an exit key on an empty field is not taken and goes on to the
  // field as an ordinary key.
  if (filtre(touche, AEvenement->modifiers(), debut, sortie, fin) &&
      (!AChamp.text().isEmpty() || !VideInterdit)) {
    // The key is stored before the state changes, so code that sees the input ended also finds
    // which key ended it.
    ToucheSortie = sortie;
    AjouterEtat(KSaisieTerminee | KSaisieValidee);
    AEvenement->accept();
    return true;
  }
  return false;
}

void TReglesChampSaisie::RegleSortie(const QLineEdit& AChamp) {
  const uint8_t etat = GestionSaisieEnCours().EtatFinSaisie();
  const bool vide = AChamp.text().isEmpty();
  // A nonzero state means that the input has already ended. After Return the state is 1 + 8 = 9,
  // and the focus loss that follows adds nothing. Only an input already marked as left, whose text
  // is empty against the rule, is cancelled as well.
  if (etat != 0) {
    if ((etat & KSaisieQuittee) != 0 && VideInterdit && vide) {
      AjouterEtat(KSaisieAnnulee);
    }
  } else if (VideInterdit && vide) {
    AjouterEtat(KSaisieAnnulee);
  } else {
    // Leaving a running input validates it: the state becomes 1 + 8 + 16 = 25.
    AjouterEtat(KSaisieTerminee | KSaisieValidee | KSaisieQuittee);
  }
}

bool TReglesChampSaisie::Terminer(const QLineEdit& AChamp, bool AValider) {
  if (AValider) {
    RegleSortie(AChamp);
  } else {
    AjouterEtat(KSaisieAnnulee);
  }
  // The cancelled bit decides, whichever others are set. An input ended by Escape thus gives false
  // even when AValider is true.
  return (GestionSaisieEnCours().EtatFinSaisie() & KSaisieAnnulee) == 0;
}

bool TReglesChampSaisie::EstTabulation(const QEvent* AEvenement) {
  if (AEvenement->type() != QEvent::KeyPress) {
    return false;
  }
  // The cast is sound only because the type was tested above.
  const int touche = static_cast<const QKeyEvent*>(AEvenement)->key();
  return touche == Qt::Key_Tab || touche == Qt::Key_Backtab;
}

// --- Text

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* AParent) : QLineEdit(AParent) {
  PreparerChamp(*this);
}

bool TChampsSaisieSimple::event(QEvent* AEvenement) {
  // QWidget would use Tab to move the focus before keyPressEvent saw it. Sending the key there
  // directly lets the filter treat it as an exit key.
  if (TReglesChampSaisie::EstTabulation(AEvenement)) {
    keyPressEvent(static_cast<QKeyEvent*>(AEvenement));
    return true;
  }
  return QLineEdit::event(AEvenement);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* AEvenement) {
  if (Regles.TraiterTouche(*this, AEvenement)) {
    return;
  }
  const QString texte = AEvenement->text();
  // The filter sees single printable characters only. Ctrl shortcuts, Backspace and Tab carry
  // control characters or no text and go straight to the line edit.
  if (FiltreFrappe && texte.size() == 1 && texte.at(0).isPrint()) {
    QChar caractere = texte.at(0);
    FiltreFrappe(caractere);
    if (caractere.isNull()) {
      AEvenement->accept();
      return;
    }
    if (caractere != texte.at(0)) {
      // The event still holds the typed character, so a replacement has to be inserted by hand: if
      // the filter turns "a" into "A", "A" goes in at the caret in place of any selection.
      insert(QString(caractere));
      AEvenement->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvenement);
}

void TChampsSaisieSimple::focusOutEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusOutEvent(AEvenement);
  Regles.RegleSortie(*this);
}

// --- Time

TChampsSaisieHeure::TChampsSaisieHeure(QWidget* AParent) : TQSEditHeure(AParent) {
  PreparerChamp(*this);
}

bool TChampsSaisieHeure::event(QEvent* AEvenement) {
  if (TReglesChampSaisie::EstTabulation(AEvenement)) {
    keyPressEvent(static_cast<QKeyEvent*>(AEvenement));
    return true;
  }
  return TQSEditHeure::event(AEvenement);
}

void TChampsSaisieHeure::keyPressEvent(QKeyEvent* AEvenement) {
  // The rules come first because the time edit would handle Return itself.
  if (!Regles.TraiterTouche(*this, AEvenement)) {
    TQSEditHeure::keyPressEvent(AEvenement);
  }
}

void TChampsSaisieHeure::focusOutEvent(QFocusEvent* AEvenement) {
  TQSEditHeure::focusOutEvent(AEvenement);
  Regles.RegleSortie(*this);
}

// --- Integer

TChampsSaisieEntier::TChampsSaisieEntier(QWidget* AParent) : TQSEditEntier(AParent) {
  PreparerChamp(*this);
}

void TChampsSaisieEntier::keyPressEvent(QKeyEvent* AEvenement) {
  // No event override is needed here: TQSEditEntier::event already sends Tab to keyPressEvent,
  // which is virtual and lands in this method.
  if (!Regles.TraiterTouche(*this, AEvenement)) {
    TQSEditEntier::keyPressEvent(AEvenement);
  }
}

void TChampsSaisieEntier::focusOutEvent(QFocusEvent* AEvenement) {
  // The base class must run first. It rewrites the text from the stored value, so the rule judges
  // the final number and not a half-typed sign.
  TQSEditEntier::focusOutEvent(AEvenement);
  Regles.RegleSortie(*this);
}

}  // namespace calvane
