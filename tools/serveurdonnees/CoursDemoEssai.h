#pragma once

// A teacher's change to one of his lessons for one week, carried out on the kept demonstration
// base in one transaction, as the data server does. A move or a teacher added makes the lesson
// of that week a substitute of its own, with the lesson's resources of that week, and the lesson
// keeps its other weeks (a lesson of that week alone changes where it is); a memo is the
// lesson's for that week alone. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", a teacher, with the session's "Cryptage" when rows travel ciphered) and
// "donnees": "cours", the lesson's row element; "numeroSemaine", the week; and one of "place",
// the place of the week where it goes (the places follow one another day by day, as the
// lesson's own place does), "professeurs", the row elements of the teachers who join it (at
// most KMaxProfesseursAjoutesDemo), "memo", its memo of that week (at most
// KLongueurMaxMemoDemo characters; a blank one leaves it none), or "salle", the row element of
// a room it is given that week, in place of its room "salleRemplacee" (a row element) when
// there is one, else beside its rooms.
//
// The change is his when his profile lets him move his lessons, add teachers to them, write
// their memos or change their rooms, and he teaches the lesson that week (and, for a room, may
// book it); otherwise it is refused for want of rights. A teacher or a room that has another
// lesson there that week is not added, and the refusal names it. The
// change is refused without a reason when the lesson is not a placed lesson of teaching given
// that week (a move takes an ordinary lesson only), when the new place is its own, lies outside
// the week's grid or runs over the end of its day, when one of its resources has another lesson
// there that week, when the entry makes none of the changes, or when a teacher added does not
// read or is already of the lesson, or when a room given does not read or is already of the
// lesson that week, or the room it replaces does not read or is not of it that week.

#include <boost/json/object.hpp>
#include <cstddef>
#include <cstdint>

#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

constexpr size_t KMaxProfesseursAjoutesDemo = 10;
constexpr int64_t KLongueurMaxMemoDemo = 1000;

// The kind of the error element that names a resource not added to the lesson.
inline constexpr int64_t KErreurSaisieAjoutRessourceCours = 1;

TResultatSaisieDemo AppliquerCoursDemo(const boost::json::object& ARacine);

}  // namespace calvane
