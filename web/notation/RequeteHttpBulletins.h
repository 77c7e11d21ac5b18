#pragma once

#include <cstdint>
#include <string>

#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageBulletins": a pupil's report card for a period of his class's cycle or another grading
// period, driven by the class's report-card template of the period: the class, the display
// parameters, one line per service, the general appraisals, the signatory, the general line
// and the internships. Outside the teachers' space the card is made in the pupil's class in
// which he has a general average, and before its publication date only its message is
// answered. No reply for a missing period or one of all assessments or of the year. No state;
// main thread only.
class TRequeteHttpBulletins : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpBulletins, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The computer-skills attestation: for each level the class works on, in level order, the
  // pupil's acquisition there followed by the level's label in brackets.
  std::string TexteB2I(uint32_t AEleve, uint32_t AClasse) const;
};

}  // namespace calvane
