#pragma once

// A teacher's quiz made, changed or deleted from his quizzes' tab, carried out on the kept
// demonstration base through the base's quiz service, in one transaction, as the data server
// does. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a teacher, with the
// session's "Cryptage" when rows travel ciphered) and "donnees":
// - "QCM" (optional), the quiz's row element: without it, a new quiz of his, with an empty
//   content file;
// - "Suppression" (optional): true deletes the quiz named, with its runs and its file;
// - otherwise the quiz's settings: "Libelle" (not empty, at most KLongueurMaxLibelleQCMDemo
//   characters), "Matiere" and "Niveau" (optional row elements; none or an empty "N" for none),
//   the Booleans "StatutPrive", "AutoriserLaNavigation", "MelangerLesQuestions",
//   "MelangerLesReponses", "RessentiRepondant", "ModeDiffusionCorrige" (0 to 2), "DureeMaxQCM"
//   (whole minutes, 0 for no limit, at most a day) and "NombreQuestionsSoumises" (0 for all).
// A teacher changes and deletes only the quizzes he owns.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A longer title than the quiz service keeps whole: refused.
constexpr int64_t KLongueurMaxLibelleQCMDemo = 255;
// A time limit of more than a day: refused.
constexpr int64_t KDureeMaxQCMDemoMinutes = 1440;

// The command packets that tell the clients the quiz the entry made, changed or deleted with the
// rows that go with it; nothing when the entry does not read, is not a teacher's, names a quiz
// that is not his or a subject or level the base does not have, or the quiz service refuses it
// (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerQCMDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
