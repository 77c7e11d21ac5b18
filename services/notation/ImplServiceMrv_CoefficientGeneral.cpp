/*
 * Creates, changes and deletes general coefficients, passing every value it is given through the
 * same check before it reaches the table. Creation also brings predefined periods down to a single
 * one, so their coefficients share one place. The table is reached through Coefficients() on each
 * call, and nothing is kept between calls. DeclarerProxies ties each number parameter to the table
 * it refers to.
 */
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The codes of a value not entered, -1 and -2 as signed 16-bit values.
void VerifierValeur(uint16_t ACoefficient) {
  // The parameter is unsigned, so the two codes arrive as 65535 and 65534; 0 and 65533 both pass.
  // Comparing with -1 would never match, since the 16-bit value is widened to a positive int.
  if (ACoefficient == 0xFFFF || ACoefficient == 0xFFFE)
    throw EExceptionSerialisable("Le Coefficient général a une valeur incorrecte.");
}

}  // namespace

TXiCoefficientGeneral& TServiceCoefficientGeneral::Coefficients() const {
  return TableDeBase<TXiCoefficientGeneral>(Base());
}

void TServiceCoefficientGeneral::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation,
                                       uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse,
                                       uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
                                       uint32_t& ANumeroCree) {
  // Any predefined period is replaced by the one for PremierTrimestre, so creations asked for
  // under two different predefined periods are both stored under that same number. Other periods
  // are kept as given.
  uint32_t periode = ANumeroPeriodeNotation;
  const auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  if (periodes.EstUnePeriodePredefinie(periode))
    periode = periodes.GetPeriodePredefinie(PremierTrimestre);
  // Checked before the row is built, so a refused value creates nothing and leaves ANumeroCree
  // unassigned.
  VerifierValeur(ACoefficient);
  TypeCoefficientGeneral coefficient = Coefficients().NouvelArticle();
  coefficient.NumeroMatiere = ANumeroMatiere;
  coefficient.NumeroSimulation = ANumeroSimulation;
  coefficient.NumeroJeuCoefficient = ANumeroJeuCoefficient;
  coefficient.NumeroClasse = ANumeroClasse;
  coefficient.Coefficient = ACoefficient;
  coefficient.NumeroPeriodeNotation = periode;
  ANumeroCree = Coefficients().Creer(coefficient);
}

void TServiceCoefficientGeneral::Modifier(uint32_t ANumeroCoefficientGeneral,
                                          TypeCoefficientGeneral& ACoefficientGeneral) {
  TypeCoefficientGeneral stocke;
  // The stored row is read for its Ident alone, which overrides the caller's; the other fields are
  // written as received. ACoefficientGeneral is changed in place, so the caller sees the stored
  // Ident on return.
  Coefficients().LireArticle(ANumeroCoefficientGeneral, stocke);
  ACoefficientGeneral.Ident = stocke.Ident;
  VerifierValeur(ACoefficientGeneral.Coefficient);
  Coefficients().Modifier(ANumeroCoefficientGeneral, ACoefficientGeneral);
}

void TServiceCoefficientGeneral::ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral,
                                                           uint16_t ACoefficient) {
  ModifierChampService(*this, Coefficients(), ANumeroCoefficientGeneral,
                       [&](TypeCoefficientGeneral& ACoefficientGeneral) {
                         // The check stands before the assignment, so a refused value throws out
                         // of the lambda with the row's coefficient still unchanged.
                         VerifierValeur(ACoefficient);
                         ACoefficientGeneral.Coefficient = ACoefficient;
                       });
}

void TServiceCoefficientGeneral::Supprimer(uint32_t ANumeroCoefficientGeneral) {
  // Existence is checked first, so a number it refuses does not reach the deletion.
  Coefficients().VerifierArticleExiste(ANumeroCoefficientGeneral, false);
  Coefficients().Supprimer(ANumeroCoefficientGeneral);
}

void TServiceCoefficientGeneral::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoefficientGeneral>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* coefficients = &Coefficients();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), coefficients);
  // Each number of Creer refers to a different table, so they are declared one at a time. The
  // names are plain strings that must follow the interface's parameters when those are renamed.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMatiere", RuzBase(),
                               &TableDeBase<TXiMatiere>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroSimulation", RuzBase(),
                               &TableDeBase<TXiSimulation>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroJeuCoefficient", RuzBase(),
                               &TableDeBase<TXiJeuCoefficient>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroClasse", RuzBase(),
                               &TableDeBase<TXiClasse>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPeriodeNotation", RuzBase(),
                               &TableDeBase<TXiPeriodeNotation>(base));
  // These three methods name the row by the same parameter, so one loop covers them.
  for (const char* methode : {"Modifier", "ModifierValeurCoefficient", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCoefficientGeneral", RuzBase(),
                                 coefficients);
  DeclarerArticleService(description, "Modifier", "ACoefficientGeneral", RuzBase(), coefficients);
}

}  // namespace calvane
