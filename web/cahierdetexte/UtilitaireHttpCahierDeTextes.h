#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TObjChargeTAF;
class TParametresHttpConsultation;
class TUtilitaireDivers;
class TUtilitaireHttpQCM;

// Writes the homework book into the replies of the web spaces: entries of a course over
// weeks, homework, lesson contents and attached documents, and the per-course tests the
// timetable asks. Nodes that repeat under one parent (entries, groups, pupils, documents,
// homework) are written as an array under their name. Reads the loaded base only; main
// thread only.
class TUtilitaireHttpCahierDeTextes : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpCahierDeTextes, TConteneurHttp)

 public:
  // AGadgetCle enciphers the download links of files asked from a desktop gadget.
  TUtilitaireHttpCahierDeTextes(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                TUtilitaireDivers& ADivers, TUtilitaireHttpQCM& AQCM,
                                std::string AGadgetCle,
                                const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TUtilitaireHttpCahierDeTextes() override;

  // The homework-book page: "ListeCahierDeTextes" over the weeks of "Domaine", else between
  // "DateDebut" and "DateFin"; staff spaces by class or group, the others for the member pupil.
  void RemplirCahierDeTextes(TParametresHttpConsultation& AParametres);
  // The entries of the courses of the class or group of "Ressource" that the space may see.
  void RemplirCahierDeTextesProfesseur(TParametresHttpConsultation& AParametres,
                                       const TypeDomaine& ADomaine, TDateTime ADerniereDate,
                                       TDateTime APremiereDate);
  // The member pupil's homework due between the dates and the entries of his courses.
  void RemplirCahierDeTextesEleve(TParametresHttpConsultation& AParametres,
                                  const TypeDomaine& ADomaine, TDateTime ADerniereDate,
                                  TDateTime APremiereDate);
  // "listeTAF" of the home page: the member pupil's homework due between the dates.
  void AjouterListeTAFAccueil(TParametresHttpConsultation& AParametres, boost::json::object& AObjet,
                              TDateTime ADerniereDate, TDateTime APremiereDate);
  // The homework due between the two days (times ignored) that the pupil can see: its entry
  // is visible to pupils and it is set to him, or to every pupil of a course he follows.
  std::vector<uint32_t> TravauxAFaireDEleve(uint32_t AEleve, TDateTime APremiereDate,
                                            TDateTime ADerniereDate);
  // Published homework of that subject, set to the pupil, is due on the day of the date.
  bool AvecTAFPublieEleve(uint32_t AEleve, uint32_t AMatiere, TDateTime ADate);
  // The element of an entry, without kind.
  boost::json::object CahierDeTexteToJSON(uint32_t ACahierDeTexte);
  // The date and time of the entry's visa; 0 without visa.
  TDateTime DateVisaCahierDeTexte(uint32_t ACahierDeTexte);

  // The "CahierDeTextes" nodes of the course over the weeks (every week from the first to
  // the last, those in between included), or of the given entry over its own weeks.
  void AjouterCahiersDeTextes(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                              bool AAvecEleves, bool AAvecTravauxAFaire, bool AActif,
                              uint32_t AMembre, TypeDomaine ADomaine, uint32_t ACours,
                              uint32_t ACahierDeTexte);
  // One "TravailAFaire" node, with its quiz run as the member sees it; nothing for a missing
  // homework, or, with the course, for homework whose entry is missing.
  void AjouterTravailAFaire(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                            bool AAvecCours, bool AAvecEleves, uint32_t AMembre,
                            uint32_t ATravailAFaire);
  // One homework element of the home page (lower-case member names).
  void AjouterTravailAFaireJSON(TParametresHttpConsultation& AParametres,
                                boost::json::array& ATableau, uint32_t ATravailAFaire);
  // One "ContenuDeCours" node, with the quiz runs of the content as "Training": as the member
  // sees them in the pupils' spaces, as their teacher does elsewhere.
  void AjouterContenuDeCours(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                             uint32_t AContenu);
  // One "PieceJointe" node; a file asked from a gadget gets a download link as its label.
  void AjouterPieceJointe(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                          uint32_t ADocument);

  // The timetable shows homework-book information for the course in that week.
  bool AvecCahierDeTextesPourCours(TParametresHttpConsultation& AParametres, uint32_t ACours,
                                   int32_t ASemaine);
  // Homework is due at the date of the course in that week.
  bool AvecChargeTAF(TParametresHttpConsultation& AParametres, uint32_t ACours, int32_t ASemaine);
  // The course's entry of that week may be shown in the request's space.
  bool EstCahierDeTextesVisible(TParametresHttpConsultation& AParametres, uint32_t ACours,
                                int32_t ASemaine);

  // The entry of the course for the week; 0 when none.
  uint32_t CahierDeTexteDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine) const;
  // The start (date and time) of the course in the week; 0 when it is not of that week.
  TDateTime DateHeureDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine) const;

 private:
  struct TRequetes;

  // The entry exists, with its course, and is published or its course has begun.
  bool EstVisibleDesEleves(uint32_t ACahierDeTexte);
  // The homework concerns the pupil: set to him, or to everyone of a course he follows.
  bool TravailConcerneEleve(uint32_t ATravail, uint32_t ACahier, uint32_t AEleve);
  // The teacher may consult every homework book.
  bool PeutToutConsulter(uint32_t AProfesseur);
  // "Matiere", "CouleurFond" and "CouleurTexte" of the subject.
  void AjouterMatiere(boost::json::object& ANoeud, uint32_t AMatiere) const;

  TUtilitaireDivers& FDivers;
  TUtilitaireHttpQCM& FQCM;
  std::string FGadgetCle;
  const THorlogeSessions& FHorloge;
  std::unique_ptr<TRequetes> FRequetes;
  TRef<TObjChargeTAF> FChargeTAF;
};

}  // namespace calvane
