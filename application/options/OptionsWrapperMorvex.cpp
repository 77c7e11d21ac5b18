#include "application/options/OptionsWrapperMorvex.h"

namespace calvane {

namespace {
using O = TypeOptionsMorvex;
}  // namespace

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
  return {
      Option<O>(
          "debug", DeclOption("debug"), [](auto& r) -> auto& { return r.debug; }),
      Option<O>(
          "EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
          DeclOption("EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences"),
          [](auto& r) -> auto& { return r.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences; }),
      Option<O>(
          "STSSconetCommun.ImportSiecle", DeclOption("STSSconetCommun.ImportSiecle"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ImportSiecle; }),
      Option<O>(
          "STSSconetCommun.ImportSTSNouvelleBase",
          DeclOption("STSSconetCommun.ImportSTSNouvelleBase"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ImportSTSNouvelleBase; }),
      Option<O>(
          "STSSconetCommun.ImportSTSBaseSupplementaire",
          DeclOption("STSSconetCommun.ImportSTSBaseSupplementaire"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ImportSTSBaseSupplementaire; }),
      Option<O>(
          "STSSconetCommun.ImportSTSCorrespondance",
          DeclOption("STSSconetCommun.ImportSTSCorrespondance"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ImportSTSCorrespondance; }),
      Option<O>(
          "STSSconetCommun.ImportSTSMaj", DeclOption("STSSconetCommun.ImportSTSMaj"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ImportSTSMaj; }),
      Option<O>(
          "STSSconetCommun.ExportSiecleCommun", DeclOption("STSSconetCommun.ExportSiecleCommun"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ExportSiecleCommun; }),
      Option<O>(
          "STSSconetCommun.ExportSTSCommun", DeclOption("STSSconetCommun.ExportSTSCommun"),
          [](auto& r) -> auto& { return r.STSSconetCommun.ExportSTSCommun; }),
      Option<O>(
          "PasDAbsencesSurSemainesFeriees", DeclOption("PasDAbsencesSurSemainesFeriees"),
          [](auto& r) -> auto& { return r.PasDAbsencesSurSemainesFeriees; }),
      Option<O>(
          "VerificateurSuperpositionCours", DeclOption("VerificateurSuperpositionCours"),
          [](auto& r) -> auto& { return r.VerificateurSuperpositionCours; }),
      Option<O>(
          "exportxmlversent.aveccommentairedomaine",
          DeclOption("exportxmlversent.aveccommentairedomaine"),
          [](auto& r) -> auto& { return r.exportxmlversent.aveccommentairedomaine; }),
      Option<O>(
          "imanuelsnathan.exporterfluxdansfichiers",
          DeclOption("imanuelsnathan.exporterfluxdansfichiers"),
          [](auto& r) -> auto& { return r.imanuelsnathan.exporterfluxdansfichiers; }),
      Option<O>(
          "imanuelsnathan.dossierexport", DeclOption("imanuelsnathan.dossierexport"),
          [](auto& r) -> auto& { return r.imanuelsnathan.dossierexport; }),
      Option<O>(
          "imanuelsnathan.utiliserurldetest", DeclOption("imanuelsnathan.utiliserurldetest"),
          [](auto& r) -> auto& { return r.imanuelsnathan.utiliserurldetest; }),
      Option<O>(
          "imanuelsnathan.urltest", DeclOption("imanuelsnathan.urltest"),
          [](auto& r) -> auto& { return r.imanuelsnathan.urltest; }),
      Option<O>(
          "imanuelsnathan.urlNathanDEV", DeclOption("imanuelsnathan.urlNathanDEV"),
          [](auto& r) -> auto& { return r.imanuelsnathan.urlNathanDEV; }),
      Option<O>(
          "GestionSemaines.ModeVerrou", DeclOption("GestionSemaines.ModeVerrou"),
          [](auto& r) -> auto& { return r.GestionSemaines.ModeVerrou; }),
      Option<O>(
          "GestionSemaines.EmpecherElevesEnCommunCoursFreres",
          DeclOption("GestionSemaines.EmpecherElevesEnCommunCoursFreres"),
          [](auto& r) -> auto& { return r.GestionSemaines.EmpecherElevesEnCommunCoursFreres; }),
      Option<O>(
          "evaluateur.activer_surdiagnostics", DeclOption("evaluateur.activer_surdiagnostics"),
          [](auto& r) -> auto& { return r.evaluateur.activer_surdiagnostics; }),
      Option<O>(
          "evaluateur.tracer_lundi_neweval", DeclOption("evaluateur.tracer_lundi_neweval"),
          [](auto& r) -> auto& { return r.evaluateur.tracer_lundi_neweval; }),
      Option<O>(
          "evaluateur.forcer_mode_automatique", DeclOption("evaluateur.forcer_mode_automatique"),
          [](auto& r) -> auto& { return r.evaluateur.forcer_mode_automatique; }),
      Option<O>(
          "evaluateur.optimiser_cousins_peres_homogenes",
          DeclOption("evaluateur.optimiser_cousins_peres_homogenes"),
          [](auto& r) -> auto& { return r.evaluateur.optimiser_cousins_peres_homogenes; }),
      Option<O>(
          "evaluateur.max_agencements_pere_désancres",
          DeclOption("evaluateur.max_agencements_pere_désancres"),
          [](auto& r) -> auto& { return r.evaluateur.max_agencements_pere_desancres; }),
      Option<O>(
          "evaluateur.avec_cache_parties_liees", DeclOption("evaluateur.avec_cache_parties_liees"),
          [](auto& r) -> auto& { return r.evaluateur.avec_cache_parties_liees; }),
      Option<O>(
          "LiensPossiblesDansCoursEtGroupe", DeclOption("LiensPossiblesDansCoursEtGroupe"),
          [](auto& r) -> auto& { return r.LiensPossiblesDansCoursEtGroupe; }),
      Option<O>(
          "AvecServiceConversionBase", DeclOption("AvecServiceConversionBase"),
          [](auto& r) -> auto& { return r.AvecServiceConversionBase; }),
      Option<O>(
          "tevo.guiplus", DeclOption("tevo.guiplus"),
          [](auto& r) -> auto& { return r.tevo.guiplus; }),
      Option<O>(
          "tevo.trace", DeclOption("tevo.trace"), [](auto& r) -> auto& { return r.tevo.trace; }),
      Option<O>(
          "tevo.tmp", DeclOption("tevo.tmp"), [](auto& r) -> auto& { return r.tevo.tmp; }),
      Option<O>(
          "date_effet.AvecOubli", DeclOption("date_effet.AvecOubli"),
          [](auto& r) -> auto& { return r.date_effet.AvecOubli; }),
      Option<O>(
          "date_effet.AfficherBarreDateAction", DeclOption("date_effet.AfficherBarreDateAction"),
          [](auto& r) -> auto& { return r.date_effet.AfficherBarreDateAction; }),
      Option<O>(
          "date_effet.AfficherBarreDateAff", DeclOption("date_effet.AfficherBarreDateAff"),
          [](auto& r) -> auto& { return r.date_effet.AfficherBarreDateAff; }),
      Option<O>(
          "remplacement_service_prev", DeclOption("remplacement_service_prev"),
          [](auto& r) -> auto& { return r.remplacement_service_prev; }),
      Option<O>(
          "CoursComplexes.SimulerGenererGroupesDesOuvertureFiche",
          DeclOption("CoursComplexes.SimulerGenererGroupesDesOuvertureFiche"),
          [](auto& r) -> auto& { return r.CoursComplexes.SimulerGenererGroupesDesOuvertureFiche; }),
      Option<O>(
          "CoursComplexes.LimiteNbPartiesCompletantPartition",
          DeclOption("CoursComplexes.LimiteNbPartiesCompletantPartition"),
          [](auto& r) -> auto& { return r.CoursComplexes.LimiteNbPartiesCompletantPartition; }),
      Option<O>(
          "CoursComplexes.RestreindreModeStdPermutable",
          DeclOption("CoursComplexes.RestreindreModeStdPermutable"),
          [](auto& r) -> auto& { return r.CoursComplexes.RestreindreModeStdPermutable; }),
      Option<O>(
          "CoursComplexes.AdapterUtilisationMatieresGeneriques",
          DeclOption("CoursComplexes.AdapterUtilisationMatieresGeneriques"),
          [](auto& r) -> auto& { return r.CoursComplexes.AdapterUtilisationMatieresGeneriques; }),
      Option<O>(
          "NotifDebugImportAffichee", DeclOption("NotifDebugImportAffichee"),
          [](auto& r) -> auto& { return r.NotifDebugImportAffichee; }),
      Option<O>(
          "EnregistreTempsImports", DeclOption("EnregistreTempsImports"),
          [](auto& r) -> auto& { return r.EnregistreTempsImports; }),
      Option<O>(
          "ConversionGrilleBaseSource", DeclOption("ConversionGrilleBaseSource"),
          [](auto& r) -> auto& { return r.ConversionGrilleBaseSource; }),
      Option<O>(
          "RuzSynchro.URL", DeclOption("RuzSynchro.URL"),
          [](auto& r) -> auto& { return r.RuzSynchro.URL; }),
      Option<O>(
          "RuzSynchro.CheminSupp", DeclOption("RuzSynchro.CheminSupp"),
          [](auto& r) -> auto& { return r.RuzSynchro.CheminSupp; }),
      Option<O>(
          "RuzSynchro.CheminExport", DeclOption("RuzSynchro.CheminExport"),
          [](auto& r) -> auto& { return r.RuzSynchro.CheminExport; }),
      Option<O>(
          "RuzSynchro.CheminImport", DeclOption("RuzSynchro.CheminImport"),
          [](auto& r) -> auto& { return r.RuzSynchro.CheminImport; }),
      Option<O>(
          "RuzSynchro.CheminTache", DeclOption("RuzSynchro.CheminTache"),
          [](auto& r) -> auto& { return r.RuzSynchro.CheminTache; }),
      Option<O>(
          "InhiberChiffrementQCM", DeclOption("InhiberChiffrementQCM"),
          [](auto& r) -> auto& { return r.InhiberChiffrementQCM; }),
      Option<O>(
          "TraceRattachementsCDTsAuto", DeclOption("TraceRattachementsCDTsAuto"),
          [](auto& r) -> auto& { return r.TraceRattachementsCDTsAuto; }),
      Option<O>(
          "ForcerImportAUTOZAV", DeclOption("ForcerImportAUTOZAV"),
          [](auto& r) -> auto& { return r.ForcerImportAUTOZAV; }),
      Option<O>(
          "UtiliseTFileLogger", DeclOption("UtiliseTFileLogger"),
          [](auto& r) -> auto& { return r.UtiliseTFileLogger; }),
      Option<O>(
          "LatenceImportAutomatique", DeclOption("LatenceImportAutomatique"),
          [](auto& r) -> auto& { return r.LatenceImportAutomatique; }),
      Option<O>(
          "UtiliseFonctionVorimaneDomaineLien", DeclOption("UtiliseFonctionVorimaneDomaineLien"),
          [](auto& r) -> auto& { return r.UtiliseFonctionVorimaneDomaineLien; }),
      Option<O>(
          "NouvelleSuppressionRessource", DeclOption("NouvelleSuppressionRessource"),
          [](auto& r) -> auto& { return r.NouvelleSuppressionRessource; }),
  };
}

TypeOptionsMorvex& OptionsMorvex() {
  static TypeOptionsMorvex options;
  return options;
}

TOptionsWrapperMorvex::TOptionsWrapperMorvex() : TOptionsWrapperRTTI(OptionsMorvex(), O{}) {}

}  // namespace calvane
