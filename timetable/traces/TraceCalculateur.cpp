/*
 * Decides which trace points may write, and writes their lines. Callers push the course, resource,
 * place or diagnostic they are working on and pop it afterwards; each effective push or pop
 * recomputes, for the active categories concerned, whether the values under test meet the
 * conditions. Tracable then only reads that stored result, with the active mask, the inhibition
 * flag and the simulation state of the base. Tracer cuts long text and hands it to a replaceable
 * sink, while critical text can also go to a second one. These paths reach the single tracer
 * through Instance and write nothing when it is null.
 */
#include "timetable/traces/TraceCalculateur.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "foundation/base/BaseXi.h"
#include "platform/journalsysteme/JournalSysteme.h"
#include "platform/journalsysteme/SortieDebogueur.h"

namespace calvane {

namespace {

// The continuation mark is not counted: a full piece of 252 characters reaches the sink as 255
// with its "[+]".
constexpr size_t kLongueurMorceauTrace = 252;

// Sole owner of the tracer. Being a function static, the pointer is built on first use, whatever
// the initialisation order of other globals.
std::unique_ptr<TTracesCalculateur>& TraceurProcessus() {
  static std::unique_ptr<TTracesCalculateur> traceur;
  return traceur;
}

// The abbreviations of the trace lines, by diagnostic value.
constexpr std::string_view kAbreviationsDiagnostics[] = {"Aucun",
                                                         "VoeuCours",
                                                         "VoeuRessource",
                                                         "Répart15aine",
                                                         "MaxHRessJh",
                                                         "MaxHRessMh",
                                                         "MaxHRessSh",
                                                         "MaxHRessMSh",
                                                         "MaxHRessJq",
                                                         "MaxHRessMq",
                                                         "MaxHRessSq",
                                                         "MaxHRessMSq",
                                                         "PLG",
                                                         "DJT",
                                                         "SuccMat",
                                                         "IncompMatJ",
                                                         "IncompMatM",
                                                         "IncompMatS",
                                                         "IncompMatMS",
                                                         "IncompMat2J",
                                                         "Récré",
                                                         "MaxHMatJh",
                                                         "MaxHMatMh",
                                                         "MaxHMatSh",
                                                         "MaxHMatMSh",
                                                         "MaxHMatJq",
                                                         "MaxHMatMq",
                                                         "MaxHMatSq",
                                                         "MaxHMatMSq",
                                                         "IndispoSoupleClasse",
                                                         "IndispoSoupleProf",
                                                         "IndispoSoupleSalle",
                                                         "IndispoSoupleCours",
                                                         "PoidsPédagJ",
                                                         "PoidsPédagM",
                                                         "PoidsPédagS",
                                                         "PoidsPédagMS",
                                                         "SitesHeureTransit",
                                                         "SitesDureeTrajet",
                                                         "SitesNbTransitsJour",
                                                         "DemiPensionPasService",
                                                         "DemiPensionMaxima",
                                                         "IndispoCours",
                                                         "ChoixSemaineCours",
                                                         "IndispoRessource",
                                                         "PicOccupation",
                                                         "OccupéCoursPrioritaire",
                                                         "Occupé",
                                                         "OrdreHebdo",
                                                         "VerrouRouge",
                                                         "ProblèmeSurSalle",
                                                         "Clôture",
                                                         "",
                                                         "HorsGrille",
                                                         "JEG",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "SitesNbTransitsHebdo",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         ""};
// The position in the table is the diagnostic value, so the empty entries hold the place of values
// without an abbreviation. Removing one would shift the names after it, and this check catches a
// changed count but not a changed order.
static_assert(std::size(kAbreviationsDiagnostics) == 73);

// Indexed by the option value: 0 gives "Esthetique" and 9 gives "CoursImpair". Reordering the
// names changes what TexteGenreOption answers.
constexpr std::string_view kNomsOptions[] = {
    "Esthetique",   "Regroupement",  "TrouProf",  "TrouClasse",          "DemiHeureStupide",
    "JourneeLibre", "VoeuRessource", "VoeuCours", "RegroupementMatiere", "CoursImpair"};

// The order must stay that of kGenres in PushRessourceEnTest, which pairs the two arrays by index.
constexpr std::array<TypeTestTraceCalculateur, 4> kTestsRessources = {
    ctcTestProfesseur, ctcTestClasse, ctcTestPartie, ctcTestSalle};

TypeTestsTraceCalculateur TestsRessources() {
  return {ctcTestProfesseur, ctcTestClasse, ctcTestPartie, ctcTestSalle};
}

}  // namespace

// Recomputes one kind from its full lists instead of adjusting a counter, so duplicate values and
// nested pushes need no special handling. With conditions {12, 40}, the values under test {7, 40}
// pass and {7} fails. An empty stack also fails as soon as there is a condition, because none_of
// is true on an empty range.
void TTraceCalculateur::RecalculerNOK(TypeTestTraceCalculateur ATest) {
  const std::vector<uint32_t>& conditions = FConditions[ATest];
  const std::vector<uint32_t>& enTest = FEnTest[ATest];
  const bool echoue =
      !conditions.empty() && std::none_of(enTest.begin(), enTest.end(), [&](uint32_t AValeur) {
        return std::find(conditions.begin(), conditions.end(), AValeur) != conditions.end();
      });
  // Both branches are needed: a kind that failed earlier must leave the set once a matching value
  // is pushed, or the category would stay silent.
  if (echoue)
    FNOK.Inclure(ATest);
  else
    FNOK.Exclure(ATest);
}

TTracesCalculateur::TTracesCalculateur()
    : Sortie(&EcrireSortieDebogueur),
      SortieCritique([](const std::string& ATexte, const std::string& ATitre) {
        // The title comes before the text, and the entry is written to the journal as a warning.
        EcrireJournalSysteme("Calvane calculateur", TypeEvenementJournalSysteme::Avertissement, 0,
                             ATitre + " : " + ATexte);
      }) {
  // Categories not assigned below keep the default value of FTestables.
  const TypeTestsTraceCalculateur tous = {ctcTestCours,     ctcTestProfesseur, ctcTestClasse,
                                          ctcTestPartie,    ctcTestSalle,      ctcTestPlace,
                                          ctcTestDiagnostic};
  const TypeTestsTraceCalculateur coursPlaceDiagnostic = {ctcTestCours, ctcTestPlace,
                                                          ctcTestDiagnostic};
  Traces[tcPoserViolation].FTestables = tous;
  Traces[tcPoserViolation2].FTestables = tous;
  Traces[tcEvaluationContraintes].FTestables =
      TestsRessources() + TypeTestsTraceCalculateur{ctcTestCours};
  for (TypeTraceCalculateur trace : {tcEvaluationInterdiction, tcEvaluationDecrementVI,
                                     tcEvaluationIncrementVP, tcEvaluationAppel})
    Traces[trace].FTestables = coursPlaceDiagnostic;
  Traces[tcEvaluationZavRessource].FTestables =
      TestsRessources() + TypeTestsTraceCalculateur{ctcTestCours, ctcTestPlace};
  Traces[tcPoserCoursCourant].FTestables = {ctcTestCours, ctcTestPlace};
  for (TypeTraceCalculateur trace :
       {tcDemiJourneesContraintes, tcEvaluationUrgence, tcEvaluationProfilageManuel})
    Traces[trace].FTestables = {ctcTestCours};
}

// The pointer is borrowed: Creer and Liberer both destroy the previous tracer, so it must not be
// kept across them.
TTracesCalculateur* TTracesCalculateur::Instance() {
  return TraceurProcessus().get();
}

void TTracesCalculateur::Creer() {
  // A second call replaces the tracer, and its conditions, stacks and active mask start again from
  // their defaults.
  TraceurProcessus() = std::make_unique<TTracesCalculateur>();
}

void TTracesCalculateur::Liberer() {
  TraceurProcessus().reset();
}

bool TTracesCalculateur::Tracable(TypeTraceCalculateur ATrace, bool AAussiSimulation) const {
  // FNOK holds the kinds that currently fail, so one failing kind is enough to silence the
  // category. Kinds combine as "and", while the values within one kind combine as "or": a
  // condition on course 12 and one on place 3 need both under test.
  if (!(TracesActives & Trace(ATrace)) || Inhibition || !Traces[ATrace].FNOK.Vide()) return false;
  // The order of the tests matters: Base may be null, and is then treated as not simulating.
  return AAussiSimulation || !Base || !Base->EstEnSimulation();
}

void TTracesCalculateur::AjouterCondition(TypeTraceCalculateur ATrace,
                                          TypeTestTraceCalculateur ATest, uint32_t AValeur) {
  Traces[ATrace].FConditions[ATest].push_back(AValeur);
  // Without this the new condition would wait for the next push or pop to take effect. A first
  // condition on a kind with nothing under test silences the category at once, until a matching
  // value is pushed.
  Traces[ATrace].RecalculerNOK(ATest);
}

void TTracesCalculateur::Empiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest,
                                 uint32_t AValeur) {
  // Only categories both requested and active get the value: a request for categories 1 and 3
  // (mask 10) with only category 3 active (mask 8) leaves 8, so category 3 alone is updated.
  const TypeTracesCalculateur concernees = ATraces & TracesActives;
  // Depiler makes the same test. TracesActives and Inhibition must therefore be the same at a push
  // and at its pop, so that the stacks stay balanced.
  if (Inhibition || !concernees) return;
  for (size_t trace = 0; trace < kNombreTracesCalculateur; ++trace) {
    if (!(concernees & (TypeTracesCalculateur{1} << trace))) continue;
    Traces[trace].FEnTest[ATest].push_back(AValeur);
    Traces[trace].RecalculerNOK(ATest);
  }
}

