/*
 * Keeps the ranked list of teachers and classes attached to a group of rooms, as rows of one
 * table. Besides plain creation, edit and deletion, it can rebuild the list of a group from the
 * courses that use it. The rebuild compares the stored rows with the resources found in the
 * courses and writes only when they differ. It then deletes and recreates the rows through the
 * class's own SupprimerTableau and Creer, numbering each genre separately from 0.
 */
#include "services/structure/ImplServiceMrv_PrioriteRessourceGroupeDeSalles.h"

#include <algorithm>
#include <array>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiPrioriteRessourceGroupeDeSalles& Priorites(TBaseXi& ABase) {
  return TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(ABase);
}

// The genres that have priorities, in the order they are rebuilt.
constexpr std::array<TypeGenreRessource, 2> kGenresPrioritaires = {Professeur, Classe};

// Turns a genre into its index in kGenresPrioritaires: Professeur gives 0, Classe gives 1, and
// another genre gives -1. The index is also used for the arrays of the rebuild, so a result that
// may be -1 has to be tested before indexing.
int32_t RangDeGenre(TypeGenreRessource AGenre) {
  const auto trouve = std::find(kGenresPrioritaires.begin(), kGenresPrioritaires.end(), AGenre);
  return trouve == kGenresPrioritaires.end()
             ? -1
             : static_cast<int32_t>(trouve - kGenresPrioritaires.begin());
}

}  // namespace

void TServicePrioriteRessourceGroupeDeSalles::Creer(uint32_t ANumeroGroupeDeSalles,
                                                    uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenreRessource,
                                                    uint32_t APrioriteRessource,
                                                    uint32_t& ANumeroCree) {
  TXiPrioriteRessourceGroupeDeSalles& priorites = Priorites(Base());
  TypePrioriteRessourceGroupeDeSalles priorite = priorites.NouvelArticle();
  priorite.NumeroGroupeDeSalles = ANumeroGroupeDeSalles;
  priorite.NumeroRessource = ANumeroRessource;
  priorite.GenreRessource = AGenreRessource;
  priorite.PrioriteRessource = APrioriteRessource;
  ANumeroCree = priorites.Creer(priorite);
}

void TServicePrioriteRessourceGroupeDeSalles::ModifierPrioriteRessource(
    uint32_t ANumeroPrioriteRessourceGroupeDeSalles, uint32_t APriorite) {
  ModifierChampService(*this, Priorites(Base()), ANumeroPrioriteRessourceGroupeDeSalles,
                       [&](TypePrioriteRessourceGroupeDeSalles& APrioriteLue) {
                         APrioriteLue.PrioriteRessource = APriorite;
                       });
}

void TServicePrioriteRessourceGroupeDeSalles::Supprimer(
    uint32_t ANumeroPrioriteRessourceGroupeDeSalles) {
  TXiPrioriteRessourceGroupeDeSalles& priorites = Priorites(Base());
  // The number is checked before the table is asked to delete it, and nothing has been touched if
  // the check throws.
  priorites.VerifierArticleExiste(ANumeroPrioriteRessourceGroupeDeSalles, false);
  priorites.Supprimer(ANumeroPrioriteRessourceGroupeDeSalles);
}

TRef<IResultat> TServicePrioriteRessourceGroupeDeSalles::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPrioriteRessourceGroupeDeSalles,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauPrioriteRessourceGroupeDeSalles, AOption, Priorites(Base()),
      [this](uint32_t APriorite) { Supprimer(APriorite); }, false);
}

