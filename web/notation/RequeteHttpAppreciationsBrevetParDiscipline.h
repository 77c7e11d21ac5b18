#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "PageAppreciationsBrevetParDiscipline": the pupils of a class whose exam holds a discipline,
// each with his exam, his average of the discipline and, where the teacher may enter it, his
// exam appraisal; then the class's mean. No state; main thread only.
class TRequeteHttpAppreciationsBrevetParDiscipline : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpAppreciationsBrevetParDiscipline, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
