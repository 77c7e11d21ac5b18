#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"

namespace calvane {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiEntreprise;
class TXiMaitreDeStage;
struct TypeCoordonnees;
struct TypeMaitreDeStage;

// A company seen as a person: its responsible internship tutor, at the
// company's address. Every text takes a company number and is empty for a
// missing company.
class TRequetesVisuResponsableEntreprise : public TRequetesXi,
                                           public virtual IRequetesVisuIndividu {
  CALVANE_CLASSE(TRequetesVisuResponsableEntreprise, TRequetesXi)
  CALVANE_INTERFACES(TRequetesXi, IRequetesVisuIndividu)

 public:
  TRequetesVisuResponsableEntreprise(TXiEntreprise& AEntreprises, TXiMaitreDeStage& AMaitres,
                                     const TRequetesVisuCoordonnees& ACoordonnees,
                                     const TRequetesVisuCivilite& ACivilites)
      : FEntreprises(AEntreprises),
        FMaitres(AMaitres),
        FCoordonnees(ACoordonnees),
        FCivilites(ACivilites) {}

  // Empty without a responsible tutor.
  std::string Civilite(uint32_t AEntreprise) const override;
  // The tutor's name in the layout (a TypeModeNomEtPrenom value), his first
  // names as the first name; empty without a responsible tutor.
  std::string Nom(uint32_t AEntreprise, int32_t AMode) const override;
  std::string Adresse1(uint32_t AEntreprise) const override;
  std::string Adresse2(uint32_t AEntreprise) const override;
  std::string Adresse3(uint32_t AEntreprise) const override;
  std::string Adresse4(uint32_t AEntreprise) const override;
  std::string CodePostal(uint32_t AEntreprise) const override;
  std::string Ville(uint32_t AEntreprise) const override;
  // A company is given no department.
  std::string Departement(uint32_t AEntreprise) const override;
  std::string Pays(uint32_t AEntreprise) const override;

 private:
  // The responsible tutor's row; null without one or for a missing company.
  const TypeMaitreDeStage* Responsable(uint32_t AEntreprise) const;
  uint32_t NumeroCoordonnees(uint32_t AEntreprise) const;
  std::string ChampCoordonnees(uint32_t AEntreprise, std::string TypeCoordonnees::*AChamp) const;

  TXiEntreprise& FEntreprises;
  TXiMaitreDeStage& FMaitres;
  const TRequetesVisuCoordonnees& FCoordonnees;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
