/*
 * Stores timetable violations, each identified by its resource, days, time range, diagnostic and
 * subject constraint. That identity is packed into a byte key, and the comparison functions all go
 * through this key, so equality and ordering cannot disagree. The table keeps identities unique,
 * finds violations by identity, resource or subject constraint, and bars the empty resources from
 * being used as the resource of a violation.
 */
#include "schooldata/calculateur/TableMrv_Violation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

void EcrireCardinal(TypeCleIdentiteViolation& ACle, size_t APosition, uint32_t AValeur) {
  // Writes the lowest byte first, whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
  // The key must have four bytes available from APosition.
  for (size_t i = 0; i < 4; ++i) ACle[APosition + i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

}  // namespace

std::string PlageEnChaine(TypePlageViolation APlage) {
  switch (APlage) {
    case pvMatin:
      return "matin";
    case pvSoir:
      return "soir";
    case pvMatinOuSoir:
      return "joker";
    case pvJournee:
      return "journée";
    case pvSemaine:
      return "semaine";
    case pvTransitoire:
      return "<transitoire>";
    case pvInvalide:
      break;
  }
  // Reached by pvInvalide and by a value outside the enumeration. With no default in the switch, a
  // compiler can still warn when a new enumerator is not handled.
  return "BUG!";
}

TypeCleIdentiteViolation CleIdentiteViolation(const TypeIdentiteViolation& AIdentite) {
  // Starting from zeros matters: bytes 1 to 3 are never written, and they must be equal in all
  // keys for memcmp to compare identities alone.
  TypeCleIdentiteViolation cle{};
  cle[0] = static_cast<uint8_t>(AIdentite.FGenreRessource);
  EcrireCardinal(cle, 4, AIdentite.FNumeroRessource);
  cle[8] = AIdentite.FPremierJour;
  cle[9] = AIdentite.FDernierJour;
  cle[10] = static_cast<uint8_t>(AIdentite.FPlage);
  cle[11] = AIdentite.FDiagnostic;
  EcrireCardinal(cle, 12, AIdentite.FNumeroContrainteMatiere);
  return cle;
}

int32_t ComparerIdentitesViolations(const TypeIdentiteViolation& AIdentite1,
                                    const TypeIdentiteViolation& AIdentite2) {
  const TypeCleIdentiteViolation cle1 = CleIdentiteViolation(AIdentite1);
  const TypeCleIdentiteViolation cle2 = CleIdentiteViolation(AIdentite2);
  // The order is that of the bytes, not of the numbers: resource 256 (0, 1, 0, 0) sorts before
  // resource 1 (1, 0, 0, 0) when the kind is the same. It is consistent, which is what sorting and
  // searching need, but should not be shown as a numeric order.
  const int resultat = std::memcmp(cle1.data(), cle2.data(), cle1.size());
  // memcmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
  return resultat < 0 ? -1 : (resultat > 0 ? 1 : 0);
}

bool IdentitesEgales(const TypeIdentiteViolation& AIdentite1,
                     const TypeIdentiteViolation& AIdentite2) {
  return ComparerIdentitesViolations(AIdentite1, AIdentite2) == 0;
}

int32_t TComparerIdentiteViolation::Comparer(const void* AGauche, const void* ADroite) {
  // The types are erased here: both pointers must point to a TypeIdentiteViolation, and neither
  // may be null.
  return ComparerIdentitesViolations(*static_cast<const TypeIdentiteViolation*>(AGauche),
                                     *static_cast<const TypeIdentiteViolation*>(ADroite));
}

TXiViolation::TXiViolation(TBaseXi& ABase, TXiContrainteMatiereClasse& AContraintesMatiere)
    : FBase(ABase), FContraintesMatiere(AContraintesMatiere) {
  FIndexIdentite = CreerIndex(true, {"FIdentite"});
  FIndexRessource = CreerIndex(
      false, {"FIdentite.FGenreRessource", "FIdentite.FNumeroRessource", "FIdentite.FDiagnostic"});
  CreerIndex(false, {"FIdentite.FDiagnostic"});
  FIndexContrainteMatiere = CreerIndex(false, {"FIdentite.FNumeroContrainteMatiere"});
}

void TXiViolation::DeclarerReferencements() {
  DeclarerReferencement("FIdentite.FNumeroContrainteMatiere", &FContraintesMatiere, true);
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "FIdentite.FGenreRessource",
                                                    "FIdentite.FNumeroRessource");
}

void TXiViolation::DeclarerValeursInterdites() {
  const auto interdire = [this](TypeGenreRessource AGenre, uint32_t AVide) {
    // A number of 0 means there is no empty row to forbid for that kind. The numbers are read when
    // this method runs, so they must already be set in the four tables by then.
    if (AVide != 0) DeclarerValeurInterditeParGenre("FIdentite.FNumeroRessource", AGenre, AVide);
  };
  interdire(TypeGenreRessource::Classe, TableDeBase<TXiClasse>(FBase).NumeroClasseVide);
  interdire(PartieDivision, TableDeBase<TXiPartieDeClasse>(FBase).NumeroPartieVide);
  interdire(TypeGenreRessource::Professeur, TableDeBase<TXiProfesseur>(FBase).ProfesseurVide);
  interdire(Salle, TableDeBase<TXiSalle>(FBase).SalleVide());
}

uint32_t TXiViolation::ViolationDIdentite(const TypeIdentiteViolation& AIdentite) {
  TypeViolation cle;
  cle.FIdentite = AIdentite;
  // The whole identity is the index's single column, so every field of AIdentite must be filled in
  // as it was when the row was stored.
  return FIndexIdentite->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiViolation::ViolationsDeRessource(uint32_t ANumeroRessource,
                                                          TypeGenreRessource AGenreRessource) {
  TypeViolation cle;
  cle.FIdentite.FGenreRessource = AGenreRessource;
  cle.FIdentite.FNumeroRessource = ANumeroRessource;
  // Stops before the diagnostic, the third column, so violations of all diagnostics are returned
  // for the resource.
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiViolation::ViolationsDeContrainteMatiere(
    uint32_t ANumeroContrainteMatiere) {
  TypeViolation cle;
  cle.FIdentite.FNumeroContrainteMatiere = ANumeroContrainteMatiere;
  return FIndexContrainteMatiere->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiViolation> TXiViolation::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiViolation>(ABase, TableDeBase<TXiContrainteMatiereClasse>(ABase));
}

}  // namespace calvane
