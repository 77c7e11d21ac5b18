// The parents' page of their child's account: under its login and password, a form that gives
// the child a new password within the school's rules.

// Under the child's account, the new password and its confirmation; AChanger(nouveau) answers
// the refusal's text, or null once the school took the password.
ObjetListe.prototype.AjouterSaisieMotDePasseEnfant = function (aChanger, aRegles) {
  var zone = this.zone;
  var nouveau = GElement("input", { type: "password", id: "id_nouveau_mdp_enfant", autocomplete: "new-password", maxlength: "32" });
  var confirmation = GElement("input", { type: "password", id: "id_confirmation_mdp_enfant", autocomplete: "new-password", maxlength: "32" });
  var message = GElement("div", { id: "id_message_mdp_enfant" });
  var afficher = function (aTexte, aGenre) {
    while (message.firstChild) message.removeChild(message.firstChild);
    message.appendChild(GMessage(aTexte, "", aGenre));
  };
  var champ = function (aSaisie, aLibelle) {
    return GElement("div", { class: "ChampCompte" }, [GElement("label", { for: aSaisie.id, texte: aLibelle }), aSaisie]);
  };
  var regles = GTexteReglesMotDePasse(aRegles);
  var bouton = GElement("button", { type: "submit", id: "id_changer_mdp_enfant", texte: "Modifier le mot de passe de l'enfant" });
  zone.appendChild(GElement("form", {
    class: "FormulaireCompte",
    id: "id_formulaire_mdp_enfant",
    onsubmit: GUneSoumissionALaFois(bouton, function () {
      if (!nouveau.value) return afficher("Saisissez le nouveau mot de passe.", "erreur");
      if (nouveau.value !== confirmation.value) return afficher("La confirmation ne reprend pas le nouveau mot de passe.", "erreur");
      return aChanger(nouveau.value).then(function (aRefus) {
        if (aRefus) afficher(aRefus, "erreur");
      }, function (aErreur) {
        afficher((aErreur && (aErreur.titre || aErreur.message)) || String(aErreur), "erreur");
      });
    })
  }, [GElement("h3", { class: "TitreSection", texte: "Changer le mot de passe de l'enfant" }), champ(nouveau, "Nouveau mot de passe"),
    regles ? GElement("div", { class: "ReglesMotDePasse", id: "id_regles_mdp_enfant", texte: regles }) : null,
    champ(confirmation, "Confirmation du nouveau mot de passe"), bouton, message]));
};
