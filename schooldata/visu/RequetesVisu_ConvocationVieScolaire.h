#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuAbsenceEleve;
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TXiConvocationVieScolaire;
class TXiConvocationVieScolaireEvenement;
class TXiLibelleHoraire;
class TXiObjetDossier;
class TXiObservation;
class TXiObservationIndividuEleve;

// What the base lends the school-life convocation formatter.
struct TSourcesVisuConvocationVieScolaire {
  TXiConvocationVieScolaire& Convocations;
  TXiConvocationVieScolaireEvenement& Evenements;
  TXiObservationIndividuEleve& ObservationsEleves;
  TXiObservation& Observations;
  const TRequetesVisuAbsenceEleve& VisuAbsences;
  const TRequetesVisuPersonnel& VisuPersonnels;
  const TRequetesVisuPunition& VisuPunitions;
  const TRequetesVisuRetard& VisuRetards;
  const TRequetesVisuEleve& VisuEleves;
  TXiObjetDossier& ObjetsDossier;
  TXiLibelleHoraire& LibellesHoraires;
};

// The texts of the convocations to the school-life office.
class TRequetesVisuConvocationVieScolaire : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuConvocationVieScolaire, TRequetesVisu)

 public:
  explicit TRequetesVisuConvocationVieScolaire(const TSourcesVisuConvocationVieScolaire& ASources)
      : FSources(ASources) {}

  // Each text is empty for a missing convocation.
  std::string DateConvocation(uint32_t ANumero) const;
  std::string CommentaireConvocation(uint32_t ANumero) const;
  // AAjout alone after an empty text, else the text, the separator and AAjout.
  static std::string JoindreAvecSeparateur(std::string_view ATexte, std::string_view AAjout,
                                           std::string_view ASeparateur);
  // The events the convocation is about, joined by " , ".
  std::string EvenementsConvocation(uint32_t ANumero) const;
  // Genre 0 the convocation sentence, 1 the unsettled-absence sentence, others empty.
  std::string TexteConvocation(int32_t AGenre, uint32_t ANumero) const;

 private:
  TSourcesVisuConvocationVieScolaire FSources;
};

void EnregistrerRequetesVisu_ConvocationVieScolaire();

}  // namespace calvane
