#pragma once

// The kinds of school-life observations: two fixed ones (book defects,
// observations for the parents) and the school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationObservation : uint8_t {
  OCO_Utilisateur,
  OCO_Pre_DefautDeCarnet,
  OCO_Pre_ObservationParents
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet,
                    OCO_Pre_ObservationParents)

enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
BOOST_DESCRIBE_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)

struct TypeObservation {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeOrigineCreationObservation OrigineCreation = OCO_Utilisateur;
  TypeGenreObservationVS GenreObservation = OVS_Autres;
};
BOOST_DESCRIBE_STRUCT(TypeObservation, (), (Ident, Libelle, OrigineCreation, GenreObservation))

class TXiObservation : public TXiMrv<TypeObservation> {
  CALVANE_CLASSE(TXiObservation, TXiMrv<TypeObservation>)

 public:
  TXiObservation();

  // The fixed observation of that origin; 0 for a user origin or when none.
  uint32_t ObservationDOrigine(TypeOrigineCreationObservation AOrigine);

  const std::set<uint32_t>& ObservationsPredefinies() const { return FPredefinies; }
  void AjouterObservationPredefinie(uint32_t ANumero) {
    if (ANumero != 0) FPredefinies.insert(ANumero);
  }
  bool EstObservationPredefinie(uint32_t ANumero) const { return FPredefinies.contains(ANumero); }
  // A locked kind can be neither changed nor deleted.
  void Verrouiller(uint32_t ANumero) { AjouterObservationPredefinie(ANumero); }
  bool EstModifiable(uint32_t ANumero) const { return !EstObservationPredefinie(ANumero); }
  bool EstSupprimable(uint32_t ANumero) const { return !EstObservationPredefinie(ANumero); }

  uint32_t ObservationDefautDeCarnet() { return ObservationDOrigine(OCO_Pre_DefautDeCarnet); }
  uint32_t ObservationPourLesParents() { return ObservationDOrigine(OCO_Pre_ObservationParents); }
  bool EstDefautDeCarnet(uint32_t ANumero) {
    return ANumero != 0 && ANumero == ObservationDefautDeCarnet();
  }
  // By label.
  std::vector<uint32_t> ObservationsDeGenre(TypeGenreObservationVS AGenre);
  // OVS_Autres and an empty label for a missing kind.
  TypeGenreObservationVS GenreObservation(uint32_t ANumero) const;
  std::string Libelle(uint32_t ANumero) const;
  void Vider() override {
    TXiMrv::Vider();
    FPredefinies.clear();
  }

 private:
  int32_t PredicatOrigine(const TypeObservation& AObservation) const;

  TIndex* FIndexOrigine;
  TIndex* FIndexGenreLibelle;
  std::set<uint32_t> FPredefinies;
};

}  // namespace calvane
