#include "services/professeurs/ImplServiceMrv_HorsEquipePedagogiqueRestreinte.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiHorsEquipePedagogiqueRestreinte& LignesHorsEquipe(TBaseXi& ABase) {
  return TableDeBase<TXiHorsEquipePedagogiqueRestreinte>(ABase);
}

}  // namespace

std::vector<uint32_t> TServiceHorsEquipePedagogiqueRestreinte::EquipeDeClasse(uint32_t AClasse) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  auto* equipes = base ? base->Requetes<TRequetesEquipePedagogique>() : nullptr;
  if (!equipes)
    throw EOperationNonApplicable("Opération non applicable : TRequetesEquipePedagogique");
  return equipes
      ->EquipePedagogiqueDeClasse(AClasse, false, false, false,
                                  TypeEnsembleStatut{EnseignementNormal})
      .Items();
}

void TServiceHorsEquipePedagogiqueRestreinte::Creer(uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroClasse, bool AEstRemplacant,
                                                    uint32_t& ANumeroCree) {
  TypeHorsEquipePedagogiqueRestreinte ligne = LignesHorsEquipe(Base()).NouvelArticle();
  ligne.NumeroProfesseur = ANumeroProfesseur;
  ligne.NumeroClasse = ANumeroClasse;
  ligne.EstRemplacant = AEstRemplacant;
  ANumeroCree = LignesHorsEquipe(Base()).Creer(ligne);
}

void TServiceHorsEquipePedagogiqueRestreinte::Supprimer(
    uint32_t ANumeroHorsEquipePedagogiqueRestreinte) {
  VerifierArticleSupprimable(*this, LignesHorsEquipe(Base()), ANumeroHorsEquipePedagogiqueRestreinte);
  LignesHorsEquipe(Base()).Supprimer(ANumeroHorsEquipePedagogiqueRestreinte);
}

TRef<IResultat> TServiceHorsEquipePedagogiqueRestreinte::SupprimerTableau(
    const std::vector<uint32_t>& ATableauHorsEquipePedagogiqueRestreinte,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauHorsEquipePedagogiqueRestreinte, AOption, LignesHorsEquipe(Base()),
                                 [&](uint32_t ALigne) { Supprimer(ALigne); });
}

void TServiceHorsEquipePedagogiqueRestreinte::Purger() {
  auto& classes = TableDeBase<TXiClasse>(Base());
  auto& lignes = LignesHorsEquipe(Base());
  for (const uint32_t classe : classes.ListeNumeros()) {
    if (!classes.ArticleExiste(classe) || classe == classes.ClasseBidon()) continue;
    const std::vector<uint32_t> equipe = EquipeDeClasse(classe);
    std::vector<uint32_t> partis;
    for (const uint32_t ligne : lignes.HorsEquipeDeClasse(classe))
      if (!std::binary_search(equipe.begin(), equipe.end(), lignes.Donnees(ligne).NumeroProfesseur))
        partis.push_back(ligne);
    if (!partis.empty()) SupprimerTableau(partis, OOT_ContinuerSiErreur);
  }
}

void TServiceHorsEquipePedagogiqueRestreinte::AffecterPourClasse(
    uint32_t ANumeroClasse, const std::vector<uint32_t>& AProfsElus) {
  if (const std::vector<uint32_t> anciennes = LignesHorsEquipe(Base()).HorsEquipeDeClasse(ANumeroClasse);
      !anciennes.empty())
    SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
  const std::vector<uint32_t> equipe = EquipeDeClasse(ANumeroClasse);
  std::vector<uint32_t> elus(AProfsElus);
  std::sort(elus.begin(), elus.end());
  elus.erase(std::unique(elus.begin(), elus.end()), elus.end());
  // The teachers in one set only, ascending: a team member who does not teach the class stands
  // in as a substitute.
  std::vector<uint32_t> differents;
  std::set_symmetric_difference(equipe.begin(), equipe.end(), elus.begin(), elus.end(),
                                std::back_inserter(differents));
  for (const uint32_t professeur : differents) {
    uint32_t cree = 0;
    Creer(professeur, ANumeroClasse, std::binary_search(elus.begin(), elus.end(), professeur),
          cree);
  }
}

void TServiceHorsEquipePedagogiqueRestreinte::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroCree", "Ligne"},
      {"Supprimer", "ANumeroHorsEquipePedagogiqueRestreinte", "Ligne"},
      {"SupprimerTableau", "ATableauHorsEquipePedagogiqueRestreinte.Elements", "Ligne"},
      {"AffecterPourClasse", "ANumeroClasse", "Classe"},
      {"AffecterPourClasse", "AProfsElus.Elements", "Professeur"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceHorsEquipePedagogiqueRestreinte>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Ligne", &LignesHorsEquipe(base)},
                           {"Professeur", &TableDeBase<TXiProfesseur>(base)},
                           {"Classe", &TableDeBase<TXiClasse>(base)}});
}

}  // namespace calvane
