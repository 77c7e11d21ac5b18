/*
 * Works out, pillar by pillar, which of the given classes and groups follow it, then writes the
 * pillar with those resources beneath it. The filter runs before any writing, so no node has to be
 * taken back afterwards. The order of the output follows PiliersParOrdre for the pillars and the
 * order of AClasses for the resources.
 */
#include "web/listes/UtilitaireHttpPiliersDePersonnel.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr int64_t KGenreClassePersonnel = 1;
constexpr int64_t KGenreGroupePersonnel = 2;

}  // namespace

bool AjouterPiliersDePersonnel(TBaseXiMrv& ABase, const TXmlDonnee& AXmlDonnee, uint32_t APersonnel,
                               const std::vector<TypeClassePersonnelEspace>& AClasses,
                               const TNoeudXml& AParent) {
  auto* competences = ABase.Requetes<TRequetesCompetence>();
  // FClasse and FGroupe are both required here because the loop below dereferences them without
  // testing again.
  if (!competences || !AXmlDonnee.FClasse || !AXmlDonnee.FGroupe || AClasses.empty()) return false;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(ABase);
  auto& paliers = TableDeBase<TXiPalier>(ABase);
  // The member's classes and groups that follow each pillar at one stage at least.
  const auto suit = [&](uint32_t APilier, const TypeClassePersonnelEspace& AClasse) {
    // One stage is enough: the scan stops at the first stage whose visible pillars contain this
    // one. At worst this makes one request per stage for each pair of pillar and resource.
    for (const uint32_t palier : paliers) {
      const std::vector<uint32_t> visibles = competences->ListerPiliersDeLaRessourceAuPalier(
          APersonnel, AClasse.Numero, palier,
          AClasse.Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe);
      if (std::find(visibles.begin(), visibles.end(), APilier) != visibles.end()) return true;
    }
    return false;
  };
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitaire(
      piliers, AXmlDonnee);
  TNoeudXml onglet;
  for (const uint32_t pilier : piliers.PiliersParOrdre()) {
    if (!piliers.ArticleExiste(pilier) || piliers.EstPilierCSCT(pilier)) continue;
    std::vector<TypeClassePersonnelEspace> classes;
    for (const TypeClassePersonnelEspace& classe : AClasses)
      if (suit(pilier, classe)) classes.push_back(classe);
    if (classes.empty()) continue;
    // The tab node is created with the first pillar kept, so whether it is set also gives the
    // return value.
    if (!onglet)
      onglet =
          N::CreerNoeud(AParent, "Onglet",
                        static_cast<int64_t>(TypeGenreOngletInternet::Onglet_Competences_Releve));
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, onglet, "Pilier", pilier, -1, {},
                                                 piliers.Donnees(pilier).Ordre);
    N::CreerBoolean(noeud, "AvecService", piliers.EstPilierLVEA2(pilier));
    // Groups are written under the name "Classe" too; the kind, 1 for a class and 2 for a group,
    // tells them apart.
    for (const TypeClassePersonnelEspace& classe : classes)
      N::CreerNoeudArticle(classe.Groupe ? *AXmlDonnee.FGroupe : *AXmlDonnee.FClasse, noeud,
                           "Classe", classe.Numero,
                           classe.Groupe ? KGenreGroupePersonnel : KGenreClassePersonnel);
  }
  return static_cast<bool>(onglet);
}

}  // namespace calvane
