#include "web/listes/UtilitaireHttpListe.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cmath>
#include <set>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/LectureOngletXml.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

constexpr TChaineRessource kSSelectionListeEleves{"UtilitaireHttpListe_SSelection", 98214,
                                                  "Sélection"};
constexpr TChaineRessource kSDuPeriodeStage{"UtilitaireHttpListe_SDu", 98215, "du"};
constexpr TChaineRessource kSAuPeriodeStage{"UtilitaireHttpListe_SAu", 98216, "au"};
constexpr TChaineRessource kSInterrompuLeStage{"UtilitaireHttpListe_SInterrompuLe", 98217,
                                               "Interrompu le"};
constexpr const char* KFormatDatePeriodeStage = "dd/mm/yyyy";

// The builder of a table whose rows are shown under one of their text fields.
template <class X, auto Champ>
class TXmlUtilitaireXiListe : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiListe(X& ATable, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ATable, nullptr), FTable(ATable) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FTable.ArticleExiste(ANumero) ? FTable.Donnees(ANumero).*Champ : std::string();
  }

 private:
  X& FTable;
};

bool EstBlanc(const std::string& ATexte) {
  return ATexte.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Whether the pupil follows the service between the two dates: a service of a class, in that
// class (and in its group when it has one); a service without class, through one of its
// sub-services. A loop of sub-services in a loaded base is walked once.
bool EleveSuitServiceDeListe(TBaseXiMrv& ABaseXi, uint32_t AEleve, uint32_t AService,
                             TDateTime ADebut, TDateTime AFin, std::set<uint32_t>* AVus = nullptr) {
  auto& services = TableDeBase<TXiService>(ABaseXi);
  TRequetesEleve* requetes = ABaseXi.RequetesEleve();
  if (AEleve == 0 || !requetes || !services.ArticleExiste(AService)) return false;
  const uint32_t classe = services.GetClasse(AService);
  if (classe != 0) {
    if (!requetes->ClassesDEleve(AEleve, ADebut, AFin).Contains(classe)) return false;
    const uint32_t groupe = services.GetGroupe(AService);
    return groupe == 0 || requetes->GroupesDEleve(AEleve, 0, ADebut, AFin).Contains(groupe);
  }
  std::set<uint32_t> vus;
  if (!AVus) AVus = &vus;
  if (!AVus->insert(AService).second) return false;
  for (uint32_t sousService : services.ListerSousServices(AService))
    if (EleveSuitServiceDeListe(ABaseXi, AEleve, sousService, ADebut, AFin, AVus)) return true;
  return false;
}

// Whether the pupil has an internship attached to a session.
bool EleveAStageDeSession(TBaseXiMrv& ABaseXi, uint32_t AEleve) {
  TRequetesStage* stages = ABaseXi.Requetes<TRequetesStage>();
  return AEleve != 0 && stages && stages->EleveAUnStage(AEleve, false);
}

// Whether the teacher follows one of the pupil's internships attached to a session.
bool ProfesseurSuitStageDeSession(TBaseXiMrv& ABaseXi, uint32_t AProfesseur, uint32_t AEleve) {
  if (AProfesseur == 0 || AEleve == 0) return false;
  TRequetesStage* stages = ABaseXi.Requetes<TRequetesStage>();
  return stages && stages->ProfesseurReferentDEleve(AEleve, AProfesseur, false);
}

}  // namespace

uint32_t NumeroDuFilsParametresListe(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud,
                                     std::string_view ANom, int64_t* AGenre) {
  return NumeroDuFilsParametresHttp(AUtilitaire, ANoeud, ANom, AGenre);
}

