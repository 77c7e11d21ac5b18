#pragma once

// What a teacher's entries about the lessons of one week share, on the kept demonstration base:
// what they read first (the base, the session's ciphering of rows, the entry's "donnees", the
// teacher, the week "numeroSemaine" and, for one of his lessons, the lesson "cours"), and
// whether a place of that week is free for a resource.

#include <boost/json/object.hpp>
#include <cstdint>
#include <variant>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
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

// The same without a lesson: "Cours" stays 0.
std::variant<TEntreeCoursDemo, TResultatSaisieDemo> LireEntreeSemaineDemo(
    const boost::json::object& ARacine, bool (*ADroit)(const TypeAutorisationModeEnseignant&));

// Whether APlaces places from APlace make a span of one day of the week's grid.
bool PlacesDansGrilleDemo(TBaseXiMrv& ABase, int64_t APlace, int64_t APlaces);

// Whether the resource has, that week, no lesson given there but ACours: none placed that
// covers one of the APlaces places from APlace.
bool RessourceLibreDemo(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                        int32_t ASemaine, int64_t APlace, int64_t APlaces, uint32_t ACours = 0);

// Whether the lesson is given that week: neither cancelled nor moved away already.
bool EstDonneDansSemaineDemo(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ASemaine);

}  // namespace calvane
