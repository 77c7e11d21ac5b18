#pragma once

// The homework a teacher sets from a lesson's homework-book form, carried out on the kept
// demonstration base as the data server does, through the homework-book services in one
// transaction: the lesson's entry for the week (made, published, when it has none) gets each
// homework with its due date. The entry's root holds "InfosSaisie"
// and "donnees": "Cours" (a row), "NumeroSemaine" and "ListeTravailAFaire", each homework with
// "Descriptif" (plain text) and "PourLe" (a date-time), and "ListeDocumentsJoints": the files the
// teacher attaches to it, each a new one with "IDFichier" (the file the entry carries) and "L"
// (its name), or one he gave before, a row ("N") of his documents; a homework done with one of
// the teacher's quizzes has "ExecutionQCM" with its "QCM" (a row): the run opens today and
// closes with the day the homework is due.

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// More homework than one lesson sets, and a longer text than a homework holds: refused.
constexpr size_t KMaxTravauxSaisieDemo = 20;
constexpr int64_t KLongueurMaxTravailDemo = 10000;
// More documents than a homework holds, and a longer name than a file takes: refused.
constexpr size_t KMaxDocumentsTravailDemo = 10;
constexpr size_t KLongueurMaxNomDocumentDemo = 255;

// The files an entry carries, by the identifier the browser gave each.
using TFichiersSaisieDemo = std::map<std::string, std::string>;

// Whether a document's name may name its file in its owner's folder: a name alone, never a
// path (no folder separator, nothing made only of dots), without the characters a file name
// does not take (?*,"~/\<>:| and control characters).
bool NomDocumentJointDemoValide(std::string_view ANom);

// The command packets that tell the clients the rows made, in the order they refer to each
// other; nothing when the entry does not read or names a row the base lacks.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDemo(
    const boost::json::object& ARacine);
// The same with the files the entry carries: each new document a homework names is made from its
// file, owned by the teacher who enters it, and attached to it, as is each of his documents it
// names; a document whose file the entry does not carry (the web server keeps back a file larger
// than the teacher may attach), or another teacher's, refuses the entry.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDocumentsDemo(
    const boost::json::object& ARacine, const TFichiersSaisieDemo& AFichiers);

}  // namespace calvane
