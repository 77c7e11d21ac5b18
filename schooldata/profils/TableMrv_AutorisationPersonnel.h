#pragma once

// The rights profiles of the school staff: for each way a staff member
// connects (the desktop program, the web space), a rubric of rights.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

enum TypeModeConnectionPersonnel : uint8_t { MCP_Calvane, MCP_Trv };
BOOST_DESCRIBE_ENUM(TypeModeConnectionPersonnel, MCP_Calvane, MCP_Trv)

struct TypeAutorisationAbsencePersonnel {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_AncienAppel = false;
  bool SaisieSimplifiee_AncienAppel = false;
  bool AutoriserAppelAuNomDuProf_NouvelleFeuille = false;
  bool AutoriserAppelAuNomDuProf_DefautCarnet = false;
  bool AutoriserAppelAuNomDuProf_ObservationsParents = false;
  bool AutoriserAppelAuNomDuProf_AutresObservations = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationAbsencePersonnel, (),
                      (AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat,
                       ConsulterAbsence, AutoriserSaisie_Suivi, AutoriserSaisie_AncienAppel,
                       SaisieSimplifiee_AncienAppel, AutoriserAppelAuNomDuProf_NouvelleFeuille,
                       AutoriserAppelAuNomDuProf_DefautCarnet,
                       AutoriserAppelAuNomDuProf_ObservationsParents,
                       AutoriserAppelAuNomDuProf_AutresObservations, AutoriserEnvoi_Courrier,
                       AutoriserEnvoi_SMS, ConsulterDispense, AutoriserSaisie_Dispense,
                       AutoriserSaisieDecompteRepasAPreparer, AutoriserSaisieAbsencesDemiPension))

struct TypeAutorisationEleve {
  bool ConsulterTrombinoscope = false;
  bool ConsulterMemosEleves = false;
  bool ModifierMemosEleves = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationEleve, (),
                      (ConsulterTrombinoscope, ConsulterMemosEleves, ModifierMemosEleves))

struct TypeAutorisationPunitionPersonnel {
  bool ConsulterRetenuesEtTIG = false;
  bool AutoriserSaisie_DefautCarnet = false;
  bool AutoriserSaisie_ObservationsParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationPunitionPersonnel, (),
                      (ConsulterRetenuesEtTIG, AutoriserSaisie_DefautCarnet,
                       AutoriserSaisie_ObservationsParents))

struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites = false;
  bool SaisirActualites = false;
  bool ConsulterAgenda = false;
  bool UniquementMesEvenements = false;
  bool AutoriserSaisieAgendas = false;
  bool ConsulterMenus = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationVieEtablissement, (),
                      (ConsulterActualites, SaisirActualites, ConsulterAgenda,
                       UniquementMesEvenements, AutoriserSaisieAgendas, ConsulterMenus))

struct TypeAutorisationCompetencePersonnel {
  bool AccesCompetences = false;
  bool AccesPilier1 = false;
  bool AccesPilier2 = false;
  bool AccesPilier3 = false;
  bool AccesPilier4 = false;
  bool AccesPilier5 = false;
  bool AccesPilier6 = false;
  bool AccesPilier7 = false;
  bool AccesPilierPerso = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationCompetencePersonnel, (),
                      (AccesCompetences, AccesPilier1, AccesPilier2, AccesPilier3, AccesPilier4,
                       AccesPilier5, AccesPilier6, AccesPilier7, AccesPilierPerso,
                       SaisirEvaluations, ValiderItems, ValiderCompetences))

struct TypeAutorisationInfosPersonnel {
  bool ModifierFichePersonnel = false;
  bool AccesPageAccueil = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationInfosPersonnel, (),
                      (ModifierFichePersonnel, AccesPageAccueil,
                       EstAutoriseAEnvoyerMailEtablissement, EstAutoriseATelechargerClient))

// 50 one-byte rights.
struct TypeRubriqueAutorisation {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  bool AccesZAVSalles = false;
  bool AccesTravailAFaire = false;
  bool RechercherCreneau = false;
};
BOOST_DESCRIBE_STRUCT(TypeRubriqueAutorisation, (),
                      (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                       AutCompetence, AutInfos, AccesZAVSalles, AccesTravailAFaire,
                       RechercherCreneau))

// Indexed by TypeModeConnectionPersonnel.
using TypeModeAutorisationPersonnel = std::array<TypeRubriqueAutorisation, 2>;

struct TypeAutorisationPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur;
  std::string Libelle;
  TypeModeAutorisationPersonnel Autorisations{};
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAutorisationPersonnel, (),
                      (Ident, OrigineCreation, Libelle, Autorisations, DeconnexionAuto,
                       DelaiDeconnexion))

class TXiAutorisationPersonnel : public TXiMrv<TypeAutorisationPersonnel> {
  CALVANE_CLASSE(TXiAutorisationPersonnel, TXiMrv<TypeAutorisationPersonnel>)

 public:
  TXiAutorisationPersonnel();

  int32_t PredicatIndex(const TypeAutorisationPersonnel& AProfil) const;
  // 0 for the user origin, without searching.
  uint32_t ProfilDOrigine(TypeOrigineCreationAutorisationPersonnel AOrigine);
  // The first profile with that label; 0 when there is none.
  uint32_t ProfilDeLibelle(const std::string& ALibelle);

  // Set by the default-rows manager.
  void AjouterProfilPredefini(uint32_t ANumero) { FProfilsPredefinis.insert(ANumero); }
  const std::set<uint32_t>& ProfilsPredefinis() const { return FProfilsPredefinis; }
  void SetProfilParDefaut(uint32_t ANumero) { FProfilParDefaut = ANumero; }
  uint32_t ProfilParDefaut() const { return FProfilParDefaut; }

 private:
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  std::set<uint32_t> FProfilsPredefinis;
  uint32_t FProfilParDefaut = 0;
};

void EnregistrerTableMrv_AutorisationPersonnel(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
