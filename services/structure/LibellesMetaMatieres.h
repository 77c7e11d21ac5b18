#pragma once

// How a subject's label names its meta-subject: a key from a few fixed rules, then the label
// that the predefined meta-subjects and the subject file "Matieres.dbf" give that key.

#include <map>
#include <string>

namespace calvane {

// The label trimmed, unless a rule (tested in order on the untrimmed label, case counting,
// the last match winning) gives one of the keys "FRANCAIS", "MATHEMATIQUES", "LV1", "LV2",
// "LV3", "PHYSIQUE-CHIMIE", "TECHNOLOGIE".
std::string NormaliserLibelleMatiere(const std::string& ALibelle);

// The 30 predefined meta-subjects' labels, each its own key, then each record of the subject
// file at AChemin whose "COURT" is not empty: "MAT" -> "COURT", a key kept once. A missing
// or unreadable file adds nothing.
std::map<std::string, std::string> RemplirDictMatieres(const std::string& AChemin);

// "Matieres.dbf" beside the running program.
std::string CheminFichierMatieres();

}  // namespace calvane
