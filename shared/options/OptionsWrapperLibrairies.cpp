#include "shared/options/OptionsWrapperLibrairies.h"

namespace calvane {

#define CALVANE_OPTION(Champ, Description) \
  Option<TypeOptionsLibrairies>(           \
      #Champ, DeclOption(Description), [](auto& r) -> auto& { return r.Champ; })

std::vector<TDeclarationOption<TypeOptionsLibrairies>>
DeclarationOptions<TypeOptionsLibrairies>::Options() {
  return {
      CALVANE_OPTION(debug, "active le mode de debug (accès aux menus + infos détaillées)"),
      CALVANE_OPTION(trace.actif, "activation des traces"),
      CALVANE_OPTION(xi.debugxi, "debug des xi"),
      CALVANE_OPTION(xi.decalagenumeros,
                     "décalage numéros articles des xi (désactivez pour cacher les bugs)"),
      CALVANE_OPTION(xi.verifximodifie, "vérification de non validation"),
      CALVANE_OPTION(xi.verifindexes, "vérification des indexes"),
      CALVANE_OPTION(xi.IgnoreCheckCurrent, "ignore interdiction usage article \"courant\""),
      CALVANE_OPTION(assertions.asm_int_3, "Point d'arrêt automatique sur assertion fausse"),
      CALVANE_OPTION(netbase.affichageTrace, "Affichage du compte rendu de la lecture et écriture"),
      CALVANE_OPTION(netbase.verificationpostlecture, "Déclenche une vérification postlecture"),
      CALVANE_OPTION(netbase.boitechecktransactionclient,
                     "Boite si création transaction pas en simulation côté client"),
      CALVANE_OPTION(netbase.NouvelleBaseCommeExemple,
                     "Nouvelle base considérée comme base exemple"),
      CALVANE_OPTION(database.coutVerificateurs,
                     "Trace la durée des vérificateurs les plus coûteux"),
      CALVANE_OPTION(resultatbase.tracer, "Trace chaque résultat levé"),
      CALVANE_OPTION(resultatbase.tracerpileappel,
                     "Trace la pile d'appels après chaque résultat levé"),
      CALVANE_OPTION(resultatbase.profondeurpileappels,
                     "Profondeur pile d'appels (-1 pour tracer la pile complète)"),
      CALVANE_OPTION(serveurhttp.TracesThreadEcoute,
                     "Active les traces du thread d'écoute du TServeurHttp"),
      CALVANE_OPTION(serveurhttp.ActiverKeepAlive, "Activer le keep-alive"),
      CALVANE_OPTION(reseau.TaillePaquetsFlux,
                     "Taille des \"paquets\" lors de l'envoi de flux (en Ko)"),
      CALVANE_OPTION(reseau.TraceChargementBase, "Trace des temps de transfert de flux"),
      CALVANE_OPTION(reseau.TraceEvenementsCommunication, "Trace des évènements reseau"),
      CALVANE_OPTION(GestionTransfertFlux.CalculEmpreinteFluxComplet,
                     "Calcule une empreinte du flux complet côté serveur"),
      CALVANE_OPTION(GestionTransfertFlux.TraceCalculFluxMinimal,
                     "Activation trace de la fabrication du flux minimum"),
      CALVANE_OPTION(GuiQuelm.DelaiEditabiliteDoubleClicMultilignes,
                     "Pour que l'édition de cellule fonctionne avec élément multilignes"),
  };
}

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TOptionsWrapperRTTI(OptionsLibrairies(), TypeOptionsLibrairies{}) {}

#undef CALVANE_OPTION

}  // namespace calvane
