/*
 * Writes under "Liste" the services of one class or group, chosen in a way that depends on the
 * tab. The request must first name the connected user; the class or group, the period and the tab
 * are read next. The competence and assessment tabs write a flat, filtered list, while the other
 * tabs prepare the shared grading context and place each service under its parent line.
 * TEcritureServices does the writing and keeps the node of each service written, which is how
 * sub-lines find their parent.
 */
#include "web/notation/RequeteHttpListeServices.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"
#include "web/utilitaires/LectureOngletXml.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;
using ON = TypeGenreOngletInternet;

constexpr int64_t KGenreMatiereDuService = 16;
constexpr int64_t KGenreSousMatiereDuService = 31;
// A chain of parent lines deeper than this is a stored loop.
constexpr int KProfondeurMaxLignes = 8;

// A bare node labelled with a text.
TNoeudXml NoeudServiceLibelle(const TNoeudXml& AParent, std::string_view ANom,
                              const std::string& ALibelle) {
  TNoeudXml noeud = N::CreerNoeud(AParent, ANom);
  if (noeud) noeud.SetAttribut("L", ALibelle);
  return noeud;
}

bool LireFilsListeServices(TParametresHttpConsultation& AParametres, const char* ANom,
                           uint32_t& ANumero, uint8_t& AGenre) {
  // A missing child and one that cannot be read both give false, so the caller refuses them alike.
  const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, ANom);
  return noeud && LireElementRessourceHttp(AParametres.FParametresSession, noeud, ANumero, AGenre);
}

// Writes the service elements under the list, each service once.
class TEcritureServices {
 public:
  TEcritureServices(TBaseXiMrv& ABase, TXmlDonnee& AXmlDonnee, const TNoeudXml& AListe)
      : FServices(TableDeBase<TXiService>(ABase)),
        FSousMatieres(TableDeBase<TXiSousMatiere>(ABase)),
        FVisuServices(ABase.Requetes<TRequetesVisuServiceNotation>()),
        FXmlDonnee(AXmlDonnee),
        FListe(AListe),
        FUtilitaireService(FServices, nullptr),
        FUtilitaireSousMatiere(FSousMatieres, AXmlDonnee) {
    FUtilitaireService.SetXmlDonnee(&FXmlDonnee);
  }

  // Writes without looking at FEcrits; the test for a service already written is in Placer. The
  // label is empty when the display queries are missing.
  TNoeudXml Ecrire(const TNoeudXml& AParent, uint32_t AService) {
    const TypeService& service = FServices.Donnees(AService);
    const TNoeudXml noeud =
        N::CreerNoeudArticle(FUtilitaireService, AParent, "Service", AService, -1,
                             FVisuServices ? FVisuServices->LibelleService(AService) : "");
    // NumeroMatiere is a key of the subject table for a subject service and of the sub-subject
    // table for the other kinds, so the row builder has to change with the kind.
    if (service.GenreService == GS_Matiere) {
      if (FXmlDonnee.FMatiere)
        N::CreerNoeudArticle(*FXmlDonnee.FMatiere, noeud, "Matiere", service.NumeroMatiere,
                             KGenreMatiereDuService);
    } else {
      N::CreerNoeudArticle(FUtilitaireSousMatiere, noeud, "Matiere", service.NumeroMatiere,
                           KGenreSousMatiereDuService);
    }
    if (service.NumeroClasse != 0 && FXmlDonnee.FClasse)
      N::CreerNoeudArticle(*FXmlDonnee.FClasse, noeud, "Classe", service.NumeroClasse);
    if (service.NumeroGroupe != 0 && FXmlDonnee.FGroupe)
      N::CreerNoeudArticle(*FXmlDonnee.FGroupe, noeud, "Groupe", service.NumeroGroupe);
    const std::vector<uint32_t> professeurs = FServices.ListerProfesseursDuService(AService);
    // A co-taught service gets one "Professeur" node bearing a count, for example "3
    // co-enseignants", instead of a node for each teacher.
    if (FServices.EstEnCoEnseignement(AService)) {
      NoeudServiceLibelle(noeud, "Professeur",
                          std::to_string(professeurs.size()) + " co-enseignants");
    } else if (FXmlDonnee.FProfesseur) {
      for (uint32_t professeur : professeurs)
        N::CreerNoeudArticle(*FXmlDonnee.FProfesseur, noeud, "Professeur", professeur);
    }
    // Placer looks here for the node under which to put the sub-lines of this service.
    FEcrits[AService] = noeud;
    return noeud;
  }

