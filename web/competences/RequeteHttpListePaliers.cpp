/*
 * Answers with the distinct stages a class or group works on, as "Palier" nodes under one "Liste"
 * node. Traiter first settles the tab, then the class or group, then the pillar, because the tab
 * decides how the parameters after it are read. These give a list of relation rows, from which
 * each stage is taken once and labelled. Both error exits come before the first node is created,
 * so a refused request leaves no partial list.
 */
#include "web/competences/RequeteHttpListePaliers.h"

#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/LectureOngletXml.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using O = TypeGenreOngletInternet;
using R = TypeHttpRessource;

}  // namespace

void TRequeteHttpListePaliers::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  const std::string classeRequete(Classe().Nom);
  // Builds the message from the class name and the parameter at fault, for instance that name
  // followed by " - Onglet". The callers return at once, since nothing after them works without
  // the value.
  const auto echouer = [&](const char* AParametre) {
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(classeRequete + AParametre),
                                           AParametres);
  };
  O onglet{};
  if (!LireGenreOngletXml(donnees, "Onglet", onglet)) return echouer(" - Onglet");
  const bool releve = onglet == O::Onglet_Competences_Releve;
  const char* nomRessource = releve ? "ClasseDeLeleve" : "Ressource";
  int64_t genre = -1;
  // This reading wants only the kind, so the number is ignored; the kind then picks the class or
  // group builder that decodes the number below. Starting from -1 makes an unset kind match
  // neither.
  NumeroDuFilsParametresHttp(nullptr, donnees, nomRessource, &genre);
  const bool estClasse = releve || genre == static_cast<int64_t>(R::HttpRessource_Classe);
  const bool estGroupe = !estClasse && genre == static_cast<int64_t>(R::HttpRessource_Groupe);
  const uint32_t ressource =
      estClasse || estGroupe
          ? NumeroDuFilsParametresHttp(estClasse ? xml.FClasse : xml.FGroupe, donnees, nomRessource)
          : 0;
  if (ressource == 0) return echouer(" - Ressource");
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(piliers, xml);
  // On the two B2I tabs the pillar is imposed and a "Pilier" sent by the page is not read.
  // Elsewhere 0 means no pillar, which widens a class's list to all its relations.
  const uint32_t pilier = onglet == O::Onglet_B2I_ParEleve || onglet == O::Onglet_B2I_ParPilier
                              ? piliers.PilierINFCOM()
                              : NumeroDuFilsParametresHttp(&utilitairePilier, donnees, "Pilier");
  auto& relations = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  // The pillar narrows the list of a class only. A group's relations come from the queries object;
  // without it the list stays empty and so does "Liste".
  std::vector<uint32_t> liste;
  if (estClasse)
    liste = pilier != 0 ? relations.ListerRelationsDeLaClasseEtDuPilier(ressource, pilier)
                        : relations.ListerRelationsDeLaClasse(ressource);
  else if (auto* competences = base.Requetes<TRequetesCompetence>())
    liste = competences->ListerRelationsDuGroupe(ressource);
  // A language is labelled by its European-framework level: on the evaluation tab when the
  // service teaches one, elsewhere on the language pillar.
  bool equivalence = false;
  if (onglet == O::Onglet_Evaluation) {
    auto& services = TableDeBase<TXiService>(base);
    TXmlUtilitaireXi utilitaireService(services, nullptr);
    utilitaireService.SetXmlDonnee(&xml);
    const uint32_t service = NumeroDuFilsParametresHttp(&utilitaireService, donnees, "Service");
    equivalence = service != 0 && services.EstServiceDeLVE(service);
  } else {
    equivalence = pilier != 0 && piliers.EstPilierLVEA2(pilier);
  }
  auto& paliers = TableDeBase<TXiPalier>(base);
  const TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, xml);
  // Optional: without it a stage keeps its own label and the equivalence has no effect.
  const TRequetesVisuCompetence* visu = base.Requetes<TRequetesVisuCompetence>();
  const TNoeudXml noeudListe = N::CreerNoeud(AParametres.FNoeud, "Liste");
  // A class working on several pillars at one stage offers that stage once.
  TypeEnsembleCardinal ecrits;
  for (uint32_t relation : liste) {
    if (!relations.ArticleExiste(relation)) continue;
    const uint32_t palier = relations.Donnees(relation).NumeroPalier;
    // Relations to a stage that is gone or has no label are dropped. Relations to stages 3, 3 and
    // 4 give two nodes, 3 then 4.
    if (!paliers.ArticleExiste(palier) || paliers.Donnees(palier).Libelle.empty() ||
        ecrits.Contains(palier))
      continue;
    ecrits.Add(palier);
    N::CreerNoeudArticle(
        utilitairePalier, noeudListe, "Palier", palier, -1,
        visu ? visu->LibellePalier(palier, equivalence) : paliers.Donnees(palier).Libelle);
  }
}

}  // namespace calvane
