#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calvane {

class TParametresHttpConsultation;

// The kinds of row of the base that a write may name and that its content check compares
// with the user.
enum class TypeLigneNommeeSaisie : uint8_t {
  Service,
  Devoir,
  Evaluation,
  Cours,
  Classe,
  Groupe,
  Eleve,
  // A pupil's absence or lateness, as the school-life pages name them (by their kind only).
  Absence,
  Retard,
  // A quiz run that a pupil answers, and a news item that its reader marks read or answers.
  ExecutionQCM,
  Actualite,
  // A pupil's internship, which its teachers and tutors appraise.
  Stage
};

// One row element of a write's parameters: its kind and its "N" as it travels (enciphered with
// the table's class name when the session enciphers, plain decimal otherwise).
struct TLigneNommeeSaisie {
  TypeLigneNommeeSaisie Genre = TypeLigneNommeeSaisie::Eleve;
  std::string Identifiant;
};

// The name of the kind, as the refusal's journal line gives it.
const char* NomLigneNommeeSaisie(TypeLigneNommeeSaisie AGenre);

// Every row element that the write's parameters name: in "donnees" of the request root (what
// is forwarded to the data server) and in the parameters XML (elements compared by local
// name, whatever their namespace). A row element is an object or element carrying "N" whose
// name (or, in a list, the list's name) is a kind's ("Service", "ListeEleves", ..., ASCII case
// ignored) or, for another name, whose "G" is a class, a group, a pupil, an absence, a
// lateness, an internship or a quiz run. Nothing when the
// parameters nest deeper than a reader may follow or name more rows than a write may.
std::optional<std::vector<TLigneNommeeSaisie>> LignesNommeesSaisie(
    const TParametresHttpConsultation& AParametres);

}  // namespace calvane
