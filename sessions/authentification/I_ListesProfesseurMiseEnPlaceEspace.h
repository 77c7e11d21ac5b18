#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <memory>

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;
class TXmlDonnee;

// The lists of a teacher's space that the set-up of the space writes into the teacher's
// description: the grading periods, for every tab the classes and groups the teacher may work
// on there, and the tabs whose list holds none of them; and, into the reply itself, the
// subjects and levels of the base with what the teacher teaches. The web layer writes them
// over its own helpers; one per school base. Main thread only.
class IListesProfesseurMiseEnPlaceEspace {
 public:
  virtual ~IListesProfesseurMiseEnPlaceEspace() = default;

  // Writes the lists under ARessource; AOngletsSansRessource receives each tab that has a list
  // and finds no class or group for the teacher there (nor a previous year, for the tab of
  // previous years).
  virtual void RemplirListesProfesseur(uint32_t AProfesseur, boost::json::object& ARessource,
                                       TypeEnsembleOngletsInternet& AOngletsSansRessource,
                                       TypeGenreEspace AEspace) = 0;
  // Writes "listeMatieres" and "listeNiveaux" into AReponse.
  virtual void AjouterListesMatieresNiveaux(uint32_t AProfesseur,
                                            boost::json::object& AReponse) = 0;
};

// Makes the lists of a loaded base, written with the reply builder of the base's requests (so
// that the rows' identifiers are enciphered as the rest of the reply), their periods current at
// AHorloge's today (the registry's clock, which outlives the lists); null when it cannot serve
// that base.
using TFabriqueListesProfesseurMiseEnPlaceEspace =
    std::function<std::unique_ptr<IListesProfesseurMiseEnPlaceEspace>(
        TBaseXi& ABase, TXmlDonnee& AXmlDonnee, const THorlogeSessions& AHorloge)>;

}  // namespace calvane
