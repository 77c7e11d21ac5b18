#pragma once

// The stored form of the table "PROFESSEUR": the current record, the readers
// of bases below 21, 22, 23 and 24, which rebuild the origin of the fixed
// rows, the town of birth, the discipline and the school-life establishment
// of each teacher, and the post-read actions that relate them.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/temps/Duree.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct IServiceProfesseur;

struct TypeRuzProfesseur_Debut {
  uint32_t Ident = 0;
  TypeOrigineCreationProfesseur OrigineCreation = OCPr_Utilisateur;
  std::string Nom = "";
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  uint32_t NombreDOccurences = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentDiscipline = 0;
  std::string NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut = 0;
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  uint32_t IdentVilleNaissance = 0;
  std::string Diplome;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseur_Debut, (),
                      (Ident, OrigineCreation, Nom, Prenom, AbreviationNom, Infos,
                       NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu,
                       QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
                       IdentStatut, IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1,
                       DateNaissance, IdentVilleNaissance, Diplome, Commentaire, NumeroInsee,
                       DateEntreeEchelon, NoteInspection, IdentInspecteur, IdentMatierePref,
                       IdentAutorisation, IdentContraintes, IdentCoordonnees))
struct TypeRuzProfesseur : TypeRuzProfesseur_Debut {
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantDalvarin = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  std::string NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  TypeSupport Support = Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  uint32_t NumeroGeneration = 0;
  std::string NUMEN;
  std::string ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  std::string CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  std::array<uint16_t, 11> TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  std::string IDNathan;
};
BOOST_DESCRIBE_STRUCT(
    TypeRuzProfesseur, (TypeRuzProfesseur_Debut),
    (IdentLiveEdu, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantDalvarin,
     IdentAuthentifiantCAS, IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille,
     IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// Bases 23.x: without the origin, computed from the name.
struct TypeRuzProfesseurAvant2400_Debut {
  uint32_t Ident = 0;
  std::string Nom = "";
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  uint32_t NombreDOccurences = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentDiscipline = 0;
  std::string NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut = 0;
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  uint32_t IdentVilleNaissance = 0;
  std::string Diplome;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant2400_Debut, (),
                      (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
                       IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService,
                       QuotiteServiceRendu, MaxHeuresServices, IdentStatut,
                       IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
                       IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon,
                       NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation,
                       IdentContraintes, IdentCoordonnees, IdentLiveEdu))
struct TypeRuzProfesseurAvant2400 : TypeRuzProfesseurAvant2400_Debut {
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantDalvarin = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantIManuel = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  std::string NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  TypeSupport Support = Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  uint32_t NumeroGeneration = 0;
  std::string NUMEN;
  std::string ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  std::string CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  std::array<uint16_t, 11> TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
  std::string IDNathan;
};
BOOST_DESCRIBE_STRUCT(
    TypeRuzProfesseurAvant2400, (TypeRuzProfesseurAvant2400_Debut),
    (IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantDalvarin, IdentAuthentifiantCAS,
     IdentAuthentifiantIManuel, IdentAuthentifiantImportENT, NomJeuneFille, IdentGrade,
     EchelonGrade, IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
     IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
     NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
     DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
     DestinataireInfosGenerales, DestinataireInfosParent, IdentFichierExternePhoto, IDNathan))

// Bases 22.x: nor the IManuel and imported ENT accounts nor IDNathan.
struct TypeRuzProfesseurAvant23_Debut {
  uint32_t Ident = 0;
  std::string Nom = "";
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  uint32_t NombreDOccurences = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentDiscipline = 0;
  std::string NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut = 0;
  uint32_t IdentSallePreferentielle = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  uint32_t IdentVilleNaissance = 0;
  std::string Diplome;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant23_Debut, (),
                      (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
                       IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService,
                       QuotiteServiceRendu, MaxHeuresServices, IdentStatut,
                       IdentSallePreferentielle, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
                       IdentVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon,
                       NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation,
                       IdentContraintes, IdentCoordonnees, IdentLiveEdu))
struct TypeRuzProfesseurAvant23 : TypeRuzProfesseurAvant23_Debut {
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantDalvarin = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  std::string NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  TypeSupport Support = Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  uint32_t NumeroGeneration = 0;
  std::string NUMEN;
  std::string ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  std::string CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  std::array<uint16_t, 11> TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentFichierExternePhoto = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant23, (TypeRuzProfesseurAvant23_Debut),
                      (IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantDalvarin,
                       IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade,
                       IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
                       IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade,
                       DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
                       ConsultationCDTAutorisee, CodeProfesseur,
                       DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
                       DestinataireInfosGenerales, DestinataireInfosParent,
                       IdentFichierExternePhoto))

// Bases 21.x: the school-life establishment, no preferred room, IManuel
// account, photo nor IDNathan.
struct TypeRuzProfesseurAvant22_Debut {
  uint32_t Ident = 0;
  std::string Nom = "";
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  uint32_t NombreDOccurences = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentDiscipline = 0;
  std::string NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  uint32_t IdentVilleNaissance = 0;
  std::string Diplome;
  uint32_t IdentEtablissementVS = 0;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant22_Debut, (),
                      (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
                       IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService,
                       QuotiteServiceRendu, MaxHeuresServices, IdentStatut, RemplacantPotentiel,
                       NombreHeuresP1, DateNaissance, IdentVilleNaissance, Diplome,
                       IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon,
                       NoteInspection, IdentInspecteur, IdentMatierePref, IdentAutorisation,
                       IdentContraintes, IdentCoordonnees, IdentLiveEdu))
struct TypeRuzProfesseurAvant22 : TypeRuzProfesseurAvant22_Debut {
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantDalvarin = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  std::string NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  TypeSupport Support = Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  uint32_t NumeroGeneration = 0;
  std::string NUMEN;
  std::string ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  std::string CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  std::array<uint16_t, 11> TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant22, (TypeRuzProfesseurAvant22_Debut),
                      (IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantDalvarin,
                       IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade,
                       IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf,
                       IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade,
                       DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
                       ConsultationCDTAutorisee, CodeProfesseur,
                       DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
                       DestinataireInfosGenerales, DestinataireInfosParent))

// Bases below 21: as 21.x, the town of birth as text and no identity-service
// account.
struct TypeRuzProfesseurAvant21_Debut {
  uint32_t Ident = 0;
  std::string Nom = "";
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  uint32_t NombreDOccurences = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentDiscipline = 0;
  std::string NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut = 0;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  std::string LieuNaissance;
  std::string Diplome;
  uint32_t IdentEtablissementVS = 0;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentMatierePref = 0;
  uint32_t IdentAutorisation = 0;
  uint32_t IdentContraintes = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAuthentifiant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant21_Debut, (),
                      (Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite,
                       IdentDiscipline, NumeroIndividu, QuotiteAnnuelle, QuotiteService,
                       QuotiteServiceRendu, MaxHeuresServices, IdentStatut, RemplacantPotentiel,
                       NombreHeuresP1, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                       Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection, IdentInspecteur,
                       IdentMatierePref, IdentAutorisation, IdentContraintes, IdentCoordonnees,
                       IdentAuthentifiant))
struct TypeRuzProfesseurAvant21 : TypeRuzProfesseurAvant21_Debut {
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantDalvarin = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  std::string NomJeuneFille;
  uint32_t IdentGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t IdentModaliteAffectation = 0;
  uint32_t IdentModaliteService = 0;
  uint32_t IdentFonctionProf = 0;
  uint32_t IdentNatureSupport = 0;
  uint32_t IdentDisciplineRecrut = 0;
  TypeSupport Support = Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  uint32_t NumeroGeneration = 0;
  std::string NUMEN;
  std::string ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  std::string CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  std::array<uint16_t, 11> TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurAvant21, (TypeRuzProfesseurAvant21_Debut),
                      (IdentAuthentifiantENT, IdentAuthentifiantDalvarin, IdentAuthentifiantCAS,
                       NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation,
                       IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
                       IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
                       NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee,
                       CodeProfesseur, DateDerniereTentativeAuthentification,
                       TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales,
                       DestinataireInfosParent))

// The label of the teacher not yet designated that older bases stored in the
// language of the installation, by distribution country.
std::string_view LibelleProfNonDesignePourPays(uint8_t APays);
// The origin of a teacher of an older base, from its name.
TypeOrigineCreationProfesseur OrigineProfesseurDepuisNom(std::string_view ANom, uint8_t APays);

// What the teacher readers of an older base ask of the teacher, relation and
// town services: asked of the base's services when the base lists them,
// otherwise the relation and town rows are created on the loaded tables
// themselves. Each request is recorded.
class TServicesProfesseursLocaux {
 public:
  explicit TServicesProfesseursLocaux(TRuzBaseMrv& ABase) : FBase(ABase) {}

  void AjouterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                         const TypeDuree& AApportHoraire);
  void CreerRelationProfesseurEtablissementVS(uint32_t ANumeroProfesseur,
                                              uint32_t ANumeroEtablissement);
  // The new town's number.
  uint32_t CreerVille(const std::string& ALibelle, uint32_t ANumeroDepartement);

  // One line per request, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TRuzBaseMrv& FBase;
  std::vector<std::string> FJournal;
};

// Relates a teacher read from a base below 22 to its school-life establishment.
class TActionPLAConversionEtablissementVS : public TActionPostLectureArticle {
 public:
  TActionPLAConversionEtablissementVS(TRuzXiMrv& ATable, TServicesProfesseursLocaux& AServices)
      : FTable(ATable), FServices(AServices) {}
  void Init() override;
  void SetInfos(uint32_t AIdentEtablissementVS);

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TRuzXiMrv& FTable;
  TServicesProfesseursLocaux& FServices;
  uint32_t FIdentEtablissementVS = 0;
};

// Relates a teacher read from a base below 24 to its discipline.
class TActionPLACreationRelationProfesseurDiscipline : public TActionPostLectureArticle {
 public:
  TActionPLACreationRelationProfesseurDiscipline(TRuzXiMrv& ATable,
                                                 TServicesProfesseursLocaux& AServices)
      : FTable(ATable), FServices(AServices) {}
  void Init() override;
  void SetInfos(uint32_t AIdentDiscipline, const TypeDuree& AApportParDefaut);

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TRuzXiMrv& FTable;
  TServicesProfesseursLocaux& FServices;
  uint32_t FIdentDiscipline = 0;
  TypeDuree FApportParDefaut;
};

struct TTablesReferenceesProfesseur {
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* Statuts = nullptr;
  TXiClientServeur_* Salles = nullptr;
  TXiClientServeur_* Villes = nullptr;
  TXiClientServeur_* Inspecteurs = nullptr;
  TXiClientServeur_* Matieres = nullptr;
  TXiClientServeur_* Autorisations = nullptr;
  TXiClientServeur_* Contraintes = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* LiveEdu = nullptr;
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Grades = nullptr;
  TXiClientServeur_* ModalitesAffectation = nullptr;
  TXiClientServeur_* ModalitesService = nullptr;
  TXiClientServeur_* FonctionsProf = nullptr;
  TXiClientServeur_* NaturesSupport = nullptr;
  TXiClientServeur_* Disciplines = nullptr;
  TXiClientServeur_* FichiersExternes = nullptr;
  TXiClientServeur_* Etablissements = nullptr;

  explicit TTablesReferenceesProfesseur(const TRuzBaseMrv& ABase);
};

template <class TRuz>
class TRuzProfesseurAncien_Base
    : public std::conditional_t<std::is_same_v<TRuz, TypeRuzProfesseur>,
                                TRuzXiMrvType<TXiProfesseur, TRuz>,
                                TRuzXiMrvTypeAncien<TXiProfesseur, TRuz>> {
  using TBase = std::conditional_t<std::is_same_v<TRuz, TypeRuzProfesseur>,
                                   TRuzXiMrvType<TXiProfesseur, TRuz>,
                                   TRuzXiMrvTypeAncien<TXiProfesseur, TRuz>>;

 public:
  TRuzProfesseurAncien_Base(TRuzBaseMrv& ABase, const std::string& ANom,
                            const TypeVersion& APremiereVersion, TXiProfesseur* AXi);

  // Null until the instantiator adds them (never for the current form).
  TActionPLAConversionEtablissementVS* ActionEtablissementVS = nullptr;
  TActionPLACreationRelationProfesseurDiscipline* ActionDiscipline = nullptr;
  TServicesProfesseursLocaux& Services() { return FServices; }

 protected:
  void RuzVersArticle(const TRuz& ARuz, TypeProfesseur& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;

  TTablesReferenceesProfesseur FReferences;
  TServicesProfesseursLocaux FServices;
};

class TRuzProfesseur : public TRuzProfesseurAncien_Base<TypeRuzProfesseur> {
  CALVANE_CLASSE(TRuzProfesseur, TRuzXiMrv)

 public:
  using TRuzProfesseurAncien_Base::TRuzProfesseurAncien_Base;

 protected:
  void ArticleVersRuz(const TypeProfesseur& AArticle, TypeRuzProfesseur& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

#define CALVANE_LECTEUR_PROFESSEUR(CLASSE, RECORD)              \
  class CLASSE : public TRuzProfesseurAncien_Base<RECORD> {     \
    CALVANE_CLASSE(CLASSE, TRuzXiMrv)                           \
                                                                \
   public:                                                      \
    using TRuzProfesseurAncien_Base::TRuzProfesseurAncien_Base; \
  };

CALVANE_LECTEUR_PROFESSEUR(TRuzProfesseurAvant21, TypeRuzProfesseurAvant21)
CALVANE_LECTEUR_PROFESSEUR(TRuzProfesseurAvant22, TypeRuzProfesseurAvant22)
CALVANE_LECTEUR_PROFESSEUR(TRuzProfesseurAvant23, TypeRuzProfesseurAvant23)
CALVANE_LECTEUR_PROFESSEUR(TRuzProfesseurAvant2400, TypeRuzProfesseurAvant2400)

#undef CALVANE_LECTEUR_PROFESSEUR

// Ensures the empty teacher and the teacher not yet designated, and records
// their numbers in the teacher table. A missing row is asked of the base's
// teacher service when the base lists one (the empty teacher then takes the
// super-user's password as its grade-book password); otherwise it is created
// on the table itself, with its default constraints and its product, ENT and
// textbook accounts (a teacher row without them cannot be written). Each
// creation is recorded.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiaux {
 public:
  // ABase: the base of the table, which holds its constraints, accounts and settings.
  TGestionnaireArticlesInitiauxProfesseur(TXiProfesseur& ATable, TBaseXi& ABase)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "CreerAvecInfosCompletAvecAuthEtContraintesDef n", "ModifierMotDePasseDalvarin n"
  // and "Modifier n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t Assurer(TypeOrigineCreationProfesseur AOrigine, const std::string& ANom,
                   int32_t ANombreDOccurences, bool ACopieMotDePasse, bool ACreationInterdite);
  // Gives the new teacher the live users base's super-user password, when
  // that base and its super-user row can be read.
  void CopierMotDePasseSuperUtilisateur(IServiceProfesseur& AService, uint32_t ANumeroProfesseur);
  // The teacher of that record made by the teachers' service, with his default accounts and
  // constraints.
  static void CreerParServiceProfesseur(IServiceProfesseur& AService,
                                        const TypeProfesseur& AProfesseur, uint32_t& ANumeroCree);
  // The default constraints and accounts of a new teacher row.
  void CompleterNouveauProfesseur(TypeProfesseur& AProfesseur);

  TXiProfesseur& FTable;
  TBaseXi& FBase;
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the teacher table's conversion messages in the string table.
void EnregistrerRuzTableMrv_Professeur();

}  // namespace calvane
