#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "http/espaces/Type_GenreEspace.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/utilitaires/ConteneurHttp.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

class TUtilitaireDivers;
class TXmlUtilitaireXi;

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

  // "listeEleves": the pupils of the class or group of the parameters' "Ressource" that the tab
  // of "Onglet" offers, over the dates of the "Periode" (the school year's for a missing period
  // or bound), each with whether he is still in the school and his class of the year. In the
  // competence tab only the pupils related to the "Pilier" are kept (none for a teacher without
  // the pillar's right), on the "LVE-A2" pillar only those who follow the "Service", and with
  // several of them a selection entry comes first. In the teachers' space the end-of-internship
  // tab keeps the pupils with an internship of a session that the teacher follows, or that he
  // may see (all pupils' internships, or those of the class or group he teaches). The booklet
  // tab lists a class's pupils of the period, one who left it only when graded there and his
  // course of study has no booklet teachings. Another kind of resource gives one entry without
  // pupil.
  void AjouterListeEleves(boost::json::object& AReponse, const TNoeudXml& AParametres,
                          TypeGenreEspace AEspace) const;
  // Whether the end-of-internship tab's list of the teachers' space can offer the pupil to the
  // teacher, for some class or group of the school year.
  bool EleveDeStageOffertAuProfesseur(uint32_t AProfesseur, uint32_t AEleve) const;

  // The display order of a staff function: management first, no function last.
  static uint32_t OrdreFonction(TypeGenreFonctionPersonnel AGenreFonction);

  // Under the list, the pupil's node holding each guardian who takes messages in this space
  // (from the teachers in the teachers' space, general information in the staff space), each
  // followed by his address; nothing in the other spaces or without such a guardian.
  void AjouterResponsablesDEleve(const TNoeudXml& AListe, uint32_t AEleve,
                                 TypeGenreEspace AEspace) const;
  // Under the list, the pupil's node with his address.
  void AjouterEleveDestinataire(const TNoeudXml& AListe, uint32_t AEleve) const;
  // A bare "ListeRessources" under AReponse, then, for each pupil of today's date (within the
  // school year) of the class or group of the "Ressource" of AParametres: his guardians who take
  // messages in the space; or, for the pupils' list, the pupil himself when he allows his
  // address and has one. Another kind of resource lists nobody.
  void RemplirListeResponsablesEmails(const TNoeudXml& AParametres, const TNoeudXml& AReponse,
                                      TypeGenreEspace AEspace) const;
  void RemplirListeElevesEmails(const TNoeudXml& AParametres, const TNoeudXml& AReponse) const;

  // A bare "ListeRessources" under AReponse with the teachers of the class or group of the
  // parameters' "Ressource" (its teaching team over the year, each with the subjects he teaches
  // there), or, for the whole teaching staff (kind 3), every teacher with the subjects of his
  // courses and services of the year. Another kind lists nobody.
  void RemplirListeProfesseursEmails(const TNoeudXml& AParametres, const TNoeudXml& AReponse,
                                     uint32_t AMembre) const;
  // The teacher's node under the list (made once, with his address and, for a class he is a
  // main teacher of, "EstPrincipal"), holding each of his subjects once; nothing for the member
  // himself, nor for a teacher who does not take general information by mail or hides his
  // address.
  void AjouterProfesseurDestinataire(uint32_t AMembre, const TNoeudXml& AListe, uint32_t AMatiere,
                                     uint32_t AProfesseur, uint32_t AClasse) const;

  // In the parents' space, when the member is a pupil: under AReponse, a "Ressource" per staff
  // member linked to his class of the year, named in layout 6, holding his "Fonction" (its kind
  // as "G", 0 without function), the function's display "Ordre" and, for a staff member who
  // takes the parents' information and whose function is management, school life,
  // administration or other, his "EMail".
  void AjouterPersonnelsDeClasse(const TNoeudXml& AReponse, uint32_t AMembre,
                                 TypeGenreEspace AEspace) const;

  // "Civilites" with a "Civilite" per civility whose name is not blank, in table order.
  void AjouterCivilites(const TNoeudXml& AParent) const;
  // "ListeFonctions" with a "Fonction" per company function, in table order.
  void AjouterListeFonctions(const TNoeudXml& AParent) const;
  // "ListeAnneesPrecedentes" (made with the first year) with an "Annee" per previous school year
  // and its first and last dates; false when there is none.
  bool AjouterListeAnneesPrecedentes(const TNoeudXml& AParent) const;
  // The tab of the "G" attribute of the child ANom; false, and tab 0 when the value lies
  // outside the declared tabs, when the child or the value is missing.
  static bool LireGenreOnglet(const TNoeudXml& ANoeud, std::string_view ANom,
                              TypeGenreOngletInternet& AOnglet);

  // A bare "Stages" under AReponse with the internships of the pupil of the parameters' "Eleve"
  // that the internship master AMaitreDeStage follows and that belong to a session (as
  // AjouterStagesDeReponse writes them).
  void AjouterStagesSuivis(const TNoeudXml& AParametres, const TNoeudXml& AReponse,
                           uint32_t AMaitreDeStage) const;

  // The groups that are visible and carry a name for the web spaces, in table order.
  void ListeGroupesVisibles(std::vector<uint32_t>& AGroupes) const;

 private:
  TUtilitaireDivers& FDivers;
};

// A bare "Stages" under AReponse, then per internship, in the given order, a "Stage" labelled by
// its session's label made unique within the list ("(2)", "(3)"... for the next ones), holding
// "Periode": its periods "du … au …" joined by "; ", and the date of its interruption once today
// has reached it.
void AjouterStagesDeReponse(TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                            const TNoeudXml& AReponse, const std::vector<uint32_t>& AStages,
                            TDateTime AAujourdhui);
// The teacher's "Ressource" node under the list, found by its row or made with his "EMail" and,
// when AClasse is a class he is a main teacher of, "EstPrincipal"; then the subject's node under
// it unless there already is one. The caller decides whether the teacher is a recipient.
void AjouterProfesseurEtMatiereDestinataire(TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                                            const TNoeudXml& AListe, uint32_t AMatiere,
                                            uint32_t AProfesseur, uint32_t AClasse);
// Whether the pupil has a grade in an assessment of a service of the class.
bool EleveANoteDansServiceDeClasse(TBaseXiMrv& ABaseXi, uint32_t AEleve, uint32_t AClasse);
// Whether the pupil's course of study has at least one school-booklet teaching.
bool FiliereDEleveAvecEnseignementsLivret(TBaseXiMrv& ABaseXi, uint32_t AEleve);
// The text of an internship's periods, as "Periode" holds it.
std::string TextePeriodesDeStage(TBaseXiMrv& ABaseXi, uint32_t AStage, TDateTime AAujourdhui);

// Declares the texts of the lists.
// The row that the "N" of the child ANom of a parameters node designates, by the builder of its
// table; 0 when the child, its "N" or the row is missing. AGenre receives the child's "G" (-1
// without one).
uint32_t NumeroDuFilsParametresListe(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud,
                                     std::string_view ANom, int64_t* AGenre = nullptr);

void EnregistrerUtilitaireHttpListe();

}  // namespace calvane
