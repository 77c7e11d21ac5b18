#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "sessions/authentification/I_ListesEleveMiseEnPlaceEspace.h"

namespace calvane {

class TBaseXiMrv;
class TUtilitaireDivers;
class TUtilitaireHttpListeDEleve;
class TUtilitaireHttpListePeriodesNotation;
class TXmlDonnee;

// The pupil lists of the set-up of a space, over one loaded base: the pupil's classes and groups
// as the pupil's list helper writes them, his grade tabs with their periods as the period helper
// writes them and, but for a company's tutor, his competences tab with his pillars (reply nodes
// turned into their JSON form); every grading period and the visible pillars for a staff
// member. Main thread only.
class TListesEleveMiseEnPlaceEspaceHttp : public IListesEleveMiseEnPlaceEspace {
 public:
  TListesEleveMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                    const THorlogeSessions& AHorloge);
  ~TListesEleveMiseEnPlaceEspaceHttp() override;
  TListesEleveMiseEnPlaceEspaceHttp(const TListesEleveMiseEnPlaceEspaceHttp&) = delete;
  TListesEleveMiseEnPlaceEspaceHttp& operator=(const TListesEleveMiseEnPlaceEspaceHttp&) = delete;

  void RemplirListesEleve(uint32_t AEleve, boost::json::object& ARessource,
                          TypeGenreEspace AEspace) override;
  // The trimesters, semesters and the year with the school's own periods, as a teacher's.
  void RemplirPeriodesNotation(boost::json::object& ARessource) override;
  bool RemplirPiliersPersonnel(uint32_t APersonnel,
                               const std::vector<TypeClassePersonnelEspace>& AClasses,
                               boost::json::object& ARessource) override;

 private:
  TBaseXiMrv& FBaseXi;
  TXmlDonnee& FXmlDonnee;
  TRef<TUtilitaireDivers> FDivers;
  TRef<TUtilitaireHttpListeDEleve> FListeDEleve;
  TRef<TUtilitaireHttpListePeriodesNotation> FPeriodes;
};

// Lets the set-up of every pupil's description write these lists over its base.
void EnregistrerListesEleveMiseEnPlaceEspace();

}  // namespace calvane
