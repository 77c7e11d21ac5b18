#pragma once

// What a reader of the news does with an item, from the news tab or from his home page, carried
// out on the kept demonstration base as the data server does: a family answers a questionnaire
// for its child (or changes its answer), or says it has read a plain item, through the
// questionnaires' answer service; a pupil, a teacher or a staff member says he has read an item,
// through the service of the items' publics. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", with the session's "Cryptage" when rows travel ciphered, and
// "DateServeurHttp", the moment of the entry) and "donnees": "Actualite", the item's row element;
// "Eleve", in the parents' space, the child's row element; "Reponse" (a questionnaire's only):
// "Texte", the free answer (not empty, at most the item's answer size when it sets one), or
// "Choix", the set of the chosen answers' ranks (one of "Oui" 1 and "Non" 2; one or, when the
// list allows it, several ranks of the item's answer list).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the answer or the read state the entry made (none
// when the item was already read); nothing when the entry does not read, its user is no reader
// of the item, the item is not open on the entry's day (unpublished, before its first or after
// its last day, of an unpublished category), a questionnaire is answered by another than a
// family, a plain item is given an answer, the answer does not fit the question, or the service
// refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerActualiteDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
