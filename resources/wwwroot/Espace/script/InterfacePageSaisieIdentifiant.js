// The teacher's login for his space, changed on his account tab under his password: the new
// login is sent as he typed it, and the data server's refusal (a login another account uses)
// is said under the form.

// The form: AChanger(identifiant) answers the refusal's words, or null once the login is changed.
ObjetListe.prototype.AjouterSaisieIdentifiant = function (aChanger) {
  var zone = this.zone;
  var saisie = GElement("input", { type: "text", id: "id_nouvel_identifiant", autocomplete: "username", maxlength: "64" });
  var message = GElement("div", { id: "id_message_identifiant" });
  var afficher = function (aTexte, aGenre) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTexte, "", aGenre));
  };
  var bouton = GElement("button", { type: "submit", id: "id_changer_identifiant", texte: "Modifier l'identifiant" });
  zone.appendChild(GElement("form", { class: "FormulaireCompte", id: "id_formulaire_identifiant", onsubmit: function (aEvenement) {
    aEvenement.preventDefault();
    var identifiant = saisie.value.trim();
    if (!identifiant) return afficher("Saisissez le nouvel identifiant.", "erreur");
    if (/\s/.test(identifiant)) return afficher("L'identifiant ne contient pas d'espace.", "erreur");
    bouton.disabled = true;
    var fin = function () {
      bouton.disabled = false;
    };
    aChanger(identifiant).then(function (aRefus) {
      if (aRefus) afficher(aRefus, "erreur");
      else {
        saisie.value = "";
        afficher("Votre identifiant a été modifié : connectez-vous désormais avec " + identifiant + ".", "information");
      }
    }, function (aErreur) {
      afficher((aErreur && (aErreur.titre || aErreur.message)) || String(aErreur), "erreur");
    }).then(fin, fin);
  } }, [GElement("h3", { class: "TitreSection", texte: "Changer d'identifiant" }),
    GElement("div", { class: "ChampCompte" }, [GElement("label", { for: "id_nouvel_identifiant", texte: "Nouvel identifiant" }), saisie]),
    bouton, message]));
};

// The form under the account page of the teachers' space AEspace; the page waits while the
// login is sent. A function of its own: this script comes before the space's.
function GSaisieIdentifiant(aEspace, aSignature) {
  aEspace.liste.AjouterSaisieIdentifiant(function (aIdentifiant) {
    aEspace.page.setAttribute("data-etat", "attente");
    var fin = function () {
      if (aEspace.ongletCourant === aSignature.onglet) aEspace.page.setAttribute("data-etat", "pret");
    };
    var envoi = aEspace.dialogue.Appeler("SaisieIdentifiant", { _Signature_: aSignature, donnees: { Identifiant: aIdentifiant } })
      .then(function (aReponse) {
        var refus = GRefusSaisie(aReponse, "L'identifiant n'a pas été modifié.");
        return refus ? refus.message || refus.titre : null;
      });
    envoi.then(fin, fin);
    return envoi;
  });
}
