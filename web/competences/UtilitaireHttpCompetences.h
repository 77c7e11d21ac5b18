#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "sessions/dialogue/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// Writes the competence validation pages of the web spaces from the loaded base. Main thread
// only; reads the base, never changes it.
class TUtilitaireHttpCompetences : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpCompetences, TConteneurHttp)

 public:
  // "G" of a node that stands for several different acquisition levels.
  static constexpr int64_t KGenreNiveauxMultiples = 100;

  TUtilitaireHttpCompetences(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                             const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FHorloge(AHorloge) {}

  // The kind of a pillar, by its code as the pillar table looks codes up: 1 "LANGFRANC",
  // 2 "LVE-A2", 3 "MATH" or "CSCT", 4 "INFCOM", 5 "HUMAN", 6 "CIVIQ", 7 "AUTOINI", 8 made by
  // the school, 0 otherwise (or for a pillar that does not exist).
  uint32_t GenrePilier(uint32_t APilier) const;
  // Whether a validation of that date may no longer be changed.
  bool EstDateVerrouillee(TDateTime ADate) const;
  // "ListeNiveauxDAcquisitions": "no evaluation" first, then every level in table order.
  void AjouterListeNiveauxDAcquisitions(boost::json::object& AParent) const;

 private:
  const THorlogeSessions& FHorloge;
};

// Declares the texts of the competence pages.
void EnregistrerUtilitaireHttpCompetences();

}  // namespace calvane
