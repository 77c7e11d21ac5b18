#pragma once

// The dated rows that a move of the school year carries or drops beyond courses, absences and
// punishments: assessments, evaluations, exemptions, the homework book's weeks, canteen and
// boarding absences, infirmary visits and homework. Each table goes through its service; a base
// that does not list the service keeps that table's rows.

#include "foundation/temps/CustomTime.h"

namespace calvane {

class TBaseXi;

// After the dates moved, from the old start of week 1; ADisjoint when the new year shares no
// day with the old one.
void RedaterLignesDateesSurModificationAnnee(TBaseXi& ABase, bool ADisjoint,
                                             TDateTime AAncienDebutPremiereSemaine);

// Exemptions wholly outside the year's dates go, the others are clipped to them; one that
// clipping makes the double of another of the same pupil and subject goes.
void RedaterDispensesHorsAnnee(TBaseXi& ABase);

// Council sessions wholly outside the year's dates go; one that starts before the first date
// or ends after the last is cut to them, locked councils included; through their service.
void RedaterSessionsConseilHorsAnnee(TBaseXi& ABase);

// Every council session rolls over to the new year (kept, moved by the shift of the first
// date, or deleted), through their service.
void TraiterSessionsConseilSurChangementAnnee(TBaseXi& ABase, bool AConserverLesConseils,
                                              bool ADepositionnerLesConseils,
                                              TDateTime AAnciennePremiereDate);

// Meeting sessions on a day outside the year's dates go, through their service.
void SupprimerSessionsRencontreHorsAnnee(TBaseXi& ABase);

// An internship session's or internship's period that holds the new first date and ends within
// the year now starts on it; one that holds the new last date and starts within the year ends
// on it. Through their services.
void RecalerStagesSurBornesAnnee(TBaseXi& ABase);

// Homework set before the new first date or after the new last date goes with its files.
void SupprimerTravauxHorsAnnee(TBaseXi& ABase);

}  // namespace calvane
