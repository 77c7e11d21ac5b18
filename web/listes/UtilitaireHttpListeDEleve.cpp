/*
 * Writes one pupil's data into a web reply: his classes and groups as JSON, and his competence
 * pillars, internships and teachers as XML nodes. The methods read the tables and requests of the
 * school base, then encode the rows through the builders of the shared FXmlDonnee. The pillar part
 * uses the XML tree being built as its own index, searching the nodes already written before it
 * makes a new one. Internships and teachers are filtered here, then handed to the functions shared
 * with the general lists, which write the nodes.
 */
#include "web/listes/UtilitaireHttpListeDEleve.h"

#include <boost/json/array.hpp>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using TNoeudsDEleve = TXmlNoeudsReponse;

// The identifier that the builder writes for the row.
std::string IdentifiantDeLigneDEleve(const TXmlUtilitaireXi& AUtilitaire, uint32_t ANumero) {
  TXiClientServeur_& table = AUtilitaire.Xi();
  // Row 0 and a missing row give an empty text, which ChercherNoeudPilier takes as "no such
  // pillar".
  if (ANumero == 0 || !table.ArticleExiste(ANumero)) return {};
  // A table with AIdent set is encoded by its ident, another by the row number. The choice must
  // match what the builder puts in "N", or the comparisons with written nodes would find nothing.
  return AUtilitaire.CoderIdent(table.AIdent() ? table.IdentDeNumero(ANumero) : ANumero);
}

}  // namespace

void TUtilitaireHttpListeDEleve::AjouterClassesEtGroupesDEleve(
    uint32_t AEleve, boost::json::object& AReponse) const {
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  // Without the requests or one of the two builders, the reply is left untouched: none of the
  // three keys is written. Past this point all three are present, the lists being empty arrays
  // when there is nothing to hold.
  if (!requetes || !FXmlDonnee.FClasse || !FXmlDonnee.FGroupe) return;
  const uint32_t classe = requetes->ClasseDEleveSurAnnee(AEleve);
  AReponse["classeDEleve"] = FXmlDonnee.FClasse->ArticleToJSON(classe, {}, -1, -1, true);

  // The course of study is the pupil's: the same answer for every class of his history.
  const bool avecFiliere = FiliereDEleveAvecEnseignementsLivret(FBaseXi, AEleve);
  boost::json::array historiques;
  for (uint32_t ancienne : requetes->ClassesDEleveSurAnnee(AEleve).Items()) {
    boost::json::object element = FXmlDonnee.FClasse->ArticleToJSON(ancienne, {}, -1, -1, true);
    element["AvecNote"] = EleveANoteDansServiceDeClasse(FBaseXi, AEleve, ancienne);
    element["AvecFiliere"] = avecFiliere;
    historiques.push_back(std::move(element));
  }
  AReponse["listeClassesHistoriques"] = std::move(historiques);

  boost::json::array groupes;
  for (uint32_t groupe : requetes->GroupesDEleveSurAnnee(AEleve, 0).Items())
    groupes.push_back(FXmlDonnee.FGroupe->ArticleToJSON(groupe, {}, -1, -1, true));
  AReponse["listeGroupes"] = std::move(groupes);
}

// Looks through the direct children of the parent only, comparing encoded identifiers with the "N"
// attributes already written. With a service, the same pillar may appear in several nodes, so the
// search goes on until one holds that service.
TNoeudXml TUtilitaireHttpListeDEleve::ChercherNoeudPilier(const TNoeudXml& AParent,
                                                          uint32_t APilier,
                                                          uint32_t AService) const {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  TXmlUtilitaireXi utilitairePilier(piliers, nullptr);
  utilitairePilier.SetXmlDonnee(&FXmlDonnee);
  const std::string identifiant = IdentifiantDeLigneDEleve(utilitairePilier, APilier);
  if (identifiant.empty()) return {};
  auto& services = TableDeBase<TXiService>(FBaseXi);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  const std::string service = IdentifiantDeLigneDEleve(utilitaireService, AService);
  for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant()) {
    if (fils.Type() != TypeNoeudXml::Element || fils.Nom() != "Pilier" ||
        fils.Attribut("N") != identifiant)
      continue;
    if (AService == 0) return fils;
    for (TNoeudXml enfant = fils.PremierFils(); enfant; enfant = enfant.Suivant())
      if (enfant.Type() == TypeNoeudXml::Element && enfant.Nom() == "Service" &&
          enfant.Attribut("N") == service)
        return fils;
  }
  return {};
}

