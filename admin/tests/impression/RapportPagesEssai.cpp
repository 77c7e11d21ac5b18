/*
 * Builds small reports whose page count the test chooses, and sets or reads the options of the
 * printing's target. A report holds one TImprimablePages, which the engine calls back block by
 * block; FCourante carries the position from one callback to the next until DonneesEpuisees
 * answers true.
 */
#include "admin/tests/impression/RapportPagesEssai.h"

#include "admin/impression/ImpressionRapportAdmin.h"
#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImpressionCibleRapportImprimante.h"
#include "printing/rapports/RessourcesImpression.h"

namespace calvane::essai {

namespace {

// One page a block, "Page n" written in its corner.
class TImprimablePages : public TImprimable {
 public:
  TImprimablePages(TRapport& ARapport, int APages) : TImprimable(ARapport), FPages(APages) {}
  bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
    ABloc.Canvas().TextOut(ABloc.FRect.Left, ABloc.FRect.Top,
                           "Page " + std::to_string(FCourante + 1));
    return true;
  }
  void CalculerTailleBloc(bool, bool, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnement) override {
    APositionnement = impActionForcerAGauche | impActionForcerUtilisationTotalBloc;
    // A grid of one by one gives a block as large as the page, hence one block on each page.
    ATailleBloc = FRapport->DecoupageRegulierDeLaPage(1, 1, nullptr);
  }
  void InitialiserImpression() override {
    TImprimable::InitialiserImpression();
    // A report generated again, for instance for another printer, must start from Page 1; without
    // the reset DonneesEpuisees would still be true.
    FCourante = 0;
  }
  void AvancerBloc() override { ++FCourante; }
  // With 3 pages FCourante goes through 0, 1 and 2, printed as Page 1 to Page 3, and ends at 3;
  // with 0 pages the data is exhausted at once.
  bool DonneesEpuisees() override { return FCourante >= FPages; }

 private:
  int FPages;
  int FCourante = 0;
};

}  // namespace

void PreparerImpression() {
  // The static initialiser runs at the first call only, so each test's SetUp may call this.
  static const bool prete = [] {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
    return true;
  }();
  (void)prete;
}

std::shared_ptr<TRapport> CreerRapportPages(int APages, const std::string& AJob) {
  auto rapport = std::make_shared<TRapport>();
  TOptionsRapport& options = rapport->Options();
  options.FAvecDate = options.FAvecPage = options.FAvecBase = options.FAvecPied = false;
  options.FIgnorerQSMessages = true;
  options.FNomDuJob = AJob;
  // The report frees its printables with itself.
  new TImprimablePages(*rapport, APages);
  return rapport;
}

void ReglerAlerte(TImpressionRapportAdmin& AImpression, int32_t ALimite) {
  AImpression.Cible().Options().FDeclencherAlerteCible = true;
  AImpression.Cible().Options().FLimiteAlerteCible = ALimite;
}

int32_t CopiesCible(const TImpressionRapportAdmin& AImpression) {
  return AImpression.Cible().OptionsImprimante().FNbCopies;
}

bool CopiesTrieesCible(const TImpressionRapportAdmin& AImpression) {
  return AImpression.Cible().OptionsImprimante().FCopiesTriees;
}

}  // namespace calvane::essai
