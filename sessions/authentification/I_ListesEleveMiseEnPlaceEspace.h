#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "http/espaces/Type_GenreEspace.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;
class TXmlDonnee;

// The lists of a pupil that the set-up of a space writes into the pupil's description (the
// pupil's own space, each child of a parent, each pupil of a tutor): his class of the year, his
// class history and groups, and his grade tabs with the periods of his class; and the grading
// periods of a staff member's description. The web layer writes them over its own helpers; one
// per school base. Main thread only.
class IListesEleveMiseEnPlaceEspace {
 public:
  virtual ~IListesEleveMiseEnPlaceEspace() = default;

  virtual void RemplirListesEleve(uint32_t AEleve, boost::json::object& ARessource,
                                  TypeGenreEspace AEspace) = 0;
  // Every grading period of the base, each with its kind.
  virtual void RemplirPeriodesNotation(boost::json::object& ARessource) = 0;
  // A staff member's competences tab: the pillars he may see, each with whether it is assessed
  // per service and with those of AClasses (his classes and groups) that follow it. Answers
  // false, writing nothing, when he may see none.
  virtual bool RemplirPiliersPersonnel(uint32_t APersonnel,
                                       const std::vector<TypeClassePersonnelEspace>& AClasses,
                                       boost::json::object& ARessource) = 0;
};

// Makes the lists of a loaded base, written with the reply builder of the base's requests (so
// that the rows' identifiers are enciphered as the rest of the reply), their periods current at
// AHorloge's today (the registry's clock, which outlives the lists); null when it cannot serve
// that base.
using TFabriqueListesEleveMiseEnPlaceEspace =
    std::function<std::unique_ptr<IListesEleveMiseEnPlaceEspace>(
        TBaseXi& ABase, TXmlDonnee& AXmlDonnee, const THorlogeSessions& AHorloge)>;

}  // namespace calvane