void TTracesCalculateur::Depiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest) {
  const TypeTracesCalculateur concernees = ATraces & TracesActives;
  if (Inhibition || !concernees) return;
  for (size_t trace = 0; trace < kNombreTracesCalculateur; ++trace) {
    if (!(concernees & (TypeTracesCalculateur{1} << trace))) continue;
    std::vector<uint32_t>& pile = Traces[trace].FEnTest[ATest];
    // A pop on an empty stack is ignored, since pop_back on an empty vector is undefined.
    if (!pile.empty()) pile.pop_back();
    // The value beneath becomes the last one under test, and values deeper in the stack still
    // count for the match.
    Traces[trace].RecalculerNOK(ATest);
  }
}

// Pushes nest: the number stays under test, together with those already stacked, until
// PopCoursEnTest is called for the same categories.
void TTracesCalculateur::PushCoursEnTest(TypeTracesCalculateur ATraces, uint32_t ANumeroCours) {
  Empiler(ATraces, ctcTestCours, ANumeroCours);
}
void TTracesCalculateur::PushPlaceEnTest(TypeTracesCalculateur ATraces, uint32_t APlace) {
  Empiler(ATraces, ctcTestPlace, APlace);
}
void TTracesCalculateur::PushDiagnosticEnTest(TypeTracesCalculateur ATraces, uint32_t ADiagnostic) {
  Empiler(ATraces, ctcTestDiagnostic, ADiagnostic);
}
void TTracesCalculateur::PopCoursEnTest(TypeTracesCalculateur ATraces) {
  Depiler(ATraces, ctcTestCours);
}
void TTracesCalculateur::PopPlaceEnTest(TypeTracesCalculateur ATraces) {
  Depiler(ATraces, ctcTestPlace);
}
void TTracesCalculateur::PopDiagnosticEnTest(TypeTracesCalculateur ATraces) {
  Depiler(ATraces, ctcTestDiagnostic);
}

