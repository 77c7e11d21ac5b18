#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "http/tests/EchangeEssai.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"
#include "sessions/tests/requetes/RequetesEssai.h"

namespace calvane {
namespace {

using TGenreContenu = TypeGenreEspace;

// Every teacher may make every kind of write and staff have every right, so that what refuses
// a write is what it names. Parent 20 and company 30 follow MARTIN only.
class TRelationsContenuEssai : public TBaseRequetesEssai {
 public:
  explicit TRelationsContenuEssai(uint32_t AEleveSuivi) : FEleveSuivi(AEleveSuivi) {
    FDroits.AccesNotesEtDevoirs = true;
    FDroits.AutProfPrincipal.SaisieAppGenerale = true;
    FDroits.AutCahierDeTexte.SaisieCahierDeTexte = true;
    FDroits.AutAbsence.AfficherSaisieAppelEtVS = true;
    FDroits.AutAbsence.SaisieDefautCDC = true;
    FDroits.AutAbsence.SaisieObservationAuxParents = true;
    FDroits.ModifierFicheProf = true;
    FDroits.AutCompetence.SaisirEvaluations = true;
    FDroits.AutDossierVieScolaire.CreerDossierVieScolaire = true;
    FDroits.SaisieAgenda = true;
    FDroits.AutAbsence.SaisieAppelAbsence = true;
    FDroits.GestionGAEVAutorisee = true;
    auto& semaine = FDroits.AutGestionSemaine;
    semaine.DeplacerMesCours = semaine.AjouterProfMesCours = semaine.ModifierMemoMesCours =
        semaine.ModifierSalleMesCours = semaine.ModificationNonLimiteeAuxSemaines = true;
  }
  bool EstEleveDuResponsable(uint32_t AEleve, uint32_t AResponsable) override {
    return AResponsable == 20 && AEleve == FEleveSuivi;
  }
  bool EleveEnStageAvecMaitreDeStage(uint32_t AEleve, uint32_t AMaitreDeStage) override {
    return AMaitreDeStage == 30 && AEleve == FEleveSuivi;
  }
  const TypeAutorisationModeEnseignant* AutorisationsInternetProfesseur(uint32_t) override {
    return &FDroits;
  }
  bool DroitInternetPersonnel(uint32_t, TypeDroitSaisiePersonnelHttp ADroit) override {
    return !FRefusesPersonnel.contains(ADroit);
  }
  // The roll call's latenesses, which the teachers' profiles leave out unless a case sets them.
  void SetSaisieRetard(bool AAutorisee) { FDroits.AutAbsence.SaisieAppelRetard = AAutorisee; }
  void SetSaisieInfirmerie(bool AAutorisee) {
    FDroits.AutAbsence.SaisiePassageInfirmerie = AAutorisee;
  }
  // The roll call's absences, and the working days back that it reaches.
  void SetSaisieAbsence(bool AAutorisee, uint32_t AJoursAvant = 0) {
    FDroits.AutAbsence.SaisieAppelAbsence = AAutorisee;
    FDroits.AutAbsence.SaisieNbJoursAvant = AJoursAvant;
  }
  // The rights over the week's lessons and the support groups, which a case narrows.
  TypeAutorisationModeEnseignant& Droits() { return FDroits; }
  // The correspondence book's defects and notes to the parents, for the teachers and the staff
  // alike.
  void SetSaisieCarnet(bool ADefaut, bool AObservation) {
    FDroits.AutAbsence.SaisieDefautCDC = ADefaut;
    FDroits.AutAbsence.SaisieObservationAuxParents = AObservation;
    using D = TypeDroitSaisiePersonnelHttp;
    FRefusesPersonnel.clear();
    if (!ADefaut) FRefusesPersonnel.insert(D::AutPunition_AutoriserSaisie_DefautCarnet);
    if (!AObservation) FRefusesPersonnel.insert(D::AutPunition_AutoriserSaisie_ObservationsParents);
  }

 private:
  uint32_t FEleveSuivi;
  TypeAutorisationModeEnseignant FDroits;
  std::set<TypeDroitSaisiePersonnelHttp> FRefusesPersonnel;
};

// The grading base with MARTIN in 3A and DURAND in 3B, Titulaire's Monday lesson of 3A, Autre's
// Tuesday lesson of 3B, an assessment in each of their services, a class 4C that nobody
// teaches, and the registry of the spaces over it. Autre holds the French service of group G
// and its shares, none of which has a pupil: he reaches DURAND through his lesson only.
class ControleContenuSaisie : public ::testing::Test, protected essai::TBaseNotationEssai {
 protected:
  void SetUp() override {
    FExceptions = Creer<TJournalRequetesEssai>("Exceptions");
    Membre(FEleve3A, TypeGenreRessource::Classe, F3A);
    Membre(FEleve3B, TypeGenreRessource::Classe, F3B);
    F4C = NouvelleClasse("4C");
    FCours3A = NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 44), FMaths);
    Lien(FCours3A, TypeGenreRessource::Professeur, FTitulaire);
    Lien(FCours3A, TypeGenreRessource::Classe, F3A);
    FCours3B = NouveauCours(12, essai::SemainesBaseXiMrv(1, 44), FFrancais);
    Lien(FCours3B, TypeGenreRessource::Professeur, FAutre);
    Lien(FCours3B, TypeGenreRessource::Classe, F3B);
    FDevoirT = Devoir(FServiceT);
    FDevoirGroupe = Devoir(FServiceGroupe);
    FCahierDetache = CahierDetache(FAutre);

    // The school lets its teachers choose their support groups' pupils.
    ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionGAEVDansCalvane(true);
    FRelations = Creer<TRelationsContenuEssai>(FEleve3A);
    FRequetes = Creer<essai::TRequetesEspacesEssai>();
    FDialogue = std::make_unique<TDialogueRequetesEssai>(nullptr, nullptr, FHorloge);
    FRegistre = TGestionnaireRequetesHttp::CreerRegistre(TDependancesGestionnaireRequetesHttp{
        *FBase,
        FRelations.get(),
        *FRequetes,
        *FDialogue,
        {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"},
        nullptr,
        nullptr,
        {},
        FHorloge,
        false,
        {},
        {},
        {}});
  }
  void TearDown() override { FRegistre.Reset(); }

  uint32_t Devoir(uint32_t AService) {
    auto& devoirs = Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = AService;
    return devoirs.Creer(devoir);
  }

  // A homework-book entry detached from its lesson, a French lesson of 3B in week 2 that the
  // teacher gives.
  uint32_t CahierDetache(uint32_t AProfesseur) {
    TypeDetachementCDT detachement;
    detachement.Duree = 1;
    detachement.NumeroMatiere = FFrancais;
    detachement.DomaineDetachement = essai::SemainesBaseXiMrv(2, 2);
    const uint32_t numero = Table<TXiDetachementCDT>().Creer(detachement);
    for (const auto& [genre, ressource] : {std::pair{TypeGenreRessource::Professeur, AProfesseur},
                                           std::pair{TypeGenreRessource::Classe, F3B}}) {
      TypeRelationDetachementCDTRessource lien;
      lien.NumeroDetachementCDT = numero;
      lien.NumeroRessource = ressource;
      lien.GenreRessource = genre;
      lien.NumeroMatiere = FFrancais;
      lien.DomaineRelation = detachement.DomaineDetachement;
      Table<TXiRelationDetachementCDTRessource>().Creer(lien);
    }
    TypeCahierDeTexte cahier;
    cahier.Domaine = detachement.DomaineDetachement;
    cahier.NumeroDetachementCDT = numero;
    return Table<TXiCahierDeTexte>().Creer(cahier);
  }

  // The row as a write names it: its Ident in clear, as the sessions here encipher nothing.
  template <class X>
  boost::json::object Ligne(uint32_t ANumero, int64_t AGenre = -1) {
    boost::json::object ligne{{"N", std::to_string(Table<X>().IdentDeNumero(ANumero))}};
    if (AGenre >= 0) ligne["G"] = AGenre;
    return ligne;
  }
  template <class X>
  std::string Attributs(uint32_t ANumero, int AGenre) {
    return "N=\"" + std::to_string(Table<X>().IdentDeNumero(ANumero)) + "\" G=\"" +
           std::to_string(AGenre) + "\"";
  }

  // The moment of the test's clock (Tuesday 9 December 2025, the day of Autre's lesson of 3B) moved
  // by ADecalage days, as a roll call names its day.
  boost::json::object DateAppel(double ADecalage = 0) const {
    return TJSONUtilitaire::CreerDateTime(true, FHorloge.Maintenant() + ADecalage);
  }
  // Autre's Thursday lesson of 3B of the first ten weeks only.
  uint32_t CoursDAutomne() {
    const uint32_t cours = NouveauCours(32, essai::SemainesBaseXiMrv(1, 10), FFrancais);
    Lien(cours, TypeGenreRessource::Professeur, FAutre);
    Lien(cours, TypeGenreRessource::Classe, F3B);
    return cours;
  }
  int32_t SemaineCourante() {
    return ParametresDeBase<TParametresAnnee>(*FBase).NumeroSemaineAujourdhui(
        FHorloge.Maintenant());
  }