  // The report-card lines: a sub-line under its parent line, the parent written first.
  void Placer(uint32_t AService, TRequetesServiceNotation& ANotation,
              const TypePeriodeNotationCalcul& AContexte, int AProfondeur = 0) {
    // A parent is written when its first sub-line asks for it, so its own turn in the caller's
    // loop must stop here or it would appear a second time.
    if (FEcrits.contains(AService) || AProfondeur > KProfondeurMaxLignes ||
        !FServices.ArticleExiste(AService))
      return;
    uint32_t parent = 0;
    // A service without a line of its own leaves no entry in FEcrits.
    if (!LigneParente(AService, ANotation, AContexte, parent)) return;
    if (parent == 0 || parent == AService) {
      Ecrire(FListe, AService);
      return;
    }
    // The parent does not go through the tests the caller makes on the services it lists, so it
    // can appear as the heading of a sub-line without being listed for itself.
    Placer(parent, ANotation, AContexte, AProfondeur + 1);
    // When the parent was not written, because it does not exist or has no line, the service goes
    // directly under the list instead of being lost.
    const auto ligne = FEcrits.find(parent);
    Ecrire(ligne != FEcrits.end() ? ligne->second : FListe, AService);
  }

 private:
  // The service under whose line AService goes (0: the list); false when it has no line.
  bool LigneParente(uint32_t AService, TRequetesServiceNotation& ANotation,
                    const TypePeriodeNotationCalcul& AContexte, uint32_t& AParent) {
    const TypeService& service = FServices.Donnees(AService);
    // A line that is itself attached to another service gives way to that service. The lambda's
    // AParent hides the method's output parameter of the same name.
    auto rattacheOuLui = [this](uint32_t AParent) {
      const uint32_t rattachement = FServices.GetServiceRattachement(AParent);
      return rattachement != 0 ? rattachement : AParent;
    };
    if (service.GenreService != GS_Matiere) {
      // A class-and-group share is put under its subject's service in its class, the other
      // sub-services under their stored parent. If that parent is 12 and 12 is attached to 7, the
      // line goes under 7; if 12 is not attached, under 12; without a parent, at the top of the
      // list.
      const uint32_t pere = TXiService::AClasseEtGroupe(service)
                                ? FServices.ServiceDeMatiereDansClasse(
                                      FServices.GetServiceDeMatiere(AService), service.NumeroClasse)
                                : service.IdentServicePere;
      AParent = pere != 0 ? rattacheOuLui(pere) : 0;
      return true;
    }
    // A subject service attached to nothing is a top line.
    if (service.IdentServiceRattachement == 0) {
      AParent = 0;
      return true;
    }
    // An attached subject service gives up its line as soon as one of its sub-services is active,
    // since those go straight under the service it is attached to. With 12 attached to 7 and an
    // active sub-service 30, 12 has no line and 30 stands under 7. The list is tested against the
    // service itself, which does not count as its own sub-service.
    for (uint32_t sousService : FServices.ListerSousServices(AService))
      if (sousService != AService &&
          ANotation.EstServiceActifPourPeriodeDeCalcul(sousService, AContexte))
        return false;
    AParent = service.IdentServiceRattachement;
    return true;
  }

  // Members are initialised in the order they are declared here: the tables and FXmlDonnee must
  // stay above the two row builders, whose construction uses them.
  TXiService& FServices;
  TXiSousMatiere& FSousMatieres;
  const TRequetesVisuServiceNotation* FVisuServices;
  TXmlDonnee& FXmlDonnee;
  TNoeudXml FListe;
  TXmlUtilitaireXi FUtilitaireService;
  TXmlUtilitaireLibelle<TXiSousMatiere, &TypeSousMatiere::Libelle> FUtilitaireSousMatiere;
  std::map<uint32_t, TNoeudXml> FEcrits;
};

}  // namespace

