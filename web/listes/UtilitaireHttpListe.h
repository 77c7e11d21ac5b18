#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireDivers;

// Labels made unique within one reply: the label itself, then the label followed by " (2)",
// " (3)"... for the next rows that carry it.
class TLibellesUniques {
 public:
  std::string Prendre(const std::string& ALibelle);

 private:
  std::set<std::string> FPris;
};

// The lists that many pages share: pupils to pick, recipients, civilities, internships.
// One per school base; main thread.
class TUtilitaireHttpListe : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpListe, TConteneurHttp)

 public:
  TUtilitaireHttpListe(TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers, TXmlDonnee& AXmlDonnee)
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers) {}

  // The display order of a staff function: management first, no function last.
  static uint32_t OrdreFonction(TypeGenreFonctionPersonnel AGenreFonction);

  // The groups that are visible and carry a name for the web spaces, in table order.
  void ListeGroupesVisibles(std::vector<uint32_t>& AGroupes) const;

 private:
  TUtilitaireDivers& FDivers;
};

}  // namespace calvane
