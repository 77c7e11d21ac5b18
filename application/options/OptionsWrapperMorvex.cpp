/*
 * Maps the option names of the shared school code to the fields of TypeOptionsMorvex and owns the
 * live values. Each entry of the list joins a dotted name, a description and a function that
 * reaches the field in whatever options object it is given, so one list can serve the live values
 * and the defaults alike. OptionsMorvex() returns the live object, and the wrapper's constructor
 * passes it to the base with a newly built object whose fields still have their initial values.
 */
#include "application/options/OptionsWrapperMorvex.h"

namespace calvane {

// Each option is described by its own dotted name.
std::vector<TDeclarationOption<TypeOptionsMorvex>>
DeclarationOptions<TypeOptionsMorvex>::Options() {
  // The entries are written out by hand, so a name and its field are tied only by the text of the
  // entry: an accessor that returns the wrong field can still compile, and the name then acts on
  // that other field. A new option needs a member with a default in the struct and an entry here;
  // without the entry the member keeps its default unless code sets it directly. The fields are of
  // several types (bool, int32_t, std::string and two mode types), which the auto& return lets one
  // form of accessor cover.
  return {
      Option<TypeOptionsMorvex>(
          "debug", DeclOption("debug"), [](auto& AOptions) -> auto& { return AOptions.debug; }),
      Option<TypeOptionsMorvex>(
          "EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
          DeclOption("EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences"),
          [](auto& AOptions) -> auto& {
            // The trailing auto& makes the lambda return the member itself. With a bare auto it
            // would return a copy of the bool, and a value written through the accessor would
            // never reach the options object. Because the parameter is auto& too, a const options
            // object gives a const reference, so the same accessor also serves a read-only caller.
            return AOptions.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
          }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ImportSiecle", DeclOption("STSSconetCommun.ImportSiecle"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSiecle; }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ImportSTSNouvelleBase",
          DeclOption("STSSconetCommun.ImportSTSNouvelleBase"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSNouvelleBase; }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ImportSTSBaseSupplementaire",
          DeclOption("STSSconetCommun.ImportSTSBaseSupplementaire"), [](auto& AOptions) -> auto& {
            // The path goes through the unnamed struct STSSconetCommun, which is a plain member,
            // so the reference returned points inside AOptions and is valid only as long as that
            // object lives. A reference taken from a temporary set of defaults must not be kept.
            return AOptions.STSSconetCommun.ImportSTSBaseSupplementaire;
          }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ImportSTSCorrespondance",
          DeclOption("STSSconetCommun.ImportSTSCorrespondance"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSCorrespondance; }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ImportSTSMaj", DeclOption("STSSconetCommun.ImportSTSMaj"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ImportSTSMaj; }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ExportSiecleCommun", DeclOption("STSSconetCommun.ExportSiecleCommun"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ExportSiecleCommun; }),
      Option<TypeOptionsMorvex>(
          "STSSconetCommun.ExportSTSCommun", DeclOption("STSSconetCommun.ExportSTSCommun"),
          [](auto& AOptions) -> auto& { return AOptions.STSSconetCommun.ExportSTSCommun; }),
      Option<TypeOptionsMorvex>(
          "PasDAbsencesSurSemainesFeriees", DeclOption("PasDAbsencesSurSemainesFeriees"),
          [](auto& AOptions) -> auto& { return AOptions.PasDAbsencesSurSemainesFeriees; }),
      Option<TypeOptionsMorvex>(
          "VerificateurSuperpositionCours", DeclOption("VerificateurSuperpositionCours"),
          [](auto& AOptions) -> auto& { return AOptions.VerificateurSuperpositionCours; }),
      Option<TypeOptionsMorvex>(
          "exportxmlversent.aveccommentairedomaine",
          DeclOption("exportxmlversent.aveccommentairedomaine"),
          [](auto& AOptions) -> auto& { return AOptions.exportxmlversent.aveccommentairedomaine; }),
      Option<TypeOptionsMorvex>(
          "imanuelsnathan.exporterfluxdansfichiers",
          DeclOption("imanuelsnathan.exporterfluxdansfichiers"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.exporterfluxdansfichiers; }),
      Option<TypeOptionsMorvex>(
          "imanuelsnathan.dossierexport", DeclOption("imanuelsnathan.dossierexport"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.dossierexport; }),
      Option<TypeOptionsMorvex>(
          "imanuelsnathan.utiliserurldetest", DeclOption("imanuelsnathan.utiliserurldetest"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.utiliserurldetest; }),
      Option<TypeOptionsMorvex>(
          "imanuelsnathan.urltest", DeclOption("imanuelsnathan.urltest"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.urltest; }),
      Option<TypeOptionsMorvex>(
          "imanuelsnathan.urlNathanDEV", DeclOption("imanuelsnathan.urlNathanDEV"),
          [](auto& AOptions) -> auto& { return AOptions.imanuelsnathan.urlNathanDEV; }),
      Option<TypeOptionsMorvex>(
          "GestionSemaines.ModeVerrou", DeclOption("GestionSemaines.ModeVerrou"),
          [](auto& AOptions) -> auto& { return AOptions.GestionSemaines.ModeVerrou; }),
      Option<TypeOptionsMorvex>(
          "GestionSemaines.EmpecherElevesEnCommunCoursFreres",
          DeclOption("GestionSemaines.EmpecherElevesEnCommunCoursFreres"),
          [](auto& AOptions) -> auto& {
            return AOptions.GestionSemaines.EmpecherElevesEnCommunCoursFreres;
          }),
      Option<TypeOptionsMorvex>(
          "evaluateur.activer_surdiagnostics", DeclOption("evaluateur.activer_surdiagnostics"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.activer_surdiagnostics; }),
      Option<TypeOptionsMorvex>(
          "evaluateur.tracer_lundi_neweval", DeclOption("evaluateur.tracer_lundi_neweval"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.tracer_lundi_neweval; }),
      Option<TypeOptionsMorvex>(
          "evaluateur.forcer_mode_automatique", DeclOption("evaluateur.forcer_mode_automatique"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.forcer_mode_automatique; }),
      Option<TypeOptionsMorvex>(
          "evaluateur.optimiser_cousins_peres_homogenes",
          DeclOption("evaluateur.optimiser_cousins_peres_homogenes"), [](auto& AOptions) -> auto& {
            // The evaluateur group mixes three kinds of value: bools such as this one, an int32_t
            // limit and a cache mode. This one starts true while the three bools listed before it
            // start false, so it takes an explicit setting to turn it off.
            return AOptions.evaluateur.optimiser_cousins_peres_homogenes;
          }),
      Option<TypeOptionsMorvex>(
          "evaluateur.max_agencements_pere_désancres",
          DeclOption("evaluateur.max_agencements_pere_désancres"), [](auto& AOptions) -> auto& {
            // The option name is spelt with an accent, désancres, and the member without one,
            // desancres. The two are independent: the string is the name given to the shared
            // option code, while the member is seen only by the compiler. Aligning the string with
            // the member would therefore rename the option, and a setting that uses the accented
            // name would no longer be the same text. The bytes of the é also depend on the
            // encoding in which this source is compiled.
            return AOptions.evaluateur.max_agencements_pere_desancres;
          }),
      Option<TypeOptionsMorvex>(
          "evaluateur.avec_cache_parties_liees", DeclOption("evaluateur.avec_cache_parties_liees"),
          [](auto& AOptions) -> auto& { return AOptions.evaluateur.avec_cache_parties_liees; }),
      Option<TypeOptionsMorvex>(
          "LiensPossiblesDansCoursEtGroupe", DeclOption("LiensPossiblesDansCoursEtGroupe"),
          [](auto& AOptions) -> auto& { return AOptions.LiensPossiblesDansCoursEtGroupe; }),
      Option<TypeOptionsMorvex>(
          "AvecServiceConversionBase", DeclOption("AvecServiceConversionBase"),
          [](auto& AOptions) -> auto& { return AOptions.AvecServiceConversionBase; }),
      Option<TypeOptionsMorvex>(
          "tevo.guiplus", DeclOption("tevo.guiplus"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.guiplus; }),
      Option<TypeOptionsMorvex>(
          "tevo.trace", DeclOption("tevo.trace"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.trace; }),
      Option<TypeOptionsMorvex>(
          "tevo.tmp", DeclOption("tevo.tmp"),
          [](auto& AOptions) -> auto& { return AOptions.tevo.tmp; }),
      Option<TypeOptionsMorvex>(
          "date_effet.AvecOubli", DeclOption("date_effet.AvecOubli"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AvecOubli; }),
      Option<TypeOptionsMorvex>(
          "date_effet.AfficherBarreDateAction", DeclOption("date_effet.AfficherBarreDateAction"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AfficherBarreDateAction; }),
      Option<TypeOptionsMorvex>(
          "date_effet.AfficherBarreDateAff", DeclOption("date_effet.AfficherBarreDateAff"),
          [](auto& AOptions) -> auto& { return AOptions.date_effet.AfficherBarreDateAff; }),
      Option<TypeOptionsMorvex>(
          "remplacement_service_prev", DeclOption("remplacement_service_prev"),
          [](auto& AOptions) -> auto& { return AOptions.remplacement_service_prev; }),
      Option<TypeOptionsMorvex>(
          "CoursComplexes.SimulerGenererGroupesDesOuvertureFiche",
          DeclOption("CoursComplexes.SimulerGenererGroupesDesOuvertureFiche"),
          [](auto& AOptions) -> auto& {
            // The prefix CoursComplexes. is written into the string itself; nothing in this list
            // derives it from the nesting.
            return AOptions.CoursComplexes.SimulerGenererGroupesDesOuvertureFiche;
          }),
      Option<TypeOptionsMorvex>(
          "CoursComplexes.LimiteNbPartiesCompletantPartition",
          DeclOption("CoursComplexes.LimiteNbPartiesCompletantPartition"),
          [](auto& AOptions) -> auto& {
            // An int32_t, 2 by default, among bools. The accessor returns it in its own type, so 2
            // stays 2 and is not reduced to true, as it would be if the accessors shared a bool
            // return type.
            return AOptions.CoursComplexes.LimiteNbPartiesCompletantPartition;
          }),
      Option<TypeOptionsMorvex>(
          "CoursComplexes.RestreindreModeStdPermutable",
          DeclOption("CoursComplexes.RestreindreModeStdPermutable"), [](auto& AOptions) -> auto& {
            return AOptions.CoursComplexes.RestreindreModeStdPermutable;
          }),
      Option<TypeOptionsMorvex>(
          "CoursComplexes.AdapterUtilisationMatieresGeneriques",
          DeclOption("CoursComplexes.AdapterUtilisationMatieresGeneriques"),
          [](auto& AOptions) -> auto& {
            // The three bools of CoursComplexes, this one included, start true: a configuration
            // that names none of them leaves them on.
            return AOptions.CoursComplexes.AdapterUtilisationMatieresGeneriques;
          }),
      Option<TypeOptionsMorvex>(
          "NotifDebugImportAffichee", DeclOption("NotifDebugImportAffichee"),
          [](auto& AOptions) -> auto& { return AOptions.NotifDebugImportAffichee; }),
      Option<TypeOptionsMorvex>(
          "EnregistreTempsImports", DeclOption("EnregistreTempsImports"),
          [](auto& AOptions) -> auto& { return AOptions.EnregistreTempsImports; }),
      Option<TypeOptionsMorvex>(
          "ConversionGrilleBaseSource", DeclOption("ConversionGrilleBaseSource"),
          [](auto& AOptions) -> auto& { return AOptions.ConversionGrilleBaseSource; }),
      Option<TypeOptionsMorvex>(
          "RuzSynchro.URL", DeclOption("RuzSynchro.URL"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.URL; }),
      Option<TypeOptionsMorvex>(
          "RuzSynchro.CheminSupp", DeclOption("RuzSynchro.CheminSupp"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminSupp; }),
      Option<TypeOptionsMorvex>(
          "RuzSynchro.CheminExport", DeclOption("RuzSynchro.CheminExport"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminExport; }),
      Option<TypeOptionsMorvex>(
          "RuzSynchro.CheminImport", DeclOption("RuzSynchro.CheminImport"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminImport; }),
      Option<TypeOptionsMorvex>(
          "RuzSynchro.CheminTache", DeclOption("RuzSynchro.CheminTache"),
          [](auto& AOptions) -> auto& { return AOptions.RuzSynchro.CheminTache; }),
      Option<TypeOptionsMorvex>(
          "InhiberChiffrementQCM", DeclOption("InhiberChiffrementQCM"),
          [](auto& AOptions) -> auto& { return AOptions.InhiberChiffrementQCM; }),
      Option<TypeOptionsMorvex>(
          "TraceRattachementsCDTsAuto", DeclOption("TraceRattachementsCDTsAuto"),
          [](auto& AOptions) -> auto& { return AOptions.TraceRattachementsCDTsAuto; }),
      Option<TypeOptionsMorvex>(
          "ForcerImportAUTOZAV", DeclOption("ForcerImportAUTOZAV"),
          [](auto& AOptions) -> auto& { return AOptions.ForcerImportAUTOZAV; }),
      Option<TypeOptionsMorvex>(
          "UtiliseTFileLogger", DeclOption("UtiliseTFileLogger"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliseTFileLogger; }),
      Option<TypeOptionsMorvex>(
          "LatenceImportAutomatique", DeclOption("LatenceImportAutomatique"),
          [](auto& AOptions) -> auto& { return AOptions.LatenceImportAutomatique; }),
      Option<TypeOptionsMorvex>(
          "UtiliseFonctionVorimaneDomaineLien", DeclOption("UtiliseFonctionVorimaneDomaineLien"),
          [](auto& AOptions) -> auto& { return AOptions.UtiliseFonctionVorimaneDomaineLien; }),
      Option<TypeOptionsMorvex>(
          "NouvelleSuppressionRessource", DeclOption("NouvelleSuppressionRessource"),
          [](auto& AOptions) -> auto& { return AOptions.NouvelleSuppressionRessource; }),
  };
}

// A function-local static is built on the first call, so code that runs while other globals are
// still being initialised gets a fully built object, std::string members included. A global
// variable in this place would give no such guarantee across source files.
TypeOptionsMorvex& OptionsMorvex() {
  // The member initialisers give the starting values, for example LatenceImportAutomatique at 200.
  // C++ builds the object once even when several threads make the first call together; later
  // access to the fields takes no lock here.
  static TypeOptionsMorvex options;
  // A caller that writes auto options = OptionsMorvex() gets a private copy and misses later
  // changes, while auto& follows them.
  return options;
}

// The two arguments have different roles. The first is the shared object, and calling
// OptionsMorvex() here also makes sure that it exists before the base receives it. The second is a
// temporary with the initial values, destroyed once the constructor call is complete, so only a
// copy of it can be kept.
TOptionsWrapperMorvex::TOptionsWrapperMorvex()
    : TOptionsWrapperRTTI(OptionsMorvex(), TypeOptionsMorvex{}) {}

}  // namespace calvane