  // The user who makes the writes of a space, and the member its calls are signed with.
  struct TUtilisateurEspace {
    uint32_t Utilisateur;
    uint32_t Membre;
    uint8_t GenreMembre;
  };
  std::optional<TUtilisateurEspace> UtilisateurDe(TypeGenreEspace AEspace) const {
    switch (AEspace) {
      case TGenreContenu::Espace_Professeur:
      case TGenreContenu::Mobile_Professeur:
        return TUtilisateurEspace{FAutre, FAutre, GenreMembreHttp_Enseignant};
      case TGenreContenu::Espace_Parent:
      case TGenreContenu::Mobile_Parent:
        return TUtilisateurEspace{20, FEleve3A, GenreMembreHttp_Eleve};
      case TGenreContenu::Espace_Eleve:
      case TGenreContenu::Mobile_Eleve:
        return TUtilisateurEspace{FEleve3A, FEleve3A, GenreMembreHttp_Eleve};
      case TGenreContenu::Espace_Entreprise:
        return TUtilisateurEspace{30, FEleve3A, GenreMembreHttp_Eleve};
      case TGenreContenu::Espace_Academie:
        return TUtilisateurEspace{40, 5, GenreMembreHttp_Enseignant};
      case TGenreContenu::Espace_Etablissement:
        return TUtilisateurEspace{6, 6, GenreMembreHttp_Personnel};
      default:
        return std::nullopt;
    }
  }

  // One write through the registry, as the session makes it, signed from the first tab of the
  // request; the reply.
  boost::json::object Saisir(const TInscriptionRequeteHttp& ARequete, TypeGenreEspace AEspace,
                             boost::json::object ADonnees, const std::string& AXml = {}) {
    const TUtilisateurEspace utilisateur = *UtilisateurDe(AEspace);
    auto session = SessionRequetesEssai(AEspace, utilisateur.Utilisateur, FHorloge);
    boost::json::object racine =
        RacineSigneeEssai(utilisateur.Membre, utilisateur.GenreMembre, AXml);
    int64_t onglet = 3;
    if (ARequete.Onglets)
      for (uint8_t numero = 0; numero <= TypeEnsembleOngletsHttp::kMax; ++numero)
        if (ARequete.Onglets->Contient(numero)) {
          onglet = numero;
          break;
        }
    racine["_Signature_"].as_object()["onglet"] = onglet;
    racine["donnees"] = std::move(ADonnees);
    boost::json::object reponse;
    boost::json::object nonSec;
    boost::json::value sansFichiers;
    TParametresConsultationHttp appel{*session,     *FConnexion, reponse,     nonSec,
                                      sansFichiers, racine,      ARequete.Nom};
    FRegistre->LancerSaisie(appel, "c1");
    return reponse;
  }

  // The registered request of that name; an empty one (code -1) when none.
  TInscriptionRequeteHttp Inscription(const std::string& ANom) const {
    for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
      if (requete.Nom == ANom) return requete;
    return TInscriptionRequeteHttp{};
  }

  // Whether the write reached the data server.
  bool Transmise(const TInscriptionRequeteHttp& ARequete, TypeGenreEspace AEspace,
                 boost::json::object ADonnees, const std::string& AXml = {}) {
    const size_t avant = FDialogue->Recues.size();
    Saisir(ARequete, AEspace, std::move(ADonnees), AXml);
    return FDialogue->Recues.size() > avant;
  }

  // Whether that teacher's grades, written from the grade sheet's tab, reached the data server;
  // the reply in AReponse.
  bool NotesTransmises(uint32_t AProfesseur, boost::json::object ADonnees,
                       boost::json::object& AReponse) {
    auto session = SessionRequetesEssai(TGenreContenu::Espace_Professeur, AProfesseur, FHorloge);
    boost::json::object racine = RacineSigneeEssai(AProfesseur, GenreMembreHttp_Enseignant);
    racine["_Signature_"].as_object()["onglet"] =
        static_cast<int64_t>(TypeGenreOngletInternet::Onglet_Saisie_Notes);
    racine["donnees"] = std::move(ADonnees);
    const size_t avant = FDialogue->Recues.size();
    boost::json::object nonSec;
    boost::json::value sansFichiers;
    TParametresConsultationHttp appel{*session,     *FConnexion, AReponse,     nonSec,
                                      sansFichiers, racine,      "SaisieNotes"};
    FRegistre->LancerSaisie(appel, "c1");
    return FDialogue->Recues.size() > avant;
  }

  static std::vector<TypeGenreEspace> Espaces(const TInscriptionRequeteHttp& ARequete) {
    std::vector<TypeGenreEspace> espaces;
    const TypeEnsembleEspacesHttp permis =
        ARequete.Espaces.value_or(TGestionnaireRequetesHttp::EspacesSaufCommun());
    for (uint8_t genre = 0; genre <= 15; ++genre)
      if (permis.Contient(genre)) espaces.push_back(static_cast<TypeGenreEspace>(genre));
    return espaces;
  }

  // One way of naming a row: under "donnees" or in the parameters XML.
  struct TFormeSaisie {
    const char* Nom;
    boost::json::object Donnees;
    std::string Xml;
  };

  // What a user of the space names outside his reach, in every form a write may take; empty
  // when the space reaches every row.
  std::vector<TFormeSaisie> FormesHorsPortee(TypeGenreEspace AEspace) {
    const std::string durand = Attributs<TXiEleve>(FEleve3B, GenreMembreHttp_Eleve);
    std::vector<TFormeSaisie> formes = {
        {"eleve", {{"Eleve", Ligne<TXiEleve>(FEleve3B)}}, {}},
        {"liste d'eleves", {{"ListeEleves", boost::json::array{Ligne<TXiEleve>(FEleve3B)}}}, {}},
        {"membre de genre eleve", {{"Destinataire", Ligne<TXiEleve>(FEleve3B, 4)}}, {}},
        {"xml", {}, "<Saisie><Eleve " + durand + "/></Saisie>"},
        {"xml espace de noms", {}, "<Saisie xmlns=\"urn:x\"><Eleve " + durand + "/></Saisie>"},
        {"xml prefixe",
         {},
         "<p:Saisie xmlns:p=\"urn:x\"><p:ListeEleves><p:E " + durand +
             "/></p:ListeEleves></p:Saisie>"},
        {"les deux",
         {{"Eleve", Ligne<TXiEleve>(FEleve3A)}},
         "<Saisie xmlns=\"urn:x\"><Eleve " + durand + "/></Saisie>"},
    };
    if (AEspace == TGenreContenu::Espace_Etablissement) return {};
    if (AEspace != TGenreContenu::Espace_Professeur && AEspace != TGenreContenu::Mobile_Professeur)
      return formes;
    // The teacher Autre reaches DURAND through his lesson: MARTIN is the pupil outside.
    const std::string martin = Attributs<TXiEleve>(FEleve3A, GenreMembreHttp_Eleve);
    formes = {
        {"service", {{"Service", Ligne<TXiService>(FServiceT)}}, {}},
        {"devoir", {{"Devoir", Ligne<TXiDevoir>(FDevoirT)}}, {}},
        {"evaluation",
         {{"ListeEvaluations", boost::json::array{Ligne<TXiEvaluation>(FEvaluation)}}},
         {}},
        {"cle en minuscules", {{"service", Ligne<TXiService>(FServiceT)}}, {}},
        {"cours", {{"Cours", Ligne<TXiCours>(FCours3A)}}, {}},
        {"classe", {{"Classe", Ligne<TXiClasse>(F4C)}}, {}},
        {"eleve", {{"ListeEleves", boost::json::array{Ligne<TXiEleve>(FEleve3A)}}}, {}},
        {"xml espace de noms", {}, "<Saisie xmlns=\"urn:x\"><Eleve " + martin + "/></Saisie>"},
        {"xml service",
         {},
         "<p:Saisie xmlns:p=\"urn:x\"><p:Service " + Attributs<TXiService>(FServiceT, 0) +
             "/></p:Saisie>"},
        {"les deux",
         {{"Cours", Ligne<TXiCours>(FCours3B)}},
         "<Saisie xmlns=\"urn:x\"><Eleve " + martin + "/></Saisie>"},
    };
    return formes;
  }

  // The same kinds of row, each within the user's reach.
  boost::json::object DonneesDansLaPortee(TypeGenreEspace AEspace) {
    switch (AEspace) {
      case TGenreContenu::Espace_Professeur:
      case TGenreContenu::Mobile_Professeur:
        // The roll call's day, the week and a move of the lesson, which its writes carry, and
        // his detached entry.
        return {{"Cours", Ligne<TXiCours>(FCours3B)},
                {"CahierDeTextes", Ligne<TXiCahierDeTexte>(FCahierDetache)},
                {"Date", DateAppel()},
                {"numeroSemaine", SemaineCourante()},
                {"place", 13},
                {"ListeEleves", boost::json::array{Ligne<TXiEleve>(FEleve3B)}},
                {"Classe", Ligne<TXiClasse>(F3B)},
                {"Devoirs", boost::json::array{
                                boost::json::object{{"Devoir", Ligne<TXiDevoir>(FDevoirGroupe)}}}}};
      case TGenreContenu::Espace_Academie:
        return {};
      case TGenreContenu::Espace_Etablissement:
        return {{"Cours", Ligne<TXiCours>(FCours3A)},
                {"ListeEleves", boost::json::array{Ligne<TXiEleve>(FEleve3B)}}};
      default:
        return {{"Eleve", Ligne<TXiEleve>(FEleve3A)}};
    }
  }

