#include "sessions/registre/GestionnaireRequetesHttp.h"

#include <algorithm>
#include <boost/json.hpp>
#include <exception>
#include <initializer_list>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/UtilisateursENTBase.h"
#include "sessions/cas/DonneesClientCasBase.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/ent/DonneesAccueilENTBase.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/HttpGestionnaireAbonnementXi.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/securite/ControleAuteurSaisie.h"
#include "sessions/securite/ControleContenuSaisie.h"
#include "sessions/securite/ControleCoursSaisie.h"
#include "sessions/securite/ControleJourAppel.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"

namespace calvane {

namespace {

using TEspaceRegistre = TypeGenreEspace;

// A plain write of every registry: the table's CreerSaisie makes its object.
struct TDeclarationSaisieRegistre {
  const char* Nom;
  int32_t Code;
  std::initializer_list<TEspaceRegistre> Espaces;          // empty: all but the common space
  std::initializer_list<TypeGenreOngletInternet> Onglets;  // empty: any tab
  TypeControleRouteHttp Controle = TypeControleRouteHttp::Aucun;
  bool SansSignature = false;
  bool AttendreReponse = true;
  bool AvecTrace = true;
};

using O = TypeGenreOngletInternet;
using C = TypeControleRouteHttp;
constexpr TEspaceRegistre Pr = TEspaceRegistre::Espace_Professeur;
constexpr TEspaceRegistre Pa = TEspaceRegistre::Espace_Parent;
constexpr TEspaceRegistre El = TEspaceRegistre::Espace_Eleve;
constexpr TEspaceRegistre En = TEspaceRegistre::Espace_Entreprise;
constexpr TEspaceRegistre Ac = TEspaceRegistre::Espace_Academie;
constexpr TEspaceRegistre Et = TEspaceRegistre::Espace_Etablissement;
constexpr TEspaceRegistre MPr = TEspaceRegistre::Mobile_Professeur;

// The plain write requests, in registration order. The two password writes and the quiz
// answers check or report more than a plain write: they are rows of the route table.
const TDeclarationSaisieRegistre KSaisiesRegistre[] = {
    {"SaisieAccueil", 31, {Pr, Pa, El, Et}, {O::Onglet_Accueil}},
    {"SaisieActualites", 7, {Pr, Pa, El, En, Ac, Et}, {O::Onglet_Actualites}},
    {"SaisieAgenda", 28, {Pr, Et}, {O::Onglet_Agenda}},
    {"SaisieCDTProgressions", 23, {Pr}, {O::Onglet_CahierDeTexte_Progression}, C::DocumentsJoints},
    {"SaisieOrientations", 8, {Pa}, {O::Onglet_Saisie_Orientation}},
    {"SaisieNotes", 1, {Pr}, {O::Onglet_Saisie_Notes}},
    {"SaisieAppreciations",
     3,
     {Pr},
     {O::Onglet_Saisie_AppreciationsBulletin, O::Onglet_Saisie_AppreciationsReleve}},
    {"SaisieBulletin", 20, {Pr}, {O::Onglet_Bulletin}},
    {"SaisieConseilDeClasse", 27, {Pr}, {O::Onglet_Bulletin, O::Onglet_ConseilDeClasse}},
    {"SaisieLivretScolaire", 34, {Pr}, {O::Onglet_LivretScolaire}},
    {"SaisieFicheBrevet", 21, {Pr}, {O::Onglet_FicheBrevet}},
    {"SaisieAppreciationsGenerales", 4, {Pr}, {O::Onglet_Saisie_AppreciationsGenerales}},
    {"SaisieAppreciationsBrevetParDiscipline",
     18,
     {Pr},
     {O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {"SaisieAppreciationReleve", 2, {Pr}, {O::Onglet_Saisie_AppreciationsReleve}},
    {"SaisieCahierDeTextes",
     5,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes, O::Onglet_Affectation_Progression},
     C::DocumentsJoints},
    {"SaisieAbsences", 6, {Pr, MPr, Et}, {O::Onglet_Saisie_Absences}, C::JourAppel},
    {"SaisieDossiersVieScolaire", 24, {Pr}, {O::Onglet_Dossier}, C::DossierProfesseur},
    {"SaisieIdentifiant", 10, {Pr}, {O::Onglet_Compte}},
    {"SaisieInformations", 11, {Pr, Pa, En, Et}, {O::Onglet_InfosPerso}},
    {"SaisieEntreprise", 22, {En}, {O::Onglet_Entreprise}},
    {"SaisieInfoMedicales", 13, {Pa}, {O::Onglet_InfoMedicale}},
    {"SaisieAppreciationFinDeStage", 14, {Pr, En}, {O::Onglet_Saisie_AppreciationDeFinDeStage}},
    {"SaisieCompetences",
     15,
     {Pr, Et},
     {O::Onglet_Competences_Releve, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier,
      O::Onglet_Competences_Grille}},
    {"SaisieCompetences_LVE", 16, {Pa}, {O::Onglet_InfoScolarite}},
    {"SaisieEvaluations", 19, {Pr, Et}, {O::Onglet_Evaluation, O::Onglet_ListeEvaluation}},
    {"SaisiePunitions", 25, {Et}, {O::Onglet_Punitions}},
    {"SaisieSuivisAbsenceRetard", 26, {Et}, {O::Onglet_SuivisAbsenceRetard}},
    {"SaisieVieScolaire", 29, {Pa}, {O::Onglet_Absences}},
    {"SaisieCarnetCorrespondance", 30, {Pr, Et}, {O::Onglet_Saisie_CarnetCorrespondance}},
    {"SaisieIdNathan", 33, {Pr}, {}, C::IManuelNathan},
    {"SaisieManuelsEleves", 32, {Pr}, {O::Onglet_IManuels}, C::IManuelNathan},
    {"SaisieDeconnexion", 17, {}, {}, C::Aucun, true, false},
    {"Navigation", 0, {}, {}, C::Aucun, false, false, false},
    {"SaisieQCM", 35, {Pr}, {O::Onglet_QCM_Saisie}},
    {"CopieQCM", 40, {Pr}, {O::Onglet_QCM_Bibliotheque}},
    {"SaisieRencontreIndisponibilites", 37, {Pr, Pa}, {O::Onglet_Rencontre_Indisponibilites}},
    {"SaisieRencontreDesiderata",
     39,
     {Pr, Pa},
     {O::Onglet_Rencontre_Desiderata},
     C::RencontreDesiderata},
    {"SaisieCreneauxLibres", 38, {Pr}, {O::Onglet_CreneauxLibres}, C::ReservationCreneauxLibres},
    {"SaisieCours",
     41,
     {Pr},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_EmploiDuTempsSalle},
     C::CoursProfesseur},
    {"SaisieRattachementCDT", 42, {Pr}, {O::Onglet_Saisie_CahierDeTextes}, C::RattachementCDT},
    {"SaisieElevesGAEV", 43, {Pr}, {O::Onglet_EmploiDuTemps}, C::ElevesGAEV},
};

// The publisher's reads, in registration order: any tab, the publisher's control after the
// common ones.
struct TDeclarationLectureNathan {
  const char* Nom;
  TypeRequeteNathan Genre;
  std::initializer_list<TEspaceRegistre> Espaces;
  bool SansSignature;
};

const TDeclarationLectureNathan KLecturesNathan[] = {
    {"ConnexionNathan", TypeRequeteNathan::Connexion, {Pr}, false},
    {"SSONathan", TypeRequeteNathan::SSO, {Pr, Pa, El}, true},
    {"ExisteIdNathan", TypeRequeteNathan::ExisteId, {Pr}, false},
};

TRef<TRequeteHttpConsultation> LectureNathanSimple(
    const TContexteRouteHttp<TObjetInterfacable>& AContexte, TypeRequeteNathan AGenre) {
  IBaseScolaireEspaces* base = AContexte.Dependances.BaseScolaire;
  switch (AGenre) {
    case TypeRequeteNathan::Connexion:
      return Creer<TRequeteHttpConnexionNathan>(base, AContexte.EchangesNathan);
    case TypeRequeteNathan::SSO:
      return Creer<TRequeteHttpSSONathan>(base, AContexte.EchangesNathan);
    case TypeRequeteNathan::ExisteId:
      return Creer<TRequeteHttpExisteIdNathan>(base, AContexte.EchangesNathan);
  }
  return {};
}

TRef<TRequeteHttpSaisie> SaisieSimple(const TContexteRouteHttp<TObjetInterfacable>& AContexte,
                                      int32_t ACode, bool AAttendreReponse, bool AAvecTrace) {
  return Creer<TRequeteHttpSaisie>(AContexte.Dependances.BaseScolaire,
                                   AContexte.Dependances.Dialogue, AAttendreReponse, AAvecTrace,
                                   ACode);
}

// The registry's own rows only: nothing shared between them, plain request objects.
TTableRoutesHttp<TObjetInterfacable> TableRoutesSimples() {
  return {
      .CreerAides = [](TDependancesGestionnaireRequetesHttp&,
                       TXmlDonnee&) { return Creer<TObjetInterfacable>(); },
      .CreerLectureNathan = LectureNathanSimple,
      .CreerSaisie = SaisieSimple,
      .Lectures = {},
      .Saisies = {},
  };
}

// The request parameters of one call of the session.
TParametresHttpConsultation ParametresDeLAppel(TParametresConsultationHttp& AParametres,
                                               const THorlogeSessions& AHorloge) {
  return TParametresHttpConsultation(AParametres.Session, AParametres.NomRequete,
                                     AParametres.Donnees, AParametres.Fichiers.if_object(),
                                     AParametres.Reponse, &AParametres.ReponseNonChiffree,
                                     &AParametres.Connexion, AHorloge);
}

}  // namespace

TypeEnsembleEspacesHttp TGestionnaireRequetesHttp::TousLesEspaces() {
  TypeEnsembleEspacesHttp espaces;
  // Every kind of space, 0 to 13 (the retired ones too).
  for (auto genre = static_cast<uint8_t>(TEspaceRegistre::Espace_Commun);
       genre <= static_cast<uint8_t>(TEspaceRegistre::Espace_Etablissement); ++genre)
    espaces.Inclure(genre);
  return espaces;
}

TypeEnsembleEspacesHttp TGestionnaireRequetesHttp::EspacesSaufCommun() {
  return TousLesEspaces().Exclure(static_cast<uint8_t>(TEspaceRegistre::Espace_Commun));
}

TypeEnsembleOngletsHttp TGestionnaireRequetesHttp::TousLesOnglets() {
  TypeEnsembleOngletsHttp onglets;
  for (uint8_t onglet = 0; onglet <= 97; ++onglet) onglets.Inclure(onglet);
  return onglets;
}

TGestionnaireRequetesHttp::TGestionnaireRequetesHttp(
    TDependancesGestionnaireRequetesHttp ADependances)
    : FDependances(std::move(ADependances)),
      FXmlDonnee(FDependances.Base),
      FJetonUtilisateur(Creer<TGestionJetonconnexionUtilisateur>(FDependances.Horloge)),
      FJetonsENT(std::make_unique<TMrvHttpEnt>(
          Creer<TUtilisateursENTBase>(FDependances.Base),
          TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>(),
          [](const std::string& ALigne) {
            if (TCustomJournal::GetJournalParNom("ConnexionsENTSansCAS"))
              TCustomJournal::TracerDansJournal("ConnexionsENTSansCAS", ALigne);
          },
          [this](TypeGenreEspace AGenreEspace) {
            return FDependances.Requetes.LibelleEspace(AGenreEspace);
          })),
      FContexte{FDependances.Base,
                FXmlDonnee,
                *FJetonUtilisateur,
                FDependances.Requetes,
                FDependances.DialogueAuthentification,
                FDependances.Horloge},
      FRequeteHttpParametres(FDependances.Base, FXmlDonnee, FDependances.Requetes,
                             FDependances.Version,
                             {&FDependances.Dialogue,
                              dynamic_cast<IBaseControleSecuriteHttp*>(FDependances.BaseScolaire),
                              &FDependances.Horloge}),
      FRequeteHttpIdentification(FContexte),
      FRequeteHttpAuthentification(FContexte) {
  FContexte.JetonsENT = FJetonsENT.get();
  FContexte.PreparerAccueilENT = [this](TypeGenreEspace AGenreEspace, uint32_t AUtilisateur) {
    TRef<IOptionsProduitEspaces> options =
        TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
    if (options && options->Option("AccueilENT")) ComposerAccueilENT(AGenreEspace, AUtilisateur);
  };
}

TRef<IDonneesClientCas> TGestionnaireRequetesHttp::DonneesClientCas() {
  TDependancesDonneesClientCas dependances;
  dependances.Jetons = FJetonUtilisateur.get();
  dependances.JetonsENT = FJetonsENT.get();
  dependances.Dialogue = FDependances.DialogueAuthentification;
  dependances.AccueilENT = [this](TypeGenreEspace AGenreEspace, uint32_t AUtilisateur) {
    return ComposerAccueilENT(AGenreEspace, AUtilisateur);
  };
  dependances.Garant = TRef<IInterface>(static_cast<IInterface*>(this));
  return Creer<TDonneesClientCasBase>(FDependances.Base, std::move(dependances));
}

std::string TGestionnaireRequetesHttp::ComposerAccueilENT(TypeGenreEspace AGenreEspace,
                                                          uint32_t AUtilisateur) {
  const TUtilitaireHttpPage pages(XmlDonnee(), FDependances.ChiffrerAttributPage,
                                  FDependances.ClePage);
  TRequeteHttpAccueilENT requete(Creer<TDonneesAccueilENTBase>(FDependances.Base),
                                 LienPageAccueilENT(pages, FDependances.Base));
  return requete.ComposerAccueilENT(AGenreEspace, AUtilisateur);
}

TRef<TGestionnaireRequetesHttp> TGestionnaireRequetesHttp::CreerRegistre(
    TDependancesGestionnaireRequetesHttp ADependances) {
  return CreerRegistre(std::move(ADependances), TableRoutesSimples());
}

TGestionnaireRequetesHttp::~TGestionnaireRequetesHttp() {
  ExecuterEtapesDestruction({
      {"FHttpGestionnaireAbonnementXi", [this] { FHttpGestionnaireAbonnementXi.reset(); }},
      // The builder lends no cipher any more.
      {"FXmlDonnee", [this] { FXmlDonnee.SetCryptage(nullptr); }},
      {"FDictionnaireRequetes",
       [this] {
         // A publisher exchange still running reaches neither the base nor the dialogue.
         if (FEchangesNathanServeur) FEchangesNathanServeur->Oublier();
         FConsultations.clear();
         FSaisies.clear();
       }},
      // The requests reach the helpers: the helpers go once the requests have gone.
      {"FUtilitaire", [this] { FAides.Reset(); }},
      {"FHttpEnt", [this] { FJetonsENT.reset(); }},
  });
}

void TGestionnaireRequetesHttp::ExecuterEtapesDestruction(
    const std::vector<TEtapeDestructionRegistre>& AEtapes) {
  for (const TEtapeDestructionRegistre& etape : AEtapes) {
    try {
      if (etape.Liberer) etape.Liberer();
    } catch (const Exception& exception) {
      TCustomJournal::TracerDansJournal(
          "Exceptions", "TGestionnaireRequetesHttp.Destroy [" + std::string(etape.Champ) + "] " +
                            std::string(exception.Classe().Nom) + " - " + exception.Message());
    } catch (const std::exception& exception) {
      TCustomJournal::TracerDansJournal("Exceptions", "TGestionnaireRequetesHttp.Destroy [" +
                                                          std::string(etape.Champ) + "] " +
                                                          exception.what());
    }
  }
}

void TGestionnaireRequetesHttp::TerminerDeclaration() {
  if (FDependances.GestionnaireEvenements)
    FHttpGestionnaireAbonnementXi = std::make_unique<THttpGestionnaireAbonnementXi>(
        FDependances.Base, *FDependances.GestionnaireEvenements);
}

TypeEnsembleEspacesHttp TGestionnaireRequetesHttp::Espaces(
    std::initializer_list<TypeGenreEspace> AEspaces) {
  TypeEnsembleEspacesHttp espaces;
  for (TEspaceRegistre genre : AEspaces) espaces.Inclure(static_cast<uint8_t>(genre));
  return espaces.Vide() ? EspacesSaufCommun() : espaces;
}

TypeEnsembleOngletsHttp TGestionnaireRequetesHttp::Onglets(
    std::initializer_list<TypeGenreOngletInternet> AOnglets) {
  TypeEnsembleOngletsHttp onglets;
  for (O onglet : AOnglets) onglets.Inclure(static_cast<uint8_t>(onglet));
  return onglets.Vide() ? TousLesOnglets() : onglets;
}

std::vector<TRef<TControleSecurite>> TGestionnaireRequetesHttp::Controles(
    TypeControleRouteHttp AControle) const {
  IBaseScolaireEspaces* base = FDependances.BaseScolaire;
  std::vector<TRef<TControleSecurite>> controles;
  switch (AControle) {
    case C::RecupereMDP:
      controles.push_back(Creer<TControleSecuriteRecupereMDP>(base));
      break;
    case C::IManuelNathan:
      controles.push_back(Creer<TControleSecuriteIManuelNathan>(base));
      break;
    case C::AccesRencontres:
      controles.push_back(Creer<TControleSecuriteAccesRencontres>(base));
      break;
    case C::RencontreDesiderata:
      controles.push_back(Creer<TControleSecuriteRencontreDesiderata>(base));
      break;
    case C::ReservationCreneauxLibres:
      controles.push_back(Creer<TControleSecuriteReservationCreneauxLibres>(base));
      break;
    case C::JourAppel:
      controles.push_back(
          Creer<TControleSecuriteJourAppel>(base, FDependances.Base, FDependances.Horloge));
      break;
    case C::CoursProfesseur:
    case C::ElevesGAEV:
      controles.push_back(Creer<TControleSecuriteCoursSaisie>(
          base, FDependances.Base, FDependances.Horloge,
          AControle == C::CoursProfesseur ? TypeSaisieCoursProfesseur::Cours
                                          : TypeSaisieCoursProfesseur::ElevesGAEV));
      break;
    case C::DocumentsJoints:
      controles.push_back(Creer<TControleSecuriteAuteurSaisie>(
          base, FDependances.Base, TypeSaisieAuteurProfesseur::DocumentsJoints));
      break;
    case C::DossierProfesseur:
      controles.push_back(Creer<TControleSecuriteAuteurSaisie>(
          base, FDependances.Base, TypeSaisieAuteurProfesseur::Dossier));
      break;
    case C::RattachementCDT:
      controles.push_back(Creer<TControleSecuriteAuteurSaisie>(
          base, FDependances.Base, TypeSaisieAuteurProfesseur::RattachementCDT));
      break;
    case C::Aucun:
      break;
  }
  return controles;
}

namespace {

std::vector<std::string> NomsControles(TListeControleSecurite& AListe,
                                       std::optional<TypeEnsembleEspacesHttp>& AEspaces,
                                       std::optional<TypeEnsembleOngletsHttp>& AOnglets) {
  std::vector<std::string> noms;
  for (size_t indice = 0; indice < AListe.Nombre(); ++indice) {
    TControleSecurite& controle = AListe.Controle(indice);
    noms.emplace_back(controle.Classe().Nom);
    if (auto* espaces = dynamic_cast<TControleSecuriteEspacesAutorises*>(&controle))
      AEspaces = espaces->Espaces();
    if (auto* onglets = dynamic_cast<TControleSecuriteOngletsAutorises*>(&controle))
      AOnglets = onglets->Onglets();
  }
  return noms;
}

}  // namespace

std::vector<TInscriptionRequeteHttp> TGestionnaireRequetesHttp::Inscriptions() const {
  using G = TInscriptionRequeteHttp::TypeGenre;
  std::vector<TInscriptionRequeteHttp> inscriptions;
  // The session steps are plain objects that the session runs itself.
  for (const auto& [nom, classe] :
       {std::pair{"FonctionParametres", "TRequeteHttpParametres"},
        std::pair{"Identification", "TRequeteHttpIdentification"},
        std::pair{"Authentification", "TRequeteHttpAuthentification"}}) {
    TInscriptionRequeteHttp inscription;
    inscription.Nom = nom;
    inscription.Genre = G::Session;
    inscription.Classe = classe;
    inscriptions.push_back(std::move(inscription));
  }
  std::vector<TInscriptionRequeteHttp> nommees;
  for (const auto& [nom, requete] : FConsultations) {
    TInscriptionRequeteHttp inscription;
    inscription.Nom = nom;
    inscription.Classe = requete->NomClasseRequete();
    inscription.Controles =
        NomsControles(requete->ListeControleSecurite(), inscription.Espaces, inscription.Onglets);
    nommees.push_back(std::move(inscription));
  }
  for (const auto& [nom, requete] : FSaisies) {
    TInscriptionRequeteHttp inscription;
    inscription.Nom = nom;
    inscription.Genre = G::Saisie;
    inscription.Classe = requete->NomClasseRequete();
    inscription.Controles =
        NomsControles(requete->ListeControleSecurite(), inscription.Espaces, inscription.Onglets);
    inscription.Code = requete->GenreSaisie();
    inscription.Attente = requete->AttendreReponse();
    inscription.Trace = requete->AvecTrace();
    nommees.push_back(std::move(inscription));
  }
  std::sort(nommees.begin(), nommees.end(),
            [](const auto& AGauche, const auto& ADroite) { return AGauche.Nom < ADroite.Nom; });
  inscriptions.insert(inscriptions.end(), nommees.begin(), nommees.end());
  return inscriptions;
}

TRef<IEchangesIManuelNathan> TGestionnaireRequetesHttp::PreparerEchangesNathan() {
  if (FDependances.EchangesNathan) return FDependances.EchangesNathan;
  FEchangesNathanServeur = Creer<TEchangesIManuelNathanServeur>(
      FDependances.Base, FDependances.Dialogue, FDependances.GestionnaireEvenements,
      FDependances.NotifierSSONathan);
  return TRef<IEchangesIManuelNathan>(FEchangesNathanServeur.get());
}

void TGestionnaireRequetesHttp::DeclarerLecturesNathan(
    const std::function<TRef<TRequeteHttpConsultation>(TypeRequeteNathan)>& ACreer) {
  for (const TDeclarationLectureNathan& declaration : KLecturesNathan)
    AjouterRequeteConsultation(declaration.Nom, ACreer(declaration.Genre),
                               declaration.SansSignature, Controles(C::IManuelNathan),
                               TousLesOnglets(), Espaces(declaration.Espaces));
}

void TGestionnaireRequetesHttp::DeclarerSaisiesSimples(
    const std::function<TRef<TRequeteHttpSaisie>(int32_t, bool, bool)>& ACreer) {
  for (const TDeclarationSaisieRegistre& declaration : KSaisiesRegistre)
    AjouterRequeteSaisie(
        declaration.Nom,
        ACreer(declaration.Code, declaration.AttendreReponse, declaration.AvecTrace),
        declaration.SansSignature, Controles(declaration.Controle), Onglets(declaration.Onglets),
        Espaces(declaration.Espaces));
}

void TGestionnaireRequetesHttp::AjouterControlesCommuns(TListeControleSecurite& AListe,
                                                        bool ASansSignature,
                                                        TypeEnsembleOngletsHttp AOnglets,
                                                        TypeEnsembleEspacesHttp AEspaces) {
  IBaseScolaireEspaces* base = FDependances.BaseScolaire;
  if (!(TousLesEspaces() <= AEspaces)) {
    auto controle = Creer<TControleSecuriteEspacesAutorises>(base);
    controle->SetEspaces(AEspaces);
    AListe.AjouterSecurite(std::move(controle));
  }
  if (AOnglets != TousLesOnglets()) {
    auto controle = Creer<TControleSecuriteOngletsAutorises>(base);
    controle->SetOnglets(AOnglets);
    AListe.AjouterSecurite(std::move(controle));
  }
  if (!ASansSignature) AListe.AjouterSecurite(Creer<TControleSecuriteSignatureXml>(base));
}

void TGestionnaireRequetesHttp::AjouterRequeteConsultation(
    const std::string& ANom, TRef<TRequeteHttpConsultation> ARequete, bool ASansSignature,
    std::vector<TRef<TControleSecurite>> AControles, TypeEnsembleOngletsHttp AOnglets,
    TypeEnsembleEspacesHttp AEspaces) {
  AjouterControlesCommuns(ARequete->ListeControleSecurite(), ASansSignature, AOnglets, AEspaces);
  for (TRef<TControleSecurite>& controle : AControles)
    ARequete->ListeControleSecurite().AjouterSecurite(std::move(controle));
  FConsultations.insert_or_assign(ANom, std::move(ARequete));
}

void TGestionnaireRequetesHttp::AjouterRequeteSaisie(
    const std::string& ANom, TRef<TRequeteHttpSaisie> ARequete, bool ASansSignature,
    std::vector<TRef<TControleSecurite>> AControles, TypeEnsembleOngletsHttp AOnglets,
    TypeEnsembleEspacesHttp AEspaces) {
  TListeControleSecurite& liste = ARequete->ListeControleSecurite();
  AjouterControlesCommuns(liste, ASansSignature, AOnglets, AEspaces);
  auto droit = Creer<TControleSecuriteSaisieAutorisee>(FDependances.BaseScolaire);
  droit->SetGenreSaisie(ARequete->GenreSaisie());
  liste.AjouterSecurite(std::move(droit));
  liste.AjouterSecurite(
      Creer<TControleSecuriteContenuSaisie>(FDependances.BaseScolaire, FDependances.Base, ANom));
  for (TRef<TControleSecurite>& controle : AControles) liste.AjouterSecurite(std::move(controle));
  FSaisies.insert_or_assign(ANom, std::move(ARequete));
}

TRequeteHttpConsultation* TGestionnaireRequetesHttp::GetRequeteConsultation(
    const std::string& ANom) const {
  auto trouvee = FConsultations.find(ANom);
  return trouvee == FConsultations.end() ? nullptr : trouvee->second.get();
}

TRequeteHttpSaisie* TGestionnaireRequetesHttp::GetRequeteSaisie(const std::string& ANom) const {
  auto trouvee = FSaisies.find(ANom);
  return trouvee == FSaisies.end() ? nullptr : trouvee->second.get();
}

bool TGestionnaireRequetesHttp::EstRequeteConsultation(const std::string& ANom) {
  return FConsultations.contains(ANom);
}

bool TGestionnaireRequetesHttp::EstRequeteSaisie(const std::string& ANom) {
  return FSaisies.contains(ANom);
}

int64_t TGestionnaireRequetesHttp::TailleMaxPieceJointe(const TParametresHttpSessionMrv& ASession,
                                                        int32_t AGenreSaisie) const {
  try {
    const TEspaceRegistre espace = ASession.FGenreEspace;
    switch (AGenreSaisie) {
      case 1:
      case 14:
      case 24:
      case 28: {
        if (espace != Pr && espace != En && espace != Et) return 0;
        const auto* configuration =
            ParametresDeBaseSiPresent<TParametresConfiguration>(FDependances.Base);
        return configuration ? int64_t{configuration->GetTailleMaxDocJointEtablissement()} * 1000
                             : 0;
      }
      case 5:
      case 23: {
        auto* droits = dynamic_cast<IBaseControleSecuriteHttp*>(FDependances.BaseScolaire);
        if (espace != Pr || !droits) return 0;
        const TypeAutorisationModeEnseignant* autorisations =
            droits->AutorisationsInternetProfesseur(ASession.FNumeroUtilisateur);
        if (!autorisations || !autorisations->AutCahierDeTexte.JoindreDocument) return 0;
        return int64_t{autorisations->AutCahierDeTexte.TailleMaxDocJoint} * 1000;
      }
      default:
        return 0;
    }
  } catch (const std::exception&) {
    return 0;
  }
}

void TGestionnaireRequetesHttp::LancerRequeteSaisie(const std::string& ANom,
                                                    TParametresHttpConsultation& AParametres,
                                                    const std::string& AIdSaisie) {
  TRequeteHttpSaisie* requete = GetRequeteSaisie(ANom);
  if (!requete) return;
  requete->Executer(AParametres, AIdSaisie,
                    TailleMaxPieceJointe(AParametres.FParametresSession, requete->GenreSaisie()));
}

bool TGestionnaireRequetesHttp::TraiterPremiereRequete(TSessionUtilisateurXml& ASession,
                                                       IConnexionHttp&, const boost::json::object&,
                                                       boost::json::object& AReponse,
                                                       boost::json::object& AReponseNonSec) {
  auto* session = dynamic_cast<TParametresHttpSessionMrv*>(&ASession.Parametres());
  if (!session) return false;
  TPretCryptageXml pret(FXmlDonnee, session->FCryptageXml.get());
  FRequeteHttpParametres.ComposerParametres(*session, JSONReponseAppel(AReponse), &AReponseNonSec);
  return true;
}

bool TGestionnaireRequetesHttp::TraiterRequete(TSessionUtilisateurXml&, IConnexionHttp&,
                                               const std::string&, const boost::json::object&,
                                               const boost::json::object*, boost::json::object&,
                                               boost::json::object&) {
  // The sessions of the school spaces go through the named requests below.
  return false;
}

bool TGestionnaireRequetesHttp::VerifierUtilisateur(TSessionUtilisateurXml& ASession) {
  auto* session = dynamic_cast<TParametresHttpSessionMrv*>(&ASession.Parametres());
  IBaseScolaireEspaces* base = FDependances.BaseScolaire;
  TypeTableUtilisateursEspace table{};
  int32_t forme = 0;
  if (!session || !base || session->FNumeroUtilisateur == 0) return false;
  if (!TableUtilisateursDeLEspace(session->FGenreEspace, table, forme)) return false;
  return base->ArticleValide(table, session->FNumeroUtilisateur);
}

bool TGestionnaireRequetesHttp::EspacePublie(TypeGenreEspace AGenreEspace) {
  return FDependances.Requetes.EspacePublie(AGenreEspace);
}

bool TGestionnaireRequetesHttp::AjouterPieceJointe(TSessionUtilisateurXml& ASession,
                                                   const std::string& AIdSaisie,
                                                   const std::string& AIdFichier,
                                                   const std::string&,
                                                   std::unique_ptr<TFluxSerialisable> AFichier) {
  return FDependances.Dialogue.AjouterPieceJointe(
      AIdSaisie, AIdFichier, ASession.Parametres().FNumeroSession, std::move(AFichier));
}

void TGestionnaireRequetesHttp::ExecuterConsultation(TParametresConsultationHttp& AParametres) {
  TRequeteHttpConsultation* requete = GetRequeteConsultation(AParametres.NomRequete);
  if (!requete) return;
  TPretCryptageXml pret(FXmlDonnee, AParametres.Session.FCryptageXml.get());
  TParametresHttpConsultation parametres = ParametresDeLAppel(AParametres, FDependances.Horloge);
  requete->Executer(parametres);
  parametres.Terminer();
}

void TGestionnaireRequetesHttp::LancerSaisie(TParametresConsultationHttp& AParametres,
                                             const std::string& AIdSaisie) {
  if (!GetRequeteSaisie(AParametres.NomRequete)) return;
  TPretCryptageXml pret(FXmlDonnee, AParametres.Session.FCryptageXml.get());
  TParametresHttpConsultation parametres = ParametresDeLAppel(AParametres, FDependances.Horloge);
  LancerRequeteSaisie(AParametres.NomRequete, parametres, AIdSaisie);
  parametres.Terminer();
}

bool TGestionnaireRequetesHttp::Identification(TParametresConsultationHttp& AParametres,
                                               const std::string&) {
  TPretCryptageXml pret(FXmlDonnee, AParametres.Session.FCryptageXml.get());
  return FRequeteHttpIdentification.Identifier(AParametres);
}

bool TGestionnaireRequetesHttp::Authentification(TParametresConsultationHttp& AParametres) {
  TPretCryptageXml pret(FXmlDonnee, AParametres.Session.FCryptageXml.get());
  return FRequeteHttpAuthentification.Authentifier(AParametres);
}

void TGestionnaireRequetesHttp::Authentification_PourServeur(uint32_t ANumeroUtilisateur,
                                                             TypeGenreEspace AGenreEspace) {
  if (FDependances.NotifierAuthentification)
    FDependances.NotifierAuthentification(ANumeroUtilisateur, AGenreEspace);
}

}  // namespace calvane
