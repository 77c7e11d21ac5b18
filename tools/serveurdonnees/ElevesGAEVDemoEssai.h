#pragma once

// A teacher's choice of the pupils who attend his support-group lesson in one week, carried out
// on the kept demonstration base in one transaction, as the data server does: each pupil of the
// lesson's class chosen is in the lesson's part that whole week, and in no other part of its
// partition then; each one not chosen is in none of the lesson's parts that week. The other
// weeks keep their memberships. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", a teacher, with the session's "Cryptage" when rows travel ciphered) and
// "donnees": "cours", the lesson's row element; "numeroSemaine", the week; "listeEleves", the
// row elements of the pupils who attend it (at most KMaxElevesGAEVDemo, possibly none).
//
// The choice is his when his profile lets him manage the support groups and he teaches the
// lesson that week; otherwise it is refused for want of rights. It is refused without a reason
// when the lesson is not given that week or has no part of a support partition then, or a pupil
// chosen is not of the part's class that week.

#include <boost/json/object.hpp>
#include <cstddef>

#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

// More pupils than a class holds: refused.
constexpr size_t KMaxElevesGAEVDemo = 200;

TResultatSaisieDemo AppliquerElevesGAEVDemo(const boost::json::object& ARacine);

}  // namespace calvane
