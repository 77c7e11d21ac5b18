#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"

namespace calvane {

class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
struct TypeMaitreDeStage;

// What the base lends the internship-tutor formatter.
struct TSourcesVisuMaitreDeStage {
  TXiMaitreDeStage& Maitres;
  const TRequetesVisuEntreprise& VisuEntreprises;
  const TRequetesVisuCoordonnees& VisuCoordonnees;
  const TRequetesVisuCivilite& VisuCivilites;
  const TRequetesVisuAuthentifiantMaitreDeStage& VisuAuthentifiants;
  TXiFonctionEntreprise& Fonctions;
};

// The texts about an internship tutor: his name, his company's address and his own telephone
// numbers and e-mail address.
class TRequetesVisuMaitreDeStage : public TRequetesVisu, public virtual IRequetesVisuIndividu {
  CALVANE_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  explicit TRequetesVisuMaitreDeStage(const TSourcesVisuMaitreDeStage& ASources)
      : FSources(ASources) {}

  // Each text is empty for a missing tutor.
  std::string Civilite(uint32_t ANumero) const override;
  std::string Nom(uint32_t ANumero, int32_t AMode) const override;
  std::string NomSelonMode(const TypeMaitreDeStage& AMaitre, int32_t AMode) const;
  // A tutor's address is his company's; he has no department.
  std::string Adresse1(uint32_t ANumero) const override;
  std::string Adresse2(uint32_t ANumero) const override;
  std::string Adresse3(uint32_t ANumero) const override;
  std::string Adresse4(uint32_t ANumero) const override;
  std::string CodePostal(uint32_t ANumero) const override;
  std::string Ville(uint32_t ANumero) const override;
  std::string Departement(uint32_t ANumero) const override;
  std::string Pays(uint32_t ANumero) const override;
  // From the tutor's own contact record; grouped by two digits when AGroupe.
  std::string TelephoneFixe(uint32_t ANumero, bool AGroupe) const;
  std::string AutreTelephone(uint32_t ANumero, bool AGroupe) const;
  std::string IndicatifTelPortable(uint32_t ANumero) const;
  // Never with its prefix.
  std::string TelephonePortable(uint32_t ANumero, bool AGroupe) const;
  std::string Email(uint32_t ANumero) const;

 private:
  const TypeMaitreDeStage* Ligne(uint32_t ANumero) const;
  uint32_t Entreprise(uint32_t ANumero) const;
  uint32_t Fiche(uint32_t ANumero) const;

  TSourcesVisuMaitreDeStage FSources;
};

}  // namespace calvane
