#pragma once

// The texts about a staff member: the name in every layout and the function.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/AdresseIndividuVisu.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiFonctionPersonnel;
class TXiPersonnel;
struct TypePersonnel;

class TRequetesVisuPersonnel : public TRequetesVisu, public TAdresseIndividuVisu {
  CALVANE_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuPersonnel(TXiPersonnel& APersonnels, TXiFonctionPersonnel& AFonctions,
                         const TRequetesVisuCivilite& ACivilites,
                         const TSourcesAdresseVisu& AAdresses = {})
      : TAdresseIndividuVisu(AAdresses),
        FPersonnels(APersonnels),
        FFonctions(AFonctions),
        FCivilites(ACivilites) {}

  // Each text is empty for a number that designates no member.
  std::string Civilite(uint32_t ANumero) const override;
  std::string Nom(uint32_t ANumero, int32_t AMode) const override;
  std::string NomSelonMode(const TypePersonnel& APersonnel, int32_t AMode) const;
  std::string NomSimple(uint32_t ANumero) const;
  // The name of the member's function; empty without one.
  std::string Fonction(uint32_t ANumero) const;
  // The name, then " (" function ")" when the member has a function number,
  // even one that designates no row.
  std::string NomAvecFonction(uint32_t ANumero, int32_t AMode) const;
  // From the member's contact record: the mobile number in its form (0 as stored, 1 grouped,
  // 2 grouped after the prefix), the prefix of the mobile number and the e-mail address.
  std::string TelephonePortable(uint32_t ANumero, int32_t AForme) const;
  std::string IndicatifTelPortable(uint32_t ANumero) const;
  std::string Email(uint32_t ANumero) const;

 protected:
  uint32_t FicheDIndividu(uint32_t ANumero) const override;

 private:
  const TypePersonnel* Ligne(uint32_t ANumero) const;

  TXiPersonnel& FPersonnels;
  TXiFonctionPersonnel& FFonctions;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
