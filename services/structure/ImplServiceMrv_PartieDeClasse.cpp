#include "services/structure/ImplServiceMrv_PartieDeClasse.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

bool EstGenereeParLeProduit(TypeGenreGenerationAutomatiquePartie AGenre) {
  return AGenre == GAPCalvaneNonGAEV || AGenre == GACalvaneGAEV;
}

}  // namespace

TXiPartieDeClasse& TServicePartieDeClasse::Parties() const {
  return TableDeBase<TXiPartieDeClasse>(Base());
}

TXiPartition& TServicePartieDeClasse::Partitions() const {
  return TableDeBase<TXiPartition>(Base());
}

bool TServicePartieDeClasse::EstPartieGaev(uint32_t APartie) const {
  return Partitions().EstGaev(Parties().NumeroPartition(APartie));
}

template <class F>
uint32_t TServicePartieDeClasse::CreerPartie(const TypePartieDeClasse& APartie,
                                             F&& AApresCreation) {
  Parties().VerifierReferences(&APartie);
  uint32_t cree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    cree = Parties().Creer(APartie);
    AApresCreation(cree);
    if (Parties().NumerosPartiesDePartition(APartie.NumeroPartition).size() == 1)
      ServiceDe<IServicePartition>(*this)->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    return {};
  });
  return cree;
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreerPartie(APartieDeClasse, [](uint32_t) {});
}

void TServicePartieDeClasse::Creer(const std::string& ANom, uint32_t ANumeroClasse,
                                   uint32_t ANumeroPartition, bool AOptionsCreerRelations,
                                   uint32_t& ANumeroCree) {
  TypePartieDeClasse partie = Parties().NouvelArticle();
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  ANumeroCree = CreerPartie(partie, [&](uint32_t ANouvelle) {
    if (!AOptionsCreerRelations) return;
    const bool partitionGaev = Partitions().EstGaev(ANumeroPartition);
    for (const uint32_t autre :
         Parties().PartiesDeClasseHorsPartition(ANumeroClasse, ANumeroPartition)) {
      if (!partitionGaev && EstGenereeParLeProduit(Parties().Donnees(autre).GenerationAutomatique))
        continue;
      uint32_t lien = 0;
      ServiceDe<IServiceRelationPartiesDeClasse>(*this)->Creer(
          ANouvelle, autre, partitionGaev || EstPartieGaev(autre), true, lien);
    }
  });
}

void TServicePartieDeClasse::CreerParGenerationAuto(
    const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique, uint32_t AValeurGeneration,
    uint32_t& ANumeroCree) {
  const auto* matieres = TableDeBaseSiPresente<TXiMatiere>(Base());
  if (!ValeurGenerationValide(AGenreGenerationAutomatique, AValeurGeneration,
                              matieres && matieres->ArticleExiste(AValeurGeneration)))
    throw EArgumentInvalide("valeur génération invalide");
  TypePartieDeClasse partie = Parties().NouvelArticle();
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  partie.GenerationAutomatique = AGenreGenerationAutomatique;
  partie.ValeurGeneration = AValeurGeneration;
  ANumeroCree = CreerPartie(partie, [&](uint32_t ANouvelle) {
    const bool partitionGaev = Partitions().EstGaev(ANumeroPartition);
    for (const uint32_t autre :
         Parties().PartiesDeClasseHorsPartition(ANumeroClasse, ANumeroPartition)) {
      const bool autreGaev = EstPartieGaev(autre);
      if (AGenreGenerationAutomatique == GAPCalvaneNonGAEV && !autreGaev) continue;
      uint32_t lien = 0;
      ServiceDe<IServiceRelationPartiesDeClasse>(*this)->Creer(
          ANouvelle, autre, partitionGaev || autreGaev, true, lien);
    }
  });
}

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const std::string& ANom) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.Nom = ANom; }, true);
}

void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.Effectif = AEffectif; }, true);
}

TRef<IResultat> TServicePartieDeClasse::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauPartiesDeClasse, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauPartiesDeClasse, AOption, Parties(),
                                [&](uint32_t ANumero) { ModifierEffectif(ANumero, AEffectif); });
}

void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse,
                                                      bool AHorsEnseignement) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.HorsEnseignement = AHorsEnseignement; }, true);
}

void TServicePartieDeClasse::ModifierGenerationAutomatique(
    uint32_t ANumeroPartieDeClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
    uint32_t AValeurGeneration) {
  // A subject is given through ModifierGenerationAutomatiqueMatiere only.
  if (AGenerationAutomatique == GAPMatiere) return;
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = AGenerationAutomatique;
    APartie.ValeurGeneration = AValeurGeneration;
  });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = GAPMatiere;
    APartie.ValeurGeneration = ANumeroMatiere;
  });
}

void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                 uint32_t ANumeroDivisionGEP,
                                                 bool AUpdateNomDivisionGEP) {
  auto& divisions = TableDeBase<TXiDivisionGEP>(Base());
  divisions.VerifierArticleExiste(ANumeroDivisionGEP, true);
  ModifierChampService(*this, Parties(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.NumeroDivisionGEP = ANumeroDivisionGEP;
    const bool avecDivision = ANumeroDivisionGEP != 0;
    if (AUpdateNomDivisionGEP)
      APartie.NomDivisionGEP = avecDivision ? divisions.Donnees(ANumeroDivisionGEP).Nom : "";
    if (APartie.Effectif == 0 && avecDivision)
      APartie.Effectif = divisions.Donnees(ANumeroDivisionGEP).Effectif;
  });
}

void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                    const std::string& ANomDivisionGEP) {
  ModifierChampService(
      *this, Parties(), ANumeroPartieDeClasse,
      [&](TypePartieDeClasse& APartie) { APartie.NomDivisionGEP = ANomDivisionGEP; }, true);
}

void TServicePartieDeClasse::Supprimer(uint32_t, TypesForcageDonneesBloquantesSR,
                                       TypeEnsembleStatut) {
  throw EOperationNonApplicable("Opération non applicable : IServicePartieDeClasse.Supprimer");
}

TRef<IResultat> TServicePartieDeClasse::SupprimerTableau(const std::vector<uint32_t>&,
                                                         TypesForcageDonneesBloquantesSR,
                                                         TypeEnsembleStatut,
                                                         TypeOptionOperationTableau) {
  throw EOperationNonApplicable(
      "Opération non applicable : IServicePartieDeClasse.SupprimerTableau");
}

void TServicePartieDeClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePartieDeClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServicePartieDeClasse(), RuzBase(),
                          {{"PartieDeClasse", &Parties()},
                           {"Partition", &Partitions()},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())},
                           {"DivisionGEP", TableDeBaseSiPresente<TXiDivisionGEP>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "APartieDeClasse", RuzBase(), &Parties());
}

}  // namespace calvane
