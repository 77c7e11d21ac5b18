#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "foundation/objet/Interface.h"
#include "sessions/authentification/I_ListesProfesseurMiseEnPlaceEspace.h"

namespace calvane {

class TBaseXiMrv;
class TUtilitaireDivers;
class TUtilitaireHttpListe;
class TUtilitaireHttpListePeriodesNotation;
class TUtilitaireListeDeProfesseur;
class TXmlDonnee;

// The teacher lists of the set-up of a space, over one loaded base: every grading period of the
// base (each with its kind) and the teacher-list helper's lists are written as reply nodes, which
// go into the teacher's description in their JSON form (a node's "G", "N", "L" and "P" as members,
// a value child as a typed member, the other children as arrays named after them, in order). Main
// thread only.
class TListesProfesseurMiseEnPlaceEspaceHttp : public IListesProfesseurMiseEnPlaceEspace {
 public:
  TListesProfesseurMiseEnPlaceEspaceHttp(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                         const THorlogeSessions& AHorloge);
  ~TListesProfesseurMiseEnPlaceEspaceHttp() override;
  TListesProfesseurMiseEnPlaceEspaceHttp(const TListesProfesseurMiseEnPlaceEspaceHttp&) = delete;
  TListesProfesseurMiseEnPlaceEspaceHttp& operator=(const TListesProfesseurMiseEnPlaceEspaceHttp&) =
      delete;

  void RemplirListesProfesseur(uint32_t AProfesseur, boost::json::object& ARessource,
                               TypeEnsembleOngletsInternet& AOngletsSansRessource,
                               TypeGenreEspace AEspace) override;
  // The subjects and levels, taught when the teacher's courses or grading services hold them.
  void AjouterListesMatieresNiveaux(uint32_t AProfesseur, boost::json::object& AReponse) override;

 private:
  TRef<TUtilitaireDivers> FDivers;
  TRef<TUtilitaireHttpListe> FListe;
  TRef<TUtilitaireHttpListePeriodesNotation> FPeriodes;
  TRef<TUtilitaireListeDeProfesseur> FListesProfesseur;
};

// Lets the set-up of every teacher's space write these lists over its base.
void EnregistrerListesProfesseurMiseEnPlaceEspace();

}  // namespace calvane
