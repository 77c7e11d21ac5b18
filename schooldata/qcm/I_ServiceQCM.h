#pragma once

// What the server asks of the quiz service of the data server: creating,
// deleting quizzes, replacing a quiz's content file and rewriting its row.

#include <cstdint>
#include <string>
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
  // Creates a quiz of that row (its name, author, owner, subject, level,
  // settings and count of questions) with that content; the new quiz's
  // number, 0 when none came back.
  virtual uint32_t Creer(const TypeQCM& AQCM, const std::vector<uint8_t>& AContenu) = 0;
  // The same for a quiz installed from a publisher's file, whose name the
  // quiz remembers.
  virtual uint32_t CreerDepuisInstallation(const TypeQCM& AQCM,
                                           const std::vector<uint8_t>& AContenu,
                                           const std::string& ANomFichierInstall) = 0;
};

}  // namespace calvane
