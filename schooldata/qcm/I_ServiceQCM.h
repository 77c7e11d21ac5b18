#pragma once

// What the server asks of the quiz service of the data server: deleting
// quizzes, replacing a quiz's content file and rewriting its row.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "schooldata/notation/TableMrv_QCM.h"

namespace calvane {

struct IServiceQCM : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F3A2AD6B-1546-4DD8-90A2-23ED3EAC80F1}");
  virtual void Supprimer(uint32_t ANumeroQCM) = 0;
  // Deletes the quizzes together, going on after one that is refused.
  virtual void SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs) = 0;
  // Replaces the content file of the quiz by these bytes.
  virtual void ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                           const std::vector<uint8_t>& AContenu) = 0;
  // Rewrites the quiz row; AQCM comes back as the service stored it.
  virtual void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) = 0;
};

}  // namespace calvane
