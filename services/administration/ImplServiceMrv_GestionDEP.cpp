/*
 * Writes the two DEP values of the parameter block and keeps the table of closed half-days. Dates
 * are cut to whole days before they are compared or stored, because rows are matched by exact day
 * and half-day. Replacing a month goes through the same single-row add and delete methods as the
 * other calls, so their checks apply there too. Methods that touch several rows group them in a
 * transaction when one refusal has to cancel the rest.
 */
#include "services/administration/ImplServiceMrv_GestionDEP.h"

#include <algorithm>
#include <cmath>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/dep/ParametresDEP.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionDEP, CALVANE_METHODES_IServiceGestionDEP)

void EnregistrerServiceGestionDEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionDEP::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDEP>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDEPDateHorsAnneeScolaire>();
}

namespace {

// Past every day a calendar holds.
constexpr TDateTime kFinCalendrier = 2958465;

}  // namespace

// The table, the block and the year's parameters are held by reference and must outlive the
// service. The year's bounds are read again at each check.
TServiceGestionDEP::TServiceGestionDEP(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                       TXiDemiJourneeFermeeDEP& ATable, IParametresDEPRW& ABloc,
                                       const TParametresAnnee& AAnnee, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase), FTable(ATable), FBloc(ABloc), FAnnee(AAnnee) {}

void TServiceGestionDEP::ModifierSeuil(double AValeurSeuil) {
  FBloc.SetSeuilDEP(AValeurSeuil);
}

void TServiceGestionDEP::ModifierNbDemiJourneesOuvrees(int32_t AValeur) {
  FBloc.SetNombreDemiJourneesOuvrees(AValeur);
}

bool TServiceGestionDEP::DansAnneeScolaire(TDateTime AJour) const {
  return AJour >= std::trunc(FAnnee.GetPremiereDate()) &&
         AJour <= std::trunc(FAnnee.GetDerniereDate());
}

void TServiceGestionDEP::AjouterUneDemiJourneeFermee(TDateTime ADate, TypeDemiJournee ADemiJournee,
                                                     uint32_t& ANumeroCree) {
  // The row keeps the day alone, so a time of day on the year's last day is still inside.
  const TDateTime jour = std::trunc(ADate);
  if (!DansAnneeScolaire(jour)) throw EErreurDEPDateHorsAnneeScolaire();
  TypeDemiJourneeFermeeDEP demiJournee = FTable.NouvelArticle();
  demiJournee.Date = jour;
  demiJournee.DemiJournee = ADemiJournee;
  ANumeroCree = FTable.Creer(demiJournee);
}

// Both checks run before the delete, so if either throws, the row stays.
void TServiceGestionDEP::SupprimerDemiJournee(uint32_t ANumero) {
  FTable.VerifierArticleExiste(ANumero, false);
  VerifierSuppressionArticle(FTable, ANumero);
  FTable.Supprimer(ANumero);
}

void TServiceGestionDEP::ModifierDemiJourneesFermeesDuMois(
    uint16_t AAnnee, uint16_t AMois,
    const std::vector<TypeDateEtDemiJournee>& ADemiJourneesFermees) {
  // Checked before any date is built, since the computation of the month's end below holds only
  // for months 1 to 12.
  if (AMois < 1 || AMois > 12) throw EArgumentInvalide("Mois invalide");
  const TDateTime debut = EncoderDate(AAnnee, AMois, 1);
  // The month's last day is the day before the first of the next month, so month lengths and leap
  // years need no table. February 2024 gives 1 March minus 1, the 29th; December takes 1 January
  // of the following year.
  const TDateTime fin =
      (AMois == 12 ? EncoderDate(AAnnee + 1, 1, 1) : EncoderDate(AAnnee, AMois + 1, 1)) - 1;
  auto demandee = [&](const TypeDemiJourneeFermeeDEP& ALigne) {
    return std::any_of(ADemiJourneesFermees.begin(), ADemiJourneesFermees.end(),
                       [&](const TypeDateEtDemiJournee& APaire) {
                         return std::trunc(APaire.Date) == ALigne.Date &&
                                APaire.DemiJournee == ALigne.DemiJournee;
                       });
  };
  // Deletions and additions share one transaction, so a half-day that cannot be deleted also
  // brings back those removed before it.
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t numero : FTable.DemiJourneesFermeesEntre(debut, fin))
      if (!demandee(FTable.Donnees(numero))) SupprimerDemiJournee(numero);
    for (const TypeDateEtDemiJournee& paire : ADemiJourneesFermees) {
      const TDateTime jour = std::trunc(paire.Date);
      // A day outside the school year is passed over here, where the single add would throw and
      // cancel the whole month. A half-day that already has a row is skipped too, whether it was
      // kept by the loop above or has just been created by the same pair appearing earlier in the
      // list.
      if (!DansAnneeScolaire(jour) || FTable.DemiJourneeFermee(paire.DemiJournee, jour) != 0)
        continue;
      uint32_t numero = 0;
      AjouterUneDemiJourneeFermee(jour, paire.DemiJournee, numero);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceGestionDEP::SupprimerDemiJourneesFermeesHorsDates(
    TDateTime ADateMin, TDateTime ADateMax, TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> hors;
  // A minimum of zero or less means no lower bound. Both limit days are kept: a minimum of 45000.5
  // selects up to 44999, and a maximum of 45010.75 selects from 45011. The upper bound is applied
  // whatever its value.
  if (ADateMin > 0) hors = FTable.DemiJourneesFermeesEntre(0, std::trunc(ADateMin) - 1);
  for (uint32_t numero : FTable.DemiJourneesFermeesEntre(std::trunc(ADateMax) + 1, kFinCalendrier))
    hors.push_back(numero);
  auto supprimer = [&] {
    return OperationSurTableau(hors, AOption, FTable,
                               [this](uint32_t ANumero) { SupprimerDemiJournee(ANumero); });
  };
  // Stopping at the first error undoes the deletions before it; otherwise each stands alone.
  if (AOption == OOT_AnnulerSiErreur) return EnTransaction(supprimer);
  return supprimer();
}

void TServiceGestionDEP::DeclarerProxies() {
  // These names are plain strings, so the compiler will not follow a rename of the method or its
  // parameter. The third one must match the key given with the table below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AjouterUneDemiJourneeFermee", "ANumeroCree", "DemiJourneeFermeeDEP"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionDEP>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"DemiJourneeFermeeDEP", &FTable}});
}

}  // namespace calvane
