#pragma once

#include <cstdint>
#include <string>

#include "schooldata/releves/TableMrv_Bulletin.h"
#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageBulletins": a pupil's report card for a period of his class's cycle or another grading
// period, driven by the class's report-card template of the period: the class, the display
// parameters, one line per service, the general appraisals, the signatory, the orientation
// wishes and decisions, the general line and the internships. Outside the teachers' space the card
// is made in the pupil's class in which he has a general average, and before its publication date
// only its message is answered. No reply for a missing period or one of all assessments or of the
// year. No state; main thread only.
class TRequeteHttpBulletins : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpBulletins, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The computer-skills attestation: for each level the class works on, in level order, the
  // pupil's acquisition there followed by the level's label in brackets.
  std::string TexteB2I(uint32_t AEleve, uint32_t AClasse) const;
  // "ListeOrientations": per orientation kind the template and the period show, an
  // "Orientation" under the kind's label with one "Intitule" per choice of the pupil of that
  // kind, up to the number the class's level allows, with the details the level allows.
  void AjouterOrientations(const TNoeudXml& AReponse, uint32_t AEleve, uint32_t AClasse,
                           uint32_t APeriode, const TypeBulletin& ABulletin) const;
  // "ListePaliers": a "Palier" per stage of the pupil's competence results (of the foreign
  // language only the one his exam takes), holding a "Pilier" per result whose pillar kind the
  // template shows, with its "Service" and, once acquired, its "Date".
  void AjouterPaliers(const TNoeudXml& AReponse, uint32_t AEleve,
                      const TypeBulletin& ABulletin) const;
};

}  // namespace calvane
