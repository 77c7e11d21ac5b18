#pragma once

// The texts about a guardian: name in every layout, address and contacts.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"

namespace calvane {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiCoordonnees;
class TXiResponsable;
struct TypeCoordonnees;
struct TypeResponsable;

// Every text takes a guardian number and is empty for a missing guardian.
class TRequetesVisuResponsable : public TRequetesVisu, public virtual IRequetesVisuIndividu {
  CALVANE_CLASSE(TRequetesVisuResponsable, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuResponsable(TXiResponsable& AResponsables, TXiCoordonnees& AFiches,
                           const TRequetesVisuCoordonnees& ACoordonnees,
                           const TRequetesVisuCivilite& ACivilites)
      : FResponsables(AResponsables),
        FFiches(AFiches),
        FCoordonnees(ACoordonnees),
        FCivilites(ACivilites) {}

  std::string Civilite(uint32_t AResponsable) const override;
  // The layout (a TypeModeNomEtPrenom value) over the name and the whole
  // first-names field.
  std::string NomSelonMode(const TypeResponsable& AResponsable, int32_t AMode) const;
  std::string Nom(uint32_t AResponsable, int32_t AMode) const override;
  // The fields of the guardian's contact record, as stored; empty without one.
  std::string Adresse1(uint32_t AResponsable) const override;
  std::string Adresse2(uint32_t AResponsable) const override;
  std::string Adresse3(uint32_t AResponsable) const override;
  std::string Adresse4(uint32_t AResponsable) const override;
  std::string CodePostal(uint32_t AResponsable) const override;
  std::string Ville(uint32_t AResponsable) const override;
  std::string Departement(uint32_t AResponsable) const override;
  std::string Pays(uint32_t AResponsable) const override;
  // Form 0, 1 or 2 of the contact-details formatter.
  std::string TelephonePortable(uint32_t AResponsable, int32_t AForme) const;
  std::string Email(uint32_t AResponsable) const;

 private:
  const TypeResponsable* Ligne(uint32_t AResponsable) const;
  uint32_t NumeroCoordonnees(uint32_t AResponsable) const;
  std::string ChampCoordonnees(uint32_t AResponsable, std::string TypeCoordonnees::*AChamp) const;

  TXiResponsable& FResponsables;
  TXiCoordonnees& FFiches;
  const TRequetesVisuCoordonnees& FCoordonnees;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
