#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// Writes the internships a report card lists. Main thread only; reads the loaded base.
class TUtilitaireHttpBulletin : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpBulletin, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // "ListeStages" with a "Stage" per internship of the pupil in the grading period, labelled
  // "Stage" or by its subject, followed by its company; with its tutors and referent teachers
  // and their appraisals when asked. Nothing at all when no flag is set.
  void AjouterListeStages(const TNoeudXml& AParent, uint32_t AEleve, bool AAvecMaitresDeStage,
                          bool AAvecProfesseursReferents, bool AAvecEntreprise, bool AAvecSujet,
                          uint32_t APeriode) const;
};

// Declares the texts of the report-card elements.
void EnregistrerUtilitaireHttpBulletin();

}  // namespace calvane
