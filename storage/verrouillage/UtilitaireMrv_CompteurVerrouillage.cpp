/*
 * Keeps a school base's two lock counters and the weeks waiting for a cancellation update in one
 * object attached to the base. The factory builds and attaches it, and the finder gets it back
 * from the base by its class. Weeks pile up until a read takes them and empties the set.
 * CreateInfosRollback has to run before a transaction changes any of this, since its records copy
 * the values of that moment.
 */
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TCompteursVerrouillagesMorvex::TCompteursVerrouillagesMorvex(
    const TParametresAnnee* AAnnee,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage)
    : FAnnee(AAnnee),
      FPourCompactageCours(ACompteurCompactage ? std::move(ACompteurCompactage)
                                               : std::make_unique<TGestionCompteurVerrouillage>()),
      FPourMajAnnulations(ACompteurMajAnnulations
                              ? std::move(ACompteurMajAnnulations)
                              : std::make_unique<TGestionCompteurVerrouillage>()) {}

void TCompteursVerrouillagesMorvex::AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine) {
  // Intersecter narrows the set in place, hence the copy. With a year of weeks 1 to 40, adding 38
  // to 42 queues 38 to 40; without a year all five are queued.
  TypeDomaine ajout = ADomaine;
  if (FAnnee) ajout.Intersecter(FAnnee->GetDomaineAnneeScolaire());
  FDomaineMajAnnulations = FDomaineMajAnnulations + ajout;
}

TypeDomaine TCompteursVerrouillagesMorvex::GetDomaineMajAnnulations() {
  // Copied before Vider, or the caller would get an empty set.
  const TypeDomaine domaine = FDomaineMajAnnulations;
  FDomaineMajAnnulations.Vider();
  return domaine;
}

TypeTableauInfosTransaction TCompteursVerrouillagesMorvex::CreateInfosRollback() {
  TypeTableauInfosTransaction infos;
  infos.push_back(FPourCompactageCours->CreateInfosRollback());
  infos.push_back(FPourMajAnnulations->CreateInfosRollback());
  infos.push_back(std::make_unique<TInfosRollbackDomaineMajAnnulations>(*this));
  return infos;
}

TCompteursVerrouillagesMorvex& CreerCompteursVerrouillagesMorvex(
    TBaseXi& ABaseXi, std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
    std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage) {
  std::unique_ptr<TCompteursVerrouillagesMorvex> compteurs =
      CreerPossede<TCompteursVerrouillagesMorvex>(
          ParametresDeBaseSiPresent<TParametresAnnee>(ABaseXi), std::move(ACompteurMajAnnulations),
          std::move(ACompteurCompactage));
  // Taken before release() leaves compteurs null; valid while the base keeps the object.
  TCompteursVerrouillagesMorvex& resultat = *compteurs;
  ABaseXi.AttacherObjet(TCompteursVerrouillagesMorvex::ClasseStatique(), compteurs.release(), true);
  return resultat;
}

TCompteursVerrouillagesMorvex* CompteursVerrouillagesMorvex(const TBaseXi& ABaseXi) {
  return dynamic_cast<TCompteursVerrouillagesMorvex*>(
      ABaseXi.ObjetAttache(TCompteursVerrouillagesMorvex::ClasseStatique()));
}

TInfosRollbackDomaineMajAnnulations::TInfosRollbackDomaineMajAnnulations(
    TCompteursVerrouillagesMorvex& ACible)
    : TInfosTransactionSupplementaire("TInfosRollbackDomaineMajAnnulations"),
      FCible(ACible),
      FDomaine(ACible.FDomaineMajAnnulations) {}

// Overwrites the whole set: weeks added since the record go, and weeks taken since come back.
void TInfosRollbackDomaineMajAnnulations::Rollback(bool) {
  FCible.FDomaineMajAnnulations = FDomaine;
}

}  // namespace calvane
