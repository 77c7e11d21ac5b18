#pragma once

#include <cstdint>

#include "sessions/securite/ControleSecurite.h"

namespace calvane {

class TBaseXi;

// The rows a teacher's write takes up again that must be his own.
enum class TypeSaisieAuteurProfesseur : uint8_t {
  // The documents a homework-book entry gives again ("ListeDocumentsJoints" elements with "N"):
  // documents he attached himself.
  DocumentsJoints,
  // A pupil's school-life file: a new one with his right to create files, one he names
  // ("Dossier") with his right to change files, and only a file he wrote.
  Dossier,
  // A detached homework-book entry attached to a lesson ("CahierDeTextes"): an entry still
  // detached whose detached lesson he teaches.
  RattachementCDT,
};

// In the teachers' space, refuses before anything is forwarded a write that takes up a row of
// another author's, or a row the base lacks, with what was refused in the message. The other
// spaces' writes are their write rights' concern. The repeat of a waiting write carries no entry
// and is not looked at.
class TControleSecuriteAuteurSaisie : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteAuteurSaisie, TControleSecurite)

 public:
  // ABaseXi outlives the control.
  TControleSecuriteAuteurSaisie(IBaseScolaireEspaces* ABase, TBaseXi& ABaseXi,
                                TypeSaisieAuteurProfesseur AGenre);
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TBaseXi& FBaseXi;
  TypeSaisieAuteurProfesseur FGenre;
};

}  // namespace calvane
