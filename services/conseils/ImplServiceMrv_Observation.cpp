/*
 * Stores the kinds of observation and refuses to rename or delete a predefined one by its number.
 * A deletion also takes the rows that depend on the kind, through the services that own them
 * rather than straight from their tables. Deleting an array repeats the single deletion for its
 * lines, inside a transaction when the option asks for cancellation on error.
 */
#include "services/conseils/ImplServiceMrv_Observation.h"

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServiceRelationObservationIndividu.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiObservation& Observations(TBaseXi& ABase) {
  return TableDeBase<TXiObservation>(ABase);
}

// A predefined kind is refused as the table's default rows are.
void VerifierNonPredefinie(TBaseXi& ABase, uint32_t AObservation) {
  // Existence comes first, so an unknown number is reported as missing and
  // EstObservationPredefinie is asked about a real row.
  Observations(ABase).VerifierArticleExiste(AObservation, false);
  if (Observations(ABase).EstObservationPredefinie(AObservation))
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseArticleParDefaut>("OBSERVATION")));
}

}  // namespace

void TServiceObservation::CreerSurModele(TypeObservation& AObservation, uint32_t& ANumeroCree) {
  ANumeroCree = Observations(Base()).Creer(AObservation);
}

void TServiceObservation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from NouvelArticle leaves the fields other than the label at what the table gives a
  // new row.
  TypeObservation observation = Observations(Base()).NouvelArticle();
  observation.Libelle = ALibelle;
  ANumeroCree = Observations(Base()).Creer(observation);
}

void TServiceObservation::ModifierSurModele(uint32_t ANumeroObservation,
                                            TypeObservation& AObservation) {
  ModifierArticleService(*this, Observations(Base()), ANumeroObservation, AObservation, false);
}

void TServiceObservation::Modifier(uint32_t ANumeroObservation, const std::string& ALibelle) {
  // Refused before the row is opened for change, so a predefined kind keeps its label.
  VerifierNonPredefinie(Base(), ANumeroObservation);
  ModifierChampService(
      *this, Observations(Base()), ANumeroObservation,
      [&](TypeObservation& AObservation) { AObservation.Libelle = ALibelle; }, true);
}

void TServiceObservation::Supprimer(uint32_t ANumeroObservation) {
  VerifierNonPredefinie(Base(), ANumeroObservation);
  SupprimerArticleService(*this, Observations(Base()), ANumeroObservation, [&] {
    // The pupils' observations of the kind go through their own service, which takes their
    // convocation links with them: those links name a pupil's observation, never a kind, so a
    // search of the links by the kind's number would take another pupil's.
    if (auto* eleves = TableDeBaseSiPresente<TXiObservationIndividuEleve>(Base()))
      if (const std::vector<uint32_t> observations = eleves->ObservationsDeType(ANumeroObservation);
          !observations.empty())
        ServiceDe<IServiceObservationIndividuEleve>(*this)->SupprimerTableauObsProfEleve(
            observations, OOT_AnnulerSiErreur);
    // The author links do bear the kind's number, so they are found by it directly. A base without
    // the table, or a kind without links, skips the step and the service is not fetched.
    if (auto* auteurs = TableDeBaseSiPresente<TXiRelationObservationIndividu>(Base()))
      if (const std::vector<uint32_t> liens = auteurs->NumerosDObservation(ANumeroObservation);
          !liens.empty())
        ServiceDe<IServiceRelationObservationIndividu>(*this)->SupprimerTableau(
            liens, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceObservation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauObservations, TypeOptionOperationTableau AOption) {
  // With kinds 3 and 7, where 7 is predefined, Supprimer takes 3 and then refuses 7; under
  // OOT_AnnulerSiErreur the deletion of 3 is undone with the rest.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauObservations, AOption, Observations(Base()),
                                   [this](uint32_t AObservation) { Supprimer(AObservation); });
  });
}

void TServiceObservation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceObservation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceObservation(), RuzBase(),
                          {{"Observation", &Observations(Base())}});
  // Both methods take a whole row under the same argument name, so one loop describes them.
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AObservation", RuzBase(), &Observations(Base()));
}

}  // namespace calvane
