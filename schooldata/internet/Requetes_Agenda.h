#pragma once

// The events of the school agenda that reach a user over a period: by the kind of public of
// the user's space and, for teachers and staff, by their agenda rights. The event of a placed
// class council takes its day and hours from the council. Finders answer sorted sets unless
// they say otherwise; missing rows answer false, 0 or nothing. Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/internet/GenreInternetPublic.h"

namespace calvane {

class TRequetesAutorisation;
class TRequetesConseils;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TXiInternetEvenement;
class TXiInternetRelationEvenementPublic;
class TXiRelationPersonnelRessource;
enum TypeGenreIndividuAuteur : uint8_t;

struct TSourcesRequetesAgenda {
  TXiInternetEvenement& Evenements;
  TXiInternetRelationEvenementPublic& Publics;
  TXiRelationPersonnelRessource& PersonnelsRessources;
  TRequetesConseils& Conseils;
  TRequetesEleve& Eleves;
  TRequetesEquipePedagogique& Equipes;
  TRequetesAutorisation& Autorisations;
};

class TRequetesAgenda : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAgenda, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  explicit TRequetesAgenda(const TSourcesRequetesAgenda& ASources) : FSources(ASources) {}

  // The event stands for a council that is placed.
  bool EstEvenementDeConseilPlace(uint32_t AEvenement);
  // That council; 0 otherwise.
  uint32_t ConseilDEvenement(uint32_t AEvenement);
  // The days and hours of the event (its placed council's, else its own); all 0 for a missing
  // event. True when both days are known.
  bool DatesEvenement(uint32_t AEvenement, TDateTime& APremierJour, TDateTime& ADernierJour,
                      TDateTime& AHeureDebut, TDateTime& AHeureFin);
  // The event's days meet the period, bounds included; never for reversed or unknown days.
  bool EvenementDansPeriode(uint32_t AEvenement, TDateTime APremierJour, TDateTime ADernierJour);
  // In table order.
  std::vector<uint32_t> EvenementsDePeriode(TDateTime APremierJour, TDateTime ADernierJour);
  std::vector<uint32_t> EvenementsDAuteurDansPeriode(uint32_t ANumeroIndividu,
                                                     TypeGenreIndividuAuteur AGenreIndividu,
                                                     TDateTime APremierJour,
                                                     TDateTime ADernierJour);
  // The events addressed to the addressee; a class also gets the events of its councils.
  std::vector<uint32_t> EvenementsDePublic(uint32_t APublic, TypeGenreInternetPublic AGenre,
                                           TDateTime APremierJour, TDateTime ADernierJour);
  // The events of the pupil's classes and groups meant for AGenre, while he belonged to them.
  std::vector<uint32_t> EvenementsDEleve(uint32_t AEleve, TypeGenreInternetPublic AGenre,
                                         TDateTime APremierJour, TDateTime ADernierJour);
  // The events a user sees; AUtilisateur is the pupil in the families', pupils' and tutors'
  // spaces. AModeAcces chooses the teacher's rights: 4 the web space's, any other the
  // teacher mode's.
  std::vector<uint32_t> EvenementsDeRessource(uint32_t AUtilisateur, TypeGenreInternetPublic AGenre,
                                              TDateTime APremierJour, TDateTime ADernierJour,
                                              uint8_t AModeAcces);

 private:
  TSourcesRequetesAgenda FSources;
};

}  // namespace calvane
