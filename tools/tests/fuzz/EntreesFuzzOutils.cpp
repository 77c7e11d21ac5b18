#include "tools/tests/fuzz/EntreesFuzzOutils.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ActualitesDemoEssai.h"
#include "tools/serveurdonnees/AppelDemoEssai.h"
#include "tools/serveurdonnees/AppreciationFinDeStageDemoEssai.h"
#include "tools/serveurdonnees/AppreciationsBrevetDemoEssai.h"
#include "tools/serveurdonnees/AppreciationsDemoEssai.h"
#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"
#include "tools/serveurdonnees/CompetencesDemoEssai.h"
#include "tools/serveurdonnees/CoursDemoEssai.h"
#include "tools/serveurdonnees/CreneauxLibresDemoEssai.h"
#include "tools/serveurdonnees/DemandesOrientationDemoEssai.h"
#include "tools/serveurdonnees/DossiersDemoEssai.h"
#include "tools/serveurdonnees/ElevesGAEVDemoEssai.h"
#include "tools/serveurdonnees/EvaluationsDemoEssai.h"
#include "tools/serveurdonnees/FluxServeurDonneesEssai.h"
#include "tools/serveurdonnees/IdentifiantDemoEssai.h"
#include "tools/serveurdonnees/InformationsDemoEssai.h"
#include "tools/serveurdonnees/InfosEntrepriseDemoEssai.h"
#include "tools/serveurdonnees/InfosMedicalesDemoEssai.h"
#include "tools/serveurdonnees/ListesServicesEssai.h"
#include "tools/serveurdonnees/LivretScolaireDemoEssai.h"
#include "tools/serveurdonnees/MotDePasseDemoEssai.h"
#include "tools/serveurdonnees/MotifsParentsDemoEssai.h"
#include "tools/serveurdonnees/NotesDemoEssai.h"
#include "tools/serveurdonnees/ProgressionsDemoEssai.h"
#include "tools/serveurdonnees/QCMDemoEssai.h"
#include "tools/serveurdonnees/QCMReponsesDemoEssai.h"
#include "tools/serveurdonnees/RattachementCDTDemoEssai.h"
#include "tools/serveurdonnees/RencontreDesiderataDemoEssai.h"
#include "tools/serveurdonnees/RencontreIndisponibilitesDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane::fuzz {

namespace {

// A web entry's JSON carried out on the base. The stand-in reports any exception as the entry's
// failure, so one is an answer; anything else is a fault. Whatever the entry answers (its
// commands, or its refusal's reasons) is the stand-in's to send.
template <auto Appliquer>
void Saisie(std::span<const uint8_t> AOctets) {
  essai::ImageBaseDemoPreparee();
  const std::optional<boost::json::object> racine = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!racine) return;
  try {
    Appliquer(*racine);
  } catch (const std::exception&) {
  }
}

// A pupil's quiz answer on the system's clock.
TResultatSaisieDemo QCMReponsesSelonSysteme(const boost::json::object& ARacine) {
  return AppliquerQCMReponsesDemo(ARacine);
}

// A homework-book entry with the files it carries: two files of the entry, one of them empty,
// that its documents may name or not.
void SaisieCahierDeTextesDocuments(std::span<const uint8_t> AOctets) {
  essai::ImageBaseDemoPreparee();
  const std::optional<boost::json::object> racine = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!racine) return;
  try {
    AppliquerCahierDeTextesDocumentsDemo(*racine, {{"f1", "%PDF-1.4"}, {"f2", ""}});
  } catch (const std::exception&) {
  }
}

// A call's request block, read as the stand-in reads every call it serves: the lists' calls, the
// web entry's genre, JSON and answer, and a password entry.
void Requete(std::span<const uint8_t> AOctets) {
  essai::ImageBaseDemoPreparee();
  const std::vector<uint8_t> requete(AOctets.begin(), AOctets.end());
  try {
    RepondreListesServicesEssai(requete);
    if (const std::optional<TSaisieEssai> saisie = LireSaisieEssai(requete)) {
      ParametresReponseSaisieEssai(*saisie, R"({"Reponse":{}})");
      if (saisie->Genre && saisie->Racine) AppliquerMotDePasseDemo(*saisie->Racine, *saisie->Genre);
    }
  } catch (const std::exception&) {
  }
}

