#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TRequetesElementDossier;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuCommunication;
class TRequetesVisuConvocationVieScolaire;
class TRequetesVisuDispense;
class TRequetesVisuPunition;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TXiCommunication;
class TXiDispense;
class TXiElementDossier;
class TXiPunition;
struct TypeElementDossier;

// What the base lends the file-element formatter.
struct TSourcesVisuElementDossier {
  const TRequetesVisuAbsenceEleve& VisuAbsences;
  const TRequetesVisuCommunication& VisuCommunications;
  const TRequetesVisuConvocationVieScolaire& VisuConvocations;
  const TRequetesVisuPunition& VisuPunitions;
  const TRequetesVisuRetard& VisuRetards;
  const TRequetesVisuSanction& VisuSanctions;
  const TRequetesVisuDispense& VisuDispenses;
  TRequetesElementDossier& RequetesElements;
  TXiCommunication& Communications;
  TXiDispense& Dispenses;
  TXiElementDossier& Elements;
  TXiPunition& Punitions;
};

// The texts and colour of the elements of a pupil's school-life file, and counts by kind.
class TRequetesVisuElementDossier : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuElementDossier, TRequetesVisu)

 public:
  explicit TRequetesVisuElementDossier(const TSourcesVisuElementDossier& ASources)
      : FSources(ASources) {}

  // A communication element whose medium is not a sending one.
  bool EstCorrespondanceRecue(uint32_t AElement) const;
  // The colour of the element's kind; white for a missing element.
  TColor CouleurElement(uint32_t AElement) const;
  // Each text is empty for a missing element and for the kinds it does not concern.
  std::string CommentaireElement(uint32_t AElement) const;
  std::string DateElement(uint32_t AElement) const;
  std::string AbreviationElement(uint32_t AElement) const;
  std::string InterlocuteurElement(uint32_t AElement) const;
  std::string DetailElement(uint32_t AElement) const;
  std::string LibelleElement(uint32_t AElement) const;
  // The count and its word (plural above 1); empty for the kinds without word.
  static std::string LibelleNombre(uint8_t AGenre, int32_t ANombre);
  std::string LibelleNombrePourEleve(uint8_t AGenre, uint32_t AEleve) const;
  // The label of a kind; empty for the kinds without one.
  static std::string LibelleGenre(uint8_t AGenre);

 private:
  const TypeElementDossier* Ligne(uint32_t AElement) const;

  TSourcesVisuElementDossier FSources;
};

void EnregistrerRequetesVisu_ElementDossier();

}  // namespace calvane
