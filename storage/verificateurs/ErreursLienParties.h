#pragma once

// The refusals of the links between class parts, raised by the teaching
// structure services and rebuilt where they arrive. Rows travel as their
// table's class name and Ident, so that the receiving copy of the base names
// its own rows: a row it does not hold becomes number 0.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"

namespace calvane {

class TBaseXiMrv;
class TXiClientServeur_;

class EErreurLienParties : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurLienParties, EExceptionSerialisable)

 public:
  EErreurLienParties() = default;
  // The message is AMessage followed by " (part 1 et part 2)".
  EErreurLienParties(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                     const std::string& AMessage);

  TXiClientServeur_* TablePartie() const { return FTablePartie; }
  uint32_t Partie1() const { return FPartie1; }
  uint32_t Partie2() const { return FPartie2; }

  // After the message: the part table's name, then the Idents of both parts.
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 protected:
  TXiClientServeur_* FTablePartie = nullptr;
  uint32_t FPartie1 = 0;
  uint32_t FPartie2 = 0;
};

// Parts with groups in common, and those groups.
class EErreurLienPartiesGroupeCommun : public EErreurLienParties {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurLienPartiesGroupeCommun, EErreurLienParties)

 public:
  EErreurLienPartiesGroupeCommun() = default;
  EErreurLienPartiesGroupeCommun(TBaseXiMrv& ABase, uint32_t ANumeroPartie1,
                                 uint32_t ANumeroPartie2, std::vector<uint32_t> AGroupes);

  TXiClientServeur_* TableGroupe() const { return FTableGroupe; }
  const std::vector<uint32_t>& GroupesGenants() const { return FGroupesGenants; }

  // Then the group table's name, the count of groups and their Idents.
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TXiClientServeur_* FTableGroupe = nullptr;
  std::vector<uint32_t> FGroupesGenants;
};

// Parts whose courses prevent the link, and those courses.
class EErreurLienPartiesCours : public EErreurLienParties {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurLienPartiesCours, EErreurLienParties)

 public:
  EErreurLienPartiesCours() = default;
  EErreurLienPartiesCours(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                          std::vector<uint32_t> ACours, const std::string& AMessage);

  TXiClientServeur_* TableCours() const { return FTableCours; }
  const std::vector<uint32_t>& CoursGenants() const { return FCoursGenants; }

  // Then the course table's name, the count of courses and their Idents.
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TXiClientServeur_* FTableCours = nullptr;
  std::vector<uint32_t> FCoursGenants;
};

// The members of the family with a fixed message over two parts.
#define CALVANE_ERREUR_LIEN_PARTIES(Nom, Parent)                              \
  class Nom : public Parent {                                                 \
    CALVANE_EXCEPTION_SERIALISABLE(Nom, Parent)                               \
                                                                              \
   public:                                                                    \
    Nom() = default;                                                          \
    Nom(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2); \
  };
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiespasMemeClasse, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiesGAEV, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurSuppressionLienPartiesGAEV, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiesObligatoireSansGAEV, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiesInexistants, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiesAsymetrique, EErreurLienParties)
CALVANE_ERREUR_LIEN_PARTIES(EErreurLienPartiesTropLiens, EErreurLienParties)
#undef CALVANE_ERREUR_LIEN_PARTIES

// The members over the courses in the way, with a fixed message.
#define CALVANE_ERREUR_LIEN_PARTIES_COURS(Nom)                               \
  class Nom : public EErreurLienPartiesCours {                               \
    CALVANE_EXCEPTION_SERIALISABLE(Nom, EErreurLienPartiesCours)             \
                                                                             \
   public:                                                                   \
    Nom() = default;                                                         \
    Nom(TBaseXiMrv& ABase, uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, \
        std::vector<uint32_t> ACours);                                       \
  };
CALVANE_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxCommuns)
CALVANE_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursNormauxSimultanes)
CALVANE_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsCommuns)
CALVANE_ERREUR_LIEN_PARTIES_COURS(EErreurLienPartiesCoursSubstitutsSimultanes)
#undef CALVANE_ERREUR_LIEN_PARTIES_COURS

// A part linked with itself: the part stands as both.
class EErreurLienPartiesMemePartie : public EErreurLienParties {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurLienPartiesMemePartie, EErreurLienParties)

 public:
  EErreurLienPartiesMemePartie() = default;
  EErreurLienPartiesMemePartie(TBaseXiMrv& ABase, uint32_t ANumeroPartie);
};

// The default links of a part could not be restored: the second part is 0.
class EErreurLienDefautPartie : public EErreurLienParties {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurLienDefautPartie, EErreurLienParties)

 public:
  EErreurLienDefautPartie() = default;
  EErreurLienDefautPartie(TBaseXiMrv& ABase, uint32_t ANumeroPartie);
};

// Declares the family to the serialisable exceptions, so that a refusal that
// comes back over a connection is rebuilt as its class. Called once at
// start-up, harmless again.
void EnregistrerErreursLienParties();

}  // namespace calvane
