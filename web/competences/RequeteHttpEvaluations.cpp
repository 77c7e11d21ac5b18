/*
 * Lists the evaluations a user can open at one stage, between the acquisition levels and the
 * pupils of the class or group. Traiter does it in one pass: it resolves the stage, service and
 * resource, collects this year's evaluations, then writes those of earlier years before the
 * collected ones. The kind of space decides the criterion, the service for a teacher and the
 * resource for a staff member. The pupils of the resource are computed once and serve both to pick
 * a staff member's earlier evaluations and to fill the closing list.
 */
#include "web/competences/RequeteHttpEvaluations.h"

#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;

}  // namespace

void TRequeteHttpEvaluations::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TUtilitaireHttpCompetences& utilitaire = FUtilitaires.Competences();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& paliers = TableDeBase<TXiPalier>(base);
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitairePalier(paliers, nullptr);
  utilitairePalier.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const uint32_t palier = NumeroDuFilsParametresHttp(&utilitairePalier, donnees, "Palier");
  // Nothing has been written to the answer yet, so the error stands alone. The exception is built
  // and handed over directly, without a throw.
  if (palier == 0) {
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp(std::string(Classe().Nom) + " - Palier"), AParametres);
    return;
  }
  // A service that does not resolve is no error: a teacher then gets no evaluations of earlier
  // years, as the loop below asks for a non-zero service.
  const uint32_t service = NumeroDuFilsParametresHttp(&utilitaireService, donnees, "Service");
  int64_t genreLu = -1;
  NumeroDuFilsParametresHttp(nullptr, donnees, "Ressource", &genreLu);
  const auto genre = static_cast<R>(genreLu);
  const uint32_t ressource = genre == R::HttpRessource_Classe
                                 ? NumeroDuFilsParametresHttp(xml.FClasse, donnees, "Ressource")
                             : genre == R::HttpRessource_Groupe
                                 ? NumeroDuFilsParametresHttp(xml.FGroupe, donnees, "Ressource")
                                 : 0;
  const TypeEnsembleCardinal eleves = utilitaire.ElevesDeRessource(ressource, genre);
  utilitaire.AjouterListeNiveauxDAcquisitions(reponse);

  // The queries may be absent, hence the tests before each use. This year's list then stays empty,
  // and so does a teacher's list of earlier years, while a staff member's still works from the
  // tables.
  auto* requetes = base.Requetes<TRequetesCompetence>();
  auto& evaluations = TableDeBase<TXiEvaluation>(base);
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(base);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(base);
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  const bool professeur =
      GenreUtilisateurDEspace(AParametres.GenreEspace()) == GenreMembreHttp_Enseignant;
  std::vector<uint32_t> courantes;
  if (requetes && professeur) {
    // The query knows the service and stage but not the author, so a colleague's evaluations for
    // the same service are dropped here.
    for (uint32_t evaluation : requetes->ListerEvaluationsDuServiceAuPalier(service, palier))
      if (evaluations.EstAuteur(evaluation, GIA_Professeur, utilisateur))
        courantes.push_back(evaluation);
  } else if (requetes && ressource != 0) {
    // This query takes the author itself, so no second filter follows. Choosing between group and
    // class is enough, because the resource is non-zero only for these two kinds.
    courantes = requetes->ListerEvaluationsDeLAuteurSurLaRessourceAuPalier(
        utilisateur, GIA_Personnel, palier,
        genre == R::HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
        ressource);
  }
  // Earlier years: a teacher's of his service's subject at the stage, a staff member's that
  // evaluated a pupil of his class or group.
  const TXmlUtilitaireLibelle<TXiEvaluationHistorique, &TypeEvaluationHistorique::Libelle>
      utilitaireHistorique(historiques, xml);
  const TNoeudXml listeHistorique = N::CreerNoeud(reponse, "ListeEvaluationsHistoriques");
  for (uint32_t historique : historiques) {
    bool retenue = false;
    if (professeur) {
      // A teacher's evaluation must match both the service and the stage; the stage is found
      // through the evaluation's links to sub-items.
      retenue = requetes && service != 0 &&
                requetes->EvaluationHistoriqueDuService(historique, service) &&
                liens.PalierDeLEvaluation(tGE_EvaluationHistorique, historique) == palier;
    } else {
      // One result of one pupil in the set is enough. With pupils 4 and 9 in the class and results
      // for 2 then 9, the flag goes from false to true; after that the results are no longer read,
      // though the loops run on.
      for (uint32_t lien : liens.ListerRelationsDeLEvaluation(tGE_EvaluationHistorique, historique))
        for (uint32_t resultat : resultats.ListerRelationsDeLaRelationESI(lien))
          retenue = retenue || eleves.Contains(resultats.Donnees(resultat).NumeroEleve);
    }
    if (!retenue) continue;
    const TypeEvaluationHistorique& ligne = historiques.Donnees(historique);
    // TRequeteHttpCompetenceParEvaluation compares the genre it receives with this same constant
    // to choose the table of earlier years, so the two must stay in step.
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaireHistorique, listeHistorique, "Evaluation", historique,
                             TUtilitaireHttpCompetences::KGenreEvaluationHistorique);
    N::CreerString(noeud, "Descriptif", ligne.Descriptif);
    N::CreerDateTime(noeud, "DateValidation", ligne.DateValidation);
  }
  // The pillars of the stage go only to this year's evaluations; the earlier ones above are
  // written without their competences.
  TypeEnsembleCardinal piliers;
  for (uint32_t pilier :
       TableDeBase<TXiRelationPalierPilierDeCompetence>(base).ListerPiliersDuPalier(palier))
    piliers.Add(pilier);
  utilitaire.AjouterListeEvaluations(reponse, courantes, true, piliers);
  utilitaire.AjouterListeElevesEtClasses(reponse, eleves.Items(), genre, ressource);
}

}  // namespace calvane
