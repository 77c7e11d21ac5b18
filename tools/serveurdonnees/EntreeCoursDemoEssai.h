#pragma once

// What a teacher's entry about one of his lessons in one week reads first, on the kept
// demonstration base: the base, the session's ciphering of rows, the entry's "donnees", the
// teacher, the week ("numeroSemaine") and the lesson ("cours").

#include <boost/json/object.hpp>
#include <cstdint>
#include <variant>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "sessions/cryptage/CryptageXml.h"
#include "tools/serveurdonnees/ResultatSaisieDemoEssai.h"

namespace calvane {

class TBaseXiMrv;
struct TypeAutorisationModeEnseignant;

struct TEntreeCoursDemo {
  TBaseXiMrv* Base = nullptr;
  TRef<TCryptageXml> Cryptage;
  const boost::json::object* Donnees = nullptr;
  uint32_t Professeur = 0;
  uint32_t Cours = 0;
  int32_t Semaine = 0;
  // The week alone.
  TypeDomaine Domaine;
};

// The refusal of an entry for want of rights, as the data server explains it.
TResultatSaisieDemo RefusSaisieDemoFauteDeDroits();

// The entry, or the refusal to answer: for want of rights when the user is not a teacher, his
// web profile does not grant ADroit, or he does not teach the lesson that week; without a reason
// when there is no kept base, or the ciphering, the week or the lesson does not read.
std::variant<TEntreeCoursDemo, TResultatSaisieDemo> LireEntreeCoursDemo(
    const boost::json::object& ARacine, bool (*ADroit)(const TypeAutorisationModeEnseignant&));

}  // namespace calvane
