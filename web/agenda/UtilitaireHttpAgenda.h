#pragma once

#include <boost/json/array.hpp>
#include <cstdint>

#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;

// Writes the agenda events of the web spaces into JSON replies: who may see an event, and the
// element of an event with its dates, colour, audiences and attached files. Main thread only;
// reads the loaded base.
class TUtilitaireHttpAgenda : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpAgenda, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // True for the owner of the event or for a published event; false for a missing one. The
  // owner is the individual of the request (the member in the parents', pupils' and company
  // spaces, the user elsewhere) when he wrote the event as a teacher in the teachers' space or
  // as a staff member in the staff space.
  bool EstEvenementVisible(const TParametresHttpConsultation& AParametres, uint32_t AEvenement,
                           bool& AEstProprietaire) const;

  // Appends the element of a visible event to the array; with details, its owner flag, its
  // audiences, classes, groups and teachers. A class-council event is written only once the
  // council it stands for can be found, which this base does not record: it is left out.
  void AjouterEvenement(const TParametresHttpConsultation& AParametres, boost::json::array& AListe,
                        bool AAvecDetails, uint32_t AEvenement) const;
};

}  // namespace calvane
