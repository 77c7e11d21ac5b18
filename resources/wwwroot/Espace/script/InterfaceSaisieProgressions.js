// The teacher's new progression, under the list of his progressions: its title, the subject and
// level it is for, its first folder and that folder's first content.

// The subjects the teacher teaches by level, as the progressions' list gives them with its
// levels: one choice per level and subject.
function GMatieresParNiveau(aReponse) {
  var racine = GRacineXmlReponse(aReponse);
  var choix = [];
  GFilsXml(GFilsXml(racine, "ListeNiveaux")[0], "N").forEach(function (aNiveau) {
    GFilsXml(aNiveau, "M").forEach(function (aMatiere) {
      choix.push({ niveau: { N: aNiveau.getAttribute("N"), L: aNiveau.getAttribute("L") || "" },
                   matiere: { N: aMatiere.getAttribute("N"), L: aMatiere.getAttribute("L") || "" } });
    });
  });
  return choix;
}

// The form, when the teacher teaches a subject at a level by the list's reply AListe; the tab is
// read again by ARelire once the data server took the progression.
function GAjouterSaisieProgression(aEspace, aSignature, aTitre, aListe, aRelire) {
  var moi = aEspace;
  var choix = GMatieresParNiveau(aListe);
  if (!choix.length) return;
  var champ = function (aId, aLibelle) {
    return GElement("input", { type: "text", id: aId, "aria-label": aLibelle, size: "40", maxlength: "255" });
  };
  var titre = champ("id_titre_progression", "Titre de la progression");
  var matiere = GElement("select", { id: "id_matiere_progression", "aria-label": "Matière et niveau" },
    choix.map(function (aChoix, aIndice) {
      return GElement("option", { value: String(aIndice), texte: aChoix.matiere.L + " - " + aChoix.niveau.L });
    }));
  var dossier = champ("id_dossier_progression", "Premier dossier");
  var contenu = champ("id_contenu_progression", "Premier contenu");
  var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_progression" });
  var ligne = function (aLibelle, aChamp) {
    return GElement("div", { class: "ChampCompte" }, [GElement("label", { for: aChamp.id, texte: aLibelle }), aChamp]);
  };
  var bouton = GElement("button", {
    type: "button",
    id: "id_enregistrer_progression",
    texte: "Créer la progression",
    onclick: function () {
      erreur.textContent = "";
      if (!titre.value.trim() || !dossier.value.trim() || !contenu.value.trim()) {
        erreur.textContent = "Le titre, le dossier et le contenu de la progression sont à renseigner.";
        return;
      }
      var choisi = choix[parseInt(matiere.value, 10)] || choix[0];
      bouton.disabled = true;
      moi.EnregistrerSaisie(aSignature, aTitre, "SaisieCDTProgressions", {
        Titre: titre.value, Matiere: GElementSignature(choisi.matiere), Niveau: GElementSignature(choisi.niveau),
        Dossier: dossier.value, Contenu: contenu.value
      }, aRelire);
    }
  });
  moi.liste.zone.appendChild(GElement("div", { class: "Section", id: "id_saisie_progression" }, [
    GElement("h3", { class: "TitreSection", texte: "Nouvelle progression" }),
    GElement("div", { class: "FormulaireCompte" }, [ligne("Titre", titre), ligne("Matière et niveau", matiere),
                                                    ligne("Premier dossier", dossier), ligne("Premier contenu", contenu)]),
    bouton, erreur
  ]));
}
