#pragma once

// The address texts of a person formatter: the lines and postcode of the person's contact
// record, and its town, department and country as the contact-details formatter writes them.

#include <cstdint>
#include <string>

#include "schooldata/visu/I_RequetesVisuIndividu.h"

namespace calvane {

class TRequetesVisuCoordonnees;
class TXiCoordonnees;
struct TypeCoordonnees;

// What a person formatter reads the addresses from; without it the texts are empty.
struct TSourcesAdresseVisu {
  TXiCoordonnees* Fiches = nullptr;
  const TRequetesVisuCoordonnees* Coordonnees = nullptr;
};

// Mixed into the person formatters, which tell the contact record of a person and give the
// civility and the name of the person interface.
class TAdresseIndividuVisu : public virtual IRequetesVisuIndividu {
 public:
  explicit TAdresseIndividuVisu(const TSourcesAdresseVisu& ASources) : FAdresses(ASources) {}
  virtual ~TAdresseIndividuVisu() = default;
  TAdresseIndividuVisu(const TAdresseIndividuVisu&) = delete;
  TAdresseIndividuVisu& operator=(const TAdresseIndividuVisu&) = delete;

  // Each text is empty for a missing person or a person without contact record.
  std::string Adresse1(uint32_t AIndividu) const override;
  std::string Adresse2(uint32_t AIndividu) const override;
  std::string Adresse3(uint32_t AIndividu) const override;
  std::string Adresse4(uint32_t AIndividu) const override;
  std::string CodePostal(uint32_t AIndividu) const override;
  std::string Ville(uint32_t AIndividu) const override;
  std::string Departement(uint32_t AIndividu) const override;
  std::string Pays(uint32_t AIndividu) const override;

 protected:
  // The person's contact record; 0 for a missing person.
  virtual uint32_t FicheDIndividu(uint32_t AIndividu) const = 0;
  const TRequetesVisuCoordonnees* VisuCoordonnees() const { return FAdresses.Coordonnees; }

 private:
  std::string Champ(uint32_t AIndividu, std::string TypeCoordonnees::*AChamp) const;

  TSourcesAdresseVisu FAdresses;
};

}  // namespace calvane
