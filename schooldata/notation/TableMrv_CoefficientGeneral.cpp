/*
 * Keeps the subject coefficients and finds them by any of five numbers: subject, simulation,
 * coefficient set, class and period. All five together form the unique key; the other indexes put
 * a different field first so that each list search can match on a prefix. Searches pass a blank
 * row with only the wanted fields filled and get back row numbers, 0 meaning none for the
 * single-row ones.
 */
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCoefficientGeneral::TXiCoefficientGeneral(TXiMatiere& AMatieres, TXiSimulation& ASimulations,
                                             TXiJeuCoefficient& AJeux, TXiClasse& AClasses,
                                             TXiPeriodeNotation& APeriodes)
    : FMatieres(AMatieres),
      FSimulations(ASimulations),
      FJeux(AJeux),
      FClasses(AClasses),
      FPeriodes(APeriodes) {
  FIndexCle = CreerIndex(true, {"NumeroMatiere", "NumeroSimulation", "NumeroJeuCoefficient",
                                "NumeroClasse", "NumeroPeriodeNotation"});
  // This index and the next hold the same two fields in opposite order: the first serves searches
  // that start from the subject, the second those that start from the simulation.
  FIndexMatiereSimulation = CreerIndex(false, {"NumeroMatiere", "NumeroSimulation"});
  FIndexSimulationMatiere = CreerIndex(false, {"NumeroSimulation", "NumeroMatiere"});
  FIndexMatiereClasse = CreerIndex(false, {"NumeroMatiere", "NumeroClasse", "NumeroJeuCoefficient",
                                           "NumeroSimulation", "NumeroPeriodeNotation"});
  FIndexClasseMatiere = CreerIndex(
      false, {"NumeroClasse", "NumeroMatiere", "NumeroJeuCoefficient", "NumeroSimulation"});
  FIndexJeuMatiere = CreerIndex(false, {"NumeroJeuCoefficient", "NumeroMatiere"});
  FIndexPeriodeClasse = CreerIndex(false, {"NumeroPeriodeNotation", "NumeroClasse"});
}

void TXiCoefficientGeneral::InitialiserNouvelArticle(TypeCoefficientGeneral& ACoefficient) const {
  // The whole row is reset first, so nothing of the caller's earlier content survives, its Ident
  // included.
  ACoefficient = TypeCoefficientGeneral{};
  // The structure's own default is 0, which would give the row no weight; 256 is 1.00 in the grade
  // encoding, as 512 would be 2.00.
  ACoefficient.Coefficient = 256;
}

uint32_t TXiCoefficientGeneral::ChercherCoefficient(uint32_t AMatiere, uint32_t ASimulation,
                                                    uint32_t AJeu, uint32_t AClasse,
                                                    uint32_t APeriode) {
  TypeCoefficientGeneral cle;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroSimulation = ASimulation;
  cle.NumeroJeuCoefficient = AJeu;
  cle.NumeroClasse = AClasse;
  cle.NumeroPeriodeNotation = APeriode;
  // Numbers that do not apply must be passed as 0, because 0 is matched as a value: class 0 finds
  // only a row stored without a class.
  return FIndexCle->ChercherNumero(cle);
}

uint32_t TXiCoefficientGeneral::ChercherCoefficientDeSimulation(uint32_t AMatiere,
                                                                uint32_t ASimulation) {
  TypeCoefficientGeneral cle;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroSimulation = ASimulation;
  // Set, class and period are not compared, so several rows can match and only the first is
  // returned. ChercherCoefficient is the one to use when a precise row is needed.
  return FIndexMatiereSimulation->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiCoefficientGeneral::ListerParMatiere(uint32_t AMatiere) {
  TypeCoefficientGeneral cle;
  cle.NumeroMatiere = AMatiere;
  // Borrowed from the subject and simulation index, so rows without a simulation, stored with 0,
  // form a group of their own.
  return FIndexMatiereSimulation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::ListerParSimulation(uint32_t ASimulation) {
  TypeCoefficientGeneral cle;
  cle.NumeroSimulation = ASimulation;
  return FIndexSimulationMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::ListerParJeu(uint32_t AJeu) {
  TypeCoefficientGeneral cle;
  cle.NumeroJeuCoefficient = AJeu;
  return FIndexJeuMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::ListerParClasse(uint32_t AClasse) {
  TypeCoefficientGeneral cle;
  cle.NumeroClasse = AClasse;
  // Class 0 lists the rows that apply to no particular class; within the result, rows are ordered
  // by subject, then set, then simulation.
  return FIndexClasseMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::ListerParPeriode(uint32_t APeriode) {
  TypeCoefficientGeneral cle;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeClasse->NumerosPourCle(cle, 1);
}

void TXiCoefficientGeneral::DeclarerReferencements() {
  // The last argument is true for the fields that may be 0, namely simulation, set and class, and
  // false for subject and period, which must always name a row. A field that becomes optional has
  // to change here too.
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroSimulation", &FSimulations, true);
  DeclarerReferencement("NumeroJeuCoefficient", &FJeux, true);
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

std::unique_ptr<TXiCoefficientGeneral> TXiCoefficientGeneral::CreerDansBase(TBaseXi& ABase) {
  // The tables are fetched from the base in the order of the constructor's parameters.
  return CreerPossede<TXiCoefficientGeneral>(
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiSimulation>(ABase),
      TableDeBase<TXiJeuCoefficient>(ABase), TableDeBase<TXiClasse>(ABase),
      TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
