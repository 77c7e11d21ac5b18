#pragma once

// Why a substitute could not be placed: the obstacles found and the courses in the way.
// Course numbers are local to a base, so across a link the courses in the way travel as
// their Idents and are read back as the numbers of the reading base's course table.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Type_ObstaclesSuperposition.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

class TBaseXi;

class EErreurPoseSubstitut : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)

 public:
  EErreurPoseSubstitutGeneral() = default;
  // The message tells the obstacles; the base's course table translates the numbers.
  EErreurPoseSubstitutGeneral(TBaseXi& ABase, TypeObstaclesSuperposition AConditionsBloquantes,
                              std::vector<uint32_t> ACoursGenants);

  TypeObstaclesSuperposition ConditionsBloquantes;
  std::vector<uint32_t> CoursGenants;
  TXiCours* TableCours() const { return FTableCOurs; }

  // The table's stored name, the obstacles' four bytes, the count, then each Ident.
  void Serialiser(IFormatter& AFormateur) override;
  // Needs the reading base as the formatter's context; the table named must be its course
  // table, and the count must fit in the bytes left.
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TXiCours* FTableCOurs = nullptr;
};

class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)

 public:
  EErreurPoseSubstitutFairePlace() = default;
  EErreurPoseSubstitutFairePlace(TBaseXi& ABase, TypeObstaclesSuperposition AConditionsBloquantes,
                                 const TypePlaceEtDuree& AEmplacement,
                                 std::vector<uint32_t> ACoursGenants)
      : EErreurPoseSubstitutGeneral(ABase, AConditionsBloquantes, std::move(ACoursGenants)),
        Emplacement(AEmplacement) {}

  // Where room was to be made.
  TypePlaceEtDuree Emplacement;

  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;
};

class EErreurPoseSubstitutHorsDomaineCours : public EErreurPoseSubstitut {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut)

 public:
  using EErreurPoseSubstitut::EErreurPoseSubstitut;
};

class EErreurPoseSubstitutSansRessource : public EErreurPoseSubstitut {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut)

 public:
  using EErreurPoseSubstitut::EErreurPoseSubstitut;
};

class EErreurDeplacerSolidairementPoseSubstituts : public EErreurPoseSubstitutGeneral {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts,
                                 EErreurPoseSubstitutGeneral)

 public:
  using EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral;
};

class EDomaineVerrouilleSubstitut : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EDomaineVerrouilleSubstitut, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// The message of a placing failure for these obstacles.
std::string MessageErreurPoseSubstitut(TypeObstaclesSuperposition AConditionsBloquantes);

// Declares the classes of this unit so that a peer's exception of these classes is
// re-created. Called once at start-up.
void EnregistrerClassesErreursPoseSubstitut();

}  // namespace calvane
