#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;

// Writes the school's published news items into the XML replies of the web spaces, with the
// family's answer to a questionnaire in the parents' space. Main thread only; reads the loaded
// base.
class TUtilitaireHttpActualite : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpActualite, TConteneurHttp)

 public:
  TUtilitaireHttpActualite(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                           const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FHorloge(AHorloge) {}

  // The "Actualite" element of a news item published today in a published category. A
  // questionnaire is shown in the parents' space only. An item the reader has already read
  // (for a family, answered) is left out unless all items are asked for.
  void AjouterActualite(const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                        bool ATous, uint32_t AActualite) const;

  // Whether the reader has read the item: for a family (the reader is then the pupil), whether
  // it answered it; for any other audience, the read mark of the item's addressing to that reader.
  bool EstActualiteLue(uint32_t AActualite, uint32_t ALecteur,
                       TypeGenreInternetPublic APublic) const;

 private:
  void AjouterReponseParent(const TNoeudXml& AReponse, uint32_t AActualite, uint32_t AEleve) const;

  const THorlogeSessions& FHorloge;
};

// Declares the texts of the news elements.
void EnregistrerUtilitaireHttpActualite();

}  // namespace calvane
