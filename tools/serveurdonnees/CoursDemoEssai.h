#pragma once

// A teacher's move of one of his lessons for one week, carried out on the kept demonstration
// base in one transaction, as the data server does: the lesson of that week becomes a
// substitute of its own, at the new place, with the lesson's resources, and the lesson keeps its
// other weeks; a lesson moved so already is moved again where it is. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a teacher, with the session's "Cryptage" when rows
// travel ciphered) and "donnees": "cours", the lesson's row element; "numeroSemaine", the week;
// "place", the place of the week where it goes (the places follow one another day by day, as the
// lesson's own place does).
//
// The move is his when his profile lets him move his lessons and he teaches the lesson that
// week; otherwise it is refused for want of rights. It is refused without a reason when the
// lesson is not a placed lesson of ordinary teaching of that week (already moved, cancelled,
// another kind), when the new place is its own, lies outside the week's grid or runs over the
// end of its day, or when one of its resources has another lesson there that week.

#include <boost/json/object.hpp>

#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

TResultatSaisieDemo AppliquerCoursDemo(const boost::json::object& ARacine);

}  // namespace calvane
