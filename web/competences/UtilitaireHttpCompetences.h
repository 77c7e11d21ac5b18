#pragma once

#include <array>
#include <boost/json/object.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
struct TypeRelationEvaluationSousItem;

// Writes the competence validation pages of the web spaces from the loaded base. Main thread
// only; reads the base, never changes it.
class TUtilitaireHttpCompetences : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpCompetences, TConteneurHttp)

 public:
  // "G" of a node that stands for several different acquisition levels.
  static constexpr int64_t KGenreNiveauxMultiples = 100;
  // "G" of an evaluation of an earlier year in a request.
  static constexpr int64_t KGenreEvaluationHistorique = 35;

  // What a competence request asks for, filled from the request and passed to every writer.
  struct TypeHttpParametresCompetence {
    // The connected teacher or staff member.
    uint32_t NumeroUtilisateur = 0;
    TypeHttpRessource GenreUtilisateur = TypeHttpRessource::HttpRessource_Aucune;
    uint32_t NumeroPilier = 0;
    uint32_t NumeroPalier = 0;
    // The grading service.
    uint32_t NumeroService = 0;
    uint32_t NumeroClasse = 0;
    // The pupil; in a multi-selection, the pupil being visited.
    uint32_t NumeroEleve = 0;
    // The pupil-pillar relation of the single pupil.
    uint32_t NumeroRelationElevePilier = 0;
    // The pupils of a multi-selection; empty for a single pupil.
    std::vector<uint32_t> ListeEleves;
    std::vector<uint32_t> ListeGroupesDEleve;
    bool AvecSousItems = false;
    uint32_t NumeroClasseGroupe = 0;
    TypeHttpRessource GenreClasseGroupe = TypeHttpRessource::HttpRessource_Aucune;
    bool FiltrerEvaluationsParRessource = false;
    bool FiltrerEvaluationsParEleve = false;
    // Filled by the writers: the historical evaluations written.
    TypeEnsembleCardinal ListeEvaluationsHistoriques;
    bool AvecTestVerrou = false;
  };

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
  void AjouterListeNiveauxDAcquisitions(const TNoeudXml& AParent) const;

  // The competence page of one pupil or of a multi-selection under AReponse: reads the pillar,
  // level, service and pupil (or pupils) of the parameters, and their class or group
  // ("Ressource"), fills the record, then writes the pillar, the pupil's tree, the user's
  // entries and the acquisition levels. An empty multi-selection raises.
  void RemplirCompetences(const TParametresHttpConsultation& AParametres,
                          const TNoeudXml& AParametresXml, const TNoeudXml& AReponse,
                          TypeHttpParametresCompetence& AEnregistrement) const;

  // The entries the connected user may make on the page: "AvecSaisie", "AvecSaisieItems",
  // "AvecSaisieDomaine", "AvecSaisieCompetences" and
  // "AvecConsultationObservationSaisieCompetences". A teacher enters (on the language pillar
  // only a main teacher of the class or a teacher of the service), validates items and
  // competences with his pillar right, as a main teacher or with the validation rights; a staff
  // member validates items with his pillar right and the item right, never competences; anybody
  // else enters nothing. The domain follows the items where the level validates its domains.
  void AjouterDroitsSaisie(boost::json::object& ANoeud,
                           const TypeHttpParametresCompetence& AParametres) const;
  void AjouterDroitsSaisie(const TNoeudXml& ANoeud,
                           const TypeHttpParametresCompetence& AParametres) const;

  // The pupils of a class (kind 1) or a group (kind 2) over the year; none for another kind.
  TypeEnsembleCardinal ElevesDeRessource(uint32_t ARessource, TypeHttpRessource AGenre) const;

  // The pupil-pillar relation of the request's pupil for its pillar, level and service; 0 when
  // none.
  uint32_t RelationElevePilier(const TypeHttpParametresCompetence& AParametres) const;

  // The validation of a node for the single pupil or the multi-selection: its acquisition level
  // (a bare "G" 100 node when the pupils differ), its date or "DateMultiple"; for competences
  // and sub-items, "Verrou" when asked and an acquired validation is locked, and for a single
  // pupil the teacher or staff member who validated it as acquired ("Ind").
  void AjouterNiveauElementPilier(boost::json::object& ANoeud,
                                  const TypeHttpParametresCompetence& AParametres,
                                  uint32_t AElementPilier) const;
  void AjouterNiveauCompetence(boost::json::object& ANoeud,
                               const TypeHttpParametresCompetence& AParametres,
                               uint32_t ACompetence) const;
  void AjouterNiveauSousItem(boost::json::object& ANoeud,
                             const TypeHttpParametresCompetence& AParametres,
                             uint32_t ASousItem) const;
  // The same validations as XML nodes, for the pages that read the pillar tree in XML.
  void AjouterNiveauElementPilier(const TNoeudXml& ANoeud,
                                  const TypeHttpParametresCompetence& AParametres,
                                  uint32_t AElementPilier) const;
  void AjouterNiveauCompetence(const TNoeudXml& ANoeud,
                               const TypeHttpParametresCompetence& AParametres,
                               uint32_t ACompetence) const;
  void AjouterNiveauSousItem(const TNoeudXml& ANoeud,
                             const TypeHttpParametresCompetence& AParametres,
                             uint32_t ASousItem) const;

  // The pillar tree. An element pillar is a "Competence" node ("G" 24) followed, as siblings
  // under the same parent, by its competences ("G" 25), each followed by its sub-items
  // ("G" 28) when the pillar has sub-items at the level. Codes (and the optional flag of
  // sub-items) only when asked; each node carries the validation of the request's pupils.
  // With AAvecEvaluations, the evaluations of a competence without sub-items (or of a sub-item)
  // follow it as siblings, those of earlier years too for a single pupil.
  void AjouterElementPilier(const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres,
                            bool AAvecCode, bool AAvecEvaluations, uint32_t AElementPilier) const;
  void AjouterCompetence(const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres,
                         bool AAvecCode, bool AAvecOptionnel, bool AAvecEvaluations,
                         uint32_t ACompetence) const;
  void AjouterSousItem(const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres,
                       bool AAvecCode, bool AAvecOptionnel, bool AAvecEvaluations,
                       uint32_t ASousItem) const;

  // One evaluation of the sub-item (or, without sub-item, of the competence): a "Competence"
  // ("G" 29) of an evaluation of the request's service (and, when asked, of its class or group,
  // or that concerned the pupil), marked inactive unless the user may enter it, with its date
  // and the pupil's result. Nothing for another service's evaluation.
  void AjouterEvaluation(const TNoeudXml& AParent, const TypeHttpParametresCompetence& AParametres,
                         uint32_t ASousItem, uint32_t ACompetence, uint32_t AEvaluation) const;
  // An evaluation of an earlier year in the service's subject ("G" 35, never active), recorded
  // in the request's list of historical evaluations.
  void AjouterEvaluationHistorique(const TNoeudXml& AParent,
                                   TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                                   uint32_t ACompetence, uint32_t AEvaluation) const;
  // The evaluations of earlier years of the sub-item (or, without sub-item, the competence) in
  // which the request's pupil has a result and that belong to the request's service's subject.
  std::vector<uint32_t> EvaluationsHistoriquesDeLEleve(
      const TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
      uint32_t ACompetence) const;
  // The pupil's result in the evaluation for the sub-item or competence: its level, date and
  // observation; nothing without result.
  void AjouterEvaluationEleve(const TNoeudXml& ANoeud,
                              const TypeHttpParametresCompetence& AParametres, bool AHistorique,
                              uint32_t ASousItem, uint32_t ACompetence, uint32_t AEvaluation) const;

  // "Pilier" of the request's pillar with its flags, its "Palier" and, on the language
  // pillar, the request's service.
  void AjouterPilier(const TNoeudXml& AParent,
                     const TypeHttpParametresCompetence& AParametres) const;

  // "Eleve": for a single pupil, the node of the pupil with the level, observation and date of
  // his pillar relation and whether it is his language for the exam at this level (nothing at
  // all without relation); for a multi-selection, a node without identifier whose level, date
  // and observation stand for several when the pupils differ. Then whether the pupil (one of
  // the pupils) is still in the school, and the element pillars of the pillar at the level
  // with their validations.
  void AjouterEleve(const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres) const;

  // "ListeEvaluations": per existing evaluation an "Evaluation" ("G" 29) with its description,
  // date, acquired-by-default flag and service; with details its class or group, who made it
  // (a staff member by name, a teacher by name) and the level of its first link; then the
  // competence or sub-item of each of its links whose pillar is in APiliers, with its pillar
  // when details are asked.
  void AjouterListeEvaluations(const TNoeudXml& AParent, const std::vector<uint32_t>& AEvaluations,
                               bool AAvecDetails, const TypeEnsembleCardinal& APiliers) const;
  // The "Competence" node of an evaluation's link: its sub-item ("G" 28) or, without one, its
  // competence ("G" 25), holding the pillar with its web genre unless APilier is 0; a null node
  // when neither exists.
  TNoeudXml AjouterItemEvaluation(const TNoeudXml& AParent,
                                  const TypeRelationEvaluationSousItem& ALien,
                                  uint32_t APilier) const;

  // "ListePiliers": "PilierParDefaut" (the pillar of the meta-subject of the service's
  // subject, when there is one), then each existing pillar at the request's level with its
  // sub-item flag, "PilierLVE" on the language pillar only, and its element pillars with their
  // codes. AParametres.AvecSousItems is left at the last pillar's flag.
  void AjouterListePiliers(const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres,
                           const std::vector<uint32_t>& APiliers) const;

  // "ListeEleves": per pupil an "Eleve" (marked inactive once he has left the school) with his
  // class of the year and, for a given class or group, the dates of each of his memberships of
  // it within the year, then whether he has left; "ListeClasses": each class met, ascending,
  // with the pillars attached to it.
  void AjouterListeElevesEtClasses(const TNoeudXml& AParent, const std::vector<uint32_t>& AEleves,
                                   TypeHttpRessource AGenre, uint32_t ARessource) const;
  // "ListeServicesLVE": each subject service of the pillar relations at the level of the
  // pupils of the group (AGenre 2) or the class, a class-and-group service standing for its
  // class service, each once.
  void AjouterListeServicesLVE(const TNoeudXml& AParent, uint32_t APalier, TypeHttpRessource AGenre,
                               uint32_t ARessource) const;

  // Whether the teacher (else the staff member) made the evaluation; one of an earlier year as
  // he is now or as he was then.
  bool EstAuteurEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation, bool AProfesseur,
                           uint32_t AUtilisateur) const;
  // Whether the level validates sub-items of the pillar (its level-pillar relation).
  bool AvecSousItems(uint32_t APilier, uint32_t APalier) const;
  // Whether at least one of the pupils is still in the school today.
  bool AvecEleveActif(const std::vector<uint32_t>& AEleves) const;

 private:
  // The five entries of the page, in the order their names are written.
  std::array<bool, 5> DroitsSaisie(const TypeHttpParametresCompetence& AParametres) const;
  // A pupil's validation of one node, as the level writers read it.
  struct TypeValidationNoeud {
    uint32_t Niveau = 0;
    TDateTime Date = 0;
    TDateTime DateVerrou = 0;
    TypeGenreIndividuAuteur GenreAuteur = GIA_Administratif;
    uint32_t Auteur = 0;
  };

  // What the pupils' validations of one node make of it.
  struct TypeNiveauNoeud {
    uint32_t Niveau = 0;
    bool NiveauMultiple = false;
    TDateTime Date = 0;
    bool DateMultiple = false;
    bool Verrou = false;
    // The author of an acquired validation of the single pupil, when it is written.
    TypeGenreIndividuAuteur GenreAuteur = GIA_Administratif;
    uint32_t Auteur = 0;
  };
  enum class TypeNoeudCompetence : uint8_t { ElementPilier, Competence, SousItem };

  // The validation of a node for the single pupil or the multi-selection; ALire gives the
  // pupil's validation of the node under a relation. Competences and sub-items also carry
  // their lock and author.
  template <class Lecture>
  TypeNiveauNoeud CalculerNiveauNoeud(const TypeHttpParametresCompetence& AParametres,
                                      bool ACompetenceOuSousItem, Lecture ALire) const;
  TypeNiveauNoeud NiveauNoeud(const TypeHttpParametresCompetence& AParametres,
                              TypeNoeudCompetence AGenre, uint32_t ANumero) const;
  void EcrireNiveauNoeud(boost::json::object& ANoeud, const TypeNiveauNoeud& ANiveau) const;
  void EcrireNiveauNoeud(const TNoeudXml& ANoeud, const TypeNiveauNoeud& ANiveau) const;
  // The link of the evaluation to the sub-item (or, without sub-item, the competence); 0 when
  // none.
  uint32_t LienEvaluation(TypeGenreEvaluation AGenre, uint32_t ASousItem, uint32_t ACompetence,
                          uint32_t AEvaluation) const;
  // The evaluations of that kind linked to the sub-item (or competence), each once.
  std::vector<uint32_t> EvaluationsLiees(TypeGenreEvaluation AGenre, uint32_t ASousItem,
                                         uint32_t ACompetence) const;
  void AjouterEvaluationsDuNoeud(const TNoeudXml& AParent,
                                 TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                                 uint32_t ACompetence) const;
  // Whether the relation is the pupil's language relation for the exam at its level.
  bool EstLangueDuBrevet(uint32_t ARelation) const;
  // The pillar of the meta-subject of the service's subject; 0 when there is none.
  uint32_t PilierParDefautDuService(uint32_t AService) const;
  uint32_t RelationElevePilierDEleve(const TypeHttpParametresCompetence& AParametres,
                                     uint32_t AEleve) const;
  bool EstAcquis(uint32_t ANiveau) const;

  const THorlogeSessions& FHorloge;
};

// Declares the texts of the competence pages.
void EnregistrerUtilitaireHttpCompetences();

}  // namespace calvane
