#include "services/structure/ImplServiceMrv_Partition.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/UtilitaireMrv_NommagePartie.h"
#include "services/interfaces/cours/ServiceSaisiePrecision.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verificateurs/ErreursServicesStructure.h"
#include "storage/verificateurs/UtilitaireMrv_SuppressionRessource.h"

namespace calvane {

TXiPartition& TServicePartition::Partitions() const {
  return TableDeBase<TXiPartition>(Base());
}

TXiPartieDeClasse& TServicePartition::Parties() const {
  return TableDeBase<TXiPartieDeClasse>(Base());
}

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
  ANumeroCree = Partitions().Creer(APartition);
}

void TServicePartition::Creer(const std::string& ANom, uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                              bool AGAEV, uint32_t& ANumeroCree) {
  TypePartition partition = Partitions().NouvelArticle();
  partition.Nom = ANom;
  partition.NumeroClasse = ANumeroClasse;
  partition.GenerationAutomatique = AGenerationAutomatique;
  partition.Gaev = AGAEV;
  ANumeroCree = Partitions().Creer(partition);
}

void TServicePartition::CreerDedoublement(uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  // A class halved already gets no second halving.
  if (!Partitions().PartitionsDedoublementDeClasse(ANumeroClasse).empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const std::string nom =
        ParametresDeBase<TParametresRessources>(Base()).GetNomPartitionPredefini(
            partitionDedoublement);
    uint32_t partition = 0;
    Creer(nom, ANumeroClasse, GAPDedoublementManuel, false, partition);
    const TRef<IServicePartieDeClasse> parties = ServiceDe<IServicePartieDeClasse>(*this);
    for (const uint32_t valeur : {1u, 2u}) {
      const std::string patron =
          ProposerNomPartie(Base(), ANumeroClasse, GAPDedoublementManuel, {}, false, 0);
      uint32_t partie = 0;
      parties->CreerParGenerationAuto(NomPartieUnique(Base(), patron, ANumeroClasse, partition),
                                      ANumeroClasse, partition, GAPDedoublementManuel, valeur,
                                      partie);
    }
    ANumeroCree = partition;
    return {};
  });
}

TRef<IResultat> TServicePartition::CreerDedoublementTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeOptionOperationTableau AOption) {
  if (ATableauClasses.empty()) return {};
  const TRef<TResultatOperationTableau> resultat =
      calvane::Creer<TResultatBaseCreationTableauPartielle>();
  resultat->FixerTable(&Partitions());
  // A class that fails has no partition to name: it is counted under no row, so that the result
  // can still be written to a remote caller.
  resultat->FixerToleranceArticlesAbsents(true);
  bool creee = false;
  for (const uint32_t classe : ATableauClasses) {
    try {
      uint32_t partition = 0;
      CreerDedoublement(classe, partition);
      if (partition != 0) {
        creee = true;
        resultat->AjouterSucces();
      }
    } catch (const std::exception& e) {
      resultat->AjouterExceptionArticle(e, 0, AOption);
    }
  }
  if (!creee) resultat->AjouterArticleEnErreur(0);
  return resultat->ResultatFinal(AOption);
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Partitions(), ANumeroPartition,
                         [&](TypePartition& APartition) { APartition.Nom = ANom; });
    if (!Parties().NumerosPartiesDePartition(ANumeroPartition).empty())
      MettreAJourCouleurDeClasse(Partitions().NumeroClasse(ANumeroPartition));
    return {};
  });
}

void TServicePartition::ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) {
  ModifierChampService(*this, Partitions(), ANumeroPartition, [&](TypePartition& APartition) {
    APartition.CouleurParties = ACouleurParties;
  });
}

void TServicePartition::ModifierGenerationAutomatique(
    uint32_t ANumeroPartition, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) {
  ModifierChampService(*this, Partitions(), ANumeroPartition, [&](TypePartition& APartition) {
    APartition.GenerationAutomatique = AGenerationAutomatique;
  });
}

void TServicePartition::ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) {
  ModifierChampService(*this, Partitions(), ANumeroPartition,
                       [&](TypePartition& APartition) { APartition.Gaev = AGAEV; });
}

void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TColor couleur = kCouleurPartiesPaire;
    for (const uint32_t partition : Partitions().ListeNumeros()) {
      if (!Partitions().ArticleExiste(partition) ||
          Partitions().NumeroClasse(partition) != ANumeroClasse ||
          Parties().NumerosPartiesDePartition(partition).empty())
        continue;
      try {
        ModifierCouleurParties(partition, couleur);
      } catch (const std::exception&) {
        // A partition that refuses keeps its colour and does not take the turn.
        continue;
      }
      couleur = couleur == kCouleurPartiesImpaire ? kCouleurPartiesPaire : kCouleurPartiesImpaire;
    }
    return {};
  });
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition,
                                  TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
  Partitions().VerifierArticleExiste(ANumeroPartition, false);
  if (!EstSupprimable(AnalyserSuppressionPourService(
                          Base(),
                          AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionPartitions,
                                                     &AnalyserSuppressionPartitionsClassique),
                          ANumeroPartition, kIgnoresSuppressionStandard, ADonneesBloquantesAForcer,
                          AForcerSuppressionCoursDeStatut),
                      ANumeroPartition))
    throw EErreurSuppressionPartitionAvecNotes(
        "Suppression d'une partition avec des notes, appréciations ou évaluations");
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> parties = Parties().NumerosPartiesDePartition(ANumeroPartition);
    if (!parties.empty()) {
      TypesForcageDonneesBloquantesSR forcages = ADonneesBloquantesAForcer;
      forcages.Inclure(FDBSR_PartitionSystem);
      ServiceDe<IServicePartieDeClasse>(*this)->SupprimerTableau(
          parties, forcages, AForcerSuppressionCoursDeStatut, OOT_AnnulerSiErreur);
    }
    if (auto* precisions = TableDeBaseSiPresente<TXiSaisiePrecision>(Base())) {
      const std::vector<uint32_t> imposees = precisions->NumerosDePartition(ANumeroPartition);
      if (!imposees.empty())
        ServiceDe<IServiceSaisiePrecision>(*this)->ModifierPartitionTableau(imposees, 0,
                                                                            OOT_AnnulerSiErreur);
    }
    // Its last part going may have taken it already.
    if (Partitions().ArticleExiste(ANumeroPartition)) Partitions().Supprimer(ANumeroPartition);
    return {};
  });
}

TRef<IResultat> TServicePartition::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPartitions,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauPartitions, AOption, Partitions(),
      [&](uint32_t APartition) {
        Supprimer(APartition, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut);
      },
      false);
}

void TServicePartition::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePartition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServicePartition(), RuzBase(),
      {{"Partition", &Partitions()}, {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "APartition", RuzBase(), &Partitions());
}

}  // namespace calvane