void TRequeteHttpListeServices::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& services = TableDeBase<TXiService>(base);
  const std::string classeRequete(Classe().Nom);
  uint32_t utilisateur = 0;
  uint8_t genreUtilisateur = 0;
  // Whoever the browser names, the services are those the connected user may see.
  if (!LireFilsListeServices(AParametres, "Professeur", utilisateur, genreUtilisateur) ||
      utilisateur != AParametres.FParametresSession.FNumeroUtilisateur ||
      genreUtilisateur != GenreUtilisateurDEspace(AParametres.GenreEspace())) {
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp(classeRequete + " - Utilisateur"), AParametres);
    return;
  }
  // For staff, the tests on who teaches the service are skipped below, and the grading context is
  // prepared with user 0.
  const bool personnel = genreUtilisateur == static_cast<uint8_t>(R::HttpRessource_Personnel);
  uint32_t ressource = 0;
  uint8_t genreRessource = 0;
  // The class or group by its table's row builder, as the lists name it.
  LireElementParGenreHttp(AParametres.FParametresSession, FUtilitaires.XmlDonnee(),
                          TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Ressource"),
                          ressource, genreRessource);
  // The resource has one kind, so at most one of classe and groupe is other than 0; the choices
  // below rely on it. Any other kind leaves both at 0.
  const uint32_t classe =
      genreRessource == static_cast<uint8_t>(R::HttpRessource_Classe) ? ressource : 0;
  const uint32_t groupe =
      genreRessource == static_cast<uint8_t>(R::HttpRessource_Groupe) ? ressource : 0;
  // The period by its table's row builder; its kind says which services its lines keep.
  TypeChoixNotation mode = TousLesDevoirs;
  const uint32_t periode = TUtilitaireHttpGlobalesCalvane::LirePeriode(
      base, FUtilitaires.XmlDonnee(), AParametres.FNoeudParametres, mode);
  TypeGenreOngletInternet onglet{};
  LireGenreOngletXml(AParametres.FNoeudParametres, "Onglet", onglet);

  const TNoeudXml liste = N::CreerNoeud(AParametres.FNoeud, "Liste");
  // Without a class or group the reply keeps an empty "Liste", whereas a refused user has already
  // returned before that node was created.
  if (classe == 0 && groupe == 0) return;
  TEcritureServices ecriture(base, FUtilitaires.XmlDonnee(), liste);
  const std::vector<uint32_t> deLaRessource = classe != 0
                                                  ? services.ListerServicesDeClasse(classe, true)
                                                  : services.ListerServicesDeGroupe(groupe, true);
  // A group lists only its own services, not their shares in its classes.
  std::vector<uint32_t> listables;
  // The shares dropped here stay in deLaRessource, where principalDe needs them to find the
  // classes of a group service.
  for (uint32_t service : deLaRessource)
    if (groupe == 0 || services.GetClasse(service) == 0) listables.push_back(service);

  if (onglet == ON::Onglet_Competences_Releve || onglet == ON::Onglet_Competences_Grille) {
    // The grid opens with an entry that is not a stored service: a "Service" node with just a
    // label, whose "Matiere" child repeats the same text.
    if (onglet == ON::Onglet_Competences_Grille) {
      const std::string langue = "Langue choisie pour le socle commun";
      NoeudServiceLibelle(NoeudServiceLibelle(liste, "Service", langue), "Matiere", langue);
    }
    auto* competences = base.Requetes<TRequetesCompetence>();
    // A service whose PilierDuService is 0 is left out, and nothing is listed when the competence
    // queries are missing.
    for (uint32_t service : listables)
      if (competences && services.EstUnServiceDeMatiere(service) &&
          competences->PilierDuService(service) != 0)
        ecriture.Ecrire(liste, service);
    return;
  }
  if (onglet == ON::Onglet_Evaluation) {
    // Written directly under the list and not through Placer: an attached subject stands here at
    // the same level as the others.
    for (uint32_t service : listables)
      if (services.EstUnServiceDeMatiere(service) &&
          (personnel || services.EstProfesseurDuService(service, utilisateur)))
        ecriture.Ecrire(liste, service);
    return;
  }

  auto& principaux = TableDeBase<TXiRelationClassePP>(base);
  // For a class the answer is the same whatever the service. For a group, being head teacher of
  // one class is enough, provided that class has a share whose group service is the one asked
  // about.
  auto principalDe = [&](uint32_t AService) {
    if (classe != 0) return principaux.EstProfesseurPrincipal(utilisateur, classe);
    // The classes the group service is split into.
    for (uint32_t part : deLaRessource)
      if (services.GetClasse(part) != 0 &&
          services.ServiceDeGroupeCorrespondant(part) == AService &&
          principaux.EstProfesseurPrincipal(utilisateur, services.GetClasse(part)))
        return true;
    return false;
  };
  auto* notation = base.Requetes<TRequetesServiceNotation>();
  if (!notation) return;
  // Must run before the context is read below. Without a period the mode falls back to
  // TousLesDevoirs, whatever was read from the request.
  TUtilitaireHttpGlobalesCalvane::PreparerContexteNotation(base, personnel ? 0 : utilisateur,
                                                           periode, groupe, classe,
                                                           periode != 0 ? mode : TousLesDevoirs);
  // A reference into the shared context, not a copy: preparing the context again during the loop
  // would change the period the services are tested against.
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  for (uint32_t service : listables) {
    // A teacher sees a service he teaches or one he supervises as head teacher; the cheaper rule
    // comes first and staff skip both.
    if (!personnel && !services.EstProfesseurDuService(service, utilisateur) &&
        !principalDe(service))
      continue;
    if (!notation->EstServiceActifPourPeriodeDeCalcul(service, contexte)) continue;
    ecriture.Placer(service, *notation, contexte);
  }
}

}  // namespace calvane