  THorlogeEssai FHorloge;
  TRef<TJournalRequetesEssai> FExceptions;
  uint32_t F4C = 0;
  uint32_t FCours3A = 0;
  uint32_t FCours3B = 0;
  uint32_t FDevoirT = 0;
  uint32_t FDevoirGroupe = 0;
  // Autre's entry detached from its lesson, which he may attach to one of his.
  uint32_t FCahierDetache = 0;
  TRef<TRelationsContenuEssai> FRelations;
  TRef<essai::TRequetesEspacesEssai> FRequetes;
  std::unique_ptr<TDialogueRequetesEssai> FDialogue;
  TRef<TGestionnaireRequetesHttp> FRegistre;
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai(TRequeteEssai{});
};

// Every write of the registry, from every space allowed to make it: with rows within the
// user's reach it is forwarded; naming a service, an assessment, a lesson, a class or a pupil
// outside it, in any form, it is refused with the rights message, reaches nothing and is
// journalled with the request, the space and the user.
TEST_F(ControleContenuSaisie, EveryRegisteredWriteIsRefusedWhenItNamesRowsOutsideTheUsersReach) {
  std::set<std::string> nonTransmises;
  size_t refus = 0;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions()) {
    if (requete.Genre != TInscriptionRequeteHttp::TypeGenre::Saisie) continue;
    for (TypeGenreEspace espace : Espaces(requete)) {
      if (!UtilisateurDe(espace)) continue;
      const std::string cas = requete.Nom + " " + TTypeGenreEspace::ToStr(espace);
      SCOPED_TRACE(cas);
      // What other controls refuse whatever the write names is listed below.
      if (!Transmise(requete, espace, DonneesDansLaPortee(espace))) {
        nonTransmises.insert(cas);
        continue;
      }
      for (TFormeSaisie& forme : FormesHorsPortee(espace)) {
        SCOPED_TRACE(forme.Nom);
        const size_t transmises = FDialogue->Recues.size();
        const size_t lignes = FExceptions->Lignes.size();
        const boost::json::object reponse =
            Saisir(requete, espace, std::move(forme.Donnees), forme.Xml);
        EXPECT_EQ(FDialogue->Recues.size(), transmises);
        ASSERT_TRUE(reponse.contains("_Signature_")) << boost::json::serialize(reponse);
        EXPECT_EQ(reponse.at("_Signature_").at("MessageErreur"),
                  boost::json::value(MessageDroitsInsuffisants()));
        EXPECT_FALSE(reponse.contains("_SignatureAttente_"));
        ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
        const std::string& ligne = FExceptions->Lignes.back();
        EXPECT_NE(ligne.find(TTypeGenreEspace::ToStr(espace) + " - " +
                             std::to_string(UtilisateurDe(espace)->Utilisateur)),
                  std::string::npos)
            << ligne;
        // A pupil or member named in the pupils', parents' or companies' spaces, in whatever
        // form, is refused by the signature check first; what it lets by, the content check.
        EXPECT_TRUE(ligne.find("TControleSecuriteContenuSaisie - " + requete.Nom + " - ") !=
                        std::string::npos ||
                    ligne.find("TControleSecuriteSignatureXml - " + requete.Nom + " - ") !=
                        std::string::npos)
            << ligne;
        ++refus;
      }
    }
  }
  EXPECT_EQ(nonTransmises, (std::set<std::string>{"SaisieIdNathan Espace_Professeur",
                                                  "SaisieManuelsEleves Espace_Professeur"}));
  EXPECT_GT(refus, 300u) << refus;
}

// Whom a teacher's grades reach: Titulaire's co-taught maths service of 3A goes to its teacher
// and to the teachers of its class parts (algebra and geometry), not to another teacher; MARTIN
// is of the service, DURAND is not; Autre reaches DURAND through his lesson, not through the
// service he names.
TEST_F(ControleContenuSaisie, AGradeGoesOnlyInATaughtServiceAndOnlyForItsPupils) {
  const TInscriptionRequeteHttp notes = [this] {
    for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
      if (requete.Nom == "SaisieNotes") return requete;
    return TInscriptionRequeteHttp{};
  }();
  ASSERT_EQ(notes.Code, 1);
  const struct {
    const char* Nom;
    uint32_t Professeur;
    uint32_t Service;
    uint32_t Eleve;
    bool Transmise;
  } cas[] = {
      {"titulaire, son eleve", FTitulaire, FServiceT, FEleve3A, true},
      {"titulaire, eleve d'une autre classe", FTitulaire, FServiceT, FEleve3B, false},
      {"professeur d'une partie du service", FCoB, FServiceT, FEleve3A, true},
      {"sous-service du professeur", FCoA, FServiceA, FEleve3A, true},
      // Co-teaching the maths service gives every share of it.
      {"co-enseignant, partie d'un autre", FCoA, FServiceB, FEleve3A, true},
      {"sous-service d'un autre service", FCoA, FLecturePart3A, FEleve3A, false},
      {"autre professeur", FAutre, FServiceT, FEleve3A, false},
      {"eleve de son cours hors du service nomme", FAutre, FServiceGroupe, FEleve3B, false},
      {"eleve de son cours hors du service du devoir", FAutre, 0, FEleve3B, false},
      {"devoir de son service, son eleve", FTitulaire, 0, FEleve3A, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Without a service, the assessment of the teacher's own service is named.
    const bool devoir = c.Service == 0;
    boost::json::object reponse;
    EXPECT_EQ(NotesTransmises(
                  c.Professeur,
                  {{devoir ? "Devoir" : "Service",
                    devoir ? Ligne<TXiDevoir>(c.Professeur == FAutre ? FDevoirGroupe : FDevoirT)
                           : Ligne<TXiService>(c.Service)},
                   {"ListeEleves", boost::json::array{boost::json::object{
                                       {"N", Ligne<TXiEleve>(c.Eleve).at("N")}, {"Note", 12}}}}},
                  reponse),
              c.Transmise)
        << boost::json::serialize(reponse);
  }
}

// A special grade goes as its code, like points, and only for a pupil of the service; the
// server passes the value as the sheet wrote it and leaves its judgement to the data server, which
// refuses a code it does not know.
TEST_F(ControleContenuSaisie, ASpecialGradeGoesLikePointsAndOnlyForThePupilsOfTheService) {
  const struct {
    const char* Nom;
    boost::json::value Note;
  } cas[] = {
      {"absent", -3},    {"dispense", -4}, {"non note", -5},     {"inapte", -6},
      {"non rendu", -7}, {"points", 14.5}, {"code inconnu", -8}, {"lettre", "x"},
  };
  for (const auto& c : cas)
    for (const uint32_t eleve : {FEleve3A, FEleve3B}) {
      SCOPED_TRACE(std::string(c.Nom) + (eleve == FEleve3A ? ", son eleve" : ", autre classe"));
      boost::json::object reponse;
      ASSERT_EQ(NotesTransmises(FTitulaire,
                                {{"Devoir", Ligne<TXiDevoir>(FDevoirT)},
                                 {"ListeEleves",
                                  boost::json::array{boost::json::object{
                                      {"N", Ligne<TXiEleve>(eleve).at("N")}, {"Note", c.Note}}}}},
                                reponse),
                eleve == FEleve3A)
          << boost::json::serialize(reponse);
      if (eleve != FEleve3A) continue;
      const boost::json::value envoyee = boost::json::parse(FDialogue->Recues.back().JSON);
      EXPECT_EQ(envoyee.at_pointer("/donnees/ListeEleves/0/Note"), c.Note)
          << FDialogue->Recues.back().JSON;
    }
}

// An absence or a lateness named by its kind is its pupil's: the parent gives the reason of his
// child's only, the teacher edits those of the pupils of his lesson, the staff any.
TEST_F(ControleContenuSaisie, AnAbsenceOrALatenessIsReachedThroughItsPupil) {
  const TInscriptionRequeteHttp motif = Inscription("SaisieVieScolaire");
  const TInscriptionRequeteHttp appel = Inscription("SaisieAbsences");
  ASSERT_EQ(motif.Code, 29);
  ASSERT_EQ(appel.Code, 6);
  // Each on a place of its own, without the motives the fixture's base lacks.
  uint32_t place = 0;
  const auto absence = [&](uint32_t AEleve) {
    auto& absences = Table<TXiAbsenceEleve>();
    TypeAbsenceEleve ligne = absences.NouvelArticle();
    ligne.Ident = absences.NouvelIdent();
    ligne.NumeroEleve = AEleve;
    ligne.PlaceDebut = ligne.PlaceFin = ++place;
    return absences.TCustomXi::Creer(&ligne);
  };
  const auto retard = [&](uint32_t AEleve) {
    auto& retards = Table<TXiRetard>();
    TypeRetard ligne = retards.NouvelArticle();
    ligne.Ident = retards.NouvelIdent();
    ligne.NumeroEleve = AEleve;
    ligne.Place = ++place;
    return retards.TCustomXi::Creer(&ligne);
  };
  const uint32_t absenceMartin = absence(FEleve3A), absenceDurand = absence(FEleve3B);
  const uint32_t retardMartin = retard(FEleve3A), retardDurand = retard(FEleve3B);
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    const TInscriptionRequeteHttp& Requete;
    TypeGenreEspace Espace;
    uint32_t Ligne;
    int Genre;  // 13 an absence, 14 a lateness
    bool EnXml;
    bool Transmise;
  } cas[] = {
      {"parent, absence de son enfant", motif, E::Espace_Parent, absenceMartin, 13, false, true},
      {"parent, absence d'un autre", motif, E::Espace_Parent, absenceDurand, 13, false, false},
      {"parent, retard de son enfant", motif, E::Espace_Parent, retardMartin, 14, false, true},
      {"parent, retard d'un autre", motif, E::Espace_Parent, retardDurand, 14, false, false},
      {"parent, absence d'un autre en xml", motif, E::Espace_Parent, absenceDurand, 13, true,
       false},
      {"professeur, eleve de son cours", appel, E::Espace_Professeur, absenceDurand, 13, false,
       true},
      {"professeur, eleve d'un autre", appel, E::Espace_Professeur, absenceMartin, 13, false,
       false},
      {"vie scolaire", appel, E::Espace_Etablissement, absenceMartin, 13, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const bool absence = c.Genre == 13;
    boost::json::object donnees;
    std::string xml;
    if (c.EnXml)
      xml = "<Saisie><Absence " +
            (absence ? Attributs<TXiAbsenceEleve>(c.Ligne, c.Genre)
                     : Attributs<TXiRetard>(c.Ligne, c.Genre)) +
            "/></Saisie>";
    else
      donnees["Absence"] =
          absence ? Ligne<TXiAbsenceEleve>(c.Ligne, c.Genre) : Ligne<TXiRetard>(c.Ligne, c.Genre);
    // The teacher's roll call, of today's lesson.
    if (c.Espace == E::Espace_Professeur) {
      donnees["Cours"] = Ligne<TXiCours>(FCours3B);
      donnees["Date"] = DateAppel();
    }
    EXPECT_EQ(Transmise(c.Requete, c.Espace, std::move(donnees), xml), c.Transmise);
  }
}

// A lateness travels in the roll call's pupil line: the teacher who may enter latenesses sets,
// changes and removes one for a pupil of his lesson, and the data server receives the line as
// sent; without that right, on his desk or his phone, no line may name a lateness (whatever the
// case of its key), though his absences still go; a pupil of another's lesson is refused with
// his lateness; the staff call the roll as their write right lets them.
TEST_F(ControleContenuSaisie, ALatenessOnTheRollCallNeedsTheTeachersRightAndAPupilOfHisLesson) {
  TInscriptionRequeteHttp appel;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
    if (requete.Nom == "SaisieAbsences") appel = requete;
  ASSERT_EQ(appel.Code, 6);
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Droit;
    uint32_t Eleve;
    boost::json::object Ligne;
    bool Transmise;
  } cas[] = {
      {"retard pose",
       E::Espace_Professeur,
       true,
       FEleve3B,
       {{"Absent", false}, {"Retard", true}, {"DureeRetard", 5}},
       true},
      {"duree changee",
       E::Espace_Professeur,
       true,
       FEleve3B,
       {{"Retard", true}, {"DureeRetard", 20}},
       true},
      {"retard retire", E::Espace_Professeur, true, FEleve3B, {{"Retard", false}}, true},
      {"retard pose sur le telephone",
       E::Mobile_Professeur,
       true,
       FEleve3B,
       {{"Absent", false}, {"Retard", true}},
       true},
      {"sans le droit, retard pose",
       E::Espace_Professeur,
       false,
       FEleve3B,
       {{"Absent", false}, {"Retard", true}, {"DureeRetard", 5}},
       false},
      {"sans le droit, retard retire",
       E::Espace_Professeur,
       false,
       FEleve3B,
       {{"Retard", false}},
       false},
      {"sans le droit, duree seule",
       E::Espace_Professeur,
       false,
       FEleve3B,
       {{"Absent", false}, {"DureeRetard", 20}},
       false},
      {"sans le droit, cle en minuscules",
       E::Espace_Professeur,
       false,
       FEleve3B,
       {{"retard", true}},
       false},
      {"sans le droit, sur le telephone",
       E::Mobile_Professeur,
       false,
       FEleve3B,
       {{"Retard", true}},
       false},
      {"sans le droit, absence seule",
       E::Espace_Professeur,
       false,
       FEleve3B,
       {{"Absent", true}},
       true},
      {"eleve du cours d'un autre",
       E::Espace_Professeur,
       true,
       FEleve3A,
       {{"Absent", false}, {"Retard", true}},
       false},
      {"vie scolaire",
       E::Espace_Etablissement,
       false,
       FEleve3A,
       {{"Absent", false}, {"Retard", true}},
       true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->SetSaisieRetard(c.Droit);
    boost::json::object ligne = Ligne<TXiEleve>(c.Eleve, GenreMembreHttp_Eleve);
    for (const auto& membre : c.Ligne) ligne[membre.key()] = membre.value();
    const boost::json::object donnees{
        {"Cours", Ligne<TXiCours>(c.Espace == E::Espace_Etablissement ? FCours3A : FCours3B)},
        {"Date", DateAppel()},
        {"ListeEleves", boost::json::array{ligne}}};
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(appel, c.Espace, donnees);
    ASSERT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      continue;
    }
    const boost::json::value envoyee = boost::json::parse(FDialogue->Recues.back().JSON);
    EXPECT_EQ(envoyee.at("donnees").at("ListeEleves"), donnees.at("ListeEleves"));
  }
  // The refusal of a lateness names it in the journal, apart from a refused pupil.
  FRelations->SetSaisieRetard(false);
  Saisir(appel, E::Espace_Professeur,
         {{"Cours", Ligne<TXiCours>(FCours3B)},
          {"Date", DateAppel()},
          {"ListeEleves", boost::json::array{boost::json::object{
                              {"N", Ligne<TXiEleve>(FEleve3B).at("N")}, {"Retard", true}}}}});
  ASSERT_FALSE(FExceptions->Lignes.empty());
  EXPECT_NE(FExceptions->Lignes.back().find("TControleSecuriteSaisieAutorisee - Retard"),
            std::string::npos)
      << FExceptions->Lignes.back();
}