void TUtilitaireHttpListe::AjouterResponsablesDEleve(const TNoeudXml& AListe, uint32_t AEleve,
                                                     TypeGenreEspace AEspace) const {
  if (AEspace != Espace_Professeur && AEspace != Espace_Etablissement) return;
  if (!FXmlDonnee.FEleve || !FXmlDonnee.FResponsable) return;
  auto& responsables = TableDeBase<TXiResponsable>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(FBaseXi);
  TNoeudXml noeudEleve;
  for (uint32_t numero : liens) {
    const TypeRelationEleveResponsable& lien = liens.Donnees(numero);
    if (lien.NumeroEleve != AEleve || !responsables.ArticleExiste(lien.NumeroResponsable)) continue;
    const bool destinataire =
        AEspace == Espace_Professeur
            ? lien.DestinataireInfosProfesseur
            : responsables.Donnees(lien.NumeroResponsable).DestinataireInfosGenerales;
    if (!destinataire) continue;
    if (!noeudEleve)
      noeudEleve = TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AListe, "Ressource", AEleve);
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FResponsable, noeudEleve, "Ressource",
                               lien.NumeroResponsable);
    TypeCoordonnees coordonnees;
    responsables.CoordonneesDeResponsable(lien.NumeroResponsable, coordonnees);
    TNoeuds::CreerString(noeudEleve, "EMail", coordonnees.Email);
  }
}

void TUtilitaireHttpListe::AjouterEleveDestinataire(const TNoeudXml& AListe,
                                                    uint32_t AEleve) const {
  if (!FXmlDonnee.FEleve) return;
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  if (!eleves.ArticleExiste(AEleve)) return;
  TypeCoordonnees coordonnees;
  eleves.CoordonneesDEleve(AEleve, coordonnees);
  const TNoeudXml noeud =
      TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AListe, "Ressource", AEleve);
  TNoeuds::CreerString(noeud, "EMail", coordonnees.Email);
}

namespace {

// The pupils of the class or group of "Ressource" at today's date, within the school year.
std::vector<uint32_t> ElevesDestinatairesEmails(TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                                                const TUtilitaireDivers& ADivers,
                                                const TNoeudXml& AParametres) {
  int64_t genre = -1;
  NumeroDuFilsParametresListe(nullptr, AParametres, "Ressource", &genre);
  const bool classe = genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe);
  const bool groupe = genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe);
  const TXmlUtilitaireXi* utilitaire = classe   ? AXmlDonnee.FClasse
                                       : groupe ? AXmlDonnee.FGroupe
                                                : nullptr;
  const uint32_t ressource = NumeroDuFilsParametresListe(utilitaire, AParametres, "Ressource");
  TRequetesEleve* requetes = ABaseXi.RequetesEleve();
  if (ressource == 0 || !requetes) return {};
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABaseXi);
  const TDateTime date = std::clamp(std::floor(ADivers.Horloge().Maintenant()),
                                    annee.GetPremiereDate(), annee.GetDerniereDate());
  return classe ? requetes->ElevesDontClasse(ressource, date, date).Items()
                : requetes->ElevesDesComposantesDeGroupe(ressource, 0, date, date).Items();
}

}  // namespace

void TUtilitaireHttpListe::RemplirListeResponsablesEmails(const TNoeudXml& AParametres,
                                                          const TNoeudXml& AReponse,
                                                          TypeGenreEspace AEspace) const {
  const TNoeudXml liste = TNoeuds::CreerNoeud(AReponse, "ListeRessources");
  for (uint32_t eleve : ElevesDestinatairesEmails(FBaseXi, FXmlDonnee, FDivers, AParametres))
    AjouterResponsablesDEleve(liste, eleve, AEspace);
}

void TUtilitaireHttpListe::RemplirListeElevesEmails(const TNoeudXml& AParametres,
                                                    const TNoeudXml& AReponse) const {
  const TNoeudXml liste = TNoeuds::CreerNoeud(AReponse, "ListeRessources");
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  for (uint32_t eleve : ElevesDestinatairesEmails(FBaseXi, FXmlDonnee, FDivers, AParametres)) {
    if (!eleves.ArticleExiste(eleve)) continue;
    TypeCoordonnees coordonnees;
    eleves.CoordonneesDEleve(eleve, coordonnees);
    if (coordonnees.EmailAutorise && !EstBlanc(coordonnees.Email))
      AjouterEleveDestinataire(liste, eleve);
  }
}

