#include "services/conseils/ImplServiceMrv_Observation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiObservation& Observations(TBaseXi& ABase) {
  return TableDeBase<TXiObservation>(ABase);
}

// A predefined kind is refused as the table's default rows are.
void VerifierNonPredefinie(TBaseXi& ABase, uint32_t AObservation) {
  Observations(ABase).VerifierArticleExiste(AObservation, false);
  if (Observations(ABase).EstObservationPredefinie(AObservation))
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseArticleParDefaut>("OBSERVATION")));
}

template <class X>
void SupprimerLignes(TBaseXi& ABase, const std::vector<uint32_t>& ALignes) {
  auto& table = TableDeBase<X>(ABase);
  for (uint32_t ligne : ALignes) table.Supprimer(ligne);
}

}  // namespace

void TServiceObservation::CreerSurModele(TypeObservation& AObservation, uint32_t& ANumeroCree) {
  ANumeroCree = Observations(Base()).Creer(AObservation);
}

void TServiceObservation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeObservation observation = Observations(Base()).NouvelArticle();
  observation.Libelle = ALibelle;
  ANumeroCree = Observations(Base()).Creer(observation);
}

void TServiceObservation::ModifierSurModele(uint32_t ANumeroObservation,
                                            TypeObservation& AObservation) {
  ModifierArticleService(*this, Observations(Base()), ANumeroObservation, AObservation, false);
}

void TServiceObservation::Modifier(uint32_t ANumeroObservation, const std::string& ALibelle) {
  VerifierNonPredefinie(Base(), ANumeroObservation);
  ModifierChampService(
      *this, Observations(Base()), ANumeroObservation,
      [&](TypeObservation& AObservation) { AObservation.Libelle = ALibelle; }, true);
}

void TServiceObservation::Supprimer(uint32_t ANumeroObservation) {
  VerifierNonPredefinie(Base(), ANumeroObservation);
  SupprimerArticleService(*this, Observations(Base()), ANumeroObservation, [&] {
    if (auto* eleves = TableDeBaseSiPresente<TXiObservationIndividuEleve>(Base()))
      SupprimerLignes<TXiObservationIndividuEleve>(Base(),
                                                   eleves->ObservationsDeType(ANumeroObservation));
    if (auto* evenements = TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(Base()))
      SupprimerLignes<TXiConvocationVieScolaireEvenement>(
          Base(), evenements->EvenementsDEvenement(ANumeroObservation, CVS_Observation));
    if (auto* auteurs = TableDeBaseSiPresente<TXiRelationObservationIndividu>(Base()))
      SupprimerLignes<TXiRelationObservationIndividu>(
          Base(), auteurs->NumerosDObservation(ANumeroObservation));
  });
}

TRef<IResultat> TServiceObservation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauObservations, TypeOptionOperationTableau AOption) {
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
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AObservation", RuzBase(), &Observations(Base()));
}

}  // namespace calvane
