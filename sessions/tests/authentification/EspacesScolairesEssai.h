#pragma once

// A school base with a pupil, a parent and a teacher who each have a login account, the
// request registry of the spaces over the real login requests, and the publication and
// link queries as the tests set them.

#include <boost/json.hpp>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/authentification/RequeteHttpAuthentification.h"
#include "sessions/authentification/RequeteHttpIdentification.h"
#include "sessions/parametres/RequeteHttpParametres.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane::essai {

class TRequetesEspacesEssai : public TObjetInterfacable, public virtual IRequetesEspacesBase {
  CALVANE_INTERFACES(TObjetInterfacable, IRequetesEspacesBase)

 public:
  TypeEnsembleOnglets OngletsPublies(TypeGenreEspace AGenre) override {
    TypeEnsembleOnglets onglets;
    for (uint8_t onglet : Onglets[AGenre]) onglets.Inclure(onglet);
    return onglets;
  }
  bool EspacePublie(TypeGenreEspace AGenre) override { return Publies.contains(AGenre); }
  std::string LibelleEspace(TypeGenreEspace AGenre) override {
    return "Espace " + std::to_string(static_cast<int>(AGenre));
  }
  uint32_t ThemeEspace(TypeGenreEspace) override { return 2; }
  std::string NomEtablissement() override { return "Collège Essai"; }
  int32_t TailleMinMotDePasse() override { return 8; }
  uint32_t OptionsGenerationMotDePasse() override { return 5; }
  std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) override {
    return Enfants[AResponsable];
  }
  bool ClassePublieBrevet(uint32_t AEleve) override { return Brevet.contains(AEleve); }
  bool EleveAvecCompetences(uint32_t AEleve) override { return Competences.contains(AEleve); }
  bool EleveAvecIManuel(uint32_t AEleve) override { return IManuels.contains(AEleve); }
  bool ProfesseurAccesInternet(uint32_t) override { return AccesInternet; }
  bool ProfesseurADroitOnglet(uint32_t, uint8_t AOnglet) override {
    return !OngletsRefusesProfesseur.contains(AOnglet);
  }
  bool PersonnelAccesInternet(uint32_t) override { return AccesInternetPersonnel; }
  bool PersonnelADroitOnglet(uint32_t, uint8_t AOnglet) override {
    return !OngletsRefusesPersonnel.contains(AOnglet);
  }
  TypeProfilInternetEspace ProfilInternetProfesseur(uint32_t) override { return Profil; }
  bool GestionB2I() override { return B2I; }
  std::vector<uint32_t> ElevesDeMaitreDeStage(uint32_t AMaitre) override {
    return ElevesEnStage[AMaitre];
  }
  std::string RaisonSocialeDeMaitreDeStage(uint32_t) override { return RaisonSociale; }
  std::vector<TypeMatiereInspecteurEspace> MatieresDInspecteur(uint32_t AInspecteur) override {
    return Matieres[AInspecteur];
  }
  std::vector<TypeSessionRencontreEspace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) override {
    return SessionsProfesseurs[AProfesseur];
  }
  std::vector<TypeSessionRencontreEspace> SessionsRencontresEleve(uint32_t AEleve) override {
    return SessionsEleves[AEleve];
  }
  bool EnvoiEmailEtablissementAutorise(TypeGenreEspace AGenre, uint32_t) override {
    return EmailAutorise.contains(AGenre);
  }
  TypeAdressesEmailEtablissement AdressesEmailEtablissement() override { return Adresses; }
  bool TelechargementClientAutorise(TypeGenreEspace AGenre, uint32_t) override {
    return TelechargementAutorise.contains(AGenre);
  }
  bool ServeurClientRicheConnu() override { return ClientRicheConnu; }
  TypeDomaine DomaineVerrouSemaines() override { return DomaineVerrou; }
  std::vector<TypeClassePersonnelEspace> ClassesDePersonnel(uint32_t) override {
    return ClassesDuPersonnel;
  }
  bool PersonnelAvecRessource(uint32_t) override { return AvecRessourcePersonnel; }
  std::vector<TypeProfesseurPersonnelEspace> ProfesseursDePersonnel(uint32_t) override {
    return ProfesseursDuPersonnel;
  }
  bool AvecAnneesPrecedentes() override { return AnneesPrecedentes; }

  std::map<TypeGenreEspace, std::vector<uint8_t>> Onglets;
  std::set<TypeGenreEspace> Publies;
  std::map<uint32_t, std::vector<uint32_t>> Enfants;
  std::set<uint32_t> Brevet;
  std::set<uint32_t> Competences;
  std::set<uint32_t> IManuels;
  bool AccesInternet = true;
  std::set<uint8_t> OngletsRefusesProfesseur;
  bool AccesInternetPersonnel = true;
  std::set<uint8_t> OngletsRefusesPersonnel;
  TypeProfilInternetEspace Profil;
  bool B2I = false;
  std::map<uint32_t, std::vector<uint32_t>> ElevesEnStage;
  std::string RaisonSociale;
  std::map<uint32_t, std::vector<TypeMatiereInspecteurEspace>> Matieres;
  std::map<uint32_t, std::vector<TypeSessionRencontreEspace>> SessionsProfesseurs;
  std::map<uint32_t, std::vector<TypeSessionRencontreEspace>> SessionsEleves;
  std::set<TypeGenreEspace> EmailAutorise;
  TypeAdressesEmailEtablissement Adresses;
  std::set<TypeGenreEspace> TelechargementAutorise;
  bool ClientRicheConnu = false;
  TypeDomaine DomaineVerrou;
  // A staff member with a class, linked resources and previous years unless a test says not.
  std::vector<TypeClassePersonnelEspace> ClassesDuPersonnel = {{false, 1}};
  bool AvecRessourcePersonnel = true;
  std::vector<TypeProfesseurPersonnelEspace> ProfesseursDuPersonnel;
  bool AnneesPrecedentes = true;
};

