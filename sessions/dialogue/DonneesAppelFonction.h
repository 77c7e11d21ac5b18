#pragma once

#include <boost/json/object.hpp>

namespace calvane {

// Where a function call's own data live, on both sides of the dialogue: a request's
// parameters under "donnees" of its deciphered data, a handler's reply under "donnees" of the
// reply data. The roots keep what the dialogue itself exchanges ("_Signature_",
// "_SignatureAttente_", "xml", "nom", "Chrono", "Erreur").

// The call's parameters; an empty object when the data hold no "donnees" object, so that a
// call sending its parameters at the root reads as one sending none.
const boost::json::object& JSONParametresAppel(const boost::json::object& ARacine);

// The object the handler writes its reply into; created (replacing anything that is not an
// object) on first use.
boost::json::object& JSONReponseAppel(boost::json::object& ARacineReponse);

}  // namespace calvane