void TTracesCalculateur::PushRessourceEnTest(TypeTracesCalculateur ATraces,
                                             TypeGenreRessource AGenreRessource,
                                             uint32_t ANumeroRessource) {
  // Each resource kind gets a value, so that the four stacks pop together; a
  // group matches none of them.
  constexpr std::array<TypeGenreRessource, 4> kGenres = {Professeur, Classe, PartieDivision, Salle};
  // Class 8 pushes 0 for the teacher test, 8 for the class test, then 0 for the part and room
  // tests. One PopRessourceEnTest removes all four.
  for (size_t i = 0; i < kTestsRessources.size(); ++i)
    Empiler(ATraces, kTestsRessources[i], AGenreRessource == kGenres[i] ? ANumeroRessource : 0);
}

void TTracesCalculateur::PopRessourceEnTest(TypeTracesCalculateur ATraces) {
  // Must follow a PushRessourceEnTest with the same mask, as one value is taken from each of the
  // four kinds.
  for (TypeTestTraceCalculateur test : kTestsRessources) Depiler(ATraces, test);
}

// Answers false while no tracer exists, so trace points may run before Creer or after Liberer. The
// library option is not tested here; TraceActive does that first.
bool TraceActiveSelonTraceur(TypeTraceCalculateur ATrace, bool AAussiSimulation) {
  const TTracesCalculateur* traceur = TTracesCalculateur::Instance();
  return traceur && traceur->Tracable(ATrace, AAussiSimulation);
}

