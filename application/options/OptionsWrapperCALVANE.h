#pragma once

#include <cstdint>
#include <string>

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Switches of the product's application.
struct TypeOptionsApplication {
  bool debug = false;
  struct {
    bool actif = false;
  } VerificationSynchroRequete;
  bool AdmissionPostBac = true;
  bool ExportLPC = true;
  bool ImportGIBIIViaLPC = true;
  bool IdentDevoirDansCommentaire = false;
  bool AfficherCoutSMS = false;
  bool TestHebergement = true;
  int32_t TaillePaquetPourHebergement = 0;
  bool ToujoursCahierTexte = false;
  bool ImportGIBII = true;
  bool EditerAvecTinyMCE = true;
  bool ProgressionSansSousDossier = false;
  bool ActiverLaGestionDesTAFsDansLesProgressions = false;
  bool AutoriseAffectationElementsProgressionAuxCours = false;
  bool ActiverRemplissageProgressionsDepuisCahierDeTextes = false;
  bool ActiverRemplissageProgressionsDepuisAnneePrecedente = false;
  bool ParametreCommentaireOrientation = false;
  bool ExportNotaRuz = false;
  bool TracePublipostage = false;
  bool ExportInfoEleveEnClaire = false;
  bool ModifierModaliteDElection = false;
  bool VoirAnnulationSpeciales = false;
  bool AdmissionPostBac_3emeEtape = true;
  bool ModeEtenduConvocationVieScolaire = false;
  bool AutorisationPersonnelFeuilleDAppel = false;
  bool ModificationDesProgressionsDepuisSynthese = false;
  bool AfficherFiltreMatiereProgression = false;
  bool AutoriserNettoyageSurChangementCalendrier = false;
  bool AfficherFenetreEchecAffectationRessourcesImportSconet = false;
  bool AfficheIdentCoursDansGrille = false;
  bool AfficheMenuDebugCours = false;
  bool DoublonEleveEleveHistoriqueNaissanceZero = false;
  bool AutoriseValidationDomaine = true;
  bool UtiliserCouleurFrequence = true;
  bool AffectationCDTsDetachesDD = false;
  bool AutoriserSaisieAbsenceEleveSurJoursLibres = true;
  bool ResultatsQCMActiverGaugeBar = false;
  bool ResultatsQCMRessentiAvecEtoiles = false;
  bool ImportRessourceEleveAvecDistrib = true;
  bool RecherchePartiesImporteesDepuisMatcheur = false;
  bool NouveauxDroitsVisuZAVPourProf = true;
  bool AutoriserCreationNouvelEtablissement = false;
  bool ActiverCopierCollerDevoirs = false;
  bool ActiverCommandesModifierEtIdentifierGroupes = true;
};

template <>
struct DeclarationOptions<TypeOptionsApplication> {
  static constexpr DeclNomOptions NomOptions{"Options CALVANE"};
  static std::vector<TDeclarationOption<TypeOptionsApplication>> Options();
};

TypeOptionsApplication& OptionsApplication();

class TOptionsWrapperCALVANE : public TOptionsWrapperRTTI<TypeOptionsApplication> {
 public:
  TOptionsWrapperCALVANE();
  std::string NomClasse() const override { return "TOptionsWrapperCALVANE"; }
};

}  // namespace calvane
