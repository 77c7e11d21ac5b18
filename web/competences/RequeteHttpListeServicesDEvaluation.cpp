/*
 * Finds where one of the user's evaluations can be given, as a list of services or as a list of
 * classes and groups. Traiter only turns a consultation error into the reply; Ecrire does the rest
 * in a fixed order: user kind, evaluation, authorship, then pillars, stage and language. The
 * errors it raises itself come before its first node, so they leave no half-written list. A
 * teacher, or an evaluation on the language pillar, takes the service route and returns; what
 * remains is staff with another evaluation, who get classes and groups.
 */
#include "web/competences/RequeteHttpListeServicesDEvaluation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;

}  // namespace

void TRequeteHttpListeServicesDEvaluation::Traiter(TParametresHttpConsultation& AParametres) {
  try {
    Ecrire(AParametres);
  } catch (const EExceptionConsultationHttp& exception) {
    FUtilitaires.Divers().TraiterException(exception, AParametres);
  }
}

void TRequeteHttpListeServicesDEvaluation::Ecrire(TParametresHttpConsultation& AParametres) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  auto* requetes = base.Requetes<TRequetesCompetence>();
  const TypeGenreMembreHttp genreUtilisateur = GenreUtilisateurDEspace(AParametres.GenreEspace());
  const bool professeur = genreUtilisateur == GenreMembreHttp_Enseignant;
  if (!requetes || (!professeur && genreUtilisateur != GenreMembreHttp_Personnel))
    throw EExceptionConsultationHttp(std::string(Classe().Nom) + " - Erreur Genre utilisateur");
  // Read first without a builder, for the kind alone, because the kind decides which table's
  // builder decodes the number. Any kind other than the historical one, even none, is treated as a
  // current evaluation.
  int64_t genreLu = -1;
  NumeroDuFilsParametresHttp(nullptr, donnees, "Evaluation", &genreLu);
  const TypeGenreEvaluation genre =
      genreLu == TUtilitaireHttpCompetences::KGenreEvaluationHistorique ? tGE_EvaluationHistorique
                                                                        : tGE_Evaluation;
  auto& evaluations = TableDeBase<TXiEvaluation>(base);
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(base);
  // Both tables are cast to their common base because the two sides of the conditional need one
  // type.
  TXmlUtilitaireXi utilitaireEvaluation(genre == tGE_EvaluationHistorique
                                            ? static_cast<TXiClientServeur_&>(historiques)
                                            : static_cast<TXiClientServeur_&>(evaluations),
                                        nullptr);
  utilitaireEvaluation.SetXmlDonnee(&xml);
  const uint32_t evaluation =
      NumeroDuFilsParametresHttp(&utilitaireEvaluation, donnees, "Evaluation");
  if (evaluation == 0) throw EExceptionConsultationHttpAvecMessage("L'évaluation n'existe pas");
  // Taken from the session and not from the page, so the authorship test below is about the
  // connected user.
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  if (!FUtilitaires.Competences().EstAuteurEvaluation(genre, evaluation, professeur, utilisateur))
    throw EExceptionConsultationHttp(professeur && genre == tGE_EvaluationHistorique
                                         ? "l'utilisateur n'a pas accees a l'evaluation historique"
                                         : "l'utilisateur n'a pas accees a l'evaluation");
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
  const std::vector<uint32_t> piliers = liens.ListerPiliersDeLEvaluation(genre, evaluation);
  const uint32_t palier = liens.PalierDeLEvaluation(genre, evaluation);
  // The teacher's test searches the pillars already read; a language pillar of 0 means there is
  // none and must not be looked for. With pillars 4 and 9 and language pillar 9, the evaluation is
  // on the language and the loop below keeps language services only. For staff a query decides
  // instead.
  const uint32_t langue = TableDeBase<TXiPilierDeCompetence>(base).PilierLVEA2();
  const bool surLangue =
      professeur ? langue != 0 && std::find(piliers.begin(), piliers.end(), langue) != piliers.end()
                 : requetes->EvaluationPorteSurLVEA2(genre, evaluation);
  auto& services = TableDeBase<TXiService>(base);
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  if (professeur || surLangue) {
    // Created at the first service kept, so a staff member with no service gets no "ListeServices"
    // node at all.
    TNoeudXml liste;
    for (uint32_t service : services) {
      // Services of a class and a group at once are left out. These tests stand before the query
      // on rights, which is then asked only about the services that remain.
      if (!services.EstUnServiceDeMatiere(service) ||
          services.EstUnServiceDeClasseEtDeGroupe(service) ||
          (surLangue && !services.EstServiceDeLVE(service)))
        continue;
      const bool concerne =
          professeur ? requetes->ServiceConcerneParPiliers(service, utilisateur, palier, piliers)
                     : requetes->ServiceConcerneParPiliersPourPersonnel(service, utilisateur,
                                                                        palier, piliers);
      if (!concerne) continue;
      if (!liste) liste = N::CreerNoeud(AParametres.FNoeud, "ListeServices");
      const TNoeudXml noeud = N::CreerNoeudArticle(utilitaireService, liste, "Service", service);
      // Class and group share the node name "Classe", and the kind written with it tells them
      // apart. The group is tried only when the service has no class or there is no class builder.
      const uint32_t classe = services.GetClasse(service);
      if (classe != 0 && xml.FClasse)
        N::CreerNoeudArticle(*xml.FClasse, noeud, "Classe", classe,
                             static_cast<int64_t>(R::HttpRessource_Classe));
      else if (services.GetGroupe(service) != 0 && xml.FGroupe)
        N::CreerNoeudArticle(*xml.FGroupe, noeud, "Classe", services.GetGroupe(service),
                             static_cast<int64_t>(R::HttpRessource_Groupe));
      std::string noms;
      for (uint32_t enseignant : services.ListerProfesseursDuService(service)) {
        if (!professeurs.ArticleExiste(enseignant)) continue;
        // The separator goes before every name but the first one written: two teachers give "A/B",
        // and a missing row leaves no stray "/". Without any teacher the text is empty.
        if (!noms.empty()) noms += "/";
        noms += professeurs.Donnees(enseignant).Nom;
      }
      N::CreerString(noeud, "Profs", noms);
    }
    // A teacher's list is there even when empty.
    if (professeur && !liste) N::CreerNoeud(AParametres.FNoeud, "ListeServices");
    // The class list below is thus reached only by staff whose evaluation is not on the language
    // pillar.
    return;
  }
  const TNoeudXml liste = N::CreerNoeud(AParametres.FNoeud, "ListeClasses");
  auto& classes = TableDeBase<TXiClasse>(base);
  for (uint32_t classe : classes) {
    // Without a class builder nothing could be written, so the query is not even asked; the groups
    // below follow the same rule.
    if (!xml.FClasse || !requetes->EvaluationConcerneLaRessource(genre, evaluation, classe,
                                                                 TypeGenreRessource::Classe))
      continue;
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FClasse, liste, "Classe", classe,
                                                 static_cast<int64_t>(R::HttpRessource_Classe));
    // Only a class carries a "Niveau", and only when it has one; the groups are written without
    // it.
    if (xml.FNiveau && classes.NumeroNiveau(classe) != 0)
      N::CreerNoeudArticle(*xml.FNiveau, noeud, "Niveau", classes.NumeroNiveau(classe));
  }
  for (uint32_t groupe : TableDeBase<TXiGroupe>(base))
    if (xml.FGroupe && requetes->EvaluationConcerneLaRessource(genre, evaluation, groupe,
                                                               TypeGenreRessource::Groupe))
      N::CreerNoeudArticle(*xml.FGroupe, liste, "Classe", groupe,
                           static_cast<int64_t>(R::HttpRessource_Groupe));
}

}  // namespace calvane
