#pragma once

#include "schooldata/notes/Note.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// What one exam discipline adds to the sheet's totals, from its rounded average.
struct TypePointsDisciplineBrevet {
  TypeLongNote Points = 0;
  TypeLongNote Base = 0;
  bool AvecBonus = false;
  TypeNote Bonus = 0;
};

// "PageFicheBrevet": one pupil's exam sheet: each discipline of his exam with his average, its
// points and his appraisal, the points' total and base, the head's opinion and his regional
// language evaluation and, when the class publishes competences, his common-core level. Families
// and pupils read only their own pupil's sheet, once the class publishes it. No state; main thread
// only.
class TRequeteHttpFicheBrevet : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpFicheBrevet, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // A compulsory discipline counts its average and its base (but for the absent, exempted and
  // not graded codes); an optional one only what lies above the pass mark; a discipline not
  // counted adds nothing, though it keeps its bonus.
  static TypePointsDisciplineBrevet PointsDiscipline(TypeNote AMoyenne, TypeNote ACoefficient,
                                                     bool AFacultatif, bool ANonCalculee,
                                                     TypeNote AMaximum, TypeNote APassage);

 private:
  bool EleveAccessible(uint32_t AEleve, const TParametresHttpConsultation& AParametres) const;
  // The common core's third stage: the pupil's level and his result in each pillar.
  void AjouterSocle(TParametresHttpConsultation& AParametres, uint32_t AEleve) const;
};

}  // namespace calvane
