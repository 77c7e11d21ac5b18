#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/objet/Guid.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
class TUtilitaireDivers;
class TUtilitaireHttpCahierDeTextes;
class TUtilitaireHttpDroits;
enum class TypeHttpRessource : uint8_t;

// Which courses a timetable lists, built per call.
struct TypeFiltreCours {
  uint32_t NumeroMatiere = 0;  // 0: any subject
  uint32_t NumeroNiveau = 0;   // 0: any level
  // A course that does not take place in a week is still listed.
  bool GarderCoursAnnules = false;
  // A course on a closed day or a bank holiday is left out.
  bool EnleverJoursFermes = true;
};

// Course row number → the weeks in which it is listed.
using TypeCoursParSemaines = std::map<uint32_t, TypeDomaine>;

// The timetable part of the web replies: the courses of one resource week by week and the
// weeks in which it really has courses. Reads the loaded base only; no state between calls;
// main thread only.
class TUtilitaireHttpEmploiDuTemps : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpEmploiDuTemps, TConteneurHttp)

 public:
  // ACleCalendrier enciphers the calendar-export links of the resources.
  TUtilitaireHttpEmploiDuTemps(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                               TUtilitaireHttpCahierDeTextes& ACahierDeTextes,
                               TUtilitaireDivers& ADivers, TUtilitaireHttpDroits& ADroits,
                               const TGUID& ACleCalendrier,
                               const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  // "ListeCours" of the resource chosen by space and tab, for the weeks or dates of the
  // request ("Domaine", else "NumeroSemaine", else "DateDebut" and "DateFin", else today's
  // week), with "PlaceCourante" when a date is asked. Nothing is listed outside the year.
  void RemplirEmploiDuTemps(TParametresHttpConsultation& AParametres, bool AAvecCoursAnnules);
  // One course occurrence of the timetable of the resource; nothing for a missing course.
  std::optional<boost::json::object> CoursToJSON(TParametresHttpConsultation& AParametres,
                                                 uint32_t ACours, TypeHttpRessource AGenre,
                                                 uint32_t ARessource, const TypeDomaine& ASemaines);
  // Cancelled when the course does not take place in one of the weeks, else its own status.
  uint8_t StatutCoursEnSemaines(uint32_t ACours, const TypeDomaine& ASemaines);
  // The label that tells why the course differs from the normal timetable over the weeks:
  // the label the school attached to the course for the first week, else the standard label
  // of its status or cancellation, in the variant of the timetable's kind. Empty when none.
  bool LibelleStatutCours(uint32_t ACours, const TypeDomaine& ASemaines, std::string& ALibelle,
                          TypeHttpRessource AGenre);
  // An absence of the teacher overlaps the course's occurrence in the week.
  bool EstProfesseurAbsentAuCours(uint32_t AProfesseur, uint32_t ACours, int32_t ASemaine);
  // The subject of the course as the resource sees it over the weeks.
  uint32_t MatiereDuCoursPourRessource(uint32_t ACours, uint32_t ARessource,
                                       const TypeDomaine& ASemaines, TypeHttpRessource AGenre);
  // The resources of the course as the resource sees them over the weeks.
  void RessourcesDuCoursPourRessource(uint32_t ACours, uint32_t ARessource,
                                      TypeEnsemblesRessources& ARessources,
                                      const TypeDomaine& ASemaines, TypeHttpRessource AGenre);
  // Memos are shown: pupils' and parents' spaces when published, staff spaces always.
  bool AvecMemo(TParametresHttpConsultation& AParametres);
  // GAEV and co-teaching marks: staff spaces, on the timetable and home tabs.
  bool AvecInfosGestionCours(TParametresHttpConsultation& AParametres);
  // The homework-book members of a course element for the first week of the set.
  void AjouterCahierDeTextesDuCours(TParametresHttpConsultation& AParametres,
                                    boost::json::object& AElement, bool AAvecProgression,
                                    bool AAvecChargeTAF, const TypeDomaine& ASemaines,
                                    uint32_t ACours);
  // The lists of the resources of a course in one week: "ListeProfesseurs" (names in the
  // given layout), "ListeGroupes", "ListeClasses", "ListeParties" and "ListeSalles".
  void RemplirRessourcesDuCours(TParametresHttpConsultation& AParametres,
                                boost::json::object& AReponse, uint8_t ALayoutNom,
                                bool AAvecReservation, int32_t ASemaine, uint32_t ACours);
  ~TUtilitaireHttpEmploiDuTemps() override;

  // "Domaine": the weeks of the year in which the resource (the member in the pupils' and
  // companies' spaces, else the "Ressource" element) really has at least one course,
  // counting the courses of the year's last day.
  void RemplirDomainePresence(TParametresHttpConsultation& AParametres, bool AAvecJoursStage);
  // The same for a resource the request has already chosen.
  void RemplirDomainePresenceDe(TParametresHttpConsultation& AParametres, uint32_t ARessource,
                                TypeHttpRessource AGenre, bool AAvecJoursStage);

  // For each week between the two year places, the resource's displayable courses whose
  // occurrence lies within the places and passes the filter.
  TypeCoursParSemaines CoursDeRessourceParSemaine(uint32_t ARessource, TypeHttpRessource AGenre,
                                                  const TypeFiltreCours& AFiltre,
                                                  uint32_t APremierePlace, uint32_t ADernierePlace);
  bool EstCoursAffichable(uint32_t ACours, int32_t ASemaine, const TypeFiltreCours& AFiltre);
  // Every week from the week of the first place to the week of the last.
  void DomaineDePlaces(uint32_t APremierePlace, uint32_t ADernierePlace,
                       TypeDomaine& ADomaine) const;
  // The course's weeks less those in which it is substituted.
  TypeDomaine DomaineCoursHorsSubstitutions(uint32_t ACours);
  // The weeks of ADomaine in which the course does not take place: cancelled for any cause,
  // or on a bank holiday.
  TypeDomaine DomaineSemainesSansCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // Raises EExceptionConsultationHttp with the message when the condition is false.
  static void Verifier(bool ACondition, const std::string& AMessage);

 private:
  struct TRequetes;

  // Whether the resource named is the one the page shows the user (the calendar link's rule).
  bool RessourceMontree(TParametresHttpConsultation& AParametres, uint32_t ANumero,
                        TypeHttpRessource AGenre);
  // The resource a timetable request shows, by space and tab.
  void RessourceDeLaRequete(TParametresHttpConsultation& AParametres, uint32_t& ARessource,
                            TypeHttpRessource& AGenre);
  void AjouterListeCours(TParametresHttpConsultation& AParametres,
                         const TypeCoursParSemaines& ACours, TypeHttpRessource AGenre,
                         uint32_t ARessource);
  void AjouterCoursProfesseur(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                              uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines);
  void AjouterCoursEleve(TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                         uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines);
  void AjouterCoursClasseOuGroupe(TParametresHttpConsultation& AParametres,
                                  boost::json::array& AListe, uint32_t ACours,
                                  TypeHttpRessource AGenre, uint32_t ARessource,
                                  const TypeDomaine& ASemaines);
  // On the course's homework-book entry: how many lessons, homework items and contents it
  // holds, and "Affecte", whether the progression element the page asks about (parameters
  // "DossierProgression" and "ElementProgression") was copied into the entry.
  void AjouterInfosProgression(TParametresHttpConsultation& AParametres,
                               boost::json::object& AEntree, uint32_t ACahier);
  // "C": the entry's lesson contents, each with "CProg", the progression content it was
  // copied from, when there is one.
  void AjouterContenusProgression(boost::json::object& AEntree, uint32_t ACahier);
  // The course is one that replaces, cancels or adds and no course-substitution row names it
  // as the substitute.
  bool EstCoursSansSubstitution(uint32_t ACours);
  // The use of a course the tab implies: 2 for the homework-book tabs, 1 for entering
  // absences, 0 otherwise.
  static uint8_t GenreUtilisationCours(int32_t AOnglet);
  // The levels of the classes the course reaches over the weeks.
  bool CoursAuNiveau(uint32_t ACours, uint32_t ANiveau, const TypeDomaine& ASemaines);
  // The teacher's name in the layout (a TypeModeNomEtPrenom value).
  std::string NomProfesseur(uint32_t AProfesseur, int32_t AMode);
  // The rank of the course in the course table's sort order (1 for the first).
  int32_t RangCours(uint32_t ACours);
  // "JoursStage": the days, counted from the first Monday of the year, on which the pupil is
  // on an internship.
  void AjouterJoursStage(TParametresHttpConsultation& AParametres, uint32_t AEleve);

  TUtilitaireHttpCahierDeTextes& FCahierDeTextes;
  TUtilitaireDivers& FDivers;
  TUtilitaireHttpDroits& FDroits;
  TGUID FCleCalendrier;
  const THorlogeSessions& FHorloge;
  std::unique_ptr<TRequetes> FRequetes;
};

}  // namespace calvane
