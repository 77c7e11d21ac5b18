#pragma once

// A teacher's booking of a free slot of one week, carried out on the kept demonstration base in
// one transaction, as the data server does: a lesson of that week alone, at that place and of
// that length, in the subject given, of the teacher with the classes, groups, rooms and other
// teachers chosen. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a teacher,
// with the session's "Cryptage" when rows travel ciphered) and "donnees": "numeroSemaine", the
// week; "place", the place of the week where it starts (the places follow one another day by
// day); "dureeEnPlaces", its length; "matiere", the subject's row element; "classes",
// "groupes", "salles", "professeurs" (optional), the row elements of the resources it takes
// beside him (at most KMaxRessourcesCreneauDemo in all).
//
// The booking is his when his profile lets him book slots; otherwise it is refused for want of
// rights. It is refused, naming them, when some of its resources have another lesson there that
// week; without a reason when the place runs out of its day or the grid, or a row does not read.

#include <boost/json/object.hpp>
#include <cstddef>

#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

constexpr size_t KMaxRessourcesCreneauDemo = 50;

// The kind of the error element that names the resources which are not free.
inline constexpr int64_t KErreurSaisieRessourcesAbsentes = 2;

TResultatSaisieDemo AppliquerCreneauxLibresDemo(const boost::json::object& ARacine);

}  // namespace calvane
