#include "web/listes/RequeteHttpListeProfesseurs.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// The teachers of the classes the teacher teaches in over the year, himself included.
std::vector<uint32_t> ProfesseursDesEquipes(TRequetesEquipePedagogique& AEquipes,
                                            uint32_t AProfesseur) {
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement};
  TypeEnsembleCardinal professeurs;
  for (uint32_t classe : AEquipes.ClassesDeProfesseur(
           AProfesseur, false, TypeEnsembleEtatsCours{Impose, Pose}, statuts, false, true, true))
    professeurs.Add(AEquipes.EquipePedagogiqueDeClasse(classe, true, false, false, statuts));
  return professeurs.Items();
}

// The rank the builder gave in the sort order; 0 without one.
int64_t Position(const boost::json::object& AElement) {
  const boost::json::value* position = AElement.if_contains("P");
  return position && position->is_int64() ? position->as_int64() : 0;
}

}  // namespace

void TRequeteHttpListeProfesseurs::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlUtilitaireXi* xml = FUtilitaires.XmlDonnee().FProfesseur;
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  const uint32_t membre = AParametres.FParametresSession.FNumeroUtilisateur;
  if (!xml || !professeurs.ArticleExiste(membre)) return;
  const TypeAutorisationModeEnseignant droits =
      professeurs.AutorisationDeProfesseur(membre).AutInternet;
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  const bool tous = !droits.AccesZAVMonEquipe || droits.AutCompetence.AccesZAVProfs;
  // Without the team query a teacher kept to his teams sees nobody rather than everybody.
  if (!tous && equipes == nullptr) return;
  std::vector<boost::json::object> elements;
  for (uint32_t professeur :
       tous ? professeurs.ProfesseursReels() : ProfesseursDesEquipes(*equipes, membre))
    if (professeurs.EstProfesseurReel(professeur) && professeurs.ArticleExiste(professeur))
      elements.push_back(xml->ArticleToJSON(professeur, {}, GenreMembreHttp_Enseignant, -2, true));
  // The whole staff comes in the teachers' sort order; a team in number order.
  if (tous)
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& A1, const auto& A2) { return Position(A1) < Position(A2); });
  boost::json::array liste;
  for (boost::json::object& element : elements) liste.emplace_back(std::move(element));
  AParametres.FJSONReponse["liste"] = std::move(liste);
}

}  // namespace calvane
