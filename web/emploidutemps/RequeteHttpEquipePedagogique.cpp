/*
 * Writes the teaching team of one pupil as XML nodes: a node per teacher, and under it the
 * services the pupil follows with him. The team comes from the team queries over the whole year,
 * while the services are selected here from the pupil's classes and groups and joined to the team
 * by teacher number. The pupil is read and the member's right to him checked before any school
 * data is looked up.
 */
#include "web/emploidutemps/RequeteHttpEquipePedagogique.h"

#include <map>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using NE = TXmlNoeudsReponse;

// The teacher's name as the page lists the team: civility, name and first name.
constexpr int32_t KLayoutNomEquipe = MNP_Civ_Nom_Prenom;

}  // namespace

void TRequeteHttpEquipePedagogique::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  uint32_t eleve = 0;
  uint8_t genre = 0;
  const TNoeudXml noeudEleve = NE::Fils(AParametres.FNoeudParametres, "Eleve");
  // A request without a readable pupil gets an empty reply, not an error.
  if (!noeudEleve ||
      !LireElementRessourceHttp(AParametres.FParametresSession, noeudEleve, eleve, genre))
    return;
  // A family sees its own pupil's team only, whatever the browser names.
  RefuserAutreEleveQueLeMembre(AParametres, eleve);
  TRequetesEleve* eleves = base.RequetesEleve();
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  const auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  const auto* visuServices = base.Requetes<TRequetesVisuServiceNotation>();
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  auto& services = TableDeBase<TXiService>(base);
  // Only what the answer cannot be built without is tested here. The two display queries may be
  // missing, and the texts they give are then empty.
  if (!eleves || !equipes || !xml.FProfesseur || !TableDeBase<TXiEleve>(base).ArticleExiste(eleve))
    return;
  const TypeEnsembleCardinal classes = eleves->ClassesDEleveSurAnnee(eleve);
  const TypeEnsembleCardinal groupes = eleves->GroupesDEleveSurAnnee(eleve, 0);
  const TypeEnsembleCardinal equipe = equipes->EquipePedagogiqueDEleve(
      eleve, TypeDomaine::Plein(), 0, {},
      TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                         EnseignementPermanence, EnseignementHistorique},
      nullptr, 0, false, true, false);
  // The services the pupil follows, by teacher: of one of his classes and no group, or of one
  // of his groups and no class.
  std::map<uint32_t, std::vector<uint32_t>> servicesSuivis;
  // With the pupil in class 12 during the year, a service of class 12 and group 0 is kept, but one
  // of class 12 and group 40 is not, even if he belongs to that group.
  for (uint32_t service : services) {
    const TypeService& ligne = services.Donnees(service);
    const bool deClasse =
        ligne.NumeroClasse != 0 && ligne.NumeroGroupe == 0 && classes.Contains(ligne.NumeroClasse);
    const bool deGroupe =
        ligne.NumeroGroupe != 0 && ligne.NumeroClasse == 0 && groupes.Contains(ligne.NumeroGroupe);
    if (deClasse || deGroupe) servicesSuivis[ligne.NumeroProfesseur].push_back(service);
  }
  const auto libelle = [&](uint32_t AService) {
    return visuServices ? visuServices->LibelleMatiereService(AService) : std::string();
  };
  const auto volume = [&](uint32_t AService) {
    return visuServices ? visuServices->VolumeHoraireService(AService) : std::string();
  };
  // The team decides who is listed: a teacher without a followed service still has his node, and
  // services whose teacher is outside the team are not written.
  for (uint32_t professeur : equipe.Items()) {
    if (!professeurs.ArticleExiste(professeur)) continue;
    const TNoeudXml noeud = NE::CreerNoeudArticle(
        *xml.FProfesseur, AParametres.FNoeud, "Professeur", professeur, -1,
        visuProfesseurs ? visuProfesseurs->Nom(professeur, KLayoutNomEquipe) : std::string(), -2);
    // The address is given only for a teacher whose record accepts messages from parents;
    // otherwise the node is absent.
    if (professeurs.Donnees(professeur).DestinataireInfosParent)
      NE::CreerString(noeud, "MailProfesseur", professeurs.Email(professeur));
    if (equipes->EstProfPrincipalDeLEleve(professeur, eleve))
      NE::CreerBoolean(noeud, "ProfesseurPrincipal", true);
    // A service's node is written once under the teacher, its hours with it.
    std::map<uint32_t, TNoeudXml> noeudsServices;
    // The parent counts only on the first call for a service; later calls return the existing node
    // where it already stands.
    const auto noeudService = [&](const TNoeudXml& AParent, uint32_t AService) {
      auto [position, nouveau] = noeudsServices.try_emplace(AService);
      if (nouveau) {
        position->second = NE::CreerNoeud(AParent, "Service");
        position->second.SetAttribut("L", libelle(AService));
        NE::CreerString(position->second, "VolumeHoraire", volume(AService));
      }
      return position->second;
    };
    // The lookup creates an empty list for a teacher without services, so the loop simply does
    // nothing for him.
    for (uint32_t service : servicesSuivis[professeur]) {
      const TypeService& ligne = services.Donnees(service);
      // A sub-subject refers to its parent by identifier, which has to be turned into a row
      // number; 0 means there is no parent to nest under.
      const uint32_t pere = ligne.GenreService == GS_SousMatiere && ligne.IdentServicePere != 0
                                ? services.NumeroDIdent(ligne.IdentServicePere)
                                : 0;
      // If sub-services 21 and 22 share parent 20, the first creates 20 and goes inside it, the
      // second reuses it, and 20 met in its own turn adds nothing. The parent is written even if
      // it is not among the followed services.
      if (pere != 0 && services.ArticleExiste(pere))
        noeudService(noeudService(noeud, pere), service);
      else
        noeudService(noeud, service);
    }
  }
}

}  // namespace calvane
