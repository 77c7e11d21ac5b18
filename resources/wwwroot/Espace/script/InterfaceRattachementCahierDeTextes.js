// The teacher's homework-book entries that a change of the timetable left without their lesson:
// listed under the homework-book form, each attached to the lesson the form shows.

// Under the lesson's form, the detached entries, each with a button that attaches it to that
// lesson in that week; the form is read again by ARelire once the data server took it.
function GAjouterCahiersARattacher(aEspace, aSignature, aTitre, aCours, aSemaine, aRelire) {
  var moi = aEspace;
  return aEspace.dialogue.Appeler("ListeCDTPourRattachement", { _Signature_: aSignature, donnees: {} }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) {
      moi.liste.AjouterMessage(erreur.titre, erreur.message || erreur.titre);
      return;
    }
    var cahiers = GValeurVariable(GDonneesReponse(aReponse).listeCDT) || [];
    if (!Array.isArray(cahiers) || !cahiers.length) return;
    var zone = GElement("div", { class: "Section", id: "id_cahiers_a_rattacher" }, [
      GElement("h3", { class: "TitreSection", texte: "Cahiers de textes à réaffecter" }),
      GElement("p", { texte: "Suite à des modifications d'emplois du temps, ces cahiers de textes ne sont plus consultables " +
                             "par les élèves : affectez-les à un de vos cours." })
    ]);
    var lignes = cahiers.map(function (aCahier, aIndice) {
      var contenus = (GValeurVariable(aCahier.listeCDC) || []).map(function (aContenu) {
        return aContenu.L || "";
      }).filter(function (aTitreContenu) {
        return aTitreContenu;
      });
      var bouton = GElement("button", {
        type: "button",
        class: "RattacherCahier",
        id: "id_rattacher_cahier_" + aIndice,
        texte: "Affecter au cours du " + GLibelleCours(aCours),
        onclick: function () {
          bouton.disabled = true;
          moi.EnregistrerSaisie(aSignature, aTitre, "SaisieRattachementCDT",
                                { CahierDeTextes: GElementSignature(aCahier), Cours: GElementSignature(aCours), NumeroSemaine: aSemaine },
                                aRelire);
        }
      });
      var nombreTravaux = parseInt(GValeurVariable(aCahier.nbrTAF), 10) || 0;
      return GElement("tr", { class: "LigneDonnees CahierARattacher" }, [
        GElement("td", { texte: GValeurVariable(aCahier.public) || "" }),
        GElement("td", { texte: aCahier.date ? GTexteValeur(aCahier.date) : "Ce cours n'est plus placé sur l'emploi du temps" }),
        GElement("td", { texte: String(GValeurVariable(aCahier.semaine) || "") }),
        GElement("td", { texte: contenus.join(", ") }),
        GElement("td", { texte: nombreTravaux ? String(nombreTravaux) : "" }),
        GElement("td", {}, [bouton])
      ]);
    });
    zone.appendChild(GElement("table", { class: "TableDonnees", id: "id_liste_cahiers_a_rattacher" }, [
      GElement("thead", {}, [GElement("tr", {}, ["Classes et groupes", "Date", "Semaine", "Contenus", "Travaux à faire", ""].map(function (aEntete) {
        return GElement("th", { texte: aEntete });
      }))]),
      GElement("tbody", {}, lignes)
    ]));
    moi.liste.zone.appendChild(zone);
  });
}
