#pragma once

// The working constraints of a timetable resource in one summary, whatever
// its kind: what the constraint engine reads for teachers, classes, class
// parts, groups and rooms alike.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TXiClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypeContraintesRessource {
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NombreDOccurences = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;

  friend bool operator==(const TypeContraintesRessource&,
                         const TypeContraintesRessource&) = default;
};

class TRequetesContraintes : public TRequetesXi {
  CALVANE_CLASSE(TRequetesContraintes, TRequetesXi)

 public:
  // Keeps the tables for its whole life.
  TRequetesContraintes(TXiProfesseur& AProfesseurs, TXiSalle& ASalles, TXiGroupe& AGroupes,
                       TXiPartieDeClasse& AParties, TXiContraintesClasse& AContraintesClasse,
                       TXiClasse& AClasses, TXiContraintesProfesseur& AContraintesProfesseur)
      : FProfesseurs(AProfesseurs),
        FSalles(ASalles),
        FGroupes(AGroupes),
        FParties(AParties),
        FContraintesClasse(AContraintesClasse),
        FClasses(AClasses),
        FContraintesProfesseur(AContraintesProfesseur) {}

  // A resource that does not exist leaves the summary zeroed. A class part
  // carries its class's constraints, under the kind Classe and its own number.
  void ContraintesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                              TypeContraintesRessource& AContraintes);

  uint32_t JoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t DemiJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t JoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t NombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t JoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t NombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, uint32_t ANumero);
  TypeJoursSemaine JoursConcernesDemiPension(TypeGenreRessource AGenre, uint32_t ANumero);

 private:
  void ContraintesDeClasse(uint32_t AClasse, TypeContraintesRessource& AContraintes);

  TXiProfesseur& FProfesseurs;
  TXiSalle& FSalles;
  TXiGroupe& FGroupes;
  TXiPartieDeClasse& FParties;
  TXiContraintesClasse& FContraintesClasse;
  TXiClasse& FClasses;
  TXiContraintesProfesseur& FContraintesProfesseur;
};

}  // namespace calvane