namespace {

// The child "Ressource" of the list whose row is ANumero by the builder, or a null node.
TNoeudXml NoeudRessourceDeListe(const TXmlUtilitaireXi& AUtilitaire, const TNoeudXml& AListe,
                                uint32_t ANumero) {
  TXiClientServeur_& table = AUtilitaire.Xi();
  if (ANumero == 0 || !table.ArticleExiste(ANumero)) return {};
  const std::string identifiant =
      AUtilitaire.CoderIdent(table.AIdent() ? table.IdentDeNumero(ANumero) : ANumero);
  for (TNoeudXml fils = AListe.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == "Ressource" &&
        fils.Attribut("N") == identifiant)
      return fils;
  return {};
}

}  // namespace

void AjouterProfesseurEtMatiereDestinataire(TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                                            const TNoeudXml& AListe, uint32_t AMatiere,
                                            uint32_t AProfesseur, uint32_t AClasse) {
  if (!AXmlDonnee.FProfesseur || !AXmlDonnee.FMatiere) return;
  auto& professeurs = TableDeBase<TXiProfesseur>(ABaseXi);
  if (!professeurs.ArticleExiste(AProfesseur)) return;
  TNoeudXml noeud = NoeudRessourceDeListe(*AXmlDonnee.FProfesseur, AListe, AProfesseur);
  if (!noeud) {
    noeud = TNoeuds::CreerNoeudArticle(*AXmlDonnee.FProfesseur, AListe, "Ressource", AProfesseur);
    TNoeuds::CreerString(noeud, "EMail", professeurs.CoordonneesDeProfesseur(AProfesseur).Email);
    if (AClasse != 0 &&
        TableDeBase<TXiRelationClassePP>(ABaseXi).EstProfesseurPrincipal(AProfesseur, AClasse))
      TNoeuds::CreerBoolean(noeud, "EstPrincipal", true);
  }
  if (!NoeudRessourceDeListe(*AXmlDonnee.FMatiere, noeud, AMatiere))
    TNoeuds::CreerNoeudArticle(*AXmlDonnee.FMatiere, noeud, "Ressource", AMatiere);
}

void TUtilitaireHttpListe::AjouterProfesseurDestinataire(uint32_t AMembre, const TNoeudXml& AListe,
                                                         uint32_t AMatiere, uint32_t AProfesseur,
                                                         uint32_t AClasse) const {
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  if (AProfesseur == AMembre || !professeurs.ArticleExiste(AProfesseur) ||
      !professeurs.CoordonneesDeProfesseur(AProfesseur).EmailAutorise ||
      !professeurs.DestinataireInfosGenerales(AProfesseur))
    return;
  AjouterProfesseurEtMatiereDestinataire(FBaseXi, FXmlDonnee, AListe, AMatiere, AProfesseur,
                                         AClasse);
}

void TUtilitaireHttpListe::RemplirListeProfesseursEmails(const TNoeudXml& AParametres,
                                                         const TNoeudXml& AReponse,
                                                         uint32_t AMembre) const {
  const TNoeudXml liste = TNoeuds::CreerNoeud(AReponse, "ListeRessources");
  auto* equipes = FBaseXi.Requetes<TRequetesEquipePedagogique>();
  if (!equipes) return;
  int64_t genre = -1;
  NumeroDuFilsParametresListe(nullptr, AParametres, "Ressource", &genre);
  if (genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant)) {
    for (uint32_t professeur : TableDeBase<TXiProfesseur>(FBaseXi))
      for (uint32_t matiere : equipes->MatieresEnseignees(professeur))
        AjouterProfesseurDestinataire(AMembre, liste, matiere, professeur, 0);
    return;
  }
  const bool classe = genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe);
  const bool groupe = genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe);
  if (!classe && !groupe) return;
  const uint32_t ressource = NumeroDuFilsParametresListe(
      classe ? FXmlDonnee.FClasse : FXmlDonnee.FGroupe, AParametres, "Ressource");
  if (ressource == 0) return;
  TListeMatiereDureeParRessource matieres;
  const TypeEnsembleCardinal equipe = equipes->EquipePedagogique(
      classe ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe, ressource,
      TypeDomaine::Plein(), true, true, false, false, true, &matieres,
      TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}, {});
  // A group list is given no class: nobody in it is its main teacher.
  for (uint32_t professeur : equipe.Items())
    for (uint32_t matiere : matieres.NumerosMatieresDeRessource(professeur))
      AjouterProfesseurDestinataire(AMembre, liste, matiere, professeur, classe ? ressource : 0);
}