// A pupil sent to the infirmary from the roll call, or called back, goes with the teacher's
// infirmary right alone (on his desk or his phone, whatever the case of the key); the staff send
// pupils there as their write right lets them call the roll.
TEST_F(ControleContenuSaisie, AnInfirmaryVisitOnTheRollCallNeedsTheTeachersRight) {
  const TInscriptionRequeteHttp appel = Inscription("SaisieAbsences");
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Droit;
    boost::json::object Ligne;
    bool Transmise;
  } cas[] = {
      {"envoyee avec le droit", E::Espace_Professeur, true, {{"PassageInfirmerie", true}}, true},
      {"rappelee avec le droit", E::Espace_Professeur, true, {{"PassageInfirmerie", false}}, true},
      {"sur le telephone avec le droit",
       E::Mobile_Professeur,
       true,
       {{"PassageInfirmerie", true}},
       true},
      {"sans le droit",
       E::Espace_Professeur,
       false,
       {{"Absent", false}, {"PassageInfirmerie", true}},
       false},
      {"rappelee sans le droit",
       E::Espace_Professeur,
       false,
       {{"PassageInfirmerie", false}},
       false},
      {"sans le droit, cle en minuscules",
       E::Espace_Professeur,
       false,
       {{"passageinfirmerie", true}},
       false},
      {"sans le droit, sur le telephone",
       E::Mobile_Professeur,
       false,
       {{"PassageInfirmerie", true}},
       false},
      {"sans le droit, absence seule", E::Espace_Professeur, false, {{"Absent", true}}, true},
      {"vie scolaire", E::Espace_Etablissement, false, {{"PassageInfirmerie", true}}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->SetSaisieInfirmerie(c.Droit);
    boost::json::object ligne = Ligne<TXiEleve>(FEleve3B, GenreMembreHttp_Eleve);
    for (const auto& membre : c.Ligne) ligne[membre.key()] = membre.value();
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(appel, c.Espace,
           {{"Cours", Ligne<TXiCours>(FCours3B)},
            {"Date", DateAppel()},
            {"ListeEleves", boost::json::array{ligne}}});
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(
          FExceptions->Lignes.back().find("TControleSecuriteSaisieAutorisee - PassageInfirmerie"),
          std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A pupil marked absent, or no longer absent, at the roll call goes with the teacher's absence
// right alone (on his desk or his phone, whatever the case of the key); a line that says only a
// lateness goes without it; the staff mark absences as their write right lets them call the roll.
TEST_F(ControleContenuSaisie, AnAbsenceOnTheRollCallNeedsTheTeachersAbsenceRight) {
  const TInscriptionRequeteHttp appel = Inscription("SaisieAbsences");
  FRelations->SetSaisieRetard(true);
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Droit;
    boost::json::object Ligne;
    bool Transmise;
  } cas[] = {
      {"absent avec le droit", E::Espace_Professeur, true, {{"Absent", true}}, true},
      {"present avec le droit", E::Espace_Professeur, true, {{"Absent", false}}, true},
      {"sur le telephone avec le droit", E::Mobile_Professeur, true, {{"Absent", true}}, true},
      {"absent sans le droit", E::Espace_Professeur, false, {{"Absent", true}}, false},
      {"present sans le droit", E::Espace_Professeur, false, {{"Absent", false}}, false},
      {"sans le droit, cle en minuscules", E::Espace_Professeur, false, {{"absent", true}}, false},
      {"sans le droit, sur le telephone", E::Mobile_Professeur, false, {{"Absent", true}}, false},
      {"sans le droit, avec un retard",
       E::Espace_Professeur,
       false,
       {{"Absent", false}, {"Retard", true}},
       false},
      {"sans le droit, retard seul", E::Espace_Professeur, false, {{"Retard", true}}, true},
      {"vie scolaire", E::Espace_Etablissement, false, {{"Absent", true}}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->SetSaisieAbsence(c.Droit);
    boost::json::object ligne = Ligne<TXiEleve>(FEleve3B, GenreMembreHttp_Eleve);
    for (const auto& membre : c.Ligne) ligne[membre.key()] = membre.value();
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(appel, c.Espace,
           {{"Cours", Ligne<TXiCours>(c.Espace == E::Espace_Etablissement ? FCours3A : FCours3B)},
            {"Date", DateAppel()},
            {"ListeEleves", boost::json::array{ligne}}});
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(FExceptions->Lignes.back().find("TControleSecuriteSaisieAutorisee - Absent"),
                std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A teacher calls the roll of the lesson given on the day he names, today or as many working
// days back as his profile lets him (the weekend and the days before the year not counted), never
// a day to come; a write without its day or its lesson, a lesson given another day, or a second
// day under another case of the key, is refused and journalled; the staff are not bound to these
// days.
TEST_F(ControleContenuSaisie, ATeacherCallsTheRollOnlyOfTheLessonOfADayHisProfileReaches) {
  const TInscriptionRequeteHttp appel = Inscription("SaisieAbsences");
  // Autre's Wednesday lesson of 3B, given the day after the test's Tuesday.
  const uint32_t mercredi = NouveauCours(22, essai::SemainesBaseXiMrv(1, 44), FFrancais);
  Lien(mercredi, TypeGenreRessource::Professeur, FAutre);
  Lien(mercredi, TypeGenreRessource::Classe, F3B);
  using E = TGenreContenu;
  const boost::json::value sansValeur;
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    uint32_t JoursAvant;
    uint32_t Cours;
    double Decalage;  // days from the test's Tuesday; NaN: no day
    bool Transmise;
    const char* Refus;
  } cas[] = {
      {"aujourd'hui", E::Espace_Professeur, 0, FCours3B, 0, true, ""},
      {"aujourd'hui sur le telephone", E::Mobile_Professeur, 0, FCours3B, 0, true, ""},
      {"la semaine passee sans jours avant", E::Espace_Professeur, 0, FCours3B, -7, false, "Date"},
      {"la semaine passee, cinq jours ouvres avant", E::Espace_Professeur, 5, FCours3B, -7, true,
       ""},
      {"la semaine passee, quatre jours ouvres avant", E::Espace_Professeur, 4, FCours3B, -7, false,
       "Date"},
      {"la semaine prochaine", E::Espace_Professeur, 30, FCours3B, 7, false, "Date"},
      {"demain, le cours du mercredi", E::Espace_Professeur, 30, mercredi, 1, false, "Date"},
      {"le cours d'un autre jour", E::Espace_Professeur, 30, mercredi, 0, false, "Cours"},
      {"sans jour", E::Espace_Professeur, 0, FCours3B, std::nan(""), false, "Date"},
      {"sans cours", E::Espace_Professeur, 0, 0, 0, false, "Cours"},
      {"vie scolaire, la semaine passee", E::Espace_Etablissement, 0, FCours3A, -7, true, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->SetSaisieAbsence(true, c.JoursAvant);
    boost::json::object donnees{
        {"ListeEleves",
         boost::json::array{boost::json::object{
             {"N", Ligne<TXiEleve>(FEleve3B).at("N")}, {"G", 4}, {"Absent", true}}}}};
    if (c.Cours) donnees["Cours"] = Ligne<TXiCours>(c.Cours);
    if (!std::isnan(c.Decalage)) donnees["Date"] = DateAppel(c.Decalage);
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(appel, c.Espace, std::move(donnees));
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(
          FExceptions->Lignes.back().find(std::string("TControleSecuriteJourAppel - ") + c.Refus),
          std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
  // Today's day beside another day under a key of another case: both are read.
  FRelations->SetSaisieAbsence(true, 0);
  const size_t transmises = FDialogue->Recues.size();
  Saisir(appel, E::Espace_Professeur,
         {{"Cours", Ligne<TXiCours>(FCours3B)},
          {"Date", DateAppel()},
          {"date", DateAppel(-7)},
          {"ListeEleves", boost::json::array{}}});
  EXPECT_EQ(FDialogue->Recues.size(), transmises);
}

// Each change to a lesson goes with its own right of the teacher's profile: a move, a teacher
// added, the memo, the room; a write that says no change, a lesson he does not give in the week
// named, or, unless his profile leaves the weeks open, a week other than the current one and
// those the profile adds after it, is refused and journalled with what was refused.
TEST_F(ControleContenuSaisie, ATeachersChangeToHisLessonNeedsItsRightHisLessonAndAWeekHeMayChange) {
  const TInscriptionRequeteHttp saisie = Inscription("SaisieCours");
  ASSERT_EQ(saisie.Code, 41);
  const int32_t courante = SemaineCourante();
  const boost::json::object professeur = Ligne<TXiProfesseur>(FTitulaire, 3);
  const uint32_t automne = CoursDAutomne();
  using S = TypeAutorisationGestionSemaine;
  const struct {
    const char* Nom;
    const char* Cle;
    bool S::*Droit;
    bool Accorde;
    bool Ouvertes;
    uint32_t ApresModif;
    int32_t Semaine;
    uint32_t Cours;
    bool Transmise;
    const char* Refus;
  } cas[] = {
      {"deplacement", "place", &S::DeplacerMesCours, true, false, 0, courante, FCours3B, true, ""},
      {"deplacement sans le droit", "place", &S::DeplacerMesCours, false, true, 0, courante,
       FCours3B, false, "place"},
      {"professeur ajoute", "professeurs", &S::AjouterProfMesCours, true, false, 0, courante,
       FCours3B, true, ""},
      {"professeur ajoute sans le droit", "professeurs", &S::AjouterProfMesCours, false, true, 0,
       courante, FCours3B, false, "professeurs"},
      {"memo sans le droit", "memo", &S::ModifierMemoMesCours, false, true, 0, courante, FCours3B,
       false, "memo"},
      {"memo, cle en majuscules, sans le droit", "MEMO", &S::ModifierMemoMesCours, false, true, 0,
       courante, FCours3B, false, "memo"},
      {"salle sans le droit", "salle", &S::ModifierSalleMesCours, false, true, 0, courante,
       FCours3B, false, "salle"},
      {"aucun changement", "numeroSemaineBis", &S::DeplacerMesCours, true, true, 0, courante,
       FCours3B, false, "changement"},
      {"semaine suivante sans semaine de plus", "place", &S::DeplacerMesCours, true, false, 0,
       courante + 1, FCours3B, false, "numeroSemaine"},
      {"deux semaines apres, deux de plus", "place", &S::DeplacerMesCours, true, false, 2,
       courante + 2, FCours3B, true, ""},
      {"trois semaines apres, deux de plus", "place", &S::DeplacerMesCours, true, false, 2,
       courante + 3, FCours3B, false, "numeroSemaine"},
      {"semaine passee", "place", &S::DeplacerMesCours, true, false, 2, courante - 1, FCours3B,
       false, "numeroSemaine"},
      {"semaine passee, semaines ouvertes", "place", &S::DeplacerMesCours, true, true, 0,
       courante - 1, FCours3B, true, ""},
      {"semaine hors de l'annee", "place", &S::DeplacerMesCours, true, true, 0, 60, FCours3B, false,
       "numeroSemaine"},
      {"semaine ou il ne le donne pas", "place", &S::DeplacerMesCours, true, false, 0, courante,
       automne, false, "cours"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeAutorisationModeEnseignant& droits = FRelations->Droits();
    const TypeAutorisationModeEnseignant avant = droits;
    droits.AutGestionSemaine.*c.Droit = c.Accorde;
    droits.AutGestionSemaine.ModificationNonLimiteeAuxSemaines = c.Ouvertes;
    droits.AutGestionSemaine.NbSemainesApresModif = c.ApresModif;
    boost::json::object donnees{{"cours", Ligne<TXiCours>(c.Cours)}, {"numeroSemaine", c.Semaine}};
    donnees[c.Cle] = std::string_view(c.Cle) == "professeurs"
                         ? boost::json::value(boost::json::array{professeur})
                         : boost::json::value(3);
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(saisie, TGenreContenu::Espace_Professeur, std::move(donnees));
    droits = avant;
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(
          FExceptions->Lignes.back().find(std::string("TControleSecuriteCoursSaisie - ") + c.Refus),
          std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A support group's pupils are chosen with the teacher's right to manage these groups, when the
// school lets its teachers do so, for a lesson he gives in the week named.
TEST_F(ControleContenuSaisie, ASupportGroupsPupilsGoWithTheRightAndTheSchoolsSetting) {
  const TInscriptionRequeteHttp saisie = Inscription("SaisieElevesGAEV");
  const uint32_t automne = CoursDAutomne();
  const struct {
    const char* Nom;
    bool Droit;
    bool Etablissement;
    uint32_t Cours;
    int32_t Semaine;
    bool Transmise;
    const char* Refus;
  } cas[] = {
      {"avec le droit", true, true, FCours3B, 10, true, ""},
      {"sans le droit", false, true, FCours3B, 10, false, "GestionGAEV"},
      {"l'etablissement ne le permet pas", true, false, FCours3B, 10, false, "GestionGAEV"},
      {"son cours d'une autre semaine", true, true, automne, 10, true, ""},
      {"semaine ou il ne le donne pas", true, true, automne, 20, false, "cours"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->Droits().GestionGAEVAutorisee = c.Droit;
    ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionGAEVDansCalvane(c.Etablissement);
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(saisie, TGenreContenu::Espace_Professeur,
           {{"cours", Ligne<TXiCours>(c.Cours)},
            {"numeroSemaine", c.Semaine},
            {"listeEleves", boost::json::array{Ligne<TXiEleve>(FEleve3B, 4)}}});
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(
          FExceptions->Lignes.back().find(std::string("TControleSecuriteCoursSaisie - ") + c.Refus),
          std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A homework entry gives again only documents the teacher attached himself, wherever it names
// them and whatever the case of their key; a new document (a file of the entry) goes as it is; a
// document the base lacks is refused too.
TEST_F(ControleContenuSaisie, AHomeworkEntryGivesAgainOnlyTheTeachersOwnDocuments) {
  const TInscriptionRequeteHttp saisie = Inscription("SaisieCahierDeTextes");
  const auto document = [&](uint32_t AProfesseur) {
    auto& documents = Table<TXiDocumentJoint>();
    TypeDocumentJoint ligne = documents.NouvelArticle();
    ligne.Ident = documents.NouvelIdent();
    ligne.NumeroProfesseur = AProfesseur;
    return documents.TCustomXi::Creer(&ligne);
  };
  const uint32_t sien = document(FAutre), autre = document(FTitulaire);
  const boost::json::object nouveau{{"IDFichier", "f1"}, {"L", "sujet.pdf"}};
  const struct {
    const char* Nom;
    const char* Cle;
    boost::json::array Documents;
    bool Transmise;
  } cas[] = {
      {"le sien", "ListeDocumentsJoints", {Ligne<TXiDocumentJoint>(sien)}, true},
      {"un nouveau", "ListeDocumentsJoints", {nouveau}, true},
      {"celui d'un autre", "ListeDocumentsJoints", {Ligne<TXiDocumentJoint>(autre)}, false},
      {"le sien et celui d'un autre",
       "ListeDocumentsJoints",
       {Ligne<TXiDocumentJoint>(sien), Ligne<TXiDocumentJoint>(autre)},
       false},
      {"celui d'un autre, cle en minuscules",
       "listedocumentsjoints",
       {Ligne<TXiDocumentJoint>(autre)},
       false},
      {"un document que la base n'a pas",
       "ListeDocumentsJoints",
       {boost::json::object{{"N", "999999"}}},
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    boost::json::object travail{{"Descriptif", "Exercices"}};
    travail[c.Cle] = c.Documents;
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(saisie, TGenreContenu::Espace_Professeur,
           {{"Cours", Ligne<TXiCours>(FCours3B)},
            {"ListeTravailAFaire", boost::json::array{travail}}});
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(FExceptions->Lignes.back().find("TControleSecuriteAuteurSaisie - DocumentJoint"),
                std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A teacher writes a new school-life file with his right to create files; he changes one with his
// right to change files, and only one he wrote.
TEST_F(ControleContenuSaisie, ATeacherChangesOnlyHisOwnSchoolLifeFilesWithTheRightToChangeThem) {
  const TInscriptionRequeteHttp saisie = Inscription("SaisieDossiersVieScolaire");
  const auto dossier = [&](uint32_t AProfesseur) {
    auto& dossiers = Table<TXiDossier>();
    TypeDossier ligne = dossiers.NouvelArticle();
    ligne.Ident = dossiers.NouvelIdent();
    ligne.NumeroEleve = FEleve3B;
    ligne.NumeroProfesseur = AProfesseur;
    return dossiers.TCustomXi::Creer(&ligne);
  };
  const uint32_t sien = dossier(FAutre), autre = dossier(FTitulaire), vieScolaire = dossier(0);
  const struct {
    const char* Nom;
    bool Creer;
    bool Modifier;
    std::optional<uint32_t> Dossier;
    bool Transmise;
    const char* Refus;
  } cas[] = {
      {"nouveau avec le droit de creer", true, false, std::nullopt, true, ""},
      {"nouveau sans le droit de creer", false, true, std::nullopt, false, "CreerDossier"},
      {"le sien avec le droit de modifier", false, true, sien, true, ""},
      {"le sien sans le droit de modifier", true, false, sien, false, "ModifierDossier"},
      {"celui d'un autre professeur", true, true, autre, false, "Dossier"},
      {"celui de la vie scolaire", true, true, vieScolaire, false, "Dossier"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto& droits = FRelations->Droits().AutDossierVieScolaire;
    const auto avant = droits;
    droits.CreerDossierVieScolaire = c.Creer;
    droits.ModifierDossierVieScolaire = c.Modifier;
    boost::json::object donnees{{"Eleve", Ligne<TXiEleve>(FEleve3B)},
                                {"Commentaire", "Oubli de materiel"}};
    if (c.Dossier) donnees["Dossier"] = Ligne<TXiDossier>(*c.Dossier);
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(saisie, TGenreContenu::Espace_Professeur, std::move(donnees));
    droits = avant;
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(FExceptions->Lignes.back().find(std::string("TControleSecuriteAuteurSaisie - ") +
                                                c.Refus),
                std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// A teacher attaches to his lesson a homework-book entry still detached from the lesson it was
// written for, when he teaches that detached lesson; an entry of another teacher's detached
// lesson, one already attached, one the base lacks, or a write naming none, is refused and
// journalled before anything is forwarded.
TEST_F(ControleContenuSaisie, ATeacherAttachesOnlyADetachedEntryOfHisOwn) {
  const TInscriptionRequeteHttp saisie = Inscription("SaisieRattachementCDT");
  const uint32_t sien = FCahierDetache, autre = CahierDetache(FTitulaire);
  TypeCahierDeTexte attache;
  attache.NumeroCours = FCours3B;
  attache.Domaine = essai::SemainesBaseXiMrv(2, 2);
  const uint32_t rattache = Table<TXiCahierDeTexte>().Creer(attache);
  const struct {
    const char* Nom;
    const char* Cle;
    std::optional<boost::json::object> Cahier;
    bool Transmise;
  } cas[] = {
      {"le sien, detache", "CahierDeTextes", Ligne<TXiCahierDeTexte>(sien), true},
      {"celui d'un autre professeur", "CahierDeTextes", Ligne<TXiCahierDeTexte>(autre), false},
      {"celui d'un autre, cle en minuscules", "cahierdetextes", Ligne<TXiCahierDeTexte>(autre),
       false},
      {"un cahier deja rattache", "CahierDeTextes", Ligne<TXiCahierDeTexte>(rattache), false},
      {"un cahier que la base n'a pas", "CahierDeTextes", boost::json::object{{"N", "999999"}},
       false},
      {"sans cahier", "CahierDeTextes", std::nullopt, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    boost::json::object donnees{{"Cours", Ligne<TXiCours>(FCours3B)}, {"NumeroSemaine", 2}};
    if (c.Cahier) donnees[c.Cle] = *c.Cahier;
    const size_t transmises = FDialogue->Recues.size();
    const size_t lignes = FExceptions->Lignes.size();
    Saisir(saisie, TGenreContenu::Espace_Professeur, std::move(donnees));
    EXPECT_EQ(FDialogue->Recues.size() > transmises, c.Transmise);
    if (!c.Transmise) {
      ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
      EXPECT_NE(FExceptions->Lignes.back().find("TControleSecuriteAuteurSaisie - CahierDeTextes"),
                std::string::npos)
          << FExceptions->Lignes.back();
    }
  }
}

// The correspondence book's day defect and its notes to the parents each go with their own right,
// a teacher's or a staff member's: an entry that says a defect is one, whatever else it holds or
// however its key is written; anything else is a note.
TEST_F(ControleContenuSaisie, EachEntryOfTheCorrespondenceBookNeedsItsOwnRight) {
  const TInscriptionRequeteHttp carnet = Inscription("SaisieCarnetCorrespondance");
  ASSERT_EQ(carnet.Code, 30);
  using E = TGenreContenu;
  const boost::json::object note{{"Commentaire", "Pensez à signer"}, {"Publiee", true}};
  const boost::json::object defaut{{"DefautCarnet", true}};
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    bool Defaut;
    bool Observation;
    boost::json::object Entree;
    bool Transmise;
  } cas[] = {
      {"note avec le droit", E::Espace_Professeur, false, true, note, true},
      {"note sans le droit", E::Espace_Professeur, true, false, note, false},
      {"note vide sans le droit", E::Espace_Professeur, true, false, {}, false},
      {"defaut avec le droit", E::Espace_Professeur, true, false, defaut, true},
      {"defaut retire avec le droit",
       E::Espace_Professeur,
       true,
       false,
       {{"DefautCarnet", false}},
       true},
      {"defaut sans le droit", E::Espace_Professeur, false, true, defaut, false},
      {"defaut retire sans le droit",
       E::Espace_Professeur,
       false,
       true,
       {{"DefautCarnet", false}},
       false},
      {"defaut, cle en minuscules",
       E::Espace_Professeur,
       false,
       true,
       {{"defautcarnet", true}},
       false},
      {"note glissee dans un defaut",
       E::Espace_Professeur,
       true,
       false,
       {{"DefautCarnet", true}, {"Commentaire", "Pensez à signer"}},
       false},
      {"note et defaut avec les deux droits",
       E::Espace_Professeur,
       true,
       true,
       {{"DefautCarnet", true}, {"Commentaire", "Pensez à signer"}},
       true},
      {"vie scolaire, note avec le droit", E::Espace_Etablissement, false, true, note, true},
      {"vie scolaire, note sans le droit", E::Espace_Etablissement, true, false, note, false},
      {"vie scolaire, defaut avec le droit", E::Espace_Etablissement, true, false, defaut, true},
      {"vie scolaire, defaut sans le droit", E::Espace_Etablissement, false, true, defaut, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FRelations->SetSaisieCarnet(c.Defaut, c.Observation);
    boost::json::object donnees = c.Entree;
    donnees["Eleve"] = Ligne<TXiEleve>(c.Espace == E::Espace_Etablissement ? FEleve3A : FEleve3B,
                                       GenreMembreHttp_Eleve);
    const size_t lignes = FExceptions->Lignes.size();
    ASSERT_EQ(Transmise(carnet, c.Espace, donnees), c.Transmise);
    if (c.Transmise) continue;
    ASSERT_EQ(FExceptions->Lignes.size(), lignes + 1);
    const std::string detail = c.Defaut ? "ObservationParents" : "DefautCarnet";
    EXPECT_NE(FExceptions->Lignes.back().find("TControleSecuriteSaisieAutorisee - " + detail),
              std::string::npos)
        << FExceptions->Lignes.back();
  }
}

// A principal teacher writes the general appraisals of his class and of its pupils, which he
// does not teach; another teacher cannot.
TEST_F(ControleContenuSaisie, APrincipalTeacherReachesHisClassAndItsPupils) {
  const uint32_t classe = NouvelleClasse("5D");
  const uint32_t eleve = NouvelEleve("LEROY");
  Membre(eleve, TypeGenreRessource::Classe, classe);
  Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, classe, FCoA});
  TInscriptionRequeteHttp generales;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
    if (requete.Nom == "SaisieAppreciationsGenerales") generales = requete;
  ASSERT_EQ(generales.Code, 4);
  for (const auto& [professeur, transmise] : {std::pair{FCoA, true}, std::pair{FCoB, false}}) {
    SCOPED_TRACE(professeur);
    const auto saisir = [&, professeur = professeur](boost::json::object ADonnees) {
      const size_t avant = FDialogue->Recues.size();
      auto session = SessionRequetesEssai(TGenreContenu::Espace_Professeur, professeur, FHorloge);
      boost::json::object racine = RacineSigneeEssai(professeur, GenreMembreHttp_Enseignant);
      racine["_Signature_"].as_object()["onglet"] =
          static_cast<int64_t>(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales);
      racine["donnees"] = std::move(ADonnees);
      boost::json::object reponse, nonSec;
      boost::json::value sansFichiers;
      TParametresConsultationHttp appel{*session,     *FConnexion, reponse,      nonSec,
                                        sansFichiers, racine,      generales.Nom};
      FRegistre->LancerSaisie(appel, "c1");
      return FDialogue->Recues.size() > avant;
    };
    EXPECT_EQ(saisir({{"Classe", Ligne<TXiClasse>(classe)}}), transmise);
    EXPECT_EQ(saisir({{"ListeEleves", boost::json::array{Ligne<TXiEleve>(eleve)}}}), transmise);
  }
}

// The teacher of a support group's lesson chooses its pupils among its class's: a pupil of the
// class outside the group is his to name with the lesson, a pupil of another class is not; a
// part that is not of a support partition gives only its own pupils.
TEST_F(ControleContenuSaisie, ASupportLessonReachesEveryPupilOfItsClass) {
  TInscriptionRequeteHttp eleves;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
    if (requete.Nom == "SaisieElevesGAEV") eleves = requete;
  ASSERT_EQ(eleves.Code, 43);
  const auto lecon = [this](bool ASoutien) {
    const uint32_t partie = NouvellePartie(F3B, ASoutien ? "Soutien" : "Demi-groupe");
    auto& parties = Table<TXiPartieDeClasse>();
    auto& partitions = Table<TXiPartition>();
    TypePartition partition = partitions.Donnees(parties.Donnees(partie).NumeroPartition);
    partition.Gaev = ASoutien;
    partitions.Modifier(parties.Donnees(partie).NumeroPartition, partition);
    const uint32_t cours = NouveauCours(20, essai::SemainesBaseXiMrv(1, 44), FFrancais);
    Lien(cours, TypeGenreRessource::Professeur, FAutre);
    Lien(cours, TypeGenreRessource::PartieDivision, partie);
    return cours;
  };
  const uint32_t soutien = lecon(true);
  const uint32_t demiGroupe = lecon(false);
  const struct {
    const char* Nom;
    uint32_t Cours;
    uint32_t Eleve;
    bool Transmise;
  } cas[] = {{"eleve de la classe hors du groupe", soutien, FEleve3B, true},
             {"eleve d'une autre classe", soutien, FEleve3A, false},
             {"partie sans soutien", demiGroupe, FEleve3B, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Transmise(eleves, TGenreContenu::Espace_Professeur,
                        {{"cours", Ligne<TXiCours>(c.Cours)},
                         {"numeroSemaine", 10},
                         {"listeEleves", boost::json::array{Ligne<TXiEleve>(c.Eleve, 4)}}}),
              c.Transmise);
  }
}

// Under the session's cipher, a row is read as the data server reads it: the Ident enciphered
// with its table's class name. Another table's name does not decipher it: it names nothing.
TEST_F(ControleContenuSaisie, EncipheredRowsAreReadUnderTheSessionsCipher) {
  // A fixed key, so that the row enciphered for another table never happens to read.
  TChiffreurRC4::TypeCle cle{};
  for (size_t i = 0; i < cle.size(); ++i) cle[i] = static_cast<uint8_t>(17 * i + 3);
  TRef<TCryptageXml> cryptage = Creer<TCryptageXml>(1001, true, cle, "AleaDeLaSession");
  const auto chiffre = [&](uint32_t AService, std::string_view ANomTable) {
    return boost::json::object{
        {"N", cryptage->ChiffrerNumero(Table<TXiService>().IdentDeNumero(AService), ANomTable)}};
  };
  const struct {
    const char* Nom;
    boost::json::object Service;
    bool Transmise;
  } cas[] = {
      {"service d'un autre", chiffre(FServiceT, "TXiService"), false},
      {"son service", chiffre(FServiceGroupe, "TXiService"), true},
      {"chiffre pour une autre table", chiffre(FServiceT, "TXiCours"), true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto session = SessionRequetesEssai(TGenreContenu::Espace_Professeur, FAutre, FHorloge);
    session->FCryptageXml = cryptage;
    boost::json::object racine = RacineSigneeEssai(FAutre, GenreMembreHttp_Enseignant);
    racine["_Signature_"].as_object()["onglet"] =
        static_cast<int64_t>(TypeGenreOngletInternet::Onglet_Saisie_Notes);
    racine["donnees"] = {{"Service", c.Service}};
    const size_t avant = FDialogue->Recues.size();
    boost::json::object reponse, nonSec;
    boost::json::value sansFichiers;
    TParametresConsultationHttp appel{*session,     *FConnexion, reponse,      nonSec,
                                      sansFichiers, racine,      "SaisieNotes"};
    FRegistre->LancerSaisie(appel, "c1");
    EXPECT_EQ(FDialogue->Recues.size() > avant, c.Transmise) << boost::json::serialize(reponse);
  }
}

// A row that does not read, or that the base lacks, names nothing and is left to the data
// server; parameters nested deeper than a reader follows are refused.
TEST_F(ControleContenuSaisie, RowsThatNameNothingGoOnAndTooDeepParametersAreRefused) {
  TInscriptionRequeteHttp notes;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
    if (requete.Nom == "SaisieNotes") notes = requete;
  EXPECT_TRUE(Transmise(notes, TGenreContenu::Espace_Professeur,
                        {{"Service", boost::json::object{{"N", "pas un numero"}}}}));
  EXPECT_TRUE(Transmise(notes, TGenreContenu::Espace_Professeur,
                        {{"Service", boost::json::object{{"N", "999999"}}}}));
  boost::json::value profond = boost::json::object{};
  for (int niveau = 0; niveau < 80; ++niveau) profond = boost::json::object{{"a", profond}};
  EXPECT_FALSE(Transmise(notes, TGenreContenu::Espace_Professeur, profond.as_object()));
  ASSERT_FALSE(FExceptions->Lignes.empty());
  EXPECT_NE(FExceptions->Lignes.back().find("SaisieNotes - parametres"), std::string::npos)
      << FExceptions->Lignes.back();
}

// The repeat of a waiting write names nothing and is answered as before.
TEST_F(ControleContenuSaisie, TheRepeatOfAWaitingWriteIsNotLookedAt) {
  TInscriptionRequeteHttp notes;
  for (const TInscriptionRequeteHttp& requete : FRegistre->Inscriptions())
    if (requete.Nom == "SaisieNotes") notes = requete;
  const boost::json::object premiere = Saisir(notes, TGenreContenu::Espace_Professeur,
                                              {{"Service", Ligne<TXiService>(FServiceGroupe)}});
  ASSERT_TRUE(premiere.contains("_SignatureAttente_")) << boost::json::serialize(premiere);
  const size_t lignes = FExceptions->Lignes.size();
  boost::json::object repetition = {{"Service", Ligne<TXiService>(FServiceT)}};
  auto session = SessionRequetesEssai(TGenreContenu::Espace_Professeur, FAutre, FHorloge);
  boost::json::object racine = RacineSigneeEssai(FAutre, GenreMembreHttp_Enseignant);
  racine["_Signature_"].as_object()["onglet"] =
      static_cast<int64_t>(TypeGenreOngletInternet::Onglet_Saisie_Notes);
  racine["_SignatureAttente_"] = premiere.at("_SignatureAttente_");
  racine["donnees"] = std::move(repetition);
  boost::json::object reponse, nonSec;
  boost::json::value sansFichiers;
  TParametresConsultationHttp appel{*session,     *FConnexion, reponse,      nonSec,
                                    sansFichiers, racine,      "SaisieNotes"};
  FRegistre->LancerSaisie(appel, "c1");
  EXPECT_EQ(FExceptions->Lignes.size(), lignes);
}

// A quiz run is answered by the pupils it is given to: MARTIN those of his class's assessment
// and of the lessons he revises, not those of 3B's lesson or of a teacher's group; the teacher
// names the runs of his own services and lessons alone. A news item is marked read by the
// readers it is addressed to: MARTIN, his parent and his tutor those of 3A, a teacher those
// sent to him by name; staff reach any.
TEST_F(ControleContenuSaisie, ARunIsAnsweredAndANewsItemReadOnlyByThoseItIsGivenTo) {
  // The quiz answers are a route of the web layer: the home page's write, which a pupil makes
  // too, carries the run here.
  const TInscriptionRequeteHttp reponses = Inscription("SaisieAccueil");
  const TInscriptionRequeteHttp lectures = Inscription("SaisieActualites");
  const TInscriptionRequeteHttp notes = Inscription("SaisieNotes");
  ASSERT_EQ(reponses.Code, 31);
  ASSERT_EQ(lectures.Code, 7);
  // The quiz of a content file, by Titulaire.
  auto& fichiers = Table<TXiFichierExterne>();
  fichiers.DeclarerGenre({15, testing::TempDir(), "QCM"});
  TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{0, 15, "quiz.xml", 0, ""});
  qcm.NumeroAuteur = qcm.NumeroProprietaire = FTitulaire;
  const uint32_t quiz = Table<TXiQCM>().Creer(qcm);
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  const auto execution = [&](uint32_t ADevoir, uint32_t ALien) {
    TypeExecutionQCM ligne = Table<TXiExecutionQCM>().NouvelArticle();
    ligne.NumeroQCM = quiz;
    ligne.NumeroDevoir = ADevoir;
    ligne.NumeroRelationCDTElement = ALien;
    ligne.DateDebutPublication = annee.GetPremiereDate();
    ligne.DateFinPublication = annee.GetDerniereDate();
    return Table<TXiExecutionQCM>().Creer(ligne);
  };
  // A run revising the content of the lesson's entry of week 5.
  const auto revision = [&](uint32_t ACours) {
    TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
    cahier.NumeroCours = ACours;
    cahier.Domaine.AjouterSemaine(5);
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    lien.NumeroCahierDeTexte = Table<TXiCahierDeTexte>().Creer(cahier);
    lien.GenreElementCDT = tGECDT_ContenuDeCours;
    lien.NumeroElementCDT =
        Table<TXiContenuDeCours>().Creer(Table<TXiContenuDeCours>().NouvelArticle());
    return execution(0, Table<TXiRelationCahierDeTexteElement>().Creer(lien));
  };
  const uint32_t devoir3A = execution(FDevoirT, 0);
  const uint32_t devoirGroupe = execution(FDevoirGroupe, 0);
  const uint32_t revision3A = revision(FCours3A);
  const uint32_t revision3B = revision(FCours3B);

  TypeInternetCategorie categorie = Table<TXiInternetCategorie>().NouvelArticle();
  categorie.Nom = "Vie de l'établissement";
  categorie.Publiee = true;
  const uint32_t rubrique = Table<TXiInternetCategorie>().Creer(categorie);
  const auto actualite = [&](TypeGenreInternetPublic AGenre, uint32_t APublic) {
    TypeInternetInfosDiverses info = Table<TXiInternetInfosDiverses>().NouvelArticle();
    info.Titre = "Info " + std::to_string(APublic);
    info.ListePublics = {InternetPublic_Eleve, InternetPublic_Parent, InternetPublic_MaitreDeStage};
    info.NumeroCategorie = rubrique;
    info.InfoPubliee = true;
    const uint32_t numero = Table<TXiInternetInfosDiverses>().Creer(info);
    TypeInternetRelationActualitePublic relation;
    relation.NumeroInternetActualite = numero;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = APublic;
    Table<TXiInternetRelationActualitePublic>().Creer(relation);
    return numero;
  };
  const uint32_t info3A = actualite(InternetPublic_Classe, F3A);
  const uint32_t info3B = actualite(InternetPublic_Classe, F3B);
  const uint32_t infoAutre = actualite(InternetPublic_Professeur, FAutre);
  const uint32_t infoTitulaire = actualite(InternetPublic_Professeur, FTitulaire);

  const auto run = [&](uint32_t AExecution) {
    return boost::json::object{{"executionQCM", Ligne<TXiExecutionQCM>(AExecution, 56)}};
  };
  const auto info = [&](uint32_t AActualite) {
    return boost::json::object{{"Actualite", Ligne<TXiInternetInfosDiverses>(AActualite)}};
  };
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    const TInscriptionRequeteHttp& Requete;
    TypeGenreEspace Espace;
    boost::json::object Donnees;
    std::string Xml;
    bool Transmise;
  } cas[] = {
      {"eleve, devoir de sa classe", reponses, E::Espace_Eleve, run(devoir3A), {}, true},
      {"eleve, revision de son cours", reponses, E::Espace_Eleve, run(revision3A), {}, true},
      {"eleve, devoir d'un groupe", reponses, E::Espace_Eleve, run(devoirGroupe), {}, false},
      {"eleve, revision d'un autre cours", reponses, E::Espace_Eleve, run(revision3B), {}, false},
      {"eleve, execution par son genre",
       reponses,
       E::Espace_Eleve,
       {{"reponse", Ligne<TXiExecutionQCM>(revision3B, 56)}},
       {},
       false},
      {"eleve, execution en xml", reponses, E::Espace_Eleve, run(devoir3A),
       "<p:Saisie xmlns:p=\"urn:x\"><p:ExecutionQCM " + Attributs<TXiExecutionQCM>(revision3B, 56) +
           "/></p:Saisie>",
       false},
      {"professeur, execution de son service",
       notes,
       E::Espace_Professeur,
       {{"ExecutionQCM", Ligne<TXiExecutionQCM>(devoirGroupe, 56)}},
       {},
       true},
      {"professeur, revision de son cours",
       notes,
       E::Espace_Professeur,
       {{"ExecutionQCM", Ligne<TXiExecutionQCM>(revision3B, 56)}},
       {},
       true},
      {"professeur, execution d'un autre",
       notes,
       E::Espace_Professeur,
       {{"ExecutionQCM", Ligne<TXiExecutionQCM>(devoir3A, 56)}},
       {},
       false},
      {"eleve, actualite de sa classe", lectures, E::Espace_Eleve, info(info3A), {}, true},
      {"eleve, actualite d'une autre classe", lectures, E::Espace_Eleve, info(info3B), {}, false},
      {"parent, actualite de son enfant", lectures, E::Espace_Parent, info(info3A), {}, true},
      {"parent, actualite d'une autre classe", lectures, E::Espace_Parent, info(info3B), {}, false},
      {"entreprise, actualite de son stagiaire",
       lectures,
       E::Espace_Entreprise,
       info(info3A),
       {},
       true},
      {"entreprise, actualite d'une autre classe",
       lectures,
       E::Espace_Entreprise,
       info(info3B),
       {},
       false},
      {"professeur, actualite a son nom",
       lectures,
       E::Espace_Professeur,
       info(infoAutre),
       {},
       true},
      {"professeur, actualite d'un autre",
       lectures,
       E::Espace_Professeur,
       info(infoTitulaire),
       {},
       false},
      {"professeur, actualite d'une classe",
       lectures,
       E::Espace_Professeur,
       info(info3B),
       {},
       false},
      {"eleve, actualite en xml", lectures, E::Espace_Eleve, info(info3A),
       "<Saisie xmlns=\"urn:x\"><Actualite N=\"" +
           std::to_string(Table<TXiInternetInfosDiverses>().IdentDeNumero(info3B)) +
           "\"/></Saisie>",
       false},
      {"vie scolaire, toute actualite", lectures, E::Espace_Etablissement, info(info3B), {}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Transmise(c.Requete, c.Espace, c.Donnees, c.Xml), c.Transmise);
  }
}

// An internship is its pupil's: Autre appraises the one he follows, of a pupil he does not
// teach, and that of a pupil of his lesson, not another; the company appraises none that its
// tutor does not follow, even of its intern.
TEST_F(ControleContenuSaisie, AnInternshipIsReachedThroughItsPupilAndItsFollowers) {
  const TInscriptionRequeteHttp appreciation = Inscription("SaisieAppreciationFinDeStage");
  ASSERT_EQ(appreciation.Code, 14);
  const auto stage = [&](uint32_t AEleve) {
    TypeStage ligne = Table<TXiStage>().NouvelArticle();
    ligne.NumeroEleve = AEleve;
    return Table<TXiStage>().Creer(ligne);
  };
  const uint32_t suivi = stage(FEleve3A);
  const uint32_t autreMartin = stage(FEleve3A);
  const uint32_t durand = stage(FEleve3B);
  TypeRelationStageProfesseur lien = Table<TXiRelationStageProfesseur>().NouvelArticle();
  lien.NumeroStage = suivi;
  lien.NumeroProfesseur = FAutre;
  Table<TXiRelationStageProfesseur>().Creer(lien);
  using E = TGenreContenu;
  const struct {
    const char* Nom;
    TypeGenreEspace Espace;
    boost::json::object Donnees;
    bool Transmise;
  } cas[] = {
      {"professeur, stage qu'il suit",
       E::Espace_Professeur,
       {{"Stage", Ligne<TXiStage>(suivi)}},
       true},
      {"professeur, stage d'un eleve de son cours",
       E::Espace_Professeur,
       {{"Stage", Ligne<TXiStage>(durand)}},
       true},
      {"professeur, autre stage",
       E::Espace_Professeur,
       {{"Stage", Ligne<TXiStage>(autreMartin)}},
       false},
      {"professeur, stage par son genre",
       E::Espace_Professeur,
       {{"Lien", Ligne<TXiStage>(autreMartin, 30)}},
       false},
      {"entreprise, stage de son stagiaire qu'il ne suit pas",
       E::Espace_Entreprise,
       {{"Stage", Ligne<TXiStage>(autreMartin)}},
       false},
      {"entreprise, stage d'un autre eleve",
       E::Espace_Entreprise,
       {{"Stage", Ligne<TXiStage>(durand)}},
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Transmise(appreciation, c.Espace, c.Donnees), c.Transmise);
  }
}

}  // namespace
}  // namespace calvane
