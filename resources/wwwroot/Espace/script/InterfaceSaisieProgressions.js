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

// The most elements whose detail one page asks for.
var GMaxElementsDetailProgressions = 200;

// Under the progressions, the detail of their contents and homework as the teacher wrote them:
// each one's title, category and text, asked for the elements the list AListe gives.
function GAjouterDetailProgressions(aEspace, aSignature, aListe) {
  var moi = aEspace;
  var q = GGuillemet;
  var elements = [];
  var parcourir = function (aDossiers, aProfondeur) {
    (aDossiers || []).forEach(function (aDossier) {
      (aDossier.listeElements || []).forEach(function (aElement) {
        if (aElement.N !== undefined && elements.length < GMaxElementsDetailProgressions)
          elements.push("<ElementCDT N=" + q + GXmlAttribut(aElement.N) + q + " G=" + q + GXmlAttribut(aElement.G) + q + "/>");
      });
      if (aProfondeur < 16) parcourir(aDossier.ListeDossiers, aProfondeur + 1);
    });
  };
  (GValeurVariable(GDonneesReponse(aListe).ListeProgressions) || []).forEach(function (aProgression) {
    parcourir(aProgression.ListeDossiers, 0);
  });
  if (!elements.length) return Promise.resolve();
  var xml = "<ListeContenuTAFsEtContenus>" + elements.join("") + "</ListeContenuTAFsEtContenus>";
  return aEspace.dialogue.Appeler("ListeContenuTAFsEtContenus", { _Signature_: aSignature, donnees: {}, xml: xml }).then(function (aReponse) {
    if (moi.ongletCourant !== aSignature.onglet) return;
    var erreur = GErreurReponse(aReponse);
    if (erreur) {
      moi.liste.AjouterMessage(erreur.titre, erreur.message || erreur.titre);
      return;
    }
    var donnees = GDonneesReponse(aReponse);
    var lignes = ((donnees.Contenus || {}).ContenuDeCours || []).map(function (aContenu) {
      return [aContenu.L || "", (aContenu.Categorie && aContenu.Categorie.L) || "", GTexteHtml(aContenu.Descriptif)];
    }).concat(((donnees.ListeTravauxAFaire || {}).TravailAFaire || []).map(function (aTravail) {
      return ["Travail à faire", "", GTexteHtml(aTravail.Descriptif)];
    }));
    if (!lignes.length) return;
    moi.liste.zone.appendChild(GElement("div", { class: "Section", id: "id_detail_progressions" }, [
      GElement("h3", { class: "TitreSection", texte: "Détail des contenus" }),
      GTableColonnes("id_detail_contenus_progressions", ["Contenu", "Catégorie", "Description"], lignes, "DetailContenuProgression")
    ]));
  });
}