// Groups the relations by pillar and service. For example, relations (pillar 1, service 5, level
// 2), (1, 5, 3) and (1, 7, 2) give two "Pilier" nodes: the first holds service 5 with levels 2 and
// 3, the second service 7 with level 2.
bool TUtilitaireHttpListeDEleve::AjouterPiliersDEleve(uint32_t AEleve, const TNoeudXml& AParent,
                                                      TypeGenreOngletInternet AOnglet) const {
  TNoeudXml parent = AParent;
  // The tab node is made before any relation is read, so it is there even when the result is
  // false.
  if (AOnglet != TypeGenreOngletInternet{})
    parent = TNoeudsDEleve::CreerNoeud(AParent, "Onglet", static_cast<int64_t>(AOnglet));
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  auto& paliers = TableDeBase<TXiPalier>(FBaseXi);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitairePilier(
      piliers, FXmlDonnee);
  TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, FXmlDonnee);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  bool avecRelation = false;
  for (uint32_t numero : relations) {
    const TypeRelationElevePilierDeCompetence& relation = relations.Donnees(numero);
    if (relation.NumeroEleve != AEleve) continue;
    // Set before the pillar is checked: the result tells that a relation exists, even if its
    // pillar is gone and no node was written.
    avecRelation = true;
    if (!piliers.ArticleExiste(relation.NumeroPilierDeCompetence)) continue;
    // A relation whose service no longer exists is treated as one without service, so its pillar
    // and level are still listed.
    const uint32_t service =
        services.ArticleExiste(relation.NumeroService) ? relation.NumeroService : 0;
    TNoeudXml noeud = ChercherNoeudPilier(parent, relation.NumeroPilierDeCompetence, service);
    if (!noeud) {
      // A pillar "Langues" whose service has the subject "Anglais" is labelled "Langues -
      // Anglais"; without service the label stays "Langues".
      std::string libelle = piliers.Donnees(relation.NumeroPilierDeCompetence).Libelle;
      // The service is named by its subject.
      if (service != 0) libelle += " - " + matieres.Libelle(services.GetNumeroMatiere(service));
      noeud = TNoeudsDEleve::CreerNoeudArticle(
          utilitairePilier, parent, "Pilier", relation.NumeroPilierDeCompetence, -1, libelle,
          piliers.Donnees(relation.NumeroPilierDeCompetence).Ordre);
    }
    // In practice this completes a node just made, since one found for a service already holds it.
    // The child must be there before the next relation is read, because ChercherNoeudPilier
    // recognises the node by it.
    if (service != 0 && !TNoeudsDEleve::Fils(noeud, "Service"))
      TNoeudsDEleve::CreerNoeudArticle(utilitaireService, noeud, "Service", service);
    // Done for a found node as well as a new one, which is how the levels of several relations
    // gather under one pillar.
    if (paliers.ArticleExiste(relation.NumeroPalier))
      TNoeudsDEleve::CreerNoeudArticle(utilitairePalier, noeud, "Palier", relation.NumeroPalier);
  }
  return avecRelation;
}

void TUtilitaireHttpListeDEleve::AjouterStagesDEleve(const TNoeudXml& AReponse,
                                                     const TNoeudXml& AParametres) const {
  const uint32_t eleve = NumeroDuFilsParametresHttp(FXmlDonnee.FEleve, AParametres, "Eleve");
  auto& stages = TableDeBase<TXiStage>(FBaseXi);
  std::vector<uint32_t> retenus;
  for (uint32_t stage : stages) {
    const TypeStage& ligne = stages.Donnees(stage);
    // The test on 0 keeps an unresolved pupil from matching internships that have no pupil. The
    // list is then empty, but the shared function is still called and writes its bare "Stages".
    if (eleve == 0 || ligne.NumeroEleve != eleve) continue;
    // Kept from an earlier year only: its session is a historical one.
    if (ligne.NumeroSessionDeStage == 0 && ligne.NumeroSessionStageHistorique != 0) continue;
    retenus.push_back(stage);
  }
  AjouterStagesDeReponse(FBaseXi, FXmlDonnee, AReponse, retenus, FDivers.Horloge().Maintenant());
}

void TUtilitaireHttpListeDEleve::AjouterProfesseurDestinataireParent(const TNoeudXml& AListe,
                                                                     uint32_t AClasse,
                                                                     uint32_t AMatiere,
                                                                     uint32_t AProfesseur) const {
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  // Existence is tested first, so the address and preference are read only for a real row. These
  // tests belong here because the shared function below leaves the choice of recipients to its
  // caller.
  if (!professeurs.ArticleExiste(AProfesseur) ||
      !professeurs.CoordonneesDeProfesseur(AProfesseur).EmailAutorise ||
      !professeurs.DestinataireInfosParent(AProfesseur))
    return;
  AjouterProfesseurEtMatiereDestinataire(FBaseXi, FXmlDonnee, AListe, AMatiere, AProfesseur,
                                         AClasse);
}

void TUtilitaireHttpListeDEleve::RemplirListeProfesseursDeLEleve(const TNoeudXml& AReponse,
                                                                 uint32_t AMembre) const {
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  auto* equipes = FBaseXi.Requetes<TRequetesEquipePedagogique>();
  if (!requetes || !equipes || !TableDeBase<TXiEleve>(FBaseXi).ArticleExiste(AMembre)) return;
  // Serves only to mark the main teachers of this class; the teachers themselves come from the
  // team request.
  const uint32_t classe = requetes->ClasseDEleveSurAnnee(AMembre);
  TListeMatiereDureeParRessource matieres;
  const TypeEnsembleCardinal equipe = equipes->EquipePedagogiqueDEleve(
      AMembre, TypeDomaine::Plein(), 0, {},
      TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}, &matieres, 0, true, true,
      true);
  // The request above fills both the team and the subjects per teacher, so it must run first. A
  // teacher with no subject in that list gets no node, as nodes are made only through a subject.
  for (uint32_t professeur : equipe.Items())
    for (uint32_t matiere : matieres.NumerosMatieresDeRessource(professeur))
      AjouterProfesseurDestinataireParent(AReponse, classe, matiere, professeur);
}

}  // namespace calvane
