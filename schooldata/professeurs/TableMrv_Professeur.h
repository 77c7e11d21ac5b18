#pragma once

// The teachers of the base: identity, status, service quotas, national staff
// data, login accounts, authorisation profile and timetable constraints. Two
// special rows stand for no teacher and for a teacher not yet designated.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/temps/Duree.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

class TBaseXi;

struct TypeAutorisationProfesseur;

enum TypeOrigineCreationProfesseur : uint8_t { OCPr_Utilisateur, OCPr_Vide, OCPr_Pre_NonDesigne };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationProfesseur, OCPr_Utilisateur, OCPr_Vide, OCPr_Pre_NonDesigne)
enum TypeSupport : uint8_t { Principal, Secondaire, Gele };
BOOST_DESCRIBE_ENUM(TypeSupport, Principal, Secondaire, Gele)
// By TypeIndiceTentativeConnexion (0..10).
using TypeTableauTentativeConnexionCompte = uint16_t[11];

// The name the loader gives the not-yet-designated teacher.
inline constexpr TChaineRessource RS_NomProfNonDesigne{"TableMrv_Professeur_RS_NomProfNonDesigne",
                                                       71000, "- Non encore désigné -"};

// Declares the teachers' texts.
void EnregistrerChainesProfesseur();

// The record is described in two parts: a description lists at most 52 fields.
struct TypeProfesseurPremiersChamps {
  uint32_t Ident = 0;
  TypeOrigineCreationProfesseur OrigineCreation = OCPr_Utilisateur;
  std::string Nom;
  std::string Prenom;
  std::string AbreviationNom;
  std::string Infos;
  int32_t NombreDOccurences = 0;
  uint32_t NumeroCivilite = 0;
  std::string NumeroIndividu;
  uint32_t NumeroStatut = 0;
  uint32_t NumeroSallePreferentielle = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  bool EstExtrait = false;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance = 0;
  uint32_t NumeroVilleNaissance = 0;
  std::string Diplome;
  std::string Commentaire;
  std::string NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  uint32_t NumeroInspecteur = 0;
  uint32_t NumeroMatierePref = 0;
  uint32_t NumeroAutorisation = 0;
  uint32_t NumeroContraintes = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroLiveEdu = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantDalvarin = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantIManuel = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
};
BOOST_DESCRIBE_STRUCT(TypeProfesseurPremiersChamps, (),
                      (Ident, OrigineCreation, Nom, Prenom, AbreviationNom, Infos,
                       NombreDOccurences, NumeroCivilite, NumeroIndividu, NumeroStatut,
                       NumeroSallePreferentielle, QuotiteAnnuelle, QuotiteService,
                       QuotiteServiceRendu, MaxHeuresServices, EstExtrait, RemplacantPotentiel,
                       NombreHeuresP1, DateNaissance, NumeroVilleNaissance, Diplome, Commentaire,
                       NumeroInsee, DateEntreeEchelon, NoteInspection, NumeroInspecteur,
                       NumeroMatierePref, NumeroAutorisation, NumeroContraintes, NumeroCoordonnees,
                       NumeroLiveEdu, NumeroAuthentifiant, NumeroAuthentifiantENT,
                       NumeroAuthentifiantDalvarin, NumeroAuthentifiantCAS,
                       NumeroAuthentifiantIManuel, NumeroAuthentifiantImportENT))

struct TypeProfesseur : TypeProfesseurPremiersChamps {
  std::string NomJeuneFille;
  uint32_t NumeroGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t NumeroModaliteAffectation = 0;
  uint32_t NumeroModaliteService = 0;
  uint32_t NumeroFonctionProf = 0;
  uint32_t NumeroNatureSupport = 0;
  uint32_t NumeroDisciplineRecrut = 0;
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
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec = {};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t NumeroFichierExternePhoto = 0;
  std::string IDNathan;
};
BOOST_DESCRIBE_STRUCT(TypeProfesseur, (TypeProfesseurPremiersChamps),
                      (NomJeuneFille, NumeroGrade, EchelonGrade, NumeroModaliteAffectation,
                       NumeroModaliteService, NumeroFonctionProf, NumeroNatureSupport,
                       NumeroDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection,
                       NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee,
                       CodeProfesseur, DateDerniereTentativeAuthentification,
                       TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales,
                       DestinataireInfosParent, NumeroFichierExternePhoto, IDNathan))

// The tables of this layer a teacher points to.
struct TTablesProfesseur {
  TXiAuthentifiant& Authentifiants;
  TXiCivilite& Civilites;
  TXiContraintesProfesseur& Contraintes;
  TXiCoordonnees& Coordonnees;
  TXiFichierExterne& FichiersExternes;
  TXiFonctionProf& Fonctions;
  TXiGrade& Grades;
  TXiInspecteurPedagogique& Inspecteurs;
  TXiLiveEdu& LiveEdu;
  TXiStatut& Statuts;
  TXiVille& Villes;
};

class TXiProfesseur : public TXiMrv<TypeProfesseur> {
  CALVANE_CLASSE(TXiProfesseur, TXiMrv<TypeProfesseur>)