void TUtilitaireHttpListe::AjouterPersonnelsDeClasse(const TNoeudXml& AReponse, uint32_t AMembre,
                                                     TypeGenreEspace AEspace) const {
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  if (AEspace != Espace_Parent || !requetes ||
      !TableDeBase<TXiEleve>(FBaseXi).ArticleExiste(AMembre))
    return;
  const uint32_t classe = requetes->ClasseDEleveSurAnnee(AMembre);
  if (classe == 0) return;
  auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(FBaseXi);
  auto* visu = FBaseXi.Requetes<TRequetesVisuPersonnel>();
  TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom> utilitairePersonnel(personnels,
                                                                               FXmlDonnee);
  TXmlUtilitaireLibelle<TXiFonctionPersonnel, &TypeFonctionPersonnel::Nom> utilitaireFonction(
      fonctions, FXmlDonnee);
  constexpr int32_t KModeNomPersonnelDeClasse = 6;
  for (uint32_t lien : liens.RelationsDeRessource(classe, TypeGenreRessource::Classe)) {
    const uint32_t personnel = liens.Donnees(lien).NumeroPersonnel;
    if (!personnels.ArticleExiste(personnel)) continue;
    const TypePersonnel& ligne = personnels.Donnees(personnel);
    const TNoeudXml noeud = TNoeuds::CreerNoeudArticle(
        utilitairePersonnel, AReponse, "Ressource", personnel, -1,
        visu ? visu->Nom(personnel, KModeNomPersonnelDeClasse) : ligne.Nom);
    const TypeGenreFonctionPersonnel genre =
        fonctions.ArticleExiste(ligne.NumeroFonction)
            ? fonctions.Donnees(ligne.NumeroFonction).GenreFonction
            : FP_Aucune;
    TNoeuds::CreerNoeudArticle(utilitaireFonction, noeud, "Fonction", ligne.NumeroFonction,
                               static_cast<int64_t>(genre));
    TNoeuds::CreerCardinal(noeud, "Ordre", OrdreFonction(genre));
    const bool fonctionAvecAdresse = genre == FP_Direction || genre == FP_VieScolaire ||
                                     genre == FP_Administratif || genre == FP_Autre;
    if (ligne.DestinataireInfosParent && fonctionAvecAdresse)
      TNoeuds::CreerString(noeud, "EMail", personnels.CoordonneesDePersonnel(personnel).Email);
  }
}

void TUtilitaireHttpListe::AjouterCivilites(const TNoeudXml& AParent) const {
  auto& civilites = TableDeBase<TXiCivilite>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiCivilite, &TypeCivilite::Nom> utilitaire(civilites, FXmlDonnee);
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "Civilites");
  for (uint32_t civilite : civilites)
    if (!EstBlanc(civilites.Donnees(civilite).Nom))
      TNoeuds::CreerNoeudArticle(utilitaire, liste, "Civilite", civilite);
}

void TUtilitaireHttpListe::AjouterListeFonctions(const TNoeudXml& AParent) const {
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiFonctionEntreprise, &TypeFonctionEntreprise::Nom> utilitaire(
      fonctions, FXmlDonnee);
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListeFonctions");
  for (uint32_t fonction : fonctions)
    TNoeuds::CreerNoeudArticle(utilitaire, liste, "Fonction", fonction);
}