// The fingerprints of a client's cache, against the demonstration base's image; the stand-in
// answers a failing transfer order with its error.
void Empreintes(std::span<const uint8_t> AOctets) {
  const std::vector<uint8_t>& image = essai::ImageBaseDemoPreparee();
  try {
    TFluxServeurDonneesEssai::FluxMinimal(image,
                                          std::vector<uint8_t>(AOctets.begin(), AOctets.end()));
  } catch (const std::exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"tools_requetes", &Requete},
    {"tools_empreintes_cache", &Empreintes},
    {"tools_saisie_appel", &Saisie<&AppliquerAppelDemo>},
    {"tools_saisie_cahier_de_textes", &Saisie<&AppliquerCahierDeTextesDemo>},
    {"tools_saisie_cahier_de_textes_documents", &SaisieCahierDeTextesDocuments},
    {"tools_saisie_progressions", &Saisie<&AppliquerProgressionsDemo>},
    {"tools_saisie_rattachement_cdt", &Saisie<&AppliquerRattachementCDTDemo>},
    {"tools_saisie_notes", &Saisie<&AppliquerNotesDemo>},
    {"tools_saisie_appreciations", &Saisie<&AppliquerAppreciationsDemo>},
    {"tools_saisie_informations", &Saisie<&AppliquerInformationsDemo>},
    {"tools_saisie_infos_medicales", &Saisie<&AppliquerInfosMedicalesDemo>},
    {"tools_saisie_appreciations_releve", &Saisie<&AppliquerAppreciationsReleveDemo>},
    {"tools_saisie_appreciations_generales", &Saisie<&AppliquerAppreciationsGeneralesDemo>},
    {"tools_saisie_dossiers", &Saisie<&AppliquerDossiersDemo>},
    {"tools_saisie_evaluations", &Saisie<&AppliquerEvaluationsDemo>},
    {"tools_saisie_competences", &Saisie<&AppliquerCompetencesDemo>},
    {"tools_saisie_actualites", &Saisie<&AppliquerActualiteDemo>},
    {"tools_saisie_qcm_reponses", &Saisie<&QCMReponsesSelonSysteme>},
    {"tools_saisie_orientations", &Saisie<&AppliquerDemandesOrientationDemo>},
    {"tools_saisie_vie_scolaire", &Saisie<&AppliquerMotifParentDemo>},
    {"tools_saisie_rencontre_indisponibilites", &Saisie<&AppliquerRencontreIndisponibilitesDemo>},
    {"tools_saisie_rencontre_desiderata", &Saisie<&AppliquerRencontreDesiderataDemo>},
    {"tools_saisie_livret_scolaire", &Saisie<&AppliquerLivretScolaireDemo>},
    {"tools_saisie_fiche_brevet", &Saisie<&AppliquerFicheBrevetDemo>},
    {"tools_saisie_appreciations_brevet", &Saisie<&AppliquerAppreciationsBrevetDemo>},
    {"tools_saisie_qcm", &Saisie<&AppliquerQCMDemo>},
    {"tools_saisie_identifiant", &Saisie<&AppliquerIdentifiantDemo>},
    {"tools_saisie_appreciation_fin_de_stage", &Saisie<&AppliquerAppreciationFinDeStageDemo>},
    {"tools_saisie_entreprise", &Saisie<&AppliquerInfosEntrepriseDemo>},
    {"tools_saisie_cours", &Saisie<&AppliquerCoursDemo>},
    {"tools_saisie_eleves_gaev", &Saisie<&AppliquerElevesGAEVDemo>},
    {"tools_saisie_creneaux_libres", &Saisie<&AppliquerCreneauxLibresDemo>},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzOutils() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzOutils(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