class TDialogueServeurEssai : public TObjetInterfacable,
                              public virtual IDialogueServeurAuthentification {
  CALVANE_INTERFACES(TObjetInterfacable, IDialogueServeurAuthentification)

 public:
  void ModifierLoginCAS(uint32_t ANumero, TypeGenreEspace, const std::string& ALogin) override {
    LoginsCAS.push_back(std::to_string(ANumero) + ":" + ALogin);
  }
  std::vector<std::string> LoginsCAS;
};

// The registry of the spaces of one base: "FonctionParametres", the login requests with the
// session's cipher lent for the call, and one read request "LireUtilisateur" that answers
// the user's own row.
class TRegistreScolaireEssai : public TObjetInterfacable,
                               public virtual IGestionnaireRequetesHttpMrv,
                               public virtual IBaseScolaireEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireRequetesHttpMrv, IBaseScolaireEspaces)

 public:
  TRegistreScolaireEssai(TBaseXi& ABase, const THorlogeSessions& AHorloge)
      : XmlDonnee(ABase),
        Jetons(Creer<TGestionJetonconnexionUtilisateur>(AHorloge)),
        Requetes(Creer<TRequetesEspacesEssai>()),
        Dialogue(Creer<TDialogueServeurEssai>()),
        Contexte{ABase, XmlDonnee, *Jetons, *Requetes, Dialogue.get(), AHorloge},
        RequeteIdentification(Contexte),
        RequeteAuthentification(Contexte),
        Parametres(ABase, XmlDonnee, *Requetes,
                   {"https://site.essai", "Calvane 2024", "2024", "2024.0.1"}) {}

  // IGestionnaireRequetesHttp
  bool TraiterPremiereRequete(TSessionUtilisateurXml& ASession, IConnexionHttp&,
                              const boost::json::object&, boost::json::object& AReponse,
                              boost::json::object&) override {
    auto& session = static_cast<TParametresHttpSessionMrv&>(ASession.Parametres());
    TPretCryptageXml pret(XmlDonnee, session.FCryptageXml.get());
    Parametres.ComposerParametres(session, JSONReponseAppel(AReponse));
    return true;
  }
  bool TraiterRequete(TSessionUtilisateurXml&, IConnexionHttp&, const std::string&,
                      const boost::json::object&, const boost::json::object*, boost::json::object&,
                      boost::json::object&) override {
    return false;
  }
  bool VerifierUtilisateur(TSessionUtilisateurXml&) override { return true; }
  bool EspacePublie(TypeGenreEspace AGenre) override { return Requetes->EspacePublie(AGenre); }
  bool AjouterPieceJointe(TSessionUtilisateurXml&, const std::string&, const std::string&,
                          const std::string&, std::unique_ptr<TFluxSerialisable>) override {
    return false;
  }

  // IGestionnaireRequetesHttpMrv
  TGestionnaireInvocateursMultiples* GestionnaireEvenements() override { return nullptr; }
  IBaseScolaireEspaces* BaseScolaire() override { return this; }
  bool EstRequeteConsultation(const std::string& ANom) override {
    return ANom == "LireUtilisateur";
  }
  bool EstRequeteSaisie(const std::string&) override { return false; }
  void ExecuterConsultation(TParametresConsultationHttp& AParametres) override {
    TPretCryptageXml pret(XmlDonnee, AParametres.Session.FCryptageXml.get());
    XmlDonnee.FEleve->CreerNoeud(AParametres.ReponseAppel(), "Utilisateur",
                                 AParametres.Session.FNumeroUtilisateur,
                                 static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve));
  }
  void LancerSaisie(TParametresConsultationHttp&, const std::string&) override {}
  bool Identification(TParametresConsultationHttp& AParametres, const std::string&) override {
    TPretCryptageXml pret(XmlDonnee, AParametres.Session.FCryptageXml.get());
    return RequeteIdentification.Identifier(AParametres);
  }
  bool Authentification(TParametresConsultationHttp& AParametres) override {
    TPretCryptageXml pret(XmlDonnee, AParametres.Session.FCryptageXml.get());
    return RequeteAuthentification.Authentifier(AParametres);
  }
  void Authentification_PourServeur(uint32_t ANumero, TypeGenreEspace) override {
    Notifies.push_back(ANumero);
  }

  // IBaseScolaireEspaces
  bool ArticleValide(TypeTableUtilisateursEspace, uint32_t ANumero) override {
    return ANumero != 0;
  }
  std::string DescriptionArticle(TypeTableUtilisateursEspace, uint32_t, int32_t) override {
    return {};
  }
  std::string NomEspace(TypeGenreEspace AGenre) override { return Requetes->LibelleEspace(AGenre); }

  TXmlDonnee XmlDonnee;
  TRef<TGestionJetonconnexionUtilisateur> Jetons;
  TRef<TRequetesEspacesEssai> Requetes;
  TRef<TDialogueServeurEssai> Dialogue;
  TContexteRequetesAuthentification Contexte;
  TRequeteHttpIdentification RequeteIdentification;
  TRequeteHttpAuthentification RequeteAuthentification;
  TRequeteHttpParametres Parametres;
  std::vector<uint32_t> Notifies;
};

