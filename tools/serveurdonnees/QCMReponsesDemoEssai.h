#pragma once

// A pupil's answer to one question of a quiz run, entered in her web space and carried out on the
// kept demonstration base as the data server does, through the base's runs service in one
// transaction: the pupil's question set is drawn at her first answer, then the answer replaces
// what the question held. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a
// pupil, with the session's "Cryptage" when rows travel ciphered) and "donnees": "executionQCM"
// (the run, a row) and, to answer, "indiceQuestion" (the question's place in her set, from 0)
// with "reponse" (the texts of the answer: the places of the chosen answers from 1 for a choice
// question, the typed text for a short answer); without a question, the entry only draws her set
// when she has none. Only a run open now that concerns the pupil takes entries. An answer past
// the run's time limit is refused, and the closing it brings about stays.

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

// More values than a question takes, and a longer text than an answer holds: refused.
constexpr size_t KMaxValeursReponseQCMDemo = 50;
constexpr int64_t KLongueurMaxReponseQCMDemo = 1000;

// The web members' genre of a pupil.
inline constexpr int64_t KGenreEleveWeb = 4;

// The local date and time the runs are opened, started and limited by.
using THorlogeQCMDemo = std::function<TDateTime()>;

// The command packets that tell the clients the respondent's row made or changed; nothing when
// the entry does not read, is not a concerned pupil's, names a run closed to answers, or the
// service refuses it (and then nothing changed, but for an answer past the time limit, whose
// closing of the pupil's run is told in the refusal's kept commands). Time is AMaintenant's, the
// system's when it holds none.
TResultatSaisieDemo AppliquerQCMReponsesDemo(const boost::json::object& ARacine,
                                             const THorlogeQCMDemo& AMaintenant = {});

}  // namespace calvane
