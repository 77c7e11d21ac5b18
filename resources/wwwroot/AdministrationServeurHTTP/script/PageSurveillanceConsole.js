// The server's supervision: what its supervision service reports, one line per element, and
// the entries of the spaces waiting for the data server.
function PageSurveillanceConsole() {
  var libelles = {
    VERSION: "Version", TAILLEPROCESSUS: "Mémoire du processus (octets)", CONNECTEAUSERVEUR: "Connecté au serveur CALVANE",
    BASECHARGEE: "Base chargée", MODEEXCLUSIF: "Mode exclusif", NOMBRESAISIEENATTENTE: "Saisies en attente",
    NOMBREOBJETSGDI: "Objets graphiques", SITEPUBLIE: "Site publié", NOMBRECLIENTLEGERCONNECTES: "Utilisateurs connectés",
    CLIENTCAS: "Client CAS", EXCEPTION: "Erreur"
  };
  return {
    nom: "surveillance",
    titre: G.texte("console.ongletSurveillance", "Surveillance"),
    afficher: function (aConteneur, aConsole) {
      return aConsole.appeler("SurveillanceServeurHttp", "GetInformations").then(function (aTexte) {
        var racine = new DOMParser().parseFromString(aTexte, "text/xml").documentElement;
        var lignes = EnfantsElements(racine).map(function (aElement) {
          return G.element("tr", { "data-nom": aElement.localName }, [
            G.element("th", { texte: G.texte("console.surveillance." + aElement.localName, libelles[aElement.localName] || aElement.localName) }),
            G.element("td", { texte: aElement.textContent })
          ]);
        });
        aConteneur.appendChild(G.element("table", { id: "id_surveillance", class: "Surveillance" }, lignes));
        return aConsole.appeler("EtatServeurHttp", "GetNbrSaisiesEnAttente");
      }).then(function (aNombre) {
        aConteneur.appendChild(G.element("div", { id: "id_saisies_en_attente",
          texte: G.texte("console.saisiesEnAttente", "Saisies des espaces en attente d'envoi : ") + aNombre }));
      });
    }
  };
}
