#pragma once

#include <cstdint>
#include <string>

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// Developer and test switches shared by the server products.
struct TypeOptionsCommunProduits {
  struct TypeUrlTest {
    bool urltestactive = false;
    std::string urltest;
  };
  struct TypeUrl {
    bool urlactive = false;
    std::string url;
  };

  bool debug = false;
  bool autoriserlancementserveursansservicent = false;
  bool autoriser_mdpSPR_vide = false;
  struct {
    bool compactagebase = false;
    int32_t niveauarchivagebase = 1;
    int32_t niveausauvegardebase = 1;
  } tracetacheauto;
  bool autoriser_motdepasseadminvide = false;
  TypeUrlTest demandeexportsts;
  TypeUrlTest demandeexportent;
  bool ActiverMajAutomatiqueParDefaut = false;
  TypeUrlTest infosdynserviceweb;
  TypeUrl EspaceClientTest;
  TypeUrl RapportErreurTest;
  struct {
    bool Envoyer = true;
    bool TracerEnvoi = false;
    bool TracerReponse = false;
    bool ModeTest = false;
    std::string NomServeurTest;
    int32_t PortServeurTest = 0;
    int32_t VersionGestionnaireSMS = 30;
  } SMS;
  // On by default: the internal menu shows only where the machine key allows it.
  bool VerifRegistreMenuQuelm = true;
  struct {
    int32_t Seuil = 0;
    int32_t NbNotifications = 0;
  } NotifiantReseau;
  struct {
    bool TracesThreadEcoute = false;
    bool SddlListeReservationsUrl = false;
  } serveurhttp;
  struct {
    bool changementinterdit = false;
    bool enminutes = false;
  } sauvegardeserveur;
  bool ActiverMaileva = false;
  bool TestLancementADistance = false;
  bool DebugLancementADistance = false;
  std::string UrlExportAutoHebergement;
  // A release candidate: features not yet released stay hidden.
  bool CandidateRelease = false;
};

template <>
struct DeclarationOptions<TypeOptionsCommunProduits> {
  static constexpr DeclNomOptions NomOptions{"Options CommunProduits"};
  static std::vector<TDeclarationOption<TypeOptionsCommunProduits>> Options();
};

// The process-wide record (main thread).
TypeOptionsCommunProduits& OptionsCommunProduits();

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
 public:
  // Bound to the process's record and its built-in values.
  TOptionsWrapperCommunProduits();
  // Bound to another record (tests, tools).
  TOptionsWrapperCommunProduits(TypeOptionsCommunProduits& AGlobale,
                                const TypeOptionsCommunProduits& ADefauts)
      : TOptionsWrapperRTTI(AGlobale, ADefauts) {}
  std::string NomClasse() const override { return "TOptionsWrapperCommunProduits"; }
};

// The administration program's own switches.
struct TypeOptionsAdminServeur {
  bool debug = false;
  bool ForcerVisibiliteBarre = false;
};

template <>
struct DeclarationOptions<TypeOptionsAdminServeur> {
  static constexpr DeclNomOptions NomOptions{"Options Admin Serveur"};
  static std::vector<TDeclarationOption<TypeOptionsAdminServeur>> Options();
};

class TOptionsWrapperAdminServeur : public TOptionsWrapperRTTI<TypeOptionsAdminServeur> {
 public:
  TOptionsWrapperAdminServeur(TypeOptionsAdminServeur& AGlobale,
                              const TypeOptionsAdminServeur& ADefauts)
      : TOptionsWrapperRTTI(AGlobale, ADefauts) {}
  std::string NomClasse() const override { return "TOptionsWrapperAdminServeur"; }
};

}  // namespace calvane
