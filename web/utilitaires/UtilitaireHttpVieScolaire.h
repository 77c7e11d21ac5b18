#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireHttpPage;

// The school-life events of a pupil as the web pages list them; each event element links to
// the pupil's school-life tab. Main thread only; the page helper outlives it.
class TUtilitaireHttpVieScolaire : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpVieScolaire, TConteneurHttp)

 public:
  TUtilitaireHttpVieScolaire(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                             const TUtilitaireHttpPage& APage)
      : TConteneurHttp(ABaseXi, AXmlDonnee), FPage(APage) {}

  // The event element "Absence" of that row and resource genre under the parent, its "page"
  // attribute last; null when the genre has no row builder.
  boost::json::object* AjouterElementEvenement(boost::json::object& AParent, uint32_t AEvenement,
                                               TypeHttpRessource AGenre, uint32_t AEleve) const;
  // "page": the school-life tab (display 1) of the pupil, opened on that kind of event. Nothing
  // for a missing pupil.
  void AjouterAttributPage(boost::json::object& AElement, uint32_t AEleve,
                           TypeHttpRessource AGenreAbsence) const;

 private:
  const TUtilitaireHttpPage& FPage;
};

}  // namespace calvane
