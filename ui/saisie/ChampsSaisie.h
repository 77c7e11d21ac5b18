#pragma once

#include <QChar>
#include <QLineEdit>
#include <cstdint>
#include <functional>

#include "ui/saisie/QSEditEntier.h"
#include "ui/saisie/QSEditHeure.h"

namespace calvane {

// The key that ended an input.
enum TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite
};

// The bits of the state of the input in progress, 0 while it runs.
inline constexpr uint8_t KSaisieTerminee = 1;
inline constexpr uint8_t KSaisieAnnulee = 2;
inline constexpr uint8_t KSaisieErreur = 4;
inline constexpr uint8_t KSaisieValidee = 8;
inline constexpr uint8_t KSaisieQuittee = 16;

// Whether a key ends the input, and with which exit key; ADebut and AFin tell whether the
// caret stands before the first or after the last character with nothing selected.
using TFiltreTouches = bool (*)(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                                TypeToucheDeValidation& ASortie, bool AFin);
// Return.
bool FiltreRetour(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                  TypeToucheDeValidation& ASortie, bool AFin);
// Return and Tab.
bool FiltreRetourTabulation(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                            TypeToucheDeValidation& ASortie, bool AFin);
// Return, Tab and the right arrow, each reported as Return.
bool FiltreRetourTabulationDroite(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                                  TypeToucheDeValidation& ASortie, bool AFin);
// The exit key a key stands for, tvAucune when its condition fails.
TypeToucheDeValidation ToucheDeValidation(int ATouche, Qt::KeyboardModifiers AShift, bool ADebut,
                                          bool AFin);

// Sees each typed character and may change it; a null character cancels it.
using TFiltreFrappe = std::function<void(QChar& ACaractere)>;

// What the three fields share: the keys that end the input and the rule applied when the
// field loses the focus or is told to end.
class TReglesChampSaisie {
 public:
  bool VideInterdit = false;
  TFiltreTouches FiltreTouches = &FiltreRetour;
  TypeToucheDeValidation ToucheSortie = tvAucune;

  // Escape and the keys that end the input; true when the key was taken.
  bool TraiterTouche(const QLineEdit& AChamp, QKeyEvent* AEvenement);
  void RegleSortie(const QLineEdit& AChamp);
  // False when the input ends cancelled.
  bool Terminer(const QLineEdit& AChamp, bool AValider);
  // Tab and Shift+Tab reach the field instead of moving the focus.
  static bool EstTabulation(const QEvent* AEvenement);
};

class TChampsSaisieSimple : public QLineEdit {
 public:
  explicit TChampsSaisieSimple(QWidget* AParent);

  TReglesChampSaisie Regles;
  TFiltreFrappe FiltreFrappe;

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
};

class TChampsSaisieHeure : public TQSEditHeure {
 public:
  explicit TChampsSaisieHeure(QWidget* AParent);

  TReglesChampSaisie Regles;

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
};

class TChampsSaisieEntier : public TQSEditEntier {
 public:
  explicit TChampsSaisieEntier(QWidget* AParent);

  TReglesChampSaisie Regles;

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
};

}  // namespace calvane
