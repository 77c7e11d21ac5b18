#include "application/options/OptionsWrapperMorvex.h"

namespace calvane {

namespace {
using O = TypeOptionsMorvex;
}  // namespace

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
  return {
      Option<O>(
          "debug", DeclOption("debug"), [](auto& AOptions) -> auto& { return AOptions.debug; }),
      Option<O>(
          "EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
          DeclOption("EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences"),
          [](auto& AOptions) -> auto& {
            return AOptions.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
          }),
      Option<O>(
          "STSSconetCommun.ImportSiecle", DeclOption("STSSconetCommun.ImportSiecle"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSiecle; }),
      Option<O>(
          "STSSconetCommun.ImportSTSNouvelleBase",
          DeclOption("STSSconetCommun.ImportSTSNouvelleBase"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSNouvelleBase; }),
      Option<O>(
          "STSSconetCommun.ImportSTSBaseSupplementaire",
          DeclOption("STSSconetCommun.ImportSTSBaseSupplementaire"), [](auto& AOptions) -> auto& {
            return AOptions.STSSconetCommun.ImportSTSBaseSupplementaire;
          }),
      Option<O>(
          "STSSconetCommun.ImportSTSCorrespondance",
          DeclOption("STSSconetCommun.ImportSTSCorrespondance"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSCorrespondance; }),
      Option<O>(
          "STSSconetCommun.ImportSTSMaj", DeclOption("STSSconetCommun.ImportSTSMaj"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSMaj; }),
      Option<O>(
          "STSSconetCommun.ExportSiecleCommun", DeclOption("STSSconetCommun.ExportSiecleCommun"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ExportSiecleCommun; }),
      Option<O>(
          "STSSconetCommun.ExportSTSCommun", DeclOption("STSSconetCommun.ExportSTSCommun"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ExportSTSCommun; }),
      Option<O>(
          "PasDAbsencesSurSemainesFeriees", DeclOption("PasDAbsencesSurSemainesFeriees"),
          [](auto& AOptions) -> auto& { return AOptions.PasDAbsencesSurSemainesFeriees; }),
      Option<O>(
          "VerificateurSuperpositionCours", DeclOption("VerificateurSuperpositionCours"),
          [](auto& AOptions) -> auto& { return AOptions.VerificateurSuperpositionCours; }),
      Option<O>(
          "exportxmlversent.aveccommentairedomaine",
          DeclOption("exportxmlversent.aveccommentairedomaine"),
          [](auto& AOptions) -> auto& { return AOptions.exportxmlversent.aveccommentairedomaine; }),
      Option<O>(
          "imanuelsnathan.exporterfluxdansfichiers",
          DeclOption("imanuelsnathan.exporterfluxdansfichiers"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.exporterfluxdansfichiers; }),
      Option<O>(
          "imanuelsnathan.dossierexport", DeclOption("imanuelsnathan.dossierexport"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.dossierexport; }),
      Option<O>(
          "imanuelsnathan.utiliserurldetest", DeclOption("imanuelsnathan.utiliserurldetest"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.utiliserurldetest; }),
      Option<O>(
          "imanuelsnathan.urltest", DeclOption("imanuelsnathan.urltest"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.urltest; }),
      Option<O>(
          "imanuelsnathan.urlNathanDEV", DeclOption("imanuelsnathan.urlNathanDEV"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.urlNathanDEV; }),
      Option<O>(
          "GestionSemaines.ModeVerrou", DeclOption("GestionSemaines.ModeVerrou"),
          [](auto& AOptions) -> auto& { return AOptions.GestionSemaines.ModeVerrou; }),
      Option<O>(
          "GestionSemaines.EmpecherElevesEnCommunCoursFreres",
          DeclOption("GestionSemaines.EmpecherElevesEnCommunCoursFreres"),
          [](auto& AOptions) -> auto& {
            return AOptions.GestionSemaines.EmpecherElevesEnCommunCoursFreres;
          }),
      Option<O>(
          "evaluateur.activer_surdiagnostics", DeclOption("evaluateur.activer_surdiagnostics"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.activer_surdiagnostics; }),
      Option<O>(
          "evaluateur.tracer_lundi_neweval", DeclOption("evaluateur.tracer_lundi_neweval"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.tracer_lundi_neweval; }),
      Option<O>(
          "evaluateur.forcer_mode_automatique", DeclOption("evaluateur.forcer_mode_automatique"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.forcer_mode_automatique; }),
      Option<O>(
          "evaluateur.optimiser_cousins_peres_homogenes",
          DeclOption("evaluateur.optimiser_cousins_peres_homogenes"), [](auto& AOptions) -> auto& {
            return AOptions.evaluateur.optimiser_cousins_peres_homogenes;
          }),
      Option<O>(
          "evaluateur.max_agencements_pere_désancres",
          DeclOption("evaluateur.max_agencements_pere_désancres"), [](auto& AOptions) -> auto& {
            return AOptions.evaluateur.max_agencements_pere_desancres;
          }),
      Option<O>(
          "evaluateur.avec_cache_parties_liees", DeclOption("evaluateur.avec_cache_parties_liees"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.avec_cache_parties_liees; }),
      Option<O>(
          "LiensPossiblesDansCoursEtGroupe", DeclOption("LiensPossiblesDansCoursEtGroupe"),
          [](auto& AOptions) -> auto& { return AOptions.LiensPossiblesDansCoursEtGroupe; }),
      Option<O>(
          "AvecServiceConversionBase", DeclOption("AvecServiceConversionBase"),
          [](auto& AOptions) -> auto& { return AOptions.AvecServiceConversionBase; }),
      Option<O>(
          "tevo.guiplus", DeclOption("tevo.guiplus"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.guiplus; }),
      Option<O>(
          "tevo.trace", DeclOption("tevo.trace"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.trace; }),
      Option<O>(
          "tevo.tmp", DeclOption("tevo.tmp"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.tmp; }),
      Option<O>(
          "date_effet.AvecOubli", DeclOption("date_effet.AvecOubli"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AvecOubli; }),
      Option<O>(
          "date_effet.AfficherBarreDateAction", DeclOption("date_effet.AfficherBarreDateAction"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AfficherBarreDateAction; }),
      Option<O>(
          "date_effet.AfficherBarreDateAff", DeclOption("date_effet.AfficherBarreDateAff"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AfficherBarreDateAff; }),
      Option<O>(
          "remplacement_service_prev", DeclOption("remplacement_service_prev"),
          [](auto& AOptions) -> auto& { return AOptions.remplacement_service_prev; }),
      Option<O>(
          "CoursComplexes.SimulerGenererGroupesDesOuvertureFiche",
          DeclOption("CoursComplexes.SimulerGenererGroupesDesOuvertureFiche"),
          [](auto& AOptions) -> auto& {
            return AOptions.CoursComplexes.SimulerGenererGroupesDesOuvertureFiche;
          }),
      Option<O>(
          "CoursComplexes.LimiteNbPartiesCompletantPartition",
          DeclOption("CoursComplexes.LimiteNbPartiesCompletantPartition"),
          [](auto& AOptions) -> auto& {
            return AOptions.CoursComplexes.LimiteNbPartiesCompletantPartition;
          }),
      Option<O>(
          "CoursComplexes.RestreindreModeStdPermutable",
          DeclOption("CoursComplexes.RestreindreModeStdPermutable"), [](auto& AOptions) -> auto& {
            return AOptions.CoursComplexes.RestreindreModeStdPermutable;
          }),
      Option<O>(
          "CoursComplexes.AdapterUtilisationMatieresGeneriques",
          DeclOption("CoursComplexes.AdapterUtilisationMatieresGeneriques"),
          [](auto& AOptions) -> auto& {
            return AOptions.CoursComplexes.AdapterUtilisationMatieresGeneriques;
          }),
      Option<O>(
          "NotifDebugImportAffichee", DeclOption("NotifDebugImportAffichee"),
          [](auto& AOptions) -> auto& { return AOptions.NotifDebugImportAffichee; }),
      Option<O>(
          "EnregistreTempsImports", DeclOption("EnregistreTempsImports"),
          [](auto& AOptions) -> auto& { return AOptions.EnregistreTempsImports; }),
      Option<O>(
          "ConversionGrilleBaseSource", DeclOption("ConversionGrilleBaseSource"),
          [](auto& AOptions) -> auto& { return AOptions.ConversionGrilleBaseSource; }),
      Option<O>(
          "RuzSynchro.URL", DeclOption("RuzSynchro.URL"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.URL; }),
      Option<O>(
          "RuzSynchro.CheminSupp", DeclOption("RuzSynchro.CheminSupp"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminSupp; }),
      Option<O>(
          "RuzSynchro.CheminExport", DeclOption("RuzSynchro.CheminExport"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminExport; }),
      Option<O>(
          "RuzSynchro.CheminImport", DeclOption("RuzSynchro.CheminImport"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminImport; }),
      Option<O>(
          "RuzSynchro.CheminTache", DeclOption("RuzSynchro.CheminTache"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminTache; }),
      Option<O>(
          "InhiberChiffrementQCM", DeclOption("InhiberChiffrementQCM"),
          [](auto& AOptions) -> auto& { return AOptions.InhiberChiffrementQCM; }),
      Option<O>(
          "TraceRattachementsCDTsAuto", DeclOption("TraceRattachementsCDTsAuto"),
          [](auto& AOptions) -> auto& { return AOptions.TraceRattachementsCDTsAuto; }),
      Option<O>(
          "ForcerImportAUTOZAV", DeclOption("ForcerImportAUTOZAV"),
          [](auto& AOptions) -> auto& { return AOptions.ForcerImportAUTOZAV; }),
      Option<O>(
          "UtiliseTFileLogger", DeclOption("UtiliseTFileLogger"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliseTFileLogger; }),
      Option<O>(
          "LatenceImportAutomatique", DeclOption("LatenceImportAutomatique"),
          [](auto& AOptions) -> auto& { return AOptions.LatenceImportAutomatique; }),
      Option<O>(
          "UtiliseFonctionVorimaneDomaineLien", DeclOption("UtiliseFonctionVorimaneDomaineLien"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliseFonctionVorimaneDomaineLien; }),
      Option<O>(
          "NouvelleSuppressionRessource", DeclOption("NouvelleSuppressionRessource"),
          [](auto& AOptions) -> auto& { return AOptions.NouvelleSuppressionRessource; }),
  };
}

TypeOptionsMorvex& OptionsMorvex() {
  static TypeOptionsMorvex options;
  return options;
}

TOptionsWrapperMorvex::TOptionsWrapperMorvex() : TOptionsWrapperRTTI(OptionsMorvex(), O{}) {}

}  // namespace calvane
