// What a reader does with the news, on the news tab and on his home page: he says he has read a
// plain item; a family answers a questionnaire for its child, and may change its answer there.

// A text of the news page, or of the home page's news; the server writes them for every space.
function InterfacePageActualites(aCle, aDefaut) {
  return GTexte("actualites." + aCle, aDefaut);
}

// The kinds of answer of a questionnaire (the "G" of its "Reponse").
var GGenreReponseAucune = "0";
var GGenreReponseTextuelle = "1";
var GGenreReponseOuiNon = "2";
var GGenreReponseEnumere = "3";

// The form of a questionnaire's answer, filled with the family's answer when it gave one: a
// text of at most the question's size, a yes or no, or the answers of its list (one, or several
// when the list allows it). Its "Lire" gives the entry's "Reponse", or a text that says what is
// missing.
function GFormulaireReponseActualite(aActualite, aRang) {
  var reponse = GFilsXml(aActualite, "Reponse")[0];
  var genre = reponse ? reponse.getAttribute("G") : GGenreReponseAucune;
  var valeur = GFilsXml(reponse, "ValeurReponse")[0];
  var id = "id_reponse_actualite_" + aRang;
  var question = GValeurFilsXml(aActualite, "TitreQuestion");
  var zone = GElement("fieldset", { class: "ReponseActualite", id: id }, [
    GElement("legend", { texte: question || InterfacePageActualites("SaisirReponse", "Saisir une réponse") })]);
  if (genre === GGenreReponseTextuelle) {
    var taille = parseInt(GValeurFilsXml(aActualite, "TailleReponse"), 10) || 0;
    var texte = GElement("textarea", { id: id + "_texte", rows: "3", cols: "60", "aria-label": question || "Réponse" });
    if (taille > 0) texte.setAttribute("maxlength", String(taille));
    texte.value = valeur ? valeur.textContent : "";
    zone.appendChild(texte);
    if (taille > 0) zone.appendChild(GElement("div", { class: "AideReponse", texte: taille + " caractères au plus" }));
    zone.Lire = function () {
      return texte.value.trim() ? { Texte: texte.value } : "La réponse est à écrire.";
    };
    return zone;
  }
  var plusieurs = genre === GGenreReponseEnumere && GValeurFilsXml(reponse, "ChoixMultiple") === "oui";
  var choisis = GNombresEnsemble(valeur ? valeur.textContent : "");
  var cases = GFilsXml(reponse, "LibelleReponse").map(function (aLibelle, aIndice) {
    var choix = GElement("input", { type: plusieurs ? "checkbox" : "radio", name: id, id: id + "_" + (aIndice + 1),
                                    value: String(aIndice + 1) });
    choix.checked = choisis.indexOf(aIndice + 1) >= 0;
    zone.appendChild(GElement("label", { class: "ChoixReponse" }, [choix, " " + (aLibelle.getAttribute("L") || "")]));
    return choix;
  });
  zone.Lire = function () {
    var rangs = cases.filter(function (aCase) {
      return aCase.checked;
    }).map(function (aCase) {
      return aCase.value;
    });
    if (!rangs.length) return plusieurs ? "Choisissez au moins une réponse." : "Choisissez une réponse.";
    return { Choix: { _T: GTypeEnsembleCardinal, V: "[" + rangs.join(",") + "]" } };
  };
  return zone;
}
var GTypeEnsembleCardinal = 11;

// Under each item that AEspace shows (AElements, in the order of the reply's items), what its
// reader may do: a questionnaire of the parents' space takes its answer, or a change of it; a
// plain item not yet read is said read. ANom is the entry that carries it, from the page of
// ASignature's tab, which is read again once it is saved.
function GAjouterLecturesActualites(aEspace, aSignature, aTitre, aReponse, aElements, aNom) {
  var moi = aEspace;
  var racine = GRacineXmlReponse(aReponse);
  var actualites = GFilsXml(GFilsXml(racine, "Actualites")[0], "Actualite");
  var famille = moi.genreEspace === GEspaceParent;
  actualites.forEach(function (aActualite, aIndice) {
    var element = aElements[aIndice];
    if (!element) return;
    var reponse = GFilsXml(aActualite, "Reponse")[0];
    var question = reponse && reponse.getAttribute("G") !== GGenreReponseAucune;
    var lue = GValeurFilsXml(aActualite, "AvecReponse") === "oui";
    if ((question && !famille) || (!question && lue)) return;
    var donnees = { Actualite: { N: aActualite.getAttribute("N") } };
    if (famille && moi.membre) donnees.Eleve = GElementSignature(moi.membre);
    var erreur = GElement("div", { class: "MessageTexte", id: "id_erreur_actualite_" + aIndice });
    var formulaire = question ? GFormulaireReponseActualite(aActualite, aIndice) : null;
    var libelle = !question ? InterfacePageActualites("PrisConnaissance", "J'ai pris connaissance de cette information")
      : lue ? InterfacePageActualites("ValiderModification", "Valider la modification")
      : InterfacePageActualites("ValiderReponse", "Valider la réponse");
    var bouton = GElement("button", {
      type: "button",
      class: "BoutonActualite",
      id: "id_valider_actualite_" + aIndice,
      texte: libelle,
      onclick: function () {
        erreur.textContent = "";
        if (formulaire) {
          var saisie = formulaire.Lire();
          if (typeof saisie === "string") {
            erreur.textContent = saisie;
            return;
          }
          donnees.Reponse = saisie;
        }
        bouton.disabled = true;
        moi.EnregistrerSaisie(aSignature, aTitre, aNom, donnees, function () {
          return moi.ChoisirOnglet(aSignature.onglet);
        });
      }
    });
    // The home page shows an unanswered questionnaire's form once asked for.
    if (formulaire && aNom === "SaisieAccueil") {
      var saisir = GElement("button", {
        type: "button",
        class: "BoutonActualite",
        id: "id_saisir_actualite_" + aIndice,
        texte: GTexte("accueil.saisirReponse", "Saisir une réponse"),
        onclick: function () {
          saisir.remove();
          element.appendChild(GElement("div", { class: "SaisieActualite" }, [formulaire, bouton, erreur]));
        }
      });
      element.appendChild(saisir);
      return;
    }
    element.appendChild(GElement("div", { class: "SaisieActualite" }, [formulaire, bouton, erreur]));
  });
}