// The school base of the tests: a 20-slot grid with its time labels, a school year, a pupil
// "Élodie.Martin" (login compared with mode 3) and a parent "parent.durand".
struct TBaseEspacesEssai {
  TBaseEspacesEssai() {
    auto& grille = ParametresDeBase<TParametresGrille>(*Base);
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 20;
    defaut.PlacesParSequence = 1;
    grille.InitialiserDepuis(defaut);
    auto& horaires = Base->Table<TXiLibelleHoraire>();
    for (uint32_t place = 0; place < 20; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        libelle.AffichageEcran = place % 2 == 0;
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*Base).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                     EncoderDate(2026, 7, 3), true);
    auto& regimes = Base->Table<TXiRegimeSortie>();
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    Eleve = CreerUtilisateur<TXiEleve>("Élodie.Martin", "Secret1", GConnex_Eleves, 3, "MARTIN",
                                       "Élodie");
    Responsable = CreerUtilisateur<TXiResponsable>("parent.durand", "MotDePasse2", GConnex_Resp, 1,
                                                   "DURAND", "Paul");
  }

  template <class X>
  uint32_t CreerUtilisateur(const std::string& ALogin, const std::string& AMotDePasse,
                            TypeGenreConnexion AConnexion, uint32_t AMode, std::string ANom,
                            std::string APrenom) {
    auto& comptes = Base->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = AConnexion;
    compte.Login.Creer(ALogin);
    compte.Login.FModeComparaison = AMode;
    compte.MotDePasse.Creer(AMotDePasse);
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& table = Base->Table<X>();
    auto ligne = table.NouvelArticle();
    ligne.Nom = std::move(ANom);
    if constexpr (requires { ligne.Prenoms; })
      ligne.Prenoms = std::move(APrenom);
    else
      ligne.Prenom = std::move(APrenom);
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    // A tutor is always a contact of a company.
    if constexpr (std::is_same_v<X, TXiMaitreDeStage>) {
      auto& entreprises = Base->Table<TXiEntreprise>();
      ligne.NumeroEntreprise = entreprises.Creer(entreprises.NouvelArticle());
    }
    return table.Creer(ligne);
  }

  std::unique_ptr<TBaseTablesEssai> Base = BaseAvecLignesSpeciales();
  uint32_t Eleve = 0;
  uint32_t Responsable = 0;
};

// What the browser does with "Challenge": deciphers it under login + password, drops the
// random characters (the odd positions hold the challenge), enciphers the challenge alone.
inline std::string RepondreChallengeEssai(const std::string& AChallenge, const std::string& ACle,
                                          const std::string& AVecteur,
                                          std::string* AChallengeClair = nullptr) {
  std::string entrelace = TClientEssai::Dechiffrer(AChallenge, ACle, AVecteur);
  std::string clair;
  for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
  if (AChallengeClair) *AChallengeClair = clair;
  return TClientEssai::Chiffrer(clair, ACle, AVecteur);
}

}  // namespace calvane::essai