bool TUtilitaireHttpListe::AjouterListeAnneesPrecedentes(const TNoeudXml& AParent) const {
  auto& annees = TableDeBase<TXiAnneePrecedente>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiAnneePrecedente, &TypeAnneePrecedente::Libelle> utilitaire(
      annees, FXmlDonnee);
  TNoeudXml liste;
  for (uint32_t numero : annees) {
    if (!liste) liste = TNoeuds::CreerNoeud(AParent, "ListeAnneesPrecedentes");
    const TypeAnneePrecedente& annee = annees.Donnees(numero);
    const TNoeudXml noeud = TNoeuds::CreerNoeudArticle(utilitaire, liste, "Annee", numero);
    TNoeuds::CreerDateTime(noeud, "DateDebut", annee.PremiereDate, true);
    TNoeuds::CreerDateTime(noeud, "DateFin", annee.DerniereDate, true);
  }
  return static_cast<bool>(liste);
}

void TUtilitaireHttpListe::AjouterListeEleves(boost::json::object& AReponse,
                                              const TNoeudXml& AParametres,
                                              TypeGenreEspace AEspace) const {
  // Who asks: a staff member, or else a teacher.
  int64_t genreUtilisateur = -1;
  NumeroDuFilsParametresListe(nullptr, AParametres, "Professeur", &genreUtilisateur);
  const bool personnel =
      genreUtilisateur == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Personnel);
  auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiPersonnel, &TypePersonnel::Nom> utilitairePersonnel(personnels,
                                                                                     FXmlDonnee);
  const TXmlUtilitaireXiListe<TXiProfesseur, &TypeProfesseur::Nom> utilitaireProfesseur(professeurs,
                                                                                        FXmlDonnee);
  const uint32_t utilisateur = NumeroDuFilsParametresListe(
      personnel ? static_cast<const TXmlUtilitaireXi*>(&utilitairePersonnel)
                : static_cast<const TXmlUtilitaireXi*>(&utilitaireProfesseur),
      AParametres, "Professeur");
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(piliers, FXmlDonnee);
  const uint32_t pilier = NumeroDuFilsParametresListe(&utilitairePilier, AParametres, "Pilier");
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBaseXi);
  const TXmlUtilitaireXiListe<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitairePeriode(
      periodes, FXmlDonnee);
  const uint32_t periode = NumeroDuFilsParametresListe(&utilitairePeriode, AParametres, "Periode");
  TypeGenreOngletInternet onglet{};
  LireGenreOnglet(AParametres, "Onglet", onglet);
  int64_t genreRessource = -1;
  NumeroDuFilsParametresListe(nullptr, AParametres, "Ressource", &genreRessource);
  const TXmlUtilitaireXi* utilitaireRessource =
      genreRessource == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe)
          ? FXmlDonnee.FClasse
      : genreRessource == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe)
          ? FXmlDonnee.FGroupe
          : nullptr;
  const uint32_t ressource =
      NumeroDuFilsParametresListe(utilitaireRessource, AParametres, "Ressource");

  // The period's dates; a missing period or bound takes the school year's.
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  TDateTime debut = 0;
  TDateTime fin = 0;
  if (periode != 0) {
    debut = periodes.GetDateDebut(periode);
    fin = periodes.GetDateFin(periode);
  }
  if (debut == 0) debut = annee.GetPremiereDate();
  if (fin == 0) fin = annee.GetDerniereDate();

  auto& services = TableDeBase<TXiService>(FBaseXi);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  const uint32_t service = NumeroDuFilsParametresListe(&utilitaireService, AParametres, "Service");

  const bool ongletCompetences = onglet == TypeGenreOngletInternet::Onglet_Competences_Releve;
  const bool filtreLangue = ongletCompetences && pilier != 0 && piliers.EstPilierLVEA2(pilier);
  const bool filtreStage =
      onglet == TypeGenreOngletInternet::Onglet_Saisie_AppreciationDeFinDeStage &&
      AEspace == Espace_Professeur;
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  const bool tousLesStages =
      filtreStage && droits && !droits->ProfLimiterConsultEleves(utilisateur);

  std::vector<uint32_t> candidats;
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  const bool classe =
      genreRessource == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe);
  const bool groupe =
      genreRessource == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe);
  if (utilitaireRessource && ressource == 0) {
    // A class or group that does not exist lists nobody.
  } else if (classe && onglet == TypeGenreOngletInternet::Onglet_LivretScolaire) {
    // The booklet also lists a pupil who left for another class, where his grades of this
    // class cannot be carried by booklet teachings of his own course of study.
    if (requetes)
      for (uint32_t eleve : requetes->ElevesDeClasse(ressource, false, debut, fin).Items())
        if (requetes->ClasseDEleveSurAnnee(eleve) == ressource ||
            (EleveANoteDansServiceDeClasse(FBaseXi, eleve, ressource) &&
             !FiliereDEleveAvecEnseignementsLivret(FBaseXi, eleve)))
          candidats.push_back(eleve);
  } else if (classe) {
    if (requetes) candidats = requetes->ElevesDontClasse(ressource, debut, fin).Items();
  } else if (groupe) {
    if (requetes)
      candidats = requetes->ElevesDesComposantesDeGroupe(ressource, 0, debut, fin).Items();
  } else {
    candidats.push_back(0);
  }

  // Whether the user teaches the class or group; asked only by the internship filter.
  bool equipePedagogique = false;
  if (filtreStage && (classe || groupe) && ressource != 0) {
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
    if (auto* equipes = FBaseXi.Requetes<TRequetesEquipePedagogique>())
      equipePedagogique =
          classe ? equipes->EstDansEquipePedagogiqueDeClasse(utilisateur, ressource, true, true,
                                                             false, statuts)
                 : equipes->EstDansEquipePedagogiqueDeGroupe(utilisateur, ressource, true, statuts);
  }

  std::vector<uint32_t> eleves;
  // A teacher without the pillar's right is offered nobody.
  const bool sansDroit = ongletCompetences && !personnel &&
                         (!droits || !droits->ProfSaisiePilier(utilisateur, pilier));
  TypeEnsembleCardinal relies;
  if (ongletCompetences) {
    auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
    for (uint32_t numero : relations)
      if (relations.Donnees(numero).NumeroPilierDeCompetence == pilier)
        relies.Add(relations.Donnees(numero).NumeroEleve);
  }
  for (uint32_t eleve : candidats) {
    if (ongletCompetences && (sansDroit || !relies.Contains(eleve))) continue;
    if (filtreLangue && !EleveSuitServiceDeListe(FBaseXi, eleve, service, debut, fin)) continue;
    if (filtreStage) {
      const bool avecStage = EleveAStageDeSession(FBaseXi, eleve);
      if (!((tousLesStages || equipePedagogique) && avecStage) &&
          !ProfesseurSuitStageDeSession(FBaseXi, utilisateur, eleve))
        continue;
    }
    eleves.push_back(eleve);
  }

  boost::json::array liste;
  if (ongletCompetences && eleves.size() > 1 && FXmlDonnee.FEleve) {
    boost::json::object selection = FXmlDonnee.FEleve->ArticleToJSON(
        0, "< " + ChaineRessource(kSSelectionListeEleves) + " >", -1, -1, true);
    selection["multiSelection"] = true;
    liste.push_back(std::move(selection));
  }
  auto& tableEleves = TableDeBase<TXiEleve>(FBaseXi);
  const TDateTime aujourdhui = std::floor(FDivers.Horloge().Maintenant());
  for (uint32_t eleve : eleves) {
    if (!FXmlDonnee.FEleve) break;
    boost::json::object element = FXmlDonnee.FEleve->ArticleToJSON(
        eleve, {}, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve), -1, true);
    const TDateTime sortie =
        tableEleves.ArticleExiste(eleve) ? tableEleves.DateSortieEtablissement(eleve) : 0;
    element["A"] = !(sortie > 0 && sortie < aujourdhui);
    const uint32_t classe = requetes ? requetes->ClasseDEleveSurAnnee(eleve) : 0;
    if (classe != 0 && FXmlDonnee.FClasse)
      element["classe"] = FXmlDonnee.FClasse->ArticleToJSON(classe, {}, -1, -1, true);
    liste.push_back(std::move(element));
  }
  AReponse["listeEleves"] = std::move(liste);
}

