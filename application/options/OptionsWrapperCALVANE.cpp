#include "application/options/OptionsWrapperCALVANE.h"

namespace calvane {

namespace {
using O = TypeOptionsApplication;
}  // namespace

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
  return {
      Option<O>(
          "debug", DeclOption("debug"), [](auto& AOptions) -> auto& { return AOptions.debug; }),
      Option<O>(
          "VerificationSynchroRequete.actif", DeclOption("VerificationSynchroRequete.actif"),
          [](auto& AOptions) -> auto& { return AOptions.VerificationSynchroRequete.actif; }),
      Option<O>(
          "AdmissionPostBac", DeclOption("AdmissionPostBac"),
          [](auto& AOptions) -> auto& { return AOptions.AdmissionPostBac; }),
      Option<O>(
          "ExportLPC", DeclOption("ExportLPC"),
          [](auto& AOptions) -> auto& { return AOptions.ExportLPC; }),
      Option<O>(
          "ImportGIBIIViaLPC", DeclOption("ImportGIBIIViaLPC"),
          [](auto& AOptions) -> auto& { return AOptions.ImportGIBIIViaLPC; }),
      Option<O>(
          "IdentDevoirDansCommentaire", DeclOption("IdentDevoirDansCommentaire"),
          [](auto& AOptions) -> auto& { return AOptions.IdentDevoirDansCommentaire; }),
      Option<O>(
          "AfficherCoutSMS", DeclOption("AfficherCoutSMS"),
          [](auto& AOptions) -> auto& { return AOptions.AfficherCoutSMS; }),
      Option<O>(
          "TestHebergement", DeclOption("TestHebergement"),
          [](auto& AOptions) -> auto& { return AOptions.TestHebergement; }),
      Option<O>(
          "TaillePaquetPourHebergement", DeclOption("TaillePaquetPourHebergement"),
          [](auto& AOptions) -> auto& { return AOptions.TaillePaquetPourHebergement; }),
      Option<O>(
          "ToujoursCahierTexte", DeclOption("ToujoursCahierTexte"),
          [](auto& AOptions) -> auto& { return AOptions.ToujoursCahierTexte; }),
      Option<O>(
          "ImportGIBII", DeclOption("ImportGIBII"),
          [](auto& AOptions) -> auto& { return AOptions.ImportGIBII; }),
      Option<O>(
          "EditerAvecTinyMCE", DeclOption("EditerAvecTinyMCE"),
          [](auto& AOptions) -> auto& { return AOptions.EditerAvecTinyMCE; }),
      Option<O>(
          "ProgressionSansSousDossier", DeclOption("ProgressionSansSousDossier"),
          [](auto& AOptions) -> auto& { return AOptions.ProgressionSansSousDossier; }),
      Option<O>(
          "ActiverLaGestionDesTAFsDansLesProgressions",
          DeclOption("ActiverLaGestionDesTAFsDansLesProgressions"), [](auto& AOptions) -> auto& {
            return AOptions.ActiverLaGestionDesTAFsDansLesProgressions;
          }),
      Option<O>(
          "AutoriseAffectationElementsProgressionAuxCours",
          DeclOption("AutoriseAffectationElementsProgressionAuxCours"),
          [](auto& AOptions) -> auto& {
            return AOptions.AutoriseAffectationElementsProgressionAuxCours;
          }),
      Option<O>(
          "ActiverRemplissageProgressionsDepuisCahierDeTextes",
          DeclOption("ActiverRemplissageProgressionsDepuisCahierDeTextes"),
          [](auto& AOptions) -> auto& {
            return AOptions.ActiverRemplissageProgressionsDepuisCahierDeTextes;
          }),
      Option<O>(
          "ActiverRemplissageProgressionsDepuisAnneePrecedente",
          DeclOption("ActiverRemplissageProgressionsDepuisAnneePrecedente"),
          [](auto& AOptions) -> auto& {
            return AOptions.ActiverRemplissageProgressionsDepuisAnneePrecedente;
          }),
      Option<O>(
          "ParametreCommentaireOrientation", DeclOption("ParametreCommentaireOrientation"),
          [](auto& AOptions) -> auto& { return AOptions.ParametreCommentaireOrientation; }),
      Option<O>(
          "ExportNotaRuz", DeclOption("ExportNotaRuz"),
          [](auto& AOptions) -> auto& { return AOptions.ExportNotaRuz; }),
      Option<O>(
          "TracePublipostage", DeclOption("TracePublipostage"),
          [](auto& AOptions) -> auto& { return AOptions.TracePublipostage; }),
      Option<O>(
          "ExportInfoEleveEnClaire", DeclOption("ExportInfoEleveEnClaire"),
          [](auto& AOptions) -> auto& { return AOptions.ExportInfoEleveEnClaire; }),
      Option<O>(
          "ModifierModaliteDElection", DeclOption("ModifierModaliteDElection"),
          [](auto& AOptions) -> auto& { return AOptions.ModifierModaliteDElection; }),
      Option<O>(
          "VoirAnnulationSpeciales", DeclOption("VoirAnnulationSpeciales"),
          [](auto& AOptions) -> auto& { return AOptions.VoirAnnulationSpeciales; }),
      Option<O>(
          "AdmissionPostBac_3emeEtape", DeclOption("AdmissionPostBac_3emeEtape"),
          [](auto& AOptions) -> auto& { return AOptions.AdmissionPostBac_3emeEtape; }),
      Option<O>(
          "ModeEtenduConvocationVieScolaire", DeclOption("ModeEtenduConvocationVieScolaire"),
          [](auto& AOptions) -> auto& { return AOptions.ModeEtenduConvocationVieScolaire; }),
      Option<O>(
          "AutorisationPersonnelFeuilleDAppel", DeclOption("AutorisationPersonnelFeuilleDAppel"),
          [](auto& AOptions) -> auto& { return AOptions.AutorisationPersonnelFeuilleDAppel; }),
      Option<O>(
          "ModificationDesProgressionsDepuisSynthese",
          DeclOption("ModificationDesProgressionsDepuisSynthese"), [](auto& AOptions) -> auto& {
            return AOptions.ModificationDesProgressionsDepuisSynthese;
          }),
      Option<O>(
          "AfficherFiltreMatiereProgression", DeclOption("AfficherFiltreMatiereProgression"),
          [](auto& AOptions) -> auto& { return AOptions.AfficherFiltreMatiereProgression; }),
      Option<O>(
          "AutoriserNettoyageSurChangementCalendrier",
          DeclOption("AutoriserNettoyageSurChangementCalendrier"), [](auto& AOptions) -> auto& {
            return AOptions.AutoriserNettoyageSurChangementCalendrier;
          }),
      Option<O>(
          "AfficherFenetreEchecAffectationRessourcesImportSconet",
          DeclOption("AfficherFenetreEchecAffectationRessourcesImportSconet"),
          [](auto& AOptions) -> auto& {
            return AOptions.AfficherFenetreEchecAffectationRessourcesImportSconet;
          }),
      Option<O>(
          "AfficheIdentCoursDansGrille", DeclOption("AfficheIdentCoursDansGrille"),
          [](auto& AOptions) -> auto& { return AOptions.AfficheIdentCoursDansGrille; }),
      Option<O>(
          "AfficheMenuDebugCours", DeclOption("AfficheMenuDebugCours"),
          [](auto& AOptions) -> auto& { return AOptions.AfficheMenuDebugCours; }),
      Option<O>(
          "DoublonEleveEleveHistoriqueNaissanceZero",
          DeclOption("DoublonEleveEleveHistoriqueNaissanceZero"), [](auto& AOptions) -> auto& {
            return AOptions.DoublonEleveEleveHistoriqueNaissanceZero;
          }),
      Option<O>(
          "AutoriseValidationDomaine", DeclOption("AutoriseValidationDomaine"),
          [](auto& AOptions) -> auto& { return AOptions.AutoriseValidationDomaine; }),
      Option<O>(
          "UtiliserCouleurFrequence", DeclOption("UtiliserCouleurFrequence"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliserCouleurFrequence; }),
      Option<O>(
          "AffectationCDTsDetachesDD", DeclOption("AffectationCDTsDetachesDD"),
          [](auto& AOptions) -> auto& { return AOptions.AffectationCDTsDetachesDD; }),
      Option<O>(
          "AutoriserSaisieAbsenceEleveSurJoursLibres",
          DeclOption("AutoriserSaisieAbsenceEleveSurJoursLibres"), [](auto& AOptions) -> auto& {
            return AOptions.AutoriserSaisieAbsenceEleveSurJoursLibres;
          }),
      Option<O>(
          "ResultatsQCMActiverGaugeBar", DeclOption("ResultatsQCMActiverGaugeBar"),
          [](auto& AOptions) -> auto& { return AOptions.ResultatsQCMActiverGaugeBar; }),
      Option<O>(
          "ResultatsQCMRessentiAvecEtoiles", DeclOption("ResultatsQCMRessentiAvecEtoiles"),
          [](auto& AOptions) -> auto& { return AOptions.ResultatsQCMRessentiAvecEtoiles; }),
      Option<O>(
          "ImportRessourceEleveAvecDistrib", DeclOption("ImportRessourceEleveAvecDistrib"),
          [](auto& AOptions) -> auto& { return AOptions.ImportRessourceEleveAvecDistrib; }),
      Option<O>(
          "RecherchePartiesImporteesDepuisMatcheur",
          DeclOption("RecherchePartiesImporteesDepuisMatcheur"),
          [](auto& AOptions) -> auto& { return AOptions.RecherchePartiesImporteesDepuisMatcheur; }),
      Option<O>(
          "NouveauxDroitsVisuZAVPourProf", DeclOption("NouveauxDroitsVisuZAVPourProf"),
          [](auto& AOptions) -> auto& { return AOptions.NouveauxDroitsVisuZAVPourProf; }),
      Option<O>(
          "AutoriserCreationNouvelEtablissement",
          DeclOption("AutoriserCreationNouvelEtablissement"),
          [](auto& AOptions) -> auto& { return AOptions.AutoriserCreationNouvelEtablissement; }),
      Option<O>(
          "ActiverCopierCollerDevoirs", DeclOption("ActiverCopierCollerDevoirs"),
          [](auto& AOptions) -> auto& { return AOptions.ActiverCopierCollerDevoirs; }),
      Option<O>(
          "ActiverCommandesModifierEtIdentifierGroupes",
          DeclOption("ActiverCommandesModifierEtIdentifierGroupes"), [](auto& AOptions) -> auto& {
            return AOptions.ActiverCommandesModifierEtIdentifierGroupes;
          }),
  };
}

TypeOptionsApplication& OptionsApplication() {
  static TypeOptionsApplication options;
  return options;
}

TOptionsWrapperCALVANE::TOptionsWrapperCALVANE() : TOptionsWrapperRTTI(OptionsApplication(), O{}) {}

}  // namespace calvane
