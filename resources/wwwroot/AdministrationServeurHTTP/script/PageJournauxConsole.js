// The console's journals, through its journal page (log.html): the list with each journal's
// state, switching one on or off, its files, and a file's lines. The page answers only on the
// server's own machine: elsewhere its refusal is shown.
function PageJournauxConsole() {
  var libelle = function (aNom, aDefaut) { return G.texte("console.journaux." + aNom, aDefaut); };
  var lire = function (aConsole, aRequete) {
    return aConsole.dialogue.envoyer("log.html" + aRequete, null).then(function (aReponse) {
      if (aReponse.statut !== 200) throw new TErreurSoap(libelle("refus", "Le journal n'est pas accessible") + " (HTTP " + aReponse.statut + ")");
      return aReponse.texte;
    }).catch(function (aErreur) {
      aConsole.message(aErreur.message, true);
      throw aErreur;
    });
  };
  // The links of a page of log.html, with their query's parameters.
  var liens = function (aTexte) {
    var page = new DOMParser().parseFromString(aTexte, "text/html");
    return Array.prototype.map.call(page.querySelectorAll("a"), function (aLien) {
      var requete = (aLien.getAttribute("href") || "").replace(/^[^?]*/, "");
      var parametres = {};
      requete.replace(/^\?/, "").split("&").forEach(function (aPaire) {
        var morceaux = aPaire.split("=");
        if (morceaux[0]) parametres[morceaux[0]] = decodeURIComponent(morceaux[1] || "");
      });
      return { requete: requete, parametres: parametres, texte: aLien.textContent, ligne: aLien.parentNode };
    });
  };
  var page = {
    nom: "journaux",
    titre: libelle("titre", "Journaux"),
    afficher: function (aConteneur, aConsole) {
      return lire(aConsole, "").then(function (aTexte) {
        var journaux = {};
        liens(aTexte).forEach(function (aLien) {
          var nom = aLien.parametres.n;
          if (!nom) return;
          journaux[nom] = journaux[nom] || { nom: nom };
          if (aLien.parametres.a) journaux[nom].action = aLien;
        });
        // The state is the server's own sentence after the journal's name.
        var etats = {};
        aTexte.split("<BR>").forEach(function (aLigne) {
          var texte = new DOMParser().parseFromString(aLigne, "text/html").body.textContent;
          var nom = /n=([^>&]+)/.exec(aLigne);
          if (nom) etats[nom[1]] = texte.replace(/^-\s*[^ ]+\s*-\s*/, "").replace(/\s*Cliquez.*$/, "");
        });
        var zoneFichiers = G.element("div", { id: "id_fichiers_journal" });
        aConteneur.appendChild(G.element("table", { id: "id_journaux", class: "Journaux" }, Object.keys(journaux).map(function (aNom) {
          var journal = journaux[aNom];
          var action = journal.action;
          return G.element("tr", { "data-journal": aNom }, [
            G.element("th", {}, [G.bouton("id_journal_" + aNom, aNom, function () { page.afficherFichiers(zoneFichiers, aConsole, aNom); })]),
            G.element("td", { class: "EtatJournal", texte: etats[aNom] || "" }),
            G.element("td", {}, [action ? G.bouton("id_basculer_" + aNom,
              action.parametres.a === "activer" ? libelle("activer", "Activer") : libelle("desactiver", "Désactiver"),
              function () {
                lire(aConsole, action.requete).then(function () { return aConsole.afficherPage(aConsole.ongletCourant); }, function () {});
              }) : null])
          ]);
        })));
        aConteneur.appendChild(zoneFichiers);
      });
    },
    afficherFichiers: function (aZone, aConsole, aNom) {
      aZone.innerHTML = "";
      aZone.removeAttribute("data-chargee");
      var contenu = G.element("pre", { id: "id_contenu_journal", class: "Trace" });
      return lire(aConsole, "?n=" + encodeURIComponent(aNom)).then(function (aTexte) {
        var tous = liens(aTexte);
        var fichiers = tous.filter(function (aLien) { return aLien.parametres.d && !aLien.parametres.a; });
        // An administrable journal's files may be deleted: the page gives their link.
        var effacement = function (aFichier) {
          return tous.filter(function (aLien) { return aLien.parametres.a === "effacer" && aLien.parametres.d === aFichier; })[0];
        };
        aZone.appendChild(G.element("h3", { texte: aNom }));
        if (!fichiers.length) aZone.appendChild(G.element("div", { class: "Message", texte: libelle("aucunFichier", "Aucun fichier trouvé") }));
        aZone.appendChild(G.element("ul", { id: "id_liste_fichiers" }, fichiers.map(function (aFichier) {
          var effacer = effacement(aFichier.parametres.d);
          return G.element("li", {}, [G.bouton("", aFichier.parametres.d, function () {
            lire(aConsole, aFichier.requete).then(function (aLignes) {
              contenu.textContent = aLignes;
              contenu.setAttribute("data-fichier", aFichier.parametres.d);
            }, function () {});
          }), effacer ? G.bouton("", libelle("effacer", "Effacer"), function () {
            lire(aConsole, effacer.requete).then(function () { page.afficherFichiers(aZone, aConsole, aNom); }, function () {});
          }) : null]);
        })));
        aZone.appendChild(contenu);
        aZone.setAttribute("data-chargee", "1");
      }, function () {});
    }
  };
  return page;
}
