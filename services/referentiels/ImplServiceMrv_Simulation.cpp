#include "services/referentiels/ImplServiceMrv_Simulation.h"

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/ServiceMrv_RelationClasseSimulation.h"

namespace calvane {

namespace {

using TFormesSimulation = TFormesStandardLien<TXiSimulation>;
using F = TypeFormeStandard;

// A copied coefficient keeps neither its class, nor its set, nor its grading period.
constexpr uint32_t kPeriodeCoefficientCopie = 1;

// The class links of a simulation, in class order.
std::vector<uint32_t> LiensDeSimulation(TBaseXi& ABase, uint32_t ASimulation) {
  return LignesDeTable<TXiRelationClasseSimulation>(ABase, [&](TXiRelationClasseSimulation& AT) {
    return AT.RelationsDeSimulation(ASimulation);
  });
}

std::vector<uint32_t> CoefficientsDeSimulation(TBaseXi& ABase, uint32_t ASimulation) {
  return LignesDeTable<TXiCoefficientGeneral>(
      ABase, [&](TXiCoefficientGeneral& AT) { return AT.ListerParSimulation(ASimulation); });
}

}  // namespace

const TDescripteurServiceLien& TServiceSimulation::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSimulation",
      &IServiceSimulation::Table,
      &TableLien<TXiSimulation>,
      {{"CreerSurModele", F::CreationSurModele, "ASimulation"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroProfesseur", "NumeroProfesseur", &TableLien<TXiProfesseur>, true}},
        TypeTestArticle::Aucun,
        {"NumeroProfesseur", "Libelle"}},
       {"Dupliquer",
        F::Propre,
        "ANumeroSimulationACopier",
        {{"ANumeroProfesseur", "", &TableLien<TXiProfesseur>, true}}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroSimulation",
        {},
        TypeTestArticle::Aucun,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroSimulation", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSimulations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSimulation::CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSimulation(*this, Descripteur()).CreerSurModele(ASimulation);
}

void TServiceSimulation::Creer(uint32_t ANumeroProfesseur, const std::string& ALibelle,
                               uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSimulation(*this, Descripteur()).Creer("Creer", ANumeroProfesseur, ALibelle);
}

void TServiceSimulation::Dupliquer(uint32_t ANumeroSimulationACopier, uint32_t ANumeroProfesseur,
                                   const std::string& ALibelle, uint32_t& ANumeroCree) {
  TXiSimulation& simulations = TFormesSimulation(*this, Descripteur()).Table();
  simulations.VerifierArticleExiste(ANumeroSimulationACopier, false);
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t copie = 0;
    Creer(ANumeroProfesseur, ALibelle, copie);
    ANumeroCree = copie;
    TBaseXi& base = Base();
    auto* principaux = TableDeBaseSiPresente<TXiRelationClassePP>(base);
    const TRef<IServiceRelationClasseSimulation> liens =
        ServiceDe<IServiceRelationClasseSimulation>(*this);
    auto& relations = TableDeBase<TXiRelationClasseSimulation>(base);
    for (uint32_t lien : LiensDeSimulation(base, ANumeroSimulationACopier)) {
      const uint32_t classe = relations.Donnees(lien).NumeroClasse;
      const bool principal =
          ANumeroProfesseur == 0 ||
          (principaux && principaux->RelationDeClasseEtProfesseur(classe, ANumeroProfesseur) != 0);
      if (!principal) continue;
      uint32_t cree = 0;
      liens->Creer(classe, copie, cree);
    }
    const TRef<IServiceCoefficientGeneral> service = ServiceDe<IServiceCoefficientGeneral>(*this);
    auto& coefficients = TableDeBase<TXiCoefficientGeneral>(base);
    for (uint32_t numero : CoefficientsDeSimulation(base, ANumeroSimulationACopier)) {
      const TypeCoefficientGeneral source = coefficients.Donnees(numero);
      if (const uint32_t existant =
              coefficients.ChercherCoefficientDeSimulation(source.NumeroMatiere, copie);
          existant != 0) {
        service->ModifierValeurCoefficient(existant, source.Coefficient);
        continue;
      }
      uint32_t cree = 0;
      service->Creer(source.NumeroMatiere, copie, 0, 0, source.Coefficient,
                     kPeriodeCoefficientCopie, cree);
    }
    return {};
  });
}

void TServiceSimulation::ModifierLibelle(uint32_t ANumeroSimulation, const std::string& ALibelle) {
  TFormesSimulation(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroSimulation, ALibelle);
}

void TServiceSimulation::Supprimer(uint32_t ANumeroSimulation) {
  TXiSimulation& simulations = TFormesSimulation(*this, Descripteur()).Table();
  simulations.VerifierArticleExiste(ANumeroSimulation, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TBaseXi& base = Base();
    if (const std::vector<uint32_t> coefficients =
            CoefficientsDeSimulation(base, ANumeroSimulation);
        !coefficients.empty()) {
      const TRef<IServiceCoefficientGeneral> service = ServiceDe<IServiceCoefficientGeneral>(*this);
      for (uint32_t coefficient : coefficients) service->Supprimer(coefficient);
    }
    if (const std::vector<uint32_t> liens = LiensDeSimulation(base, ANumeroSimulation);
        !liens.empty()) {
      const TRef<IServiceRelationClasseSimulation> service =
          ServiceDe<IServiceRelationClasseSimulation>(*this);
      for (uint32_t lien : liens) service->Supprimer(lien);
    }
    simulations.Supprimer(ANumeroSimulation);
    return {};
  });
}

TRef<IResultat> TServiceSimulation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSimulations, TypeOptionOperationTableau AOption) {
  return TFormesSimulation(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSimulations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