void Tracer(std::string_view ATexte) {
  TTracesCalculateur* traceur = TTracesCalculateur::Instance();
  // Neither the library option nor the categories are tested here: the caller decides whether to
  // trace. An empty sink drops the text.
  if (!traceur || !traceur->Sortie) return;
  // A text of exactly 252 characters goes out whole, and an empty one still gives one call to the
  // sink.
  while (ATexte.size() > kLongueurMorceauTrace) {
    // The space ends its piece.
    const size_t espace = ATexte.rfind(' ', kLongueurMorceauTrace - 1);
    // The search starts at index 251, so that a piece with its final space stays within 252. For
    // 300 characters with the last such space at index 240, the pieces are 241 and 59 long; with
    // no space they are 252 and 48. The cut is at least 1, so the loop always advances.
    const size_t coupure = espace == std::string_view::npos ? kLongueurMorceauTrace : espace + 1;
    traceur->Sortie(std::string(ATexte.substr(0, coupure)) + "[+]");
    ATexte.remove_prefix(coupure);
  }
  traceur->Sortie(ATexte);
}

void TracerCritique(const std::string& ATexte, const std::string& ATitre) {
  // Tested here because Tracer does not look at the option; with it off, the critical text is not
  // journalled either.
  if (!OptionsLibrairies().trace.actif) return;
  TTracesCalculateur* traceur = TTracesCalculateur::Instance();
  if (!traceur) return;
  // The flag and the sink govern the journal entry only, and the text is traced in both cases. The
  // journal sink receives it uncut, before Tracer splits it.
  if (traceur->AvecMessageTraceCritique && traceur->SortieCritique)
    traceur->SortieCritique(ATexte, ATitre);
  Tracer(ATexte);
}

std::string TracerListeNumeros(const std::vector<uint32_t>& ANumeros) {
  std::string texte = "{";
  for (size_t i = 0; i < ANumeros.size(); ++i) {
    // The separator precedes each number but the first, so an empty list gives "{}".
    if (i) texte += ", ";
    texte += std::to_string(ANumeros[i]);
  }
  return texte + "}";
}

// The view refers to the constant table, so it stays valid after the call. The bound check comes
// first: 72 is the last index, and 73 gives an empty view.
std::string_view TexteDiagnostic(uint32_t ADiagnostic) {
  return ADiagnostic < std::size(kAbreviationsDiagnostics) ? kAbreviationsDiagnostics[ADiagnostic]
                                                           : std::string_view();
}

std::string_view TexteGenrePeriode(uint32_t APeriode) {
  constexpr std::string_view kPeriodes[] = {"A", "B", "AB", "Q"};
  // 2 gives "AB", and 4 or above gives "?".
  return APeriode < std::size(kPeriodes) ? kPeriodes[APeriode] : "?";
}

std::string_view TexteGenreOption(uint32_t AOption) {
  return AOption < std::size(kNomsOptions) ? kNomsOptions[AOption] : "BUG";
}

TInfosRollbackTrace::TInfosRollbackTrace()
    : TInfosTransactionSupplementaire("TInfosRollbackTrace") {
  TracerTransaction("<Début transaction>");
}

TInfosRollbackTrace::~TInfosRollbackTrace() {
  // No call announces a commit: it is deduced from the object being destroyed without a Rollback
  // before.
  if (!FAnnulee) TracerTransaction("<Commit transaction>");
}

void TInfosRollbackTrace::Rollback(bool AEtaitSimulation) {
  TracerTransaction(AEtaitSimulation ? "<ROLLBACK simulation>" : "<ROLLBACK transaction>");
  // Keeps the destructor from also writing a commit line for a transaction that was rolled back.
  FAnnulee = true;
}

void TInfosRollbackTrace::TracerTransaction(const char* AEvenement) {
  if (!OptionsLibrairies().trace.actif) return;
  char texte[96];
  // The address of this object ties the start line of a transaction to its end line when several
  // are interleaved. It may be reused once the object is destroyed.
  std::snprintf(texte, sizeof texte, "%s %p", AEvenement, static_cast<const void*>(this));
  Tracer(texte);
}

}  // namespace calvane
