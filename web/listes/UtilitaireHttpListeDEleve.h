#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireDivers;

// What belongs to one pupil in the lists of the web pages: his classes and groups of the year,
// his competence pillars, his teachers as recipients of a parent and his internships. One per
// school base; main thread; reads the loaded base.
class TUtilitaireHttpListeDEleve : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpListeDEleve, TConteneurHttp)

 public:
  TUtilitaireHttpListeDEleve(TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers,
                             TXmlDonnee& AXmlDonnee)
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers) {}

  // "classeDEleve" (his class of the year), "listeClassesHistoriques" (each class he belonged
  // to during the year, with whether he has a grade in an assessment of a service of that class
  // and whether his course of study has school-booklet teachings) and "listeGroupes" (his
  // groups of the year).
  void AjouterClassesEtGroupesDEleve(uint32_t AEleve, boost::json::object& AReponse) const;

  // A "Pilier" per pillar and service of the pupil's pillar relations, in relation order (a
  // pillar without service once), holding its "Service" and a "Palier" per level; under an
  // "Onglet" of the tab unless the tab is 0. True when the pupil has a relation.
  bool AjouterPiliersDEleve(uint32_t AEleve, const TNoeudXml& AParent,
                            TypeGenreOngletInternet AOnglet) const;
  // The "Pilier" child of the parent for that pillar that already holds the "Service" of
  // AService (any when AService is 0); a null node when none.
  TNoeudXml ChercherNoeudPilier(const TNoeudXml& AParent, uint32_t APilier,
                                uint32_t AService) const;

  // A bare "Stages" under AReponse with every internship of the pupil of the parameters'
  // "Eleve" but those kept from earlier years only, each labelled by its session made unique
  // within the reply, with the text of its periods.
  void AjouterStagesDEleve(const TNoeudXml& AReponse, const TNoeudXml& AParametres) const;

  // For a parent whose member AMembre is a pupil: under AReponse, the pupil's teachers of the
  // year (his teaching team, ascending), each with the subjects he teaches him, when they take
  // the parents' information by mail and allow their address.
  void RemplirListeProfesseursDeLEleve(const TNoeudXml& AReponse, uint32_t AMembre) const;
  // One teacher (made once, "EstPrincipal" for a main teacher of the pupil's class AClasse)
  // with the subject under him, when he takes the parents' information and allows his address.
  void AjouterProfesseurDestinataireParent(const TNoeudXml& AListe, uint32_t AClasse,
                                           uint32_t AMatiere, uint32_t AProfesseur) const;

 private:
  TUtilitaireDivers& FDivers;
};

}  // namespace calvane