bool TUtilitaireHttpListe::EleveDeStageOffertAuProfesseur(uint32_t AProfesseur,
                                                          uint32_t AEleve) const {
  if (ProfesseurSuitStageDeSession(FBaseXi, AProfesseur, AEleve)) return true;
  if (AProfesseur == 0 || !EleveAStageDeSession(FBaseXi, AEleve)) return false;
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  if (droits && !droits->ProfLimiterConsultEleves(AProfesseur)) return true;
  auto* equipes = FBaseXi.Requetes<TRequetesEquipePedagogique>();
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  if (!equipes || !requetes) return false;
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
  for (uint32_t classe : requetes->ClassesDEleveSurAnnee(AEleve).Items())
    if (equipes->EstDansEquipePedagogiqueDeClasse(AProfesseur, classe, true, true, false, statuts))
      return true;
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  for (uint32_t groupe : TableDeBase<TXiGroupe>(FBaseXi))
    if (equipes->EstDansEquipePedagogiqueDeGroupe(AProfesseur, groupe, true, statuts) &&
        requetes
            ->ElevesDesComposantesDeGroupe(groupe, 0, annee.GetPremiereDate(),
                                           annee.GetDerniereDate())
            .Contains(AEleve))
      return true;
  return false;
}

bool TUtilitaireHttpListe::LireGenreOnglet(const TNoeudXml& ANoeud, std::string_view ANom,
                                           TypeGenreOngletInternet& AOnglet) {
  return LireGenreOngletXml(ANoeud, ANom, AOnglet);
}

