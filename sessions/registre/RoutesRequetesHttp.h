#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/nathan/RequetesHttpIManuelNathan.h"
#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

struct TDependancesGestionnaireRequetesHttp;
class TXmlDonnee;

// The control a route adds after the space, tab and signature controls (and, for a write, the
// write-right control).
enum class TypeControleRouteHttp : uint8_t {
  Aucun,
  RecupereMDP,
  IManuelNathan,
  AccesRencontres,
  RencontreDesiderata,
  ReservationCreneauxLibres,
  // A teacher's roll call: its day and its lesson.
  JourAppel,
  // A teacher's changes to his lessons, and to his support groups' pupils.
  CoursProfesseur,
  ElevesGAEV,
  // A teacher's homework entry, which gives again only his own documents, and a pupil's
  // school-life file, which he changes only when he wrote it.
  DocumentsJoints,
  DossierProfesseur,
  // A teacher's detached homework entry attached to a lesson: an entry of his own.
  RattachementCDT,
};

// The publisher's three reads, which every registry declares.
enum class TypeRequeteNathan : uint8_t { Connexion, SSO, ExisteId };

// What a route's creator is given: the registry's dependencies and reply builder, the
// exchanges with the publisher, and the helpers that the rows of its table share.
template <class TAides>
struct TContexteRouteHttp {
  TDependancesGestionnaireRequetesHttp& Dependances;
  TXmlDonnee& XmlDonnee;
  TRef<IEchangesIManuelNathan> EchangesNathan;
  TAides& Aides;
};

// The function that makes a route's request object. It has no default and takes no null
// pointer: a row that leaves it out, or names a class that does not exist, does not compile.
template <class TObjet, class TAides, class... TArguments>
class TCreateurRouteHttp {
 public:
  using TFonction = TRef<TObjet> (*)(const TContexteRouteHttp<TAides>&, TArguments...);
  constexpr TCreateurRouteHttp(TFonction AFonction) : FFonction(AFonction) {}
  TCreateurRouteHttp(std::nullptr_t) = delete;

  TRef<TObjet> operator()(const TContexteRouteHttp<TAides>& AContexte,
                          TArguments... AArguments) const {
    return FFonction(AContexte, AArguments...);
  }

 private:
  TFonction FFonction;
};

// One request of a table: its name, its creator, the spaces and tabs it is open to and its
// extra control. A write's creator gives the object its write code.
template <class TObjet, class TAides>
struct TRouteHttp {
  const char* Nom;
  TCreateurRouteHttp<TObjet, TAides> Creer;
  std::initializer_list<TypeGenreEspace> Espaces;          // empty: all but the common space
  std::initializer_list<TypeGenreOngletInternet> Onglets;  // empty: any tab
  TypeControleRouteHttp Controle = TypeControleRouteHttp::Aucun;
  bool SansSignature = false;
};

template <class TAides>
using TRouteLectureHttp = TRouteHttp<TRequeteHttpConsultation, TAides>;
// A write with a handler of its own; a plain write is made by the table's CreerSaisie.
template <class TAides>
using TRouteSaisieHttp = TRouteHttp<TRequeteHttpSaisie, TAides>;

// The requests a registry declares beyond its session steps: the rows of each domain's list,
// and the creators of the rows every registry has (the publisher's reads and the plain
// writes, listed by the registry itself).
template <class TAides>
struct TTableRoutesHttp {
  // The helpers the creators share, made over the registry's dependencies and reply builder;
  // the registry frees them once its request objects are gone.
  std::function<TRef<TAides>(TDependancesGestionnaireRequetesHttp&, TXmlDonnee&)> CreerAides;
  TCreateurRouteHttp<TRequeteHttpConsultation, TAides, TypeRequeteNathan> CreerLectureNathan;
  // Given the write code, whether the reply waits for the data server and the entry is traced.
  TCreateurRouteHttp<TRequeteHttpSaisie, TAides, int32_t, bool, bool> CreerSaisie;
  std::vector<std::span<const TRouteLectureHttp<TAides>>> Lectures;
  std::vector<std::span<const TRouteSaisieHttp<TAides>>> Saisies;
};

}  // namespace calvane
