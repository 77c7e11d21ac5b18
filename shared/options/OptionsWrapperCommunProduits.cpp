#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

#define CALVANE_OPTION(Chemin, Champ, Description) \
  Option<TypeOptionsCommunProduits>(               \
      Chemin, DeclOption(Description), [](auto& r) -> auto& { return r.Champ; })

std::vector<TDeclarationOption<TypeOptionsCommunProduits>>
DeclarationOptions<TypeOptionsCommunProduits>::Options() {
  return {
      CALVANE_OPTION("debug", debug, "active le mode de debug"),
      CALVANE_OPTION("autoriserlancementserveursansservicent",
                     autoriserlancementserveursansservicent,
                     "autoriser lancement serveur sans interface graphique hors service windows"),
      CALVANE_OPTION("autoriser_mdpSPR_vide", autoriser_mdpSPR_vide,
                     "autorise un mot de passe vide pour SPR"),
      CALVANE_OPTION("tracetacheauto.compactagebase", tracetacheauto.compactagebase,
                     "active les traces de la tache de compactage"),
      CALVANE_OPTION("tracetacheauto.niveauarchivagebase", tracetacheauto.niveauarchivagebase,
                     "Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé"),
      CALVANE_OPTION("tracetacheauto.niveausauvegardebase", tracetacheauto.niveausauvegardebase,
                     "Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé"),
      CALVANE_OPTION("autoriser_motdepasseadminvide", autoriser_motdepasseadminvide,
                     "supprime le contrôle sur la taille du mot de passe administrateur"),
      CALVANE_OPTION("demandeexportsts.urltestactive", demandeexportsts.urltestactive,
                     "activation url de test de demande d'export ZAV vers STS"),
      CALVANE_OPTION("demandeexportsts.urltest", demandeexportsts.urltest,
                     "url de test de demande d'export ZAV vers STS"),
      CALVANE_OPTION("demandeexportent.urltestactive", demandeexportent.urltestactive,
                     "activation url de test de demande d'export ZAV vers les ENT"),
      CALVANE_OPTION("demandeexportent.urltest", demandeexportent.urltest,
                     "url de test de demande d'export ZAV vers les ENT"),
      CALVANE_OPTION("ActiverMajAutomatiqueParDefaut", ActiverMajAutomatiqueParDefaut,
                     "Détermine si par défaut la mise à jour automatique est activée"),
      CALVANE_OPTION("infosdynserviceweb.urltestactive", infosdynserviceweb.urltestactive,
                     "activation url de test du service web des infos dynamiques"),
      CALVANE_OPTION("infosdynserviceweb.urltest", infosdynserviceweb.urltest,
                     "url de test du service web des infos dynamiques"),
      CALVANE_OPTION("EspaceClientTest.urlactive", EspaceClientTest.urlactive,
                     "activation url de test de l'espace client"),
      CALVANE_OPTION("EspaceClientTest.url", EspaceClientTest.url,
                     "url de test de l'espace client"),
      CALVANE_OPTION("RapportErreurTest.urlactive", RapportErreurTest.urlactive,
                     "activation url de test du rapport d'erreur"),
      CALVANE_OPTION("RapportErreurTest.url", RapportErreurTest.url,
                     "url de test du rapport d'erreur"),
      CALVANE_OPTION("SMS.Envoyer", SMS.Envoyer, "Désactiver cette option pour tests"),
      CALVANE_OPTION("SMS.TracerEnvoi", SMS.TracerEnvoi, "Tracer la requête émise"),
      CALVANE_OPTION("SMS.TracerReponse", SMS.TracerReponse, "Tracer la réponse"),
      CALVANE_OPTION("SMS.ModeTest", SMS.ModeTest, "Utiliser le serveur sms de test"),
      CALVANE_OPTION("SMS.NomServeurTest", SMS.NomServeurTest, "Nom du Serveur SMS de test"),
      CALVANE_OPTION("SMS.PortServeurTest", SMS.PortServeurTest, "Port du Serveur SMS de test"),
      CALVANE_OPTION("SMS.VersionGestionnaireSMS", SMS.VersionGestionnaireSMS,
                     "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"),
      CALVANE_OPTION("VerifRegistreMenuQuelm", VerifRegistreMenuQuelm,
                     "Vérifier dans le registre que le menu interne peut être affiché"),
      CALVANE_OPTION("NotifiantReseau.Seuil", NotifiantReseau.Seuil,
                     "Seuil de déclenchement d'envoi des notifications"),
      CALVANE_OPTION("NotifiantReseau.NbNotifications", NotifiantReseau.NbNotifications,
                     "Nombre de notifications simultanné"),
      CALVANE_OPTION("serveurhttp.TracesThreadEcoute", serveurhttp.TracesThreadEcoute, ""),
      CALVANE_OPTION("serveurhttp.SddlListeReservationsUrl", serveurhttp.SddlListeReservationsUrl,
                     "Affiche le contenu SDDL dans la liste des réservations d'URL"),
      CALVANE_OPTION(
          "sauvegardeserveur.changementinterdit", sauvegardeserveur.changementinterdit,
          "Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus"),
      CALVANE_OPTION("sauvegardeserveur.enminutes", sauvegardeserveur.enminutes,
                     "fréquence sauvegarde en minutes"),
      CALVANE_OPTION("ActiverMaileva", ActiverMaileva, "Active ou non les fonctionnalités Maileva"),
      CALVANE_OPTION("TestLancementADistance", TestLancementADistance,
                     "Test du lancement à distance (pour simuler un lancement à distance)"),
      CALVANE_OPTION("DebugLancementADistance", DebugLancementADistance,
                     "Debug du lancement à distance (pour afficher une pause avant le lancement "
                     "de la copie locale)"),
      CALVANE_OPTION("UrlExportAutoHebergement", UrlExportAutoHebergement,
                     "Url de test d'esport automatique vers CALVANE hébergé (vide pour utiliser "
                     "celle de prod)"),
      CALVANE_OPTION("CandidateRelease", CandidateRelease,
                     "Version candidate : masque les fonctionnalités non encore publiées"),
  };
}

TypeOptionsCommunProduits& OptionsCommunProduits() {
  static TypeOptionsCommunProduits options;
  return options;
}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI(OptionsCommunProduits(), TypeOptionsCommunProduits{}) {}

std::vector<TDeclarationOption<TypeOptionsAdminServeur>>
DeclarationOptions<TypeOptionsAdminServeur>::Options() {
  using A = TypeOptionsAdminServeur;
  return {
      Option<A>(
          "debug", DeclOption("active le mode de debug"), [](auto& r) -> auto& { return r.debug; }),
      Option<A>(
          "ForcerVisibiliteBarre", DeclOption("Force la visibilité de la barre de contrôle"),
          [](auto& r) -> auto& { return r.ForcerVisibiliteBarre; }),
  };
}

#undef CALVANE_OPTION

}  // namespace calvane