std::string TLibellesUniques::Prendre(const std::string& ALibelle) {
  std::string libelle = ALibelle;
  for (uint32_t variante = 2; !FPris.insert(libelle).second; ++variante)
    libelle = ALibelle + " (" + std::to_string(variante) + ")";
  return libelle;
}

uint32_t TUtilitaireHttpListe::OrdreFonction(TypeGenreFonctionPersonnel AGenreFonction) {
  switch (AGenreFonction) {
    case FP_Direction:
      return 1;
    case FP_VieScolaire:
      return 2;
    case FP_Administratif:
      return 3;
    case FP_Encadrement:
      return 4;
    case FP_Autre:
      return 5;
    default:
      return 6;
  }
}

void TUtilitaireHttpListe::ListeGroupesVisibles(std::vector<uint32_t>& AGroupes) const {
  AGroupes.clear();
  const auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  for (uint32_t numero : groupes.ListeNumeros()) {
    const TypeGroupe& groupe = groupes.Donnees(numero);
    if (groupe.Visible && !groupe.NomCALVANE.empty()) AGroupes.push_back(numero);
  }
}

}  // namespace calvane

namespace calvane {

bool EleveANoteDansServiceDeClasse(TBaseXiMrv& ABaseXi, uint32_t AEleve, uint32_t AClasse) {
  auto& notes = TableDeBase<TXiNoteDEleve>(ABaseXi);
  auto& devoirs = TableDeBase<TXiDevoir>(ABaseXi);
  auto& services = TableDeBase<TXiService>(ABaseXi);
  for (uint32_t note : notes) {
    const TypeNoteDEleve& ligne = notes.Donnees(note);
    if (ligne.NumeroEleve != AEleve || !devoirs.ArticleExiste(ligne.NumeroDevoir)) continue;
    const uint32_t service = devoirs.Donnees(ligne.NumeroDevoir).NumeroService;
    if (services.ArticleExiste(service) && services.GetClasse(service) == AClasse) return true;
  }
  return false;
}

bool FiliereDEleveAvecEnseignementsLivret(TBaseXiMrv& ABaseXi, uint32_t AEleve) {
  auto& eleves = TableDeBase<TXiEleve>(ABaseXi);
  if (!eleves.ArticleExiste(AEleve)) return false;
  const uint32_t filiere = eleves.Donnees(AEleve).NumeroFiliere;
  if (filiere == 0) return false;
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(ABaseXi);
  for (uint32_t enseignement : enseignements)
    if (enseignements.Donnees(enseignement).NumeroFiliere == filiere) return true;
  return false;
}

std::string TextePeriodesDeStage(TBaseXiMrv& ABaseXi, uint32_t AStage, TDateTime AAujourdhui) {
  auto& stages = TableDeBase<TXiStage>(ABaseXi);
  if (!stages.ArticleExiste(AStage)) return {};
  auto& dates = TableDeBase<TXiDatesStage>(ABaseXi);
  std::string texte;
  for (uint32_t numero : dates) {
    const TypeDatesStage& periode = dates.Donnees(numero);
    if (periode.NumeroStage != AStage) continue;
    if (!texte.empty()) texte += "; ";
    texte += ChaineRessource(kSDuPeriodeStage) + " " +
             FormaterDate(KFormatDatePeriodeStage, periode.DateDebut) + " " +
             ChaineRessource(kSAuPeriodeStage) + " " +
             FormaterDate(KFormatDatePeriodeStage, periode.DateFin);
  }
  const TDateTime interruption = stages.Donnees(AStage).DateInterruption;
  if (interruption > 0 && std::floor(interruption) <= std::floor(AAujourdhui))
    texte += " (" + ChaineRessource(kSInterrompuLeStage) + " " +
             FormaterDate(KFormatDatePeriodeStage, interruption) + ")";
  return texte;
}

void AjouterStagesDeReponse(TBaseXiMrv& ABaseXi, const TXmlDonnee& AXmlDonnee,
                            const TNoeudXml& AReponse, const std::vector<uint32_t>& AStages,
                            TDateTime AAujourdhui) {
  const TNoeudXml liste = TNoeuds::CreerNoeud(AReponse, "Stages");
  auto& stages = TableDeBase<TXiStage>(ABaseXi);
  auto& sessions = TableDeBase<TXiSessionDeStage>(ABaseXi);
  TXmlUtilitaireXi utilitaire(stages, nullptr);
  utilitaire.SetXmlDonnee(&AXmlDonnee);
  TLibellesUniques libelles;
  for (uint32_t stage : AStages) {
    if (!stages.ArticleExiste(stage)) continue;
    const uint32_t session = stages.Donnees(stage).NumeroSessionDeStage;
    const std::string libelle = libelles.Prendre(
        sessions.ArticleExiste(session) ? sessions.Donnees(session).Libelle : std::string());
    const TNoeudXml noeud =
        TNoeuds::CreerNoeudArticle(utilitaire, liste, "Stage", stage, -1, libelle);
    TNoeuds::CreerString(noeud, "Periode", TextePeriodesDeStage(ABaseXi, stage, AAujourdhui));
  }
}

void TUtilitaireHttpListe::AjouterStagesSuivis(const TNoeudXml& AParametres,
                                               const TNoeudXml& AReponse,
                                               uint32_t AMaitreDeStage) const {
  const uint32_t eleve = NumeroDuFilsParametresListe(FXmlDonnee.FEleve, AParametres, "Eleve");
  auto& stages = TableDeBase<TXiStage>(FBaseXi);
  std::vector<uint32_t> suivis;
  if (TRequetesStage* requetes = FBaseXi.Requetes<TRequetesStage>();
      requetes && AMaitreDeStage != 0 && eleve != 0)
    suivis = requetes->StagesDeMaitreDeStagePourEleve(AMaitreDeStage, eleve);
  std::erase_if(suivis,
                [&stages](uint32_t AStage) { return stages.NumeroSessionDeStage(AStage) == 0; });
  AjouterStagesDeReponse(FBaseXi, FXmlDonnee, AReponse, suivis, FDivers.Horloge().Maintenant());
}

void EnregistrerUtilitaireHttpListe() {
  static constexpr std::array<TChaineRessource, 4> chaines{kSSelectionListeEleves, kSDuPeriodeStage,
                                                           kSAuPeriodeStage, kSInterrompuLeStage};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
