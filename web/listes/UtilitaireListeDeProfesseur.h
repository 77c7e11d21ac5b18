#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <set>
#include <string>

#include "http/espaces/Type_GenreEspace.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/valeurs/GenreEnseignement.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireHttpListe;
class TUtilitaireHttpListePeriodesNotation;

// The classes and groups that the authentication reply of a teacher offers in each tab, with the
// grading periods, pillars and booklet or exam disciplines some tabs need, and the subject and
// level lists of the teacher's space. One per school base, created after the list and period
// helpers, which it keeps unowned; main thread only; reads the loaded base.
class TUtilitaireListeDeProfesseur : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireListeDeProfesseur, TConteneurHttp)

 public:
  TUtilitaireListeDeProfesseur(TBaseXiMrv& ABaseXi, TUtilitaireHttpListe& AListe,
                               TUtilitaireHttpListePeriodesNotation& APeriodes,
                               TXmlDonnee& AXmlDonnee)
      : TConteneurHttp(ABaseXi, AXmlDonnee), FListe(AListe), FPeriodes(APeriodes) {}

  // Every list of the teacher's space under the parent; AOnglets receives each tab whose list
  // holds at least one resource.
  void RemplirListesProfesseur(uint32_t AProfesseur, const TNoeudXml& AParent,
                               TypeEnsembleOngletsInternet& AOnglets, TypeGenreEspace AEspace);
  // The tabs whose lists RemplirListesProfesseur looks for resources (the root tab aside).
  static TypeEnsembleOngletsInternet OngletsAvecListes();

  // The classes and groups of one tab, under an "Onglet" node (the parent itself for the root
  // and pillar tabs and in the staff space); true when one was written.
  bool AjouterOngletRessources(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                               TypeGenreEspace AEspace, const TNoeudXml& AParent,
                               uint32_t APilier = 0);
  bool AjouterClassesDeProfesseur(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                                  TypeGenreEspace AEspace, const TNoeudXml& AParent,
                                  uint32_t APilier);
  bool AjouterGroupesDeProfesseur(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                                  TypeGenreEspace AEspace, const TNoeudXml& AParent,
                                  uint32_t APilier);
  // A competence tab: one "Pilier" per pillar the teacher may enter that keeps a resource.
  bool AjouterOngletPiliers(uint32_t AProfesseur, const TNoeudXml& AParent,
                            TypeGenreOngletInternet AOnglet);

  // The exam disciplines of a class whose appraisal the teacher may enter.
  void AjouterDisciplinesBrevet(uint32_t AProfesseur, const TNoeudXml& AClasse,
                                uint32_t AClasseNum);
  // The school-booklet disciplines of a class (AGenre 1) or a group (2), then "avecFiliere".
  void AjouterDisciplinesLivret(uint32_t AProfesseur, const TNoeudXml& ARessource,
                                uint32_t ARessourceNum, int AGenre);
  void AjouterDisciplineLivret(const TNoeudXml& AParent, uint32_t AMetaMatiere, bool AHorsLivret,
                               TypeGenreEnseignement AGenreEnseignement,
                               const std::string& ALibelle, uint32_t AService);

  // "listeMatieres" and "listeNiveaux": every subject (level) with whether the teacher teaches
  // it in his courses and/or his grading services.
  void AjouterListeMatieres(boost::json::object& AReponse, uint32_t AProfesseur,
                            bool ADepuisServices, bool ADepuisCours);
  void AjouterListeNiveaux(boost::json::object& AReponse, uint32_t AProfesseur,
                           bool ADepuisServices, bool ADepuisCours);

  // The text of a service: its class (or group) and its teacher, joined by ASeparateur.
  std::string TexteService(uint32_t AService, const std::string& ASeparateur) const;

  // Whether the class (or group) is one the teacher's space offers him on its root tab: his
  // classes as main teacher, those of his services and of his courses (for a group, also the
  // groups of his main-teacher classes). The empty class or group never is.
  bool EstRessourceDuProfesseur(uint32_t AProfesseur, bool AGroupe, uint32_t ARessource) const;

 private:
  // The classes and groups a tab may offer the teacher, before the tab's own filters.
  std::set<uint32_t> ClassesCandidates(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet) const;
  std::set<uint32_t> GroupesCandidats(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet) const;

  TUtilitaireHttpListe& FListe;
  TUtilitaireHttpListePeriodesNotation& FPeriodes;
};

// Declares the texts of the teacher lists.
void EnregistrerUtilitaireListeDeProfesseur();

}  // namespace calvane
