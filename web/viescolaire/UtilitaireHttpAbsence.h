#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireDivers;

// The kinds ("G") of the school-life event elements of the replies; every event element is
// named "Absence".
enum TypeHttpRessourceEvenementVS : uint8_t {
  HttpRessource_Absence = 13,
  HttpRessource_Retard = 14,
  HttpRessource_Exclusion = 15,
  HttpRessource_Infirmerie = 21,
  HttpRessource_Punition = 41,
  HttpRessource_ObservationIndividuEleve = 46,
};

// Writes the school-life events of pupils into the XML replies of the roll-call and
// school-life requests. A missing row writes nothing. Main thread only; reads the loaded base.
class TUtilitaireHttpAbsence : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpAbsence, TConteneurHttp)

 public:
  TUtilitaireHttpAbsence(TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers, TXmlDonnee& AXmlDonnee)
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers) {}

  // The exclusion from a lesson of a punishment: its requested places and their times, its
  // file object as motive, circumstance and comment when given, and whether it is published.
  // Answers the element (null when the punishment does not exist).
  TNoeudXml AjouterExclusion(const TNoeudXml& AParent, uint32_t APunition) const;

  // Marks the event element of a cell locked ("A" = "1"); an editable cell gets nothing. Each
  // column marks its own element, never another event element of the pupil.
  static void MarquerVerrou(const TNoeudXml& AEvenement, bool AVerrouille);

 private:
  TUtilitaireDivers& FDivers;
};

}  // namespace calvane
