#pragma once

// The engine's switchable traces for its developers: lines written to the
// debugger output, filtered by category and by what is under test (course,
// resource, place, diagnostic). Everything is off unless the library option
// trace.actif is on; with it off each trace point costs one test.
// Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXi;

enum TypeTraceCalculateur : uint8_t {
  tcPoserViolation,
  tcPoserViolation2,
  tcDemiJourneesContraintes,
  tcResoluteur,
  tcProfilage,
  tcPlacementAuto,
  tcEvaluationUrgence,
  tcEvaluationContraintes,
  tcEvaluationInterdiction,
  tcEvaluationDecrementVI,
  tcEvaluationIncrementVP,
  tcEvaluationAppel,
  tcEvaluationUrgenceManuel,
  tcEvaluationProfilageManuel,
  tcEvaluationZavRessource,
  tcPoserCoursCourant,
  tcRepartitionSalles,
  tcMinimisationPermanence,
  tcNotifications,
  tcRepartitionCours
};
inline constexpr size_t kNombreTracesCalculateur = 20;
// Categories as a 32-bit mask, bit c for category c.
using TypeTracesCalculateur = uint32_t;
constexpr TypeTracesCalculateur Trace(TypeTraceCalculateur ATrace) {
  return TypeTracesCalculateur{1} << ATrace;
}

enum TypeTestTraceCalculateur : uint8_t {
  ctcTestCours,
  ctcTestProfesseur,
  ctcTestClasse,
  ctcTestPartie,
  ctcTestSalle,
  ctcTestPlace,
  ctcTestDiagnostic
};
inline constexpr size_t kNombreTestsTrace = 7;
using TypeTestsTraceCalculateur =
    TEnsemble<TypeTestTraceCalculateur, ctcTestCours, ctcTestDiagnostic>;

// One category: the values to trace per test kind (none: no condition) and the
// values under test now.
struct TTraceCalculateur {
  TypeTestsTraceCalculateur FNOK;
  TypeTestsTraceCalculateur FTestables;
  std::array<std::vector<uint32_t>, kNombreTestsTrace> FConditions;
  std::array<std::vector<uint32_t>, kNombreTestsTrace> FEnTest;

  // The kind fails when it has conditions and no value under test is one of them.
  void RecalculerNOK(TypeTestTraceCalculateur ATest);
};

class TTracesCalculateur {
 public:
  using TSortie = std::function<void(std::string_view ALigne)>;
  using TSortieCritique = std::function<void(const std::string& ATexte, const std::string& ATitre)>;

  // Every category inactive, no condition; the lines go to the debugger output
  // and the critical texts to the system journal.
  TTracesCalculateur();

  // The process-wide tracer, created when the program starts (null before and after).
  static TTracesCalculateur* Instance();
  static void Creer();
  static void Liberer();

  // The category is active, not inhibited, its conditions hold, and the base
  // (if any) is not simulating unless simulations are traced too.
  bool Tracable(TypeTraceCalculateur ATrace, bool AAussiSimulation) const;

  // How an operator chooses what is traced: a value added to the conditions
  // of a test kind of the category.
  void AjouterCondition(TypeTraceCalculateur ATrace, TypeTestTraceCalculateur ATest,
                        uint32_t AValeur);

  void PushCoursEnTest(TypeTracesCalculateur ATraces, uint32_t ANumeroCours);
  void PushPlaceEnTest(TypeTracesCalculateur ATraces, uint32_t APlace);
  void PushDiagnosticEnTest(TypeTracesCalculateur ATraces, uint32_t ADiagnostic);
  void PushRessourceEnTest(TypeTracesCalculateur ATraces, TypeGenreRessource AGenreRessource,
                           uint32_t ANumeroRessource);
  void PopCoursEnTest(TypeTracesCalculateur ATraces);
  void PopPlaceEnTest(TypeTracesCalculateur ATraces);
  void PopDiagnosticEnTest(TypeTracesCalculateur ATraces);
  void PopRessourceEnTest(TypeTracesCalculateur ATraces);

  TBaseXi* Base = nullptr;
  std::array<TTraceCalculateur, kNombreTracesCalculateur> Traces;
  TypeTracesCalculateur TracesActives = 0;
  bool Inhibition = false;
  bool AvecMessageTraceCritique = true;
  TSortie Sortie;
  TSortieCritique SortieCritique;

 private:
  void Empiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest, uint32_t AValeur);
  void Depiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest);
};

// The tracer's part of TraceActive, once the switch is on.
bool TraceActiveSelonTraceur(TypeTraceCalculateur ATrace, bool AAussiSimulation);
// The process-wide switch (the library option trace.actif), so that a trace
// point with it off costs one test of one byte.
inline const bool* const kInterrupteurTracesCalculateur = &OptionsLibrairies().trace.actif;
inline bool TraceActive(TypeTraceCalculateur ATrace, bool AAussiSimulation = false) {
  return *kInterrupteurTracesCalculateur && TraceActiveSelonTraceur(ATrace, AAussiSimulation);
}
// The text in pieces of at most 252 characters cut at the last space within
// that length (at 252 when there is none), each piece but the last followed by "[+]".
void Tracer(std::string_view ATexte);
// Journals the text with its title (no box: the server has nobody to answer
// it, and a modal wait would stop every request), then traces it.
void TracerCritique(const std::string& ATexte, const std::string& ATitre);

// "{1, 2, 3}".
std::string TracerListeNumeros(const std::vector<uint32_t>& ANumeros);
// The abbreviation of a diagnostic; empty for one without, or above the 73 values.
std::string_view TexteDiagnostic(uint32_t ADiagnostic);
// "A", "B", "AB", "Q", else "?".
std::string_view TexteGenrePeriode(uint32_t APeriode);
// The name of an optimisation criterion, "BUG" for any other value.
std::string_view TexteGenreOption(uint32_t AOption);

// Traces the life of the transaction it is attached to: its start, then its
// rollback or, when it goes without one, its commit.
class TInfosRollbackTrace : public TInfosTransactionSupplementaire {
 public:
  TInfosRollbackTrace();
  ~TInfosRollbackTrace() override;
  void Rollback(bool AEtaitSimulation) override;

 private:
  void TracerTransaction(const char* AEvenement);
  bool FAnnulee = false;
};

}  // namespace calvane
