/*
 * Defines the switches of the shared school code as one plain struct whose member initialisers are
 * the defaults, then declares how the shared wrapper code learns about them. The nested unnamed
 * structs group switches and give their options dotted names. The live object comes from
 * OptionsMorvex(), and TOptionsWrapperMorvex presents it as an option group.
 */
#pragma once

#include <cstdint>
#include <string>

#include "schooldata/base/OptionsRequetesMrv.h"
#include "schooldata/eleves/ModeCachePartiesLiees.h"
#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Switches of the shared school code.
struct TypeOptionsMorvex {
  bool debug = false;
  bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  struct {
    bool ImportSiecle = true;
    bool ImportSTSNouvelleBase = true;
    bool ImportSTSBaseSupplementaire = true;
    bool ImportSTSCorrespondance = true;
    bool ImportSTSMaj = true;
    bool ExportSiecleCommun = false;
    bool ExportSTSCommun = false;
  } STSSconetCommun;
  bool PasDAbsencesSurSemainesFeriees = false;
  // Has its own type rather than bool, so code has to compare it with the constants of that type.
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
  struct {
    bool aveccommentairedomaine = false;
  } exportxmlversent;
  struct {
    bool exporterfluxdansfichiers = false;
    std::string dossierexport = "c:\\temp\\";
    bool utiliserurldetest = false;
    std::string urltest = "http://localhost/imanuels";
    std::string urlNathanDEV = {};
  } imanuelsnathan;
  struct {
    int32_t ModeVerrou = 0;
    bool EmpecherElevesEnCommunCoursFreres = true;
  } GestionSemaines;
  struct {
    bool activer_surdiagnostics = false;
    bool tracer_lundi_neweval = false;
    bool forcer_mode_automatique = false;
    bool optimiser_cousins_peres_homogenes = true;
    // The matching option name has an accent, désancres; the member name does not.
    int32_t max_agencements_pere_desancres = 240;
    // Despite the avec in its name this is a cache mode, not an on/off flag.
    TypeModeCachePartiesLiees avec_cache_parties_liees = {cCacheEnsemble};
  } evaluateur;
  bool LiensPossiblesDansCoursEtGroupe = true;
  bool AvecServiceConversionBase = true;
  struct {
    bool guiplus = false;
    bool trace = false;
    bool tmp = false;
  } tevo;
  struct {
    bool AvecOubli = true;
    bool AfficherBarreDateAction = false;
    bool AfficherBarreDateAff = false;
  } date_effet;
  bool remplacement_service_prev = false;
  struct {
    bool SimulerGenererGroupesDesOuvertureFiche = true;
    int32_t LimiteNbPartiesCompletantPartition = 2;
    bool RestreindreModeStdPermutable = true;
    bool AdapterUtilisationMatieresGeneriques = true;
  } CoursComplexes;
  bool NotifDebugImportAffichee = false;
  bool EnregistreTempsImports = false;
  bool ConversionGrilleBaseSource = false;
  struct {
    // A pattern with one %s marker and not a complete address; a replacement without the marker
    // leaves nothing to substitute.
    std::string URL = "https://%s.localhost";
    std::string CheminSupp = "/netsync/api/flux";
    std::string CheminExport = "/envoi/async";
    std::string CheminImport = "/recup/async";
    // Ends with a slash, unlike the other paths of the group.
    std::string CheminTache = "/tache/";
  } RuzSynchro;
  bool InhiberChiffrementQCM = false;
  bool TraceRattachementsCDTsAuto = false;
  bool ForcerImportAUTOZAV = false;
  bool UtiliseTFileLogger = true;
  int32_t LatenceImportAutomatique = 200;
  bool UtiliseFonctionVorimaneDomaineLien = false;
  bool NouvelleSuppressionRessource = true;
};

// Declared before the wrapper class because a specialisation must be seen before its first use.
template <>
struct DeclarationOptions<TypeOptionsMorvex> {
  static constexpr DeclNomOptions NomOptions{"Options MORVEX"};
  static std::vector<TDeclarationOption<TypeOptionsMorvex>> Options();
};

TypeOptionsMorvex& OptionsMorvex();

class TOptionsWrapperMorvex : public TOptionsWrapperRTTI<TypeOptionsMorvex> {
 public:
  TOptionsWrapperMorvex();
  std::string NomClasse() const override { return "TOptionsWrapperMorvex"; }
};

}  // namespace calvane