void TServicePrioriteRessourceGroupeDeSalles::MiseAJourDeGroupeDeSalles(
    uint32_t ANumeroGroupeDeSalles) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
  TXiPrioriteRessourceGroupeDeSalles& priorites = Priorites(Base());
  TypeDomaine annee;
  // The search covers weeks 1 to 52, and the same domain then limits which links of each course
  // are read.
  annee.AjouterIntervalle(1, 52);
  TypeEnsembleStatut statuts;
  statuts.Inclure(EnseignementNormal);
  TEnsemble<TypeParenteCours> peres;
  peres.Inclure(CoursPere);

  // The teachers and classes the courses of the group really have during the year.
  std::array<std::set<uint32_t>, kGenresPrioritaires.size()> voulues;
  // A resource found in several courses is counted once because the results go into sets. A part
  // of a class is replaced by its class, so two parts of class 8 give the single entry 8 and no
  // priority row for the parts themselves.
  for (const uint32_t cours : relations.CoursDeRessource(
           TypeGenreRessource::Salle, ANumeroGroupeDeSalles, statuts, annee, peres, false))
    for (const uint32_t relation : relations.NumerosDeCoursDansDomaine(cours, annee)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      if (lien.GenreRessource == Professeur)
        voulues[RangDeGenre(Professeur)].insert(lien.NumeroRessource);
      else if (lien.GenreRessource == TypeGenreRessource::Classe)
        voulues[RangDeGenre(TypeGenreRessource::Classe)].insert(lien.NumeroRessource);
      else if (lien.GenreRessource == PartieDivision)
        voulues[RangDeGenre(TypeGenreRessource::Classe)].insert(
            parties.NumeroClasse(lien.NumeroRessource));
    }

  // The order of this list becomes the order of the kept resources, and so their new priorities if
  // the rows are rewritten.
  const std::vector<uint32_t> existantes = priorites.PrioritesDeGroupe(ANumeroGroupeDeSalles);
  std::array<std::vector<uint32_t>, kGenresPrioritaires.size()> gardees;
  bool change = false;
  for (const uint32_t numero : existantes) {
    const TypePrioriteRessourceGroupeDeSalles& priorite = priorites.Donnees(numero);
    const int32_t rang = RangDeGenre(priorite.GenreRessource);
    // A row is kept when its genre has priorities, its resource is still used and it was not
    // already kept. The test on rang comes first because -1 must not reach the arrays. A row that
    // fails, including a duplicate, forces a rewrite.
    if (rang >= 0 && voulues[rang].contains(priorite.NumeroRessource) &&
        std::find(gardees[rang].begin(), gardees[rang].end(), priorite.NumeroRessource) ==
            gardees[rang].end())
      gardees[rang].push_back(priorite.NumeroRessource);
    else
      change = true;
  }
  // Kept resources are distinct and all belong to the wanted set, so equal sizes mean equal sets.
  // A smaller size reveals a newcomer even when no stored row was rejected.
  for (size_t rang = 0; rang < kGenresPrioritaires.size(); ++rang)
    change = change || gardees[rang].size() != voulues[rang].size();
  // With the same resources on both sides nothing is written, so the stored priorities stay as
  // they are, gaps included.
  if (!change) return;

  SupprimerTableau(existantes, OOT_ContinuerSiErreur);
  for (size_t rang = 0; rang < kGenresPrioritaires.size(); ++rang) {
    // The counter restarts for each genre. If teachers 12 and 7 are stored in that order and the
    // courses now have 5 and 7, then 7 gets priority 0 and 5 gets priority 1.
    uint32_t suivante = 0;
    uint32_t cree = 0;
    for (const uint32_t ressource : gardees[rang])
      Creer(ANumeroGroupeDeSalles, ressource, kGenresPrioritaires[rang], suivante++, cree);
    // Newcomers are read from a std::set, so among themselves they are ranked by increasing
    // resource number.
    for (const uint32_t ressource : voulues[rang])
      if (std::find(gardees[rang].begin(), gardees[rang].end(), ressource) == gardees[rang].end())
        Creer(ANumeroGroupeDeSalles, ressource, kGenresPrioritaires[rang], suivante++, cree);
  }
}

void TServicePrioriteRessourceGroupeDeSalles::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePrioriteRessourceGroupeDeSalles>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServicePrioriteRessourceGroupeDeSalles(), RuzBase(),
                          {{"PrioriteRessourceGroupeDeSalles", &Priorites(Base())},
                           {"Salle", TableDeBaseSiPresente<TXiSalle>(Base())}});
}

}  // namespace calvane