 public:
  static std::unique_ptr<TXiProfesseur> CreerDansBase(TBaseXi& ABase);
  // AQuotiteParDefaut reads the default weekly service quota of the
  // resources parameters, each time a new row is initialised.
  TXiProfesseur(std::function<TypeDuree()> AQuotiteParDefaut, TLiensTablesExterieures ALiens,
                TTablesProfesseur ATables);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeProfesseur& AArticle) const override;
  int32_t PredicatPhoto(const TypeProfesseur& AProfesseur) const {
    return AProfesseur.NumeroFichierExternePhoto == 0 ? modeNonIndexe : modeUnique;
  }
  int32_t PredicatOrigine(const TypeProfesseur& AProfesseur) const {
    return AProfesseur.OrigineCreation == OCPr_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool ArticleModifiable(uint32_t ANumero) override { return EstProfesseurReel(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstProfesseurReel(ANumero); }
  void Vider() override;
  void Assigner(const TXiProfesseur& AAutre);

  uint32_t ProfesseurDeNomPrenom(const std::string& ANom, const std::string& APrenom);
  uint32_t ProfesseurDOrigine(TypeOrigineCreationProfesseur AOrigine);
  // For the reference fields that have a lookup; empty for another field.
  std::vector<uint32_t> ProfesseursParReference(std::string_view AChamp, uint32_t ANumero);
  std::vector<uint32_t> ProfesseursDeNumeroInsee(const std::string& ANumeroInsee);
  std::vector<uint32_t> ProfesseursDeNomPrenom(std::string_view ANom, std::string_view APrenom);
  std::vector<uint32_t> ProfesseursDeNomPrenomApproche(std::string_view ANom,
                                                       std::string_view APrenom) const;
  std::vector<uint32_t> ProfesseursDeVille(uint32_t ANumeroVille) const;
  int32_t NombreProfesseursDeVille(uint32_t ANumeroVille) const;
  std::vector<uint32_t> ProfesseursDePays(uint32_t ANumeroPays) const;
  std::vector<uint32_t> ProfesseursDEmail(std::string_view AEmail) const;
  std::vector<uint32_t> ProfesseursReels();
  bool EstProfesseurReel(uint32_t ANumero) const {
    return ANumero == 0 || (ANumero != ProfesseurVide && ANumero != ProfesseurNonDesigne);
  }
  int32_t NombreProfesseursReels() const;
  bool EstProfesseurMultiple(uint32_t ANumero) const;
  TypeCoordonnees CoordonneesDeProfesseur(uint32_t ANumero) const;
  uint32_t NumeroVille(uint32_t ANumero) const;
  uint32_t NumeroPays(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).NumeroPays;
  }
  std::string Email(uint32_t ANumero) const { return CoordonneesDeProfesseur(ANumero).Email; }
  bool EmailAutorise(uint32_t ANumero) const {
    return CoordonneesDeProfesseur(ANumero).EmailAutorise;
  }
  bool RemplacantPotentiel(uint32_t ANumero) const;
  uint32_t NumeroMatierePref(uint32_t ANumero) const;
  bool ConsultationCDTAutorisee(uint32_t ANumero) const;
  bool DestinataireInfosGenerales(uint32_t ANumero) const;
  bool DestinataireInfosParent(uint32_t ANumero) const;
  uint32_t NumeroFichierExternePhoto(uint32_t ANumero) const;
  // The first 19 characters of the web-space settings.
  std::string ParametresInternetAbreges(uint32_t ANumero) const;
  bool PossedeIDNathan(uint32_t ANumero) const;
  // The whole profile the teacher points to; every right false and every
  // number 0 when the teacher or the profile is missing.
  TypeAutorisationProfesseur AutorisationDeProfesseur(uint32_t ANumero) const;

  // Set by the loading layer once the special rows exist; 0 before.
  uint32_t ProfesseurVide = 0;
  uint32_t ProfesseurNonDesigne = 0;

 private:
  const TypeProfesseur& Lu(uint32_t ANumero) const { return *Article(ANumero, 2); }

  std::function<TypeDuree()> FQuotiteParDefaut;
  TLiensTablesExterieures FLiens;
  TTablesProfesseur FTables;
  TIndex* FIndexNomPrenom;
  TIndex* FIndexExtrait;
  TIndex* FIndexNom;
  TIndex* FIndexNUMEN;
  TIndex* FIndexNumeroInsee;
  TIndex* FIndexPhoto;
  TIndex* FIndexOrigine;
  TIndex* FIndexNumeroAuthentifiant;
  TIndex* FIndexNumeroAuthentifiantCAS;
  TIndex* FIndexNumeroAuthentifiantENT;
  TIndex* FIndexNumeroAuthentifiantIManuel;
  TIndex* FIndexNumeroAuthentifiantImportENT;
  TIndex* FIndexNumeroAuthentifiantDalvarin;
  TIndex* FIndexNumeroAutorisation;
  TIndex* FIndexNumeroCivilite;
  TIndex* FIndexNumeroContraintes;
  TIndex* FIndexNumeroCoordonnees;
  TIndex* FIndexNumeroDisciplineRecrut;
  TIndex* FIndexNumeroFonctionProf;
  TIndex* FIndexNumeroGrade;
  TIndex* FIndexNumeroInspecteur;
  TIndex* FIndexNumeroLiveEdu;
  TIndex* FIndexNumeroMatierePref;
  TIndex* FIndexNumeroModaliteAffectation;
  TIndex* FIndexNumeroModaliteService;
  TIndex* FIndexNumeroNatureSupport;
  TIndex* FIndexNumeroSallePreferentielle;
  TIndex* FIndexNumeroStatut;
  TIndex* FIndexNumeroVilleNaissance;
};

}  // namespace calvane
