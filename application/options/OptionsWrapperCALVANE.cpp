#include "application/options/OptionsWrapperCALVANE.h"

namespace calvane {

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<TypeOptionsApplication>>
DeclarationOptions<TypeOptionsApplication>::Options() {
  return {
      Option<TypeOptionsApplication>(
          "debug", DeclOption("debug"), [](auto& AOptions) -> auto& { return AOptions.debug; }),
      Option<TypeOptionsApplication>(
          "VerificationSynchroRequete.actif", DeclOption("VerificationSynchroRequete.actif"),
          [](auto& AOptions) -> auto& { return AOptions.VerificationSynchroRequete.actif; }),
      Option<TypeOptionsApplication>(
          "AdmissionPostBac", DeclOption("AdmissionPostBac"),
          [](auto& AOptions) -> auto& { return AOptions.AdmissionPostBac; }),
      Option<TypeOptionsApplication>(
          "ExportLPC", DeclOption("ExportLPC"),
          [](auto& AOptions) -> auto& { return AOptions.ExportLPC; }),
      Option<TypeOptionsApplication>(
          "ImportGIBIIViaLPC", DeclOption("ImportGIBIIViaLPC"),
          [](auto& AOptions) -> auto& { return AOptions.ImportGIBIIViaLPC; }),
      Option<TypeOptionsApplication>(
          "IdentDevoirDansCommentaire", DeclOption("IdentDevoirDansCommentaire"),
          [](auto& AOptions) -> auto& { return AOptions.IdentDevoirDansCommentaire; }),
      Option<TypeOptionsApplication>(
          "AfficherCoutSMS", DeclOption("AfficherCoutSMS"),
          [](auto& AOptions) -> auto& { return AOptions.AfficherCoutSMS; }),
      Option<TypeOptionsApplication>(
          "TestHebergement", DeclOption("TestHebergement"),
          [](auto& AOptions) -> auto& { return AOptions.TestHebergement; }),
      Option<TypeOptionsApplication>(
          "TaillePaquetPourHebergement", DeclOption("TaillePaquetPourHebergement"),
          [](auto& AOptions) -> auto& { return AOptions.TaillePaquetPourHebergement; }),
      Option<TypeOptionsApplication>(
          "ToujoursCahierTexte", DeclOption("ToujoursCahierTexte"),
          [](auto& AOptions) -> auto& { return AOptions.ToujoursCahierTexte; }),
      Option<TypeOptionsApplication>(
          "ImportGIBII", DeclOption("ImportGIBII"),
          [](auto& AOptions) -> auto& { return AOptions.ImportGIBII; }),
      Option<TypeOptionsApplication>(
          "EditerAvecTinyMCE", DeclOption("EditerAvecTinyMCE"),
          [](auto& AOptions) -> auto& { return AOptions.EditerAvecTinyMCE; }),
      Option<TypeOptionsApplication>(
          "ProgressionSansSousDossier", DeclOption("ProgressionSansSousDossier"),
          [](auto& AOptions) -> auto& { return AOptions.ProgressionSansSousDossier; }),
      Option<TypeOptionsApplication>(
          "ActiverLaGestionDesTAFsDansLesProgressions",
          DeclOption("ActiverLaGestionDesTAFsDansLesProgressions"), [](auto& AOptions) -> auto& {
            return AOptions.ActiverLaGestionDesTAFsDansLesProgressions;
          }),
      Option<TypeOptionsApplication>(
          "AutoriseAffectationElementsProgressionAuxCours",
          DeclOption("AutoriseAffectationElementsProgressionAuxCours"),
          [](auto& AOptions) -> auto& {
            return AOptions.AutoriseAffectationElementsProgressionAuxCours;
          }),
      Option<TypeOptionsApplication>(
          "ActiverRemplissageProgressionsDepuisCahierDeTextes",
          DeclOption("ActiverRemplissageProgressionsDepuisCahierDeTextes"),
          [](auto& AOptions) -> auto& {
            return AOptions.ActiverRemplissageProgressionsDepuisCahierDeTextes;
          }),
      Option<TypeOptionsApplication>(
          "ActiverRemplissageProgressionsDepuisAnneePrecedente",
          DeclOption("ActiverRemplissageProgressionsDepuisAnneePrecedente"),
          [](auto& AOptions) -> auto& {
            return AOptions.ActiverRemplissageProgressionsDepuisAnneePrecedente;
          }),
      Option<TypeOptionsApplication>(
          "ParametreCommentaireOrientation", DeclOption("ParametreCommentaireOrientation"),
          [](auto& AOptions) -> auto& { return AOptions.ParametreCommentaireOrientation; }),
      Option<TypeOptionsApplication>(
          "ExportNotaRuz", DeclOption("ExportNotaRuz"),
          [](auto& AOptions) -> auto& { return AOptions.ExportNotaRuz; }),
      Option<TypeOptionsApplication>(
          "TracePublipostage", DeclOption("TracePublipostage"),
          [](auto& AOptions) -> auto& { return AOptions.TracePublipostage; }),
      Option<TypeOptionsApplication>(
          "ExportInfoEleveEnClaire", DeclOption("ExportInfoEleveEnClaire"),
          [](auto& AOptions) -> auto& { return AOptions.ExportInfoEleveEnClaire; }),
      Option<TypeOptionsApplication>(
          "ModifierModaliteDElection", DeclOption("ModifierModaliteDElection"),
          [](auto& AOptions) -> auto& { return AOptions.ModifierModaliteDElection; }),
      Option<TypeOptionsApplication>(
          "VoirAnnulationSpeciales", DeclOption("VoirAnnulationSpeciales"),
          [](auto& AOptions) -> auto& { return AOptions.VoirAnnulationSpeciales; }),
      Option<TypeOptionsApplication>(
          "AdmissionPostBac_3emeEtape", DeclOption("AdmissionPostBac_3emeEtape"),
          [](auto& AOptions) -> auto& { return AOptions.AdmissionPostBac_3emeEtape; }),
      Option<TypeOptionsApplication>(
          "ModeEtenduConvocationVieScolaire", DeclOption("ModeEtenduConvocationVieScolaire"),
          [](auto& AOptions) -> auto& { return AOptions.ModeEtenduConvocationVieScolaire; }),
      Option<TypeOptionsApplication>(
          "AutorisationPersonnelFeuilleDAppel", DeclOption("AutorisationPersonnelFeuilleDAppel"),
          [](auto& AOptions) -> auto& { return AOptions.AutorisationPersonnelFeuilleDAppel; }),
      Option<TypeOptionsApplication>(
          "ModificationDesProgressionsDepuisSynthese",
          DeclOption("ModificationDesProgressionsDepuisSynthese"), [](auto& AOptions) -> auto& {
            return AOptions.ModificationDesProgressionsDepuisSynthese;
          }),
      Option<TypeOptionsApplication>(
          "AfficherFiltreMatiereProgression", DeclOption("AfficherFiltreMatiereProgression"),
          [](auto& AOptions) -> auto& { return AOptions.AfficherFiltreMatiereProgression; }),
      Option<TypeOptionsApplication>(
          "AutoriserNettoyageSurChangementCalendrier",
          DeclOption("AutoriserNettoyageSurChangementCalendrier"), [](auto& AOptions) -> auto& {
            return AOptions.AutoriserNettoyageSurChangementCalendrier;
          }),
      Option<TypeOptionsApplication>(
          "AfficherFenetreEchecAffectationRessourcesImportSconet",
          DeclOption("AfficherFenetreEchecAffectationRessourcesImportSconet"),
          [](auto& AOptions) -> auto& {
            return AOptions.AfficherFenetreEchecAffectationRessourcesImportSconet;
          }),
      Option<TypeOptionsApplication>(
          "AfficheIdentCoursDansGrille", DeclOption("AfficheIdentCoursDansGrille"),
          [](auto& AOptions) -> auto& { return AOptions.AfficheIdentCoursDansGrille; }),
      Option<TypeOptionsApplication>(
          "AfficheMenuDebugCours", DeclOption("AfficheMenuDebugCours"),
          [](auto& AOptions) -> auto& { return AOptions.AfficheMenuDebugCours; }),
      Option<TypeOptionsApplication>(
          "DoublonEleveEleveHistoriqueNaissanceZero",
          DeclOption("DoublonEleveEleveHistoriqueNaissanceZero"), [](auto& AOptions) -> auto& {
            return AOptions.DoublonEleveEleveHistoriqueNaissanceZero;
          }),
      Option<TypeOptionsApplication>(
          "AutoriseValidationDomaine", DeclOption("AutoriseValidationDomaine"),
          [](auto& AOptions) -> auto& { return AOptions.AutoriseValidationDomaine; }),
      Option<TypeOptionsApplication>(
          "UtiliserCouleurFrequence", DeclOption("UtiliserCouleurFrequence"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliserCouleurFrequence; }),
      Option<TypeOptionsApplication>(
          "AffectationCDTsDetachesDD", DeclOption("AffectationCDTsDetachesDD"),
          [](auto& AOptions) -> auto& { return AOptions.AffectationCDTsDetachesDD; }),
      Option<TypeOptionsApplication>(
          "AutoriserSaisieAbsenceEleveSurJoursLibres",
          DeclOption("AutoriserSaisieAbsenceEleveSurJoursLibres"), [](auto& AOptions) -> auto& {
            return AOptions.AutoriserSaisieAbsenceEleveSurJoursLibres;
          }),
      Option<TypeOptionsApplication>(
          "ResultatsQCMActiverGaugeBar", DeclOption("ResultatsQCMActiverGaugeBar"),
          [](auto& AOptions) -> auto& { return AOptions.ResultatsQCMActiverGaugeBar; }),
      Option<TypeOptionsApplication>(
          "ResultatsQCMRessentiAvecEtoiles", DeclOption("ResultatsQCMRessentiAvecEtoiles"),
          [](auto& AOptions) -> auto& { return AOptions.ResultatsQCMRessentiAvecEtoiles; }),
      Option<TypeOptionsApplication>(
          "ImportRessourceEleveAvecDistrib", DeclOption("ImportRessourceEleveAvecDistrib"),
          [](auto& AOptions) -> auto& { return AOptions.ImportRessourceEleveAvecDistrib; }),
      Option<TypeOptionsApplication>(
          "RecherchePartiesImporteesDepuisMatcheur",
          DeclOption("RecherchePartiesImporteesDepuisMatcheur"),
          [](auto& AOptions) -> auto& { return AOptions.RecherchePartiesImporteesDepuisMatcheur; }),
      Option<TypeOptionsApplication>(
          "NouveauxDroitsVisuZAVPourProf", DeclOption("NouveauxDroitsVisuZAVPourProf"),
          [](auto& AOptions) -> auto& { return AOptions.NouveauxDroitsVisuZAVPourProf; }),
      Option<TypeOptionsApplication>(
          "AutoriserCreationNouvelEtablissement",
          DeclOption("AutoriserCreationNouvelEtablissement"),
          [](auto& AOptions) -> auto& { return AOptions.AutoriserCreationNouvelEtablissement; }),
      Option<TypeOptionsApplication>(
          "ActiverCopierCollerDevoirs", DeclOption("ActiverCopierCollerDevoirs"),
          [](auto& AOptions) -> auto& { return AOptions.ActiverCopierCollerDevoirs; }),
      Option<TypeOptionsApplication>(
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

TOptionsWrapperCALVANE::TOptionsWrapperCALVANE()
    : TOptionsWrapperRTTI(OptionsApplication(), TypeOptionsApplication{}) {}

}  // namespace calvane
