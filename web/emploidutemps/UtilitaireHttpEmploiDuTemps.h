#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/temps/TypeDomaine.h"
#include "sessions/dialogue/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
class TUtilitaireDivers;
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
  TUtilitaireHttpEmploiDuTemps(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                               TUtilitaireDivers& ADivers,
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
  ~TUtilitaireHttpEmploiDuTemps() override;

  // "Domaine": the weeks of the year in which the resource (the member in the pupils' and
  // companies' spaces, else the "Ressource" element) really has at least one course,
  // counting the courses of the year's last day.
  void RemplirDomainePresence(TParametresHttpConsultation& AParametres, bool AAvecJoursStage);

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

  // The resource a timetable request shows, by space and tab.
  void RessourceDeLaRequete(TParametresHttpConsultation& AParametres, uint32_t& ARessource,
                            TypeHttpRessource& AGenre);
  void AjouterListeCours(TParametresHttpConsultation& AParametres,
                         const TypeCoursParSemaines& ACours, TypeHttpRessource AGenre,
                         uint32_t ARessource);

  TUtilitaireDivers& FDivers;
  const THorlogeSessions& FHorloge;
  std::unique_ptr<TRequetes> FRequetes;
};

}  // namespace calvane
