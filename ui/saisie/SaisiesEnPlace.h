#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "ui/saisie/ChampsSaisie.h"

class QWidget;

namespace calvane {

// A value typed in place over a rectangle of AParent, waited for as a modal dialog: the
// program's events go on meanwhile, a click elsewhere ends the input as validated. Each
// answers true when the input ended validated and not cancelled; the caller's value is
// changed only then. A null key filter is FiltreRetour.

bool SaisirTexte(QWidget* AParent, const QRect& ARect, int32_t ALongueurMax,
                 const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                 TypeToucheDeValidation& ASortie, bool AVerifierVideALaFin,
                 TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect);

// ATexte receives the time as shown, AHeure the time of day typed.
bool SaisirHeure(QWidget* AParent, const QRect& ARect, QChar ASeparateur, QString& ATexte,
                 TDateTime& AHeure, TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                 bool AVideInterdit, bool AAutoSelect);

// A value outside AMin..AMax is reported with AMessageHorsBornes (a default when null) and
// cancels the input; so does the special text left untouched.
bool SaisirEntier(QWidget* AParent, const QRect& ARect, bool AAvecNegatif,
                  const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                  bool AAutoriserVide, bool& AEstVide, int& AValeur,
                  TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                  bool AVideInterdit, bool AAutoSelect, int AMax, int AMin);
bool SaisirEntierSansVide(QWidget* AParent, const QRect& ARect, bool AAvecNegatif,
                          const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                          int& AValeur, TypeToucheDeValidation& ASortie,
                          TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect,
                          int AMax, int AMin);

// Ends the input in progress, cancelled or validated; false when none ran.
bool TerminerSaisieCourante(bool AAnnuler);
// Whether an input runs with its field shown.
bool SaisieEnCoursVisible();
// Ends an input whose field is shown, cancelled or validated; false when there was none.
bool SaisieDynamiqueEnCours(bool AAnnuler);

}  // namespace calvane
