#include "services/structure/ImplServiceMrv_GestionGroupe.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The bit of an addition's refusal.
TypeRefusIntegrite RefusAjout(const std::exception& AErreur) {
  const auto* erreur = &AErreur;
  if (dynamic_cast<const EErreurGroupeComposanteDansGroupe*>(erreur)) return 1;
  if (dynamic_cast<const EErreurGroupeComposanteLieeGroupe*>(erreur)) return 2;
  if (dynamic_cast<const EErreurGroupeComposanteIncompatibleGAEV*>(erreur)) return 4;
  if (dynamic_cast<const EErreurGroupeComposanteCoursNormaux*>(erreur)) return 8;
  if (dynamic_cast<const EErreurGroupeComposanteCoursHistorique*>(erreur)) return 16;
  if (dynamic_cast<const EErreurGroupeComposanteSubstituts*>(erreur)) return 32;
  if (dynamic_cast<const EErreurGroupeComposanteDuplicationGroupe*>(erreur)) return 64;
  return 128;
}

}  // namespace

TBaseXiMrv& TServiceGestionGroupe::BaseMrv() const {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) throw EOperationNonApplicable("Base scolaire attendue");
  return *base;
}

uint32_t TServiceGestionGroupe::AjouterUneComposanteAuGroupe(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
    bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
  uint32_t groupe = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    groupe = TraiterAjoutComposante(BaseMrv(), ADateEffetAjout, ADateEffetLiens, nullptr, false,
                                    AMiseAJourServices, AAutoriserSuppressionSubstituts, false,
                                    false, AGenreComposante, ANumeroComposante, ANumeroGroupe);
    return {};
  });
  return groupe;
}

uint32_t TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t,
                                                               uint32_t, TypeGenreRessource, bool,
                                                               bool, bool, bool, bool) {
  throw EOperationNonApplicable(
      "Opération non applicable : IServiceGestionGroupe.SupprimerUneComposanteDuGroupe");
}

uint32_t TServiceGestionGroupe::AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t,
                                                                                const TypeDomaine&,
                                                                                uint32_t) {
  throw EOperationNonApplicable(
      "Opération non applicable : "
      "IServiceGestionGroupe.AjouterGroupeACoursHistoriqueDeMemesComposantes");
}

TypeRefusIntegrite TServiceGestionGroupe::TesterAjoutComposante(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
    std::vector<TypeGenreRessourceEtNumero>& ARessourcesLiees) {
  ARessourcesLiees.clear();
  TypeRefusIntegrite refus = 0;
  TRef<ITransactionBase> essai;
  OuvrirTransactionSimulation(essai);
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&Base());
  try {
    if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
    TraiterAjoutComposante(BaseMrv(), ADateEffetAjout, ADateEffetLiens, &ARessourcesLiees, false,
                           false, false, true, false, AGenreComposante, ANumeroComposante,
                           ANumeroGroupe);
  } catch (const std::exception& e) {
    refus = RefusAjout(e);
  }
  // The lock goes inside the trial, so that what its release recomputes is undone too.
  if (substitut) {
    try {
      substitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (const std::exception&) {
      refus |= 128;
    }
  }
  if (essai) essai->Rollback();
  return refus;
}

TypeRefusIntegrite TServiceGestionGroupe::TesterSuppressionComposante(
    const TypeDateEffet&, uint32_t, uint32_t, TypeGenreRessource, std::vector<uint32_t>&,
    std::vector<uint32_t>&, std::vector<uint32_t>&) {
  throw EOperationNonApplicable(
      "Opération non applicable : IServiceIntegriteGestionGroupe.TesterSuppressionComposante");
}

TypeRefusIntegrite TServiceGestionGroupe::TesterEleveDansDeuxGroupes(uint32_t, uint32_t, uint32_t,
                                                                     TDateTime, TDateTime) {
  throw EOperationNonApplicable(
      "Opération non applicable : IServiceIntegriteGestionGroupe.TesterEleveDansDeuxGroupes");
}

void TServiceGestionGroupe::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionGroupe>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceGestionGroupe(),
                          RuzBase(),
                          {{"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteGestionGroupe::IID));
}

}  // namespace calvane
