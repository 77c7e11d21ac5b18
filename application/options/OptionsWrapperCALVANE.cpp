#include "application/options/OptionsWrapperCALVANE.h"

namespace calvane {

namespace {
using O = TypeOptionsApplication;
}  // namespace

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
  return {
      Option<O>(
          "debug", DeclOption("debug"), [](auto& r) -> auto& { return r.debug; }),
      Option<O>(
          "VerificationSynchroRequete.actif", DeclOption("VerificationSynchroRequete.actif"),
          [](auto& r) -> auto& { return r.VerificationSynchroRequete.actif; }),
      Option<O>(
          "AdmissionPostBac", DeclOption("AdmissionPostBac"),
          [](auto& r) -> auto& { return r.AdmissionPostBac; }),
      Option<O>(
          "ExportLPC", DeclOption("ExportLPC"), [](auto& r) -> auto& { return r.ExportLPC; }),
      Option<O>(
          "ImportGIBIIViaLPC", DeclOption("ImportGIBIIViaLPC"),
          [](auto& r) -> auto& { return r.ImportGIBIIViaLPC; }),
      Option<O>(
          "IdentDevoirDansCommentaire", DeclOption("IdentDevoirDansCommentaire"),
          [](auto& r) -> auto& { return r.IdentDevoirDansCommentaire; }),
      Option<O>(
          "AfficherCoutSMS", DeclOption("AfficherCoutSMS"),
          [](auto& r) -> auto& { return r.AfficherCoutSMS; }),
      Option<O>(
          "TestHebergement", DeclOption("TestHebergement"),
          [](auto& r) -> auto& { return r.TestHebergement; }),
      Option<O>(
          "TaillePaquetPourHebergement", DeclOption("TaillePaquetPourHebergement"),
          [](auto& r) -> auto& { return r.TaillePaquetPourHebergement; }),
      Option<O>(
          "ToujoursCahierTexte", DeclOption("ToujoursCahierTexte"),
          [](auto& r) -> auto& { return r.ToujoursCahierTexte; }),
      Option<O>(
          "ImportGIBII", DeclOption("ImportGIBII"), [](auto& r) -> auto& { return r.ImportGIBII; }),
      Option<O>(
          "EditerAvecTinyMCE", DeclOption("EditerAvecTinyMCE"),
          [](auto& r) -> auto& { return r.EditerAvecTinyMCE; }),
      Option<O>(
          "ProgressionSansSousDossier", DeclOption("ProgressionSansSousDossier"),
          [](auto& r) -> auto& { return r.ProgressionSansSousDossier; }),
      Option<O>(
          "ActiverLaGestionDesTAFsDansLesProgressions",
          DeclOption("ActiverLaGestionDesTAFsDansLesProgressions"),
          [](auto& r) -> auto& { return r.ActiverLaGestionDesTAFsDansLesProgressions; }),
      Option<O>(
          "AutoriseAffectationElementsProgressionAuxCours",
          DeclOption("AutoriseAffectationElementsProgressionAuxCours"),
          [](auto& r) -> auto& { return r.AutoriseAffectationElementsProgressionAuxCours; }),
      Option<O>(
          "ActiverRemplissageProgressionsDepuisCahierDeTextes",
          DeclOption("ActiverRemplissageProgressionsDepuisCahierDeTextes"),
          [](auto& r) -> auto& { return r.ActiverRemplissageProgressionsDepuisCahierDeTextes; }),
      Option<O>(
          "ActiverRemplissageProgressionsDepuisAnneePrecedente",
          DeclOption("ActiverRemplissageProgressionsDepuisAnneePrecedente"),
          [](auto& r) -> auto& { return r.ActiverRemplissageProgressionsDepuisAnneePrecedente; }),
      Option<O>(
          "ParametreCommentaireOrientation", DeclOption("ParametreCommentaireOrientation"),
          [](auto& r) -> auto& { return r.ParametreCommentaireOrientation; }),
      Option<O>(
          "ExportNotaRuz", DeclOption("ExportNotaRuz"),
          [](auto& r) -> auto& { return r.ExportNotaRuz; }),
      Option<O>(
          "TracePublipostage", DeclOption("TracePublipostage"),
          [](auto& r) -> auto& { return r.TracePublipostage; }),
      Option<O>(
          "ExportInfoEleveEnClaire", DeclOption("ExportInfoEleveEnClaire"),
          [](auto& r) -> auto& { return r.ExportInfoEleveEnClaire; }),
      Option<O>(
          "ModifierModaliteDElection", DeclOption("ModifierModaliteDElection"),
          [](auto& r) -> auto& { return r.ModifierModaliteDElection; }),
      Option<O>(
          "VoirAnnulationSpeciales", DeclOption("VoirAnnulationSpeciales"),
          [](auto& r) -> auto& { return r.VoirAnnulationSpeciales; }),
      Option<O>(
          "AdmissionPostBac_3emeEtape", DeclOption("AdmissionPostBac_3emeEtape"),
          [](auto& r) -> auto& { return r.AdmissionPostBac_3emeEtape; }),
      Option<O>(
          "ModeEtenduConvocationVieScolaire", DeclOption("ModeEtenduConvocationVieScolaire"),
          [](auto& r) -> auto& { return r.ModeEtenduConvocationVieScolaire; }),
      Option<O>(
          "AutorisationPersonnelFeuilleDAppel", DeclOption("AutorisationPersonnelFeuilleDAppel"),
          [](auto& r) -> auto& { return r.AutorisationPersonnelFeuilleDAppel; }),
      Option<O>(
          "ModificationDesProgressionsDepuisSynthese",
          DeclOption("ModificationDesProgressionsDepuisSynthese"),
          [](auto& r) -> auto& { return r.ModificationDesProgressionsDepuisSynthese; }),
      Option<O>(
          "AfficherFiltreMatiereProgression", DeclOption("AfficherFiltreMatiereProgression"),
          [](auto& r) -> auto& { return r.AfficherFiltreMatiereProgression; }),
      Option<O>(
          "AutoriserNettoyageSurChangementCalendrier",
          DeclOption("AutoriserNettoyageSurChangementCalendrier"),
          [](auto& r) -> auto& { return r.AutoriserNettoyageSurChangementCalendrier; }),
      Option<O>(
          "AfficherFenetreEchecAffectationRessourcesImportSconet",
          DeclOption("AfficherFenetreEchecAffectationRessourcesImportSconet"),
          [](auto& r) -> auto& { return r.AfficherFenetreEchecAffectationRessourcesImportSconet; }),
      Option<O>(
          "AfficheIdentCoursDansGrille", DeclOption("AfficheIdentCoursDansGrille"),
          [](auto& r) -> auto& { return r.AfficheIdentCoursDansGrille; }),
      Option<O>(
          "AfficheMenuDebugCours", DeclOption("AfficheMenuDebugCours"),
          [](auto& r) -> auto& { return r.AfficheMenuDebugCours; }),
      Option<O>(
          "DoublonEleveEleveHistoriqueNaissanceZero",
          DeclOption("DoublonEleveEleveHistoriqueNaissanceZero"),
          [](auto& r) -> auto& { return r.DoublonEleveEleveHistoriqueNaissanceZero; }),
      Option<O>(
          "AutoriseValidationDomaine", DeclOption("AutoriseValidationDomaine"),
          [](auto& r) -> auto& { return r.AutoriseValidationDomaine; }),
      Option<O>(
          "UtiliserCouleurFrequence", DeclOption("UtiliserCouleurFrequence"),
          [](auto& r) -> auto& { return r.UtiliserCouleurFrequence; }),
      Option<O>(
          "AffectationCDTsDetachesDD", DeclOption("AffectationCDTsDetachesDD"),
          [](auto& r) -> auto& { return r.AffectationCDTsDetachesDD; }),
      Option<O>(
          "AutoriserSaisieAbsenceEleveSurJoursLibres",
          DeclOption("AutoriserSaisieAbsenceEleveSurJoursLibres"),
          [](auto& r) -> auto& { return r.AutoriserSaisieAbsenceEleveSurJoursLibres; }),
      Option<O>(
          "ResultatsQCMActiverGaugeBar", DeclOption("ResultatsQCMActiverGaugeBar"),
          [](auto& r) -> auto& { return r.ResultatsQCMActiverGaugeBar; }),
      Option<O>(
          "ResultatsQCMRessentiAvecEtoiles", DeclOption("ResultatsQCMRessentiAvecEtoiles"),
          [](auto& r) -> auto& { return r.ResultatsQCMRessentiAvecEtoiles; }),
      Option<O>(
          "ImportRessourceEleveAvecDistrib", DeclOption("ImportRessourceEleveAvecDistrib"),
          [](auto& r) -> auto& { return r.ImportRessourceEleveAvecDistrib; }),
      Option<O>(
          "RecherchePartiesImporteesDepuisMatcheur",
          DeclOption("RecherchePartiesImporteesDepuisMatcheur"),
          [](auto& r) -> auto& { return r.RecherchePartiesImporteesDepuisMatcheur; }),
      Option<O>(
          "NouveauxDroitsVisuZAVPourProf", DeclOption("NouveauxDroitsVisuZAVPourProf"),
          [](auto& r) -> auto& { return r.NouveauxDroitsVisuZAVPourProf; }),
      Option<O>(
          "AutoriserCreationNouvelEtablissement",
          DeclOption("AutoriserCreationNouvelEtablissement"),
          [](auto& r) -> auto& { return r.AutoriserCreationNouvelEtablissement; }),
      Option<O>(
          "ActiverCopierCollerDevoirs", DeclOption("ActiverCopierCollerDevoirs"),
          [](auto& r) -> auto& { return r.ActiverCopierCollerDevoirs; }),
      Option<O>(
          "ActiverCommandesModifierEtIdentifierGroupes",
          DeclOption("ActiverCommandesModifierEtIdentifierGroupes"),
          [](auto& r) -> auto& { return r.ActiverCommandesModifierEtIdentifierGroupes; }),
  };
}

TypeOptionsApplication& OptionsApplication() {
  static TypeOptionsApplication options;
  return options;
}

TOptionsWrapperCALVANE::TOptionsWrapperCALVANE() : TOptionsWrapperRTTI(OptionsApplication(), O{}) {}

}  // namespace calvane
