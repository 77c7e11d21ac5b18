#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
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
  void AjouterAttributPage(TNoeudXml& AElement, uint32_t AEleve, uint8_t AGenreAbsence) const;

  // Under the parent: "Autorisations" (which kinds the school publishes to the caller's space)
  // then the followed member's events of the published kinds from the first date to the end of
  // the last day. Only absences and latenesses still waiting for a motive in the second mode.
  void AjouterEvenementsVieScolaire(const TParametresHttpConsultation& AParametres,
                                    const TNoeudXml& AParent, bool ASeulementAJustifier,
                                    TDateTime ADebut, TDateTime AFin) const;

  // Whether the school publishes any kind of school-life event to that space (observations
  // count for parents only).
  bool VieScolairePubliee(TypeGenreEspace AEspace) const;

  // One event element each; nothing for a missing row.
  void AjouterAbsence(const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                      uint32_t AAbsence) const;
  void AjouterRetard(const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                     uint32_t ARetard) const;
  // Exclusions from lessons too; unpublished punishments are not written.
  void AjouterPunition(const TNoeudXml& AParent, uint32_t APunition) const;
  void AjouterSanction(const TNoeudXml& AParent, uint32_t ASanction) const;
  void AjouterPassageInfirmerie(const TNoeudXml& AParent, uint32_t APassage) const;
  // One element per meal of the day the pupil missed.
  void AjouterAbsenceRepas(const TNoeudXml& AParent, uint32_t AAbsence) const;
  void AjouterAbsenceInternat(const TNoeudXml& AParent, uint32_t AAbsence) const;
  void AjouterObservation(const TNoeudXml& AParent, uint32_t AObservation) const;

 private:
  // The "page" text of the pupil's school-life tab; empty for a missing pupil.
  std::string TextePage(uint32_t AEleve, uint8_t AGenreAbsence) const;

  const TUtilitaireHttpPage& FPage;
};

}  // namespace calvane
